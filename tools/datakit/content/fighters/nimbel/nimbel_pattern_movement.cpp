// Nimbel's basic actions, wake-ups, dashes, high jumps, flights and guard escapes: the stand-in
// pattern's blocks, with the frames his handlers wait for: the rolls 197, 198 stop at frame 8 and
// turn at 13, getting up (199) turns at 5; the back hops 201, 224 leave at frame 2; the guard
// escape run 223 launches at frame 4.
#include "tools/datakit/content/fighters/nimbel/nimbel_pattern.h"

using namespace nimbel_pattern;

namespace {

void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id : {197, 198})
        PutAction(manifest, {id, {PoseRun(kPoseCrouch, 16, 2, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseDown, 7, 3, kOnce)}});
}

void AddOwnDashes(PatternManifest& manifest) {
    for (int32_t id : {201, 224})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 3, 2, kOnce), PoseRun(kPoseJump, 2, 3, kOnce),
                              PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 2, 4, kOnce)}});
    PatternSequence run = PoseRun(kPoseWalk, 2, 4, kLoop, kStateAcceptsInput);
    run.cancelLevel = kMovementLevel + 1;
    PutAction(manifest, {223, {PoseRun(kPoseWalk, 6, 2, kOnce), run}});
}

}  // namespace

void AddNimbelMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    AddWakeUps(manifest);
    AddOwnDashes(manifest);
}
