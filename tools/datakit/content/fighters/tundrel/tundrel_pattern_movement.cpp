// Tundrel's basic actions, wake-ups, dashes, high jumps, flights and guard escapes: the stand-in
// pattern's blocks, with his wake-ups long enough for their stride (sequence 1) and turn (frame 5
// of sequence 2, frame 11 of 199), his back dash a run like the dash with its own stop 205, and
// air dashes that launch at frame 2 of sequence 0.
#include "tools/datakit/content/fighters/tundrel/tundrel_pattern.h"

using namespace stand_in_pattern;

namespace {

// 197, 198: the rise (0), the stride (1) and the stop with the turn at frame 5 (2); 199 gets up in
// one sequence of 14 frames.
void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id : {197, 198})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 3, 3, kOnce), PoseRun(kPoseWalk, 4, 3, kOnce),
                              PoseRun(kPoseStand, 8, 2, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseCrouch, 14, 2, kOnce)}});
}

// 201, 224: the back run as the dash runs (the launch at frame 3); 205 its stop.
void AddBackRuns(PatternManifest& manifest) {
    PatternSequence run = PoseRun(kPoseWalk, 2, 4, kLoop, kStateAcceptsInput);
    run.cancelLevel = kMovementLevel + 1;
    for (int32_t id : {201, 224})
        PutAction(manifest, {id, {PoseRun(kPoseCrouch, 4, 2, kOnce), run}});
    PutAction(manifest, {205, {PoseRun(kPoseStand, 2, 4, kOnce)}});
}

// 202, 226 turn as sequence 2 begins, 203, 225 as 3 begins; all launch at frame 2 of sequence 0
// and glide through a sequence 1 that the dashes 202 and 203 leave after 16 frames.
void AddAirDashes(PatternManifest& manifest) {
    for (int32_t id : {202, 226})
        PutAction(manifest, {id,
                             {PoseRun(kPoseJump, 4, 2, kOnce), PoseRun(kPoseJump, 4, 5, kOnce),
                              PoseRun(kPoseJump, 2, 6, id == 202, id == 202 ? kStateAcceptsInput : 0)}});
    for (int32_t id : {203, 225})
        PutAction(manifest, {id,
                             {PoseRun(kPoseJump, 4, 2, kOnce), PoseRun(kPoseJump, 4, 5, kOnce),
                              PoseRun(kPoseJump, 2, 3, kOnce),
                              PoseRun(kPoseJump, 2, 6, id == 203, id == 203 ? kStateAcceptsInput : 0)}});
}

}  // namespace

void AddTundrelMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    AddWakeUps(manifest);
    AddBackRuns(manifest);
    AddAirDashes(manifest);
}
