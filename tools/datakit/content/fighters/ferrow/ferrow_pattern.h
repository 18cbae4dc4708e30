#pragma once

// Ferrow's pattern manifest (character id 10, folder "ferrow"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include "tools/datakit/format/stand_in_fighter_pattern.h"

// ferrow_pattern_movement.cpp: 0-11, 197-204, 208-212, 214, 215, 217, 220-226.
void AddFerrowMovementActions(PatternManifest& manifest);
// ferrow_pattern_normals.cpp: the A normals 300-310, 320-322, 330 and the dash attacks 408, 409,
// 418.
void AddFerrowNormalActions(PatternManifest& manifest);
// ferrow_pattern_shots.cpp: the B and C normals 400-416 and their objects 800-802.
void AddFerrowShotActions(PatternManifest& manifest);
// ferrow_pattern_skills.cpp: the skills 500-573 and their objects 810-827.
void AddFerrowSkillActions(PatternManifest& manifest);
// ferrow_pattern_objects.cpp: the clone 847, the decoys 848, the slash trail 849, the trail
// picture 991 and the guard ornament 998.
void AddFerrowObjectActions(PatternManifest& manifest);
