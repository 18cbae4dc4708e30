#pragma once

// Gessamy's pattern manifest (character id 8, folder "gessamy"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include <cstddef>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

// The blocks more than one family file builds with.
constexpr bool kLoop = true;
constexpr bool kOnce = false;
// The frame a sequence takes attack input from, for one that never does.
constexpr size_t kNever = 99;
// An object's sequence of two frames of 4, looping, hitting with `hit` where one is given.
inline PatternSequence Held(const stand_in_pattern::ObjectHit* hit = nullptr) {
    return stand_in_pattern::ObjectSequence({4, 4}, kLoop, hit);
}

// gessamy_pattern_movement.cpp: 0-10, 197-204, 208-212, 214, 215, 220-226.
void AddGessamyMovementActions(PatternManifest& manifest);
// gessamy_pattern_normals.cpp: the A normals 300-309, 320-322, 330 and the dash attacks 408, 418.
void AddGessamyNormalActions(PatternManifest& manifest);
// gessamy_pattern_shots.cpp: the B and C normals 400-416 and their bullets 800, 801.
void AddGessamyShotActions(PatternManifest& manifest);
// gessamy_pattern_skills.cpp: the special moves 500-573, their objects 810-827 and the masks
// 990-993.
void AddGessamySkillActions(PatternManifest& manifest);
// gessamy_pattern_objects.cpp: the strike bodies 848, the relocation gates 981 and the guard flash
// 998.
void AddGessamyObjectActions(PatternManifest& manifest);
// gessamy_pattern_story.cpp: the story actions 710-798 and their objects 899-940, the masks 992
// and 993.
void AddGessamyStoryActions(PatternManifest& manifest);
// gessamy_pattern_spell_cards.cpp: the spell cards 600-608, 615, 656-658, the system-card actions
// 695 and 696, and their objects 850-858 and 865.
void AddGessamySpellCardActions(PatternManifest& manifest);
