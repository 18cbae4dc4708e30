// Ombrel's special moves 500-571: the sequences and frames each handler times its steps by (the
// frame numbers below are the handler's), the strikes of the moves that hit with her body, and the
// levels the move starter compares. The ground moves that end as their sequence 0 runs out have a
// short sequence 1 that is never shown; the air moves fall when their sequence 0 runs out and land
// into a landing pose. Sequences a handler waits in until something happens loop.
#include "tools/datakit/content/fighters/ombrel/ombrel_pattern.h"

using namespace ombrel_pattern;
using namespace stand_in_pattern::attacks;

namespace {

// The grab reaches up and ahead for an opponent in the air; the strikes of slot 3 hit with her
// parasol.
constexpr Hit kGrab{{0, -260, 130, -60}, 100, 1000, 10, 4, 1, 0, kMid};
constexpr Hit kSkillDashStrike{{10, -120, 140, -20}, 450, 850, 16, 8, 1, 500, kMid};
constexpr Hit kStrongStrike{{10, -140, 160, -10}, 650, 800, 20, 10, 1, 700, kMid};
// The spin sweeps wide: she slides back as it turns.
constexpr Hit kSpin{{-60, -200, 220, 0}, 300, 900, 14, 6, 1, 300, kMid};
constexpr Hit kUpperStrike{{0, -200, 120, 0}, 550, 850, 18, 8, 1, 500, kMid};

PatternSequence Poses(Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelSkill);
}

PatternSequence HeldPoses(Pose pose, std::initializer_list<int16_t> durations) {
    return Loop(Frames(pose, durations), kLevelSkill);
}

// Frames of the durations, those from `first` on striking with `hit`.
PatternSequence StrikesFrom(Pose pose, std::initializer_list<int16_t> durations, size_t first, const Hit& hit,
                            bool loop = false) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = first; i < frames.size(); ++i)
        frames[i] = Active(pose, frames[i].duration, hit);
    return loop ? Loop(std::move(frames), kLevelSkill) : Run(std::move(frames), kLevelSkill);
}

// The point of every frame (frame parameters 4 and 5) where the grab holds the opponent.
PatternSequence Holding(PatternSequence sequence, int32_t forward, int32_t up) {
    for (PatternFrame& frame : sequence.frames)
        frame = WithSpawnPoint(frame, forward, up);
    return sequence;
}

PatternSequence Landing() {
    return Run(Frames(kPoseCrouch, {3, 6}, kTakesAttackInput), kLevelSkill);
}

PatternSequence Unseen() {
    return Poses(kPoseStand, {1});
}

void AddSlot0(PatternManifest& manifest) {
    // 500, 501, 505, 506: the throw at 4.
    for (int32_t id : {500, 501, 505, 506})
        manifest.actions.push_back({id, {Poses(kPoseStand, {2, 2, 2, 2, 3, 4, 6, 8}), Unseen()}});
    // 502, 503, 507, 508: the throw at 4, the fall from 11 (landing only from there on).
    for (int32_t id : {502, 503, 507, 508})
        manifest.actions.push_back(
            {id, {Poses(kPoseJump, {2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 30}), Poses(kPoseJump, {4}), Landing()}});
    // 510: the stream from 3 for thirty frames.
    manifest.actions.push_back({510, {Poses(kPoseGuard, {2, 2, 2, 4, 30, 8}), Unseen()}});
    // 512: the stream from 3, the fall from 11; a landing in 0 goes on in 1.
    manifest.actions.push_back(
        {512, {Poses(kPoseGuard, {2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 30}), Poses(kPoseCrouch, {3, 8})}});
    // 511, 513: the wind-up, then the leap back with the stream until the landing.
    for (int32_t id : {511, 513})
        manifest.actions.push_back({id, {Poses(kPoseCrouch, {2, 2, 3}), HeldPoses(kPoseJump, {4, 4})}});
}

