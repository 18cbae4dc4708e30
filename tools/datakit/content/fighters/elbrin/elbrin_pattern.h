#pragma once

// Elbrin's pattern manifest (character id 16, folder "elbrin"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace elbrin_pattern {

using namespace stand_in_pattern;

// Levels: a move may cancel the running one when its own level is at least the running
// sequence's cancel level (its level + 1). Basic actions are level 0, movement 1, light normals
// 10, heavy ones 20, the B and C normals 30.
constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;

constexpr bool kLoop = true;
constexpr bool kOnce = false;

// A small object's sequence: two frames of 3, looping, hitting nothing.
inline PatternSequence Shard() {
    return ObjectSequence({3, 3}, kLoop);
}

// The sequence with its effect point (frame parameters 4, 5) at (forward, up) on every frame:
// where the objects that follow his strikes sit.
PatternSequence WithEffectPoint(PatternSequence sequence, int32_t forward, int32_t up);

}  // namespace elbrin_pattern

// elbrin_pattern_movement.cpp: 0-11, 197-204, 208-212, 214, 215, 217, 220-226.
void AddElbrinMovementActions(PatternManifest& manifest);
// elbrin_pattern_normals.cpp: the A normals 300-310, 320-322, 330 and the dash C 418.
void AddElbrinNormalActions(PatternManifest& manifest);
// elbrin_pattern_shots.cpp: the B and C normals 400-416 with the dash B 408 and its air form 409,
// and their objects 800-809.
void AddElbrinShotActions(PatternManifest& manifest);
// elbrin_pattern_objects.cpp: the sparks 848, the skill fragments 849, the strike glow 990, the guard
// effect 998 and the scenario prop 999.
void AddElbrinObjectActions(PatternManifest& manifest);
// elbrin_pattern_skills.cpp: the skills 500-573 of his four move slots and their objects 810-827.
void AddElbrinSkillActions(PatternManifest& manifest);
// elbrin_pattern_spell_cards.cpp: the spell cards and their objects 850-863.
void AddElbrinSpellCardActions(PatternManifest& manifest);
// elbrin_pattern_story.cpp: the story moves 707-733, the declaration 770, the scenario poses 780,
// 788, 791, 795, 797, 798 and the story objects 900 and 910.
void AddElbrinStoryActions(PatternManifest& manifest);
