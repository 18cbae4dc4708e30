#pragma once

// Tundrel's pattern manifest (character id 9, folder "tundrel"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

// What the family files share: the loop flag of an object's or a pose's run, and the levels of his
// skills' and spell cards' sequences with their plain runs of one pose (and the same looping).
constexpr bool kLoop = true;
constexpr bool kOnce = false;
constexpr int16_t kLevelSkill = 40;
constexpr int16_t kLevelCard = 60;

inline PatternSequence SkillRun(stand_in_pattern::Pose pose, std::initializer_list<int16_t> durations) {
    return stand_in_pattern::attacks::Run(stand_in_pattern::attacks::Frames(pose, durations), kLevelSkill);
}
inline PatternSequence SkillLoop(stand_in_pattern::Pose pose, std::initializer_list<int16_t> durations) {
    return stand_in_pattern::attacks::Loop(stand_in_pattern::attacks::Frames(pose, durations), kLevelSkill);
}
inline PatternSequence CardRun(stand_in_pattern::Pose pose, std::initializer_list<int16_t> durations) {
    return stand_in_pattern::attacks::Run(stand_in_pattern::attacks::Frames(pose, durations), kLevelCard);
}
inline PatternSequence CardLoop(stand_in_pattern::Pose pose, std::initializer_list<int16_t> durations) {
    return stand_in_pattern::attacks::Loop(stand_in_pattern::attacks::Frames(pose, durations), kLevelCard);
}

// tundrel_pattern_movement.cpp: 0-10, 197-205, 208-212, 214, 215, 217, 220-226.
void AddTundrelMovementActions(PatternManifest& manifest);
// tundrel_pattern_normals.cpp: the A normals 300-310, 320-322, 330 and the dash attacks 408, 409,
// 418.
void AddTundrelNormalActions(PatternManifest& manifest);
// tundrel_pattern_shots.cpp: the throws 400-406, 410-416 and their rocks 800, 801.
void AddTundrelShotActions(PatternManifest& manifest);
// tundrel_pattern_skills.cpp: the charged blow 500, 501, the leap and quake 510-513, the rising dive
// 520-523, the shock wave 810, the rock pillar and debris 811 and the quake's debris 820.
void AddTundrelSkillActions(PatternManifest& manifest);
// tundrel_pattern_skills_throws.cpp: the boulder toss 505-508, the rock lob 530, 531 and their
// boulders 815 and 821.
void AddTundrelThrowSkillActions(PatternManifest& manifest);
// tundrel_pattern_skills_2n2.cpp: the whirlwinds 560, 561, 565, 566, the vortex throw 570, 571 and
// their objects 813, 818, 823.
void AddTundrelSlotThreeSkillActions(PatternManifest& manifest);
// tundrel_pattern_skills_214.cpp: the creature scatter 540-543, the mist flight 545-548, the missile
// volley 550, 551, the rapid fire 562, the rock row 599 and their objects 807, 808, 812, 817, 822.
void AddTundrelSlotTwoSkillActions(PatternManifest& manifest);
// tundrel_pattern_spell_cards.cpp: the spell cards 600, 602, 606, 607, 612, 650, the system-card
// actions 695, 696 and the objects 850, 852, 856, 857, 862.
void AddTundrelSpellCardActions(PatternManifest& manifest);
// tundrel_pattern_grab_cards.cpp: the grab cards 601, 603, 604, 608, the giant form 605 and the
// objects 851, 853, 854, 855, 858.
void AddTundrelGrabCardActions(PatternManifest& manifest);
// tundrel_pattern_objects.cpp: the hand decoration 848, the guard ornament 998 and the spark 999.
void AddTundrelObjectActions(PatternManifest& manifest);
// The giant form's sequences 0..17 (605), whose first fifteen the story giant 730 plays too.
std::vector<PatternSequence> TundrelGiantFormSequences();
// tundrel_pattern_story.cpp: the story actions 707, 708, 710, 711, 720, 730, 740, 750, 751, 770,
// 795, 797, 798 and the story objects 900, 901, 910, 920, 921, 930, 940.
void AddTundrelStoryActions(PatternManifest& manifest);