void AddSlot1(PatternManifest& manifest) {
    // 520, 521: the beams at 6, held out through frame 14, the hub through 16.
    const PatternSequence beams = Poses(kPoseGuard, {2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 8});
    for (int32_t id : {520, 521})
        manifest.actions.push_back({id, {beams, Unseen()}});
    // 522, 523: the same in the air, the fall from 17.
    const PatternSequence airBeams = Poses(kPoseJump, {2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 30});
    for (int32_t id : {522, 523})
        manifest.actions.push_back({id, {airBeams, Poses(kPoseJump, {4}), Landing()}});
    // 525, 526: the sphere at 6.
    for (int32_t id : {525, 526})
        manifest.actions.push_back({id, {Poses(kPoseGuard, {2, 2, 2, 2, 2, 2, 4, 6, 10}), Unseen()}});
    // 530, 531: the balls from 7, six frames apart.
    for (int32_t id : {530, 531})
        manifest.actions.push_back({id, {Poses(kPoseStand, {2, 2, 2, 2, 2, 2, 2, 3, 32})}});
}

void AddSlot2(PatternManifest& manifest) {
    // 540, 541: the six orbs as 1 begins.
    for (int32_t id : {540, 541})
        manifest.actions.push_back({id, {Poses(kPoseGuard, {2, 2, 3}), Poses(kPoseGuard, {4, 4, 20})}});
    // 542, 543: the same in the air, the fall from 3, the landing 4.
    for (int32_t id : {542, 543})
        manifest.actions.push_back({id,
                                    {Poses(kPoseJump, {2, 2, 3}), Poses(kPoseJump, {4, 4, 20}), Poses(kPoseJump, {6}),
                                     Poses(kPoseJump, {12}), Landing()}});
    // 545, 546: the core as 1 begins, held in 1, the recovery 2.
    for (int32_t id : {545, 546})
        manifest.actions.push_back(
            {id, {Poses(kPoseGuard, {2, 2, 3}), HeldPoses(kPoseGuard, {4, 4}), Poses(kPoseStand, {4, 8})}});
    // 550, 551: 0 the crouch, 1 the rising reach (catching), 2 the missed fall, 3 the carry, 4 the
    // throw at 1, 5 the fall after it, 6 the landing. The caught opponent is held at the frames'
    // point.
    for (int32_t id : {550, 551})
        manifest.actions.push_back(
            {id,
             {Poses(kPoseCrouch, {2, 2, 3}), StrikesFrom(kPoseJump, {4, 4}, 0, kGrab, true), Poses(kPoseJump, {40}),
              Holding(HeldPoses(kPoseGuard, {4, 4}), 67, 150), Holding(Poses(kPoseGuard, {4, 3, 8}), 80, 120),
              HeldPoses(kPoseJump, {4, 4}), Landing()}});
}

void AddSlot3(PatternManifest& manifest) {
    // 560, 561: 0 the crouch, 1 the dash, 2 the strike, 3 the strong strike with the burst at 2.
    for (int32_t id : {560, 561})
        manifest.actions.push_back({id,
                                    {Poses(kPoseCrouch, {2, 3}), HeldPoses(kPoseWalk, {3, 3}),
                                     StrikesFrom(kPoseWalk, {2, 3, 3, 3, 3, 6, 8}, 1, kSkillDashStrike),
                                     StrikesFrom(kPoseWalk, {2, 3, 3, 3, 3, 3, 6, 8}, 1, kStrongStrike)}});
    // 565, 566: the spin from 2 to 6 (sequence 1 the strong one).
    for (int32_t id : {565, 566})
        manifest.actions.push_back({id,
                                    {StrikesFrom(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 6, 8}, 2, kSpin),
                                     StrikesFrom(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 6, 8}, 2, kSpin)}});
    // 570: the strike at 8 of whichever sequence the card's level starts.
    const PatternSequence upper = StrikesFrom(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 8}, 8, kUpperStrike);
    manifest.actions.push_back({570, {upper, upper, upper}});
    // 571: two wind-ups, then the strike at 1 of 2, 3 or 4.
    const PatternSequence strike = StrikesFrom(kPoseGuard, {2, 3, 3, 3, 8}, 1, kUpperStrike);
    manifest.actions.push_back(
        {571, {Poses(kPoseCrouch, {2, 2, 2}), Poses(kPoseGuard, {2, 2, 2}), strike, strike, strike}});
}

}  // namespace

void AddOmbrelSkillActions(PatternManifest& manifest) {
    AddSlot0(manifest);
    AddSlot1(manifest);
    AddSlot2(manifest);
    AddSlot3(manifest);
}
