#pragma once

// Tundrel in the battle harness against the test fighter (a dummy that never presses anything),
// with his objects listed by action and the battle effects recorded.

#include <gtest/gtest.h>

#include <vector>

#include "battle/effect/effect_object.h"
#include "fighter/character_object_manager.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_object.h"
#include "support/fighter_arena.h"
#include "support/hit_arena.h"

namespace tundrel_test {

struct TundrelFixture : test_support::FighterArena<Tundrel> {
    void SetUp() override {
        FighterArena::SetUp();
        BattleEffectManager = &effects;
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Tundrel at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Tundrel& Start(uint32_t seed = 1) {
        tundrel = &StartVersusDummy("tundrel", seed);
        tundrel->x = 400.0f;
        dummy->x = 480.0f;
        effects.created.clear();
        return *tundrel;
    }

    // His live objects of the action (all of them for -1), oldest first.
    std::vector<TundrelObject*> Objects(int16_t action = -1) const {
        std::vector<CharacterObjectExBase*> live;
        tundrel->objects->GetObjects(live);
        std::vector<TundrelObject*> found;
        for (CharacterObjectExBase* object : live)
            if (object->alive != 0 && (action < 0 || object->action == action))
                found.push_back(static_cast<TundrelObject*>(object));
        return found;
    }

    // The effects of that pattern id recorded so far.
    size_t EffectsOf(int32_t id) const {
        size_t n = 0;
        for (const CreatedEffect& e : effects.created)
            n += e.id == id ? 1 : 0;
        return n;
    }

    Tundrel* tundrel = nullptr;
    RecordingEffects effects;
};

}  // namespace tundrel_test
