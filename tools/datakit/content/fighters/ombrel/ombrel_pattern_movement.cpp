// Ombrel's basic actions, wake-ups, dashes, high jumps, flight and guard escapes: the stand-in
// pattern's basic actions, dashes and high jumps, her hopping rolls, her back hops that land into
// a sequence 4, the air dashes' turning frames, and the posed flight.
#include "tools/datakit/content/fighters/ombrel/ombrel_pattern.h"

using namespace ombrel_pattern;

namespace {

constexpr bool kLoop = true;
constexpr bool kOnce = false;

// 197, 198 leave the floor at the start of sequence 1, fly through 1 and 2 and land into 3, which
// turns toward the opponent at its frame 2; 199 turns at its frame 3.
void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id : {197, 198})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                              PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 4, 3, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseDown, 6, 3, kOnce)}});
}

void AddOwnDashes(PatternManifest& manifest) {
    // 201, 224: off the floor at sequence 1, through the air in 1..3, down into 4.
    for (int32_t id : {201, 224})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 2, 2, kOnce), PoseRun(kPoseJump, 2, 3, kOnce),
                              PoseRun(kPoseJump, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kLoop),
                              PoseRun(kPoseCrouch, 3, 3, kOnce)}});
    // 202, 226 launch as sequence 1 begins and turn at frame 5 of sequence 2, which lasts until the
    // landing (226 falls when it runs out).
    PutAction(manifest, {202,
                         {PoseRun(kPoseJump, 2, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
                          PoseRun(kPoseJump, 6, 3, kLoop, kStateAcceptsInput)}});
    PutAction(manifest, {226,
                         {PoseRun(kPoseJump, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                          PoseRun(kPoseJump, 6, 3, kOnce)}});
    // 203 launches at frame 1 and turns at frame 2 of sequence 1; 225 turns at frame 9 of its
    // sequence 0 and falls when it runs out.
    PutAction(manifest, {203,
                         {PoseRun(kPoseJump, 2, 3, kOnce), PoseRun(kPoseJump, 3, 4, kOnce),
                          PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
    PutAction(manifest, {225, {PoseRun(kPoseJump, 10, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce)}});
}

}  // namespace

void AddOmbrelMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddWakeUps(manifest);
    AddOwnDashes(manifest);
    manifest.actions.push_back(PosedFlight());
    manifest.actions.push_back({215, {PoseRun(kPoseCrouch, 2, 4, kOnce)}});
}
