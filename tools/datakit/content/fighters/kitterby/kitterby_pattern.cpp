// Kitterby's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture and the palettes, and writes the data.
#include "tools/datakit/content/fighters/kitterby/kitterby_pattern.h"

#include "tools/datakit/content_registry.h"

using namespace stand_in_pattern;

// Kitterby's cards: the skill cards 100-111 of her four slots (three variants each), the spell
// cards she declares (210, 211 and 214-218 have no move of hers), and the default deck built from
// them.
DATAKIT_FIGHTER_CARDS(Kitterby, 19) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 212, 213, 219},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 200, 201, 202, 205, 206, 208, 208, 203},
            {}};
}

namespace {

PatternManifest KitterbyPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddKitterbyMovementActions(manifest);
    AddKitterbyNormalActions(manifest);
    AddKitterbyShotActions(manifest);
    AddKitterbySkillActions(manifest);
    AddKitterbySpellCardActions(manifest);
    AddKitterbyObjectActions(manifest);
    AddKitterbyStoryActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> KitterbyPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | level << 16 | (level / 2) << 8 | (level * 3 / 4)
                                     : 0xFF000000u | (level / 3) << 16 | (level * 3 / 4) << 8 | level;
    return colors;
}

}  // namespace

DATAKIT_CONTENT(KitterbyPattern) {
    builder.AddFile(Archive::B, "data/character/kitterby/kitterby.pat", WriteCharacterPattern(KitterbyPatternManifest()));
    // A figure in a plum cloak with a pale lilac hood and a teal sash.
    builder.AddPicture(Archive::B, "data/character/kitterby/body.cv2",
                       DrawRobedFigurePoses({0xFFF4DCCCu, 0xFF6A2A5Au, 0xFFD8C0E8u, 0xFF2A9A90u}), 16, true);
    builder.AddPalette(Archive::B, "data/character/kitterby/palette000.pal", 16, KitterbyPalette(0));
    builder.AddPalette(Archive::B, "data/character/kitterby/palette001.pal", 16, KitterbyPalette(1));
}
