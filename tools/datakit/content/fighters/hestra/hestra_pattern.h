#pragma once

// Hestra's pattern manifest (character id 5, folder "hestra"): one function per family file that
// adds that family's actions, written in the shared stand-in pattern blocks. Timings, boxes and
// frame parameters are the stand-in data's own; each family gives its actions what its moves read.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace hestra_pattern {

using namespace stand_in_pattern;

// The levels of her moves: a move may cancel the running one when its own level reaches the
// running sequence's cancel level. Every sequence of a move cancels into higher levels only.
constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;
constexpr int16_t kLevelSkill = 40;

// Whether a sequence loops.
constexpr bool kLoop = true;
constexpr bool kOnce = false;

// Attack flags: which guard suits the attack, and whether a guard in the air holds it.
constexpr uint32_t kMid = 0x2 | 0x4 | 0x8;
constexpr uint32_t kLow = 0x4 | 0x8;
constexpr uint32_t kOverhead = 0x2 | 0x8;
// The state flags of a counter's catching frames: every kind of attack a catch state answers.
constexpr uint32_t kCatchesEveryAttack = 0x8000 | 0x10000 | 0x20000 | 0x40000;

// A frame that lasts until the object's handler moves it on.
constexpr int16_t kLong = 240;

// What a strike of hers deals from its attack box.
struct Strike {
    PatternBox box;  // x forward, y down from the feet
    int16_t damage;
    int16_t hitStun;
    int16_t hitStop;
    uint32_t flags;
};

// One sequence of a move at its level, one frame of the pose per duration; the frames from
// `hitFrom` to `hitTo` carry the strike (none without one), and the frames from the first of them
// on take attack input, so a connected strike can be cancelled.
PatternSequence Moves(Pose pose, std::initializer_list<int16_t> durations, int16_t level, bool loop = false,
                      const Strike* strike = nullptr, int hitFrom = -1, int hitTo = -1);
// The frame `index` of the sequence gets the spawn point (forward, up).
PatternSequence WithPoint(PatternSequence sequence, size_t index, int32_t forward, int32_t up);

// An object frame of this duration, hitting when given a hit.
PatternFrame Frame(int16_t duration, const ObjectHit* hit = nullptr);
// Object frames of these durations, hitting from `hitFrom` to `hitTo`.
PatternSequence Played(std::initializer_list<int16_t> durations, const ObjectHit* hit = nullptr, int hitFrom = 0,
                       int hitTo = 99, bool loop = false);
// One long object frame, looping: the object stays in it until its handler moves it on.
PatternSequence Held(const ObjectHit* hit = nullptr);
// A bullet: flying in frame 0 (hitting), spent and fading in frame 1.
PatternSequence Bullet(const ObjectHit& hit);

// The slash lines' own picture "slash.bmp" (her second texture): a line whose trailing half and
// leading half have colours of their own, and beside it the clip mask the lines are cut with,
// whose left half is solid: placed on a line, ten times its size and facing her way, it hides
// everything behind the line's middle, so only the leading half shows.
constexpr int32_t kSlashTexture = 1;
constexpr uint32_t kSlashTrailing = 0xFF40F040u, kSlashLeading = 0xFFF020F0u;
// The line, held until its handler ends it (856 and 902, sequence 2).
PatternSequence SlashLine();
// The clip mask 991 (its first frame is all the mask is made from).
PatternSequence SlashClipMask();

}  // namespace hestra_pattern

// hestra_pattern_movement.cpp: 0-10, 197-199, 200-204, 208-212, 214, 215, 220-226.
void AddHestraMovementActions(PatternManifest& manifest);
// hestra_pattern_normals.cpp: the strikes 300-309, 311, 320-323, 330, the shots and orders
// 400-418.
void AddHestraNormalActions(PatternManifest& manifest);
// hestra_pattern_skills.cpp: the skills 500-551 and the slot-3 orders 560, 561, 565, 566, 570-573.
void AddHestraSkillActions(PatternManifest& manifest);
// hestra_pattern_objects.cpp: the volley 800, the spiral shots 801, the thrust effect 848 and the
// companion 899.
void AddHestraObjectActions(PatternManifest& manifest);
// hestra_pattern_spell_cards.cpp: the spell cards 600-608, 612 and their objects 850-858, 862,
// 991.
void AddHestraSpellCardActions(PatternManifest& manifest);
// hestra_pattern_story.cpp: the system cards 695, 696, the story actions 710-798 and the story
// objects 900-902, 930, 999.
void AddHestraStoryActions(PatternManifest& manifest);
// hestra_pattern_skill_objects.cpp: the objects of the skills 810-812, 815, 817, 820-822.
void AddHestraSkillObjectActions(PatternManifest& manifest);
