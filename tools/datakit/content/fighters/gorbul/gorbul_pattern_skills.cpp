// Gorbul's skills and their objects, with the sequences and frames their handlers time their steps
// by. The ground skills end as their sequence 0 flows into 1; the air forms hang through frames 0
// to 10 of sequence 0 and fall from its long frame 11, landing into sequence 2 (the air sowings into
// 1).
//
// Slot 0: the launchers 500..503 and the bomb launcher 505..508 throw at 0.4; the sowings 510..513
// pay at 0.3 and sow one seed a frame from then on, 30 frames at most. Objects: the launchers 810,
// the bomb launcher 811 with its mother, bombs and their tethers (which hit), the seeds 812 and their
// explosions (which hit).
// Slot 1: the beams 520..523 and the lance 525, 526 act at 0.6; the beams ride until his frame 15
// (the air forms fall from their long frame 17). Objects: the light and the beams 815 (a beam hits
// along its length in its frame 1), the lance 816 (its long box set by its handler) with its darts.
// Slot 2: the ring 540, 541 and the core 545, 546 act as 1 begins; the core's 1 loops while he
// holds. Objects: the ring orbs 820 (hitting while they close and circle), the core 821 (its
// missiles hit).
// Slot 3: the rush 560, 561 runs in its looping 1 and strikes in 2 (both hit once); the sweep 565,
// 566 hits around him in its frames 2 to 6. Objects: the flashes 825 (each ending as it flows into
// 1) and 826.
#include <vector>

#include "tools/datakit/content/fighters/gorbul/gorbul_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSkill = 40;

constexpr ObjectHit kSkillOrbHit{{-24, -24, 24, 24}, 130, 12, 4};
constexpr ObjectHit kTetherHit{{-10, -10, 10, 10}, 90, 12, 4};
constexpr ObjectHit kExplosionHit{{-80, -80, 80, 80}, 260, 16, 6};
// The beams ride 150 above his feet: their box reaches down to a standing opponent.
constexpr ObjectHit kBeamHit{{0, -30, 480, 130}, 80, 10, 3};
constexpr ObjectHit kLanceHit{{-30, -10, 30, 10}, 220, 14, 5};
constexpr ObjectHit kDartHit{{-12, -12, 12, 12}, 40, 8, 2};
constexpr ObjectHit kRingOrbHit{{-40, -40, 40, 40}, 110, 12, 4};
constexpr ObjectHit kMissileHit{{-40, -40, 40, 40}, 150, 12, 4};

constexpr Hit kRushHit{{0, -160, 150, 0}, 700, 850, 18, 8, 1, 500, kMid};
constexpr Hit kSweepHit{{-150, -280, 150, 0}, 600, 850, 18, 8, 1, 400, kMid};

PatternSequence PlainSkill(Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelSkill);
}

