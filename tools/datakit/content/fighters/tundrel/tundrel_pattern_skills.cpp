// Tundrel's skills and their objects, with the sequences and frames their handlers time their steps
// by: the charged blow 500, 501 (0 the wind-up, 1 the charge held until released, 2..4 the
// releases, whose blow comes at frame 2, or 4 for the C form), the leap and quake 510..513, the
// rising dive 520..523 (the ground
// forms rise in 1 and 2, dive in 3, rebound in 4 and 5 and land in 6; the air forms dive in 2,
// rebound in 3 and 4 and land in 5), the shock wave 810, the rock pillar and debris 811 and the
// quake's debris 820.
#include "tools/datakit/content/fighters/tundrel/tundrel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kRise{{0, -160, 120, 0}, 500, 850, 16, 8, 1, 400, kMid};
constexpr Hit kDive{{-20, -120, 140, 40}, 900, 800, 20, 10, 1, 600, kOverhead};
constexpr Hit kQuake{{-150, -60, 150, 0}, 700, 850, 18, 9, 1, 500, kLowHit};
constexpr ObjectHit kShockWaveHit{{-60, -80, 60, 80}, 700, 20, 8};
constexpr ObjectHit kPillarHit{{-40, -200, 40, 0}, 600, 20, 8};
constexpr ObjectHit kCloudHit{{-40, -40, 40, 40}, 350, 14, 5};
constexpr ObjectHit kDebrisHit{{-20, -20, 20, 20}, 100, 10, 3};

void AddChargedBlows(PatternManifest& manifest) {
    for (int32_t id : {500, 501}) {
        const PatternSequence release = Run(Frames(kPoseWalk, {2, 2, 3, 3, 3, 4, 4, 6}), kLevelSkill);
        manifest.actions.push_back({id,
                                    {Run(Frames(kPoseCrouch, {3, 3, 3}), kLevelSkill),
                                     Loop(Frames(kPoseCrouch, {4, 4}), kLevelSkill), release, release, release}});
    }
}

// 510..513: the crouch (0), the leap (1) and the fall (2), hitting, and the landings of the quake
// (3 at card 108's levels 0 and 1, 4 at 2 and 3, 5 at 4), whose first frames hit along the floor.
void AddLeapsAndQuakes(PatternManifest& manifest) {
    const PatternSequence landing =
        Run({Active(kPoseCrouch, 3, kQuake), Active(kPoseCrouch, 3, kQuake), After(kPoseCrouch, 6)}, kLevelSkill);
    for (int32_t id : {510, 511, 512, 513})
        manifest.actions.push_back({id,
                                    {Run(Frames(kPoseCrouch, {3, 3}), kLevelSkill),
                                     Run({Active(kPoseJump, 4, kDive), Active(kPoseJump, 4, kDive)}, kLevelSkill),
                                     Loop({Active(kPoseJump, 4, kDive), Active(kPoseWalk, 4, kDive)}, kLevelSkill),
                                     landing, landing, landing}});
}

// 525, 526: the burst at frame 6.
void AddCloudBursts(PatternManifest& manifest) {
    for (int32_t id : {525, 526})
        manifest.actions.push_back({id, {Run(Frames(kPoseGuard, {2, 2, 2, 2, 3, 3, 4, 4, 6, 8}), kLevelSkill)}});
}

void AddRisingDives(PatternManifest& manifest) {
    const PatternSequence dive = Loop({Active(kPoseJump, 3, kDive), Active(kPoseWalk, 3, kDive)}, kLevelSkill);
    const PatternSequence rebound = Run(Frames(kPoseJump, {3, 3}), kLevelSkill);
    const PatternSequence rebounding = Loop(Frames(kPoseJump, {4, 4}), kLevelSkill);
    const PatternSequence landing = Run(Frames(kPoseCrouch, {4, 6}), kLevelSkill);
    for (int32_t id : {520, 521})
        manifest.actions.push_back({id,
                                    {Run(Frames(kPoseCrouch, {3, 3}), kLevelSkill),
                                     Run({Active(kPoseJump, 4, kRise), Active(kPoseWalk, 4, kRise),
                                          Active(kPoseJump, 4, kRise)},
                                         kLevelSkill),
                                     Run(Frames(kPoseJump, {4, 4}), kLevelSkill), dive, rebound, rebounding, landing}});
    for (int32_t id : {522, 523})
        manifest.actions.push_back({id,
                                    {Run(Frames(kPoseJump, {3, 3}), kLevelSkill),
                                     Run(Frames(kPoseJump, {3}), kLevelSkill), dive, rebound, rebounding, landing}});
}

void AddSkillObjects(PatternManifest& manifest) {
    const PatternSequence held = ObjectSequence({4, 4}, kLoop);
    const PatternSequence wave = ObjectSequence({3, 3}, kLoop, &kShockWaveHit);
    manifest.actions.push_back({810, {wave, held, held, held, wave, held}});
    // 811: the pillar out of the floor for 24 frames (0 and 3 then run into the sequence that ends
    // them), flying debris and dust held until they fade, the last pillar (4), an end (5).
    const PatternSequence pillar = ObjectSequence({4, 4, 4, 4, 4, 4}, kOnce, &kPillarHit);
    // 816: the cloud (hitting), its puffs, wisps and ring, held until they fade or pop.
    manifest.actions.push_back({816, {ObjectSequence({4, 4}, kLoop, &kCloudHit), held, held, held}});
    // 820: the quake's ring, dust, flash and pebbles, held until they fade.
    manifest.actions.push_back({820, {held, held, held, held}});
    manifest.actions.push_back({811,
                                {pillar, ObjectSequence({4, 4}, kLoop, &kDebrisHit), held, pillar, pillar,
                                 ObjectSequence({2}, kOnce)}});
}

}  // namespace

void AddTundrelSkillActions(PatternManifest& manifest) {
    AddChargedBlows(manifest);
    AddLeapsAndQuakes(manifest);
    AddRisingDives(manifest);
    AddCloudBursts(manifest);
    AddSkillObjects(manifest);
}
