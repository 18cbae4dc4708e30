// Elbrin's skills 500-573 (and 551, and the row 599) and their objects 810-827 with the mask
// picture 995, with the sequences and frames their handlers time their steps by: the charges,
// holds, slides, rises and hovers loop until their handlers move on; the releases fall on the
// frames the handlers name; the air forms land into their last sequence. The skills strike through
// their objects, but the rushes (525-528), the dives (530-533) and the leap (570-573) strike with
// his own frames.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/elbrin/elbrin_pattern.h"

using namespace elbrin_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSkill = 40;

constexpr Hit kRush{{-10, -140, 150, -20}, 600, 850, 18, 8, 1, 500, kMid | kMayCounter};
constexpr Hit kRisingDive{{-40, -60, 110, 60}, 200, 950, 12, 4, 0, 300, kOverhead};
constexpr Hit kLeap{{-40, -150, 110, 0}, 350, 900, 16, 6, 1, 400, kMid};

constexpr ObjectHit kDartHit{{-20, -20, 20, 70}, 70, 8, 3};
constexpr ObjectHit kEruptionHit{{-150, -200, 150, 60}, 400, 18, 6};
constexpr ObjectHit kBeamHit{{-10, -20, 10, 20}, 90, 10, 3};
constexpr ObjectHit kSkillBallHit{{-50, -50, 50, 50}, 150, 12, 4};
constexpr ObjectHit kBlockHit{{-50, -60, 50, 60}, 300, 14, 5};
constexpr ObjectHit kSmallHit{{-30, -30, 30, 60}, 120, 10, 3};
constexpr ObjectHit kPillarHit{{-40, -240, 40, 60}, 200, 12, 4};
constexpr ObjectHit kMineBulletHit{{-20, -20, 20, 80}, 80, 8, 3};
constexpr ObjectHit kShotHit{{-40, -40, 40, 90}, 100, 10, 3};
constexpr ObjectHit kSkillEmitterHit{{-40, -40, 40, 90}, 90, 10, 3};
constexpr ObjectHit kLaunchedHit{{-30, -200, 30, 40}, 250, 14, 5};

// A skill's sequence: frames of `duration` in the pose, cancellable from frame `from` on (never with
// -1), looping or played once.
PatternSequence Move(Pose pose, int frames, int16_t duration, bool loop = kOnce, int from = -1) {
    std::vector<PatternFrame> list;
    for (int i = 0; i < frames; ++i)
        list.push_back(PoseFrame(pose, duration, from >= 0 && i >= from ? kTakesAttackInput : 0u));
    return loop ? Loop(std::move(list), kLevelSkill) : Run(std::move(list), kLevelSkill);
}

PatternSequence Striking(Pose pose, int frames, int16_t duration, const Hit& hit, bool loop) {
    return Timed(pose, frames, duration, 0, frames, &hit, kLevelSkill, loop);
}

PatternSequence SkillLanding() {
    return Move(kPoseCrouch, 3, 4, kOnce, 1);
}

PatternSequence Hitting(const ObjectHit& hit) {
    return ObjectSequence({3, 3}, kLoop, &hit);
}

// An object of `count` sequences that hit nowhere but where `hits` says.
PatternAction Shards(int32_t id, int count, std::initializer_list<std::pair<int, const ObjectHit*>> hits = {}) {
    PatternAction action{id, {}};
    for (int s = 0; s < count; ++s)
        action.sequences.push_back(Shard());
    for (const auto& [sequence, hit] : hits)
        action.sequences[static_cast<size_t>(sequence)] = Hitting(*hit);
    return action;
}

void AddSlot0(PatternManifest& manifest) {
    // 500-503: the wind-up, the charge, the release (paid at 2), the volley, the recovery (the air
    // forms fall again at 3), the end, the landing.
    for (int32_t id = 500; id <= 503; ++id)
        manifest.actions.push_back({id,
                                    {Move(kPoseGuard, 3, 3), Move(kPoseGuard, 2, 4, kLoop), Move(kPoseGuard, 4, 3),
                                     Move(kPoseGuard, 2, 5, kLoop), Move(kPoseGuard, 5, 3, kOnce, 2),
                                     Move(kPoseStand, 3, 3, kOnce, 1), SkillLanding()}});
    // 505, 506: the lead-in held by the handler, the trap at 2 of sequence 2.
    for (int32_t id : {505, 506})
        manifest.actions.push_back({id,
                                    {Move(kPoseCrouch, 3, 3), Move(kPoseCrouch, 2, 4, kLoop), Move(kPoseGuard, 5, 3),
                                     Move(kPoseStand, 4, 3, kOnce, 1)}});
    // 510, 512: the beams at 2 of sequence 2, the hold of 3, the air form's fall again at 2 of 4.
    for (int32_t id : {510, 512})
        manifest.actions.push_back({id,
                                    {Move(kPoseGuard, 3, 3), Move(kPoseGuard, 2, 3), Move(kPoseGuard, 4, 3),
                                     Move(kPoseGuard, 2, 4, kLoop), Move(kPoseStand, 4, 3, kOnce, 1), SkillLanding()}});
}

