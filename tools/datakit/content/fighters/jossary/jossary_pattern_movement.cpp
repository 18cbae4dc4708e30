// Jossary's basic actions, wake-ups, dashes, high jumps, flights and guard escapes: the stand-in
// pattern's blocks, and her wake-ups: the rolls hop from sequence 1 and come down into sequence 3,
// which turns toward the opponent at its frame 1; getting up in place turns at frame 7.
#include "tools/datakit/content/fighters/jossary/jossary_pattern.h"

using namespace jossary_pattern;

namespace {

void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id : {197, 198})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 3, 2, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                              PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 4, 3, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseDown, 10, 2, kOnce)}});
}

}  // namespace

void AddJossaryMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    AddWakeUps(manifest);
}
