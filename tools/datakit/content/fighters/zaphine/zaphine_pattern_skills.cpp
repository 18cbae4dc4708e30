// Zaphine's special moves 500-571 and the bounce 564: the sequences and frames each handler times
// its steps by (the frame numbers below are the handler's), the strikes of the moves that hit with
// her body, and the levels the move starter compares. Sequences a handler waits in until something
// happens (a landing, a hold, a pull) loop.
#include "tools/datakit/content/fighters/zaphine/zaphine_pattern.h"

using namespace zaphine_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kDash{{0, -100, 110, -10}, 400, 850, 16, 8, 1, 500, kMid};
constexpr Hit kRush{{10, -100, 130, -20}, 300, 900, 14, 6, 1, 300, kMid};
constexpr Hit kRushEnd{{10, -110, 150, -10}, 450, 800, 18, 8, 1, 700, kMid};
constexpr Hit kRising{{-10, -170, 90, -10}, 250, 900, 14, 5, 1, 200, kMid};
constexpr Hit kGrab{{0, -100, 70, 0}, 100, 1000, 10, 4, 1, 0, kMid};
constexpr Hit kDive{{-30, -60, 80, 30}, 550, 850, 18, 8, 1, 400, kOverhead};
constexpr Hit kStomp{{-60, -40, 60, 20}, 450, 850, 16, 8, 1, 400, kOverhead};

// The sequences of the special moves in one pose, at their level: played once, looping (a handler
// decides when it ends).
PatternSequence SkillStill(Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelSkill);
}

PatternSequence SkillWaiting(Pose pose, std::initializer_list<int16_t> durations) {
    return Loop(Frames(pose, durations), kLevelSkill);
}

// Frames of the durations, those from `from` to `to` striking with `hit`.
PatternSequence SkillStriking(Pose pose, std::initializer_list<int16_t> durations, size_t from, size_t to,
                              const Hit& hit, bool loop = false) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = from; i <= to && i < frames.size(); ++i)
        frames[i] = Active(pose, frames[i].duration, hit);
    return loop ? Loop(std::move(frames), kLevelSkill) : Run(std::move(frames), kLevelSkill);
}

void AddSlot0(PatternManifest& manifest) {
    // 500: 0 the crouch (jumping as 1 begins), 1 the jump, 2 the landing with its long frame 3.
    const PatternSequence takeOff = SkillStill(kPoseCrouch, {2, 2, 2, 2, 2});
    const PatternSequence jump = SkillStriking(kPoseJump, {3, 3, 3, 3, 3, 3}, 0, 5, kDash);
    const PatternSequence landing = SkillStill(kPoseCrouch, {3, 3, 3, 20, 4});
    manifest.actions.push_back({500, {takeOff, jump, landing}});
    // 501 jumps again from 3 into 4 and lands into 5.
    manifest.actions.push_back(
        {501, {takeOff, jump, SkillStill(kPoseCrouch, {3, 3}), SkillStill(kPoseCrouch, {3}), jump, landing}});
    // 505: the three stages 0, 1 and then 2 (B), 3 (C) or 4 (2 with B held).
    manifest.actions.push_back({505,
                                {SkillStriking(kPoseWalk, {2, 2, 2, 2, 2, 3, 3, 4, 4, 6}, 5, 6, kRush),
                                 SkillStriking(kPoseWalk, {2, 2, 2, 2, 2, 3, 3, 4, 4, 6}, 5, 6, kRush),
                                 SkillStriking(kPoseWalk, {2, 2, 2, 2, 2, 2, 3, 3, 3, 8}, 6, 8, kRushEnd),
                                 SkillStriking(kPoseWalk, {2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 8}, 7, 9, kRushEnd),
                                 SkillStriking(kPoseWalk, {2, 3, 3, 3, 8}, 1, 3, kRushEnd)}});
    manifest.actions.push_back({506, {SkillStriking(kPoseWalk, {2, 2, 2, 2, 2, 3, 3, 4, 4, 6}, 5, 6, kRush)}});
    // 510, 511: 0, 3, 4 the wind-ups (shorter by the card's level), 1 the dash, 2 the follow-up.
    const PatternSequence windUp = SkillStill(kPoseCrouch, {3, 3, 3, 3, 3, 3});
    for (int32_t id : {510, 511})
        manifest.actions.push_back(
            {id,
             {windUp, SkillStriking(kPoseWalk, {3, 3, 3, 3, 3, 3}, 0, 5, kDash),
              SkillStriking(kPoseWalk, {2, 2, 2, 3, 3, 6}, 3, 4, kRushEnd), SkillStill(kPoseCrouch, {3, 3, 3, 3, 3}),
              SkillStill(kPoseCrouch, {2, 2, 2, 2, 2})}});
}

