#pragma once

// Lirrow's pattern manifest (character id 2, folder "lirrow"): one function per family file that
// adds that family's actions, written in the shared stand-in pattern blocks. Timings, boxes and
// frame parameters are the stand-in data's own; each family gives its actions what its moves read.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace lirrow_pattern {

using namespace stand_in_pattern;

// The levels of her moves: a move may cancel the running one when its own level reaches the
// running sequence's cancel level. Every sequence of a move cancels into higher levels only.
constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;

// Frames of one pose, one per duration, each with the given first flag word.
std::vector<PatternFrame> Frames(Pose pose, std::initializer_list<int16_t> durations, uint32_t stateFlags = 0);
// A sequence of a move at its level that cancels into higher levels only; once or looping.
PatternSequence Run(std::vector<PatternFrame> frames, int16_t level);
PatternSequence Loop(std::vector<PatternFrame> frames, int16_t level);

// A sequence's loop flag, as the family files pass it.
constexpr bool kLoop = true;
constexpr bool kOnce = false;
// A frame longer than any flight: the handler moves the object on before it ends.
constexpr int16_t kLong = 240;
// The frame of a looping sequence the handler leaves.
constexpr int16_t kHeld = 30;

// One object frame of `duration`, hitting with `hit` unless it is null.
inline PatternFrame Frame(int16_t duration, const ObjectHit* hit = nullptr) {
    PatternFrame frame = ObjectFrame(hit);
    frame.duration = duration;
    return frame;
}

// An object's sequence of these frames, once or looping.
inline PatternSequence Seq(std::vector<PatternFrame> frames, bool loop) {
    return Sequence(std::move(frames), loop ? 1 : 0);
}

// An effect or glow that loops until its handler ends it.
inline PatternSequence Effect(int16_t duration = 4) {
    return Seq({Frame(duration), Frame(duration)}, kLoop);
}

}  // namespace lirrow_pattern

// lirrow_pattern_movement.cpp: 0-10, 197-199, 200-204, 208-212, 214, 215, 220-226.
void AddLirrowMovementActions(PatternManifest& manifest);
// lirrow_pattern_normals.cpp: the strikes 300-309, 320-322, 330, the volleys and throws 400-418.
void AddLirrowNormalActions(PatternManifest& manifest);
// lirrow_pattern_skills.cpp: the skills 500-503, 505, 506, 510, 511, 520, 521, 525, 526, 530,
// 531, 540-543, 545-548, 550-553, 560-563, 565-568, 570, 571.
void AddLirrowSkillActions(PatternManifest& manifest);
// lirrow_pattern_skill_objects.cpp: the skill knives 810-813, 815-818, 820-823.
void AddLirrowSkillObjectActions(PatternManifest& manifest);
// lirrow_pattern_spell_cards.cpp: the spell cards 600-612, 653, 656.
void AddLirrowSpellCardActions(PatternManifest& manifest);
// lirrow_pattern_spell_card_objects.cpp: the spell-card objects 850-862.
void AddLirrowSpellCardObjectActions(PatternManifest& manifest);
// lirrow_pattern_story.cpp: the system-card looks 695, 696, the story actions 710-740, 770, the
// entrances 795, 797, 798 and the story objects 900, 901, 920, 930, 999.
void AddLirrowStoryActions(PatternManifest& manifest);
// lirrow_pattern_objects.cpp: the knives 800-803, the pinned effect 849, the trail pictures 990
// and 994 and the guard effect 998.
void AddLirrowObjectActions(PatternManifest& manifest);
