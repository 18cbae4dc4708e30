#pragma once

// Zaphine's pattern manifest (character id 6, folder "zaphine"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include <initializer_list>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace zaphine_pattern {

using namespace stand_in_pattern;

// Levels: a move may cancel the running one when its own level is at least the running
// sequence's cancel level (its level + 1). Basic actions are level 0, movement 1, light normals
// 10, heavy ones 20, the B and C normals 30 and the special moves 40.
constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;
constexpr int16_t kLevelSkill = 40;

// Spell cards and story actions: above every other move.
constexpr int16_t kLevelSpell = 60;

// Sequences of the spell cards and story actions in one pose: played once, looping (a handler
// decides when it ends), and hitting with `hit` on every frame.
PatternSequence Still(Pose pose, std::initializer_list<int16_t> durations);
PatternSequence Waiting(Pose pose, std::initializer_list<int16_t> durations);
PatternSequence Striking(Pose pose, std::initializer_list<int16_t> durations, const attacks::Hit& hit, bool loop);

// One sequence of object frames of these durations, hitting with `hit` unless it is null.
PatternSequence Shape(std::initializer_list<int16_t> durations, const ObjectHit* hit, bool loop);
// Two frames of 4 that loop: an object whose handler decides when it ends.
PatternSequence Held(const ObjectHit* hit = nullptr);

// The effect point (frame parameters 4 and 5) on every frame of the sequence.
PatternSequence WithPoint(PatternSequence sequence, int32_t forward, int32_t up);

}  // namespace zaphine_pattern

// zaphine_pattern_movement.cpp: 0-10, 197-204, 208-210, 214, 215, 220-226.
void AddZaphineMovementActions(PatternManifest& manifest);
// zaphine_pattern_normals.cpp: the A normals 300-304, 306-309, 320-322, 325, 330 and the B and C
// normals 400-416.
void AddZaphineNormalActions(PatternManifest& manifest);
// zaphine_pattern_skills.cpp: the special moves 500-571 and the bounce 564.
void AddZaphineSkillActions(PatternManifest& manifest);
// zaphine_pattern_objects.cpp: the bullets 800, the homing shots 801, the objects of the special
// moves 810-827, the swing effects 848, the trail texture 991 and the guard flash 998.
void AddZaphineObjectActions(PatternManifest& manifest);
// zaphine_pattern_spell_cards.cpp: the spell cards 600-609, the system-card actions 695 and 696,
// their objects 850-859 and the pillar mask 990.
void AddZaphineSpellCardActions(PatternManifest& manifest);
// zaphine_pattern_story.cpp: the story actions 710-741, 770, the entrances 795, 797, 798 and their
// objects 900-903 and 999.
void AddZaphineStoryActions(PatternManifest& manifest);
