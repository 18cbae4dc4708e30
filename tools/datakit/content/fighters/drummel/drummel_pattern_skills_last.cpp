// Drummel's skills of his last two move slots (but the hand orb, which the second-slot file holds)
// and their objects, with the sequences and frames their handlers time their steps by: the overhead
// beams 540 / 541 (the orb raised as sequence 1 begins, held through the looping sequence 1, the
// burst in 2) and their air forms 542 / 543 (falling from 2.7); the hop back 547 (the hop at 0.6,
// on into 1 at 0.8 while B is held, the landing 2); the thrown orb 545 / 546 (gathered through the
// looping 1, thrown at 2.2); the spread shot 550..553 (the orbs as sequence 1 begins, let go at
// 2.3; the air forms falling from 2.11 and landing into 3); the swooping flight 560..563 (the
// run-up 0, the flight 1 and the glide 2 looping, the fall 3 and 4); the star ring 565..568 (the
// glow at 0.1, the release at 0.8 or 0.14; the air forms falling through the looping 2 into the
// landing 3) and the burst 599 (its row along the floor from 0.5 through 0.6). Objects: the
// overhead orb 820, the thrown orb and its pillar 821, the spread shot's orb 822, the launchers 825
// and the star ring's ball 826.
#include <vector>

#include "tools/datakit/content/fighters/drummel/drummel_pattern.h"

using namespace stand_in_pattern;
using namespace drummel_pattern;

namespace {

constexpr ObjectHit kChargingOrbHit{{-50, -50, 50, 50}, 60, 10, 3};
constexpr ObjectHit kBulletHit{{-16, -16, 16, 16}, 40, 8, 2};
constexpr ObjectHit kPillarHit{{-60, -300, 60, 0}, 150, 16, 6};
constexpr ObjectHit kSpreadShotHit{{-30, -30, 30, 30}, 90, 10, 3};
constexpr ObjectHit kSpreadBeamHit{{-100, -80, 300, 80}, 50, 10, 3};
constexpr ObjectHit kSeedShotHit{{-24, -24, 24, 24}, 70, 10, 3};
constexpr ObjectHit kStarBallHit{{-40, -40, 40, 40}, 120, 14, 5};

}  // namespace

void AddDrummelLastSlotActions(PatternManifest& manifest) {
    for (int32_t id : {540, 541, 545, 546})
        manifest.actions.push_back({id,
                                    {Plain({3, 3, 3}, kPoseGuard), Plain({4, 4}, kPoseGuard, kLoop),
                                     Plain({3, 3, 3, 3}, kPoseStand), Plain({4, 6}, kPoseStand)}});
    for (int32_t id : {542, 543})
        manifest.actions.push_back({id,
                                    {Plain({3, 3, 3}, kPoseJump), Plain({4, 4}, kPoseJump, kLoop),
                                     Plain(Ticks(9, 3), kPoseJump)}});
    manifest.actions.push_back(
        {547, {Plain(Ticks(10, 3), kPoseJump), Plain({3, 3, 3, 3}, kPoseJump), Plain({3, 5}, kPoseCrouch)}});
    for (int32_t id : {550, 551})
        manifest.actions.push_back({id,
                                    {Plain({3, 3, 3}, kPoseGuard), Plain({4, 4}, kPoseGuard, kLoop),
                                     Plain({3, 3, 3, 4, 4, 6}, kPoseStand)}});
    for (int32_t id : {552, 553})
        manifest.actions.push_back({id,
                                    {Plain({3, 3, 3}, kPoseJump), Plain({4, 4}, kPoseJump, kLoop),
                                     Plain(Ticks(13, 3), kPoseJump), Plain({3, 5}, kPoseCrouch)}});
    for (int32_t id : {560, 561, 562, 563})
        manifest.actions.push_back({id,
                                    {Plain(Ticks(6, 3), kPoseJump), Plain({3, 3}, kPoseJump, kLoop),
                                     Plain({3, 3}, kPoseJump, kLoop), Plain({4, 4}, kPoseJump),
                                     Plain({4, 4}, kPoseJump, kLoop)}});
    for (int32_t id : {565, 566})
        manifest.actions.push_back({id, {Plain(Ticks(15, 3), kPoseGuard), Plain({4, 4, 6}, kPoseStand)}});
    for (int32_t id : {567, 568})
        manifest.actions.push_back({id,
                                    {Plain(Ticks(15, 3), kPoseJump), Plain({4, 4}, kPoseJump),
                                     Plain({3, 3, 3}, kPoseJump, kLoop), Plain({3, 5}, kPoseCrouch)}});
    manifest.actions.push_back({599, {Plain({3, 3, 3, 3, 3, 4, 8, 6}, kPoseGuard)}});

    // 820: 0..2 the charging orb by size, 3 and 4 and 9 its flashes, 5 and 6 the inflow, 7 a ring
    // bullet (fading as 8).
    manifest.actions.push_back({820,
                                {Held(&kChargingOrbHit), Held(&kChargingOrbHit), Held(&kChargingOrbHit), Held(), Held(),
                                 Held(), Held(), Held(&kBulletHit), Held(), Held()}});
    // 821: 0..2 the gathering orb, 3 the thrown ball, 4 a flash, 5 and 6 the inflow, 7 the pillar base
    // (into 8, where it ends), 8 the flash, 9 debris, 10 and 13 the rising pillar, 11 and 14 the
    // pillar, 12 its glow.
    manifest.actions.push_back({821,
                                {Held(), Held(), Held(), Held(), Held(), Held(), Held(),
                                 ObjectSequence({6, 6, 6, 6, 6}, kOnce, &kPillarHit), Held(), Held(),
                                 Held(&kPillarHit), Held(&kPillarHit), Held(), Held(&kPillarHit), Held(&kPillarHit)}});
    // 822: 0 a shot's flash, 1 the held orb, 2..4 the shot by size (each into the next, where it
    // ends), 5 a spark, 6 the beam, 7 its far end, 8 its origin glow, 9 a spent shot's burst, 10 its
    // glow.
    const std::initializer_list<int16_t> shotLife = {10, 10, 10, 10, 10, 10, 10};
    manifest.actions.push_back({822,
                                {Held(), Held(), ObjectSequence(shotLife, kOnce, &kSpreadShotHit),
                                 ObjectSequence(shotLife, kOnce, &kSpreadShotHit),
                                 ObjectSequence(shotLife, kOnce, &kSpreadShotHit), Held(), Held(&kSpreadBeamHit), Held(),
                                 Held(), Held(), Held()}});
    // 825: 0 a launcher, 1 a seed, 2 and 4 the shot, 3 its burst (into 4, where it ends).
    manifest.actions.push_back({825,
                                {Held(), Held(), Held(&kSeedShotHit), ObjectSequence({3, 3, 3, 3, 3, 3}, kOnce),
                                 Held(&kSeedShotHit)}});
    // 826: 0 the ball, 1 its glow, 2 a star, 3 the gathering glow, 4 an after-image.
    manifest.actions.push_back({826, {Held(&kStarBallHit), Held(), Held(), Held(), Held()}});
}
