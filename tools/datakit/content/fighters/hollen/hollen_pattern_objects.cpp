// Hollen's objects of the normals (the ring shot 800 with its trail picture 991, the charged shot
// 805, the pillar 806, the post 807, the runner 808 with its floor mask 995), the pieces 802..804
// and the still picture 809 that no move makes, the burst particles 848 (sequence 2), the
// drift's streak 950, the scenario objects 981, 990 and 999, the cooldown gauges 996 and the guard markers 998, with
// the sequences their handlers move between.
#include "tools/datakit/content/fighters/hollen/hollen_pattern.h"

using namespace hollen_pattern;

namespace {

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

constexpr ObjectHit kRingHit{{-16, -16, 16, 40}, 90, 10, 3};
constexpr ObjectHit kBodyHit{{-30, -30, 30, 60}, 150, 12, 4};
constexpr ObjectHit kBlastHit{{-30, -40, 30, 100}, 110, 12, 4};
constexpr ObjectHit kFanHit{{-18, -18, 18, 40}, 100, 12, 4};
constexpr ObjectHit kDashHit{{-40, -60, 40, 120}, 300, 16, 6};
constexpr ObjectHit kZoneHit{{-50, -60, 50, 100}, 80, 10, 3};
constexpr ObjectHit kFallingPieceHit{{-20, -20, 20, 40}, 120, 12, 4};
constexpr ObjectHit kFallingBurstHit{{-60, -20, 60, 80}, 60, 10, 3};
constexpr ObjectHit kFrontZoneHit{{-40, -80, 80, 60}, 50, 8, 2};
constexpr ObjectHit kPelletHit{{-10, -10, 10, 20}, 70, 10, 3};

// A frame whose effect point lies (ahead, up) of the object.
PatternFrame WithPoint(PatternFrame frame, int32_t ahead, int32_t up) {
    frame.params[4] = ahead;
    frame.params[5] = -up;
    return frame;
}

void AddNormalObjects(PatternManifest& manifest) {
    // 800: 0 the shot (waits, then flies), 1 its companion, 2 and 3 the copies that fade out.
    manifest.actions.push_back({800, {Flying(&kRingHit), Held(), Held(), Held()}});
    manifest.actions.push_back({991, {ObjectSequence({1}, kOnce)}});
    // 805: 0 the gathering body, 1 companion, 2 and 3 copies, 4 the spinning blast, 5 the ring's
    // body, 6 a ring member.
    manifest.actions.push_back(
        {805, {Flying(&kBodyHit), Held(), Held(), Held(), Flying(&kBlastHit), Flying(&kBodyHit), Flying(&kBlastHit)}});
    // 806: 0 the charging body, 1 companion, 2 and 3 copies, 4 a fan shot, 5 its companion, 6 the
    // seven-shot body.
    manifest.actions.push_back(
        {806, {Flying(&kBodyHit), Held(), Held(), Held(), Flying(&kFanHit), Held(), Flying(&kBodyHit)}});
    // 807: 0 the dash, whose three frames its handler steps (1 hits); 1 and 2 the satellites; 3 the
    // post rising into 4, standing (the dash leaves at its frame 2), into 5, its last frames, held
    // until its handler fades it in 6. The post's frames turn about its foot.
    PatternSequence dash = ObjectSequence({900, 900, 900}, kLoop);
    GiveHit(dash.frames[1], kDashHit.box, kDashHit.damage, kDashHit.hitStun, kDashHit.hitStop, kAttackProjectile);
    PatternSequence rising = ObjectSequence({3, 3, 3}, kOnce);
    PatternSequence standing = ObjectSequence({4, 4, 4, 4, 4, 4}, kOnce);
    PatternSequence last = ObjectSequence({4, 4}, kLoop);
    PatternSequence fading = ObjectSequence({4, 4}, kLoop);
    for (PatternSequence* post : {&rising, &standing, &last, &fading})
        for (PatternFrame& frame : post->frames)
            frame = WithPoint(frame, 0, -40);
    manifest.actions.push_back({807, {dash, Held(), Held(), rising, standing, last, fading}});
    // 808: 0 the runner starting into 1, running (its hit zone at its effect point), 2 ending, 3 and
    // 4 the hit zone, 5 and 6 bouncing bits, 7 a drifting bit; 995 the floor's mask.
    PatternSequence start = ObjectSequence({3, 3}, kOnce);
    PatternSequence running = ObjectSequence({3, 3}, kLoop);
    for (PatternSequence* runner : {&start, &running})
        for (PatternFrame& frame : runner->frames)
            frame = WithPoint(frame, 0, 40);
    manifest.actions.push_back(
        {808, {start, running, Held(), Flying(&kZoneHit), Flying(&kZoneHit), Held(), Held(), Held()}});
    // The mask hangs from the floor line down, so what runs below the floor stays unseen.
    PatternSequence mask = ObjectSequence({1}, kOnce);
    mask.frames[0].offsetY = 0;
    manifest.actions.push_back({995, {mask}});
    // 802: 0 the falling piece, 1 its burst (hitting in its first frame, which its handler cuts
    // short), 2 and 3 the fragments, 4 the ring; every sequence loops until its handler fades it.
    PatternSequence burst = ObjectSequence({20, 60}, kLoop);
    GiveHit(burst.frames[0], kFallingBurstHit.box, kFallingBurstHit.damage, kFallingBurstHit.hitStun,
            kFallingBurstHit.hitStop, kAttackProjectile);
    manifest.actions.push_back({802, {Flying(&kFallingPieceHit), burst, Held(), Held(), Held()}});
    // 803: 0 and 1 the hit zone in front of her, 2 its fade.
    manifest.actions.push_back({803, {Flying(&kFrontZoneHit), Flying(&kFrontZoneHit), Held()}});
    // 804: 0 the pellet, 1 its fade.
    manifest.actions.push_back({804, {Flying(&kPelletHit), Held()}});
    // 809: a still picture that no move makes.
    manifest.actions.push_back({809, {Once()}});
}

}  // namespace

void AddHollenObjectActions(PatternManifest& manifest) {
    AddNormalObjects(manifest);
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
