#pragma once

// Vantor's objects: shots, effects and summons of character id 0, all from the fighter's pool.
// One declaration block per source file below, each headed by the file's name.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/vantor/vantor.h"

class VantorObject : public CharacterObjectEx<Vantor, VantorObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- vantor_object.cpp: start values and dispatch ----
    void OnActionStart() override;
    void Update() override;

    // ---- vantor_objects_normals.cpp: shots and effects of the normal moves ----
    void UpdateNormalsObject();
};
