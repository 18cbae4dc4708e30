// Hestra's special moves: slots 0 to 2 (the 236, 623 and 214 moves, below), and slot 3, the
// orders to the companion: 560 and 561 order at frame 5 of sequence 0 and hold sequence 1 for 15
// frames; 565, 566, 570 and 571 order at the start of
// sequence 1 and hold sequence 2 for 24 frames; the air forms 572 and 573 order at the start of 1,
// fall from 3 and land into 4.
#include "tools/datakit/content/fighters/hestra/hestra_pattern.h"

using namespace hestra_pattern;

namespace {

// The attack flag of a grab: tested against the body box, never guarded.
constexpr uint32_t kGrab = 0x80;

constexpr Strike kGrabHold{{0, -90, 70, -10}, 200, 20, 4, kGrab};
constexpr Strike kRisingSlash{{-10, -160, 110, -10}, 550, 20, 8, kMid};
constexpr Strike kRunSlash{{0, -110, 120, -20}, 350, 16, 6, kMid};
constexpr Strike kChainSlash{{0, -110, 130, -10}, 400, 16, 6, kMid};
constexpr Strike kDive{{-40, -90, 60, 20}, 600, 20, 8, kMid};
constexpr Strike kRushCut{{0, -110, 110, -20}, 700, 20, 8, kMid};
constexpr Strike kCounterCut{{0, -120, 140, -20}, 900, 24, 10, kMid};

// Frames of one pose at the skill level; from frame `inputFrom` on they take attack input (the
// move starter's follow-ups and cancels need it), with state flags added to all of them.
PatternSequence SkillFrames(Pose pose, std::initializer_list<int16_t> durations, bool loop = false, int inputFrom = -1,
                            uint32_t stateFlags = 0) {
    std::vector<PatternFrame> frames;
    int index = 0;
    for (int16_t duration : durations) {
        const uint32_t input = inputFrom >= 0 && index >= inputFrom ? kStateAcceptsInput : 0;
        frames.push_back(PoseFrame(pose, duration, input | stateFlags));
        ++index;
    }
    return Sequence(std::move(frames), loop ? 1 : 0, kLevelSkill, static_cast<int16_t>(kLevelSkill + 1));
}

// A rise that strikes all the way up.
PatternSequence Rise(std::initializer_list<int16_t> durations) {
    return Moves(kPoseJump, durations, kLevelSkill, false, &kRisingSlash, 0, 99);
}

// A slash of the chain striking from `hitFrom` to `hitTo`; from `inputFrom` on (-1 never) the
// frames take attack input, so that a second 214 sends the chain on.
PatternSequence Slashes(Pose pose, std::initializer_list<int16_t> durations, int hitFrom, int hitTo,
                        int inputFrom = -1) {
    PatternSequence sequence = SkillFrames(pose, durations, false, inputFrom);
    for (int i = hitFrom; i <= hitTo; ++i)
        GiveHit(sequence.frames[static_cast<size_t>(i)], kChainSlash.box, kChainSlash.damage, kChainSlash.hitStun,
                kChainSlash.hitStop, kChainSlash.flags);
    return sequence;
}

// Slot 0: the orb 500 fires at 3; the waves 505 / 506 at 6; the boomerangs 510 / 511 at 6, from
// the hand 60 ahead and 120 up.
void AddShotSkills(PatternManifest& manifest) {
    manifest.actions.push_back({500, {SkillFrames(kPoseStand, {3, 3, 3, 4, 6, 6, 6})}});
    for (int32_t id : {505, 506})
        manifest.actions.push_back({id, {SkillFrames(kPoseCrouch, {3, 3, 3, 3, 3, 3, 6, 6, 6})}});
    for (int32_t id : {510, 511})
        manifest.actions.push_back(
            {id, {WithPoint(SkillFrames(kPoseStand, {3, 3, 3, 3, 3, 3, 4, 6, 6, 6}), 6, 60, 120)}});
}

// Slot 1. 520: wind-up 0 (the slash box at 3), the rise 1 (level 2: 4, level 4: 5), the fall 2,
// the landing 3 whose end (into 4) ends the move. 521: a run of 16 frames (slash boxes at 3 and
// 14), the rise 1, the fall 2, the landing 3. 525 / 526: the grab at 2, 3 of 0 (of 2, 3 and 4 from
// level 2), the carry 1 (frames 1 to 5 move the opponent, 7 decides the rush). 529: the leap 1
// (looping until it lands) and the landing 2. 530 / 531: the stance 0 catching from frame 2, the
// answer 1 (the dash at 10, the strike at 11, the beam at 12).
void AddRisingSkills(PatternManifest& manifest) {
    const PatternSequence fall = SkillFrames(kPoseJump, {4}, true);
    const PatternSequence landing = SkillFrames(kPoseCrouch, {4, 4});
    manifest.actions.push_back({520,
                                {SkillFrames(kPoseCrouch, {3, 3, 3, 3, 3}), Rise({4, 4, 4, 4}), fall, landing,
                                 Rise({4, 4, 4, 4}), Rise({4, 4, 4, 4, 4})}});
    manifest.actions.push_back(
        {521,
         {Moves(kPoseWalk, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, kLevelSkill, false, &kRunSlash, 3, 15),
          Rise({4, 4, 4}), fall, landing}});
    const PatternSequence grab = Moves(kPoseWalk, {3, 3, 3, 3, 3, 4}, kLevelSkill, false, &kGrabHold, 2, 3);
    const PatternSequence carry = SkillFrames(kPoseGuard, {4, 4, 4, 4, 4, 4, 4, 6, 6});
    for (int32_t id : {525, 526})
        manifest.actions.push_back(
            {id,
             {grab, carry, Moves(kPoseWalk, {2, 2, 3, 3, 4}, kLevelSkill, false, &kGrabHold, 2, 3),
              Moves(kPoseWalk, {2, 2, 3, 4}, kLevelSkill, false, &kGrabHold, 2, 3),
              Moves(kPoseWalk, {2, 2, 3}, kLevelSkill, false, &kGrabHold, 2, 2)}});
    manifest.actions.push_back({529,
                                {SkillFrames(kPoseCrouch, {3, 3}),
                                 Moves(kPoseJump, {3, 3, 3, 3, 3, 3}, kLevelSkill, true, &kRushCut, 1, 4), landing}});
    const PatternSequence stance =
        SkillFrames(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, false, -1, kCatchesEveryAttack);
    const PatternSequence answer =
        Moves(kPoseWalk, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 6, 6, 6, 6, 6}, kLevelSkill, false, &kCounterCut, 11, 12);
    for (int32_t id : {530, 531})
        manifest.actions.push_back({id, {stance, answer}});
}

