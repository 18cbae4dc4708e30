#pragma once

// A story stage against a story-computer fighter, run by the game's story manager from its intro to
// its end: both sides are built as the fighter's class, and once the fight is called the story
// opponent's hand holds the story cards the test gives it, its routine started again from the
// opening. The player stands still, so the opponent wins the stage: a fighter's tests check that
// with RunToItsEnd.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

#include "battle/battle_manager_base.h"
#include "fighter/character_ex.h"
#include "game/save/config.h"
#include "game/save/replay_store.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "frontend/system/loader_jobs.h"
#include "game/match_settings.h"
#include "frontend/system/menu_layer.h"
#include "support/battle_harness.h"

namespace test_support {

// The set-up of a test that runs story battles on the data set: the id maps, no replays saved;
// and what it leaves behind: the loader idle, the menus it opened closed, replays off.
inline void SetUpStoryBattles() {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    BuildIdMaps();
    GetConfig()->replaySavePolicy = kReplaySaveNone;
}
inline void TearDownStoryBattles() {
    JoinLoaderThread();
    PopMenusToMark();
    SetReplayState(kReplayOff);
}

}  // namespace test_support

struct StoryStageRun : ::testing::Test {
    void SetUp() override { test_support::SetUpStoryBattles(); }
    void TearDown() override { test_support::TearDownStoryBattles(); }

    // Runs the stage to its end (or 60000 ticks) with these story cards in the opponent's hand
    // from the fight call on (none given: the cards the story table deals it); every action the
    // opponent ran from the intro on (it may declare its first card before the fight is called).
    // Fails the test when the fight is not called.
    std::set<int16_t> Run(CharacterMaker maker, std::vector<HandCard> cards = {}) {
        std::set<int16_t> actions;
        harness.BeginMatch(kModeStory, 13, maker);
        CBattleManagerBase* manager = harness.Manager();
        EXPECT_NE(manager, nullptr);
        if (manager == nullptr)
            return actions;
        for (int tick = 0; tick < 2000 && manager->state != kBattleFight; ++tick) {
            harness.Tick();
            if (manager->fighters[1] != nullptr)
                actions.insert(manager->fighters[1]->action);
        }
        EXPECT_EQ(manager->state, kBattleFight);
        Character& story = *manager->fighters[1];
        EXPECT_EQ(story.controlMode, kControlStoryComputer);
        if (!cards.empty()) {
            story.cardsInHand = static_cast<int8_t>(cards.size());
            story.hand.assign(cards.begin(), cards.end());
            RestartStoryRoutine(story);
            if (cardLife > 0)
                story.maxLife = story.life = cardLife;
        }
        for (int tick = 0; tick < 60000 && manager->state < kBattleFinished; ++tick) {
            harness.Tick();
            actions.insert(manager->fighters[1]->action);
        }
        return actions;
    }

    // The story memory starts again for the new hand, its opening declaration still to run: the
    // counters and the flag, as scenario codes 203 and 206 clear them. A routine of another card
    // group must not go on from the dealt card's step.
    static void RestartStoryRoutine(Character& story) {
        auto* extended = dynamic_cast<CharacterEx*>(&story);
        if (extended == nullptr)
            return;
        std::fill(std::begin(extended->fighterCounters), std::end(extended->fighterCounters), int16_t{0});
        extended->fighterFlag = 0;
        extended->storyEngaged = 0;
    }

    // Runs the stage with these story cards (ids, each of cost 1; none: the dealt ones) and
    // expects its end: the stage finished, the opponent declared its first card once and beat the
    // player. Every action the opponent ran.
    std::set<int16_t> RunToItsEnd(CharacterMaker maker, std::initializer_list<int16_t> cards = {}) {
        std::vector<HandCard> hand;
        for (const int16_t id : cards)
            hand.push_back(HandCard{id, 1, {}});
        const std::set<int16_t> actions = Run(maker, hand);
        const CBattleManagerBase* manager = harness.Manager();
        if (manager == nullptr)
            return actions;
        EXPECT_GE(manager->state, kBattleFinished);
        EXPECT_EQ(actions.count(770), 1u) << "the opponent declared once";
        EXPECT_EQ(manager->fighters[0]->defeated, 1) << "and beat the player who stands still";
        return actions;
    }

    BattleHarness harness;
    // When set, the opponent's life for the cards Run gives it, in place of the data's (a pattern
    // that goes by life thresholds of its own).
    int16_t cardLife = 0;
};
