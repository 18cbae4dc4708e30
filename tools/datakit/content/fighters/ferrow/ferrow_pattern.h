#pragma once

// Ferrow's pattern manifest (character id 10, folder "ferrow"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include <initializer_list>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace ferrow_pattern {
// Whether a sequence loops.
constexpr bool kLoop = true;
constexpr bool kOnce = false;

// ferrow_pattern_blocks.cpp: the blocks her skill and spell-card families share.
// A move's sequence of frames of one pose at `level`, cancellable from frame `from` on, played
// once or looping.
PatternSequence Pose(stand_in_pattern::Pose pose, std::initializer_list<int16_t> durations, int16_t level,
                     int from = 99, bool loop = false);
// An object sequence of two plain frames of 4, looping (or played once).
PatternSequence Plain(bool loop = true);
// An object sequence of two frames of 200 that hit, looping.
PatternSequence Hitting(const stand_in_pattern::ObjectHit& hit);
// An object sequence whose first frame hits for `hold` ticks and whose second (`fade` ticks)
// does not; the handler usually moves it on itself.
PatternSequence HitThenFade(const stand_in_pattern::ObjectHit& hit, int16_t hold = 400, int16_t fade = 400);
}  // namespace ferrow_pattern

// ferrow_pattern_movement.cpp: 0-11, 197-204, 208-212, 214, 215, 217, 220-226.
void AddFerrowMovementActions(PatternManifest& manifest);
// ferrow_pattern_normals.cpp: the A normals 300-310, 320-322, 330 and the dash attacks 408, 409,
// 418.
void AddFerrowNormalActions(PatternManifest& manifest);
// ferrow_pattern_shots.cpp: the B and C normals 400-416 and their objects 800-802.
void AddFerrowShotActions(PatternManifest& manifest);
// ferrow_pattern_skills.cpp: the skills 500-573 and their objects 810-827.
void AddFerrowSkillActions(PatternManifest& manifest);
// ferrow_pattern_spell_cards.cpp: the spell cards 600-655, the system-card actions 695, 696 and
// their objects 850-861.
void AddFerrowSpellCardActions(PatternManifest& manifest);
// ferrow_pattern_story.cpp: the story actions 710-798 and their objects 900-920.
void AddFerrowStoryActions(PatternManifest& manifest);
// ferrow_pattern_objects.cpp: the clone 847, the decoys 848, the slash trail 849, the trail
// picture 991 and the guard ornament 998.
void AddFerrowObjectActions(PatternManifest& manifest);
