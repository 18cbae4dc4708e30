#pragma once

// Kitterby's pattern manifest (character id 19, folder "kitterby"): one function per family file
// that adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by. Her frames carry her posture in their first mark (0 plain, 1
// and 2 her two other stances): her standing loop passes through all three.

#include "tools/datakit/format/stand_in_fighter_pattern.h"

// A sequence that holds (loops) until its handler moves on, or runs once.
constexpr bool kLoop = true;
constexpr bool kOnce = false;

// An object's sequence of `frames` frames of 3, hitting with `hit` unless it is null.
inline PatternSequence Runs(int frames, bool loop, const stand_in_pattern::ObjectHit* hit = nullptr) {
    PatternSequence sequence;
    sequence.loop = loop ? 1 : 0;
    for (int i = 0; i < frames; ++i) {
        sequence.frames.push_back(stand_in_pattern::ObjectFrame(hit));
        sequence.frames.back().duration = 3;
    }
    return sequence;
}

// kitterby_pattern_movement.cpp: 0-10, 197-204, 206-212, 214, 215, 217-226.
void AddKitterbyMovementActions(PatternManifest& manifest);
// kitterby_pattern_normals.cpp: the A normals 300-310, 320-322, 330-332.
void AddKitterbyNormalActions(PatternManifest& manifest);
// kitterby_pattern_shots.cpp: the B and C normals 400-418 and their shots 800, 801, 805-809 with
// the orb's trail picture 991.
void AddKitterbyShotActions(PatternManifest& manifest);
// kitterby_pattern_skills.cpp: the skills 500-513 and 599 of her first move slot, 520-533 of her
// second, 540-553 of her third, 560-573 of her fourth, and their objects 810-812, 815-817, 820-822
// and 825-827 (820 also the splash of her dives, 825 and 827 also her timed effects' sparks and
// the surge's orbiters).
void AddKitterbySkillActions(PatternManifest& manifest);
// kitterby_pattern_spell_cards.cpp: the spell cards 600-606, 608, 609, 612, 613, 619, 651-657,
// 659, the system cards' actions 695, 696 and their objects 850-859, 862, 863, 869, 920.
void AddKitterbySpellCardActions(PatternManifest& manifest);
// kitterby_pattern_objects.cpp: the splash and hit boxes 989, the stance marker 990, the guard flash
// 998, the clip mask 995, and the revival glow 948.
void AddKitterbyObjectActions(PatternManifest& manifest);
// kitterby_pattern_story.cpp: her story idle 700, the story patterns 707-742, the final spell
// 750-773, the scene actions 139, 780-798, and their objects 900-949, 970 and 999 (920 also the
// glitter of card 619's beam).
void AddKitterbyStoryActions(PatternManifest& manifest);
