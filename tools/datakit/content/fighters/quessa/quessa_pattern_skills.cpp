// Quessa's skills beside the dash skill: 505-531 (move slots 0 and 1) and 540-573 (slots 2 and
// 3). Each action has the sequences and frames its handler times its steps by; sequences the
// handler leaves by itself (a hold, a rise, a fall until the landing) loop. Most of these skills
// hit through their objects; the rising moves 520 / 521 also strike with the body.
//
// Level: every skill 40, cancelling only into a higher level. The frames where the bomb 822
// leaves carry their spawn point.
#include "tools/datakit/content/fighters/quessa/quessa_pattern.h"

using namespace quessa_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kRisingBody{{-10, -200, 80, -40}, 500, 850, 18, 8, 1, 300, kMid | kMayCounter};

PatternSequence Once(Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelSkill);
}
PatternSequence Looping(Pose pose, std::initializer_list<int16_t> durations) {
    return Loop(Frames(pose, durations), kLevelSkill);
}

// ---- Move slots 0 and 1 ----

void AddSlotZeroAndOne(PatternManifest& manifest) {
    // 505, 506: 0 wind-up, 1 the hop (the cannon fires as it begins), 2 the air until the
    // landing, 3 the landing.
    for (int32_t id : {505, 506})
        manifest.actions.push_back(
            {id, {Once(kStand, {3, 3, 3}), Once(kAir, {4, 4}), Looping(kAir, {4}), Once(kCrouch, {4, 6})}});
    // 510-513: 0 wind-up, 1 the spinning dive (ended by three turns), 2 and 3 the air (3 falls
    // after 23 frames), 4 the landing.
    for (int32_t id : {510, 511, 512, 513})
        manifest.actions.push_back({id,
                                    {Once(id < 512 ? kCrouch : kAir, {3, 3, 3}), Looping(kAir, {3, 3}),
                                     Once(kAir, {4, 4}), Looping(kAir, {4}), Once(kCrouch, {4, 6})}});
    // 520, 521: 0 wind-up, 1 the rise that strikes (ended after 20 frames), 2 the top, 3 the
    // fall until the landing, 4 the landing; 525, 526 rise without striking: their glow hits.
    for (int32_t id : {520, 521, 525, 526}) {
        const bool strikes = id < 525;
        PatternSequence rise = strikes ? Loop({Active(kAir, 3, kRisingBody), Active(kAir, 3, kRisingBody)}, kLevelSkill)
                                       : Looping(kAir, {3, 3});
        manifest.actions.push_back({id,
                                    {Once(kCrouch, {3, 3, 3}), std::move(rise), Once(kAir, {4, 4}), Looping(kAir, {4}),
                                     Once(kCrouch, {4, 6})}});
    }
    // 530, 531: one sequence; frame 5 fires the canister, which bursts after the move is over.
    for (int32_t id : {530, 531})
        manifest.actions.push_back({id, {Once(kStand, {2, 2, 2, 2, 2, 3, 4, 4})}});
}

// ---- Move slots 2 and 3 ----

// The frames of a throw: `fire` frames of 2 before the throwing frame (which carries the spawn
// point), then the frames after it.
std::vector<PatternFrame> Throw(Pose pose, int fire, std::initializer_list<int16_t> after) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < fire; ++i)
        frames.push_back(PoseFrame(pose, 2));
    frames.push_back(WithSpawnPoint(PoseFrame(pose, 3), 70, 150));
    for (const int16_t d : after)
        frames.push_back(PoseFrame(pose, d));
    return frames;
}

void AddSlotTwo(PatternManifest& manifest) {
    // 540, 541: 0 wind-up, 1 the charge (held up to 60 frames), 2 the throw at frame 1, 3 the
    // recovery; 542, 543 the same in the air, 2 falling from frame 4 until the landing 3.
    for (int32_t id : {540, 541})
        manifest.actions.push_back(
            {id, {Once(kStand, {3, 3}), Looping(kHold, {3, 3}), Once(kStand, {2, 4, 4}), Once(kStand, {4, 6})}});
    for (int32_t id : {542, 543})
        manifest.actions.push_back(
            {id, {Once(kAir, {3, 3}), Looping(kHold, {3, 3}), Once(kAir, {2, 3, 3, 3, 3, 30}), Once(kCrouch, {4, 6})}});
    // 545, 546: 0 wind-up, 1 a pause, 2 the throw at frame 2, 3 the recovery; 550, 551 the
    // same, 1 held 3 or 9 frames and the bomb at frame 3.
    for (int32_t id : {545, 546})
        manifest.actions.push_back(
            {id, {Once(kStand, {3, 3}), Once(kHold, {3}), Once(kStand, {2, 2, 4, 4}), Once(kStand, {4, 6})}});
    for (int32_t id : {550, 551})
        manifest.actions.push_back({id,
                                    {Once(kStand, {3, 3}), Looping(kHold, {3}),
                                     Run(Throw(kStand, 3, {4, 4}), kLevelSkill), Once(kStand, {4, 6})}});
    // 547, 548, 552, 553: 0 the throw in the air at frame 6 and the fall until the landing 1.
    for (int32_t id : {547, 548, 552, 553})
        manifest.actions.push_back({id, {Run(Throw(kAir, 6, {40}), kLevelSkill), Once(kCrouch, {4, 6})}});
}

void AddSlotThree(PatternManifest& manifest) {
    // 560-563: 0 wind-up, 1 the hold window (up to 25 frames), 2 the burst begins at frame 2,
    // 3 the burst held, 4 the burst's end (air: gravity from frame 5), 5 the air landing.
    for (int32_t id : {560, 561, 562, 563}) {
        const Pose pose = id < 562 ? kStand : kAir;
        PatternAction action{id,
                             {Once(pose, {3, 3}), Looping(kHold, {3, 3}), Once(pose, {2, 2, 6}), Looping(pose, {3, 3}),
                              Once(pose, {4, 4, 4, 4, 4, 8})}};
        if (id >= 562)
            action.sequences.push_back(Once(kCrouch, {4, 6}));
        manifest.actions.push_back(std::move(action));
    }
    // 565-568: 0 wind-up, 1 the hold window, 2 the beam at frame 2, 3 the beam held (40
    // frames), 4 the end; 570-573 the same with the blade ball, 3 waiting 10 or 20 frames.
    for (int32_t id : {565, 566, 567, 568, 570, 571, 572, 573}) {
        const bool air = id == 567 || id == 568 || id >= 572;
        const Pose pose = air ? kAir : kStand;
        PatternAction action{id,
                             {Once(pose, {3, 3}), Looping(kHold, {3, 3}), Once(pose, {2, 2, 4}), Looping(pose, {3, 3}),
                              Once(pose, {4, 4, 4, 4, 4, 8})}};
        if (air)
            action.sequences.push_back(Once(kCrouch, {4, 6}));
        manifest.actions.push_back(std::move(action));
    }
}

}  // namespace

void AddQuessaSkillActions(PatternManifest& manifest) {
    AddSlotZeroAndOne(manifest);
    AddSlotTwo(manifest);
    AddSlotThree(manifest);
}
