// Zaphine's basic actions, wake-ups, dashes, high jumps, flight and guard escapes: the stand-in
// pattern's movement with her own hopping wake-ups, hop dashes, the run of her escape dash and her
// straight flight.
#include "tools/datakit/content/fighters/zaphine/zaphine_pattern.h"

using namespace zaphine_pattern;

namespace {

constexpr bool kLoop = true;
constexpr bool kOnce = false;

// 197..199 leave the floor at the start of sequence 1, fly through 1 and 2 and land into 3, which
// turns toward the opponent at its frame 2.
void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id = 197; id <= 199; ++id)
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                              PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 4, 3, kOnce)}});
}

void AddOwnDashes(PatternManifest& manifest) {
    // 200, 201 hop off at sequence 1, fall through 2 until the landing and slide in 3.
    for (int32_t id : {200, 201})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 2, 2, kOnce), PoseRun(kPoseJump, 2, 3, kOnce),
                              PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 3, 4, kOnce)}});
    // 202 slows at frame 2 of sequence 1; sequence 2 lasts until the landing.
    PutAction(manifest, {202,
                         {PoseRun(kPoseJump, 2, 2, kOnce), PoseRun(kPoseJump, 3, 4, kOnce),
                          PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
    // 223: the start-up, the run until the stick lets go (at least 16 frames), the stop. The run
    // cancels into attacks, not into the movement level.
    PatternSequence run = PoseRun(kPoseWalk, 2, 4, kLoop, kStateAcceptsInput);
    run.cancelLevel = kMovementLevel + 1;
    PutAction(manifest, {223, {PoseRun(kPoseWalk, 2, 2, kOnce), run, PoseRun(kPoseStand, 2, 4, kOnce)}});
}

// 214: 0 the take-off, 1 flying forward and 2 backward (both slow down at frame 7), 3 the glide
// (which a flight forward runs into as it ends), 4 the turn into the fall. 215 the landing.
void AddFlight(PatternManifest& manifest) {
    // The dash itself lasts seven ticks.
    const PatternSequence flying =
        Sequence(attacks::Frames(kPoseJump, {1, 1, 1, 1, 1, 1, 1, 6, 6}), 0, kMovementLevel, kMovementLevel);
    PutAction(manifest, {214,
                         {PoseRun(kPoseJump, 2, 3, kOnce), flying, flying, PoseRun(kPoseJump, 2, 8, kOnce),
                          PoseRun(kPoseJump, 1, 4, kOnce)}});
    PutAction(manifest, {215, {PoseRun(kPoseCrouch, 2, 4, kOnce)}});
}

}  // namespace

void AddZaphineMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddWakeUps(manifest);
    AddOwnDashes(manifest);
    AddFlight(manifest);
}
