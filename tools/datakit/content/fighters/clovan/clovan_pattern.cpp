// Clovan's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture and the palettes, and writes the data.
#include "tools/datakit/content/fighters/clovan/clovan_pattern.h"

#include "tools/datakit/content_registry.h"

using namespace clovan_pattern;

// Clovan's cards: the skill cards 100-111 of her four slots (three variants each), the spell cards
// 200-211, and the default deck built from them.
DATAKIT_FIGHTER_CARDS(Clovan, 13) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 200, 201, 202, 206, 207, 208, 208, 203},
            {{208, "Clovan - Leaf Guard"}}};
}

namespace {

PatternManifest ClovanPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddClovanMovementActions(manifest);
    AddClovanNormalActions(manifest);
    AddClovanShotActions(manifest);
    AddClovanSkillActions(manifest);
    AddClovanLateSkillActions(manifest);
    AddClovanObjectActions(manifest);
    AddClovanSpellCardActions(manifest);
    AddClovanStrikeCardActions(manifest);
    AddClovanStormCardActions(manifest);
    AddClovanStoryActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> ClovanPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level / 4) << 16 | level << 8 | (level / 2)
                                     : 0xFF000000u | level << 16 | level << 8 | (level / 3);
    return colors;
}

}  // namespace

DATAKIT_CONTENT(ClovanPattern) {
    builder.AddFile(Archive::B, "data/character/clovan/clovan.pat", WriteCharacterPattern(ClovanPatternManifest()));
    // A figure in a leaf-green cloak and a wide straw hat with a red band.
    builder.AddPicture(Archive::B, "data/character/clovan/body.cv2",
                       DrawRobedFigurePoses({0xFFF0D8C0u, 0xFF30803Cu, 0xFFE0C870u, 0xFFC03028u}), 16, true);
    builder.AddPalette(Archive::B, "data/character/clovan/palette000.pal", 16, ClovanPalette(0));
    builder.AddPalette(Archive::B, "data/character/clovan/palette001.pal", 16, ClovanPalette(1));
}
