// Hollen's objects of the normals (800..808, until their handlers come: brief pieces that play
// out), the burst particles 848 (sequence 2), the drift's streak 950, the scenario objects 981, 990
// and 999, the cooldown gauges 996 and the guard markers 998, with the sequences their handlers
// move between.
#include "tools/datakit/content/fighters/hollen/hollen_pattern.h"

using namespace hollen_pattern;

namespace {

constexpr bool kLoop = true;
constexpr bool kOnce = false;

// A frame of one of her HUD pictures, drawn from the point (anchorX, anchorY) of the cell.
PatternFrame HudFrame(const HudCell& cell, int16_t anchorX, int16_t anchorY, int32_t texture = kHudTexture) {
    PatternFrame frame;
    frame.texture = texture;
    frame.rectX = cell.x;
    frame.rectY = cell.y;
    frame.rectWidth = cell.width;
    frame.rectHeight = cell.height;
    frame.offsetX = anchorX;
    frame.offsetY = anchorY;
    frame.duration = 8;
    return frame;
}

PatternSequence HudSequence(const HudCell& cell, int16_t anchorX, int16_t anchorY, int32_t texture = kHudTexture) {
    return Sequence({HudFrame(cell, anchorX, anchorY, texture)}, 1);
}

// The gauges: 0 unused, 1 and 2 the icons (centred), 3..6 the bars (drawn down and on from the
// gauge's point, which the sprite window shortens from the far end), 7 and 8 the overlays on the
// bars.
PatternAction CooldownGauges() {
    const PatternSequence iconA = HudSequence(kIconA, 12, 12);
    const PatternSequence barA = HudSequence(kBar, 0, 0, kGaugeATexture);
    const PatternSequence barB = HudSequence(kBar, 0, 0, kGaugeBTexture);
    const PatternSequence overlay = HudSequence(kBarOverlay, 0, 0);
    return {996, {iconA, iconA, HudSequence(kIconB, 12, 12), barA, barA, barB, barB, overlay, overlay}};
}

}  // namespace

void AddHollenObjectActions(PatternManifest& manifest) {
    // 800, 805..808: the normals' objects play out until their handlers come.
    manifest.actions.push_back({800, {Once()}});
    for (int32_t id = 805; id <= 808; ++id)
        manifest.actions.push_back({id, {Once(), Once(), Once(), Once(), Once(), Once()}});
    // 848: 0 and 1 unused, 2 the particle, which ends as its animation moves on.
    manifest.actions.push_back({848, {Once(), Once(), ObjectSequence({3, 3, 3, 3, 3, 3, 3, 3}, kOnce)}});
    // 950: the streak across the screen, scrolling.
    manifest.actions.push_back({950, {HudSequence(kStreak, kStreak.width / 2, kStreak.height / 2, kStreakTexture)}});
    // 981: 0 the falling piece, held until it is done; 1 the rising piece, held until then.
    manifest.actions.push_back({981, {Held(), Held()}});
    // 990: 1 the held piece.
    manifest.actions.push_back({990, {Once(), Held()}});
    // 996: the cooldown gauges.
    manifest.actions.push_back(CooldownGauges());
    // 998: the guard markers, turning beside her while she guards.
    manifest.actions.push_back({998, {ObjectSequence({4, 4}, kLoop), ObjectSequence({4, 4}, kLoop)}});
    // 999: 0 and 1 carrying her, 2..4 the fall.
    manifest.actions.push_back({999, {Held(), Held(), Held(), Held(), Held()}});
}
