#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "battle/battle_manager.h"
#include "battle/battle_manager_arcade.h"
#include "battle/battle_state.h"
#include "battle/battle_system.h"
#include "battle/practice_controller.h"
#include "engine/input/input_types.h"
#include "engine/util/random.h"
#include "fighter/character_factory.h"
#include "fighter/character_manager.h"
#include "frontend/menus/end_menu.h"
#include "frontend/menus/pause_menu.h"
#include "frontend/menus/practice_menu.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/system_lifecycle.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/save/replay_store.h"
#include "game/save/score_card_tables.h"
#include "game/save/score_data.h"
#include "game/system_input.h"
#include "platform/os/rounding.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {

// Player 2 knocks itself out 10 fight frames into every round and gets up 48 round-end frames
// later, from inside the battle frame, so that a match plays the same at any replay speed.
class FallingFighter : public TestFighter {
public:
    using TestFighter::TestFighter;
    void Update() override {
        TestFighter::Update();
        CBattleManagerBase* manager = CBattleManagerBaseInstance;
        if (manager == nullptr || manager->fighters[1] != this)
            return;
        if (manager->state == kBattleFight && manager->stateFrame == 10)
            manager->ApplyDamage(manager->fighters[0], this, life + 100, 1000, 1, false);
        if (manager->state == kBattleRoundEnd && knockedOut != 0 && manager->stateFrame >= 48) {
            knockedOut = 0;
            readyForNextRound = 1;
        }
    }
};

// Every fighter id is built as F for the scope (the arcade picks its opponents from all of them).
template <typename F>
struct AllFightersAre {
    AllFightersAre() {
        for (int32_t id = 0; id < 20; ++id)
            OverrideCharacterClass(id, &MakeCharacter<F>);
    }
    ~AllFightersAre() {
        for (int32_t id = 0; id < 20; ++id)
            OverrideCharacterClass(id, nullptr);
    }
};

// Common cards of every rarity, card 10 linked to the test fighter's id 3.
class FiveCommonCards : public IScoreCardTables {
public:
    FiveCommonCards() {
        for (int32_t id = 10; id < 15; ++id) {
            ScoreCard& card = cards_[id];
            card.id = id;
            card.name = "card" + std::to_string(id);
            card.rarity = static_cast<uint16_t>(id - 9);
            card.linkedCharacter = id == 10 ? 3 : -1;
        }
        SetScoreCardTables(this);
    }
    ~FiveCommonCards() override { SetScoreCardTables(nullptr); }
    const ScoreCardList& CommonCards() override { return cards_; }
    bool LoadCharacterCards(int32_t, ScoreCardList& out) override {
        out.clear();
        return false;
    }

private:
    ScoreCardList cards_;
};

// The cluster's hold counters of buttons 1 to 6, as the replay keys read them.
void HoldClusterButtons(std::initializer_list<int> buttons) {
    CInputManagerCluster& cluster = *GetInputCluster();
    for (int32_t& counter : cluster.buttons)
        counter = 0;
    for (int button : buttons)
        cluster.buttons[button - 1] = 5;
}

struct VersusManagerTest : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }
    void TearDown() override {
        HoldClusterButtons({});
        SetReplayState(kReplayOff);
    }

    // Loader jobs 2 and 3 for a match prepared by the harness, in the replay state given.
    static void LoadMatch(int32_t replayState) {
        SetReplayState(replayState);
        CreateBattleManagerForMode();
        platform::ScopedRoundingUpward rounding;
        InitCurrentBattle(GetMatchSettings());
    }
};

}  // namespace

