#pragma once

// Vantor's normal attacks against the standing test fighter: hits resolved as in the battle, the
// battle effects and every object Vantor spawns recorded at the moment of its creation.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fighter/character_object.h"
#include "fighter/character_object_manager.h"
#include "support/hit_arena.h"
#include "support/stub_battle_manager.h"
#include "vantor_fixture.h"

namespace vantor_test {

// An object as Vantor's handler created it, with the animation position of Vantor then.
struct SpawnRecord {
    int16_t action;
    float x;
    float y;
    int8_t direction;
    uint8_t layer;
    std::vector<float> params;
    uint32_t frame;  // harness frame
    int16_t sequence;
    int16_t frameIndex;
    float ownerX;  // Vantor's position then
    float ownerY;
};

// The first count parameters the object was given (the pool pads the block with zeros to the
// cells the object reads).
inline std::vector<float> Params(const SpawnRecord& spawn, size_t count) {
    std::vector<float> first(spawn.params.begin(), spawn.params.begin() + std::min(count, spawn.params.size()));
    return first;
}

struct NormalsFixture : VantorFixture {
    static constexpr float kVantorX = 400.0f;

    void SetUp() override {
        VantorFixture::SetUp();
        BattleEffectManager = &effects;
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Vantor at x 400 facing right at the height, the dummy the distance ahead facing it, both
    // standing still; hits resolve and spawns are recorded from here on.
    Vantor& Begin(float distance, float height = 0.0f) {
        StartVersusDummy();
        harness.ResolveHitsWith(&manager);
        vantor->x = kVantorX;
        vantor->y = height;
        vantor->direction = 1;
        dummy->x = kVantorX + distance;
        dummy->direction = -1;
        spawns.clear();
        actionsAfterUpdate.clear();
        effects.created.clear();
        objectsBefore = 0;
        harness.afterFighterUpdates = [this] {
            RecordSpawns();
            actionsAfterUpdate.push_back(vantor->action);
        };
        return *vantor;
    }

    // The action starts as the move starter starts it (with its start values).
    void Start(int16_t action) { vantor->SetAction(action); }

    void Step() {
        harness.Step();
        objectsBefore = vantor->objects->ObjectCount();
    }

    // Steps until the condition holds, at most limit frames; whether it held.
    template <typename Condition>
    bool StepUntil(Condition condition, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            Step();
            if (condition())
                return true;
        }
        return false;
    }

    std::vector<SpawnRecord> SpawnsOf(int16_t action) const {
        std::vector<SpawnRecord> found;
        for (const SpawnRecord& spawn : spawns)
            if (spawn.action == action)
                found.push_back(spawn);
        return found;
    }

    // The action that follows the running one, as its handler chose it (before basic movement
    // or the move starter change it in the same frame); -1 while it runs on.
    int16_t FollowUpOf(int16_t action) const {
        for (int16_t after : actionsAfterUpdate)
            if (after != action)
                return after;
        return -1;
    }

    StubBattleManager manager;
    RecordingEffects effects;
    std::vector<SpawnRecord> spawns;
    std::vector<int16_t> actionsAfterUpdate;  // Vantor's action after each frame's Update

private:
    // The pool appends: what lies beyond the objects alive after the last frame is new.
    void RecordSpawns() {
        std::vector<CharacterObjectExBase*> objects;
        vantor->objects->GetObjects(objects);
        for (size_t i = objectsBefore; i < objects.size(); ++i) {
            const CharacterObjectExBase& o = *objects[i];
            spawns.push_back({o.action, o.x, o.y, o.direction, o.layer, o.params, harness.FramesRun(),
                              vantor->sequenceIndex, vantor->frameIndex, vantor->x, vantor->y});
        }
    }

    size_t objectsBefore = 0;
};

}  // namespace vantor_test
