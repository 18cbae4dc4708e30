#pragma once

// Drummel's pattern manifest (character id 18, folder "drummel"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by. Every frame of his own actions carries the anchor point the
// companion 990 follows (frame parameters 0 and 1: behind his shoulder).

#include <cstdint>
#include <vector>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

// A skill's sequence of frames in one pose, each with the hand point 60 ahead and 120 up, looping or
// running through (drummel_pattern_skills_second.cpp).
PatternSequence DrummelSkillSequence(std::vector<int16_t> durations, stand_in_pattern::Pose pose,
                                                       bool loop);

// What several of his family files build their actions from (drummel_pattern.cpp).
namespace drummel_pattern {

// The levels of his skills and spell cards: a move may cancel the running one when its own level
// reaches the running sequence's cancel level.
constexpr int16_t kLevelSkill = 40;
constexpr int16_t kLevelSpell = 60;

// Whether a sequence loops.
constexpr bool kLoop = true;
constexpr bool kOnce = false;

// `count` frames of `duration`.
std::vector<int16_t> Ticks(int count, int16_t duration);
// A skill's sequence with the hand point (DrummelSkillSequence), running through unless it loops.
PatternSequence Plain(std::vector<int16_t> durations, stand_in_pattern::Pose pose, bool loop = kOnce);
// A spell card's sequence of frames in one pose, each with the hand point 60 ahead and 120 up.
PatternSequence Spell(std::vector<int16_t> durations, stand_in_pattern::Pose pose, bool loop = false);
// An object's looping sequence of two frames, hitting when given a hit.
PatternSequence Held(const stand_in_pattern::ObjectHit* hit = nullptr);

}  // namespace drummel_pattern

// drummel_pattern_movement.cpp: 0-10, 197-204, 208-212, 214-217, 220-226.
void AddDrummelMovementActions(PatternManifest& manifest);
// drummel_pattern_normals.cpp: the A normals 300-310, 320-322, 330 and the dash attacks 408, 409,
// 418.
void AddDrummelNormalActions(PatternManifest& manifest);
// drummel_pattern_shots.cpp: the B and C normals 400-416, the orbs and the beam they throw (800-803),
// the heavy orb 809 his scene move 780 throws and the trail pictures 991, 992.
void AddDrummelShotActions(PatternManifest& manifest);
// drummel_pattern_skills.cpp: the skills 500, 501, 505-508, 510 and their objects 810, 811, 812.
void AddDrummelSkillActions(PatternManifest& manifest);
// drummel_pattern_skills_second.cpp: the skills 520-523, 525, 526, 530, 531 and 570-573, their
// objects 815, 816, 817 and 827 and the mask picture 995.
void AddDrummelSecondSlotActions(PatternManifest& manifest);
// drummel_pattern_skills_last.cpp: the skills 540-543, 545-547, 550-553, 560-563, 565-568 and
// 599 and their objects 820, 821, 822, 825, 826.
void AddDrummelLastSlotActions(PatternManifest& manifest);
// drummel_pattern_spell_orbs.cpp: the spell cards 600-603, 650, 653, the system-card actions 695,
// 696 and the objects 850-853.
void AddDrummelOrbSpellCardActions(PatternManifest& manifest);
// drummel_pattern_spell_heavy.cpp: the spell cards 604-606, 612, 655, 662 and the objects 854-856,
// 862.
void AddDrummelHeavyOrbSpellCardActions(PatternManifest& manifest);
// drummel_pattern_spell_waves.cpp: the spell cards 607-610, 613, 658, 659 and the objects 857-860,
// 863.
void AddDrummelWaveSpellCardActions(PatternManifest& manifest);
// drummel_pattern_spell_auras.cpp: the spell cards 611, 614, 616 and the objects 861, 864, 866.
void AddDrummelAuraSpellCardActions(PatternManifest& manifest);
// drummel_pattern_objects.cpp: the glow 848, the backdrop 970, the companion 990, the guard spark
// 998 and the scenario carrier 999.
void AddDrummelObjectActions(PatternManifest& manifest);
// drummel_pattern_story.cpp: the story actions 707, 708, 710, 720, 730-732, 740, 770, the scene
// moves 780, 788, 791, 795, 797, 798, the lying pose 139 and the story objects 900, 910, 911, 920,
// 930.
void AddDrummelStoryActions(PatternManifest& manifest);
