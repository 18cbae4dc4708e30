// The pictures of the story scenes: the portraits a scenario shows ("data/character/<folder>/
// stand/<face>.bmp": every fighter's "normal", "lose" and "win" faces, the story rival's and
// Vantor's reflection's), and
// the five pieces of the speech balloon's frame ("data/scenario/effect/window*.bmp": the two ends,
// the middle that stretches to the text, and the two tails).
#include <string>

#include "game/id_maps.h"
#include "tools/datakit/content_registry.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kInk = 0xFF202030u;
constexpr uint32_t kBalloonFill = 0xF0F8F4E8u;
constexpr uint32_t kBalloonEdge = 0xFF403828u;
constexpr int32_t kBalloonHeight = 128;

enum class Face { Normal, Lose, Win };

// A bust over a clear background, its bottom centre where the scenario places it; the hair and
// coat take the character's colours, the face shows the mood, a badge in the hair's colour sits on
// the coat. A scene shows the portrait of the right-hand speaker mirrored, so it carries no text
// and is drawn the same on both halves.
Picture Portrait(uint32_t hair, uint32_t coat, Face face) {
    Canvas canvas(256, 320, kClear);
    canvas.FillCircle(128, 330, 120, coat);
    canvas.FillRect(108, 170, 40, 50, 0xFFF0D0B0u);
    canvas.FillCircle(128, 120, 70, hair);
    canvas.FillCircle(128, 140, 56, 0xFFF0D0B0u);
    canvas.FillRect(72, 70, 112, 40, hair);
    const int32_t eyeHeight = face == Face::Win ? 4 : 10;
    canvas.FillRect(100, 132, 12, eyeHeight, kInk);
    canvas.FillRect(144, 132, 12, eyeHeight, kInk);
    switch (face) {
        case Face::Normal:
            canvas.FillRect(114, 170, 28, 4, kInk);
            break;
        case Face::Lose:
            canvas.FillRect(110, 176, 36, 4, kInk);
            canvas.FillRect(106, 172, 6, 4, kInk);
            canvas.FillRect(144, 172, 6, 4, kInk);
            break;
        case Face::Win:
            canvas.FillRect(110, 166, 36, 4, kInk);
            canvas.FillRect(106, 162, 6, 4, kInk);
            canvas.FillRect(144, 162, 6, 4, kInk);
            break;
    }
    canvas.FillCircle(128, 284, 22, 0xFFFFFFFFu);
    canvas.FillCircle(128, 284, 17, hair);
    return canvas.GetPicture();
}

// The balloon's pieces are one height; the ends are rounded, the middle is a plain band, and a
// tail hangs below the band from its left edge (the second one is a row of bubbles, for thoughts).
// The scene writes the text 28 pixels below the top; the font's first line shows some 49 to 63
// pixels down and its second 31 lower, so the band (22 to 110) holds both lines with room round
// them.
constexpr int32_t kBandTop = 22;
constexpr int32_t kBandBottom = 110;
constexpr int32_t kEdge = 3;

Picture BalloonEnd(bool left) {
    Canvas canvas(32, kBalloonHeight, kClear);
    const int32_t centre = left ? 32 : 0;
    constexpr int32_t kRadius = 30;
    const int32_t upper = kBandTop + kRadius;
    const int32_t lower = kBandBottom - kRadius;
    canvas.FillCircle(centre, upper, kRadius, kBalloonEdge);
    canvas.FillCircle(centre, lower, kRadius, kBalloonEdge);
    canvas.FillRect(left ? 2 : 0, upper, 30, lower - upper, kBalloonEdge);
    canvas.FillCircle(centre, upper, kRadius - kEdge, kBalloonFill);
    canvas.FillCircle(centre, lower, kRadius - kEdge, kBalloonFill);
    canvas.FillRect(left ? 2 + kEdge : 0, upper, 30 - kEdge, lower - upper, kBalloonFill);
    return canvas.GetPicture();
}

Picture BalloonMiddle() {
    Canvas canvas(32, kBalloonHeight, kClear);
    canvas.FillRect(0, kBandTop, 32, kBandBottom - kBandTop, kBalloonEdge);
    canvas.FillRect(0, kBandTop + kEdge, 32, kBandBottom - kBandTop - 2 * kEdge, kBalloonFill);
    return canvas.GetPicture();
}

Picture BalloonTail(bool thought) {
    Canvas canvas(32, kBalloonHeight, kClear);
    if (thought) {
        canvas.FillCircle(12, kBandBottom + 5, 5, kBalloonEdge);
        canvas.FillCircle(12, kBandBottom + 5, 3, kBalloonFill);
        canvas.FillCircle(5, kBandBottom + 14, 3, kBalloonEdge);
        canvas.FillCircle(5, kBandBottom + 14, 1, kBalloonFill);
    } else {
        for (int32_t row = 0; row < kBalloonHeight - kBandBottom + kEdge; ++row) {
            canvas.FillRect(0, kBandBottom - kEdge + row, 24 - row, 1, kBalloonEdge);
            canvas.FillRect(2, kBandBottom - kEdge + row, 19 - row, 1, kBalloonFill);
        }
    }
    return canvas.GetPicture();
}

// Hair and coat colours by character id, and the story rival.
constexpr uint32_t kHairs[] = {0xFF303848u, 0xFFC03040u, 0xFFE0C050u, 0xFF4070C0u, 0xFF805030u, 0xFF60A060u};
constexpr uint32_t kCoats[] = {0xFF2850A0u, 0xFF803070u, 0xFF307050u, 0xFFA06020u, 0xFF506080u, 0xFF703030u};

void AddPortraits(DataSetBuilder& builder, const std::string& folder, uint32_t hair, uint32_t coat) {
    const struct {
        const char* file;
        Face face;
    } faces[] = {{"normal", Face::Normal}, {"lose", Face::Lose}, {"win", Face::Win}};
    for (const auto& face : faces)
        builder.AddPicture(Archive::B, "data/character/" + folder + "/stand/" + face.file + ".cv2",
                           Portrait(hair, coat, face.face), 32, true);
}

}  // namespace

DATAKIT_CONTENT(StoryPictures) {
    for (int32_t character = 0; character < kCharacterIdCount; ++character) {
        const std::string folder = GetCharacterName(character);
        if (!folder.empty())
            AddPortraits(builder, folder, kHairs[character % 6], kCoats[character % 6]);
    }
    // The test fighter the tests' story is played with.
    AddPortraits(builder, "testfighter", 0xFF808080u, 0xFF404040u);
    AddPortraits(builder, "rival", 0xFFE0E0E0u, 0xFF202020u);
    // Vantor's reflection in his story's last stage.
    AddPortraits(builder, "shadow", 0xFF101018u, 0xFF501010u);

    builder.AddPicture(Archive::A, "data/scenario/effect/windowLeft.cv2", BalloonEnd(true), 32, true);
    builder.AddPicture(Archive::A, "data/scenario/effect/windowRight.cv2", BalloonEnd(false), 32, true);
    builder.AddPicture(Archive::A, "data/scenario/effect/windowLoop.cv2", BalloonMiddle(), 32, true);
    builder.AddPicture(Archive::A, "data/scenario/effect/windowCenter.cv2", BalloonTail(false), 32, true);
    builder.AddPicture(Archive::A, "data/scenario/effect/windowCenterB.cv2", BalloonTail(true), 32, true);
}
