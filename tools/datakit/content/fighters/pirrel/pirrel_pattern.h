#pragma once

// Pirrel's pattern manifest (character id 11, folder "pirrel"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include <cstdint>
#include <utility>
#include <vector>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace pirrel_pattern {

using namespace stand_in_pattern;
using namespace stand_in_pattern::object_runs;

// Levels: a move may cancel the running one when its own level is at least the running
// sequence's cancel level (its level + 1). Basic actions are level 0, movement 1, light normals
// 10, heavy ones 20, the B and C normals 30, the skills 40.
constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;
constexpr int16_t kLevelSkill = 40;

// An object's sequence loops, or plays once.
constexpr bool kLoop = true;
constexpr bool kOnce = false;

// Puts action `id` with these sequences into the manifest.
inline void Put(PatternManifest& manifest, int32_t id, std::vector<PatternSequence> sequences) {
    PutAction(manifest, {id, std::move(sequences)});
}

}  // namespace pirrel_pattern

// pirrel_pattern_movement.cpp: 0-10, 197-204, 208-212, 214, 215, 217, 220-226.
void AddPirrelMovementActions(PatternManifest& manifest);
// pirrel_pattern_normals.cpp: the A normals 300-310, 320-322, 330, the dash attacks 408, 409, 418
// and the B and C normals 400-416.
void AddPirrelNormalActions(PatternManifest& manifest);
// pirrel_pattern_skills.cpp: the skills of move slots 0 and 1, 500-533.
void AddPirrelSkillActions(PatternManifest& manifest);
// pirrel_pattern_spell_cards.cpp: the spell cards 600-662, the system-card actions 695, 696 and the
// objects of the cards 850-862.
void AddPirrelSpellCardActions(PatternManifest& manifest);
// pirrel_pattern_story.cpp: the story actions 710-798 and their objects 900-903, 997.
void AddPirrelStoryActions(PatternManifest& manifest);
// pirrel_pattern_objects.cpp: the objects of the normals and skills 800-817, the wake-up dust 990
// and the guard flash 998.
void AddPirrelObjectActions(PatternManifest& manifest);
