// Lirrow's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture and the palettes, and writes the data.
#include "tools/datakit/content/fighters/lirrow/lirrow_pattern.h"

#include "tools/datakit/content_registry.h"

namespace lirrow_pattern {

std::vector<PatternFrame> Frames(Pose pose, std::initializer_list<int16_t> durations, uint32_t stateFlags) {
    std::vector<PatternFrame> frames;
    for (int16_t duration : durations)
        frames.push_back(PoseFrame(pose, duration, stateFlags));
    return frames;
}

PatternSequence Run(std::vector<PatternFrame> frames, int16_t level) {
    return Sequence(std::move(frames), 0, level, static_cast<int16_t>(level + 1));
}

PatternSequence Loop(std::vector<PatternFrame> frames, int16_t level) {
    return Sequence(std::move(frames), 1, level, static_cast<int16_t>(level + 1));
}

}  // namespace lirrow_pattern

using namespace lirrow_pattern;

// Lirrow's cards: the skill cards 100-111 of her four slots (three variants each), the spell cards
// 200-212 and the default deck built from them (every skill card once).
DATAKIT_FIGHTER_CARDS(Lirrow, 2) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212},
            {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 200, 200, 201, 201, 206, 206, 203, 203}};
}

namespace {

PatternManifest LirrowPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddLirrowMovementActions(manifest);
    AddLirrowNormalActions(manifest);
    AddLirrowObjectActions(manifest);
    AddLirrowSkillActions(manifest);
    AddLirrowSkillObjectActions(manifest);
    AddLirrowSpellCardActions(manifest);
    AddLirrowSpellCardObjectActions(manifest);
    AddLirrowStoryActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> LirrowPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level / 3) << 16 | (level / 2) << 8 | level
                                     : 0xFF000000u | level << 16 | (level / 4) << 8 | (level / 2);
    return colors;
}

// Eight poses of a maid with a white headband and an apron, and a knife, in the cells PoseFrame
// reads.
Picture LirrowPoses() {
    Canvas canvas(4 * kCellWidth, 2 * kCellHeight, 0);
    constexpr uint32_t kSkin = 0xFFF0D8C0u, kDress = 0xFF283878u, kApron = 0xFFF0F0F0u, kHair = 0xFFC8C8D8u;
    constexpr uint32_t kBlade = 0xFFD8E0F0u;
    for (int pose = 0; pose < 8; ++pose) {
        const int32_t left = pose % 4 * kCellWidth, top = pose / 4 * kCellHeight;
        const int32_t cx = left + kCellWidth / 2;
        switch (pose) {
            case kPoseCrouch:
                canvas.FillCircle(cx, top + 50, 9, kSkin);
                canvas.FillRect(cx - 9, top + 40, 18, 5, kHair);
                canvas.FillRect(cx - 14, top + 60, 28, 36, kDress);
                canvas.FillRect(cx - 8, top + 64, 16, 28, kApron);
                break;
            case kPoseDown:
                canvas.FillCircle(left + 10, top + 86, 8, kSkin);
                canvas.FillRect(left + 18, top + 80, 44, 16, kDress);
                break;
            case kPoseObject:
                canvas.FillRect(cx - 20, top + 46, 30, 4, kBlade);
                canvas.FillRect(cx + 10, top + 44, 8, 8, 0xFF404048u);
                break;
            default:
                canvas.FillCircle(cx, top + 16, 9, kSkin);
                canvas.FillRect(cx - 10, top + 5, 20, 5, kHair);
                canvas.FillRect(cx - 11, top + 26, 22, 70, kDress);
                canvas.FillRect(cx - 7, top + 34, 14, 44, kApron);
                if (pose == kPoseWalk || pose == kPoseJump)
                    canvas.FillRect(cx + 10, top + 40, 18, 3, kBlade);
                if (pose == kPoseGuard)
                    canvas.FillRect(cx + 10, top + 30, 4, 30, kBlade);
                if (pose == kPoseHurt)
                    canvas.FrameRect(left + 2, top + 2, kCellWidth - 4, kCellHeight - 4, 2, kSkin);
                break;
        }
    }
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(LirrowPattern) {
    builder.AddFile(Archive::B, "data/character/lirrow/lirrow.pat", WriteCharacterPattern(LirrowPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/lirrow/body.cv2", LirrowPoses(), 16, true);
    builder.AddPalette(Archive::B, "data/character/lirrow/palette000.pal", 16, LirrowPalette(0));
    builder.AddPalette(Archive::B, "data/character/lirrow/palette001.pal", 16, LirrowPalette(1));
}
