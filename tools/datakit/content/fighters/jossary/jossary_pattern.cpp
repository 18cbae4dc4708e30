// Jossary's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture and the palettes, and writes the data.
#include "tools/datakit/content/fighters/jossary/jossary_pattern.h"

#include "tools/datakit/content_registry.h"

using namespace jossary_pattern;

// Jossary's cards: the skill cards 100-111 of her four slots (three variants each), the spell
// cards she declares, and the default deck built from them.
DATAKIT_FIGHTER_CARDS(Jossary, 17) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 211},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 200, 200, 201, 202, 205, 207, 211, 203},
            {}};
}

namespace {

PatternManifest JossaryPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddJossaryMovementActions(manifest);
    AddJossaryNormalActions(manifest);
    AddJossaryShotActions(manifest);
    AddJossarySkillActions(manifest);
    AddJossarySpellCardActions(manifest);
    AddJossaryStoryActions(manifest);
    AddJossaryObjectActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> JossaryPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level * 2 / 3) << 16 | (level / 4) << 8 | (level / 2)
                                     : 0xFF000000u | (level / 4) << 16 | (level * 2 / 3) << 8 | (level / 2);
    return colors;
}

// A fighter in a plum coat under a dark-blue cap with a gold trim.
Picture JossaryPoses() {
    return DrawRobedFigurePoses({0xFFF0D8C8u, 0xFF803060u, 0xFF203060u, 0xFFE0C040u});
}

// Her spell-card background: a plum night with a ring of gold.
Picture JossarySpellBackground() {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF402040u, 0xFF100818u);
    canvas.FillRing(128, 128, 90, 8, 0xA0E0C040u);
    canvas.FillRing(128, 128, 50, 4, 0x80F0E0A0u);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(JossaryPattern) {
    builder.AddPicture(Archive::B, "data/character/jossary/back/spell000.cv2", JossarySpellBackground(), 16, true);
    builder.AddFile(Archive::B, "data/character/jossary/jossary.pat", WriteCharacterPattern(JossaryPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/jossary/body.cv2", JossaryPoses(), 16, true);
    builder.AddPalette(Archive::B, "data/character/jossary/palette000.pal", 16, JossaryPalette(0));
    builder.AddPalette(Archive::B, "data/character/jossary/palette001.pal", 16, JossaryPalette(1));
}
