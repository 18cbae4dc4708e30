// Tundrel's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture and the palettes, and writes the data.
#include "tools/datakit/content/fighters/tundrel/tundrel_pattern.h"

#include "tools/datakit/content_registry.h"

using namespace stand_in_pattern;

// Tundrel's cards: the skill cards 100-111 of his four slots (three variants each), the spell
// cards 200-208 and 212, and the default deck built from them.
DATAKIT_FIGHTER_CARDS(Tundrel, 9) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 208, 212},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 108, 110, 200, 200, 201, 202, 204, 207, 212, 203},
            {{100, "Charged Blow"},
             {101, "Rising Dive"},
             {102, "Scattering Creatures"},
             {103, "Pulling Gale"},
             {104, "Boulder Toss"},
             {105, "Cloudburst"},
             {106, "Mist Flight"},
             {107, "Shooting Gale"},
             {108, "Leap and Quake"},
             {109, "Rock Lob"},
             {110, "Homing Stones"},
             {111, "Vortex Throw"},
             {200, "Earth Sign \"Rising Burst\""},
             {201, "Grip Sign \"Long Hold\""},
             {202, "Giant Sign \"Mountain Stamp\""},
             {203, "Throw Sign \"Leaping Fall\""},
             {204, "Drain Sign \"Sapping Grip\""},
             {205, "Giant Sign \"Walking Mountain\""},
             {206, "Stone Sign \"Seeking Orbs\""},
             {207, "Stone Sign \"Great Boulder\""},
             {208, "Slam Sign \"Threefold Slam\""},
             {212, "Rush Sign \"Threefold Rush\""}}};
}

namespace {

PatternManifest TundrelPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddTundrelMovementActions(manifest);
    AddTundrelNormalActions(manifest);
    AddTundrelShotActions(manifest);
    AddTundrelSkillActions(manifest);
    AddTundrelThrowSkillActions(manifest);
    AddTundrelSlotThreeSkillActions(manifest);
    AddTundrelSlotTwoSkillActions(manifest);
    AddTundrelSpellCardActions(manifest);
    AddTundrelGrabCardActions(manifest);
    AddTundrelStoryActions(manifest);
    AddTundrelObjectActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> TundrelPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level / 2) << 16 | (level / 2) << 8 | (level / 3)
                                     : 0xFF000000u | (level / 3) << 16 | level << 8 | (level / 2);
    return colors;
}

}  // namespace

DATAKIT_CONTENT(TundrelPattern) {
    builder.AddFile(Archive::B, "data/character/tundrel/tundrel.pat", WriteCharacterPattern(TundrelPatternManifest()));
    // A stocky figure in an earth-brown coat and a grey stone-coloured hood with a moss trim.
    builder.AddPicture(Archive::B, "data/character/tundrel/body.cv2",
                       DrawRobedFigurePoses({0xFFE0C0A0u, 0xFF805030u, 0xFF909088u, 0xFF508040u}), 16, true);
    builder.AddPalette(Archive::B, "data/character/tundrel/palette000.pal", 16, TundrelPalette(0));
    builder.AddPalette(Archive::B, "data/character/tundrel/palette001.pal", 16, TundrelPalette(1));
}
