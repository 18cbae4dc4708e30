#pragma once

// Pirrel in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include <gtest/gtest.h>

#include <vector>

#include "battle/effect/effect_object.h"
#include "fighter/character_object_manager.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_object.h"
#include "support/fighter_arena.h"
#include "support/hit_arena.h"

namespace pirrel_test {

struct PirrelFixture : test_support::FighterArena<Pirrel> {
    void SetUp() override {
        FighterArena::SetUp();
        BattleEffectManager = &effects;
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Pirrel at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Pirrel& Start(uint32_t seed = 1) {
        pirrel = &StartVersusDummy("pirrel", seed);
        pirrel->x = 400.0f;
        dummy->x = 480.0f;
        effects.created.clear();
        return *pirrel;
    }

    // Her live objects of the action (all of them for -1), oldest first.
    std::vector<PirrelObject*> Objects(int16_t action = -1) const {
        std::vector<CharacterObjectExBase*> live;
        pirrel->objects->GetObjects(live);
        std::vector<PirrelObject*> found;
        for (CharacterObjectExBase* object : live)
            if (object->alive != 0 && (action < 0 || object->action == action))
                found.push_back(static_cast<PirrelObject*>(object));
        return found;
    }
    // Her live objects of the action in the sequence.
    std::vector<PirrelObject*> Objects(int16_t action, int16_t sequence) const {
        std::vector<PirrelObject*> found;
        for (PirrelObject* object : Objects(action))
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

    // Skill card 100 + card learnt at that level (the harness's battles otherwise give every card
    // its full level).
    static void Learn(Pirrel& p, int8_t card, int8_t level) {
        p.allSkills = 0;
        p.learnedSkillLevels[card] = level;
        p.UpdateSkillLevels();
    }

    // Her input from the next frame on: the harness reads a script by its frame count, so the
    // words are put after the frames already run.
    void Play(const std::vector<InputWord>& words) {
        std::vector<InputWord> script(harness.FramesRun(), InputWord{0});
        script.insert(script.end(), words.begin(), words.end());
        harness.SetInputScript(0, std::move(script));
    }

    // Steps until the running action is in the sequence (at most `limit` frames); true when it is.
    bool StepUntilSequence(int16_t sequence, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            if (pirrel->sequenceIndex == sequence)
                return true;
            harness.Step();
        }
        return pirrel->sequenceIndex == sequence;
    }

    Pirrel* pirrel = nullptr;
    RecordingEffects effects;
};

}  // namespace pirrel_test
