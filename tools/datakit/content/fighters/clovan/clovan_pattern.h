#pragma once

// Clovan's pattern manifest (character id 13, folder "clovan"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include <cstdint>
#include <initializer_list>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace clovan_pattern {

using namespace stand_in_pattern;

// An object's sequence loops, or plays once.
constexpr bool kLoop = true;
constexpr bool kOnce = false;
// The levels the move starter compares: her skills', and her spell cards'.
constexpr int16_t kLevelSkill = 40;
constexpr int16_t kLevelCard = 40;

// A skill's sequence: frames of those durations in the pose, at the skills' level unless another
// is given.
inline PatternSequence SkillRun(std::initializer_list<int16_t> durations, Pose pose, int16_t level = kLevelSkill) {
    return attacks::Run(attacks::Frames(pose, durations), level);
}
// A spell card's sequence: frames of those durations in the pose, at the cards' level.
inline PatternSequence CardRun(Pose pose, std::initializer_list<int16_t> durations) {
    return attacks::Run(attacks::Frames(pose, durations), kLevelCard);
}
// An object's looping sequence of two frames, hitting or not.
inline PatternSequence HittingLoop(const ObjectHit& hit) {
    return ObjectSequence({3, 3}, kLoop, &hit);
}
inline PatternSequence PlainLoop() {
    return ObjectSequence({3, 3}, kLoop);
}

}  // namespace clovan_pattern

// clovan_pattern_movement.cpp: 0-10, 197-204, 208-212, 214, 215, 217, 220-226.
void AddClovanMovementActions(PatternManifest& manifest);
// clovan_pattern_normals.cpp: the A normals 300-310, 320-323, 330 and the dash attacks 408, 409,
// 418.
void AddClovanNormalActions(PatternManifest& manifest);
// clovan_pattern_shots.cpp: the B and C normals 400-417 and their shots 800, 801, 802 with the
// trail picture 991.
void AddClovanShotActions(PatternManifest& manifest);
// clovan_pattern_skills.cpp: the skills 500-531 and their objects 810, 811, 816, 820, 821.
void AddClovanSkillActions(PatternManifest& manifest);
// clovan_pattern_skills_2n2_214.cpp: the skills 540-573 and 599 and their objects 807, 812, 813,
// 817, 818, 822, 823 with the trail picture 990.
void AddClovanLateSkillActions(PatternManifest& manifest);
// clovan_pattern_objects.cpp: the claws and sparks 815, the blasts 899 and the guard flash 998.
void AddClovanObjectActions(PatternManifest& manifest);
// clovan_pattern_spell_cards.cpp: the guard card 608 with its ward 858, and the system-card
// actions 695 and 696.
void AddClovanSpellCardActions(PatternManifest& manifest);
// clovan_pattern_spell_card_strikes.cpp: the spell cards 600-603 and 650 and their objects 850-853.
void AddClovanStrikeCardActions(PatternManifest& manifest);
// clovan_pattern_spell_card_storms.cpp: the spell cards 606, 607, 609-611, 660, 661 and their
// objects 856, 857, 859-861.
void AddClovanStormCardActions(PatternManifest& manifest);
// clovan_pattern_story.cpp: the story actions 710, 720, 730, 740, 770, 780, 781, 795, 797, 798
// and their objects 898, 900, 910, 920, 930, 995.
void AddClovanStoryActions(PatternManifest& manifest);
