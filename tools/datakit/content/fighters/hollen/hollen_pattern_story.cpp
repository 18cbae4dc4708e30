// Hollen's system-card actions 695 and 696 and her scenario poses, with the sequences and frames
// their handlers time their steps by: the leaps 780 (1..3 in the air, 4 landed, 5 the walk held
// until a code stops it, 6 the crouch before 7..9 the leap back, 10 landed), the pose 788 in thirty
// sequences (2, 7, 9 and the ends of the scenes' poses held for the codes that wait on them; 24..26
// looping through 26), the launch 791, the drop 795 and the walks in 797 and 798.
#include "tools/datakit/content/fighters/hollen/hollen_pattern.h"

using namespace hollen_pattern;

namespace {

constexpr bool kLoop = true;
constexpr bool kOnce = false;

void AddScenarioPoses(PatternManifest& manifest) {
    PutAction(manifest, {780,
                         {PoseRun(kPoseCrouch, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                          PoseRun(kPoseJump, 2, 4, kOnce), PoseRun(kPoseJump, 2, 4, kLoop),
                          PoseRun(kPoseCrouch, 3, 4, kOnce), PoseRun(kPoseWalk, 2, 6, kLoop),
                          PoseRun(kPoseCrouch, 2, 4, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                          PoseRun(kPoseJump, 2, 4, kOnce), PoseRun(kPoseJump, 2, 4, kLoop),
                          PoseRun(kPoseCrouch, 3, 4, kOnce), PoseRun(kPoseStand, 2, 4, kOnce)}});
    // 788: a held sequence follows every sequence a code starts, so the waits see it.
    std::vector<PatternSequence> pose;
    for (int sequence = 0; sequence < 30; ++sequence) {
        const bool runsOn = sequence == 0 || sequence == 1 || sequence == 3 || sequence == 6 || sequence == 8 ||
                            sequence == 10 || sequence == 12 || sequence == 16 || sequence == 18 ||
                            sequence == 20 || sequence == 22 || (sequence >= 24 && sequence <= 27);
        const Pose look = sequence % 3 == 0 ? kPoseGuard : sequence % 3 == 1 ? kPoseStand : kPoseCrouch;
        pose.push_back(PoseRun(look, 2, 5, runsOn ? kOnce : kLoop));
    }
    PutAction(manifest, {788, std::move(pose)});
    // 791: 1 the launch, flying off until the scene moves on.
    PutAction(manifest, {791, {PoseRun(kPoseCrouch, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kLoop)}});
    PutAction(manifest, {795, {PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 3, 4, kOnce)}});
    for (int32_t walk : {797, 798})
        PutAction(manifest, {walk, {PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseWalk, 6, 4, kOnce)}});
}

}  // namespace

void AddHollenStoryActions(PatternManifest& manifest) {
    // 695: the burst at frame 5; 696: the push at 4, slowing from 6.
    PutAction(manifest, {695, {PoseRun(kPoseGuard, 8, 3, kOnce)}});
    PutAction(manifest, {696, {PoseRun(kPoseWalk, 9, 3, kOnce)}});
    AddScenarioPoses(manifest);
}
