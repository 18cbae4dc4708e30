/*
 * Checks the text entry box: its length limit, the result of Update, what Draw puts on the screen
 * and the blinking caret. Key, text and composition events go to the shared CTextInputInstance;
 * box.Update then takes the changes and reports the state, and box.Draw shows them. A font of
 * solid boxes with fixed widths makes positions exact. The helper Drawn translates the recorded
 * draw commands into short strings, so that a test can compare a whole picture as a list.
 */
#include "engine/input/text_input_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/sprite_vertex.h"
#include "engine/gfx/text_renderer.h"
#include "engine/input/text_input.h"
#include "platform/font/glyph_source.h"
#include "support/input_events.h"
#include "support/recording_graphics.h"

namespace {

// A dual-width font as the build's fixed-pitch face is: solid boxes, half a cell wide for
// characters below U+1100, a whole cell for the rest.
class DualWidthFace final : public platform::GlyphFace {
public:
    explicit DualWidthFace(int32_t height) : height_(height) {}
    // Serves as the top of each glyph as well, through originY; a height of 16 gives 12.
    int32_t Ascent() const override { return height_ * 3 / 4; }
    bool GetGlyph(char32_t code, platform::GlyphBitmap& glyph) override {
        glyph = platform::GlyphBitmap{};
        // At height 16 a Latin letter advances by 8 pixels, and kana or kanji by 16.
        glyph.advance = code < 0x1100 ? height_ / 2 : height_;
        glyph.width = glyph.advance;
        glyph.height = height_;
        glyph.originY = Ascent();
        // One level for each pixel with no padding between rows, so the box is filled from edge to
        // edge.
        glyph.levels.assign(static_cast<size_t>(glyph.width * glyph.height), 16);
        return true;
    }

private:
    int32_t height_;
};

class DualWidthSource final : public platform::GlyphSource {
public:
    // Uses just the height of the request, so whatever face is asked for, the same boxes come
    // back.
    std::unique_ptr<platform::GlyphFace> OpenFace(const platform::GlyphFaceRequest& request) override {
        return std::make_unique<DualWidthFace>(request.height);
    }
};

// Mirrors the vertices with which the box draws its lines, marks and caret. Drawn recognises these
// draws by their stride alone, so the size must match the 20 bytes used there.
struct LineVertex {
    float x, y, z, rhw;
    uint32_t color;
};
static_assert(sizeof(LineVertex) == 20);

// Sends a key-down by key code with no scancode and no key-up after it.
void PressKey(SDL_Keycode key) {
    test_input::Key(SDL_SCANCODE_UNKNOWN, true, key);
}

class TextInputBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        CTextInputInstance.AttachWindow();
        CTextInputInstance.Enable(false);
        FontDesc font;
        font.size = 16;
        font.leftMargin = 2;
        font.topMargin = 1;
        renderer.SetGlyphSource(&glyphs);
        renderer.SetFont(font);
        // Setup also sets the maximum length of the shared text input to 24 bytes, which TearDown
        // has to put back.
        box.Setup(&renderer, 24);
    }
    // The textures go first, while the graphics object is still there. The text input outlives the
    // test, so its length limit is restored and the entry turned off before the window is
    // detached.
    void TearDown() override {
        box.ReleaseTextures();
        CTextInputInstance.Enable(false);
        CTextInputInstance.SetMaxLength(CTextInput::kMaxText);
        CTextInputInstance.DetachWindow();
    }

    // What one Draw call drew, in order: "text N @x" and "comp N @x" for cell N of the text or the
    // composition texture, "under COLOR @x" and "box COLOR @x" for attribute marks, "caret @x".
    std::vector<std::string> Drawn(float x, float y) {
        graphics.Forget();
        box.Draw(x, y);
        std::vector<std::string> out;
        std::map<const void*, std::string> textureNames;
        // Draw commands do not name their texture, so the one last set on stage 0 is carried along
        // from command to command.
        const void* bound = nullptr;
        const auto& list = graphics.Device().Recorded();
        for (const auto& command : list.commands) {
            if (command.op == platform::gfx::Op::SetTexture && command.a == 0)
                bound = command.texture.get();
            if (command.op != platform::gfx::Op::Draw)
                continue;
            if (command.stride == sizeof(SpriteVertex)) {
                const auto* v = reinterpret_cast<const SpriteVertex*>(list.VerticesOf(command));
                if (!textureNames.count(bound)) {
                    // The first texture drawn from in a call is named text and a later one comp,
                    // so this relies on the text being drawn before the composition. The right
                    // side is evaluated before operator[] adds the entry, which C++17 guarantees;
                    // otherwise the map would never be empty here.
                    textureNames[bound] = textureNames.empty() ? "text" : "comp";
                    drawnTextures[textureNames[bound]] = bound;
                }
                // Turns the left texture coordinate back into a cell number: the texture is 512
                // wide, the margin 2 and a cell 8. For cell 2, u * 512 is 18, and (18 - 2) / 8 =
                // 2; the added half rounds to the nearest cell.
                const int cell = static_cast<int>((v[0].u * 512.0f - 2.0f) / 8.0f + 0.5f);
                out.push_back(textureNames[bound] + " " + std::to_string(cell) + " @" +
                              std::to_string(int(v[0].x + 0.5f)));
            } else if (command.stride == sizeof(LineVertex)) {
                const auto* v = reinterpret_cast<const LineVertex*>(list.VerticesOf(command));
                const int left = int(v[0].x + 0.5f), top = int(v[0].y + 0.5f);
                // Vertices 0 and 3 are opposite corners, so their difference is the size of the
                // rectangle.
                const int width = int(v[3].x - v[0].x), height = int(v[3].y - v[0].y);
                char color[9];
                snprintf(color, sizeof color, "%08X", v[0].color);
                // The width is tested first: one pixel wide is the caret, one pixel high an
                // underline, and what is left is a box mark.
                std::string what = width == 1    ? "caret"
                                   : height == 1 ? std::string("under ") + color
                                                 : std::string("box ") + color;
                out.push_back(what + " @" + std::to_string(left) + "," + std::to_string(top) + " h" +
                              std::to_string(height));
            }
        }
        return out;
    }

    // Members are destroyed in reverse order, so graphics and glyphs outlast the renderer and the
    // box, which work with them.
    test_support::RecordingGraphics graphics;
    DualWidthSource glyphs;
    CTextRenderer renderer;
    CTextInputBox box;
    // Raw pointers filled by Drawn, valid just as long as the textures themselves are alive.
    std::map<std::string, const void*> drawnTextures;
};

}  // namespace

