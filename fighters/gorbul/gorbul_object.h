#pragma once

// Gorbul's objects, character id 21, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Gorbul's own (start values and dispatch in gorbul_object.cpp),
// every other id is a shared object of the framework. His own ids without a handler yet play
// through in the framework: disarmed, stepped and ended.
//
// Parameters: P0 an angle in degrees (SetVelocityByAngle's: positive points down) or an orbit
// angle, P1 a speed, radius or growth step, P2 the start sequence (truncated toward zero); the
// cells always exist (zero-filled when the spawner gave fewer). Objects write their decaying
// speeds and turning angles back into them.
//
// The framework's names for the object fields: objectCounters[0..4] the work counters,
// objectValues[0..4] the work values, hitCounter the hits left, grazeCount the guarded count,
// freezeExempt the ignore-freeze flag, parentObject the parent.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gorbul/gorbul.h"

class GorbulObject : public CharacterObjectEx<Gorbul, GorbulObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;
    // The layer byte 255 draws behind the fighters (as -1).
    static constexpr uint8_t kLayerBehind = 255;

    // ---- gorbul_object.cpp: start values, dispatch and the conventions every object follows ----
    void OnActionStart() override;
    void Update() override;

    // rN: a draw of the shared generator, 0 .. n - 1, as a float.
    static float Roll(uint32_t n) { return shared_objects::DiceF(n); }
    // P_i as a cell the handler may change.
    float& P(int i);
    // The velocity from the angle and speed cells.
    void AlongAngle();
    // The step; false when the action's chain ran through and the object ended.
    bool Step();
    // x += vx x direction, y += vy.
    void Move();
    // The object ends (once; nothing more happens this frame).
    void Die();
    // *alpha -k*: the object ends when alpha is below k, else alpha - k. False when it ended.
    bool FadeOut(int32_t k);

    // ---- gorbul_objects_basic.cpp: the debris 971 of the hard landings and the guard spark 998 ----
    // False for the ids they do not own.
    bool StartBasicObject();
    bool UpdateBasicObject();
    void UpdateDebris();  // 971
};