// Recorded in real time, then played back at each speed: every playback frame hashes as the
// recorded frame did, and every speed ends where real time ended.
TEST_F(VersusManagerTest, ARecordedMatchPlaysBackAlikeAtEverySpeed) {
    std::vector<uint64_t> recorded;
    const std::string path = "/tmp/skyvault_versus_replay_" + std::to_string(getpid()) + ".rep";
    {
        BattleHarness run;
        run.StartBattleSystem();
        run.PrepareMatch(kModeVersusPlayers, 4242, &MakeCharacter<FallingFighter>);
        std::vector<InputWord> walk;
        for (int frame = 0; frame < 1200; ++frame)
            walk.push_back(frame % 90 < 60 ? input_bits::Right : input_bits::Left | input_bits::Button(1));
        run.SetInputScript(0, walk);
        LoadMatch(kReplayRecording);
        CBattleManagerBase& manager = *run.Manager();
        for (int tick = 0; tick < 3000 && manager.state != kBattleResult; ++tick) {
            ASSERT_EQ(run.Tick(), kBattleContinue);
            recorded.push_back(run.StateHash());
        }
        ASSERT_EQ(manager.state, kBattleResult);
        ASSERT_EQ(run.Fighter(1).defeated, 1);
        ASSERT_TRUE(GetReplayStore()->Save(path)) << GetReplayStore()->LastError();
    }
    ASSERT_GT(recorded.size(), 700u) << "two rounds and the match end";
    // The tick that entered the result drew the awards of the result; playback leaves before it.
    recorded.pop_back();

    std::map<int32_t, uint64_t> endHashes;
    const struct {
        int32_t frames;
        std::initializer_list<int> held;
    } speeds[] = {{1, {}}, {2, {3}}, {4, {4}}, {8, {5}}, {16, {6}}};
    for (const auto& speed : speeds) {
        BattleHarness run;
        run.StartBattleSystem();
        run.PrepareMatch(kModeVersusPlayers, 1, &MakeCharacter<FallingFighter>);
        ASSERT_TRUE(GetReplayStore()->Load(path)) << GetReplayStore()->LastError();
        LoadMatch(kReplayPlayback);
        HoldClusterButtons(speed.held);
        CBattleManagerBase& manager = *run.Manager();
        int32_t result = kBattleContinue;
        size_t ticks = 0;
        for (; ticks < recorded.size() + 10 && result == kBattleContinue; ++ticks) {
            const uint32_t before = BattleStateInstance.frameCount;
            result = run.Tick();
            if (result == kBattleContinue) {
                EXPECT_EQ(BattleStateInstance.frameCount - before, static_cast<uint32_t>(speed.frames));
            }
            if (speed.frames == 1 && result == kBattleContinue) {
                ASSERT_LT(ticks, recorded.size());
                ASSERT_EQ(run.StateHash(), recorded[ticks]) << "frame " << ticks;
            }
        }
        EXPECT_EQ(result, kBattleToTitle) << speed.frames << " frames per tick";
        EXPECT_EQ(manager.state, kBattleMatchEnd);
        EXPECT_EQ(ticks, (recorded.size() + 1 + speed.frames - 1) / speed.frames) << speed.frames;
        endHashes[speed.frames] = run.StateHash();
        HoldClusterButtons({});
    }
    std::remove(path.c_str());
    for (const auto& [frames, hash] : endHashes)
        EXPECT_EQ(hash, endHashes[1]) << frames << " frames per tick";
}

TEST_F(VersusManagerTest, ReplayKeysSetTheFramesOfATick) {
    const struct {
        int32_t mode;
        int32_t replayState;
        std::initializer_list<int> held;
        int32_t frames;  // -1 leaves the playback
    } cases[] = {
        {kModeVersusPlayers, kReplayPlayback, {}, 1},
        {kModeVersusPlayers, kReplayPlayback, {1}, 0},
        {kModeVersusPlayers, kReplayPlayback, {1, 3}, 2},
        {kModeVersusPlayers, kReplayPlayback, {4}, 4},
        {kModeVersusPlayers, kReplayPlayback, {3, 5}, 8},
        {kModeVersusPlayers, kReplayPlayback, {6, 3}, 16},
        {kModeVersusPlayers, kReplayOff, {6}, 1},
        {kModeVersusPlayers, kReplayRecording, {1}, 1},
        // A spectator follows the match as it arrives.
        {kModeNetSpectator, kReplayPlayback, {6}, 1},
        {kModeNetSpectator, kReplayPlayback, {1}, 1},
    };
    CReplayStore& store = *GetReplayStore();
    store.Reset(1, kModeVersusPlayers);
    MatchSettings settings;
    store.StoreMatchSettings(0, settings);
    store.header.playerFlags = 1;  // player 1's input is in the replay
    store.current->inputLog.assign(10, 0);
    for (const auto& c : cases) {
        SetGameModeForTesting(c.mode);
        SetReplayState(c.replayState);
        HoldClusterButtons(c.held);
        EXPECT_EQ(CBattleManager::ReplayFramesThisTick(), c.frames) << "mode " << c.mode << " replay " << c.replayState;
    }
    // Button 2 pressed this frame, or the recorded input used up, leaves the playback.
    SetGameModeForTesting(kModeVersusPlayers);
    SetReplayState(kReplayPlayback);
    HoldClusterButtons({});
    GetInputCluster()->buttons[1] = 1;
    EXPECT_EQ(CBattleManager::ReplayFramesThisTick(), -1);
    GetInputCluster()->buttons[1] = 2;
    EXPECT_EQ(CBattleManager::ReplayFramesThisTick(), 1) << "only the frame it goes down";
    store.current->inputLog.clear();
    EXPECT_EQ(CBattleManager::ReplayFramesThisTick(), -1);
    // Computer players alone log no input: their replay never runs out of it.
    store.header.playerFlags = 0;
    EXPECT_EQ(CBattleManager::ReplayFramesThisTick(), 1);
}

