// Clovan's basic actions, wake-ups, dashes, high jumps, flights and guard escapes: the stand-in
// pattern's basic actions, dashes, high jumps and homing flight, her posed flight of twelve poses,
// her wake-up slides (a slide held for up to 40 frames, then the stop with her turn at frame 3),
// the get-up with its turn at frame 5, and a back air dash that launches at frame 2.
#include "tools/datakit/content/fighters/clovan/clovan_pattern.h"

using namespace clovan_pattern;

namespace {

void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id : {197, 198})
        PutAction(manifest, {id,
                             {PoseRun(kPoseDown, 3, 3, kOnce), PoseRun(kPoseCrouch, 2, 4, kLoop),
                              PoseRun(kPoseCrouch, 5, 3, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseCrouch, 8, 3, kOnce)}});
}

}  // namespace

void AddClovanMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    PutAction(manifest, PosedFlight());
    AddWakeUps(manifest);
    PutAction(manifest, {203,
                         {PoseRun(kPoseJump, 4, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
                          PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
}
