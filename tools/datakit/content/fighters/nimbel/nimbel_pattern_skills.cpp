// Nimbel's 236 and 623 skills 500-531 and their strikers 810-812 and 815-817, with the sequences
// and frames their handlers time their steps by (the frame numbers below are the handler's).
// The held skills have their short form first and the held one after it; the air skills land
// into a sequence of their own. Most of the strikers' sequences hold until their handler moves
// them on.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/nimbel/nimbel_pattern.h"

using namespace nimbel_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr ObjectHit kHoverHit{{-30, -30, 30, 60}, 120, 10, 4};
constexpr ObjectHit kReturnHit{{-30, -30, 30, 60}, 250, 14, 5};
constexpr ObjectHit kCircleHit{{-30, -30, 30, 60}, 180, 12, 5};
constexpr ObjectHit kBurstHit{{-50, -50, 50, 80}, 300, 16, 6};
constexpr ObjectHit kSmallHit{{-20, -20, 20, 40}, 100, 10, 4};

void AddSkills(PatternManifest& manifest) {
    // 500, 501: the striker at 3; 505, 506: at 7.
    for (int32_t id : {500, 501})
        manifest.actions.push_back({id, {Skill(kPoseGuard, {3, 3, 3, 3, 6, 8}, 3)}});
    for (int32_t id : {505, 506})
        manifest.actions.push_back({id, {Skill(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 3, 6, 8}, 7)}});
    // 507, 508: the hop at 5, the striker at 6; the fall (2) ends in a fall when it runs out; the
    // landing in 3.
    for (int32_t id : {507, 508})
        manifest.actions.push_back({id,
                                    {Skill(kPoseJump, {2, 2, 2, 2, 2, 2, 3, 3, 3}, 6), Skill(kPoseJump, {3, 3}, 0),
                                     Skill(kPoseJump, {12, 12}, 0), Skill(kPoseCrouch, {3, 5}, 0)}});
    // 510, 511: the ring as sequence 1 begins; 512, 513 the same in the air, falling in 3, landing
    // into 4.
    for (int32_t id : {510, 511})
        manifest.actions.push_back({id, {Skill(kPoseGuard, {3, 3, 3, 3}, kNever), Skill(kPoseGuard, {4, 6, 8}, 0)}});
    for (int32_t id : {512, 513})
        manifest.actions.push_back(
            {id,
             {Skill(kPoseJump, {3, 3, 3}, kNever), Skill(kPoseJump, {4, 4}, 0), Skill(kPoseJump, {4, 4}, 0),
              Skill(kPoseJump, {20, 20}, 0), Skill(kPoseCrouch, {3, 5}, 0)}});
    // 520..523: the hold decided at 3; the hop (1), the volley as 2 begins, the fall (3); held: the
    // wind-up (4), the hop (5), the volley as 6 begins, the fall (7); the landing (8).
    for (int32_t id : {520, 521, 522, 523})
        manifest.actions.push_back(
            {id,
             {Skill(kPoseCrouch, {3, 3, 3, 3, 4}, kNever), Skill(kPoseJump, {3, 3}, kNever),
              Skill(kPoseJump, {3, 3}, 0), Skill(kPoseJump, {4, 4}, 0, kLoop), Skill(kPoseGuard, {3, 3, 3}, kNever),
              Skill(kPoseJump, {3, 3}, kNever), Skill(kPoseJump, {3, 3}, 0), Skill(kPoseJump, {4, 4}, 0, kLoop),
              Skill(kPoseCrouch, {3, 6}, 0)}});
    // 525, 526: the hold decided at 8, the volley at 10; held: the hold (1, 16 frames at most),
    // the volley at frame 2 of sequence 2.
    for (int32_t id : {525, 526})
        manifest.actions.push_back({id,
                                    {Skill(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 4, 6, 6}, 10),
                                     Skill(kPoseGuard, {4, 4}, kNever, kLoop), Skill(kPoseGuard, {3, 3, 4, 6, 6}, 2)}});
    // 530, 531: the walking striker at 3.
    for (int32_t id : {530, 531})
        manifest.actions.push_back({id, {Skill(kPoseCrouch, {3, 3, 3, 4, 6, 6}, 3)}});
}

void AddSkillObjects(PatternManifest& manifest) {
    // 810: 0 flight, 1 active, 2 home, 3 broken, 4 tether, 5 glow.
    manifest.actions.push_back(
        {810, {HeldShape(&kHoverHit), HeldShape(&kHoverHit), HeldShape(), HeldShape(), HeldShape(), HeldShape()}});
    // 811: 0 out and back, 1 broken, 2 tether, 3 glow.
    manifest.actions.push_back({811, {HeldShape(&kReturnHit), HeldShape(), HeldShape(), HeldShape()}});
    // 812: 0 spin-up, 1 circling (it waits in 2 once that has run), 3 broken, 5 ring, 6 home,
    // 7 tether, 9 and 10 the launch flash (gone as 11 begins), 11 wind-up, 12 flung.
    manifest.actions.push_back(
        {812,
         {HeldShape(&kCircleHit), ObjectShape({20, 20, 20}, &kCircleHit, kOnce), HeldShape(&kCircleHit), HeldShape(),
          HeldShape(), HeldShape(), HeldShape(), HeldShape(), HeldShape(), HeldShape(),
          ObjectShape({3, 3, 3}, nullptr, kOnce), HeldShape(), HeldShape(&kCircleHit)}});
    // 815: 0 flight, 1 spent, 2 burst, 3 and 4 glows, 5 burst, 6 stuck.
    manifest.actions.push_back({815,
                                {HeldShape(&kSmallHit), HeldShape(), HeldShape(&kBurstHit), HeldShape(), HeldShape(),
                                 HeldShape(&kBurstHit), HeldShape()}});
    // 816: 0 flight, 1 spent, 2 burst, 3 and 4 glows, 5 column.
    manifest.actions.push_back(
        {816, {HeldShape(&kSmallHit), HeldShape(), HeldShape(&kBurstHit), HeldShape(), HeldShape(), HeldShape()}});
    // 817: 0 hop, 1 walk, 2 burst, 3 and 4 glows, 5 column, 6 spent, 7 jump, 8 dash, 9 hop, 10 walk.
    PatternAction walker{817, {}};
    for (int s = 0; s <= 10; ++s)
        walker.sequences.push_back(HeldShape(s == 2 ? &kBurstHit : nullptr));
    manifest.actions.push_back(walker);
}

}  // namespace

PatternSequence nimbel_pattern::Skill(Pose pose, std::initializer_list<int16_t> durations, size_t from, bool loop) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = from; i < frames.size(); ++i)
        frames[i].stateFlags |= kTakesAttackInput;
    return loop ? Loop(std::move(frames), kLevelSkill) : Run(std::move(frames), kLevelSkill);
}

void AddNimbelSkillActions(PatternManifest& manifest) {
    AddSkills(manifest);
    AddSkillObjects(manifest);
}