// The spectator's battle runs one frame per tick however the speed keys are held.
TEST_F(VersusManagerTest, ASpectatorIgnoresTheSpeedKeys) {
    for (int32_t mode : {kModeNetSpectator, kModeVersusPlayers}) {
        BattleHarness run;
        run.StartBattleSystem();
        run.PrepareMatch(mode, 9, &MakeCharacter<TestFighter>);
        CReplayStore& store = *GetReplayStore();
        store.Reset(1, mode);
        store.StoreMatchSettings(0, *GetMatchSettings());
        store.header.playerFlags = 3;
        store.current->inputLog.assign(400, 0);
        for (CInputManagerEx& input : store.playbackInputs)
            input.useSupplied = 1;
        LoadMatch(kReplayPlayback);
        HoldClusterButtons({6});
        run.Tick();
        EXPECT_EQ(BattleStateInstance.frameCount, mode == kModeNetSpectator ? 1u : 16u) << "mode " << mode;
    }
}

TEST_F(VersusManagerTest, TheWeatherCycleOfTheFight) {
    const struct {
        const char* name;
        int32_t state;
        int32_t weather, forecast;
        int16_t counter;
        uint32_t frameCount;
        int32_t weatherAfter;  // -1: any weather 0..18, scaled as drawn
        int16_t counterAfter;
    } cases[] = {
        {"the gauge fills", kBattleFight, kWeatherNone, 4, 10, 0, kWeatherNone, 11},
        {"the forecast starts at 999", kBattleFight, kWeatherNone, 4, 998, 0, 4, 999},
        {"above 999 stays 999", kBattleFight, kWeatherNone, 4, 999, 0, 4, 999},
        {"weather 5 runs half", kBattleFight, kWeatherNone, 5, 998, 0, 5, 499},
        {"weather 10 runs half", kBattleFight, kWeatherNone, 10, 998, 0, 10, 499},
        {"weather 8 runs three quarters", kBattleFight, kWeatherNone, 8, 998, 0, 8, 749},
        {"weather 12 runs three quarters", kBattleFight, kWeatherNone, 12, 998, 0, 12, 749},
        {"weather 13 runs three quarters", kBattleFight, kWeatherNone, 13, 998, 0, 13, 749},
        {"forecast 19 draws the weather", kBattleFight, kWeatherNone, kWeatherRandom, 998, 0, -1, 0},
        {"drains on odd frames", kBattleFight, 3, 3, 500, 7, 3, 499},
        {"holds on even frames", kBattleFight, 3, 3, 500, 8, 3, 500},
        {"ends at 0", kBattleFight, 3, 3, 1, 7, kWeatherNone, 0},
        {"only in the fight", kBattleRoundEnd, kWeatherNone, 4, 998, 0, kWeatherNone, 998},
    };
    BattleHarness run;
    run.BeginMatch(kModeVersusPlayers, 3, &MakeCharacter<TestFighter>);
    CBattleManager& manager = dynamic_cast<CBattleManager&>(*run.Manager());
    BattleState& battle = BattleStateInstance;
    for (const auto& c : cases) {
        manager.state = c.state;
        battle.weather = c.weather;
        battle.forecastWeather = c.forecast;
        battle.weatherCounter = c.counter;
        battle.frameCount = c.frameCount;
        {
            platform::ScopedRoundingUpward rounding;
            manager.UpdateCommon();
        }
        if (c.weatherAfter < 0) {
            EXPECT_LT(battle.weather, kWeatherRandom) << c.name;
            EXPECT_EQ(battle.weatherCounter, ScaleWeatherCounter(battle.weather, 999)) << c.name;
            continue;
        }
        EXPECT_EQ(battle.weather, c.weatherAfter) << c.name;
        EXPECT_EQ(battle.weatherCounter, c.counterAfter) << c.name;
    }
    // Without a forecast one is drawn, 0..19, on the first fight frame.
    std::set<int32_t> forecasts;
    manager.state = kBattleFight;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        SeedRandom(seed);
        battle.weather = kWeatherNone;
        battle.forecastWeather = kWeatherNone;
        battle.weatherCounter = 0;
        manager.UpdateCommon();
        EXPECT_EQ(battle.weatherCounter, 1);
        forecasts.insert(battle.forecastWeather);
    }
    EXPECT_EQ(forecasts.size(), 20u);
    EXPECT_EQ(*forecasts.rbegin(), kWeatherRandom);
}

