#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/util/random.h"
#include "fighter/character_object.h"
#include "fighter/hit_result.h"
#include "fighter/world_boxes.h"

// The small steps every shared object behaviour is written in: alpha fades, moving, stepping,
// ending, random draws and spawning. C0/C1 are objectCounters[0]/[1], V0/V1 objectValues[0]/[1],
// P0..P3 the creation parameters. Game thread only.
namespace shared_objects {

// Shared object actions (every fighter's pool plays them).
enum SharedAction : int16_t {
    kSparkle = 980,
    kTimeStopOverlay = 1002,
    kAura = 1006,
    kHomingShot = 1007,
    kSpeedUpRing = 1010,
    kRisingColumn = 1016,
    kFallingRock = 1020,
    kRockMask = 1099,
    kDrainColumn = 1110,
    kGaugeBar = 1201,
    kGaugeOrnament = 1202,
    kCounterDisplay = 1203,
    kTimedFade = 1250,
    kTimedFadeAlt = 1251,
    kMark = 1260,
};

// The behaviours read at most this many parameters; an object made with fewer reads zeros.
constexpr size_t kParamCells = 4;
constexpr int32_t kLayerBehind = -1;

// One draw from the shared generator, as a signed value ready for arithmetic.
inline int32_t Dice(uint32_t n) { return static_cast<int32_t>(RandomInt(n)); }
inline float DiceF(uint32_t n) { return static_cast<float>(Dice(n)); }

// Grows the parameters zero-filled to `count` values (the rare path of ParamCell).
void GrowParams(CharacterObjectExBase& object, size_t count);
// P_i as a cell the behaviour may change; the array grows zero-filled when the spawner gave
// fewer values. Inline: the object behaviours read their parameters every frame.
inline float& ParamCell(CharacterObjectExBase& object, size_t i) {
    if (object.params.size() <= i) [[unlikely]]
        GrowParams(object, i + 1);
    return object.params[i];
}
// Makes sure the first kParamCells parameters exist.
void EnsureParams(CharacterObjectExBase& object);
// trunc(P_i).
inline int32_t ParamInt(CharacterObjectExBase& object, size_t i) { return TruncToInt(ParamCell(object, i)); }
// A sequence index passed as a parameter.
constexpr float AsParam(int16_t sequence) { return static_cast<float>(sequence); }
// SetSequence(trunc(value)), the index held to the i16 range.
void EnterSequence(CharacterObjectExBase& object, float value);
// SetSequence(trunc(P2)): the sequence the spawner chose.
inline void EnterChosenSequence(CharacterObjectExBase& object) { EnterSequence(object, ParamCell(object, 2)); }

inline int32_t Alpha(const AnimationObjectBase& object) { return static_cast<int32_t>(object.colour >> 24); }
// Clamped to 0..255; red, green and blue kept.
void SetAlpha(AnimationObjectBase& object, int32_t alpha);
inline void SetScale(AnimationObjectBase& object, float s) { object.scaleX = object.scaleY = s; }
inline void AddScale(AnimationObjectBase& object, float d) {
    object.scaleX += d;
    object.scaleY += d;
}
inline void MultiplyScale(AnimationObjectBase& object, float f) {
    object.scaleX *= f;
    object.scaleY *= f;
}

// The object ends: the pool removes it after this update; nothing more happens this frame.
inline void End(CharacterObjectExBase& object) { object.alive = 0; }
inline bool Ended(const CharacterObjectExBase& object) { return object.alive == 0; }

// When a fade-in shows its object (C0 = 1). The shared rule and most fighters: in the frame alpha
// is already above 255 - a, so a fade that lands exactly on 255 (steps of 5 or 15 from 0) shows it
// one frame after it got there. Some of Kitterby's objects: in the frame alpha reaches 255.
enum class FadeInShown { AboveEdge, AtFull };
// While C0 is 0: alpha + a, or 255 and C0 = 1 once it would pass 255 (or, AtFull, once it is 255).
void FadeIn(CharacterObjectExBase& object, int32_t a, FadeInShown shown = FadeInShown::AboveEdge);
// Alpha - a; the object ends when alpha is below a. False when it ended.
bool FadeOut(CharacterObjectExBase& object, int32_t a);
// x += direction x speed x; y += speed y.
void Move(AnimationObjectBase& object);
// One animation step; the object ends when its action ran through. False when it ended.
bool StepEndOnWrap(CharacterObjectExBase& object);
// The sequence has just begun: elapsed, frame timer and frame index all 0.
bool SequenceJustBegun(const AnimationObject& object);
// Red, green and blue of the filter colour; its alpha byte kept.
void SetFilterRgb(AnimationObjectBase& object, int32_t red, int32_t green, int32_t blue);
// Red, green and blue of the colour lowered by these amounts, none below 0; its alpha byte kept.
void DarkenColour(AnimationObjectBase& object, int32_t red, int32_t green, int32_t blue);

// A new object of the same fighter with three parameters; a layer of -1 is drawn by pass -1.
CharacterObjectExBase* Spawn(CharacterObjectExBase& object, int16_t action, float x, float y, int8_t direction,
                             int32_t layer, float p0, float p1, float p2);
CharacterObjectExBase* SpawnChild(CharacterObjectExBase& object, int16_t action, float x, float y, int8_t direction,
                                  int32_t layer, float p0, float p1, float p2);

}  // namespace shared_objects
