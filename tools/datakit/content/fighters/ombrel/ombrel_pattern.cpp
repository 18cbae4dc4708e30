// Ombrel's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture and the palettes, and writes the data.
#include "tools/datakit/content/fighters/ombrel/ombrel_pattern.h"

#include <cstdio>

#include "tools/datakit/content_registry.h"

using namespace ombrel_pattern;

// Ombrel's cards: the skill cards 100-111 of her four slots (three variants each), the spell cards
// 200-209 and 219, and the default deck built from them.
DATAKIT_FIGHTER_CARDS(Ombrel, 7) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 219},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 200, 200, 201, 205, 206, 206, 219, 203}};
}

namespace {

PatternManifest OmbrelPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddOmbrelMovementActions(manifest);
    AddOmbrelNormalActions(manifest);
    AddOmbrelSkillActions(manifest);
    AddOmbrelSkillObjectActions(manifest);
    AddOmbrelSpellCardActions(manifest);
    AddOmbrelStoryActions(manifest);
    AddOmbrelObjectActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> OmbrelPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | level << 16 | (level / 3) << 8 | (level / 2)
                                     : 0xFF000000u | (level / 3) << 16 | (level / 2) << 8 | level;
    return colors;
}

// Eight poses of a lady in a long rose dress under an open parasol, and in the object cell a
// glowing bullet.
Picture OmbrelPoses() {
    Canvas canvas(4 * kCellWidth, 2 * kCellHeight, 0);
    constexpr uint32_t kSkin = 0xFFF8E0D0u, kDress = 0xFFC03060u, kHair = 0xFFF0D060u, kParasol = 0xFFF0F0F8u;
    for (int pose = 0; pose < 8; ++pose) {
        const int32_t left = pose % 4 * kCellWidth, top = pose / 4 * kCellHeight;
        const int32_t cx = left + kCellWidth / 2;
        switch (pose) {
            case kPoseCrouch:
                canvas.FillRect(cx - 22, top + 34, 44, 6, kParasol);
                canvas.FillCircle(cx, top + 50, 9, kSkin);
                canvas.FillRect(cx - 9, top + 42, 18, 5, kHair);
                canvas.FillRect(cx - 15, top + 60, 30, 36, kDress);
                break;
            case kPoseDown:
                canvas.FillCircle(left + 10, top + 86, 8, kSkin);
                canvas.FillRect(left + 2, top + 80, 6, 12, kHair);
                canvas.FillRect(left + 18, top + 80, 44, 16, kDress);
                canvas.FillRect(left + 6, top + 70, 30, 4, kParasol);
                break;
            case kPoseObject:
                canvas.FillCircle(cx, top + 48, 12, 0xFFFF60A0u);
                canvas.FillCircle(cx, top + 48, 6, 0xFFFFE0F0u);
                break;
            default:
                canvas.FillRect(cx - 26, top + 2, 52, 6, kParasol);
                canvas.FillRect(cx + 16, top + 6, 2, 40, kParasol);
                canvas.FillCircle(cx, top + 18, 9, kSkin);
                canvas.FillRect(cx - 10, top + 9, 20, 5, kHair);
                canvas.FillRect(cx - 10, top + 28, 20, 26, kDress);
                canvas.FillRect(cx - 16, top + 54, 32, 42, kDress);
                if (pose == kPoseWalk || pose == kPoseJump)
                    canvas.FillRect(cx + 10, top + 34, 16, 4, kSkin);
                if (pose == kPoseGuard)
                    canvas.FillRect(cx + 14, top + 20, 14, 30, kParasol);
                if (pose == kPoseHurt)
                    canvas.FrameRect(left + 2, top + 2, kCellWidth - 4, kCellHeight - 4, 2, kSkin);
                break;
        }
    }
    return canvas.GetPicture();
}

// Her spell-card backgrounds: 2 behind her spell cards and her story declarations (0 and 1 for the
// list to reach it). A rose dusk under a ring of blades.
Picture OmbrelSpellBackground(int index) {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF301828u + static_cast<uint32_t>(index) * 0x00080404u, 0xFF100810u);
    for (int blade = 0; blade < 12; ++blade)
        canvas.FillRect(16 + 20 * blade, 150 + (blade % 2) * 12, 6, 60, 0xA0F0D0E0u);
    canvas.FillRing(128, 96, 60, 6, 0x80FF80B0u);
    return canvas.GetPicture();
}

constexpr int kSpellBackgrounds = 3;

}  // namespace

DATAKIT_CONTENT(OmbrelPattern) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/ombrel/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, OmbrelSpellBackground(i), 16, true);
    }
    builder.AddFile(Archive::B, "data/character/ombrel/ombrel.pat", WriteCharacterPattern(OmbrelPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/ombrel/body.cv2", OmbrelPoses(), 16, true);
    builder.AddPalette(Archive::B, "data/character/ombrel/palette000.pal", 16, OmbrelPalette(0));
    builder.AddPalette(Archive::B, "data/character/ombrel/palette001.pal", 16, OmbrelPalette(1));
}
