// Gorbul's pattern, pictures, palettes and cards. The family files add their actions; this file
// holds the cards, the pictures and the palettes, and writes the data. He is a story boss that the
// select screens never offer; the story and the harness make him.
#include "tools/datakit/content/fighters/gorbul/gorbul_pattern.h"

#include "tools/datakit/content_registry.h"

using namespace stand_in_pattern;

// Gorbul's cards: the skill cards 100-108 of his four slots, the spell cards 200-208, and the
// default deck built from them.
DATAKIT_FIGHTER_CARDS(Gorbul, 21) {
    return {9,
            {200, 201, 202, 203, 204, 205, 206, 207, 208},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 108, 200, 201, 202, 203, 205, 206, 207},
            {}};
}

namespace {

PatternManifest GorbulPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddGorbulMovementActions(manifest);
    AddGorbulNormalActions(manifest);
    AddGorbulSpellCardActions(manifest);
    AddGorbulObjectActions(manifest);
    AddGorbulSkillActions(manifest);
    AddGorbulStoryActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of two looks: earth brown and slate grey.
std::vector<uint32_t> GorbulPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | level << 16 | (level * 3 / 4) << 8 | (level / 2)
                                     : 0xFF000000u | (level * 2 / 3) << 16 | (level * 3 / 4) << 8 | level;
    return colors;
}

}  // namespace

DATAKIT_CONTENT(GorbulPattern) {
    builder.AddFile(Archive::B, "data/character/gorbul/gorbul.pat", WriteCharacterPattern(GorbulPatternManifest()));
    // A broad figure in a robe of dark earth with a horned hat of stone and a copper trim.
    builder.AddPicture(Archive::B, "data/character/gorbul/body.cv2",
                       DrawRobedFigurePoses({0xFF9C8060u, 0xFF5A3A20u, 0xFF606468u, 0xFFC07030u}), 16, true);
    builder.AddPalette(Archive::B, "data/character/gorbul/palette000.pal", 16, GorbulPalette(0));
    builder.AddPalette(Archive::B, "data/character/gorbul/palette001.pal", 16, GorbulPalette(1));
}
