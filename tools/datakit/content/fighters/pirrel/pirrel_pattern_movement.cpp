// Pirrel's basic actions, wake-ups, dashes, high jumps, flights and guard escapes: the stand-in
// pattern's blocks, her wake-ups that leave the floor at frame 5 (the rolls land into sequence 2,
// getting up turns at frame 17), and the back air dash that launches at its frame 3.
#include "tools/datakit/content/fighters/pirrel/pirrel_pattern.h"

using namespace pirrel_pattern;

namespace {

// 197, 198: six crouching frames, off the floor at frame 5, through the air in 1 and down into 2,
// which turns toward the opponent at its frame 2. 199 gets up in place over 20 frames, turning at
// frame 17.
void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id : {197, 198})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 6, 2, kOnce), PoseRun(kPoseJump, 2, 4, kLoop),
                              PoseRun(kPoseCrouch, 4, 3, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseDown, 20, 2, kOnce)}});
}

// 203 launches at frame 3 of sequence 0 and lasts in its sequence 2 until the landing.
void AddBackAirDash(PatternManifest& manifest) {
    PutAction(manifest, {203,
                         {PoseRun(kPoseJump, 4, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
                          PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
}

}  // namespace

void AddPirrelMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    AddWakeUps(manifest);
    AddBackAirDash(manifest);
}
