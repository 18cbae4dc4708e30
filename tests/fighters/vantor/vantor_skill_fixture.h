#pragma once

// Vantor's skills run in the harness against the test fighter standing far off: the objects each
// frame made and the spirit and card gauge each frame paid are recorded.

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "fighter/character_object_manager.h"
#include "support/hit_arena.h"
#include "vantor_fixture.h"

namespace vantor_test {

// An object as it appeared, seen after the frame that made it.
struct SkillSpawn {
    int16_t action;
    float p[4];
    float dx;  // from Vantor, in the facing direction
    float dy;
    float spawnDx;  // the same from where Vantor stood before the frame moved him
    float spawnDy;
    int16_t ownerSequence;
    int16_t ownerFrame;
};

// A change of spirit or card gauge, and where the move was when it happened.
struct SkillPayment {
    int32_t spirit;  // change
    int32_t gauge;   // change
    int16_t spiritDelay;
    int16_t sequence;
    int16_t frame;
};

struct VantorSkillFixture : VantorFixture {
    void SetUp() override {
        VantorFixture::SetUp();
        BattleEffectManager = &effects;
        StartVersusDummy();
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Nothing of an earlier run kept; cards 100 + k learned at the given levels and the others
    // never; standing at startX (or falling at `height`) with the sprite as built, facing the
    // opponent at opponentX, full spirit, an empty card gauge, nothing pressed.
    void Prepare(float height, std::initializer_list<std::pair<int, int8_t>> levels = {}) {
        vantor->objects->ReleaseAll();
        seen.clear();
        spawned.clear();
        payments.clear();
        effects.created.clear();
        for (int8_t& level : vantor->learnedSkillLevels)
            level = -1;
        for (const auto& [card, level] : levels)
            vantor->learnedSkillLevels[card] = level;
        vantor->UpdateSkillLevels();
        for (uint8_t& used : vantor->skillSlotUsed)
            used = 0;
        vantor->SetAction(height > 0.0f ? kActionFall : kActionStand);
        vantor->x = startX;
        vantor->y = height;
        vantor->vx = vantor->vy = vantor->ay = 0.0f;
        vantor->direction = 1;
        vantor->ResetRenderState();
        vantor->hitResult = 0;
        vantor->airSkillUsed = 0;
        dummy->x = opponentX;
        vantor->spirit = 1000;
        vantor->spiritDelay = 0;
        vantor->cardGauge = 0;
        Press({});
    }

    // These words from the next frame on, then nothing.
    void Press(const std::vector<InputWord>& words) {
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.insert(script.end(), words.begin(), words.end());
        harness.SetInputScript(0, script);
    }

    // One frame; the objects that appeared in it and the payments made in it are recorded.
    void Step() {
        const int32_t spirit = vantor->spirit;
        const int32_t gauge = vantor->cardGauge;
        const float beforeX = vantor->x;
        const float beforeY = vantor->y;
        harness.Step();
        if (vantor->spirit != spirit || vantor->cardGauge != gauge)
            payments.push_back({vantor->spirit - spirit, vantor->cardGauge - gauge, vantor->spiritDelay,
                                vantor->sequenceIndex, vantor->frameIndex});
        std::vector<CharacterObjectExBase*> live;
        vantor->objects->GetObjects(live);
        const auto facing = static_cast<float>(vantor->direction);
        for (CharacterObjectExBase* object : live) {
            if (!seen.insert(object->handle).second)
                continue;
            spawned.push_back({object->action,
                               {object->Param(0), object->Param(1), object->Param(2), object->Param(3)},
                               (object->x - vantor->x) * facing,
                               object->y - vantor->y,
                               (object->x - beforeX) * facing,
                               object->y - beforeY,
                               vantor->sequenceIndex,
                               vantor->frameIndex});
        }
    }

    // Steps while the action runs (at most `limit` frames); the frames run.
    int RunWhile(int16_t action, int limit = 400) {
        int frames = 0;
        while (vantor->action == action && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    // Steps until the action is in the sequence (and frame), at most 200 frames.
    void RunTo(int16_t sequence, int16_t frame = 0) {
        for (int i = 0; i < 200 && !(vantor->sequenceIndex == sequence && vantor->frameIndex == frame); ++i)
            Step();
        ASSERT_EQ(vantor->sequenceIndex, sequence);
        ASSERT_EQ(vantor->frameIndex, frame);
    }

    std::vector<SkillSpawn> Of(int16_t action) const {
        std::vector<SkillSpawn> out;
        for (const SkillSpawn& s : spawned)
            if (s.action == action)
                out.push_back(s);
        return out;
    }

    float startX = 400.0f;
    float opponentX = 1100.0f;
    RecordingEffects effects;
    std::set<ManagedHandle> seen;
    std::vector<SkillSpawn> spawned;
    std::vector<SkillPayment> payments;
};

}  // namespace vantor_test