// Slot 2. 540 / 541: the first slash 0 (the box at 4; from frame 7 the follow-up may send it on),
// the second 1 (the box at 3; from 6), the leap 2 (up at 3, the air box at 7) with its fall 3 and
// landing 4, the end 5, the high leap 6 (up at 3, the box at 7) with its fall 7 and landing 8, the
// end 9. 545 / 546: the lunge 0 (off at 5; her strike leads the blade wave's hit group, so the
// blade hits through it) and the follow-through 1. 550 / 551: the crouch 0, the
// leap 1, the hang 2, the dive 3 (its first frame marks where the halt flashes), the falls 4 and
// 5, the landing 6, the halt 7, the second dive 8 with its falls 9 and 10.
void AddDashSkills(PatternManifest& manifest) {
    const PatternSequence end = SkillFrames(kPoseStand, {4});
    for (int32_t id : {540, 541})
        manifest.actions.push_back(
            {id,
             {Slashes(kPoseWalk, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 4, 6, 7),
              Slashes(kPoseWalk, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 3, 5, 6),
              Slashes(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 3, 3}, 7, 8), SkillFrames(kPoseJump, {4}, true),
              SkillFrames(kPoseCrouch, {3, 3, 3, 3, 3}), end, Slashes(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 3, 3}, 7, 8),
              SkillFrames(kPoseJump, {4}, true), SkillFrames(kPoseCrouch, {3, 3, 3, 3, 3, 3}), end}});
    for (int32_t id : {545, 546})
        manifest.actions.push_back({id,
                                    {Slashes(kPoseWalk, {3, 3, 3, 3, 3, 2, 2, 2, 3, 3, 4, 4}, 5, 9),
                                     SkillFrames(kPoseStand, {3, 3, 4, 4, 6})}});
    const PatternSequence dropping = Moves(kPoseJump, {4}, kLevelSkill, true, &kDive, 0, 0);
    for (int32_t id : {550, 551})
        manifest.actions.push_back(
            {id,
             {SkillFrames(kPoseCrouch, {3, 3, 3, 3}), SkillFrames(kPoseJump, {4}, true),
              SkillFrames(kPoseJump, {4, 4, 4}), WithPoint(SkillFrames(kPoseJump, {2}), 0, 40, 60), dropping, dropping,
              SkillFrames(kPoseCrouch, {4, 4, 4, 4}), SkillFrames(kPoseGuard, {4, 4, 4, 4, 4}),
              SkillFrames(kPoseJump, {2}), dropping, dropping}});
}

}  // namespace

void AddHestraSkillActions(PatternManifest& manifest) {
    AddShotSkills(manifest);
    AddRisingSkills(manifest);
    AddDashSkills(manifest);
    constexpr bool kLoop = true;
    for (int32_t id : {560, 561})
        manifest.actions.push_back(
            {id,
             {Moves(kPoseStand, {3, 3, 3, 3, 3, 6}, kLevelSkill), Moves(kPoseGuard, {4}, kLevelSkill, kLoop),
              Moves(kPoseStand, {4, 4}, kLevelSkill)}});
    for (int32_t id : {565, 566, 570, 571})
        manifest.actions.push_back(
            {id,
             {Moves(kPoseStand, {3, 3, 3}, kLevelSkill), Moves(kPoseGuard, {4, 4}, kLevelSkill),
              Moves(kPoseGuard, {4}, kLevelSkill, kLoop), Moves(kPoseStand, {4, 4}, kLevelSkill)}});
    for (int32_t id : {572, 573})
        manifest.actions.push_back({id,
                                    {Moves(kPoseJump, {3, 3}, kLevelSkill), Moves(kPoseGuard, {6, 6}, kLevelSkill),
                                     Moves(kPoseJump, {6}, kLevelSkill), Moves(kPoseJump, {6}, kLevelSkill, kLoop),
                                     Moves(kPoseCrouch, {4, 4}, kLevelSkill)}});
}
