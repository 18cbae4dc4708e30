// Quessa's pattern, pictures and palettes. The family files add their actions; this file declares
// the cards and writes the data.
#include "tools/datakit/content/fighters/quessa/quessa_pattern.h"

#include <cstdio>

#include "tools/datakit/content_registry.h"

using namespace quessa_pattern;

// Quessa's cards: the skill cards 100-111 of her four slots (three variants each) and her spell
// cards 200-219; the default deck holds the base skill cards of the four slots and a spread of her
// spell cards, so that a new player meets both.
DATAKIT_FIGHTER_CARDS(Quessa, 1) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 200, 201, 203, 205, 208, 209, 210, 212, 215, 219}};
}

namespace {

PatternManifest QuessaPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddQuessaMovementActions(manifest);
    AddQuessaNormalActions(manifest);
    AddQuessaObjectActions(manifest);
    AddQuessaSkillActions(manifest);
    AddQuessaSkillObjectActions(manifest);
    AddQuessaSpellCardActions(manifest);
    AddQuessaLaterSpellCardActions(manifest);
    AddQuessaStoryActions(manifest);
    AddQuessaSupportObjects(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> QuessaPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | level << 16 | (level * 3 / 4) << 8 | (level / 4)
                                     : 0xFF000000u | (level / 4) << 16 | level << 8 | (level / 2);
    return colors;
}

// A figure in a black robe and pointed hat with a golden trim.
Picture QuessaPoses() {
    return DrawRobedFigurePoses({0xFFF0D8B8u, 0xFF181818u, 0xFF101010u, 0xFFF0C020u});
}

// Her spell-card backgrounds: 5 behind her spell cards, the others for the list to reach it. Stars
// wheel over a night sky.
Picture QuessaSpellBackground(int index) {
    static constexpr uint32_t kTops[] = {0xFF101840u, 0xFF182050u, 0xFF201030u, 0xFF102030u, 0xFF281808u, 0xFF181040u};
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, kTops[index], 0xFF000008u);
    for (int star = 0; star < 32; ++star) {
        const int32_t sx = (star * 89 + index * 23) % 256;
        const int32_t sy = (star * 53 + index * 11) % 256;
        canvas.FillCircle(sx, sy, 1 + star % 3, 0xC0FFF0A0u);
    }
    canvas.FillRing(128, 128, 100, 94, 0x70F0C020u);
    return canvas.GetPicture();
}

constexpr int kSpellBackgrounds = 6;

}  // namespace

DATAKIT_CONTENT(QuessaPattern) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/quessa/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, QuessaSpellBackground(i), 16, true);
    }
    builder.AddFile(Archive::B, "data/character/quessa/quessa.pat", WriteCharacterPattern(QuessaPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/quessa/body.cv2", QuessaPoses(), 16, true);
    builder.AddPalette(Archive::B, "data/character/quessa/palette000.pal", 16, QuessaPalette(0));
    builder.AddPalette(Archive::B, "data/character/quessa/palette001.pal", 16, QuessaPalette(1));
}