void AddSlot1(PatternManifest& manifest) {
    // 520, 521: the charge at 3, the ring at 5; charged: the ring at 3.
    for (int32_t id : {520, 521})
        manifest.actions.push_back(
            {id, {SkillStill(kPoseStand, {3, 3, 3, 3, 3, 3, 8}), SkillStill(kPoseGuard, {3, 3, 3, 3, 8})}});
    // 525..528: 0 the wind-up, 1 the throw, 2 the hold, 3 the return; the thrown claw's 4 the pull's
    // start, 5 the pull, 6 the launch; the air forms land into 4 (527) or 7 (528).
    const PatternSequence windUp = SkillStill(kPoseStand, {2, 2, 2});
    const PatternSequence throwing = SkillStill(kPoseWalk, {3, 3});
    const PatternSequence holding = SkillWaiting(kPoseWalk, {4, 4});
    const PatternSequence back = SkillStill(kPoseStand, {3, 3, 3, 3, 3, 3, 3, 3});
    const PatternSequence pullStart = SkillStill(kPoseCrouch, {3, 3});
    const PatternSequence pulling = SkillWaiting(kPoseJump, {4, 4});
    const PatternSequence launched = SkillStill(kPoseJump, {4, 4});
    const PatternSequence landing = SkillStill(kPoseCrouch, {3, 5});
    manifest.actions.push_back({525, {windUp, throwing, holding, back}});
    manifest.actions.push_back({526, {windUp, throwing, holding, back, pullStart, pulling, launched}});
    manifest.actions.push_back({527, {windUp, throwing, holding, SkillStill(kPoseJump, {3, 3, 3, 3, 8}), landing}});
    manifest.actions.push_back({528,
                                {windUp, throwing, holding, SkillStill(kPoseJump, {3, 3, 3, 3, 3, 8}), pullStart,
                                 pulling, launched, landing}});
    // 530, 531: the charge at 10, the lances at 12; charged: at 3.
    for (int32_t id : {530, 531})
        manifest.actions.push_back({id,
                                    {SkillStill(kPoseStand, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 8}),
                                     SkillStill(kPoseGuard, {3, 3, 3, 3, 8})}});
}

void AddSlot2(PatternManifest& manifest) {
    // 540, 541: 0 the start-up, 1..5 the rise and fall (1..3 striking), 6 the landing.
    for (int32_t id : {540, 541})
        manifest.actions.push_back(
            {id,
             {SkillStill(kPoseCrouch, {2, 2, 2}), SkillStriking(kPoseJump, {3, 3}, 0, 1, kRising),
              SkillStriking(kPoseJump, {3, 3, 3, 3}, 0, 3, kRising),
              SkillStriking(kPoseJump, {3, 3, 3, 3}, 0, 3, kRising), SkillStill(kPoseJump, {4, 4}),
              SkillWaiting(kPoseJump, {4, 4}), SkillStill(kPoseCrouch, {3, 6})}});
    // 545, 546: the pillar at 4.
    for (int32_t id : {545, 546})
        manifest.actions.push_back({id, {SkillStill(kPoseStand, {3, 3, 3, 3, 4, 6, 8})}});
    // 550, 551: 0 the lunge (catching from 5 to 12), 1 the catch (effect point at 4), 2 the drain,
    // 3 the throw at 2, 4 the jump back, 5 the landing.
    for (int32_t id : {550, 551})
        manifest.actions.push_back(
            {id,
             {SkillStriking(kPoseWalk, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 8}, 5, 12, kGrab),
              WithPoint(SkillStill(kPoseGuard, {3, 3, 3, 3, 3, 3}), 50, 80),
              WithPoint(SkillWaiting(kPoseGuard, {4, 4}), 50, 80),
              WithPoint(SkillStill(kPoseWalk, {3, 3, 3, 6}), 50, 80), SkillWaiting(kPoseJump, {4, 4}),
              SkillStill(kPoseCrouch, {3, 6})}});
}

void AddSlot3(PatternManifest& manifest) {
    // 560, 561: 0 the crouch, 1 and 2 the hop, 3 the wall cling (its frame 2 long), 4 the dive,
    // 5 the landing. 564: the bounce, its landing 3.
    for (int32_t id : {560, 561})
        manifest.actions.push_back(
            {id,
             {SkillStill(kPoseCrouch, {2, 2, 2}), SkillStill(kPoseJump, {3, 3, 3}), SkillWaiting(kPoseJump, {4, 4}),
              SkillStill(kPoseGuard, {3, 3, 24, 3}), SkillStriking(kPoseJump, {4, 4}, 0, 1, kDive, true),
              SkillStill(kPoseCrouch, {3, 3, 6})}});
    manifest.actions.push_back({564,
                                {SkillStill(kPoseJump, {3}), SkillStill(kPoseJump, {3}),
                                 SkillWaiting(kPoseJump, {4, 4}), SkillStill(kPoseCrouch, {3, 6})}});
    // 565, 566: 0 the crouch, 1 the rise, 2 the hang, 3 the stomp down, 4 and 5 the bounce, 6 the
    // landing.
    for (int32_t id : {565, 566})
        manifest.actions.push_back(
            {id,
             {SkillStill(kPoseCrouch, {2, 2, 2}), SkillStill(kPoseJump, {2, 2, 2, 2}), SkillStill(kPoseJump, {4, 4}),
              SkillStriking(kPoseJump, {4, 4}, 0, 1, kStomp, true), SkillStill(kPoseJump, {4, 4}),
              SkillWaiting(kPoseJump, {4, 4}), SkillStill(kPoseCrouch, {3, 6})}});
    // 570, 571: 0 the crouch, 1 the hop with the shots at 11, 2 the fall, 3 the landing. The shot
    // point rides on the hop's frames.
    for (int32_t id : {570, 571})
        manifest.actions.push_back(
            {id,
             {SkillStill(kPoseCrouch, {2, 2, 2}),
              WithPoint(SkillStill(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 4}), 60, 20),
              SkillWaiting(kPoseJump, {4, 4}), SkillStill(kPoseCrouch, {3, 6})}});
}

}  // namespace

PatternSequence zaphine_pattern::WithPoint(PatternSequence sequence, int32_t forward, int32_t up) {
    for (PatternFrame& frame : sequence.frames)
        frame = WithSpawnPoint(frame, forward, up);
    return sequence;
}

void AddZaphineSkillActions(PatternManifest& manifest) {
    AddSlot0(manifest);
    AddSlot1(manifest);
    AddSlot2(manifest);
    AddSlot3(manifest);
}
