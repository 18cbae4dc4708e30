// Kitterby's skills of her first move slot and their objects: 500-503 the light pillar (500/501
// rise in sequences 1 and 2, fall in 3 and land in 4; 502/503 hover in 1, fire as 3 begins and
// come down from frame 3 of 4), 505-508 the mine thrown at frame 7, 510-513 the volley held in its
// looping sequence 3, 599 the row; the pillar 810 (its beams 1 and 4 carry the hit), the mine 811
// (explosions 7..9, the third re-armed at frame 30) and the seed bomb 812. Skills stand at level
// 30: a normal cancels into them, they cancel into nothing lighter.
#include "tools/datakit/content/fighters/kitterby/kitterby_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kSkillLevel = 30;
constexpr bool kLoop = true;
constexpr bool kOnce = false;

PatternSequence Posed(Pose pose, int frames, int16_t duration = 3, bool loop = false) {
    return Timed(pose, frames, duration, 0, 0, nullptr, kSkillLevel, loop);
}

// Frames whose shot point is at her hand (70 ahead, 80 up).
PatternSequence HandPose(Pose pose, int frames, int16_t duration = 3, bool loop = false) {
    PatternSequence sequence = Posed(pose, frames, duration, loop);
    for (PatternFrame& frame : sequence.frames)
        frame = WithSpawnPoint(frame, 70, 80);
    return sequence;
}

void AddSkillActions(PatternManifest& manifest) {
    for (int32_t id : {500, 501})
        manifest.actions.push_back({id,
                                    {Posed(kPoseCrouch, 3), Posed(kPoseJump, 2, 3), Posed(kPoseJump, 2, 4, kLoop),
                                     Posed(kPoseJump, 2, 4, kLoop), Posed(kPoseCrouch, 3)}});
    for (int32_t id : {502, 503})
        manifest.actions.push_back({id,
                                    {Posed(kPoseJump, 2), Posed(kPoseJump, 2, 4, kLoop), Posed(kPoseJump, 2),
                                     Posed(kPoseJump, 2, 4, kLoop), Posed(kPoseJump, 6, 2), Posed(kPoseCrouch, 3)}});
    for (int32_t id : {505, 506, 507, 508})
        manifest.actions.push_back({id, {HandPose(id <= 506 ? kPoseStand : kPoseCrouch, 11, 2)}});
    for (int32_t id : {510, 511, 512, 513}) {
        const Pose pose = id <= 511 ? kPoseStand : kPoseCrouch;
        manifest.actions.push_back({id,
                                    {HandPose(pose, 3), HandPose(pose, 3), HandPose(pose, 3),
                                     HandPose(pose, 2, 3, kLoop), HandPose(pose, 4)}});
    }
    manifest.actions.push_back({599, {HandPose(kPoseStand, 12, 2)}});
}

constexpr ObjectHit kBeamHit{{-32, -300, 32, 0}, 120, 10, 3};
constexpr ObjectHit kBlastHit{{-80, -200, 80, 0}, 400, 16, 6};
constexpr ObjectHit kSeedHit{{-30, -30, 30, 30}, 200, 12, 4};

PatternSequence Run(int frames, bool loop, const ObjectHit* hit = nullptr, int16_t duration = 3) {
    PatternSequence sequence;
    sequence.loop = loop ? 1 : 0;
    for (int i = 0; i < frames; ++i) {
        sequence.frames.push_back(ObjectFrame(hit));
        sequence.frames.back().duration = duration;
    }
    return sequence;
}

void AddSkillObjects(PatternManifest& manifest) {
    manifest.actions.push_back({810, {Run(2, kLoop), Run(2, kLoop, &kBeamHit), Run(4, kOnce), Run(2, kLoop),
                                      Run(2, kLoop, &kBeamHit), Run(2, kLoop)}});
    manifest.actions.push_back({811,
                                {Run(2, kLoop), Run(2, kLoop), Run(4, kOnce), Run(6, kOnce, &kBlastHit), Run(4, kOnce),
                                 Run(6, kOnce, &kBlastHit), Run(6, kOnce, &kBlastHit), Run(8, kOnce, &kBlastHit),
                                 Run(10, kOnce, &kBlastHit), Run(34, kOnce, &kBlastHit, 1), Run(1, kOnce)}});
    PatternAction seed{812, {Run(2, kLoop, &kSeedHit), Run(4, kOnce), Run(3, kOnce), Run(8, kOnce)}};
    for (int s = 4; s <= 8; ++s)
        seed.sequences.push_back(Run(2, kLoop, &kSeedHit));
    manifest.actions.push_back(seed);
}

}  // namespace

void AddKitterbySkillActions(PatternManifest& manifest) {
    AddSkillActions(manifest);
    AddSkillObjects(manifest);
}
