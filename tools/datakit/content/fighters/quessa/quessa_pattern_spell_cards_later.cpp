// Quessa's later spell cards 608-615, 619 and 658 and their objects 858-869. Frame numbers below are the
// handlers': 608 and 658 declare as 1 begins (left after 40 frames), start their stream at frame 2
// of 2, stream on through 3 (left after 40) and 4 and end as 5 begins (658 falls from 4, gravity
// from its frame 5, and lands into 5); 609 declares as 1 begins and throws at frame 4 of 2; 610
// declares at frame 2, places its auras at 5, throws a wheel every frame of 1 (left after 60) and
// ends as 5 begins; 611 declares at frame 9, hops back in 1, falls in 2 and lands in 3; 612
// declares as 1 begins and throws at frame 2 of 2; 613 pauses and declares at frame 3, throws at 6,
// falls in 1 (after 21 frames into the fall) and lands in 2; 614 declares at frame 4 and throws at
// 7; 615 declares at frame 3 and sends its satellites at 7, or (second form, sequence 1) declares
// at 3 and sends the orbit orb at 5; 619 declares at frame 3 and places its charge at 5, charges in
// 1 (left after 45 frames), fires in 4 (left after 90) and holds in 5 (left after 40). The frames
// where a card places its objects carry their spawn point.
#include "tools/datakit/content/fighters/quessa/quessa_pattern.h"

using namespace quessa_pattern;

