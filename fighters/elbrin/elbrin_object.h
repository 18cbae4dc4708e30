#pragma once

// Elbrin's objects, character id 16, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Elbrin's own (start values and dispatch in elbrin_object.cpp,
// the handlers by family in elbrin_objects_*.cpp), every other id is a shared object of the
// framework; an own id without a handler disarms, plays through and ends in the framework.
// One declaration block per source file below, each headed by the file's name.
//
// Parameters: P0 an angle in degrees (SetVelocityByAngle's: positive points down), P1 a speed,
// P2 the start sequence; the cells always exist (zero-filled when the spawner gave fewer), and
// handlers change P0 and P1 as they fly.
//
// The framework's names for the object fields: objectCounters[0..4] the work counters,
// objectValues[0..4] the work values (V0 mostly a spin, V1 a falling speed), hitCounter the hits
// left, grazeCount the guarded count.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/elbrin/elbrin.h"

class ElbrinObject : public CharacterObjectEx<Elbrin, ElbrinObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- elbrin_object.cpp: start values, dispatch and the steps every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Elbrin's own,
    // the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // The standard death tests: erased in a clash (result 5), or out of x -100..1380, y -100..1000.
    // False when the object ended.
    bool PassesDeathTests();
    // The step; false when the action's chain ran through and the object ended.
    bool Step();
    // x += vx x direction, y += vy, then the step; false when the object ended.
    bool MoveAndStep();
    // Alpha down by n; the object ends instead when alpha is below n. False when it ended.
    bool Fade(int32_t n);
    // The object's animation has just entered the sequence at its start.
    bool Begun(int16_t sequence) const;
    // The owner's current action, or -1 without an owner.
    int16_t OwnerAction() const;
    // The owner's effect point (its current frame's spawn point) in stage units.
    float OwnerPointX() const;
    float OwnerPointY() const;
    // A new object at (atX, atY), facing as this one does, on layer 1.
    CharacterObjectExBase* CreateAt(int16_t newAction, float atX, float atY, float p0, float p1, float p2);

    // ---- elbrin_objects_effects.cpp: the effects of the normals and the pieces of the skills
    // (848, 849), the strike glow 990, the guard effect 998 and the scenario prop 999 ----
    // False for the ids they do not own.
    bool StartEffectObject();
    bool UpdateEffectObject();
    void StartSparks();        // 848
    void UpdateSparks();
    void UpdateSkillPieces();  // 849
    void UpdateStrikeGlow();   // 990
    void UpdateGuardEffect();  // 998
    void UpdateScenarioProp(); // 999
    // 848's particle at (atX, atY) in `sequence`: its angle is a draw of 360, then its speed a draw
    // of `spread` plus `least`, each drawn into a local in that order.
    void SpawnSparkParticle(float atX, float atY, uint32_t spread, int32_t least, float sequence);
};
