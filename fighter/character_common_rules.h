#pragma once

// The vocabulary the shared actions of CharacterEx are written in, and the families their
// per-frame work is split into (hurt and guard, system cards, story). The common-action files
// include it, and fighter files whose own versions of shared actions reuse its pieces.
#include <cstdint>

#include "fighter/character_ex.h"

namespace common_actions {

constexpr int16_t kSoundLanding = 22;
constexpr int16_t kSoundLand = 30;
constexpr int32_t kEffectLayerFront = 1;
constexpr int32_t kEffectLayerBack = -1;

// Elapsed frames 0, frame timer 0, frame 0 and sequence n: the step has just entered it.
bool AtSequenceStart(const CharacterEx& f, int16_t n);
// "In sequence n after k elapsed frames": sequence n has been stepped k times (its elapsed count,
// read before this frame's step, is k or more), so it is left on the frame after its kth step.
bool RanFor(const CharacterEx& f, int16_t n, int32_t frames);
// A backward slide slows: a negative speed x grows by amount, not above 0.
void Friction(CharacterEx& f, float amount);
// Against a stage edge after a non-projectile hit, the attacker is pushed back instead.
void CornerPush(CharacterEx& f);
// The landing speeds in hundredths into the first two counters (for the bounce that follows),
// then the motion cleared.
void LandingRecord(CharacterEx& f);
// Landing record, y = atY, the bounce 97, camera shake and the landing sound.
void BounceDown(CharacterEx& f, float atY, float shake);
// The landing of weather 18: the fighter's own weather 18 takes a quarter off the weather
// counter; then landing record, y = floor height, the hard landing 89, shake 5 and sound.
void HardDown(CharacterEx& f);
// "Effect n": at (x, y + 100) in the fighter's direction on the front layer.
void SpawnEffectAbove(CharacterEx& f, int32_t id);
// At a stage edge with a negative speed x: speed x + amount, not above 0.
bool EaseOffWall(CharacterEx& f, float amount);
// "Clear": motion and gravity 0.
void Clear(CharacterEx& f);

// Per-frame families: each returns false for an id that is not its own.
bool UpdateHurtAction(CharacterEx& f);
bool UpdateGuardAction(CharacterEx& f);
bool UpdateSystemCardAction(CharacterEx& f);
bool UpdateStoryAction(CharacterEx& f);
// The start values of the system-card actions 690..698 (false for other ids).
bool StartSystemCardAction(CharacterEx& f);

}  // namespace common_actions
