// Vantor's pattern, pictures and palettes. The family files add their actions; this file declares
// the cards and writes the data.
#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

#include "tools/datakit/content_registry.h"

using namespace vantor_pattern;

// Vantor's cards: the skill cards 100-111 of his four slots (three variants each); the floor and
// air spell cards, and 202, which only resets the command history; the default deck built from
// them.
DATAKIT_FIGHTER_CARDS(Vantor, 0) {
    return {12,
            {200, 201, 202, 204, 206, 207, 208, 209, 210, 214, 219},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 200, 200, 201, 201, 204, 204, 206, 206}};
}

namespace {

PatternManifest VantorPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddVantorMovementActions(manifest);
    AddVantorNormalActions(manifest);
    AddVantorFanActions(manifest);
    AddVantorSpreadActions(manifest);
    AddVantorTeleportActions(manifest);
    AddVantorRisingActions(manifest);
    AddVantorSpellCardActions(manifest);
    AddVantorWindowAirActions(manifest);
    AddVantorStoryActions(manifest);
    AddVantorObjectActions(manifest);
    AddVantorSpellCardObjects(manifest);
    AddVantorSphereObjects(manifest);
    AddVantorStoryObjects(manifest);
    AddVantorSupportObjects(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> VantorPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level / 2) << 16 | (level / 3) << 8 | level
                                     : 0xFF000000u | level << 16 | (level / 2) << 8 | (level / 4);
    return colors;
}

// Eight poses of a robed figure with a tall hat, in the cells PoseFrame reads.
Picture VantorPoses() {
    return DrawRobedFigurePoses({0xFFE8C8A0u, 0xFF4030A0u, 0xFF202060u, 0xFFE0C040u});
}

}  // namespace

DATAKIT_CONTENT(VantorPattern) {
    builder.AddFile(Archive::B, "data/character/vantor/vantor.pat", WriteCharacterPattern(VantorPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/vantor/body.cv2", VantorPoses(), 16, true);
    builder.AddPalette(Archive::B, "data/character/vantor/palette000.pal", 16, VantorPalette(0));
    builder.AddPalette(Archive::B, "data/character/vantor/palette001.pal", 16, VantorPalette(1));
}