// How long a weather runs in the fight: from the frame it starts (gauge full, scaled by the
// weather) it drains one unit on every odd battle frame and ends in the frame it reaches 0.
TEST_F(VersusManagerTest, EachWeatherRunsTwiceItsScaledGaugeInFrames) {
    const struct {
        int32_t weather;
        int16_t gauge;       // at its start
        uint32_t endsAfter;  // fight frames after the starting one
    } cases[] = {{0, 999, 1997}, {3, 999, 1997}, {5, 499, 997}, {10, 499, 997},
                 {8, 749, 1497}, {12, 749, 1497}, {13, 749, 1497}, {18, 999, 1997}};
    BattleHarness run;
    run.BeginMatch(kModeVersusPlayers, 3, &MakeCharacter<TestFighter>);
    CBattleManager& manager = dynamic_cast<CBattleManager&>(*run.Manager());
    BattleState& battle = BattleStateInstance;
    platform::ScopedRoundingUpward rounding;
    for (const auto& c : cases) {
        manager.state = kBattleFight;
        battle.weather = kWeatherNone;
        battle.forecastWeather = c.weather;
        battle.weatherCounter = 998;
        battle.frameCount = 0;
        manager.UpdateCommon();
        ASSERT_EQ(battle.weather, c.weather);
        ASSERT_EQ(battle.weatherCounter, c.gauge) << "weather " << c.weather;
        uint32_t frames = 0;
        while (battle.weather != kWeatherNone && frames < 5000) {
            manager.UpdateCommon();
            ++frames;
        }
        EXPECT_EQ(frames, c.endsAfter) << "weather " << c.weather;
        EXPECT_EQ(battle.weatherCounter, 0);
        EXPECT_EQ(battle.forecastWeather, kWeatherNone);
    }
}

// The result awards cards by game mode; during playback the same cards are drawn from the same
// numbers, but the end menu keeps none of them.
TEST_F(VersusManagerTest, AwardsAtTheResultDrawAlikeButAreKeptOnlyLive) {
    struct Outcome {
        std::set<uint32_t> cards;
        RandomState random;
        std::map<int32_t, int32_t> ownedAfterMenu;
    };
    auto finish = [](int32_t replayState) {
        BattleHarness run;
        run.BeginMatch(kModeVersusPlayers, 77, &MakeCharacter<TestFighter>);
        CBattleManager& manager = dynamic_cast<CBattleManager&>(*run.Manager());
        CScoreData& score = *GetScoreData();
        score.ownedCardCopies[3].clear();
        score.commonCardCopies.clear();
        SetReplayState(replayState);
        run.Fighter(1).defeated = 1;
        run.Fighter(0).usedCards = {100, 101};
        run.Fighter(1).usedCards = {102};
        {
            platform::ScopedRoundingUpward rounding;
            manager.SetState(kBattleResult);
        }
        Outcome outcome{score.newCards, GetRandomState(), {}};
        manager.SetState(kBattleFinished);
        EXPECT_TRUE(IsMenuOpen());
        EXPECT_NE(dynamic_cast<CMenuEnd*>(GetMenuLayer().Stack().Top()), nullptr);
        outcome.ownedAfterMenu = score.commonCardCopies;
        SetReplayState(kReplayOff);
        return outcome;
    };
    const FiveCommonCards tables;
    const Outcome live = finish(kReplayOff);
    const Outcome playback = finish(kReplayPlayback);
    EXPECT_FALSE(live.cards.empty());
    EXPECT_EQ(live.cards, playback.cards);
    EXPECT_EQ(0, std::memcmp(&live.random, &playback.random, sizeof live.random)) << "the same draws";
    // The loser's character card is among the cards won when the common table links one to it.
    EXPECT_EQ(live.cards.count(CScoreData::kCommonOwner << 16 | 10), 1u) << "the loser's character card";
    EXPECT_FALSE(live.ownedAfterMenu.empty()) << "the end menu takes the won cards";
    EXPECT_TRUE(playback.ownedAfterMenu.empty()) << "nothing is kept from a played-back match";
}

