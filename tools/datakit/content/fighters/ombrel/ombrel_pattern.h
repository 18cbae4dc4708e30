#pragma once

// Ombrel's pattern manifest (character id 7, folder "ombrel"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include <vector>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace ombrel_pattern {

using namespace stand_in_pattern;

// Levels: a move may cancel the running one when its own level is at least the running
// sequence's cancel level (its level + 1). Basic actions are level 0, movement 1, light normals
// 10, heavy ones 20, the B and C normals 30, the special moves 40.
constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;
constexpr int16_t kLevelSkill = 40;
constexpr int16_t kLevelSpell = 60;

// `n` copies of the sequence at the end of `sequences`.
inline void Repeat(std::vector<PatternSequence>& sequences, int n, const PatternSequence& sequence) {
    for (int i = 0; i < n; ++i)
        sequences.push_back(sequence);
}

}  // namespace ombrel_pattern

// ombrel_pattern_movement.cpp: 0-10, 197-204, 208-212, 214, 215, 220-226.
void AddOmbrelMovementActions(PatternManifest& manifest);
// ombrel_pattern_normals.cpp: the A normals 300-309, 320, 321, 330, the dash attacks 408, 418 and
// the B and C normals 400-416.
void AddOmbrelNormalActions(PatternManifest& manifest);
// ombrel_pattern_skills.cpp: the special moves 500-571.
void AddOmbrelSkillActions(PatternManifest& manifest);
// ombrel_pattern_skill_objects.cpp: the objects of the special moves 810-827.
void AddOmbrelSkillObjectActions(PatternManifest& manifest);
// ombrel_pattern_spell_cards.cpp: the spell cards 600-609, 619, 651, 656, 657, the system-card
// actions 695, 696 and the objects of the cards 850-859, 869.
void AddOmbrelSpellCardActions(PatternManifest& manifest);
// ombrel_pattern_story.cpp: the story actions 707-798 and their objects 900-922, and the scenario's
// prop 999.
void AddOmbrelStoryActions(PatternManifest& manifest);
// ombrel_pattern_objects.cpp: the bullets 800, the shots 801, the strike visuals 848, the trail
// texture 990 and the guard flash 998.
void AddOmbrelObjectActions(PatternManifest& manifest);
