// Ferrow's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture and the palettes, and writes the data.
#include "tools/datakit/content/fighters/ferrow/ferrow_pattern.h"

#include "tools/datakit/content_registry.h"

using namespace stand_in_pattern;

// Ferrow's cards: the skill cards 100-111 of her four slots (three variants each), the spell cards
// 200-211, and the default deck built from them.
DATAKIT_FIGHTER_CARDS(Ferrow, 10) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 108, 110, 200, 202, 205, 209, 210, 203},
            {{100, "Ferrow - Seeker Shell"},   {101, "Ferrow - Palm Flare"},      {102, "Ferrow - Veil Snare"},
             {103, "Ferrow - Clockwork Gunner"}, {104, "Ferrow - Splinter Bolt"},  {105, "Ferrow - Sweeping Ray"},
             {106, "Ferrow - Mirror Snare"},   {107, "Ferrow - Ring of Rays"},    {108, "Ferrow - Tethered Orb"},
             {109, "Ferrow - Tilted Disc"},    {110, "Ferrow - Warding Aura"},    {111, "Ferrow - Blink Step"}}};
}

namespace {

PatternManifest FerrowPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddFerrowMovementActions(manifest);
    AddFerrowNormalActions(manifest);
    AddFerrowShotActions(manifest);
    AddFerrowSkillActions(manifest);
    AddFerrowSpellCardActions(manifest);
    AddFerrowStoryActions(manifest);
    AddFerrowObjectActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> FerrowPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level / 3) << 16 | (level / 2) << 8 | (level * 3 / 4)
                                     : 0xFF000000u | (level * 3 / 4) << 16 | (level / 3) << 8 | (level / 2);
    return colors;
}

}  // namespace

DATAKIT_CONTENT(FerrowPattern) {
    builder.AddFile(Archive::B, "data/character/ferrow/ferrow.pat", WriteCharacterPattern(FerrowPatternManifest()));
    // A figure in a slate-blue coat and a wide grey hat with a silver band.
    builder.AddPicture(Archive::B, "data/character/ferrow/body.cv2",
                       DrawRobedFigurePoses({0xFFF0E0D0u, 0xFF30507Au, 0xFF707880u, 0xFFD0D8E0u}), 16, true);
    builder.AddPalette(Archive::B, "data/character/ferrow/palette000.pal", 16, FerrowPalette(0));
    builder.AddPalette(Archive::B, "data/character/ferrow/palette001.pal", 16, FerrowPalette(1));
}
