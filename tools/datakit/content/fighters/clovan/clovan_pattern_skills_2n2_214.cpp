// Clovan's skills of her third and fourth move slots and their objects, with the sequences and
// frames their handlers time their steps by: the pillar 540 / 541 (frames 2 to 13, the pillar at 8,
// its body at 12), the lightning 545 / 546 in three versions (the bolt at 12 of each), the backward
// hop 547 (the ball at 6, landing into 2), the beam 550 / 551 (the wind-up, the beam held in the
// looping sequence 1 at the hand, the recovery), the orb 560..563 (the throw at 7, the held pose of
// sequence 1, the air ones land into 2), the volleys 565..568 (firing from 6, or held from 2 of
// sequence 1; the air ones land into 2), the blade 570..573 (at 7; the air ones land into 1) and the
// row of shots 599 (from frame 5). Objects: the pillar 812, the orb 813, the lightning 817, the
// homing shot 818 with its trail picture 990, the beam 822, the blade 823, and the row's shot 807.
#include <vector>

#include "tools/datakit/content/fighters/clovan/clovan_pattern.h"

using namespace clovan_pattern;
using namespace stand_in_pattern::attacks;

namespace {

// Object boxes: x forward, y down from the object. Those made high up reach down to a standing
// opponent.
constexpr ObjectHit kPillarHit{{-70, -300, 70, 330}, 250, 18, 6};
constexpr ObjectHit kPillarBodyHit{{-130, -300, 130, 0}, 300, 20, 8};
constexpr ObjectHit kBlastHit{{-70, -250, 70, 10}, 450, 20, 8};
constexpr ObjectHit kOrbHit{{-35, -35, 35, 160}, 220, 16, 6};
constexpr ObjectHit kHomingHit{{-25, -25, 25, 100}, 90, 12, 4};
// The beam's own box is short: the long box along it is the object's extra box.
constexpr ObjectHit kBeamHit{{0, -12, 60, 12}, 60, 12, 3};
constexpr ObjectHit kBladeHit{{-60, -60, 60, 170}, 160, 14, 5};

// n frames of `duration` ticks, at the hand (ahead, up).
std::vector<PatternFrame> AtHand(Pose pose, int n, int16_t duration) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < n; ++i)
        frames.push_back(WithSpawnPoint(PoseFrame(pose, duration), 70, 60));
    return frames;
}

void AddSlotTwoMoves(PatternManifest& manifest) {
    for (int32_t id : {540, 541})
        manifest.actions.push_back(
            {id, {SkillRun({2, 3, 3, 3, 4, 3, 3, 3, 3, 3, 3, 3, 4, 4, 6, 8}, kPoseGuard), SkillRun({4}, kPoseStand)}});
    for (int32_t id : {545, 546}) {
        PatternAction lightning{id, {}};
        for (int s = 0; s < 3; ++s)
            lightning.sequences.push_back(SkillRun({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 6, 8}, kPoseJump));
        manifest.actions.push_back(lightning);
    }
    manifest.actions.push_back(
        {547,
         {SkillRun({3, 3, 3, 3, 3, 3, 4, 6, 6}, kPoseJump), SkillRun({4}, kPoseJump), SkillRun({3, 5}, kPoseCrouch)}});
    for (int32_t id : {550, 551})
        manifest.actions.push_back({id,
                                    {Run(AtHand(kPoseGuard, 6, 3), kLevelSkill), Loop(AtHand(kPoseWalk, 2, 4), kLevelSkill),
                                     Run(AtHand(kPoseStand, 3, 4), kLevelSkill)}});
}