// A win quote script as a set of labels; the chooser is asked for labels as it would jump to them.
TEST(WinQuoteTest, LabelsAreChosenByWeight) {
    auto labelSet = [](std::initializer_list<std::string> labels) { return std::set<std::string>(labels); };
    struct Case {
        const char* name;
        std::set<std::string> labels;
        std::map<std::string, double> share;  // label prefix -> expected share of picks
    };
    std::set<std::string> rareBroken;
    for (int i = 0; i < 128; ++i)
        rareBroken.insert("nimbelR" + std::to_string(i));
    rareBroken.insert("common0");
    const Case cases[] = {
        {"the loser's labels", labelSet({"nimbelR0", "nimbelU0", "nimbelU1", "nimbel0", "common0"}),
         {{"nimbelR", 0.1}, {"nimbelU", 0.6}, {"nimbel0", 0.3}}},
        {"only common labels", labelSet({"common0", "common1", "common2", "common3"}), {{"common", 1.0}}},
        {"labels 0 to 127 are passed over", rareBroken, {{"common0", 1.0}}},
        {"no labels", {}, {{"", 1.0}}},
    };
    constexpr int kPicks = 3000;
    for (const Case& c : cases) {
        std::map<std::string, int> counts;
        std::set<std::string> seen;
        for (int seed = 0; seed < kPicks; ++seed) {
            SeedRandom(static_cast<uint32_t>(seed));
            const std::string label = ChooseWinQuoteLabel(
                "nimbel", [&c](const std::string& wanted) { return c.labels.count(wanted) != 0; });
            if (!label.empty()) {
                EXPECT_EQ(c.labels.count(label), 1u) << c.name;
            }
            seen.insert(label);
            for (const auto& [prefix, share] : c.share)
                if (label.rfind(prefix, 0) == 0 && (prefix != "nimbel0" || label == prefix))
                    ++counts[prefix];
        }
        for (const auto& [prefix, share] : c.share)
            EXPECT_NEAR(counts[prefix] / double(kPicks), share, 0.03) << c.name << ": " << prefix;
        if (std::string(c.name) == "only common labels") {
            EXPECT_EQ(seen.size(), 4u) << "every common label is used";
        }
    }
}

TEST(Character6StageTest, PlayerOneOnCharacter6WithoutCard6FightsOnItsStages) {
    const struct {
        int32_t character;
        bool hasCard6;
        uint8_t stage;
        bool forced;
    } cases[] = {
        {6, false, 3, true}, {6, false, 16, false}, {6, true, 3, false}, {5, false, 3, false},
    };
    for (const auto& c : cases) {
        MatchSettings settings;
        settings.players[0].characterId = c.character;
        settings.players[0].deck = {1, 2, c.hasCard6 ? uint16_t{6} : uint16_t{7}};
        settings.stageId = c.stage;
        CBattleManager::ForceStageForCharacter6(&settings);
        if (c.forced) {
            EXPECT_TRUE(settings.stageId == 14 || settings.stageId == 16 || settings.stageId == 34);
        } else {
            EXPECT_EQ(settings.stageId, c.stage);
        }
    }
}

// Esc and a player's button 7 open the pause menu of the mode; the battle stands still while it is
// open and ends with the menu's choice.
TEST_F(VersusManagerTest, PauseMenusStopTheBattleAndEndItByTheirChoice) {
    const struct {
        int32_t mode;
        bool byEsc;
        int side;
        bool practiceMenu;
    } cases[] = {
        {kModeVersusPlayers, true, 0, false},
        {kModePractice, true, 0, true},
        {kModeVersusPlayers, false, 1, false},
        {kModeVersusComputer, false, 0, false},
    };
    for (const auto& c : cases) {
        BattleHarness run;
        run.BeginMatch(c.mode, 21, &MakeCharacter<TestFighter>);
        CBattleManagerBase& manager = *run.Manager();
        for (int tick = 0; tick < 400 && manager.state != kBattleFight; ++tick)
            run.Tick();
        ASSERT_EQ(manager.state, kBattleFight);
        if (c.byEsc) {
            SetKeyState(1, 1);
        } else {
            std::vector<InputWord> script(run.FramesRun() + 1, 0);
            script.back() = input_bits::Button(7);
            run.SetInputScript(c.side, script);
        }
        EXPECT_EQ(run.Tick(), kBattleContinue);
        SetKeyState(1, 0);
        ASSERT_TRUE(IsMenuOpen()) << "mode " << c.mode;
        Menu* menu = GetMenuLayer().Stack().Top();
        EXPECT_EQ(dynamic_cast<CMenuPractice*>(menu) != nullptr, c.practiceMenu) << "mode " << c.mode;
        EXPECT_EQ(dynamic_cast<CMenuBattle*>(menu) != nullptr, !c.practiceMenu) << "mode " << c.mode;
        const uint32_t frames = BattleStateInstance.frameCount;
        EXPECT_EQ(run.Tick(), kBattleContinue);
        EXPECT_EQ(BattleStateInstance.frameCount, frames) << "the battle waits for the menu";
        // Up once to the last row: back to the title.
        GetInputCluster()->vertical = -1;
        menu->Update();
        GetInputCluster()->vertical = 0;
        GetInputCluster()->buttons[0] = 1;
        menu->Update();
        GetInputCluster()->buttons[0] = 0;
        EXPECT_EQ(run.Tick(), kBattleToTitle) << "mode " << c.mode;
    }
}

