#pragma once

// Gessamy's objects, character id 8, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Gessamy's own (start values and dispatch in gessamy_object.cpp),
// every other id is a shared object of the framework. The strike bodies 848, the relocation gates 981 and
// the guard flash 998 are hers so far; her other own ids play through in the framework until their handlers come.
//
// Parameters: P0 an angle in degrees, P1 a speed, P2 the start sequence; the cells always exist
// (zero-filled when the spawner gave fewer).

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/gessamy/gessamy.h"

class GessamyObject : public CharacterObjectEx<Gessamy, GessamyObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;
    // Where her guard flash stands beside her: for the standing guards, the crouching ones and the
    // air guard.
    static constexpr CharacterEx::GuardFlashPoints kGuardFlashPoints = {{80.0f, 60.0f, 75.0f}, {130.0f, 80.0f, 140.0f}};

    // ---- gessamy_object.cpp: start values and dispatch ----
    void OnActionStart() override;
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);

    // ---- gessamy_objects_basic.cpp: the objects of the basic actions ----
    void StartGate();   // 981
    void UpdateGate();  // 981

    // ---- gessamy_objects_normals.cpp: the objects of the normal attacks ----
    void UpdateStrike();  // 848
};
