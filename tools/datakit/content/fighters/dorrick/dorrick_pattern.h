#pragma once

// Dorrick's pattern manifest (character id 4, folder "dorrick"): one function per family file
// that adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace dorrick_pattern {

using namespace stand_in_pattern;

// Levels: a move may cancel the running one when its own level is at least the running
// sequence's cancel level. Basic actions are level 0, movement 1 (kMovementLevel), light normals 10, heavy ones 20
// and the B and C normals 30.
constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;

// One sequence of object frames of these durations, hitting with `hit` unless it is null.
PatternSequence ObjectRun(std::initializer_list<int16_t> durations, const ObjectHit* hit, bool loop);

// Two object frames of 3 ticks that loop.
inline PatternSequence Looping(const ObjectHit* hit = nullptr) {
    return ObjectRun({3, 3}, hit, true);
}

// A sequence that plays once for `ticks` and then runs into the next one.
inline PatternSequence Lasting(int16_t ticks, const ObjectHit* hit = nullptr) {
    return ObjectRun({ticks}, hit, false);
}

// An object's action, listed as it is.
inline void AddObject(PatternManifest& manifest, int32_t id, std::vector<PatternSequence> sequences) {
    manifest.actions.push_back({id, std::move(sequences)});
}

// A move's action, through PutAction.
inline void Put(PatternManifest& manifest, int32_t id, std::vector<PatternSequence> sequences) {
    PutAction(manifest, {id, std::move(sequences)});
}

}  // namespace dorrick_pattern

// dorrick_pattern_movement.cpp: 0-10, 197-204, 208-212, 214, 215, 217, 220-226.
void AddDorrickMovementActions(PatternManifest& manifest);
// dorrick_pattern_normals.cpp: the A normals 300-310, 320-322, 330 and the B and C normals 400-418.
void AddDorrickNormalActions(PatternManifest& manifest);
// dorrick_pattern_objects.cpp: the shots 800 and 801, the normals' object 848, the trail texture
// 991 and the guard flash 998.
void AddDorrickObjectActions(PatternManifest& manifest);
// dorrick_pattern_skills.cpp: the skills 500-503, 505-508, 510, 511, 520, 521, 525-528, 530-533,
// 540, 541, 545-548, 550, 551, 560, 561, 565-568, 570, 571, 580, 581, 585, 586, 590, 591.
void AddDorrickSkillActions(PatternManifest& manifest);
// dorrick_pattern_skill_objects.cpp: the skills' objects 810-812, 815-817, 820-822, 825-827,
// 830-832 and the clip mask 990.
void AddDorrickSkillObjectActions(PatternManifest& manifest);
// dorrick_pattern_spell_cards.cpp: the spell cards 600-607, 610-613, 651, 661 and the system-card
// actions 695, 696.
void AddDorrickSpellCardActions(PatternManifest& manifest);
// dorrick_pattern_spell_card_objects.cpp: the spell cards' objects 850-857, 860-863, 890 and the
// trail textures 992-995.
void AddDorrickSpellCardObjects(PatternManifest& manifest);
// dorrick_pattern_story.cpp: the story and scenario actions 710, 720, 730, 770, 788, 795, 797, 798
// and their objects 900, 910, 970, and the scenario prop 999.
void AddDorrickStoryActions(PatternManifest& manifest);
