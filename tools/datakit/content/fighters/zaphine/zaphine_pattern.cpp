// Zaphine's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture and the palettes, and writes the data.
#include "tools/datakit/content/fighters/zaphine/zaphine_pattern.h"

#include <cstdio>

#include "tools/datakit/content_registry.h"

using namespace zaphine_pattern;

// Zaphine's cards: the skill cards 100-111 of her four slots (three variants each), the spell cards
// 200-209, and the default deck built from them.
DATAKIT_FIGHTER_CARDS(Zaphine, 6) {
    return {12, {200, 201, 202, 203, 204, 205, 206, 207, 208, 209}, {100, 100, 101, 101, 102, 102, 103, 103, 104, 105,
                                                                     106, 107, 200, 200, 201, 204, 206, 206, 203, 203}};
}

namespace {

PatternManifest ZaphinePatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddZaphineMovementActions(manifest);
    AddZaphineNormalActions(manifest);
    AddZaphineSkillActions(manifest);
    AddZaphineObjectActions(manifest);
    AddZaphineSpellCardActions(manifest);
    AddZaphineStoryActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> ZaphinePalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level / 2) << 16 | (level / 5) << 8 | level
                                     : 0xFF000000u | level << 16 | (level * 3 / 4) << 8 | (level / 5);
    return colors;
}

// Eight poses of a slim woman in a violet coat with a long chain wound round her arm, and in the
// object cell a spiked chain link.
Picture ZaphinePoses() {
    Canvas canvas(4 * kCellWidth, 2 * kCellHeight, 0);
    constexpr uint32_t kSkin = 0xFFF0D0C0u, kCoat = 0xFF6030A0u, kHair = 0xFFE8E8F0u, kChain = 0xFF909098u;
    for (int pose = 0; pose < 8; ++pose) {
        const int32_t left = pose % 4 * kCellWidth, top = pose / 4 * kCellHeight;
        const int32_t cx = left + kCellWidth / 2;
        switch (pose) {
            case kPoseCrouch:
                canvas.FillCircle(cx, top + 50, 9, kSkin);
                canvas.FillRect(cx - 10, top + 40, 20, 6, kHair);
                canvas.FillRect(cx - 13, top + 60, 26, 36, kCoat);
                canvas.FillRect(cx + 10, top + 64, 14, 4, kChain);
                break;
            case kPoseDown:
                canvas.FillCircle(left + 10, top + 86, 8, kSkin);
                canvas.FillRect(left + 2, top + 78, 8, 16, kHair);
                canvas.FillRect(left + 18, top + 80, 44, 16, kCoat);
                break;
            case kPoseObject:
                canvas.FillCircle(cx, top + 48, 11, kChain);
                canvas.FillCircle(cx, top + 48, 5, 0xFFD0A0FFu);
                break;
            default:
                canvas.FillCircle(cx, top + 15, 9, kSkin);
                canvas.FillRect(cx - 11, top + 4, 22, 6, kHair);
                canvas.FillRect(cx - 12, top + 10, 4, 30, kHair);
                canvas.FillRect(cx - 11, top + 26, 22, 70, kCoat);
                canvas.FillRect(cx + 11, top + 36, 4, 26, kChain);
                if (pose == kPoseWalk || pose == kPoseJump)
                    canvas.FillRect(cx + 11, top + 34, 22, 4, kChain);
                if (pose == kPoseGuard)
                    canvas.FillRect(cx + 12, top + 28, 6, 28, kSkin);
                if (pose == kPoseHurt)
                    canvas.FrameRect(left + 2, top + 2, kCellWidth - 4, kCellHeight - 4, 2, kSkin);
                break;
        }
    }
    return canvas.GetPicture();
}

// Her spell-card backgrounds: 6 behind her spell cards (0 to 5 for the list to reach it). Chains
// cross a night sky red with a blood moon.
Picture ZaphineSpellBackground(int index) {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF200818u + static_cast<uint32_t>(index) * 0x00080004u, 0xFF080004u);
    canvas.FillCircle(170, 70, 36, 0xC0C02030u);
    for (int link = 0; link < 16; ++link)
        canvas.FillRing(16 * link + 8, 200 - 8 * link, 9, 6, 0x90909098u);
    return canvas.GetPicture();
}

constexpr int kSpellBackgrounds = 7;

}  // namespace

DATAKIT_CONTENT(ZaphinePattern) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/zaphine/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, ZaphineSpellBackground(i), 16, true);
    }
    builder.AddFile(Archive::B, "data/character/zaphine/zaphine.pat", WriteCharacterPattern(ZaphinePatternManifest()));
    builder.AddPicture(Archive::B, "data/character/zaphine/body.cv2", ZaphinePoses(), 16, true);
    builder.AddPalette(Archive::B, "data/character/zaphine/palette000.pal", 16, ZaphinePalette(0));
    builder.AddPalette(Archive::B, "data/character/zaphine/palette001.pal", 16, ZaphinePalette(1));
}
