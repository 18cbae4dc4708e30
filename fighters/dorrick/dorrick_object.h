#pragma once

// Dorrick's objects: shots, orbs, bursts and effects of character id 4, all from the fighter's
// pool. The object action alone says which object it is: 800..999 are Dorrick's own (start values
// and dispatch in dorrick_object.cpp, the per-frame handlers by family in dorrick_objects_*.cpp),
// every other id is a shared object of the framework. One declaration block per source file below,
// each headed by the file's name.
//
// Parameters: P0 an angle in degrees (negative upward), P1 a speed, P2 the start sequence, P3 a
// fourth value for the few objects that read one. Handlers change P0 and P1 while they fly; the
// cells always exist (zero-filled when the spawner gave fewer). W0.. and F0.. of the object Parts
// are objectCounters and objectValues.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/dorrick/dorrick.h"

class DorrickObject : public CharacterObjectEx<Dorrick, DorrickObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- dorrick_object.cpp: start values, dispatch and the words every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Dorrick's own
    // table, the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; 980 is the sparkle emitter; every other id (shared ones, and own
    // ones without a handler) goes to the framework, which disarms, steps and ends the latter.
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // Ends: the pool removes it after this update; the handler returns after it.
    void Die();
    // Fade n: alpha below n ends the object (alpha 0) and false; otherwise alpha - n.
    bool FadeOutBy(int32_t n);
    // One animation step; ends the object and false when the action ran through.
    bool StepDieAtEnd();
    // The object's creation point of a child: at its own place and facing, layer 1.
    void Child(int16_t childAction, float p0, float p1, float p2);

    // ---- dorrick_objects_shots.cpp: the shots of the B and C normals ----
    void UpdateShotB();  // 800
    void UpdateShotC();  // 801

    // ---- dorrick_objects_normals.cpp: the object of the normal attacks ----
    void UpdateNormalsObject();  // 848
};
