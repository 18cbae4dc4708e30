#pragma once

// Dorrick's pattern manifest (character id 4, folder "dorrick"): one function per family file
// that adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace dorrick_pattern {

using namespace stand_in_pattern;

// Levels: a move may cancel the running one when its own level is at least the running
// sequence's cancel level. Basic actions are level 0, movement 1 (kMovementLevel), light normals 10, heavy ones 20
// and the B and C normals 30.
constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;

}  // namespace dorrick_pattern

// dorrick_pattern_movement.cpp: 0-10, 197-204, 208-212, 214, 215, 217, 220-226.
void AddDorrickMovementActions(PatternManifest& manifest);
// dorrick_pattern_normals.cpp: the A normals 300-310, 320-322, 330 and the B and C normals 400-418.
void AddDorrickNormalActions(PatternManifest& manifest);
// dorrick_pattern_objects.cpp: the shots 800 and 801, the normals' object 848, the fragment 820,
// the trail texture 991 and the guard flash 998.
void AddDorrickObjectActions(PatternManifest& manifest);
