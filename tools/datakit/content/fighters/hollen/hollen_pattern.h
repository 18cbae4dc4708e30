#pragma once

// Hollen's pattern manifest (character id 15, folder "hollen"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include <cstdint>
#include <utility>
#include <vector>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace hollen_pattern {

using namespace stand_in_pattern;
using namespace stand_in_pattern::object_runs;

// Levels: a move may cancel the running one when its own level is at least the running
// sequence's cancel level (its level + 1). Basic actions are level 0, movement 1, light normals
// 10, heavy ones 20, the B and C normals 30, the skills 40.
constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;
constexpr int16_t kLevelSkill = 40;

// A sequence's loop flag, as the family files pass it.
constexpr bool kLoop = true;
constexpr bool kOnce = false;

// Her hand, where the spell cards and the story moves put their effect point: ahead of and above
// her feet.
constexpr int32_t kHandAhead = 50;
constexpr int32_t kHandUp = 120;

// A move's action, through PutAction.
inline void Put(PatternManifest& manifest, int32_t id, std::vector<PatternSequence> sequences) {
    PutAction(manifest, {id, std::move(sequences)});
}

// Her pictures beyond "body.bmp": "hud.bmp" with the cooldown gauges' icons and overlay; the two
// bars, each alone at the top left of a picture of its own ("gaugea.bmp", "gaugeb.bmp"), since a
// bar is drawn by a window from the picture's corner that the gauge narrows; and the drift's streak
// ("streak.bmp"), which scrolls across its whole picture.
constexpr int32_t kHudTexture = 1;
constexpr int32_t kGaugeATexture = 2;
constexpr int32_t kGaugeBTexture = 3;
constexpr int32_t kStreakTexture = 4;
struct HudCell {
    int16_t x;
    int16_t y;
    int16_t width;
    int16_t height;
};
constexpr HudCell kIconA{0, 0, 24, 24};
constexpr HudCell kIconB{24, 0, 24, 24};
constexpr HudCell kBarOverlay{0, 32, 79, 4};
constexpr HudCell kBar{0, 0, 79, 4};
constexpr HudCell kStreak{0, 0, 256, 256};
constexpr int16_t kHudWidth = 64;
constexpr int16_t kHudHeight = 64;
constexpr int16_t kGaugeWidth = 128;
constexpr int16_t kGaugeHeight = 8;

}  // namespace hollen_pattern

// hollen_pattern_movement.cpp: 0-10, 197-204, 208-212, 214, 215, 217, 220-226.
void AddHollenMovementActions(PatternManifest& manifest);
// hollen_pattern_normals.cpp: the A normals 300-310, 320-322, 330, the dash attacks 408, 409, 418
// and the B and C normals 400-417.
void AddHollenNormalActions(PatternManifest& manifest);
// hollen_pattern_skills.cpp: the skills of move slots 0 and 1, 500-531, with their objects 810-817
// and the trail pictures 992, 993, and the poses of 504, 572, 573 and 599.
void AddHollenSkillActions(PatternManifest& manifest);
// hollen_pattern_objects.cpp: the objects of the normals 800-809, the burst particles 848, the
// drift's streak 950, the scenario objects 981, 990, 999, the cooldown gauges 996 and the guard
// markers 998.
void AddHollenObjectActions(PatternManifest& manifest);
// hollen_pattern_spell_cards.cpp: the spell cards 600-608, 610-613, 615, 619, 651 and 658 with their objects
// 850-857, 859, 860 and 863.
void AddHollenSpellCardActions(PatternManifest& manifest);
// hollen_pattern_story.cpp: the system-card actions 695, 696, the story moves 707, 708, 710, 711,
// 720, 721, 770 with their objects 900, 910, 970, and the scenario poses 780, 788, 791, 795, 797,
// 798.
void AddHollenStoryActions(PatternManifest& manifest);
