// Hestra's basic actions, wake-ups, dashes, high jumps, flight and guard escapes: the stand-in
// pattern's movement with her own rolls, getting up and back dash.
#include "tools/datakit/content/fighters/hestra/hestra_pattern.h"

using namespace hestra_pattern;

namespace {

// Rolls 197 and 198 leave the floor at the start of sequence 1, fly through 1 and 2 and land into
// 3, which turns toward the opponent at its frame 2; 199 turns at its frame 6.
void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id = 197; id <= 198; ++id)
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                              PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 4, 3, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseDown, 8, 3, kOnce)}});
}

// The back dash 201 slides back on the floor from its frame 1.
void AddBackDash(PatternManifest& manifest) {
    PutAction(manifest, {201, {PoseRun(kPoseCrouch, 6, 3, kOnce)}});
}

}  // namespace

void AddHestraMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    AddWakeUps(manifest);
    AddBackDash(manifest);
}
