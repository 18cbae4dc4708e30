// Elbrin's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture and the palettes, and writes the data.
#include "tools/datakit/content/fighters/elbrin/elbrin_pattern.h"

#include "tools/datakit/content_registry.h"

using namespace elbrin_pattern;

// Elbrin's cards: the skill cards 100-111 of his four slots (three variants each), the spell cards
// whose moves he has, and the default deck built from them.
DATAKIT_FIGHTER_CARDS(Elbrin, 16) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 208, 210, 213},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 108, 109, 110, 111, 200, 201, 202, 203},
            {}};
}

PatternSequence elbrin_pattern::WithEffectPoint(PatternSequence sequence, int32_t forward, int32_t up) {
    for (PatternFrame& frame : sequence.frames)
        frame = attacks::WithSpawnPoint(frame, forward, up);
    return sequence;
}

namespace {

PatternManifest ElbrinPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddElbrinMovementActions(manifest);
    AddElbrinNormalActions(manifest);
    AddElbrinShotActions(manifest);
    AddElbrinSkillActions(manifest);
    AddElbrinSpellCardActions(manifest);
    AddElbrinObjectActions(manifest);
    AddElbrinStoryActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> ElbrinPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level / 3) << 16 | (level / 2) << 8 | level
                                     : 0xFF000000u | level << 16 | (level / 3) << 8 | (level / 2);
    return colors;
}

}  // namespace

DATAKIT_CONTENT(ElbrinPattern) {
    builder.AddFile(Archive::B, "data/character/elbrin/elbrin.pat", WriteCharacterPattern(ElbrinPatternManifest()));
    // A figure in a slate-blue coat and a tall grey hat with a copper band.
    builder.AddPicture(Archive::B, "data/character/elbrin/body.cv2",
                       DrawRobedFigurePoses({0xFFE8D0B8u, 0xFF3A4E8Cu, 0xFF8C8C96u, 0xFFC07030u}), 16, true);
    builder.AddPalette(Archive::B, "data/character/elbrin/palette000.pal", 16, ElbrinPalette(0));
    builder.AddPalette(Archive::B, "data/character/elbrin/palette001.pal", 16, ElbrinPalette(1));
}
