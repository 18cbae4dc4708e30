// Morwick's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture and the palettes, and writes the data.
#include "tools/datakit/content/fighters/morwick/morwick_pattern.h"

#include "tools/datakit/content_registry.h"

using namespace stand_in_pattern;

// Morwick's cards: the skill cards 100-111 of her four slots (three variants each), the spell cards
// 200-209, and the default deck built from them.
DATAKIT_FIGHTER_CARDS(Morwick, 14) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 208, 209},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 200, 201, 202, 206, 207, 208, 209, 203},
            {}};
}

namespace {

PatternManifest MorwickPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddMorwickMovementActions(manifest);
    AddMorwickNormalActions(manifest);
    AddMorwickShotActions(manifest);
    AddMorwickSkillActions(manifest);
    AddMorwickSkillActions236And623(manifest);
    AddMorwickSpellCardActions(manifest);
    AddMorwickStoryActions(manifest);
    AddMorwickObjectActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> MorwickPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level / 2) << 16 | (level / 3) << 8 | level
                                     : 0xFF000000u | level << 16 | (level / 2) << 8 | (level / 4);
    return colors;
}

}  // namespace

DATAKIT_CONTENT(MorwickPattern) {
    builder.AddFile(Archive::B, "data/character/morwick/morwick.pat", WriteCharacterPattern(MorwickPatternManifest()));
    // A figure in a stone-grey robe and a tall slate hat with an amber band.
    builder.AddPicture(Archive::B, "data/character/morwick/body.cv2",
                       DrawRobedFigurePoses({0xFFE8D0B8u, 0xFF6A6E78u, 0xFF3C4250u, 0xFFE0A030u}), 16, true);
    builder.AddPalette(Archive::B, "data/character/morwick/palette000.pal", 16, MorwickPalette(0));
    builder.AddPalette(Archive::B, "data/character/morwick/palette001.pal", 16, MorwickPalette(1));
}
