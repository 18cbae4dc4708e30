// Elbrin's basic actions, wake-ups, dashes, high jumps, flights and guard escapes: the stand-in
// pattern's basic actions, dashes, high jumps and flights, the drop 11 out of his glide, and his
// wake-ups: the rolls 197 and 198 hop (sequences 1 and 2 in the air, landing into 3, where he turns
// at frame 2), the get-up 199 turns at frame 8.
#include "tools/datakit/content/fighters/elbrin/elbrin_pattern.h"

using namespace elbrin_pattern;

namespace {

void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id : {197, 198})
        PutAction(manifest, {id,
                             {PoseRun(kPoseDown, 2, 3, kOnce), PoseRun(kPoseCrouch, 2, 3, kOnce),
                              PoseRun(kPoseCrouch, 2, 4, kLoop), PoseRun(kPoseCrouch, 4, 3, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseCrouch, 10, 3, kOnce)}});
}

}  // namespace

void AddElbrinMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    AddWakeUps(manifest);
    // 11: the drop, falling until the landing.
    PutAction(manifest, {11, {PoseRun(kPoseJump, 2, 6, kLoop, kStateFree, 0)}});
}
