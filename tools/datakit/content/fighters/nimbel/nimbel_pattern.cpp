// Nimbel's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture, the palettes and the spell-card backgrounds, and writes the data.
#include "tools/datakit/content/fighters/nimbel/nimbel_pattern.h"

#include <cstdio>

#include "tools/datakit/content_registry.h"

using namespace nimbel_pattern;

// Nimbel's cards: the skill cards 100-111 of his four slots (three variants each), the spell cards
// 200-211, and the default deck built from them.
DATAKIT_FIGHTER_CARDS(Nimbel, 3) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 200, 200, 201, 202, 205, 209, 210, 203}};
}

namespace {

PatternManifest NimbelPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddNimbelMovementActions(manifest);
    AddNimbelNormalActions(manifest);
    AddNimbelSkillActions(manifest);
    AddNimbelSkill214And22Actions(manifest);
    AddNimbelSpellCardActions(manifest);
    AddNimbelObjectActions(manifest);
    AddNimbelStoryActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> NimbelPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level / 4) << 16 | level << 8 | (level * 3 / 4)
                                     : 0xFF000000u | level << 16 | (level * 3 / 4) << 8 | (level / 4);
    return colors;
}

// Eight poses of a robed figure in sea green with a pale hat.
Picture NimbelPoses() {
    return DrawRobedFigurePoses({0xFFF0D0B0u, 0xFF208070u, 0xFFE0E8F0u, 0xFF60F0D0u});
}

// His spell-card backgrounds 0 to 3 (the list ends at the first one missing; his spell cards show
// 3): rings of pale strikers over a deep sea green.
Picture NimbelSpellBackground(int index) {
    static constexpr uint32_t kTops[] = {0xFF083028u, 0xFF0A3830u, 0xFF0C2838u, 0xFF104840u};
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, kTops[index], 0xFF000808u);
    for (int ring = 0; ring < 3; ++ring)
        canvas.FillRing(128, 128, 48 + 32 * ring, 44 + 32 * ring, 0x5060F0D0u);
    for (int striker = 0; striker < 12; ++striker) {
        const int32_t px = 128 + (striker % 4 - 2) * 40 + 20;
        const int32_t py = 40 + (striker / 4) * 80 + index * 6;
        canvas.FillCircle(px, py, 6, 0xC0E0E8F0u);
    }
    return canvas.GetPicture();
}

constexpr int kSpellBackgrounds = 4;

}  // namespace

DATAKIT_CONTENT(NimbelPattern) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/nimbel/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, NimbelSpellBackground(i), 16, true);
    }
    builder.AddFile(Archive::B, "data/character/nimbel/nimbel.pat", WriteCharacterPattern(NimbelPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/nimbel/body.cv2", NimbelPoses(), 16, true);
    builder.AddPalette(Archive::B, "data/character/nimbel/palette000.pal", 16, NimbelPalette(0));
    builder.AddPalette(Archive::B, "data/character/nimbel/palette001.pal", 16, NimbelPalette(1));
}
