// Gorbul's skills and their objects, with the sequences and frames their handlers time their steps
// by. The ground skills end as their sequence 0 flows into 1; the air forms hang through frames 0
// to 10 of sequence 0 and fall from its long frame 11, landing into sequence 2 (the air sowings into
// 1).
//
// Slot 0: the launchers 500..503 and the bomb launcher 505..508 throw at 0.4; the sowings 510..513
// pay at 0.3 and sow one seed a frame from then on, 30 frames at most. Objects: the launchers 810,
// the bomb launcher 811 with its mother, bombs and their tethers (which hit), the seeds 812 and their
// explosions (which hit).
#include <vector>

#include "tools/datakit/content/fighters/gorbul/gorbul_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSkill = 40;
constexpr bool kLoop = true;

constexpr ObjectHit kSkillOrbHit{{-24, -24, 24, 24}, 130, 12, 4};
constexpr ObjectHit kTetherHit{{-10, -10, 10, 10}, 90, 12, 4};
constexpr ObjectHit kExplosionHit{{-80, -80, 80, 80}, 260, 16, 6};

PatternSequence Plain(Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelSkill);
}

// The air forms' sequence 0: eleven short frames of hanging, then the long frame 11 they fall in.
PatternSequence Hanging() {
    std::vector<PatternFrame> frames = Frames(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    frames.push_back(PoseFrame(kPoseJump, 60));
    return Run(std::move(frames), kLevelSkill);
}

PatternSequence Landing() {
    return Plain(kPoseCrouch, {3, 5});
}

PatternSequence Held(const ObjectHit* hit = nullptr) {
    return ObjectSequence({3, 3}, kLoop, hit);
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
        manifest.actions.push_back(
            {id, {Plain(kPoseGuard, {3, 3, 3, 3, 4, 6, 6}), Plain(kPoseStand, {4})}});
    for (int32_t id : {502, 503, 507, 508})
        manifest.actions.push_back({id, {Hanging(), Plain(kPoseJump, {4}), Landing()}});
    for (int32_t id : {510, 511})
        manifest.actions.push_back(
            {id, {Plain(kPoseGuard, {3, 3, 3, 36, 6}), Plain(kPoseStand, {4})}});
    for (int32_t id : {512, 513})
        manifest.actions.push_back({id, {Hanging(), Landing()}});

    manifest.actions.push_back(OrbKit(810, &kSkillOrbHit, nullptr, 0));
    // 811: 14 the mother.
    manifest.actions.push_back(OrbKit(811, nullptr, &kTetherHit, 1));
    // 812: 0 the seed, 1, 4 and 5 the explosions, 2 fragments, 3 sparks.
    manifest.actions.push_back({812,
                                {Held(), Held(&kExplosionHit), Held(), Held(), Held(&kExplosionHit),
                                 Held(&kExplosionHit)}});
}

}  // namespace

void AddGorbulSkillActions(PatternManifest& manifest) {
    AddLauncherSkills(manifest);
}
