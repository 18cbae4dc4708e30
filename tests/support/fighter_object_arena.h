#pragma once

// A fighter class F with its object class FObject in the battle harness against the test fighter
// (a dummy that never presses anything): F at x 400 facing right, the dummy at x 480, its objects
// listed by action and sequence and the battle effects recorded. A fighter's fixture derives from
// it and names the fighter:
//   struct BellwethFixture : test_support::FighterObjectArena<Bellweth, BellwethObject> {
//       Bellweth& Start(uint32_t seed = 1) { bellweth = &StartAt("bellweth", seed); return *bellweth; }
//       Bellweth* bellweth = nullptr;
//   };

#include <gtest/gtest.h>

#include <vector>

#include "battle/effect/effect_object.h"
#include "fighter/character_object_manager.h"
#include "support/fighter_arena.h"
#include "support/hit_arena.h"

namespace test_support {

template <typename F, typename FObject>
struct FighterObjectArena : FighterArena<F> {
    void SetUp() override {
        FighterArena<F>::SetUp();
        BattleEffectManager = &effects;
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // F (data folder `folder`) at x 400 facing right against the test fighter at x 480, both
    // reset; the frames of the real pattern.
    F& StartAt(const char* folder, uint32_t seed) {
        F& f = this->StartVersusDummy(folder, seed);
        f.x = 400.0f;
        this->dummy->x = 480.0f;
        effects.created.clear();
        return f;
    }

    // The fighter's input from the next frame on: the harness reads a script by its frame count,
    // so the words are put after the frames already run.
    void Play(const std::vector<InputWord>& words) {
        std::vector<InputWord> script(this->harness.FramesRun(), InputWord{0});
        script.insert(script.end(), words.begin(), words.end());
        this->harness.SetInputScript(0, std::move(script));
    }

    // The live objects of the action (all of them for -1), oldest first.
    std::vector<FObject*> Objects(int16_t action = -1) const {
        std::vector<CharacterObjectExBase*> live;
        this->fighter->objects->GetObjects(live);
        std::vector<FObject*> found;
        for (CharacterObjectExBase* object : live)
            if (object->alive != 0 && (action < 0 || object->action == action))
                found.push_back(static_cast<FObject*>(object));
        return found;
    }
    // The live objects of the action in the sequence.
    std::vector<FObject*> Objects(int16_t action, int16_t sequence) const {
        std::vector<FObject*> found;
        for (FObject* object : Objects(action))
            if (object->sequenceIndex == sequence)
                found.push_back(object);
        return found;
    }

    // From the next frame on, the objects of `action` stand still (a hit-stop of one frame) on
    // the first game frame of the fighter's frame `frame` of sequence `sequence`, as a hit-stop,
    // a declaration's hold or a clash pause can keep them: a cue they take from that frame must
    // still reach them on its next game frame.
    void HoldObjectsOnFrameStart(int16_t action, int16_t sequence, int16_t frame) {
        this->harness.afterFighterUpdates = [this, action, sequence, frame] {
            if (this->fighter->FrameBegins(sequence, frame))
                for (FObject* object : Objects(action))
                    object->hitStop = 1;
        };
    }

    // Steps frame by frame until the running action is in the sequence (at most `limit` frames);
    // false when it never got there.
    bool StepUntilSequence(int16_t sequence, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            if (this->fighter->sequenceIndex == sequence)
                return true;
            this->harness.Step();
        }
        return this->fighter->sequenceIndex == sequence;
    }

    // The effects of that pattern id recorded so far.
    size_t EffectsOf(int32_t id) const {
        size_t n = 0;
        for (const CreatedEffect& e : effects.created)
            n += e.id == id ? 1 : 0;
        return n;
    }

    RecordingEffects effects;
};

}  // namespace test_support
