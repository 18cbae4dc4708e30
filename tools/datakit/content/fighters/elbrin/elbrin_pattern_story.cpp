// Elbrin's story actions and their objects: the story dash 707 (the run of sequence 1 loops until
// its 30 frames are spent) and back step 708 (the hop of sequence 1 loops until he lands); the
// barrages 710, 711 and 712 (each phase loops until the move moves it on by its own count); the
// choosing hover 715 (the glide of 1 loops); the ring volleys 720 and 721 (1 and 2 loop); the
// drifting hover 725 and the attacks 730..733, played once and striking at frames 5..7; the declaration 770 at frame 3; the
// swaying idle 780; the lying pose 139 of the scenario's prop; the scenario pose 788 in 29 sequences (the poses the codes choose hold, the
// fall of 15 runs on through its landing and rise into the hold of 6 again, 26..28 run out into the
// idle); the launch 791, the drop 795 and the slides 797 and 798. Objects: 900 and 910 (the charge
// points 0 and 14, flashes 1, 4 and 15, particles 2, 3 and 10..13, the falling shots 5..7 hitting,
// fragments 8, 9, 16 and 17).
#include "tools/datakit/content/fighters/elbrin/elbrin_pattern.h"

using namespace elbrin_pattern;

namespace {

constexpr ObjectHit kStoryShotHit{{-24, -24, 24, 48}, 100, 10, 3};
constexpr ObjectHit kLargeShotHit{{-50, -50, 50, 100}, 200, 14, 4};

// The strike of his story attacks 730..733, a boss's blow.
constexpr attacks::Hit kStoryStrike{{0, -150, 170, -30}, 500, 800, 18, 8, 1, 400, attacks::kMid | attacks::kMayCounter};

// A story move's sequence: his hand (60 ahead, 120 up) the effect point, free to be hit.
PatternSequence StoryMove(Pose pose, int frames, bool loop) {
    return WithEffectPoint(PoseRun(pose, frames, 3, loop), 60, 120);
}

// A story attack: twelve frames of 3 in the pose, striking on frames 5..7; like the other story
// moves, no frame of it takes input.
PatternSequence StoryStrike(Pose pose) {
    PatternSequence sequence = WithEffectPoint(attacks::Timed(pose, 12, 3, 5, 3, &kStoryStrike, kMovementLevel), 60, 120);
    for (PatternFrame& frame : sequence.frames)
        frame.stateFlags &= ~attacks::kTakesAttackInput;
    return sequence;
}

void AddStoryMoves(PatternManifest& manifest) {
    PutAction(
        manifest,
        {707, {StoryMove(kPoseWalk, 4, kOnce), StoryMove(kPoseWalk, 2, kLoop), StoryMove(kPoseCrouch, 4, kOnce)}});
    PutAction(
        manifest,
        {708, {StoryMove(kPoseCrouch, 2, kOnce), StoryMove(kPoseJump, 2, kLoop), StoryMove(kPoseCrouch, 4, kOnce)}});
    // 710, 711: 0 the rise, 1 the barrage, 2 the turn, 3 the aimed fan, 4 the rest, 5 the hand-over.
    for (int32_t id : {710, 711})
        PutAction(manifest, {id,
                             {StoryMove(kPoseGuard, 4, kOnce), StoryMove(kPoseGuard, 2, kLoop),
                              StoryMove(kPoseStand, 3, kOnce), StoryMove(kPoseGuard, 2, kLoop),
                              StoryMove(kPoseStand, 3, kOnce), StoryMove(kPoseStand, 2, kOnce)}});
    // 712: 0 the rise, 1 the gathering, 2 the turn, 3 the spray, 4 the rest, 5 the fall.
    PutAction(manifest,
              {712,
               {StoryMove(kPoseGuard, 4, kOnce), StoryMove(kPoseGuard, 2, kLoop), StoryMove(kPoseStand, 3, kOnce),
                StoryMove(kPoseGuard, 2, kLoop), StoryMove(kPoseStand, 2, kLoop), StoryMove(kPoseJump, 3, kOnce)}});
    // 715: 0 the start, 1 the glide, 2 the stop.
    PutAction(manifest,
              {715, {StoryMove(kPoseJump, 2, kOnce), StoryMove(kPoseJump, 2, kLoop), StoryMove(kPoseJump, 6, kOnce)}});
    // 720, 721: 0 the start, 1 the volleys, 2 the wait, 3 the end.
    for (int32_t id : {720, 721})
        PutAction(manifest, {id,
                             {StoryMove(kPoseGuard, 3, kOnce), StoryMove(kPoseGuard, 2, kLoop),
                              StoryMove(kPoseStand, 2, kLoop), StoryMove(kPoseStand, 3, kOnce)}});
    PutAction(manifest, {725, {StoryMove(kPoseJump, 10, kOnce)}});
    for (int32_t id : {730, 731, 732, 733})
        PutAction(manifest, {id, {StoryStrike(kPoseWalk)}});
    PutAction(manifest, {770, {StoryMove(kPoseGuard, 10, kOnce)}});
}

void AddScenarioPoses(PatternManifest& manifest) {
    PutAction(manifest, {780, {PoseRun(kPoseWalk, 8, 4, kOnce)}});
    // 139: lying on the scenario's prop, carried while it lies and flies, then up again.
    PutAction(manifest, {139, {PoseRun(kPoseDown, 30, 4, kOnce)}});
    std::vector<PatternSequence> pose;
    for (int sequence = 0; sequence <= 28; ++sequence) {
        // The poses the codes choose hold until the next code; 15..21 run on (the fall, the landing,
        // the rise and its fall, the 60-frame wait), as do 22 (the crouch before the leap of 23,
        // which falls in 25), 23, 24 and 26..28.
        const bool holds = sequence == 1 || sequence == 3 || sequence == 5 || sequence == 6 || sequence == 7 ||
                           sequence == 9 || sequence == 11 || sequence == 13 || sequence == 15 ||
                           sequence == 17 || sequence == 18 || sequence == 20 || sequence == 25;
        const bool airborne = sequence == 15 || sequence == 17 || sequence == 18 || (sequence >= 22 && sequence <= 25);
        pose.push_back(PoseRun(airborne ? kPoseJump : sequence % 2 == 0 ? kPoseStand : kPoseGuard, 2, 4,
                               holds ? kLoop : kOnce));
    }
    PutAction(manifest, {788, std::move(pose)});
    PutAction(manifest, {791, {PoseRun(kPoseCrouch, 3, 3, kOnce), PoseRun(kPoseJump, 10, 4, kOnce)}});
    PutAction(manifest, {795, {PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 3, 4, kOnce)}});
    PutAction(manifest, {797, {PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 8, 3, kOnce)}});
    PutAction(manifest,
              {798,
               {PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 2, 4, kLoop), PoseRun(kPoseJump, 2, 3, kOnce),
                PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 4, 4, kOnce)}});
}

// 900 (sequences 0..14) and 910 (0..17).
void AddStoryObjects(PatternManifest& manifest) {
    const PatternSequence held = ObjectSequence({3, 3}, kLoop);
    const PatternSequence shot = ObjectSequence({3, 3}, kLoop, &kStoryShotHit);
    for (int32_t id : {900, 910}) {
        std::vector<PatternSequence> sequences;
        for (int sequence = 0; sequence <= 17; ++sequence) {
            const bool hits = sequence == 5 || sequence == 6 || sequence == 7;
            if (id == 910 && sequence == 6)
                sequences.push_back(ObjectSequence({3, 3}, kLoop, &kLargeShotHit));
            else
                sequences.push_back(hits ? shot : held);
        }
        manifest.actions.push_back({id, std::move(sequences)});
    }
}

}  // namespace

void AddElbrinStoryActions(PatternManifest& manifest) {
    AddStoryMoves(manifest);
    AddScenarioPoses(manifest);
    AddStoryObjects(manifest);
}