// The air forms' sequence 0: eleven short frames of hanging, then the long frame 11 they fall in.
PatternSequence Hanging() {
    std::vector<PatternFrame> frames = Frames(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    frames.push_back(PoseFrame(kPoseJump, 60));
    return Run(std::move(frames), kLevelSkill);
}

// An orb kit's sequences: 0..3 hitting orbs (or bombs, 811), 4..7 fragments, 8..11 glows (811:
// hitting tethers), 12 the launcher, 13 its particles, then `extra` more.
PatternAction OrbKit(int32_t id, const ObjectHit* orbs, const ObjectHit* riders, int extra) {
    PatternAction action{id, {}};
    for (int s = 0; s < 4; ++s)
        action.sequences.push_back(Held(orbs));
    for (int s = 4; s < 8; ++s)
        action.sequences.push_back(Held());
    for (int s = 8; s < 12; ++s)
        action.sequences.push_back(Held(riders));
    for (int s = 12; s < 14 + extra; ++s)
        action.sequences.push_back(Held());
    return action;
}

void AddLauncherSkills(PatternManifest& manifest) {
    for (int32_t id : {500, 501, 505, 506})
        manifest.actions.push_back({id, {PlainSkill(kPoseGuard, {3, 3, 3, 3, 4, 6, 6}), PlainSkill(kPoseStand, {4})}});
    for (int32_t id : {502, 503, 507, 508})
        manifest.actions.push_back({id, {Hanging(), PlainSkill(kPoseJump, {4}), Landing(kLevelSkill)}});
    for (int32_t id : {510, 511})
        manifest.actions.push_back({id, {PlainSkill(kPoseGuard, {3, 3, 3, 36, 6}), PlainSkill(kPoseStand, {4})}});
    for (int32_t id : {512, 513})
        manifest.actions.push_back({id, {Hanging(), Landing(kLevelSkill)}});

    manifest.actions.push_back(OrbKit(810, &kSkillOrbHit, nullptr, 0));
    // 811: 14 the mother.
    manifest.actions.push_back(OrbKit(811, nullptr, &kTetherHit, 1));
    // 812: 0 the seed, 1, 4 and 5 the explosions, 2 fragments, 3 sparks.
    manifest.actions.push_back({812,
                                {Held(), Held(&kExplosionHit), Held(), Held(), Held(&kExplosionHit),
                                 Held(&kExplosionHit)}});
}

// Frames 0..5 of 2, the frames 6..14 the beams sweep in, then 15 on: `tail`.
std::vector<PatternFrame> BeamFrames(Pose pose, std::initializer_list<int16_t> tail) {
    std::vector<PatternFrame> frames = Frames(pose, {2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4});
    for (int16_t d : tail)
        frames.push_back(PoseFrame(pose, d));
    return frames;
}

void AddBeamSkills(PatternManifest& manifest) {
    for (int32_t id : {520, 521, 525, 526})
        manifest.actions.push_back(
            {id, {Run(BeamFrames(kPoseGuard, {3, 3, 4, 6}), kLevelSkill), PlainSkill(kPoseStand, {4})}});
    for (int32_t id : {522, 523})
        manifest.actions.push_back(
            {id,
             {Run(BeamFrames(kPoseJump, {3, 3, 60}), kLevelSkill), PlainSkill(kPoseJump, {4}), Landing(kLevelSkill)}});

    // 815: 0 the light; 1 a beam opening (frame 0), sweeping and hitting (1), closing (2).
    PatternFrame opening = ObjectFrame(nullptr);
    opening.duration = 3;
    PatternFrame sweeping = ObjectFrame(&kBeamHit);
    sweeping.duration = 90;
    PatternFrame closing = ObjectFrame(nullptr);
    closing.duration = 40;
    manifest.actions.push_back({815, {Held(), Sequence({opening, sweeping, closing}, 0)}});
    // 816: the orb kit, 12 the lance, 13 and 14 its flashes, 15 its streaks, 16 darts.
    PatternAction lance = OrbKit(816, &kSkillOrbHit, nullptr, 3);
    lance.sequences[12] = Held(&kLanceHit);
    lance.sequences[16] = Held(&kDartHit);
    manifest.actions.push_back(lance);
}

void AddRingSkills(PatternManifest& manifest) {
    for (int32_t id : {540, 541})
        manifest.actions.push_back({id,
                                    {PlainSkill(kPoseGuard, {3, 3, 3, 3}), PlainSkill(kPoseGuard, {6, 6, 6, 6, 6}),
                                     PlainSkill(kPoseStand, {6, 6, 6, 6, 6}), PlainSkill(kPoseStand, {4, 6})}});
    for (int32_t id : {545, 546})
        manifest.actions.push_back(
            {id,
             {PlainSkill(kPoseGuard, {3, 3, 3, 3}), Loop(Frames(kPoseGuard, {4, 4}), kLevelSkill),
              PlainSkill(kPoseStand, {4, 4, 4, 4}), PlainSkill(kPoseStand, {4, 6})}});
    // 820: 0 and 4 closing, 1 and 5 circling (all hitting), 2 fading, 3 particles.
    manifest.actions.push_back({820,
                                {Held(&kRingOrbHit), Held(&kRingOrbHit), Held(), Held(), Held(&kRingOrbHit),
                                 Held(&kRingOrbHit)}});
    // 821: 0 the core, 1 missiles (hitting), 2 plain, 3 sparks.
    manifest.actions.push_back({821, {Held(), ObjectSequence({4, 4}, kLoop, &kMissileHit), Held(), Held()}});
}

void AddRushSkills(PatternManifest& manifest) {
    for (int32_t id : {560, 561})
        manifest.actions.push_back(
            {id,
             {PlainSkill(kPoseGuard, {3, 3, 3, 3}),
              Loop({Active(kPoseWalk, 3, kRushHit), Active(kPoseWalk, 3, kRushHit)}, kLevelSkill),
              Run({Active(kPoseWalk, 3, kRushHit), Active(kPoseWalk, 3, kRushHit), Active(kPoseWalk, 3, kRushHit),
                   After(kPoseStand, 3), After(kPoseStand, 3), After(kPoseStand, 6)},
                  kLevelSkill)}});
    for (int32_t id : {565, 566}) {
        std::vector<PatternFrame> frames = Frames(kPoseCrouch, {2, 2});
        for (int i = 0; i < 5; ++i)
            frames.push_back(Active(kPoseJump, 3, kSweepHit));
        frames.push_back(After(kPoseStand, 4));
        frames.push_back(After(kPoseStand, 6));
        manifest.actions.push_back({id, {Run(std::move(frames), kLevelSkill)}});
    }
    // 825: 0 a flash that flows into 1 (and ends there), 1 pieces. 826: 0 a flash, 1..4 fragments.
    manifest.actions.push_back({825, {ObjectSequence({3, 3, 3, 3}, false), Held()}});
    manifest.actions.push_back({826, {Held(), Held(), Held(), Held(), Held()}});
}

}  // namespace

void AddGorbulSkillActions(PatternManifest& manifest) {
    AddLauncherSkills(manifest);
    AddBeamSkills(manifest);
    AddRingSkills(manifest);
    AddRushSkills(manifest);
}