namespace {

constexpr ObjectHit kHomingStar{{-14, -14, 14, 14}, 90, 10, 3};
constexpr ObjectHit kStarBlast{{-120, -160, 120, 20}, 900, 24, 10};
constexpr ObjectHit kFallingStar{{-40, -40, 40, 40}, 120, 10, 3};
constexpr ObjectHit kWheel{{-24, -24, 24, 24}, 110, 10, 3};
constexpr ObjectHit kCardBombBlast{{-60, -60, 60, 60}, 300, 14, 6};
constexpr ObjectHit kGiantBlast{{-150, -200, 150, 20}, 1000, 26, 10};
constexpr ObjectHit kThrownBomb{{-12, -12, 12, 12}, 80, 8, 3};
constexpr ObjectHit kSatellite{{-30, -30, 30, 30}, 100, 10, 3};
constexpr ObjectHit kSatelliteShot{{-16, -16, 16, 16}, 80, 8, 3};
constexpr ObjectHit kFinaleBeam{{0, -20, 500, 20}, 40, 10, 2};
constexpr ObjectHit kGiantLaser{{0, -60, 900, 60}, 60, 12, 2};
constexpr ObjectHit kChargeOrb{{-30, -30, 30, 30}, 40, 10, 2};

void AddLaterCards(PatternManifest& manifest) {
    const Pose stand = kPoseStand;
    const Pose air = kPoseJump;
    manifest.actions.push_back({608,
                                {SpellOnce(stand, {3, 3, 3}), SpellLoop(stand, {4, 4}), SpellOnce(stand, {3, 3, 3, 3}),
                                 SpellLoop(stand, {4, 4}), SpellOnce(stand, {4, 4, 4}), SpellOnce(stand, {4, 6})}});
    manifest.actions.push_back(
        {658,
         {SpellOnce(air, {3, 3, 3}), SpellLoop(air, {4, 4}), SpellOnce(air, {3, 3, 3, 3}), SpellLoop(air, {4, 4}),
          SpellOnce(air, {3, 3, 3, 3, 3, 3, 20}), SpellOnce(kPoseCrouch, {4, 6})}});
    manifest.actions.push_back({609,
                                {SpellOnce(stand, {3, 3, 3}), SpellPointed(stand, {4, 4}, 40, 160),
                                 SpellPointed(stand, {3, 3, 3, 3, 3, 4}, 40, 160), SpellOnce(stand, {4, 6})}});
    manifest.actions.push_back(
        {610,
         {SpellOnce(stand, {3, 3, 3, 3, 3, 3, 3}), SpellLoop(stand, {4, 4}), SpellOnce(stand, {4}),
          SpellOnce(stand, {4}), SpellOnce(stand, {4, 6}), SpellOnce(stand, {2})}});
    manifest.actions.push_back({611,
                                {SpellOnce(stand, {2, 2, 2, 2, 2, 2, 2, 2, 2, 3}), SpellOnce(air, {4, 4}),
                                 SpellLoop(air, {4}), SpellOnce(kPoseCrouch, {4, 6})}});
    manifest.actions.push_back({612,
                                {SpellOnce(stand, {3, 3, 3}), SpellPointed(stand, {4, 4}, 50, 150),
                                 SpellPointed(stand, {3, 3, 3, 4}, 50, 150), SpellOnce(stand, {4, 6})}});
    manifest.actions.push_back(
        {613, {SpellOnce(air, {3, 3, 3, 3, 3, 3, 3, 4, 4}), SpellLoop(air, {4}), SpellOnce(kPoseCrouch, {4, 6})}});
    manifest.actions.push_back({614, {SpellPointed(stand, {3, 3, 3, 3, 3, 3, 3, 4, 6}, 60, 140)}});
    manifest.actions.push_back(
        {615, {SpellOnce(stand, {3, 3, 3, 3, 3, 3, 3, 4, 6, 8}), SpellOnce(stand, {3, 3, 3, 3, 3, 4, 6, 8})}});
    manifest.actions.push_back(
        {619,
         {SpellOnce(stand, {3, 3, 3, 3, 3, 4}), SpellLoop(stand, {4, 4}), SpellOnce(stand, {4, 4}),
          SpellOnce(stand, {4, 4}), SpellLoop(stand, {4, 4}), SpellLoop(stand, {4, 4}), SpellOnce(stand, {4, 6})}});
}

void AddLaterCardObjects(PatternManifest& manifest) {
    const Shape fading{{3, 3}, kLoop, nullptr};
    const Shape once{{3, 3}, kOnce, nullptr};
    // A star's look: frame 0 flies (hitting, below) for as long as its handler lets it, frame 1
    // is the fading copy it leaves behind.
    const Shape starLook{{300, 300}, kLoop, nullptr};
    // 858: 0..3 the stars (frame 0 flies and hits, frame 1 the fading copy), 4 the ring (one
    // frame per star look).
    manifest.actions.push_back(Object(858, {starLook, starLook, starLook, starLook, {{4, 4, 4, 4}, kOnce, nullptr}}));
    for (size_t s = 0; s < 4; ++s)
        manifest.actions.back().sequences[s].frames[0] = [] {
            PatternFrame frame = ObjectFrame(&kHomingStar);
            frame.duration = 300;
            return frame;
        }();
    // 859: 0 unused, 1 the blast where the star falls (14 frames, then gone), 2 sparks, 3 ring,
    // 4 the flash behind it, 5 the rising star, 6 the falling star, 7 to 9 debris.
    const Shape blast{{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, kOnce, &kStarBlast};
    const Shape star{{3, 3}, kLoop, &kFallingStar};
    manifest.actions.push_back(Object(859, {once, blast, fading, fading, fading, star, star, fading, fading, fading}));
    // 861: 0 the wheel, 1 its afterimage, 2 sparks, 3 ring, 4 the aura on the wheel.
    manifest.actions.push_back(Object(861, {{{3, 3}, kLoop, &kWheel}, fading, fading, fading, fading}));
    // 862: 0 the bomb, 1 the blast (running into 2, which fades), 3 ring (running into the
    // debris look, which fades), 4 debris.
    manifest.actions.push_back(Object(862, {{{3, 3}, kLoop, &kThrownBomb},
                                            {{6}, kOnce, &kCardBombBlast},
                                            {{3, 3}, kLoop, &kCardBombBlast},
                                            {{8, 8}, kOnce, nullptr},
                                            fading}));
    // 863: the bomb thrown from the pause.
    manifest.actions.push_back(Object(863, {{{3, 3}, kLoop, &kThrownBomb}}));
    // 864: 0 the giant bomb, 1 its blast (14 frames, then gone), 2 debris, 3 ring, 4 the flash.
    const Shape giantBlast{{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, kOnce, &kGiantBlast};
    manifest.actions.push_back(Object(864, {fading, giantBlast, fading, fading, fading}));
    // 865: 0..5 the satellites (striking while they circle the orbit orb), 6 and 7 the flashes
    // they burst into, 8 a shot, 9 and 10 its flashes, 11..18 unused, 19 and 20 the finale beams,
    // 21 a beam's glow, 22 the orbit orb, 23 a satellite's trail, 24 a sparkle.
    const Shape satellite{{3, 3}, kLoop, &kSatellite};
    const Shape finale{{3, 3}, kLoop, &kFinaleBeam};
    manifest.actions.push_back(Object(865, {satellite, satellite, satellite,
                                            satellite, satellite, satellite,
                                            fading,    fading,    {{3, 3}, kLoop, &kSatelliteShot},
                                            fading,    fading,    fading,
                                            fading,    fading,    fading,
                                            fading,    fading,    fading,
                                            fading,    finale,    finale,
                                            fading,    fading,    fading,
                                            fading}));
    // 869: 0 unused, 1, 3 and 5 the laser, 2, 4 and 6 its glows, 7 the charge emitter, 8 unused,
    // 9 a converging spark, 10 the charge orb (the laser it turns into is 5), 11 the charge point,
    // 12 a spark.
    const Shape laser{{3, 3}, kLoop, &kGiantLaser};
    manifest.actions.push_back(Object(869, {once,
                                            laser,
                                            fading,
                                            laser,
                                            fading,
                                            laser,
                                            fading,
                                            fading,
                                            once,
                                            fading,
                                            {{3, 3}, kLoop, &kChargeOrb},
                                            fading,
                                            fading}));
}

}  // namespace

void AddQuessaLaterSpellCardActions(PatternManifest& manifest) {
    AddLaterCards(manifest);
    AddLaterCardObjects(manifest);
}
