// Jossary's system-card actions 695 and 696 and her scenario poses: 788 in sixteen sequences (the
// walks 7, 8, 11, 12 and the waits 1, 2, 6 hold until a code or the walk moves on; the stamp 4 runs
// into 5, which ends the pose), the drop 795, and the slides 797 and 798.
#include "tools/datakit/content/fighters/jossary/jossary_pattern.h"

using namespace jossary_pattern;

namespace {

constexpr bool kLoop = true;
constexpr bool kOnce = false;

}  // namespace

void AddJossaryStoryActions(PatternManifest& manifest) {
    // 695: the burst at 3; 696: the push at 4, slowing from 6.
    PutAction(manifest, {695, {PoseRun(kPoseGuard, 6, 3, kOnce)}});
    PutAction(manifest, {696, {PoseRun(kPoseWalk, 9, 3, kOnce)}});
    std::vector<PatternSequence> pose;
    for (int sequence = 0; sequence < 16; ++sequence) {
        const bool holds = sequence == 1 || sequence == 2 || sequence == 6 || sequence == 7 || sequence == 8 ||
                           sequence == 9 || sequence == 11 || sequence == 12;
        const Pose look = sequence >= 7 && sequence <= 12 ? kPoseWalk : kPoseStand;
        pose.push_back(PoseRun(look, sequence == 4 ? 6 : 2, 4, holds ? kLoop : kOnce));
    }
    PutAction(manifest, {788, std::move(pose)});
    PutAction(manifest, {795, {PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 3, 4, kOnce)}});
    PutAction(manifest, {797, {PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 6, 4, kOnce)}});
    PutAction(manifest,
              {798,
               {PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 2, 4, kLoop), PoseRun(kPoseJump, 2, 3, kOnce),
                PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 4, 4, kOnce)}});
}
