#pragma once

// Vantor's objects spawned straight into his pool, stepped by the pool's own pass (fighters
// untouched, so each test sets the owner's state it needs).

#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "fighter/character_object_manager.h"
#include "fighters/vantor/vantor_object.h"
#include "platform/os/rounding.h"
#include "vantor_fixture.h"

namespace vantor_test {

struct VantorObjectFixture : VantorFixture {
    void SetUp() override {
        VantorFixture::SetUp();
        StartVersusDummy();
        BattleStateInstance.difficulty = 0;
    }
    void TearDown() override { BattleStateInstance.difficulty = 0; }

    VantorObject* Spawn(int16_t action, const std::vector<float>& values, float x = 400.0f, float y = 200.0f,
                        int8_t direction = 1) {
        platform::ScopedRoundingUpward rounding;
        return static_cast<VantorObject*>(
            vantor->SpawnObject(action, x, y, direction, 1, values.data(), static_cast<int32_t>(values.size())));
    }

    // Skill card 100 + card learned at `level`, as the owner's objects read it.
    void Learn(int card, int8_t level) {
        vantor->learnedSkillLevels[card] = level;
        vantor->UpdateSkillLevels();
    }

    // One pass of the pool, as the battle runs it after the fighters.
    void Pass(int count = 1) {
        platform::ScopedRoundingUpward rounding;
        for (int i = 0; i < count; ++i)
            vantor->objects->Update();
    }

    std::vector<VantorObject*> Objects() const {
        std::vector<CharacterObjectExBase*> all;
        vantor->objects->GetObjects(all);
        std::vector<VantorObject*> typed;
        for (CharacterObjectExBase* object : all)
            typed.push_back(static_cast<VantorObject*>(object));
        return typed;
    }

    // The live objects of an action (and sequence, when given).
    std::vector<VantorObject*> ObjectsOf(int16_t action, int16_t sequence = -1) const {
        std::vector<VantorObject*> found;
        for (VantorObject* object : Objects())
            if (object->action == action && (sequence < 0 || object->sequenceIndex == sequence))
                found.push_back(object);
        return found;
    }

    // By handle: the pool reuses a freed object's memory for the next one.
    bool Alive(ManagedHandle handle) const {
        for (VantorObject* live : Objects())
            if (live->handle == handle)
                return true;
        return false;
    }

    // Passes until the object is gone; the number of passes it took, or -1 past the limit.
    int PassesUntilGone(ManagedHandle handle, int limit = 400) {
        for (int n = 1; n <= limit; ++n) {
            Pass();
            if (!Alive(handle))
                return n;
        }
        return -1;
    }
};

}  // namespace vantor_test
