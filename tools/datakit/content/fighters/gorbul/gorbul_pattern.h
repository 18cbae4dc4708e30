#pragma once

// Gorbul's pattern manifest (character id 21, folder "gorbul"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include "tools/datakit/format/stand_in_fighter_pattern.h"

// The blocks more than one family file builds with.
constexpr bool kLoop = true;
constexpr bool kOnce = false;
// An object's sequence of two frames of 3, looping, hitting with `hit` where one is given.
inline PatternSequence Held(const stand_in_pattern::ObjectHit* hit = nullptr) {
    return stand_in_pattern::ObjectSequence({3, 3}, kLoop, hit);
}
// A landing at the level: crouching for 3 and 5 frames.
inline PatternSequence Landing(int16_t level) {
    using namespace stand_in_pattern;
    return attacks::Run(attacks::Frames(kPoseCrouch, {3, 5}), level);
}

// gorbul_pattern_movement.cpp: 0-10, the bounce 96, 200-204, 208-212, 214, 215, 217, 220-226.
void AddGorbulMovementActions(PatternManifest& manifest);
// gorbul_pattern_normals.cpp: the A normals 300-310, 320-322, 330, the B and C normals 400-416
// and the dash attacks 408, 409, 418.
void AddGorbulNormalActions(PatternManifest& manifest);
// gorbul_pattern_skills.cpp: the skills 500-566 and their objects 810-826.
void AddGorbulSkillActions(PatternManifest& manifest);
// gorbul_pattern_spell_cards.cpp: the spell cards 600-608, 651, 657, the system-card actions 695,
// 696 and the spell cards' objects 850-858.
void AddGorbulSpellCardActions(PatternManifest& manifest);
// gorbul_pattern_objects.cpp: the orbs 800, the wave objects 801, the flashes 848, the debris
// 971, the trail picture 990 and the guard spark 998.
void AddGorbulObjectActions(PatternManifest& manifest);
// gorbul_pattern_story.cpp: the story moves 707-798 and the story objects 900-995.
void AddGorbulStoryActions(PatternManifest& manifest);