TEST_F(TextInputBoxTest, SetupGivesTheEntryItsMaximumLength) {
    EXPECT_EQ(CTextInputInstance.GetMaxLength(), 24);
    const struct { int32_t given, kept; } cases[] = {{1, 1}, {1022, 1022}, {1023, 1023}, {5000, 1023}};
    for (const auto& c : cases) {
        // Lengths up to 1023 are kept as given; 5000 is brought down to 1023.
        box.Setup(&renderer, c.given);
        EXPECT_EQ(CTextInputInstance.GetMaxLength(), c.kept) << c.given;
    }
}

// Update returns 255 when the entry is off or was cancelled, 0 while typing goes on and 1 once
// after a commit, which also turns the entry off.
TEST_F(TextInputBoxTest, UpdateReportsCancelCommitAndTypingOn) {
    EXPECT_EQ(box.Update(), 255) << "entry off";
    CTextInputInstance.Enable(true);
    EXPECT_EQ(box.Update(), 0);
    test_input::TypeText("ab");
    // Nothing has taken the text yet, so this Enter is ignored. The Update that follows takes it,
    // and the second Enter can then commit.
    PressKey(SDLK_RETURN);
    EXPECT_EQ(box.Update(), 0) << "Enter before the change was shown does not commit";
    PressKey(SDLK_RETURN);
    EXPECT_EQ(box.Update(), 1);
    EXPECT_FALSE(CTextInputInstance.IsEnabled());
    EXPECT_EQ(CTextInputInstance.GetText(), "ab");
    EXPECT_EQ(box.Update(), 255);
    EXPECT_TRUE(Drawn(100, 50).empty()) << "nothing is drawn while the entry is off";

    CTextInputInstance.Enable(true);
    EXPECT_EQ(box.Update(), 0);
    PressKey(SDLK_ESCAPE);
    EXPECT_EQ(box.Update(), 255) << "Esc cancels";
}

TEST_F(TextInputBoxTest, CompositionCoversTheTextFromTheCaretInHalfWidthCells) {
    CTextInputInstance.Enable(true);
    box.Update();  // the empty entry is shown first
    test_input::TypeText("a漢b");
    // Moves the caret between 漢 and b, where the composition will start.
    PressKey(SDLK_LEFT);
    test_input::Composition("かな", 1, 1);  // な is the target
    box.Update();
    // Cells are 8 wide from x 100. The text before the caret fills cells 0 to 2, so the
    // composition begins at 100 + 3 * 8 = 124. The b would stand there too, but it is covered and
    // not drawn. Each half of a wide character is a draw of its own, with its mark in front of it.
    const std::vector<std::string> expected = {
        "text 0 @100",  // a
        "text 1 @108",
        "text 2 @116",  // 漢, two cells
        "under FFFFFFFF @124,66 h1",
        "comp 0 @124",  // か: plain input, underlined
        "under FFFFFFFF @132,66 h1",
        "comp 1 @132",
        "box FF6060D0 @140,50 h17",
        "comp 2 @140",  // な: the target, boxed
        "box FF6060D0 @148,50 h17",
        "comp 3 @148",
        "caret @124,50 h17",
    };
    EXPECT_EQ(Drawn(100, 50), expected);

    // The textures hold what was typed: a, 漢, b are 8 + 16 + 8 pixels wide after the margin.
    uint32_t textRight = 0;
    // Row 8 is enough, as the glyphs are solid boxes 16 high that start at row 1. Byte 3 of a
    // pixel is its alpha, and the last non-zero one marks the right edge of the text.
    static_cast<const platform::gfx::Texture*>(drawnTextures["text"])->Read([&](const uint8_t* pixels, uint64_t) {
        for (uint32_t x = 0; x < 512; ++x)
            if (pixels[(8 * 512 + x) * 4 + 3] != 0)
                textRight = x + 1;
    });
    EXPECT_EQ(textRight, 2u + 32u);
}

TEST_F(TextInputBoxTest, TheCaretBlinksEveryThirtyFrames) {
    CTextInputInstance.Enable(true);
    test_input::TypeText("ab");
    auto caretShown = [&] {
        const std::vector<std::string> drawn = Drawn(0, 0);
        return std::any_of(drawn.begin(), drawn.end(), [](const std::string& s) { return s.rfind("caret", 0) == 0; });
    };
    int frame = 0;
    // Makes 29 updates, the last count at which the caret is still shown.
    for (; frame < 29; ++frame)
        box.Update();
    EXPECT_TRUE(caretShown()) << "frame 29";
    box.Update();
    EXPECT_FALSE(caretShown()) << "frame 30";
    // The increment accounts for the single update above, the thirtieth; the loop then runs 30
    // more, which makes 60 and brings the caret back.
    for (++frame; frame < 60; ++frame)
        box.Update();
    EXPECT_TRUE(caretShown()) << "frame 60";
}
