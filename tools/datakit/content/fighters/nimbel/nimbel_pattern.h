#pragma once

// Nimbel's pattern manifest (character id 3, folder "nimbel"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include <cstddef>
#include <initializer_list>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace nimbel_pattern {

using namespace stand_in_pattern;

// Levels: a move may cancel the running one when its own level is at least the running
// sequence's cancel level (its level + 1). Basic actions are level 0, movement 1, light normals
// 10, heavy ones 20, the B and C normals 30.
constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;
constexpr int16_t kLevelSkill = 40;

// A sequence that holds (loops) until its handler moves on, or runs once.
constexpr bool kLoop = true;
constexpr bool kOnce = false;

// First flag word: the frame's attack boxes turn with the object (a beam along its aim).
constexpr uint32_t kRotatedAttackBoxes = 0x400000;

// An object's sequence of frames of these durations, hitting with `hit` unless it is null; one
// that holds (loops) until its handler moves the object on; one that runs once.
PatternSequence ObjectShape(std::initializer_list<int16_t> durations, const ObjectHit* hit, bool loop);
PatternSequence HeldShape(const ObjectHit* hit = nullptr);
PatternSequence Once(std::initializer_list<int16_t> durations, const ObjectHit* hit = nullptr);
// A skill sequence of these durations, cancellable from frame `from` on (kNever: not at all).
constexpr size_t kNever = 99;
PatternSequence Skill(Pose pose, std::initializer_list<int16_t> durations, size_t from, bool loop = false);

}  // namespace nimbel_pattern

// nimbel_pattern_movement.cpp: 0-10, 197-204, 208-212, 214, 215, 217, 220-226.
void AddNimbelMovementActions(PatternManifest& manifest);
// nimbel_pattern_normals.cpp: the A normals 300-309, 320-322, 330 and the B and C normals 400-419.
void AddNimbelNormalActions(PatternManifest& manifest);
// nimbel_pattern_skills.cpp: the 236 and 623 skills 500-531 and their strikers 810-812, 815-817.
void AddNimbelSkillActions(PatternManifest& manifest);
// nimbel_pattern_skills_214_22.cpp: the 214 and 22 skills 540-570 and their strikers 820-822,
// 827, 830, 831, 834 with the trail picture 991.
void AddNimbelSkill214And22Actions(PatternManifest& manifest);
// nimbel_pattern_spell_cards.cpp: the spell cards 600-611, 652, 657, 659, 660, the system-card
// actions 695, 696 and the strikers of the cards 850-861.
void AddNimbelSpellCardActions(PatternManifest& manifest);
// nimbel_pattern_objects.cpp: the strikers and shots 800, 801, 803-807, 825, the striker of the
// normals 849 and the guard flash 998.
void AddNimbelObjectActions(PatternManifest& manifest);
// nimbel_pattern_story.cpp: the story and scenario actions 710-798 and their objects 900-942, 970
// and the scenario prop 999.
void AddNimbelStoryActions(PatternManifest& manifest);
