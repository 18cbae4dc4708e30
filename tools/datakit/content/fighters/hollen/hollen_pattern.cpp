// Hollen's pattern, pictures, palettes and cards. The family files add their actions; this file
// holds the cards, the pictures and the palettes, and writes the data.
#include "tools/datakit/content/fighters/hollen/hollen_pattern.h"

#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/canvas.h"

using namespace hollen_pattern;

// Hollen's cards: the skill cards 100-111 of her four slots (three variants each), the spell cards
// she declares, and the default deck built from them.
DATAKIT_FIGHTER_CARDS(Hollen, 15) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 208, 210, 211, 212, 213, 215, 219},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 200, 201, 202, 204, 205, 206, 207, 203},
            {}};
}

namespace {

PatternManifest HollenPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp", "hud.bmp", "gaugea.bmp", "gaugeb.bmp", "streak.bmp"};
    AddHollenMovementActions(manifest);
    AddHollenNormalActions(manifest);
    AddHollenSkillActions(manifest);
    AddHollenObjectActions(manifest);
    AddHollenSpellCardActions(manifest);
    AddHollenStoryActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> HollenPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | level << 16 | (level * 2 / 3) << 8 | (level / 4)
                                     : 0xFF000000u | (level / 2) << 16 | (level / 4) << 8 | level;
    return colors;
}

// A drifter of the high winds in an amber coat under a slate hat with a copper band.
Picture HollenPoses() {
    return DrawRobedFigurePoses({0xFFF0D8C8u, 0xFFD08830u, 0xFF485058u, 0xFFB86030u});
}

// The HUD pieces of her cooldowns: icon A a ring (her third move slot), icon B a gear (her fourth),
// the overlay a dark band.
Picture HollenHud() {
    Canvas canvas(kHudWidth, kHudHeight);
    canvas.FillCircle(kIconA.x + 12, kIconA.y + 12, 11, 0xFF302010u);
    canvas.FillRing(kIconA.x + 12, kIconA.y + 12, 10, 4, 0xFFF0A030u);
    canvas.FillCircle(kIconB.x + 12, kIconB.y + 12, 11, 0xFF102030u);
    canvas.FillGear(kIconB.x + 12, kIconB.y + 12, 9, 6, 0xFF40B0F0u);
    canvas.FillRect(kBarOverlay.x, kBarOverlay.y, kBarOverlay.width, kBarOverlay.height, 0xC0101018u);
    return canvas.GetPicture();
}

// A cooldown's bar in its colour (amber for A, sky blue for B).
Picture HollenGaugeBar(uint32_t colour) {
    Canvas canvas(kGaugeWidth, kGaugeHeight);
    canvas.FillRect(kBar.x, kBar.y, kBar.width, kBar.height, colour);
    return canvas.GetPicture();
}

// The drift's streak: pale lines of wind.
Picture HollenStreak() {
    Canvas canvas(kStreak.width, kStreak.height);
    for (int line = 0; line < 28; ++line) {
        const int32_t y = 6 + line * 9;
        const int32_t x = (line * 53) % 90;
        canvas.FillRect(x, y, 120 + (line * 31) % 40, 2, 0x60F0F8FFu);
    }
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(HollenPattern) {
    builder.AddFile(Archive::B, "data/character/hollen/hollen.pat", WriteCharacterPattern(HollenPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/hollen/body.cv2", HollenPoses(), 16, true);
    builder.AddPicture(Archive::B, "data/character/hollen/hud.cv2", HollenHud(), 32, true);
    builder.AddPicture(Archive::B, "data/character/hollen/gaugea.cv2", HollenGaugeBar(0xFFF0A030u), 32, true);
    builder.AddPicture(Archive::B, "data/character/hollen/gaugeb.cv2", HollenGaugeBar(0xFF40B0F0u), 32, true);
    builder.AddPicture(Archive::B, "data/character/hollen/streak.cv2", HollenStreak(), 32, true);
    builder.AddPalette(Archive::B, "data/character/hollen/palette000.pal", 16, HollenPalette(0));
    builder.AddPalette(Archive::B, "data/character/hollen/palette001.pal", 16, HollenPalette(1));
}
