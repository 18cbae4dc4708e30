#pragma once

// Pirrel's pattern manifest (character id 11, folder "pirrel"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace pirrel_pattern {

using namespace stand_in_pattern;

}  // namespace pirrel_pattern

// pirrel_pattern_movement.cpp: 0-10, 197-204, 208-212, 214, 215, 217, 220-226.
void AddPirrelMovementActions(PatternManifest& manifest);
// pirrel_pattern_objects.cpp: the wake-up dust 990 and the guard flash 998.
void AddPirrelObjectActions(PatternManifest& manifest);
