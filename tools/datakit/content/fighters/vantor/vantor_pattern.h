#pragma once

// Vantor's pattern manifest (character id 0, folder "vantor"): one function per family file that
// adds that family's actions, built from the stand-in pattern's blocks. Timings, boxes and
// frame parameters are the stand-in data's own; each family gives its actions what its moves read.

#include <cstdint>
#include <vector>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace vantor_pattern {
using namespace stand_in_pattern;

// Levels: the skills are 40, the spell cards 100 (any move up to a spell card's level starts one).
constexpr int16_t kLevelSkill = 40;
constexpr int16_t kLevelSpellCard = 100;

// A sequence that loops (its handler decides when it ends), or one that runs through.
constexpr bool kLoop = true;
constexpr bool kOnce = false;

// The melee hit of a body frame.
struct BodyHit {
    int16_t damage;
    int16_t hitStun;
    int16_t hitStop;
};

// The box of an orb.
constexpr PatternBox kOrbBox{-16, -16, 16, 16};

// A sequence of a skill, at the skills' level.
PatternSequence Skill(std::vector<PatternFrame> frames, bool loop = false);

// An action of these sequences.
PatternAction Action(int32_t id, std::vector<PatternSequence> sequences);

}  // namespace vantor_pattern

// vantor_pattern_movement.cpp: 0-10, 197-199, 200-204, 208-212, 214, 215, 217, 220-226.
void AddVantorMovementActions(PatternManifest& manifest);
// vantor_pattern_normals.cpp: 300-310, 320-322, 330, and the shot normals 400-418.
void AddVantorNormalActions(PatternManifest& manifest);
// vantor_pattern_fan.cpp: the fan skills 500-513 and their orbs 810-812.
void AddVantorFanActions(PatternManifest& manifest);
// vantor_pattern_spread.cpp: the spread, trap and ground-object skills 520-531 and their objects
// 815-817.
void AddVantorSpreadActions(PatternManifest& manifest);
// vantor_pattern_teleport.cpp: the teleports 540, 541, 545, 546, the counter stance 550, 551, the
// rising attack 560 and the objects 820-822, 825-827.
void AddVantorTeleportActions(PatternManifest& manifest);
// vantor_pattern_rising.cpp: the rising skills 561, 565, 566, 570-573.
void AddVantorRisingActions(PatternManifest& manifest);
// vantor_pattern_spell_cards.cpp: the ground spell cards 600-602, 604-610, 612, 614, 616.
void AddVantorSpellCardActions(PatternManifest& manifest);
// vantor_pattern_window_air.cpp: the hit window 619 with its finisher 669 and the air spell cards
// 650, 651, 657, 658.
void AddVantorWindowAirActions(PatternManifest& manifest);
// vantor_pattern_spell_card_objects.cpp: the spell-card orbs, beams and bursts 850-859, 890, 891.
void AddVantorSpellCardObjects(PatternManifest& manifest);
// vantor_pattern_sphere.cpp: the overhead sphere 866 and the orbiting orbs 869.
void AddVantorSphereObjects(PatternManifest& manifest);
// vantor_pattern_story.cpp: the system-card actions 695, 696 and the story actions 710-798.
void AddVantorStoryActions(PatternManifest& manifest);
// vantor_pattern_story_objects.cpp: the objects of the story spell cards 900-933, 970, 971.
void AddVantorStoryObjects(PatternManifest& manifest);
// vantor_pattern_support.cpp: the follower 951, the guard effect 998 and the scenario object 999.
void AddVantorSupportObjects(PatternManifest& manifest);
// vantor_pattern_objects.cpp: the objects of the normal moves (800, 801, 807, 808, 848).
void AddVantorObjectActions(PatternManifest& manifest);
