#pragma once

// Quessa's pattern manifest (character id 1, folder "quessa"): one function per family file that
// adds that family's actions, built from the stand-in pattern's blocks.

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace quessa_pattern {
using namespace stand_in_pattern;

constexpr bool kLoop = true;
constexpr bool kOnce = false;

// The level of her skills' sequences (the normals' file has 500 and 504).
constexpr int16_t kLevelSkill = 40;

// The poses by what her moves do in them.
constexpr Pose kStand = kPoseStand;
constexpr Pose kCrouch = kPoseCrouch;
constexpr Pose kAir = kPoseJump;
constexpr Pose kHold = kPoseGuard;

// A flask in flight: the lobbed one of the normals (802) and those of the skills.
constexpr ObjectHit kFlask{{-14, -14, 14, 14}, 200, 12, 5};

// One sequence of an object: its frame durations, whether it loops, and what its frames hit
// with (null: nothing).
struct Shape {
    std::initializer_list<int16_t> durations;
    bool loop;
    const ObjectHit* hit;
};
// An object action of one sequence per shape.
PatternAction Object(int32_t id, std::initializer_list<Shape> shapes);

// Sequences of a spell card (quessa_pattern_spell_cards.cpp): every sequence carries the spell
// level. Frames of one pose played once or looping, and played once with the spawn point on each.
PatternSequence SpellOnce(Pose pose, std::initializer_list<int16_t> durations);
PatternSequence SpellLoop(Pose pose, std::initializer_list<int16_t> durations);
PatternSequence SpellPointed(Pose pose, std::initializer_list<int16_t> durations, int32_t forward, int32_t up);
}  // namespace quessa_pattern

// quessa_pattern_movement.cpp: 0-10, 197-199, 200-204, 208-212, 214, 215, 220-226.
void AddQuessaMovementActions(PatternManifest& manifest);
// quessa_pattern_normals.cpp: 300-309, 320-322, 330, 400-418, 420-432, 500, 504.
void AddQuessaNormalActions(PatternManifest& manifest);
// quessa_pattern_objects.cpp: the objects of the normals and the dash skill (800-804, 810, 848,
// 849) and the trail picture 989.
void AddQuessaObjectActions(PatternManifest& manifest);
// quessa_pattern_skills.cpp: the skills 505-573 beside the dash skill.
void AddQuessaSkillActions(PatternManifest& manifest);
// quessa_pattern_skill_objects.cpp: the objects of those skills (811-827) and the trail pictures
// 991-994.
void AddQuessaSkillObjectActions(PatternManifest& manifest);
// quessa_pattern_spell_cards.cpp: the spell cards 600-607, their objects 850-857 and the backdrop
// 990.
void AddQuessaSpellCardActions(PatternManifest& manifest);
// quessa_pattern_spell_cards_later.cpp: the spell cards 608-614 and 658 and their objects 858-864.
void AddQuessaLaterSpellCardActions(PatternManifest& manifest);
// quessa_pattern_story.cpp: the system-card looks 695 and 696, the story actions 710-733 and 770,
// the scripted actions 788, 795, 797 and 798, and their objects 900, 910, 920 and 970.
void AddQuessaStoryActions(PatternManifest& manifest);
// quessa_pattern_support.cpp: the guard glint 998 and the scenario object 999.
void AddQuessaSupportObjects(PatternManifest& manifest);
