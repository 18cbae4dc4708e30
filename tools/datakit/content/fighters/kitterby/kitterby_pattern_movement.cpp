// Kitterby's basic actions, wake-ups, dashes, hops, high jumps, flights, dives and guard escapes:
// the stand-in pattern's basic actions, dashes, high jumps and flights, with her own
//   0, 1     standing, passing through her three postures (the frames' first mark 0, 1, 2), and
//            going down into a crouch in posture 2,
//   4, 5     the walks as hops: 4 the crouch, the hop up, the fall, the slide out; 5 three steps back,
//   200, 201 the dash (start, run, stop) and the back dash (start, step, stop),
//   197-199  the slides of the wake-ups (turning at frame 10 of sequence 2) and the get-up,
//   206, 207 the low hops of posture 2 (crouch, rise, fall, slide),
//   208-210  the high jumps with their pose of sequence 4 (posture 2 starts them there),
//   214      the hopping flight (take-off, the hop of six frames, the fall),
//   218, 219 the dives (down, the fall, the landing, and 219's back dive from sequence 3).
#include "tools/datakit/content/fighters/kitterby/kitterby_pattern.h"

using namespace stand_in_pattern;

namespace {

// A frame of the pose marked with a posture.
PatternFrame PostureFrame(Pose pose, int16_t duration, int16_t posture) {
    PatternFrame frame = PoseFrame(pose, duration, kStateFree);
    frame.shortParams[0] = posture;
    return frame;
}

// Standing passes through the three postures; going down into a crouch is posture 2 (a quick
// down with a button takes posture 2's move), crouching once down is her plain stance.
void AddStanding(PatternManifest& manifest) {
    PutAction(manifest, {0,
                         {Sequence({PostureFrame(kPoseStand, 40, 0), PostureFrame(kPoseCrouch, 30, 1),
                                    PostureFrame(kPoseGuard, 40, 2)},
                                   1)}});
    PutAction(manifest, {1, {Sequence({PostureFrame(kPoseCrouch, 4, 2)}, 0)}});
}

// The hops of the walks leave the floor at level 1, so that the stick (read at level 0 only)
// changes a walk only between its hops.
void AddWalks(PatternManifest& manifest) {
    PutAction(manifest, {4,
                         {PoseRun(kPoseCrouch, 1, 3, kOnce, kStateFree, 0), PoseRun(kPoseJump, 2, 4, kOnce, kStateFree),
                          PoseRun(kPoseJump, 2, 4, kLoop, kStateFree), PoseRun(kPoseWalk, 2, 4, kOnce, kStateFree)}});
    PutAction(manifest, {5,
                         {PoseRun(kPoseWalk, 1, 3, kOnce, kStateFree, 0), PoseRun(kPoseWalk, 2, 4, kOnce, kStateFree),
                          PoseRun(kPoseWalk, 2, 3, kOnce, kStateFree)}});
}

void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id : {197, 198})
        PutAction(manifest, {id,
                             {PoseRun(kPoseDown, 2, 3, kOnce), PoseRun(kPoseCrouch, 2, 4, kOnce),
                              PoseRun(kPoseCrouch, 12, 2, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseCrouch, 8, 3, kOnce)}});
}

// 200: the start, the run (held while forward is), the stop; 201: the start, the step back, the stop.
void AddDashesOfHers(PatternManifest& manifest) {
    PatternSequence run = PoseRun(kPoseWalk, 2, 4, kLoop, kStateAcceptsInput);
    run.cancelLevel = kMovementLevel + 1;
    PutAction(manifest, {200, {PoseRun(kPoseWalk, 2, 3, kOnce), run, PoseRun(kPoseStand, 4, 3, kOnce)}});
    PutAction(manifest, {201,
                         {PoseRun(kPoseCrouch, 2, 3, kOnce), PoseRun(kPoseWalk, 3, 3, kOnce),
                          PoseRun(kPoseStand, 2, 4, kOnce)}});
}

void AddHops(PatternManifest& manifest) {
    for (int32_t id : {206, 207})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 2, 2, kOnce), PoseRun(kPoseJump, 2, 3, kOnce),
                              PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 2, 4, kOnce)}});
}

// 208-210 with the pose of sequence 4 (a crouch before the leap), reached only when posture 2
// starts the jump there; the chain runs out of it, which launches the jump 100 higher.
void AddPosedHighJumps(PatternManifest& manifest) {
    for (int32_t id : {208, 209, 210})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kLoop),
                              PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput), PoseRun(kPoseJump, 1, 4, kOnce),
                              PoseRun(kPoseCrouch, 3, 3, kOnce)}});
}

void AddFlightAndDives(PatternManifest& manifest) {
    PutAction(manifest, {214,
                         {PoseRun(kPoseJump, 2, 3, kOnce), PoseRun(kPoseJump, 6, 3, kOnce),
                          PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
    PutAction(manifest, {218,
                         {PoseRun(kPoseJump, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kLoop),
                          PoseRun(kPoseCrouch, 3, 4, kOnce), PoseRun(kPoseWalk, 2, 4, kOnce)}});
    PutAction(manifest, {219,
                         {PoseRun(kPoseJump, 4, 3, kOnce), PoseRun(kPoseJump, 2, 4, kLoop),
                          PoseRun(kPoseCrouch, 3, 4, kOnce), PoseRun(kPoseJump, 4, 3, kOnce),
                          PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 3, 4, kOnce)}});
}

}  // namespace

void AddKitterbyMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    AddStanding(manifest);
    AddWalks(manifest);
    AddWakeUps(manifest);
    AddDashesOfHers(manifest);
    AddHops(manifest);
    AddPosedHighJumps(manifest);
    AddFlightAndDives(manifest);
}