void AddSlot1(PatternManifest& manifest) {
    // 520, 521: the wind-up whose frame 6 the card's level cuts short, the slide, the rebound, the
    // stop.
    for (int32_t id : {520, 521}) {
        PatternSequence windUp = Move(kPoseGuard, 8, 2);
        windUp.frames[6].duration = 16;
        manifest.actions.push_back({id,
                                    {windUp, Move(kPoseWalk, 2, 4, kLoop), Move(kPoseStand, 5, 4),
                                     Move(kPoseStand, 5, 4, kOnce, 2)}});
    }
    // 525-528: the wind-up, the rush (held), the bounce back, the slide out, the landing.
    for (int32_t id = 525; id <= 528; ++id)
        manifest.actions.push_back({id,
                                    {Move(kPoseWalk, 3, 3), Striking(kPoseWalk, 2, 3, kRush, kLoop),
                                     Move(kPoseJump, 5, 4), Move(kPoseStand, 5, 3, kOnce, 2), SkillLanding()}});
    // 530, 531: the crouch, the rise, the top, the dive (held, hitting), the landing.
    for (int32_t id : {530, 531})
        manifest.actions.push_back({id,
                                    {Move(kPoseCrouch, 3, 3), Move(kPoseJump, 4, 4), Move(kPoseJump, 3, 3),
                                     Striking(kPoseJump, 2, 3, kRisingDive, kLoop), SkillLanding()}});
    // 532, 533: the dive from frame 4 of sequence 0, held in sequence 1, the landing whose frames 2
    // and 3 a short dive skips.
    for (int32_t id : {532, 533})
        manifest.actions.push_back(
            {id,
             {Timed(kPoseJump, 8, 2, 4, 4, &kRisingDive, kLevelSkill), Striking(kPoseJump, 2, 3, kRisingDive, kLoop),
              Move(kPoseCrouch, 6, 3, kOnce, 4)}});
}

void AddSlot2(PatternManifest& manifest) {
    // 540, 541: the block on the effect point at 2, the hold, the throw at 1 of sequence 2 with its
    // speeds in the frame's values.
    for (int32_t id : {540, 541}) {
        PatternSequence raise = WithEffectPoint(Move(kPoseGuard, 4, 3), 40, 160);
        PatternSequence hold = WithEffectPoint(Move(kPoseGuard, 2, 4, kLoop), 40, 160);
        PatternSequence throwing = WithEffectPoint(Move(kPoseGuard, 6, 3, kOnce, 3), 40, 160);
        throwing.frames[1].shortParams[1] = id == 540 ? 5 : 7;
        throwing.frames[1].shortParams[2] = id == 540 ? 5 : 4;
        manifest.actions.push_back({id, {raise, hold, throwing}});
    }
    // 542: the hop back at 6, the fall, the landing.
    manifest.actions.push_back({542, {Move(kPoseJump, 8, 2), Move(kPoseJump, 2, 4, kLoop), SkillLanding()}});
    // 545-548: the mine and the ring at 3 (the air forms fall again at 12), the landing.
    for (int32_t id = 545; id <= 548; ++id)
        manifest.actions.push_back({id, {Move(kPoseGuard, 14, 2, kOnce, 5), Move(kPoseJump, 2, 3), SkillLanding()}});
    // 550: the shots at 5 (frame 3 held long, cut short from level 4), the catch, the strike that
    // rushes from 6 and lasts while the struck block crosses the whole stage to its edge.
    PatternSequence burst = Move(kPoseGuard, 8, 3);
    burst.frames[3].duration = 20;
    PatternSequence strike = WithEffectPoint(Move(kPoseWalk, 10, 3, kOnce, 8), 60, 110);
    for (size_t i = 6; i < strike.frames.size(); ++i)
        strike.frames[i].duration = 14;
    manifest.actions.push_back({550, {burst, WithEffectPoint(Move(kPoseGuard, 4, 3), 60, 110), strike}});
    // 551: a shot at 5.
    manifest.actions.push_back({551, {Move(kPoseGuard, 8, 3)}});
}