TEST_F(VersusManagerTest, EscLeavesAPlayedBackMatchWithoutAMenu) {
    BattleHarness run;
    run.StartBattleSystem();
    run.PrepareMatch(kModeVersusPlayers, 9, &MakeCharacter<TestFighter>);
    CReplayStore& store = *GetReplayStore();
    store.Reset(1, kModeVersusPlayers);
    store.StoreMatchSettings(0, *GetMatchSettings());
    store.current->inputLog.assign(400, 0);
    LoadMatch(kReplayPlayback);
    run.Tick();
    SetKeyState(1, 1);
    EXPECT_EQ(run.Tick(), kBattleToTitle);
    SetKeyState(1, 0);
    EXPECT_FALSE(IsMenuOpen());
}

// One step up the arcade ladder: player 2 beaten, the next opponent built on the loader thread
// during the match end and brought in behind the black fade.
TEST_F(VersusManagerTest, TheArcadeBringsInTheNextOpponent) {
    constexpr int32_t kPool[] = {0, 1, 3, 4, 15, 16, 17};
    const AllFightersAre<FallingFighter> fighters;
    const uint8_t siblingMissing = IsSiblingDataMissing();
    SetSiblingDataMissing(1);
    {
        BattleHarness run;
        run.StartBattleSystem();
        run.PrepareMatch(kModeArcade, 31, &MakeCharacter<FallingFighter>);
        LoadMatch(kReplayOff);
        auto& arcade = dynamic_cast<CBattleManagerArcade&>(*run.Manager());
        arcade.winQuote.Init(&run.SceneKeys());  // the held key runs the winner's quote through
        // The ladder: the seven pool ids in a random order, then 18 and 19; the first is fighting.
        std::vector<int32_t> ladder = {run.Fighter(1).characterId};
        ladder.insert(ladder.end(), arcade.opponentList.begin(), arcade.opponentList.end());
        ASSERT_EQ(ladder.size(), 9u);
        EXPECT_EQ(std::set<int32_t>(ladder.begin(), ladder.begin() + 7), std::set<int32_t>(std::begin(kPool), std::end(kPool)));
        EXPECT_EQ(ladder[7], 18);
        EXPECT_EQ(ladder[8], 19);
        EXPECT_EQ(arcade.ladderPosition, 1);

        const Character* beaten = &run.Fighter(1);
        // The game thread keeps ticking while the loader builds the opponent; those ticks wait on
        // the loader, however long a loaded machine takes, and are not counted.
        for (int tick = 0, loading = 0; tick < 5000 && loading < 1000000 && arcade.ladderPosition == 1;) {
            const bool loaderBusy = GetLoaderJob() != kJobIdle;
            if (loaderBusy)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            UpdateGameSystem();
            ASSERT_EQ(run.Tick(), kBattleContinue);
            ++(loaderBusy ? loading : tick);
        }
        ASSERT_EQ(arcade.ladderPosition, 2) << "state " << arcade.state << " switching " << int(arcade.switchingOpponent)
                                            << " job " << GetLoaderJob() << " fading " << IsScreenFadingToColour();
        EXPECT_EQ(arcade.arcadePoints, 2) << "a clean win counts double";
        EXPECT_EQ(arcade.state, kBattleIntro);
        EXPECT_EQ(arcade.switchingOpponent, 0);
        EXPECT_NE(&run.Fighter(1), beaten);
        EXPECT_EQ(run.Fighter(1).characterId, ladder[1]);
        EXPECT_EQ(run.Fighter(1).roundWins, 0);
        EXPECT_EQ(arcade.opponentList.size(), 7u);
        EXPECT_EQ(GetMatchSettings()->players[1].characterId, ladder[1]);
        EXPECT_EQ(CCharacterManagerInstance->GetCharacter(2), nullptr) << "the preload slot is free again";
    }
    SetSiblingDataMissing(siblingMissing);
}