void AddSlotThreeMoves(PatternManifest& manifest) {
    for (int32_t id : {560, 561})
        manifest.actions.push_back({id,
                                    {SkillRun({3, 3, 3, 3, 3, 3, 3, 4, 6, 6}, kPoseGuard),
                                     SkillRun({4, 4, 4, 4, 4, 4, 4, 4, 4, 6}, kPoseGuard)}});
    for (int32_t id : {562, 563})
        manifest.actions.push_back(
            {id,
             {SkillRun({3, 3, 3, 3, 3, 3, 3, 4, 6, 6, 6}, kPoseJump),
              SkillRun({4, 4, 4, 4, 4, 4, 4, 4, 4, 6}, kPoseJump), SkillRun({3, 5}, kPoseCrouch)}});
    for (int32_t id : {565, 566, 567, 568}) {
        const Pose pose = id >= 567 ? kPoseJump : kPoseGuard;
        PatternAction volleys{
            id,
            {SkillRun({3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 6}, pose), SkillRun({3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 6}, pose)}};
        if (id >= 567)
            volleys.sequences.push_back(SkillRun({3, 5}, kPoseCrouch));
        manifest.actions.push_back(volleys);
    }
    for (int32_t id : {570, 571})
        manifest.actions.push_back({id, {SkillRun({3, 3, 3, 3, 3, 3, 3, 4, 6, 6, 8}, kPoseGuard)}});
    for (int32_t id : {572, 573})
        manifest.actions.push_back(
            {id, {SkillRun({3, 3, 3, 3, 3, 3, 3, 4, 6, 6, 8}, kPoseJump), SkillRun({3, 5}, kPoseCrouch)}});
    // 599: the row walks out through frames 5 and 6 (eleven ticks), then the recovery.
    manifest.actions.push_back({599, {SkillRun({3, 3, 3, 3, 3, 6, 6, 6, 8}, kPoseGuard)}});
}

void AddLateSkillObjects(PatternManifest& manifest) {
    // 812: 0 the falling pillar, 1 the descending one, 2 the body, 3 the glow, 4 debris.
    manifest.actions.push_back({812,
                                {HittingLoop(kPillarHit), HittingLoop(kPillarHit), HittingLoop(kPillarBodyHit),
                                 PlainLoop(), PlainLoop()}});
    // 813: 0 the orb, 1 a flash running into 2 an afterimage (both end as the next begins), 3 the
    // charged orb, 4 a spark, 5 a side orb, 6 the second form, 7 a glint.
    manifest.actions.push_back({813,
                                {HittingLoop(kOrbHit), ObjectSequence({3, 3, 3}, kOnce),
                                 ObjectSequence({20, 20, 20}, kOnce), HittingLoop(kOrbHit), PlainLoop(),
                                 HittingLoop(kOrbHit), HittingLoop(kOrbHit), PlainLoop()}});
    // 817: 0 a flash, 1 and 2 the blasts, 3 the impact flash, 4 debris, 5 the rising bolt, 6 the
    // strike, 7 the sparkle, 8 the waiting cloud, 9 the strike's ground glow.
    manifest.actions.push_back({817,
                                {PlainLoop(), HittingLoop(kBlastHit), HittingLoop(kBlastHit), PlainLoop(), PlainLoop(),
                                 PlainLoop(), PlainLoop(), PlainLoop(), PlainLoop(), PlainLoop()}});
    // 818: 0 the shot, 1 its trail's carrier, 2 sparks, 3 the launch flash, 4 its ring.
    manifest.actions.push_back(
        {818, {HittingLoop(kHomingHit), PlainLoop(), PlainLoop(), PlainLoop(), PlainLoop()}});
    // 990: the picture the homing shot's trail is drawn with.
    manifest.actions.push_back({990, {ObjectSequence({4}, kLoop)}});
    // 822: 1 the beam, 2 the charge at the hand, 3 sparks (0 unused).
    manifest.actions.push_back({822, {PlainLoop(), HittingLoop(kBeamHit), PlainLoop(), PlainLoop()}});
    // 823: 0 the balls, 1 their glows, 2 the blade, 3 sparks.
    manifest.actions.push_back({823, {PlainLoop(), PlainLoop(), HittingLoop(kBladeHit), PlainLoop()}});
    // 807: the row's shot, a brief flash.
    manifest.actions.push_back({807, {ObjectSequence({3, 3}, kOnce)}});
}

}  // namespace

void AddClovanLateSkillActions(PatternManifest& manifest) {
    AddSlotTwoMoves(manifest);
    AddSlotThreeMoves(manifest);
    AddLateSkillObjects(manifest);
}
