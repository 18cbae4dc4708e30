// Morwick's basic actions, wake-ups, dashes, high jumps, flights and guard escapes: the stand-in
// pattern's basic actions, dashes, high jumps and flights, with her own timings where her handlers
// read other frames: the rolls 197 and 198 leave the floor at frame 2 and turn at frame 2 of their
// landing (sequence 2), the get-up 199 turns at its frame 10, the dash 200 launches at frame 4 and
// the guard escape 223 at frame 5, the air escape 226 at frame 3. Her knock-out pose 99 has the
// story knock-out event's quake (4) and rise (5) after the common pose's four sequences.
#include "tools/datakit/content/fighters/morwick/morwick_pattern.h"

using namespace stand_in_pattern;

namespace {

void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id : {197, 198})
        PutAction(manifest, {id,
                             {PoseRun(kPoseDown, 4, 3, kOnce), PoseRun(kPoseJump, 2, 4, kLoop),
                              PoseRun(kPoseCrouch, 4, 3, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseCrouch, 12, 2, kOnce)}});
}

void AddKnockOut(PatternManifest& manifest) {
    PutAction(manifest, {99,
                         {PoseRun(kPoseDown, 2, 6, kOnce, 0, 0), PoseRun(kPoseDown, 2, 20, kOnce, 0, 0),
                          PoseRun(kPoseDown, 2, 10, kOnce, 0, 0), PoseRun(kPoseDown, 2, 10, kLoop, 0, 0),
                          PoseRun(kPoseDown, 2, 8, kLoop, 0, 0), PoseRun(kPoseDown, 2, 4, kLoop, 0, 0)}});
}

void AddOwnDashes(PatternManifest& manifest) {
    PatternSequence run = PoseRun(kPoseWalk, 2, 4, kLoop, kStateAcceptsInput);
    run.cancelLevel = kMovementLevel + 1;
    PutAction(manifest, {200, {PoseRun(kPoseWalk, 6, 2, kOnce), run}});
    PutAction(manifest, {223, {PoseRun(kPoseWalk, 7, 2, kOnce), run}});
    PutAction(manifest, {226,
                         {PoseRun(kPoseJump, 4, 2, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                          PoseRun(kPoseJump, 2, 5, kOnce), PoseRun(kPoseJump, 2, 4, kOnce)}});
}

}  // namespace

void AddMorwickMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    AddWakeUps(manifest);
    AddKnockOut(manifest);
    AddOwnDashes(manifest);
}
