#pragma once

// Morwick's pattern manifest (character id 14, folder "morwick"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include <initializer_list>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

// The blocks more than one family file builds with. Whether a sequence loops:
constexpr bool kLoop = true;
constexpr bool kOnce = false;
// An object's sequence of two frames of 3 that loops, hitting with `hit` (nothing without).
inline PatternSequence Flying(const stand_in_pattern::ObjectHit* hit = nullptr) {
    return stand_in_pattern::ObjectSequence({3, 3}, kLoop, hit);
}

// morwick_pattern_skills.cpp: the blocks of her skills, which the 236 and 623 skills build with too:
// the skills' level, frames of the pose and durations played once at that level, and the landing of
// an air skill.
constexpr int16_t kLevelSkill = 40;
PatternSequence Plain(std::initializer_list<int16_t> durations, stand_in_pattern::Pose pose);
PatternSequence Landing();

// morwick_pattern_movement.cpp: 0-10, 99, 197-204, 208-212, 214, 215, 217, 220-226.
void AddMorwickMovementActions(PatternManifest& manifest);
// morwick_pattern_normals.cpp: the A normals 300-310, 320, 321, 330 and the dash attacks 408, 409,
// 418.
void AddMorwickNormalActions(PatternManifest& manifest);
// morwick_pattern_shots.cpp: the B and C normals 400-416 and their objects 800, 801 and 848.
void AddMorwickShotActions(PatternManifest& manifest);
// morwick_pattern_skills.cpp: the skills 500-531 and 599, their objects 807, 810-817 and the ground
// mask 990; after the normals (it marks her low jab's smashing frames).
void AddMorwickSkillActions(PatternManifest& manifest);
// morwick_pattern_skills_236_623.cpp: the skills 540-573 and their objects 820-827.
void AddMorwickSkillActions236And623(PatternManifest& manifest);
// morwick_pattern_spell_cards.cpp: the spell cards 600-609, 657, 659, the system-card actions 695,
// 696 and the card objects 850-859 (and her spell pictures).
void AddMorwickSpellCardActions(PatternManifest& manifest);
// morwick_pattern_story.cpp: the story actions 700-798, their objects 900-962 and the slab mask
// 989.
void AddMorwickStoryActions(PatternManifest& manifest);
// morwick_pattern_objects.cpp: the falling stone 997 and the guard flash 998.
void AddMorwickObjectActions(PatternManifest& manifest);
