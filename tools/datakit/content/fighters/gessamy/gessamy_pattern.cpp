// Gessamy's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture and the palettes, and writes the data.
#include "tools/datakit/content/fighters/gessamy/gessamy_pattern.h"

#include "tools/datakit/content_registry.h"

using namespace stand_in_pattern;

// Gessamy's cards: the skill cards 100-111 of her four slots (three variants each), the spell cards
// 200-208 and 215, and the default deck built from them.
DATAKIT_FIGHTER_CARDS(Gessamy, 8) {
    return {12, {200, 201, 202, 203, 204, 205, 206, 207, 208, 215}, {100, 100, 101, 101, 102, 102, 103, 103, 104, 105,
                                                                     106, 111, 200, 200, 201, 204, 206, 208, 215, 203}};
}

namespace {

PatternManifest GessamyPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddGessamyMovementActions(manifest);
    AddGessamyNormalActions(manifest);
    AddGessamyShotActions(manifest);
    AddGessamySkillActions(manifest);
    AddGessamyObjectActions(manifest);
    AddGessamySpellCardActions(manifest);
    AddGessamyStoryActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> GessamyPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level / 2) << 16 | (level / 4) << 8 | level
                                     : 0xFF000000u | level << 16 | (level / 2) << 8 | (level / 4);
    return colors;
}

}  // namespace

DATAKIT_CONTENT(GessamyPattern) {
    builder.AddFile(Archive::B, "data/character/gessamy/gessamy.pat", WriteCharacterPattern(GessamyPatternManifest()));
    // A figure in a violet gown and a mob cap with a gold ribbon.
    builder.AddPicture(Archive::B, "data/character/gessamy/body.cv2",
                       DrawRobedFigurePoses({0xFFF8E8D8u, 0xFF6030A0u, 0xFFF0F0F0u, 0xFFE0B030u}), 16, true);
    builder.AddPalette(Archive::B, "data/character/gessamy/palette000.pal", 16, GessamyPalette(0));
    builder.AddPalette(Archive::B, "data/character/gessamy/palette001.pal", 16, GessamyPalette(1));
}
