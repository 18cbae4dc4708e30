#pragma once

// Bellweth's pattern manifest (character id 12, folder "bellweth"): one function per family file
// that adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace bellweth_pattern {

using namespace stand_in_pattern;

// Levels: a move may cancel the running one when its own level is at least the running
// sequence's cancel level (its level + 1). Basic actions are level 0, movement 1, light normals
// 10, heavy ones 20, the B and C normals 30.
constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;

// The blocks more than one family file builds with (bellweth_pattern.cpp): `count` frames of the
// pose, each of `duration`, cancellable; the frames of a, then those of b; an object sequence of
// two frames that loops, hitting with `hit` (nothing with null); an object action of one such
// sequence per hit.
std::vector<PatternFrame> Ticks(Pose pose, int count, int16_t duration);
std::vector<PatternFrame> Concat(std::vector<PatternFrame> a, const std::vector<PatternFrame>& b);
PatternSequence Looping(const ObjectHit* hit);
PatternAction Plain(int32_t id, std::initializer_list<const ObjectHit*> hits);

// What her orbs and her explosions hit with, the skills' as the spell cards'.
constexpr ObjectHit kOrb{{-24, -24, 24, 50}, 120, 12, 4};
constexpr ObjectHit kExplosion{{-60, -60, 60, 80}, 160, 14, 5};

}  // namespace bellweth_pattern

// bellweth_pattern_movement.cpp: 0-10, 197-204, 208-212, 214, 215, 217, 220-226.
void AddBellwethMovementActions(PatternManifest& manifest);
// bellweth_pattern_normals.cpp: the A normals 300-310, 320-322, 330, the dash and air attacks
// 408, 409, 418 and the B and C normals 400-416.
void AddBellwethNormalActions(PatternManifest& manifest);
// bellweth_pattern_skills.cpp: the skills 500-571 and the air forms 562, 567.
void AddBellwethSkillActions(PatternManifest& manifest);
// bellweth_pattern_spell_cards.cpp: the spell cards 600-607, 611 and the system-card actions 695,
// 696.
void AddBellwethSpellCardActions(PatternManifest& manifest);
// bellweth_pattern_spell_objects.cpp: the objects 850-861 of the spell cards.
void AddBellwethSpellObjectActions(PatternManifest& manifest);
// bellweth_pattern_story.cpp: the story card attacks 710-732 and their objects 900-930.
void AddBellwethStoryActions(PatternManifest& manifest);
// bellweth_pattern_objects.cpp: the objects 800-830 of the normals and skills, 808 and 824, and the
// trail textures 991, 993 and 994.
void AddBellwethObjectActions(PatternManifest& manifest);
