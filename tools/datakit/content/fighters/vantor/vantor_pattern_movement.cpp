// Vantor's basic actions, wake-ups, dashes, high jumps, flights and guard escapes: the stand-in
// pattern's movement with his own wake-ups.
#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

// Wake-ups: 197 and 198 hop at frame 3 of sequence 0, stay in the air in sequence 1 and land
// into sequence 2, which turns toward the opponent at its frame 4; 199 turns at frame 2 of its
// sequence 2.
void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id = 197; id <= 198; ++id)
        manifest.actions.push_back(
            {id,
             {PoseRun(kPoseCrouch, 4, 3, kOnce), PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 6, 3, kOnce)}});
    manifest.actions.push_back(
        {199, {PoseRun(kPoseDown, 2, 4, kOnce), PoseRun(kPoseCrouch, 2, 4, kOnce), PoseRun(kPoseStand, 4, 3, kOnce)}});
}

}  // namespace

void AddVantorMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddWakeUps(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
}
