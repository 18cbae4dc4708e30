// Clovan's spell cards of the charging orb, the evasion, the thunder cloud, the spiral and the
// star, with the sequences and frames their handlers time their steps by: 606 (declared at 4, the
// orb at 7, its end as sequence 1 begins); 607 (declared at 3, the evasion once it is over); 609
// (declared at 3, the cloud as sequence 1 begins, held until its handler moves on, the recovery
// 2); 610 and 660 in the air (declared at 4 / 3, the hand charge at 6 / 5, the triples of
// sequence 1 held until its handler moves on, the recovery 2); 611 and 661 from the air (as 600
// and 650: declared at 4, the star at 6, 661's gravity back at 9, landing into 1). Objects: the
// charging orb 856, the aura 857, the thunder cloud 859, the spiral 860, the homing star 861.
#include "tools/datakit/content/fighters/clovan/clovan_pattern.h"

using namespace clovan_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr ObjectHit kChargingOrbHit{{-40, -40, 40, 40}, 180, 14, 5};
constexpr ObjectHit kCloudHit{{-90, -60, 90, 60}, 160, 16, 6};
constexpr ObjectHit kCloudChargeHit{{-40, -200, 40, 200}, 100, 12, 4};
constexpr ObjectHit kCloudBoltHit{{-20, -20, 20, 20}, 80, 10, 3};
constexpr ObjectHit kSpiralHit{{-20, -20, 20, 20}, 70, 10, 3};
constexpr ObjectHit kHandBurstHit{{-60, -60, 60, 60}, 120, 12, 4};
constexpr ObjectHit kRayHit{{0, -10, 100, 10}, 90, 12, 4};

void AddStormCards(PatternManifest& manifest) {
    manifest.actions.push_back({606, {CardRun(kPoseGuard, {3, 3, 3, 3, 4, 4, 4, 6, 8, 8}), CardRun(kPoseStand, {4})}});
    manifest.actions.push_back({607, {CardRun(kPoseGuard, {3, 3, 3, 4, 6, 6, 8, 8})}});
    manifest.actions.push_back({609,
                                {CardRun(kPoseGuard, {3, 3, 3, 4, 4, 4}), Loop(Frames(kPoseStand, {4, 4}), kLevelCard),
                                 CardRun(kPoseStand, {4, 6})}});
    manifest.actions.push_back({610,
                                {CardRun(kPoseGuard, {3, 3, 3, 3, 4, 4, 6, 6}),
                                 Loop(Frames(kPoseGuard, {4, 4}), kLevelCard), CardRun(kPoseStand, {4, 6})}});
    manifest.actions.push_back({660,
                                {CardRun(kPoseJump, {3, 3, 3, 4, 4, 6, 6}), Loop(Frames(kPoseJump, {4, 4}), kLevelCard),
                                 CardRun(kPoseJump, {4, 6})}});
    manifest.actions.push_back({611, {CardRun(kPoseGuard, {3, 3, 3, 3, 4, 4, 6, 6, 8})}});
    manifest.actions.push_back(
        {661, {CardRun(kPoseJump, {3, 3, 3, 3, 4, 4, 6, 6, 6, 6, 8}), CardRun(kPoseCrouch, {3, 5})}});
}

void AddStormCardObjects(PatternManifest& manifest) {
    const PatternSequence plain = ObjectSequence({3, 3}, kLoop);
    // 856: 0 the orb (hitting), 1 a flash running into 2 (which ends it), 2 afterimages, 3 the
    // charging orb (hitting), 4 sparks, 5 a puff.
    const PatternSequence orb = ObjectSequence({3, 3}, kLoop, &kChargingOrbHit);
    manifest.actions.push_back({856, {orb, ObjectSequence({3, 3, 3, 3}, kOnce), plain, orb, plain, plain}});
    // 857: 0 the aura, 1 its rings.
    manifest.actions.push_back({857, {ObjectSequence({4, 4, 4}, kLoop), plain}});
    // 859: 1 the charge (hitting) running into 2 (which ends it), 2 the cloud (hitting), 3 its
    // shadow, 4 sparks, 5 the flicker (turned on its frame 4), 6 flash rings, 7 bolts (hitting), 8
    // a bolt's burst running into 9 (which ends it), 9 the glow.
    manifest.actions.push_back(
        {859,
         {plain, ObjectSequence({4, 4, 4, 4, 4, 4}, kOnce, &kCloudChargeHit), ObjectSequence({3, 3}, kLoop, &kCloudHit),
          plain, plain, ObjectSequence({2, 2, 2, 2, 2, 2}, kLoop), plain, ObjectSequence({3, 3}, kLoop, &kCloudBoltHit),
          ObjectSequence({3, 3, 3}, kOnce), plain}});
    // 860: 0 the spiral shot, 1 a flash running into 2 (which ends it), 2 afterimages (hitting), 3
    // sparks, 4 the hand charge, 5 a flash ring, 6 the burst at her hand (hitting).
    manifest.actions.push_back({860,
                                {plain, ObjectSequence({3, 3, 3}, kOnce), ObjectSequence({3, 3}, kLoop, &kSpiralHit),
                                 plain, plain, plain, ObjectSequence({3, 3}, kLoop, &kHandBurstHit)}});
    // 861: 0 the satellites, 1 their glows, 2 the rays (hitting), 3 sparks, 4 the star.
    manifest.actions.push_back(
        {861, {plain, plain, ObjectSequence({3, 3}, kLoop, &kRayHit), plain, ObjectSequence({4, 4}, kLoop)}});
}

}  // namespace

void AddClovanStormCardActions(PatternManifest& manifest) {
    AddStormCards(manifest);
    AddStormCardObjects(manifest);
}