void AddSlot3(PatternManifest& manifest) {
    // 560-563: the wind-up (frames 0..2 shortened by the card's level, the ring at 3), the hover,
    // the recovery, the landing.
    for (int32_t id = 560; id <= 563; ++id)
        manifest.actions.push_back(
            {id,
             {Move(kPoseGuard, 5, 4), Move(kPoseJump, 2, 4, kLoop), Move(kPoseStand, 4, 3, kOnce, 2), SkillLanding()}});
    // 565, 566: the wind-up, the hold raising pillars, the launch (the sound at 4).
    for (int32_t id : {565, 566})
        manifest.actions.push_back(
            {id, {Move(kPoseGuard, 3, 3), Move(kPoseGuard, 2, 4, kLoop), Move(kPoseGuard, 7, 3, kOnce, 5)}});
    // 567, 568: the wind-up, the hold, the pillar at 2, the wait, the fall again at 5, the landing.
    for (int32_t id : {567, 568})
        manifest.actions.push_back({id,
                                    {Move(kPoseJump, 3, 3), Move(kPoseJump, 2, 4, kLoop), Move(kPoseJump, 4, 3),
                                     Move(kPoseJump, 2, 4, kLoop), Move(kPoseJump, 7, 3), SkillLanding()}});
    // 570-573: the crouch, the leap (hitting, held until the landing), the landing (the shock at
    // 1), the armoured leap.
    for (int32_t id = 570; id <= 573; ++id)
        manifest.actions.push_back({id,
                                    {Move(kPoseCrouch, 3, 3), Striking(kPoseJump, 2, 3, kLeap, kLoop),
                                     Move(kPoseCrouch, 5, 3, kOnce, 3), Striking(kPoseJump, 2, 3, kLeap, kLoop)}});
    // 599: the row, its pairs thrown through frames 5 and 6 (long enough for all eleven).
    manifest.actions.push_back({599, {Move(kPoseGuard, 9, 6)}});
}

void AddSkillObjects(PatternManifest& manifest) {
    manifest.actions.push_back(Shards(810, 11, {{5, &kDartHit}}));
    manifest.actions.push_back(Shards(811, 12, {{11, &kEruptionHit}}));
    manifest.actions.push_back(Shards(812, 3, {{0, &kBeamHit}}));
    manifest.actions.push_back(Shards(815, 10, {{5, &kSkillBallHit}, {6, &kSkillBallHit}, {7, &kSkillBallHit}}));
    manifest.actions.push_back(Shards(816, 10));
    manifest.actions.push_back(Shards(817, 10));
    // 820: the block's three sizes as frames 0..2 of sequence 5.
    PatternAction block = Shards(820, 12, {{6, &kSmallHit}, {11, &kPillarHit}});
    block.sequences[5] = ObjectSequence({4, 4, 4}, kLoop, &kBlockHit);
    manifest.actions.push_back(block);
    manifest.actions.push_back(Shards(821, 7, {{3, &kMineBulletHit}}));
    manifest.actions.push_back(Shards(822, 10, {{0, &kShotHit}, {6, &kSmallHit}}));
    manifest.actions.push_back(Shards(825, 5, {{0, &kSkillEmitterHit}}));
    manifest.actions.push_back(Shards(826, 12, {{6, &kLaunchedHit}, {11, &kEruptionHit}}));
    // 827: the column's sequences run through (13 ends it).
    PatternAction column = Shards(827, 14);
    column.sequences[0] = ObjectSequence({3, 3, 3}, kOnce);
    manifest.actions.push_back(column);
    // 995: the mask the pillars rise out of.
    manifest.actions.push_back({995, {ObjectSequence({4}, kLoop)}});
}

}  // namespace

void AddElbrinSkillActions(PatternManifest& manifest) {
    AddSlot0(manifest);
    AddSlot1(manifest);
    AddSlot2(manifest);
    AddSlot3(manifest);
    AddSkillObjects(manifest);
}
