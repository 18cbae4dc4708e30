// Hollen's basic actions, wake-ups, dashes, high jumps, flights and guard escapes: the stand-in
// pattern's blocks, her rolls that leave the floor at frame 5 (forward) or 4 (back) and land into
// sequence 2, getting up that turns at frame 4, the back air dash that launches at its frame 2, and
// the drift glide 214: its take-off, the glide held until D is let go, and the glide's end.
#include "tools/datakit/content/fighters/hollen/hollen_pattern.h"

using namespace hollen_pattern;

namespace {

void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id : {197, 198})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 6, 2, kOnce), PoseRun(kPoseJump, 2, 4, kLoop),
                              PoseRun(kPoseCrouch, 4, 3, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseCrouch, 8, 3, kOnce)}});
}

void AddBackAirDash(PatternManifest& manifest) {
    PutAction(manifest, {203,
                         {PoseRun(kPoseJump, 4, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
                          PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
}

void AddDriftGlide(PatternManifest& manifest) {
    PutAction(
        manifest,
        {214, {PoseRun(kPoseJump, 2, 4, kOnce), PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseJump, 3, 4, kOnce)}});
}

}  // namespace

void AddHollenMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    AddWakeUps(manifest);
    AddBackAirDash(manifest);
    AddDriftGlide(manifest);
}
