#pragma once

// Lirrow's skills in the harness against the test fighter standing still: a skill started with
// chosen card levels, and what each frame made (objects with their parameters, battle effects)
// and paid (spirit, card gauge) recorded.

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "engine/util/random.h"
#include "lirrow_fixture.h"
#include "support/hit_arena.h"

namespace lirrow_test {

// An object as it appeared, seen after the frame that made it.
struct Spawned {
    LirrowObject* object;
    int16_t action;
    float p[4];
    float dx;  // from where she stood before the frame, in her facing
    float dy;
    int8_t direction;
    int16_t sequence;  // the object's after its first frame
};

struct Paid {
    int32_t spirit;  // change
    int32_t gauge;
    int16_t spiritDelay;
    int16_t sequence;  // hers after the frame
    int16_t frame;
};

struct LirrowSkillFixture : LirrowFixture {
    void SetUp() override {
        LirrowFixture::SetUp();
        BattleEffectManager = &effects;
        StartVersusDummy();
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Nothing of an earlier run kept; skill card 100 + k at the given levels (the others at
    // their start); standing at x (or falling from `height`) facing the opponent at opponentX,
    // full spirit, an empty card gauge, nothing pressed; then the action started (0: none).
    void Start(int16_t action, float height = 0.0f, std::initializer_list<std::pair<int, int8_t>> levels = {}) {
        Lirrow& f = *lirrow;
        f.objects->ReleaseAll();
        seen.clear();
        spawned.clear();
        paid.clear();
        effects.created.clear();
        f.Reset();
        for (const auto& [card, level] : levels)
            f.learnedSkillLevels[card] = level;
        f.UpdateSkillLevels();
        f.SetAction(height > 0.0f ? kActionFall : kActionStand);
        f.x = startX;
        f.y = height;
        f.direction = startX < opponentX ? 1 : -1;
        dummy->x = opponentX;
        dummy->y = 0.0f;
        f.spirit = 1000;
        f.spiritDelay = 0;
        f.cardGauge = 0;
        Press({});
        if (action != 0)
            f.SetAction(action);
    }

    // These words from the next frame on, then nothing.
    void Press(const std::vector<InputWord>& words) {
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.insert(script.end(), words.begin(), words.end());
        harness.SetInputScript(0, script);
    }

    void Step() {
        Lirrow& f = *lirrow;
        const int32_t spirit = f.spirit;
        const int32_t gauge = f.cardGauge;
        const float beforeX = f.x;
        const float beforeY = f.y;
        const auto facing = static_cast<float>(f.direction);
        harness.Step();
        if (f.spirit != spirit || f.cardGauge != gauge)
            paid.push_back({f.spirit - spirit, f.cardGauge - gauge, f.spiritDelay, f.sequenceIndex, f.frameIndex});
        std::vector<CharacterObjectExBase*> live;
        f.objects->GetObjects(live);
        for (CharacterObjectExBase* object : live) {
            if (!seen.insert(object->handle).second)
                continue;
            auto* o = static_cast<LirrowObject*>(object);
            spawned.push_back({o,
                               o->action,
                               {o->Param(0), o->Param(1), o->Param(2), o->Param(3)},
                               (o->x - beforeX) * facing,
                               o->y - beforeY,
                               o->direction,
                               o->sequenceIndex});
        }
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            Step();
    }

    // Steps while the action runs (at most `limit` frames); the frames run.
    int RunWhile(int16_t action, int limit = 400) {
        int frames = 0;
        while (lirrow->action == action && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    // Steps until her sequence is `sequence` (at most 200 frames).
    void StepToSequence(int16_t sequence) {
        for (int i = 0; i < 200 && lirrow->sequenceIndex != sequence; ++i)
            Step();
        ASSERT_EQ(lirrow->sequenceIndex, sequence);
    }

    // The objects of one action that appeared, in order; only those created in `sequence` when
    // it is given.
    std::vector<Spawned> Of(int16_t action, int16_t sequence = -1) const {
        std::vector<Spawned> out;
        for (const Spawned& s : spawned)
            if (s.action == action && (sequence < 0 || s.sequence == sequence))
                out.push_back(s);
        return out;
    }

    int32_t SpiritPaid() const {
        int32_t total = 0;
        for (const Paid& p : paid)
            total -= p.spirit < 0 ? p.spirit : 0;
        return total;
    }

    float startX = 400.0f;
    float opponentX = 1100.0f;
    RecordingEffects effects;
    std::set<ManagedHandle> seen;
    std::vector<Spawned> spawned;
    std::vector<Paid> paid;
};

// Draws of the shared generator since `before` was taken (fewer than 624).
inline uint32_t DrawsSince(const RandomState& before) {
    return (GetRandomState().index + 624u - before.index) % 624u;
}

}  // namespace lirrow_test
