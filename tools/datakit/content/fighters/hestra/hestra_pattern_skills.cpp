// Hestra's special moves of slot 3, the orders to the companion: 560 and 561 order at frame 5 of
// sequence 0 and hold sequence 1 for 15 frames; 565, 566, 570 and 571 order at the start of
// sequence 1 and hold sequence 2 for 24 frames; the air forms 572 and 573 order at the start of 1,
// fall from 3 and land into 4.
#include "tools/datakit/content/fighters/hestra/hestra_pattern.h"

using namespace hestra_pattern;

void AddHestraSkillActions(PatternManifest& manifest) {
    constexpr bool kLoop = true;
    for (int32_t id : {560, 561})
        manifest.actions.push_back({id,
                                    {Moves(kPoseStand, {3, 3, 3, 3, 3, 6}, kLevelSkill),
                                     Moves(kPoseGuard, {4}, kLevelSkill, kLoop), Moves(kPoseStand, {4, 4}, kLevelSkill)}});
    for (int32_t id : {565, 566, 570, 571})
        manifest.actions.push_back({id,
                                    {Moves(kPoseStand, {3, 3, 3}, kLevelSkill), Moves(kPoseGuard, {4, 4}, kLevelSkill),
                                     Moves(kPoseGuard, {4}, kLevelSkill, kLoop), Moves(kPoseStand, {4, 4}, kLevelSkill)}});
    for (int32_t id : {572, 573})
        manifest.actions.push_back({id,
                                    {Moves(kPoseJump, {3, 3}, kLevelSkill), Moves(kPoseGuard, {6, 6}, kLevelSkill),
                                     Moves(kPoseJump, {6}, kLevelSkill), Moves(kPoseJump, {6}, kLevelSkill, kLoop),
                                     Moves(kPoseCrouch, {4, 4}, kLevelSkill)}});
}
