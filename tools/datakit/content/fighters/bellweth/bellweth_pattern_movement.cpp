// Bellweth's basic actions, wake-ups, dashes, high jumps, flights and guard escapes: the stand-in
// pattern's basic actions, dashes, high jumps and flights, with her hopping wake-ups, the back air
// dash's turning frame and the air escapes' four sequences.
#include "tools/datakit/content/fighters/bellweth/bellweth_pattern.h"

using namespace bellweth_pattern;

namespace {

constexpr bool kLoop = true;
constexpr bool kOnce = false;

// 197, 198 leave the floor at the start of sequence 1, fly through 1 and 2 and land into 3, which
// turns toward the opponent at its frame 1; 199 turns at its frame 12.
void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id : {197, 198})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                              PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 4, 3, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseDown, 14, 2, kOnce)}});
}

void AddOwnDashes(PatternManifest& manifest) {
    // 203 turns at frame 3 of sequence 2, which lasts until the landing.
    PutAction(manifest, {203,
                         {PoseRun(kPoseJump, 2, 3, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
                          PoseRun(kPoseJump, 4, 4, kLoop, kStateAcceptsInput)}});
    // 225, 226 launch at sequence 1 and turn as sequence 3 begins; they fall when they run out.
    for (int32_t id : {225, 226})
        PutAction(manifest, {id,
                             {PoseRun(kPoseJump, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                              PoseRun(kPoseJump, 2, 4, kOnce), PoseRun(kPoseJump, 2, 5, kOnce)}});
}

}  // namespace

void AddBellwethMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    AddWakeUps(manifest);
    AddOwnDashes(manifest);
}
