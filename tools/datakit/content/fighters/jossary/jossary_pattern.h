#pragma once

// Jossary's pattern manifest (character id 17, folder "jossary"): one function per family file that
// adds that family's actions, built from the shared pattern blocks. Timings, boxes and frame
// parameters are the stand-in data's own; each family gives its actions the sequences and frames
// its handlers time their steps by.

#include <cstdint>
#include <utility>
#include <vector>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace jossary_pattern {

using namespace stand_in_pattern;

// Levels: a move may cancel the running one when its own level is at least the running
// sequence's cancel level (its level + 1). Basic actions are level 0, movement 1, light normals
// 10, heavy ones 20, the B and C normals 30, the skills 40.
constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;

// The loop flag of an object's or a pose's run (ObjectSequence, PoseRun).
constexpr bool kLoop = true;
constexpr bool kOnce = false;

// The action with its sequences, in the manifest.
inline void Put(PatternManifest& manifest, int32_t id, std::vector<PatternSequence> sequences) {
    PutAction(manifest, {id, std::move(sequences)});
}

// An object's sequence of two frames that loops, and one of `frames` frames that plays once; both
// hitting with `hit` when one is given.
inline PatternSequence Held(const ObjectHit* hit = nullptr) {
    return ObjectSequence({3, 3}, kLoop, hit);
}
inline PatternSequence Once(int frames, const ObjectHit* hit = nullptr) {
    PatternSequence sequence = ObjectSequence({3}, kOnce, hit);
    sequence.frames.assign(static_cast<size_t>(frames), sequence.frames.front());
    return sequence;
}
// The rings of 810 and 901 fade only from their third frame on: it lasts until they are gone.
inline PatternSequence Ring() {
    return ObjectSequence({3, 3, 40}, kLoop);
}

}  // namespace jossary_pattern

// jossary_pattern_movement.cpp: 0-10, 197-204, 208-212, 214, 215, 217, 220-226.
void AddJossaryMovementActions(PatternManifest& manifest);
// jossary_pattern_normals.cpp: the A normals 300-310, 320-324, 330.
void AddJossaryNormalActions(PatternManifest& manifest);
// jossary_pattern_shots.cpp: the B and C normals 400-418 and their shots 800-806, 809, 993.
void AddJossaryShotActions(PatternManifest& manifest);
// jossary_pattern_skills.cpp: the skills 500-599 and their objects 810-827, 849, and 995.
void AddJossarySkillActions(PatternManifest& manifest);
// jossary_pattern_spell_cards.cpp: the spell cards 600-611 and their objects 850-861.
void AddJossarySpellCardActions(PatternManifest& manifest);
// jossary_pattern_story.cpp: the system-card actions 695, 696, the story moves 707-770 with their
// objects 900-999, and the scenario poses 788-798.
void AddJossaryStoryActions(PatternManifest& manifest);
// jossary_pattern_objects.cpp: the piece 848 and the guard flash 998.
void AddJossaryObjectActions(PatternManifest& manifest);
