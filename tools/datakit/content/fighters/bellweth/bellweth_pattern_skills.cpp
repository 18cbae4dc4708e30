// Bellweth's skills 500-571 and her air forms 562, 567: the sequences and frames their handlers
// time their steps by (the frame numbers below are the handler's), the attack boxes of the moves
// that strike with her body (the spin 525, 526, the rush 530, 531, the pull's follow-ups), and the
// level the move starter compares.
#include <vector>

#include "tools/datakit/content/fighters/bellweth/bellweth_pattern.h"

using namespace bellweth_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSkill = 40;
constexpr Hit kSpin{{-60, -150, 160, 0}, 150, 900, 12, 4, 1, 200, kMid};
constexpr Hit kRush{{0, -130, 150, 0}, 400, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kPullStrike{{0, -140, 170, 0}, 500, 850, 16, 8, 1, 400, kMid};

// `lead` frames of 2, then a frame lasting `hold` (an event's frame the move stays in), then the
// recovery.
PatternSequence TimedSkill(Pose pose, int lead, int16_t hold, int tail = 2) {
    return Run(Concat(Concat(Ticks(pose, lead, 2), {After(pose, hold)}), Ticks(pose, tail, 6)), kLevelSkill);
}

PatternSequence LoopingSkill(Pose pose) {
    return Loop(Ticks(pose, 2, 4), kLevelSkill);
}

PatternSequence Striking(Pose pose, const Hit& hit, bool loop, int frames = 2) {
    std::vector<PatternFrame> active;
    for (int i = 0; i < frames; ++i)
        active.push_back(Active(pose, 3, hit));
    return loop ? Loop(std::move(active), kLevelSkill) : Run(std::move(active), kLevelSkill);
}

// The landing pose of the air skills.
PatternSequence Landing() {
    return Run(Frames(kPoseCrouch, {3, 6}, kTakesAttackInput), kLevelSkill);
}

void AddSlot0(PatternManifest& manifest) {
    // 500 fires at 9, 501 at 10; 505 strikes at 7, 506 at 10; 510, 511 at 9.
    for (const auto& [id, fire] : {std::pair{500, 9}, {501, 10}, {505, 7}, {506, 10}, {510, 9}, {511, 9}})
        manifest.actions.push_back({id, {TimedSkill(kPoseStand, fire, 12), TimedSkill(kPoseStand, 1, 4)}});
    // 507, 508: the strike at 5, falling from 11 (508) or 12 (507); the landing pose.
    for (int32_t id : {507, 508})
        manifest.actions.push_back({id,
                                    {Run(Concat(Ticks(kPoseJump, 5, 2), Ticks(kPoseJump, 10, 3)), kLevelSkill),
                                     Run(Ticks(kPoseJump, 2, 6), kLevelSkill), Landing()}});
}

void AddSlot1(PatternManifest& manifest) {
    // 520, 521: the throw from 10, eight stones a third frame apart.
    for (int32_t id : {520, 521})
        manifest.actions.push_back({id, {TimedSkill(kPoseStand, 10, 30)}});
    // 525, 526: the wind-up (526 steps in at 5), the spin (1), its end (2), the stronger spin (3),
    // its end (4).
    for (int32_t id : {525, 526})
        manifest.actions.push_back(
            {id,
             {TimedSkill(kPoseStand, 6, 2, 0), Striking(kPoseGuard, kSpin, true), TimedSkill(kPoseStand, 1, 6),
              Striking(kPoseGuard, kSpin, true), TimedSkill(kPoseStand, 1, 6)}});
    // 530, 531: the step back (0, moving off at 2, braking from 7), the rush (1), the
    // follow-through (2) and its hop back (3), the landing (4), the A follow-up (5) and its hop
    // (6), the other follow-up (7) and its hop (8); the hops last until the landing.
    for (int32_t id : {530, 531})
        manifest.actions.push_back(
            {id,
             {TimedSkill(kPoseCrouch, 8, 4, 0), Striking(kPoseWalk, kRush, true), Striking(kPoseWalk, kRush, false, 3),
              Loop(Ticks(kPoseJump, 8, 2), kLevelSkill), TimedSkill(kPoseCrouch, 1, 6),
              Striking(kPoseWalk, kRush, false, 3), Loop(Ticks(kPoseJump, 8, 2), kLevelSkill),
              Striking(kPoseJump, kRush, false, 3), Loop(Ticks(kPoseJump, 8, 2), kLevelSkill)}});
}

void AddSlot2(PatternManifest& manifest) {
    // 540, 542 wait after the exchange (in 2), 541, 543 before it (in 1); then the recovery (3) on
    // the floor or the fall (4).
    for (int32_t id : {540, 541, 542, 543}) {
        const bool waitsFirst = id == 541 || id == 543;
        const Pose pose = id >= 542 ? kPoseJump : kPoseStand;
        manifest.actions.push_back(
            {id,
             {TimedSkill(pose, 3, 4, 0), waitsFirst ? LoopingSkill(pose) : TimedSkill(pose, 1, 4, 0),
              waitsFirst ? TimedSkill(pose, 1, 4, 0) : LoopingSkill(pose), TimedSkill(kPoseStand, 1, 6),
              Run(Concat(Ticks(kPoseJump, 2, 3), Ticks(kPoseJump, 2, 30)), kLevelSkill)}});
    }
    // 545, 546: the held test at 7, the column at 10; held: at 4 of sequence 1.
    for (int32_t id : {545, 546})
        manifest.actions.push_back({id, {TimedSkill(kPoseStand, 10, 10), TimedSkill(kPoseGuard, 4, 10)}});
    // 550, 551: the pull from 4 (paid at 5), held in 1, let go in 2 (the strike, the ring at 3);
    // the follow-ups 3..5 strike.
    for (int32_t id : {550, 551})
        manifest.actions.push_back(
            {id,
             {TimedSkill(kPoseStand, 5, 4, 0), LoopingSkill(kPoseGuard),
              Run(Concat(std::vector<PatternFrame>(3, Active(kPoseWalk, 2, kPullStrike)), Ticks(kPoseStand, 2, 6)),
                  kLevelSkill),
              Striking(kPoseWalk, kPullStrike, false, 3), Striking(kPoseWalk, kPullStrike, false, 4),
              Striking(kPoseWalk, kPullStrike, false, 5)}});
}

void AddSlot3(PatternManifest& manifest) {
    // 560, 561: the held test at 3, the first volley from 5; held: both volleys from 2 of 1.
    for (int32_t id : {560, 561})
        manifest.actions.push_back({id, {TimedSkill(kPoseStand, 5, 30), TimedSkill(kPoseGuard, 2, 48)}});
    // 565, 566: the held test at 3, the orb from 4; held: two from 2 of 1.
    for (int32_t id : {565, 566})
        manifest.actions.push_back({id, {TimedSkill(kPoseStand, 4, 8), TimedSkill(kPoseGuard, 2, 14)}});
    // 570 releases at 7, 571 at 11.
    for (const auto& [id, fire] : {std::pair{570, 7}, {571, 11}})
        manifest.actions.push_back({id, {TimedSkill(kPoseStand, fire, 10)}});
    // 562, 567: the poses of sequences 0..4 in the air (1 and 3 held until let go, 2 acting at its
    // frame 2, 4 falling from its frame 5), the landing pose 5.
    for (int32_t id : {562, 567})
        manifest.actions.push_back(
            {id,
             {Run(Ticks(kPoseJump, 2, 3), kLevelSkill), LoopingSkill(kPoseJump),
              Run(Ticks(kPoseJump, 4, 3), kLevelSkill), LoopingSkill(kPoseJump),
              Run(Concat(Ticks(kPoseJump, 5, 2), Ticks(kPoseJump, 1, 40)), kLevelSkill), Landing()}});
}

}  // namespace

void AddBellwethSkillActions(PatternManifest& manifest) {
    AddSlot0(manifest);
    AddSlot1(manifest);
    AddSlot2(manifest);
    AddSlot3(manifest);
}
