// Effect patterns: the battle effects, the weather effects and the HUD's info effects, each a
// pattern file with one picture sheet beside it. Every pattern id the battle, the weather and the
// HUD create is defined, so that no effect of the stand-in data ends for want of its action.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/effect_pattern_writer.h"

namespace {

// A sheet holds 4 x 4 cells of 64 x 64 pixels; cell i shows shape i % 4 in colour i / 4.
constexpr int16_t kCell = 64;
constexpr int32_t kCellsPerRow = 4;
constexpr int32_t kCellCount = 16;
constexpr uint32_t kSheetColours[4] = {0xFFFFF0A0u, 0xFFA0E0FFu, 0xFFFFA0C0u, 0xFFC0FFA0u};

// Labels written over the first cells of the info sheet, so that HUD notices can be told apart.
const char* const kInfoLabels[] = {"ROUND", "FIGHT", "K.O.", "WIN", "WTHR", "NEXT", "CARD", "BGM"};

Picture EffectSheet(bool labelled) {
    Canvas canvas(kCell * kCellsPerRow, kCell * kCellsPerRow, 0);
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        const int32_t left = cell % kCellsPerRow * kCell;
        const int32_t top = cell / kCellsPerRow * kCell;
        const uint32_t colour = kSheetColours[cell / kCellsPerRow];
        const int32_t cx = left + kCell / 2;
        const int32_t cy = top + kCell / 2;
        if (labelled && cell < static_cast<int32_t>(std::size(kInfoLabels))) {
            canvas.FillRect(left + 2, top + 22, kCell - 4, 20, 0xC0202040u);
            const std::string label = kInfoLabels[cell];
            canvas.DrawText(cx - Canvas::TextWidth(label, 2) / 2, top + 25, label, 2, colour);
            continue;
        }
        switch (cell % 4) {
        case 0:  // a spark: a disc with a bright core
            canvas.FillCircle(cx, cy, 28, colour & 0x80FFFFFFu);
            canvas.FillCircle(cx, cy, 12, 0xFFFFFFFFu);
            break;
        case 1:  // a ring
            canvas.FillRing(cx, cy, 30, 22, colour);
            break;
        case 2:  // a streak, as rain or a fragment
            canvas.FillRect(cx - 3, top + 4, 6, kCell - 8, colour);
            break;
        default:  // a cross
            canvas.FillRect(left + 8, cy - 4, kCell - 16, 8, colour);
            canvas.FillRect(cx - 4, top + 8, 8, kCell - 16, colour);
            break;
        }
    }
    return canvas.GetPicture();
}

FrameData SheetFrame(int32_t cell, int16_t duration, uint8_t renderKind) {
    FrameData frame;
    frame.textureIndex = 0;
    frame.rectX = static_cast<int16_t>(cell % kCellsPerRow * kCell);
    frame.rectY = static_cast<int16_t>(cell / kCellsPerRow * kCell);
    frame.rectWidth = kCell;
    frame.rectHeight = kCell;
    frame.duration = duration;
    frame.renderKind = renderKind;
    // The anchor is the cell's centre in the corners the render kind makes.
    const int16_t scale = renderKind == kRenderDoubleSize ? 2 : 1;
    frame.offsetX = static_cast<int16_t>(kCell / 2 * scale);
    frame.offsetY = static_cast<int16_t>(kCell / 2 * scale);
    if (renderKind == kRenderWithBlock) {
        frame.renderState = std::make_unique<FrameRenderState>();
        frame.renderState->blendMode = 2;  // additive: sparks glow
    }
    return frame;
}

// Action id: four frames stepping through neighbouring cells, three steps each; the render kind
// cycles with the id so that every kind is in the data.
EffectPatternEntry Action(int32_t id, int32_t sequence) {
    EffectPatternEntry entry;
    entry.id = sequence == 0 ? id : kContinuationEntry;
    entry.loop = 0;
    const auto kind = static_cast<uint8_t>(id % 3);
    for (int32_t i = 0; i < 4; ++i)
        entry.frames.push_back(SheetFrame((id + sequence + i) % kCellCount, 3, kind));
    return entry;
}

struct IdRange {
    int32_t first;
    int32_t last;
};

// Each action has `sequences` sequences, so actions whose behaviour picks a sequence find it.
EffectPatternFile PatternOf(const char* texture, const std::vector<IdRange>& ranges, int32_t sequences) {
    EffectPatternFile file;
    file.textureNames = {texture};
    for (const IdRange& range : ranges) {
        for (int32_t id = range.first; id <= range.last; ++id) {
            for (int32_t sequence = 0; sequence < sequences; ++sequence)
                file.entries.push_back(Action(id, sequence));
        }
    }
    return file;
}

void AddPattern(DataSetBuilder& builder, const std::string& folder, const char* sheetName,
                const EffectPatternFile& pattern, bool labelled) {
    builder.AddFile(Archive::B, folder + "effect.pat", WriteEffectPatternFile(pattern));
    // The pattern names its sheet in the source form; the packaged form is what the game opens.
    const std::string sheet = folder + sheetName;
    builder.AddPicture(Archive::B, sheet.substr(0, sheet.size() - 4) + ".cv2", EffectSheet(labelled), 32, true);
}

}  // namespace

DATAKIT_CONTENT(EffectPatterns) {
    // Battle effects: pattern ids 1 to 309; a few behaviours pick sequence 1 or 2.
    AddPattern(builder, "data/effect/", "effect.bmp", PatternOf("effect.bmp", {{1, 309}}, 3), false);
    // Weather effects: the pieces of every weather, ids 1 to 220.
    AddPattern(builder, "data/weather/effect/", "weather.bmp", PatternOf("weather.bmp", {{1, 220}}, 1), false);
    // HUD notices: marks and calls below 100, the weather notices from 100 to 399 and the music
    // titles from 900.
    AddPattern(builder, "data/infoEffect/", "info.bmp", PatternOf("info.bmp", {{0, 399}, {900, 943}}, 1), true);
}
