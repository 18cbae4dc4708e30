#include "engine/input/text_input_box.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/gfx/renderer.h"
#include "engine/gfx/text_renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/input/text_input.h"
#include "engine/util/utf8.h"

namespace {

constexpr uint32_t kTextureWidth = 512;
constexpr uint32_t kTextureHeight = 32;
constexpr int32_t kBlinkPeriod = 60;  // frames; the caret shows in the first half
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Composition attributes: how the input method marks each part of what is being typed.
struct AttributeMark {
    bool filled;  // a box behind the cell, else an underline
    uint32_t color;
};
constexpr AttributeMark kAttributeMarks[] = {
    {false, kWhite},      // 0 input
    {true, 0xFF6060D0},   // 1 target converted
    {true, 0xFF808080},   // 2 converted
    {false, 0xFF6060F0},  // 3 target not converted
};

// Half-width cells a character takes in the fixed-pitch glyph font: East Asian wide and
// full-width characters two, every other character one.
int32_t CharColumns(char32_t code) {
    static constexpr struct {
        char32_t first, last;
    } kWide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    for (const auto& range : kWide) {
        if (code >= range.first && code <= range.last)
            return 2;
    }
    return 1;
}

// Where each character of a text stands, in half-width cells.
struct CharCell {
    size_t byte;
    int32_t column;
    int32_t columns;
};

std::vector<CharCell> LayOut(std::string_view text, int32_t& totalColumns) {
    std::vector<CharCell> cells;
    totalColumns = 0;
    for (size_t at = 0; at < text.size();) {
        const Utf8Char c = DecodeUtf8(text.substr(at));
        const int32_t columns = c.valid ? CharColumns(c.code) : 1;
        cells.push_back({at, totalColumns, columns});
        totalColumns += columns;
        at += c.length;
    }
    return cells;
}

// The column the byte position stands at (the end of the text for positions past it).
int32_t ColumnOfByte(const std::vector<CharCell>& cells, int32_t totalColumns, size_t byte) {
    for (const CharCell& cell : cells) {
        if (cell.byte >= byte)
            return cell.column;
    }
    return totalColumns;
}

void DrawBox(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t color) {
    const int32_t rect[4] = {left, top, right, bottom};
    CRendererInstance.DrawBox(rect, color, true);
}

}  // namespace

CTextInputBox::~CTextInputBox() {
    ReleaseTextures();
}

void CTextInputBox::Setup(CTextRenderer* renderer, int32_t maxLength) {
    renderer_ = renderer;
    maxLength_ = maxLength > CTextInput::kMaxText - 1 ? CTextInput::kMaxText : maxLength;
    CTextInputInstance.SetMaxLength(maxLength_);
    frameCounter_ = 0;
    if (renderer == nullptr)
        return;
    const FontDesc& font = renderer->GetFont();
    cellHeight_ = font.size;
    xStart_ = font.outline + font.leftMargin;
    yStart_ = font.outline + font.topMargin;
}

uint8_t CTextInputBox::Update() {
    CTextInput& input = CTextInputInstance;
    if (!input.IsEnabled())
        return 255;
    ++frameCounter_;
    if (input.TakeCommitted()) {
        ReleaseTextures();
        frameCounter_ = 0;
        input.Enable(false);
        return 1;
    }
    // The text is taken every frame: Enter commits only once every change has been taken.
    const std::string text = input.GetText();
    if (text != renderedText_ || textTexture_ == 0) {
        textTexture_ = RenderText(text, textTexture_);
        textCells_.CreateNoOrigin(textTexture_, xStart_, yStart_, cellHeight_ / 2, cellHeight_);
        renderedText_ = text;
    }
    if (const std::optional<std::string> composition = input.TakeComposition()) {
        compositionTexture_ = RenderText(*composition, compositionTexture_);
        compositionCells_.CreateNoOrigin(compositionTexture_, xStart_, yStart_, cellHeight_ / 2, cellHeight_);
    }
    return 0;
}

ManagedHandle CTextInputBox::RenderText(const std::string& text, ManagedHandle previous) {
    CTextureManagerInstance.Release(previous);
    ManagedHandle handle = 0;
    if (renderer_ != nullptr)
        CTextureManagerInstance.CreateForText(handle, EscapeMarkup(text).c_str(), renderer_, kTextureWidth,
                                              kTextureHeight, nullptr, nullptr);
    return handle;
}

// Text and composition are laid out in half-width cells: the composition covers the text from
// the caret on (the text is not moved aside), each composition cell marked by its attribute.
void CTextInputBox::Draw(float x, float y) {
    const CTextInput::View view = CTextInputInstance.GetView();
    if (!view.enabled)
        return;
    int32_t textColumns = 0;
    int32_t compositionColumns = 0;
    const std::vector<CharCell> textCells = LayOut(view.text, textColumns);
    const std::vector<CharCell> compositionCells = LayOut(view.composition, compositionColumns);
    const int32_t caret = ColumnOfByte(textCells, textColumns, static_cast<size_t>(view.caret));
    const int32_t count = std::max(textColumns, caret + compositionColumns);
    const int32_t half = cellHeight_ / 2;
    const auto top = static_cast<int32_t>(y);

    size_t compositionChar = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t left = static_cast<int32_t>(x) + i * cellHeight_ / 2;
        if (i >= caret && i < caret + compositionColumns) {
            const int32_t column = i - caret;
            while (compositionChar + 1 < compositionCells.size() &&
                   compositionCells[compositionChar + 1].column <= column)
                ++compositionChar;
            const uint8_t attribute = view.attributes[compositionCells[compositionChar].byte];
            if (attribute < std::size(kAttributeMarks)) {
                const AttributeMark& mark = kAttributeMarks[attribute];
                if (mark.filled)
                    DrawBox(left, top, left + half, top + cellHeight_ + 1, mark.color);
                else
                    DrawBox(left, top + cellHeight_, left + half, top + cellHeight_ + 1, mark.color);
            }
            if (compositionTexture_ != 0)
                compositionCells_.DrawCell(static_cast<float>(left), y, column, 0);
        } else if (textTexture_ != 0) {
            textCells_.DrawCell(static_cast<float>(left), y, i, 0);
        }
    }

    if (frameCounter_ % kBlinkPeriod < kBlinkPeriod / 2) {
        const int32_t left = static_cast<int32_t>(x) + caret * cellHeight_ / 2;
        DrawBox(left, top, left + 1, top + cellHeight_ + 1, kWhite);
    }
}

void CTextInputBox::ReleaseTextures() {
    CTextureManagerInstance.Release(textTexture_);
    CTextureManagerInstance.Release(compositionTexture_);
    textTexture_ = 0;
    compositionTexture_ = 0;
    renderedText_.clear();
}
