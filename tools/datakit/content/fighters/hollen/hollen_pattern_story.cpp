// Hollen's system-card actions 695 and 696, her story moves (the dashes 707 and 708, the attacks
// 710, 711, 720, 721 with their objects 900, 910, 970, the opening 770) and her scenario poses,
// with the sequences and frames their handlers time their steps by: the leaps 780 (1..3 in the air, 4 landed, 5 the walk held
// until a code stops it, 6 the crouch before 7..9 the leap back, 10 landed), the pose 788 in thirty
// sequences (2, 7, 9 and the ends of the scenes' poses held for the codes that wait on them; 24..26
// looping through 26), the launch 791, the drop 795 and the walks in 797 and 798.
#include "tools/datakit/content/fighters/hollen/hollen_pattern.h"

using namespace hollen_pattern;
using stand_in_pattern::attacks::WithSpawnPoint;

namespace {

constexpr ObjectHit kHomingShotHit{{-16, -16, 16, 32}, 180, 14, 5};
constexpr ObjectHit kExplosionHit{{-70, -140, 70, 0}, 260, 18, 6};

// A sequence of her story moves: frames in a pose with the effect point at her raised hand.
PatternSequence Move(Pose pose, int frames, int16_t duration, bool loop) {
    PatternSequence sequence = PoseRun(pose, frames, duration, loop);
    for (PatternFrame& frame : sequence.frames)
        frame = WithSpawnPoint(frame, kHandAhead, kHandUp);
    return sequence;
}

void AddStoryMoves(PatternManifest& manifest) {
    // 707: the start (the launch at frame 3), the run, the stop.
    PutAction(manifest, {707, {Move(kPoseCrouch, 4, 2, kOnce), Move(kPoseWalk, 2, 3, kLoop), Move(kPoseCrouch, 4, 4, kOnce)}});
    // 708: the crouch, the leap back (held until it lands), the landing.
    PutAction(manifest, {708, {Move(kPoseCrouch, 2, 3, kOnce), Move(kPoseJump, 2, 3, kLoop), Move(kPoseCrouch, 4, 3, kOnce)}});
    // 710 and 720: 0 the gathering, 1 its hold (until its frames are spent), 2 the turn, 3 the
    // shots (until the pause is spent), 4 the recovery.
    for (int32_t id : {710, 720})
        PutAction(manifest, {id,
                             {Move(kPoseGuard, 8, 3, kOnce), Move(kPoseGuard, 2, 4, kLoop), Move(kPoseStand, 2, 3, kOnce),
                              Move(kPoseStand, 2, 4, kLoop), Move(kPoseStand, 3, 4, kOnce)}});
    // 711 and 721: 0 the crouch, 1 and 2 the leap, 3 the gathering, 4 its hold, 5 the turn (721's
    // rain at its frame 2), 6 the shots (until the pause is spent), 7 and 8 the fall (held until
    // she lands), 9 the landing.
    for (int32_t id : {711, 721})
        PutAction(manifest, {id,
                             {Move(kPoseCrouch, 2, 3, kOnce), Move(kPoseJump, 2, 3, kOnce), Move(kPoseJump, 2, 3, kOnce),
                              Move(kPoseGuard, 6, 3, kOnce), Move(kPoseGuard, 2, 4, kLoop), Move(kPoseJump, 4, 3, kOnce),
                              Move(kPoseJump, 2, 4, kLoop), Move(kPoseJump, 2, 3, kOnce), Move(kPoseJump, 2, 4, kLoop),
                              Move(kPoseCrouch, 4, 3, kOnce)}});
    // 770: the declaration at frame 3.
    PutAction(manifest, {770, {Move(kPoseGuard, 8, 4, kOnce)}});
}

void AddStoryObjects(PatternManifest& manifest) {
    const PatternSequence held = ObjectSequence({3, 3}, kLoop);
    // 900: 0 the fan shot, 1 the homing shot (hitting), 2 its companion, 3 and 4 the marks.
    manifest.actions.push_back({900, {held, ObjectSequence({3, 3}, kLoop, &kHomingShotHit), held, held, held}});
    // 910: 0..2 the shots, 3 the still copy (running on into 4, where it ends), 4 a piece, 5 and
    // 6 the hopper, 7 the explosion (hitting, played once).
    manifest.actions.push_back({910,
                                {held, held, held, ObjectSequence({6}, kOnce), held, held, held,
                                 ObjectSequence({3, 3, 3, 3}, kOnce, &kExplosionHit)}});
    // 970: 0 and 1 the gathering points.
    manifest.actions.push_back({970, {held, held}});
}

void AddScenarioPoses(PatternManifest& manifest) {
    PutAction(manifest, {780,
                         {PoseRun(kPoseCrouch, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                          PoseRun(kPoseJump, 2, 4, kOnce), PoseRun(kPoseJump, 2, 4, kLoop),
                          PoseRun(kPoseCrouch, 3, 4, kOnce), PoseRun(kPoseWalk, 2, 6, kLoop),
                          PoseRun(kPoseCrouch, 2, 4, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                          PoseRun(kPoseJump, 2, 4, kOnce), PoseRun(kPoseJump, 2, 4, kLoop),
                          PoseRun(kPoseCrouch, 3, 4, kOnce), PoseRun(kPoseStand, 2, 4, kOnce)}});
    // 788: a held sequence follows every sequence a code starts, so the waits see it.
    std::vector<PatternSequence> pose;
    for (int sequence = 0; sequence < 30; ++sequence) {
        const bool runsOn = sequence == 0 || sequence == 1 || sequence == 3 || sequence == 6 || sequence == 8 ||
                            sequence == 10 || sequence == 12 || sequence == 16 || sequence == 18 ||
                            sequence == 20 || sequence == 22 || (sequence >= 24 && sequence <= 27);
        const Pose look = sequence % 3 == 0 ? kPoseGuard : sequence % 3 == 1 ? kPoseStand : kPoseCrouch;
        pose.push_back(PoseRun(look, 2, 5, runsOn ? kOnce : kLoop));
    }
    PutAction(manifest, {788, std::move(pose)});
    // 791: 1 the launch, flying off until the scene moves on.
    PutAction(manifest, {791, {PoseRun(kPoseCrouch, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kLoop)}});
    PutAction(manifest, {795, {PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 3, 4, kOnce)}});
    for (int32_t walk : {797, 798})
        PutAction(manifest, {walk, {PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseWalk, 6, 4, kOnce)}});
}

}  // namespace

void AddHollenStoryActions(PatternManifest& manifest) {
    // 695: the burst at frame 5; 696: the push at 4, slowing from 6.
    PutAction(manifest, {695, {PoseRun(kPoseGuard, 8, 3, kOnce)}});
    PutAction(manifest, {696, {PoseRun(kPoseWalk, 9, 3, kOnce)}});
    AddScenarioPoses(manifest);
    AddStoryMoves(manifest);
    AddStoryObjects(manifest);
}
