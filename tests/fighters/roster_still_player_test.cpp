// Every registered fighter class's computer player, holding its default deck, against a player
// who never touches the controls (Vantor, soon pinned at a wall): what a new player sees when
// they start a versus match and put the pad down. Across the difficulties and a range of stages
// and weathers the computer must never stay in one action for half a minute: a move that cannot
// end (a dash held in place against a cornered opponent, a wait for a hit that never comes)
// freezes the match for good. A new class joins by being registered and offered by the select
// screens: a story boss they never offer (Gorbul) meets no player in versus, and his computer player
// stands by design until he is hit.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "fighter/character_factory.h"
#include "game/game_mode.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/save/default_deck.h"
#include "support/battle_harness.h"
#include "support/roster.h"

namespace {

constexpr int32_t kStillPlayerClass = 0;  // Vantor
constexpr uint32_t kMaxTicks = 12000;     // longer than any of these matches lasts
constexpr int kLongestAction = 1800;      // half a minute in one action: stuck
constexpr uint8_t kStages = 10;

std::string ClassName(const testing::TestParamInfo<int32_t>& info) {
    return test_support::FighterName(info.param);
}

struct Longest {
    int ticks = 0;
    int16_t action = -1;
    uint32_t endedAt = 0;
};

// One match on a stage at a difficulty; the longest run of ticks the computer spent in one action.
Longest Play(int32_t computerClass, int32_t difficulty, uint8_t stage, uint32_t seed) {
    BattleHarness harness;
    harness.StartBattleSystem();
    harness.PrepareMatch(kModeVersusComputer, seed, nullptr);
    MatchSettings& match = *GetMatchSettings();
    match.difficulty = difficulty;
    match.stageId = stage;
    match.players[0].characterId = kStillPlayerClass;
    LoadDefaultDeck(match.players[0].deck, kStillPlayerClass);
    MatchPlayer& computer = match.players[1];
    computer.characterId = computerClass;
    computer.control = kControlComputer;
    computer.inputBinding = nullptr;
    LoadDefaultDeck(computer.deck, computerClass);
    harness.LoadMatch();

    Longest longest;
    int16_t action = -1;
    int run = 0;
    for (uint32_t tick = 0; tick < kMaxTicks; ++tick) {
        if (harness.Tick() != kBattleContinue || harness.Manager()->state == kBattleFinished)
            break;
        const Character& fighter = harness.Fighter(1);
        run = fighter.action == action ? run + 1 : 0;
        action = fighter.action;
        if (run > longest.ticks) {
            longest.ticks = run;
            longest.action = action;
            longest.endedAt = tick;
        }
    }
    return longest;
}

struct RosterStillPlayer : testing::TestWithParam<int32_t> {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }
};

}  // namespace

TEST_P(RosterStillPlayer, TheComputerNeverStaysInOneActionForHalfAMinute) {
    for (int32_t difficulty = 0; difficulty < 4; ++difficulty)
        for (uint8_t stage = 0; stage < kStages; ++stage)
            for (const uint32_t round : {2u, 3u}) {
                const uint32_t seed = 7919u * round + stage;
                const Longest longest = Play(GetParam(), difficulty, stage, seed);
                EXPECT_LT(longest.ticks, kLongestAction)
                    << "action " << longest.action << " held from tick " << longest.endedAt - longest.ticks
                    << " on stage " << int{stage} << " at difficulty " << difficulty << ", seed " << seed;
            }
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterStillPlayer, testing::ValuesIn(test_support::SelectableFighterIds()), ClassName);
