#pragma once

// Hestra's skills in the harness against the test fighter (far off unless a test moves it), the
// battle's hit resolution on: the objects each frame made and the spirit and card gauge each frame
// paid are recorded.

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "hestra_fixture.h"
#include "support/hit_arena.h"
#include "support/stub_battle_manager.h"

namespace hestra_test {

// An object as it appeared, seen after the frame that made it.
struct SkillSpawn {
    HestraObject* object;
    int16_t action;
    int16_t sequence;  // its own, after its first update
    float p[4];
    float dx;  // from Hestra, in her facing direction
    float dy;
    uint8_t layer;
    int16_t ownerSequence;
    int16_t ownerFrame;
};

// A change of spirit or card gauge.
struct SkillPayment {
    int32_t spirit;
    int32_t gauge;
    int16_t sequence;
    int16_t frame;
};

struct HestraSkillFixture : HestraFixture {
    void SetUp() override {
        HestraFixture::SetUp();
        BattleEffectManager = &effects;
        StartVersusDummy(5);
        harness.ResolveHitsWith(&manager);
        harness.Step(2);
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Standing at x 400 facing the opponent at opponentX, cards 100 + k learned at the given
    // levels and no others, full spirit, an empty card gauge, nothing recorded. Of the objects
    // already out only the companion stays (not recorded).
    void Prepare(std::initializer_list<std::pair<int, int8_t>> levels = {}) {
        Hestra& f = *hestra;
        for (int8_t& level : f.learnedSkillLevels)
            level = -1;
        for (const auto& [card, level] : levels)
            f.learnedSkillLevels[card] = level;
        f.UpdateSkillLevels();
        f.SetAction(kActionStand);
        f.x = 400.0f;
        f.y = 0.0f;
        f.ClearMotion();
        f.ay = 0.0f;
        f.direction = 1;
        f.hitResult = 0;
        f.spirit = 1000;
        f.spiritDelay = 0;
        f.cardGauge = 0;
        dummy->x = opponentX;
        dummy->y = 0.0f;
        dummy->life = dummy->maxLife;
        dummy->SetAction(kActionStand);
        spawned.clear();
        payments.clear();
        effects.created.clear();
        seen.clear();
        // What an earlier run left on the stage goes; the companion stays.
        for (HestraObject* o : Live()) {
            if (o->action == Hestra::kCompanion)
                seen.insert(o->handle);
            else
                o->alive = 0;
        }
    }

    std::vector<HestraObject*> Live() {
        std::vector<CharacterObjectExBase*> all;
        hestra->objects->GetObjects(all);
        std::vector<HestraObject*> out;
        for (CharacterObjectExBase* o : all)
            if (o->alive != 0)
                out.push_back(static_cast<HestraObject*>(o));
        return out;
    }

    // Prepared, then the action set directly.
    void Start(int16_t action, std::initializer_list<std::pair<int, int8_t>> levels = {}) {
        Prepare(levels);
        hestra->SetAction(action);
    }

    void Step() {
        Hestra& f = *hestra;
        const int32_t spirit = f.spirit;
        const int32_t gauge = f.cardGauge;
        harness.Step();
        if (f.spirit != spirit || f.cardGauge != gauge)
            payments.push_back({f.spirit - spirit, f.cardGauge - gauge, f.sequenceIndex, f.frameIndex});
        const auto facing = static_cast<float>(f.direction);
        for (HestraObject* o : Live())
            if (seen.insert(o->handle).second)
                spawned.push_back({o,
                                   o->action,
                                   o->sequenceIndex,
                                   {o->Param(0), o->Param(1), o->Param(2), o->Param(3)},
                                   (o->x - f.x) * facing,
                                   o->y - f.y,
                                   o->layer,
                                   f.sequenceIndex,
                                   f.frameIndex});
    }

    // Steps while the action runs (at most `limit` frames); the frames run.
    int RunWhile(int16_t action, int limit = 400) {
        int frames = 0;
        while (hestra->action == action && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    std::vector<SkillSpawn> Of(int16_t action) const {
        std::vector<SkillSpawn> out;
        for (const SkillSpawn& s : spawned)
            if (s.action == action)
                out.push_back(s);
        return out;
    }

    int32_t SpiritPaid() const {
        int32_t sum = 0;
        for (const SkillPayment& p : payments)
            sum += p.spirit < 0 ? -p.spirit : 0;
        return sum;
    }
    int32_t GaugeGained() const {
        int32_t sum = 0;
        for (const SkillPayment& p : payments)
            sum += p.gauge;
        return sum;
    }

    float opponentX = 1100.0f;
    StubBattleManager manager;
    RecordingEffects effects;
    std::set<ManagedHandle> seen;
    std::vector<SkillSpawn> spawned;
    std::vector<SkillPayment> payments;
};

}  // namespace hestra_test
