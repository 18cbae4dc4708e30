#pragma once

// Nimbel in the battle harness against the test fighter (a dummy that never presses anything),
// with his objects listed by action and sequence and the battle effects recorded.

#include <gtest/gtest.h>

#include <vector>

#include "battle/effect/effect_object.h"
#include "fighter/character_object_manager.h"
#include "fighters/nimbel/nimbel.h"
#include "fighters/nimbel/nimbel_object.h"
#include "support/fighter_arena.h"
#include "support/hit_arena.h"

namespace nimbel_test {

template <typename F = Nimbel>
struct NimbelArena : test_support::FighterArena<F> {
    void SetUp() override {
        test_support::FighterArena<F>::SetUp();
        BattleEffectManager = &effects;
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Nimbel at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    F& Start(uint32_t seed = 1) {
        nimbel = &this->StartVersusDummy("nimbel", seed);
        nimbel->x = 400.0f;
        this->dummy->x = 480.0f;
        effects.created.clear();
        return *nimbel;
    }

    // Start() with the opponent far off (x 1100), full spirit and skill card 100 + card learnt at
    // that level (-1: none).
    F& StartWithCard(int card, int8_t level) {
        F& n = Start();
        this->dummy->x = 1100.0f;
        n.spirit = 1000;
        if (card >= 0) {
            n.learnedSkillLevels[card] = level;
            n.UpdateSkillLevels();
        }
        return n;
    }

    // His live objects of the action (all of them for -1), oldest first.
    std::vector<NimbelObject*> Objects(int16_t action = -1) const {
        std::vector<CharacterObjectExBase*> live;
        nimbel->objects->GetObjects(live);
        std::vector<NimbelObject*> found;
        for (CharacterObjectExBase* object : live)
            if (object->alive != 0 && (action < 0 || object->action == action))
                found.push_back(static_cast<NimbelObject*>(object));
        return found;
    }
    // His live objects of the action in the sequence.
    std::vector<NimbelObject*> Objects(int16_t action, int16_t sequence) const {
        std::vector<NimbelObject*> found;
        for (NimbelObject* object : Objects(action))
            if (object->sequenceIndex == sequence)
                found.push_back(object);
        return found;
    }

    // The effects of that pattern id recorded so far.
    size_t EffectsOf(int32_t id) const {
        size_t n = 0;
        for (const CreatedEffect& e : effects.created)
            n += e.id == id ? 1 : 0;
        return n;
    }

    F* nimbel = nullptr;
    RecordingEffects effects;
};

using NimbelFixture = NimbelArena<>;

}  // namespace nimbel_test
