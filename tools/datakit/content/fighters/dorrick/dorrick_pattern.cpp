// Dorrick's pattern, pictures and palettes. The family files add their actions; this file gathers
// them and writes the data.
#include "tools/datakit/content/fighters/dorrick/dorrick_pattern.h"

#include <cstdio>

#include "tools/datakit/content_registry.h"

using namespace dorrick_pattern;

// Dorrick's cards: the skill cards 100-114 of his five slots (three variants each), his ground
// spell cards 200-207 and 210-213, and the default deck built from them: every skill card once.
DATAKIT_FIGHTER_CARDS(Dorrick, 4) {
    return {15,
            {200, 201, 202, 203, 204, 205, 206, 207, 210, 211, 212, 213},
            {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 200, 200, 201, 210, 203}};
}

namespace {

PatternManifest DorrickPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddDorrickMovementActions(manifest);
    AddDorrickNormalActions(manifest);
    AddDorrickObjectActions(manifest);
    AddDorrickSkillActions(manifest);
    AddDorrickSkillObjectActions(manifest);
    AddDorrickSpellCardActions(manifest);
    AddDorrickSpellCardObjects(manifest);
    AddDorrickStoryActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> DorrickPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | level << 16 | (level * 3 / 4) << 8 | (level / 4)
                                     : 0xFF000000u | (level / 4) << 16 | (level * 3 / 4) << 8 | level;
    return colors;
}

// Eight poses of a broad figure in a leather coat with a heavy gauntlet, in the cells PoseFrame
// reads.
Picture DorrickPoses() {
    Canvas canvas(4 * kCellWidth, 2 * kCellHeight, 0);
    constexpr uint32_t kSkin = 0xFFD8A878u, kCoat = 0xFF704020u, kHair = 0xFF302010u, kMetal = 0xFFB0B8C0u;
    for (int pose = 0; pose < 8; ++pose) {
        const int32_t left = pose % 4 * kCellWidth, top = pose / 4 * kCellHeight;
        const int32_t cx = left + kCellWidth / 2;
        switch (pose) {
            case kPoseCrouch:
                canvas.FillCircle(cx, top + 48, 10, kSkin);
                canvas.FillRect(cx - 8, top + 36, 16, 6, kHair);
                canvas.FillRect(cx - 18, top + 58, 36, 38, kCoat);
                canvas.FillRect(cx + 14, top + 62, 12, 12, kMetal);
                break;
            case kPoseDown:
                canvas.FillCircle(left + 10, top + 84, 9, kSkin);
                canvas.FillRect(left + 18, top + 76, 44, 20, kCoat);
                break;
            case kPoseObject:
                canvas.FillCircle(cx, top + 48, 14, 0xFFFF9020u);
                canvas.FillCircle(cx, top + 48, 7, 0xFFFFF0C0u);
                break;
            default:
                canvas.FillRect(cx - 8, top + 2, 16, 6, kHair);
                canvas.FillCircle(cx, top + 16, 10, kSkin);
                canvas.FillRect(cx - 16, top + 28, 32, 68, kCoat);
                canvas.FillRect(cx + 14, top + 40, 12, 14, kMetal);
                if (pose == kPoseGuard)
                    canvas.FillRect(cx + 16, top + 26, 12, 34, kMetal);
                if (pose == kPoseHurt)
                    canvas.FrameRect(left + 2, top + 2, kCellWidth - 4, kCellHeight - 4, 2, kSkin);
                break;
        }
    }
    return canvas.GetPicture();
}

// His spell-card backgrounds 0 to 5 (the list ends at the first one missing; his spell cards show
// 5): sparks rising over a dark forge.
Picture DorrickSpellBackground(int index) {
    static constexpr uint32_t kTops[] = {0xFF402010u, 0xFF401810u, 0xFF502008u,
                                         0xFF381808u, 0xFF482818u, 0xFF602810u};
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, kTops[index], 0xFF080400u);
    for (int spark = 0; spark < 28; ++spark) {
        const int32_t px = (spark * 67 + index * 29) % 256;
        const int32_t py = (spark * 37 + index * 13) % 256;
        canvas.FillCircle(px, py, 2 + spark % 3, 0xA0FFA040u);
    }
    canvas.FillRing(128, 128, 96, 88, 0x60FFC080u);
    return canvas.GetPicture();
}

constexpr int kSpellBackgrounds = 6;

}  // namespace

DATAKIT_CONTENT(DorrickPattern) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/dorrick/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, DorrickSpellBackground(i), 16, true);
    }
    builder.AddFile(Archive::B, "data/character/dorrick/dorrick.pat", WriteCharacterPattern(DorrickPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/dorrick/body.cv2", DorrickPoses(), 16, true);
    builder.AddPalette(Archive::B, "data/character/dorrick/palette000.pal", 16, DorrickPalette(0));
    builder.AddPalette(Archive::B, "data/character/dorrick/palette001.pal", 16, DorrickPalette(1));
}