TEST_F(VersusManagerTest, TheArcadeDoubleKnockOutAlwaysGivesAFinalRound) {
    const AllFightersAre<TestFighter> fighters;
    BattleHarness run;
    run.BeginMatch(kModeArcade, 5, &MakeCharacter<TestFighter>);
    auto& arcade = dynamic_cast<CBattleManagerArcade&>(*run.Manager());
    // The versus rule would end the match 2-1 here.
    run.Fighter(0).roundWins = 1;
    run.Fighter(1).roundWins = 0;
    run.Fighter(0).knockedOut = 1;
    run.Fighter(1).knockedOut = 1;
    arcade.CheckRoundEnd();
    EXPECT_EQ(arcade.state, kBattleRoundEnd);
    EXPECT_EQ(run.Fighter(0).roundWins, 1);
    EXPECT_EQ(run.Fighter(1).roundWins, 1);
    EXPECT_EQ(arcade.roundCounter, 2);
}

// The versus result runs the push-apart with the fighters; the arcade's result runs only the
// fighters, their movement and the views.
TEST_F(VersusManagerTest, TheResultPushesTheFightersApartInVersusButNotInTheArcade) {
    const AllFightersAre<TestFighter> fighters;
    for (const int32_t mode : {kModeVersusPlayers, kModeArcade}) {
        {
            BattleHarness run;
            run.BeginMatch(mode, 5, &MakeCharacter<TestFighter>);
            CBattleManagerBase& manager = *run.Manager();
            manager.state = kBattleResult;
            manager.stateFrame = 0;
            for (int side = 0; side < 2; ++side) {
                run.Fighter(side).x = 640.0f;
                run.Fighter(side).y = 0.0f;
            }
            run.Tick();
            const bool pushed = run.Fighter(0).x != run.Fighter(1).x;
            EXPECT_EQ(pushed, mode != kModeArcade) << "mode " << mode;
        }
        PopMenusToMark();
    }
}

// The ladder holds only fighters with a class, whichever the data set: an opponent without one
// would end the run's match at once. Besides this build's classes, 16 and 19 get the test
// fighter's, so that a pool id and a closing id that only have a class that way are on the
// ladder too.
TEST(ArcadeLadderTest, OnlyFightersWithAClassAreDrawn) {
    struct TestClasses {
        TestClasses() {
            for (int32_t id : {16, 19})
                OverrideCharacterClass(id, &MakeCharacter<TestFighter>);
        }
        ~TestClasses() {
            for (int32_t id : {16, 19})
                OverrideCharacterClass(id, nullptr);
        }
    } const classes;
    for (const bool siblingMissing : {true, false}) {
        std::set<int32_t> closers;
        for (uint32_t seed = 0; seed < 100; ++seed) {
            SeedRandom(seed);
            const std::deque<int32_t> ladder = CBattleManagerArcade::DrawLadder(siblingMissing);
            const std::string at = "seed " + std::to_string(seed) + (siblingMissing ? " without" : " with") +
                                   " the sibling data";
            for (int32_t id : ladder)
                EXPECT_TRUE(HasCharacterClass(id)) << at << ": fighter " << id << " has no class";
            if (siblingMissing) {
                // The pool ids with a class in a random order, then the closing pair (18, 19).
                ASSERT_EQ(ladder.size(), 9u) << at;
                EXPECT_EQ(std::set<int32_t>(ladder.begin(), ladder.begin() + 7),
                          (std::set<int32_t>{0, 1, 3, 4, 15, 16, 17}))
                    << at;
                EXPECT_EQ(std::set<int32_t>(ladder.begin() + 7, ladder.end()), (std::set<int32_t>{18, 19})) << at;
            } else {
                // Seven different pool ids, then what the closing pair drawn has a class for.
                ASSERT_GE(ladder.size(), 7u) << at;
                EXPECT_EQ(std::set<int32_t>(ladder.begin(), ladder.begin() + 7).size(), 7u) << at;
                closers.insert(ladder.begin() + 7, ladder.end());
            }
        }
        if (!siblingMissing) {
            EXPECT_EQ(closers, (std::set<int32_t>{8, 9, 13, 14, 18, 19}))
                << "Gessamy or Tundrel of (8, 9), Clovan or Morwick of (13, 14) and Drummel and 19 of (18, 19) "
                   "close ladders";
        }
    }
}

