// The objects of Quessa's skills beside the dash skill: the burst cannon 811, the blade 812, the
// rocket canister 817, the bottle bomb 820, the pillar flask 821, the fused bomb 822, the curving
// orb 825, the great beam 826 and the blade ball 827, and the pictures 991-994 of the orbs'
// trails. Each object action has the sequences its handler plays; the hitting ones carry their
// attack boxes. Sequences that a handler leaves by itself loop; the bottle's companions (its
// sequences 1 to 6) live for their one long first frame.
#include "tools/datakit/content/fighters/quessa/quessa_pattern.h"

using namespace quessa_pattern;

namespace {

constexpr ObjectHit kCannonBall{{-24, -24, 24, 24}, 700, 18, 8};
constexpr ObjectHit kBladeEdge{{-40, -40, 40, 40}, 250, 12, 5};
constexpr ObjectHit kSwingArc{{-80, -100, 100, 260}, 300, 14, 5};  // down to the floor below her
constexpr ObjectHit kExplosion{{-70, -70, 70, 70}, 160, 12, 4};
constexpr ObjectHit kStrongExplosion{{-90, -90, 90, 90}, 200, 14, 5};
constexpr ObjectHit kBottle{{-14, -14, 14, 14}, 200, 12, 5};
constexpr ObjectHit kBottleBlast{{-60, -60, 60, 60}, 250, 14, 6};
constexpr ObjectHit kBottleBurst{{-70, -70, 70, 70}, 500, 18, 8};
constexpr ObjectHit kBottleBurstBig{{-90, -90, 90, 90}, 600, 18, 8};
constexpr ObjectHit kBottleBurstBiggest{{-110, -110, 110, 110}, 700, 20, 9};
constexpr ObjectHit kPillar{{-30, -80, 30, 10}, 350, 16, 6};
constexpr ObjectHit kBombBlast{{-90, -90, 90, 90}, 800, 20, 10};
constexpr ObjectHit kCurvingOrb{{-16, -16, 16, 16}, 300, 12, 5};
constexpr ObjectHit kBeamMuzzle{{0, -30, 50, 30}, 80, 10, 3};
constexpr ObjectHit kGreatBeam{{0, -30, 50, 30}, 90, 10, 3};
constexpr ObjectHit kBladeBallOrb{{-50, -50, 50, 50}, 200, 12, 4};
constexpr ObjectHit kBlade{{-20, -20, 20, 20}, 150, 10, 4};

}  // namespace

void AddQuessaSkillObjectActions(PatternManifest& manifest) {
    const Shape fading{{3, 3}, kLoop, nullptr};
    const Shape once{{3, 3}, kOnce, nullptr};
    // 811: 0 the ball (slows in 1, which runs into 2 and ends it); 2 ring, 3 pieces, 4 flash, 5
    // sparks.
    manifest.actions.push_back(
        Object(811, {{{3, 3}, kLoop, &kCannonBall}, {{4, 4, 4}, kOnce, nullptr}, fading, fading, fading, fading}));
    // 812: 0 and 2 the blade, 1 the blade that does not hit, 3 sparks, 4 to 7 the swing arcs.
    const Shape blade{{3, 3}, kLoop, &kBladeEdge};
    const Shape arc{{2, 2}, kLoop, &kSwingArc};
    manifest.actions.push_back(Object(812, {blade, fading, blade, fading, arc, arc, arc, arc}));
    // 817: 0 the canister; 1 the explosion, 6 the strong one; 2 ring; 3, 4 plain; 5 sparks.
    manifest.actions.push_back(Object(
        817, {fading, {{3, 3}, kLoop, &kExplosion}, fading, once, once, fading, {{3, 3}, kLoop, &kStrongExplosion}}));
    // 820: 0 the thrown bottle; 1 the bottle thrown down; 2 the side blasts; 3 the walking chain;
    // 4 a blast; 5 debris; 6 ring; 7 the glow that follows the bottle; 8 to 10 the landing bursts
    // by level (each runs once into the next and ends); 11 the aura of the air throw.
    manifest.actions.push_back(Object(820, {{{3, 3}, kLoop, &kBottle},
                                            {{240}, kLoop, &kBottle},
                                            {{30}, kLoop, nullptr},
                                            {{70}, kLoop, nullptr},
                                            {{20}, kLoop, &kBottleBlast},
                                            {{80}, kLoop, nullptr},
                                            {{20}, kLoop, nullptr},
                                            fading,
                                            {{4, 4, 4, 4}, kOnce, &kBottleBurst},
                                            {{4, 4, 4, 4}, kOnce, &kBottleBurstBig},
                                            {{4, 4, 4, 4}, kOnce, &kBottleBurstBiggest},
                                            fading}));
    // 821: 0 to 2 the flask; 3 the pillar spawner; 4 unused; 5 a pillar (frame 1 slows its
    // rise); 6 bubble; 7 flash; 8 ring.
    const Shape flask{{3, 3}, kLoop, &kFlask};
    manifest.actions.push_back(
        Object(821, {flask, flask, flask, fading, fading, {{4, 60}, kLoop, &kPillar}, fading, fading, fading}));
    // 822: 0 the bomb; 1 the blast; 2 debris; 3 ring.
    manifest.actions.push_back(Object(822, {fading, {{3, 3}, kLoop, &kBombBlast}, fading, fading}));
    // 825: 0 to 3 the orbs (one long frame: they burst after 46 frames in it); 4 the charge orb;
    // 5 and 7 rings; 6 the burst.
    const Shape orb{{60}, kLoop, &kCurvingOrb};
    manifest.actions.push_back(Object(825, {orb, orb, orb, orb, fading, fading, fading, fading}));
    // 826: 0, 1, 6, 7 muzzles; 2, 8 their ends; 3, 5 rings; 4 the charge orb; 9 root flare; 10
    // the body; 11 tip flare.
    const Shape muzzle{{3, 3}, kLoop, &kBeamMuzzle};
    manifest.actions.push_back(Object(826, {muzzle,
                                            muzzle,
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            muzzle,
                                            muzzle,
                                            fading,
                                            fading,
                                            {{3, 3}, kLoop, &kGreatBeam},
                                            fading}));
    // 827: 0, 6 the wave shots; 1 the orb; 2, 3 rings; 4 the blade ball; 5 sparks; 7 the blades.
    manifest.actions.push_back(Object(
        827,
        {fading, {{3, 3}, kLoop, &kBladeBallOrb}, fading, fading, fading, fading, fading, {{3, 3}, kLoop, &kBlade}}));
    // 991-994: the pictures of the curving orbs' trails.
    for (int32_t id = 991; id <= 994; ++id)
        manifest.actions.push_back(Object(id, {once}));
}
