#pragma once

// A mirror match of fighter class F run by the battle manager from its fight call on, a new one
// for every case: player 1 enters a script or plays a card and the test asks whether player 2 was
// hurt by the move it started, through the battle's own hit resolution and the real objects.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/input/input_types.h"
#include "fighter/character_factory.h"
#include "game/game_mode.h"
#include "support/battle_harness.h"
#include "support/spell_card_run.h"

namespace test_support {

template <typename F>
struct FighterMatchArena : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }

    void Begin() {
        harness.reset();
        harness = std::make_unique<BattleHarness>();
        harness->BeginMatch(kModeVersusPlayers, 7, &MakeCharacter<F>);
        for (int frame = 0; frame < 400 && harness->Manager()->state != kBattleFight; ++frame)
            harness->Tick();
        ASSERT_EQ(harness->Manager()->state, kBattleFight);
    }

    F& Side(int side) { return static_cast<F&>(harness->Fighter(side)); }

    // Where the two stand and what player 1 knows: the distance between them, the heights they fall
    // from (0: standing), and a skill card 100 + card learnt at level 1 (-1: none).
    struct Setting {
        float distance;
        float height = 0.0f;
        float targetHeight = 0.0f;
        int8_t card = -1;
    };

    // True when player 1 started `action` and player 2 lost life from then on in a hurt action
    // within 400 ticks of the script. With `sequence` at 0 or above the hurt only counts once
    // player 1 was seen in that sequence of the action (the held form of a chargeable attack).
    bool HurtsWith(const std::vector<InputWord>& input, int16_t action, const Setting& setting,
                   int16_t sequence = -1) {
        F& attacker = Side(0);
        F& target = Side(1);
        attacker.x = 450.0f;
        target.x = 450.0f + setting.distance;
        attacker.spirit = 1000;
        if (setting.card >= 0) {
            attacker.learnedSkillLevels[setting.card] = 1;
            attacker.UpdateSkillLevels();
        }
        if (setting.height > 0.0f) {
            attacker.y = setting.height;
            attacker.SetAction(kActionFall);
        }
        if (setting.targetHeight > 0.0f) {
            target.y = setting.targetHeight;
            target.SetAction(kActionFall);
        }
        Enter(input);
        bool started = false;
        int16_t lifeAtStart = 0;
        for (int frame = 0; frame < 400; ++frame) {
            harness->Tick();
            if (!started && attacker.action == action && (sequence < 0 || attacker.sequenceIndex == sequence)) {
                started = true;
                lifeAtStart = target.life;
            }
            if (started && target.life < lifeAtStart && target.IsInHurtAction())
                return true;
        }
        return false;
    }

    // Player 1 at x `x` (`height` up, falling for a tick, when above 0) with player 2 `distance`
    // ahead presses the card button with `card` alone in its hand.
    void PlayCard(int16_t card, float x, float distance, float height = 0.0f) {
        F& player = Side(0);
        player.x = x;
        Side(1).x = x + distance;
        if (height > 0.0f) {
            player.y = height;
            player.SetAction(kActionFall);
            harness->Tick();
        }
        PressCardButton(player, {card});
    }

    // Ticks, at most `ticks`, until player 2 loses life in a hurt action (`beforeTick`, when given,
    // runs before each tick); true when it did.
    bool HurtWithin(int ticks, const std::function<void()>& beforeTick = {}) {
        F& target = Side(1);
        const int16_t lifeAtStart = target.life;
        for (int tick = 0; tick < ticks; ++tick) {
            if (beforeTick)
                beforeTick();
            harness->Tick();
            if (target.life < lifeAtStart && target.IsInHurtAction())
                return true;
        }
        return false;
    }

    // One row of a table of moves: what player 1 enters, the action it must start and where the
    // two stand.
    struct HurtCase {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        Setting setting;
        // The sequence the move must reach before its hurt counts (-1: any).
        int16_t sequence = -1;
    };

    // Each row in a match of its own: the move hurts player 2 (the row named where it does not).
    void ExpectEachHurts(const std::vector<HurtCase>& cases) {
        for (const HurtCase& c : cases) {
            SCOPED_TRACE(c.what);
            Begin();
            EXPECT_TRUE(HurtsWith(c.input, c.action, c.setting, c.sequence));
        }
    }

    // Player 1's script from this frame on.
    void Enter(const std::vector<InputWord>& input) {
        std::vector<InputWord> script(harness->FramesRun(), 0);
        script.insert(script.end(), input.begin(), input.end());
        harness->SetInputScript(0, script);
    }

    // Ticks (at most `limit`) until player 1 runs `action`; true when it does.
    bool TickUntilAction(int16_t action, int limit = 120) {
        for (int i = 0; i < limit && Side(0).action != action; ++i)
            harness->Tick();
        return Side(0).action == action;
    }

    // Ticks on through `action` until a tick ends in its `sequence`, entered in that tick; false
    // when the move ends first (or after 400 ticks).
    bool TickIntoSequence(int16_t action, int16_t sequence) {
        const F& player = Side(0);
        for (int i = 0; i < 400 && player.action == action; ++i) {
            const int16_t before = player.sequenceIndex;
            harness->Tick();
            if (player.action == action && before != sequence && player.sequenceIndex == sequence)
                return true;
        }
        return false;
    }

    // The landing sequence of TickIntoLanding that stands for the landing 10 rather than a
    // sequence of the move's own.
    static constexpr int16_t kIntoTheLanding = -1;

    // Ticks on through `action` until the tick player 1 lands in: into `landing` of the action, or
    // into the landing 10 (kIntoTheLanding); false when the move ends otherwise first.
    bool TickIntoLanding(int16_t action, int16_t landing) {
        if (landing != kIntoTheLanding)
            return TickIntoSequence(action, landing);
        const F& player = Side(0);
        for (int i = 0; i < 400 && player.action == action; ++i) {
            harness->Tick();
            if (player.action == kActionStandAlt)
                return true;
        }
        return false;
    }

    std::unique_ptr<BattleHarness> harness;
};

}  // namespace test_support