// The chooser over the interpreter: a win quote with only the common labels shows one of them,
// and every one is reached over many seeds.
TEST(WinQuoteTest, AQuoteWithOnlyCommonLabelsShowsOneOfThem) {
    CScenarioData quote;
    quote.Parse("Label:common0\nA\\\nEnd:\nLabel:common1\nB\\\nEnd:\nLabel:common2\nC\\\nEnd:\n"
                "Label:common3\nD\\\nEnd:\n");
    std::set<std::string> pages;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        SeedRandom(seed);
        const std::string label =
            ChooseWinQuoteLabel("nimbel", [&quote](const std::string& wanted) { return quote.GotoLabel(wanted); });
        ASSERT_EQ(label.rfind("common", 0), 0u) << label;
        quote.Update();
        EXPECT_EQ(quote.ShownText(), std::string(1, static_cast<char>('A' + (label.back() - '0')))) << label;
        pages.insert(quote.ShownText());
        quote.Reset();  // the game loads the quote afresh for every match
    }
    EXPECT_EQ(pages.size(), 4u);
}

// At the result the winner's quote about the loser runs: the data set's quote of the test
// fighter's folder has the loser's own labels.
TEST_F(VersusManagerTest, TheResultShowsTheWinnersQuote) {
    BattleHarness run;
    run.BeginMatch(kModeVersusPlayers, 12, &MakeCharacter<TestFighter>);
    CBattleManager& manager = dynamic_cast<CBattleManager&>(*run.Manager());
    run.Fighter(1).defeated = 1;
    {
        platform::ScopedRoundingUpward rounding;
        manager.SetState(kBattleResult);
    }
    ASSERT_TRUE(manager.winQuote.Update());
    const std::string page = manager.winQuote.ShownText();
    // The quote names the loser as a player reads the name: its folder name, capitalised.
    std::string loser = GetCharacterName(BattleHarness::kFighterClassId);
    loser[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(loser[0])));
    EXPECT_TRUE(page.find(loser) != std::string::npos) << page;
    EXPECT_EQ(manager.winQuote.Characters().size(), 2u) << "the winner and the loser";
    manager.ReleaseScenario();
    EXPECT_TRUE(manager.winQuote.Characters().empty()) << "the portraits go with the battle";
}

// The practice menu edits the controller's settings with left and right, wrapping at both ends;
// decide leaves on its last two rows and resumes on any other.
TEST_F(VersusManagerTest, ThePracticeMenuEditsTheSettingsAndLeavesByItsLastRows) {
    BattleHarness run;
    run.BeginMatch(kModePractice, 4, &MakeCharacter<TestFighter>);
    CBattleManagerBase& manager = *run.Manager();
    CPracticeController& controller = *CPracticeControllerInstance;
    CInputManagerCluster& input = *GetInputCluster();
    auto press = [](int32_t& counter, int32_t value, CMenuPractice& menu) {
        counter = value;
        const bool open = menu.Update();
        counter = 0;
        return open;
    };
    CMenuPractice menu(&manager);
    // Row 1, weather: left from none wraps to the last weather choice, right back to none.
    press(input.vertical, 1, menu);
    ASSERT_EQ(menu.Row(), 1);
    press(input.horizontal, -1, menu);
    EXPECT_EQ(controller.weatherSetting, 19);
    press(input.horizontal, 1, menu);
    EXPECT_EQ(controller.weatherSetting, 0);
    // Row 4, position: 16 (stays) wraps to the left wall.
    for (int i = 0; i < 3; ++i)
        press(input.vertical, 1, menu);
    ASSERT_EQ(menu.Row(), 4);
    press(input.horizontal, 1, menu);
    EXPECT_EQ(controller.positionSetting, 0);
    EXPECT_FALSE(press(input.buttons[0], 1, menu)) << "decide on a setting row resumes";
    EXPECT_EQ(manager.menuResult, 0);
    // Up from row 0 wraps to row 9: back to the title.
    CMenuPractice leave(&manager);
    press(input.vertical, -1, leave);
    ASSERT_EQ(leave.Row(), CMenuPractice::kRowToTitle);
    EXPECT_TRUE(press(input.buttons[0], 1, leave));
    EXPECT_EQ(manager.menuResult, kBattleToTitle);
}
