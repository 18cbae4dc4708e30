// Pirrel's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture and the palettes, and writes the data.
#include "tools/datakit/content/fighters/pirrel/pirrel_pattern.h"

#include <cstdio>

#include "tools/datakit/content_registry.h"

using namespace pirrel_pattern;

// Pirrel's cards: the skill cards 100-111 of her four slots (three variants each), the spell cards
// she declares, and the default deck built from them.
DATAKIT_FIGHTER_CARDS(Pirrel, 11) {
    return {12,
            {200, 201, 202, 203, 205, 206, 207, 208, 211, 212},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 200, 200, 201, 202, 206, 207, 211, 203},
            {}};
}

namespace {

PatternManifest PirrelPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddPirrelMovementActions(manifest);
    AddPirrelNormalActions(manifest);
    AddPirrelSkillActions(manifest);
    AddPirrelObjectActions(manifest);
    AddPirrelSpellCardActions(manifest);
    AddPirrelStoryActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> PirrelPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level / 3) << 16 | (level * 3 / 4) << 8 | level
                                     : 0xFF000000u | level << 16 | (level * 3 / 4) << 8 | (level / 3);
    return colors;
}

// A girl of the winds in a sky-blue robe under a storm-grey hat with a white trim.
Picture PirrelPoses() {
    return DrawRobedFigurePoses({0xFFF8E0D0u, 0xFF40A0E0u, 0xFF506070u, 0xFFF0F8FFu});
}

// Her spell-card backgrounds: 2 behind her spell cards (0 and 1 for the list to reach it). A storm
// sky over rain.
Picture PirrelSpellBackground(int index) {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF203048u + static_cast<uint32_t>(index) * 0x00040408u, 0xFF081018u);
    for (int drop = 0; drop < 24; ++drop)
        canvas.FillRect(8 + 10 * drop, 40 + (drop * 37) % 180, 2, 18, 0xA0C0E0FFu);
    canvas.FillRing(128, 80, 50, 6, 0x8080C0FFu);
    return canvas.GetPicture();
}

constexpr int kSpellBackgrounds = 3;

}  // namespace

DATAKIT_CONTENT(PirrelPattern) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/pirrel/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, PirrelSpellBackground(i), 16, true);
    }
    builder.AddFile(Archive::B, "data/character/pirrel/pirrel.pat", WriteCharacterPattern(PirrelPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/pirrel/body.cv2", PirrelPoses(), 16, true);
    builder.AddPalette(Archive::B, "data/character/pirrel/palette000.pal", 16, PirrelPalette(0));
    builder.AddPalette(Archive::B, "data/character/pirrel/palette001.pal", 16, PirrelPalette(1));
}
