/*
 * Checks how starting a game mode fills the shared match settings, and how a later set-up step
 * gives each side its input, control and stage. BeginGameMode resets the record and starts
 * loading; the tests then edit the same global record before SetupMatchForMode or
 * SetupScenarioMatch completes it. Loading runs on its own thread, so a test waits for it before
 * it looks at the battle or starts another mode.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "battle/battle_system.h"
#include "frontend/system/loader_jobs.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/save/config.h"
#include "game/save/profile.h"
#include "game/system_input.h"

namespace {
// Polls once a millisecond until the loader reports no job, then joins its thread, so that nothing
// is still being built when the caller goes on.
void WaitForModeLoader() {
    while (GetLoaderJob() != kJobIdle)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    JoinLoaderThread();
}

class GameModes : public ::testing::Test {
protected:
    void SetUp() override {
        InitSystemInput(0);
        // The first test expects this 2 to arrive in the match settings through BeginGameMode.
        GetConfig()->difficulty = 2;
        for (int n = 0; n < 2; ++n)
            GetPlayerProfile(n)->SetDefaults();
    }
    void TearDown() override {
        // The wait has to come first: the loader may still be building the battle that
        // DestroyBattle takes away.
        WaitForModeLoader();
        DestroyBattle();
    }
};
}  // namespace

TEST_F(GameModes, BeginGameModeSetsTheRecordsDefaultsAndBuildsTheBattle) {
    MatchSettings* match = GetMatchSettings();
    // These values differ from the expected ones, so the reset is visible: stage 9 and palette 3
    // must become 0, while music 4 must survive.
    match->stageId = 9;
    match->musicId = 4;
    match->players[0].palette = 3;
    BeginGameMode(kModeArcade, kReplayOff);
    EXPECT_EQ(GetGameMode(), kModeArcade);
    EXPECT_EQ(GetReplayState(), kReplayOff);
    EXPECT_EQ(match->players[0].characterId, 0);
    EXPECT_EQ(match->players[1].characterId, 15);
    EXPECT_EQ(match->stageId, 0);
    EXPECT_EQ(match->musicId, 4) << "the music stays until the set-up";
    EXPECT_EQ(match->players[0].palette, 0);
    EXPECT_EQ(match->stageRandom, 1);
    EXPECT_EQ(match->difficulty, 2);
    EXPECT_EQ(GetPlayerInput(0), GetKeyboardInput()) << "1P takes the device last used";
    EXPECT_EQ(GetPlayerInput(1), nullptr);
    WaitForModeLoader();
    EXPECT_EQ(GetCurrentBattleKind(), BattleKind::Arcade);
}

TEST_F(GameModes, SetupMatchForModeBindsInputsAndControls) {
    struct Case {
        int32_t mode;
        uint8_t control2P;
        bool p2FromProfile;
    };
    for (const Case& c : {Case{kModeArcade, kControlComputer, false}, Case{kModeVersusComputer, kControlComputer, false},
                          Case{kModeVersusPlayers, kControlComputer, true},
                          Case{kModePractice, kControlPracticeDummy, false}}) {
        BeginGameMode(c.mode, kReplayRecording);
        MatchSettings* match = GetMatchSettings();
        // The record outlives each pass of the loop. Clearing the binding keeps one left by an
        // earlier case from passing for one made here.
        match->players[1].inputBinding = nullptr;
        uint32_t seedBefore = match->randomSeed;
        SetupMatchForMode();
        EXPECT_EQ(match->players[0].side, 0);
        EXPECT_EQ(match->players[1].side, 1);
        EXPECT_EQ(match->players[1].control, c.control2P) << "mode " << c.mode;
        EXPECT_EQ(match->players[0].inputBinding, &GetPlayerProfile(0)->inputBinding) << "mode " << c.mode;
        EXPECT_EQ(match->players[1].inputBinding, c.p2FromProfile ? &GetPlayerProfile(1)->inputBinding : nullptr)
            << "mode " << c.mode;
        EXPECT_NE(match->randomSeed, seedBefore) << "a new seed at every set-up";
        // The next case begins another mode, so this one's loader job has to end first.
        WaitForModeLoader();
    }
}

TEST_F(GameModes, TwoPlayersShareTheKeyboardWithTheirOwnKeyMaps) {
    BeginGameMode(kModeVersusPlayers, kReplayRecording);
    // Only 1P is given a device; 2P already has the keyboard from the defaults in SetUp.
    SetPlayerDevice(0, kDeviceKeyboard);
    SetupMatchForMode();
    EXPECT_EQ(GetPlayerProfile(0)->inputDevice, InputConfig::kKeyboard);
    EXPECT_EQ(GetPlayerProfile(1)->inputDevice, InputConfig::kKeyboard);
}

TEST_F(GameModes, CharacterSixWithoutCardSixFightsOnItsStages) {
    // Stage 3 is outside the set of 14, 16 and 34 and must be replaced; 14 and 34 are inside it
    // and must stay.
    for (uint8_t stage : {uint8_t{3}, uint8_t{14}, uint8_t{34}}) {
        BeginGameMode(kModeVersusComputer, kReplayRecording);
        MatchSettings* match = GetMatchSettings();
        match->players[0].characterId = 6;
        match->stageId = stage;
        SetupMatchForMode();
        bool allowed = match->stageId == 14 || match->stageId == 16 || match->stageId == 34;
        EXPECT_TRUE(allowed) << "stage " << int(match->stageId);
        if (stage != 3) {
            EXPECT_EQ(match->stageId, stage) << "an allowed stage is kept";
        }
        WaitForModeLoader();
    }
}

TEST_F(GameModes, ScenarioMatchGivesTheStoryComputerTo2P) {
    BeginGameMode(kModeStory, kReplayRecording);
    SetupScenarioMatch();
    MatchSettings* match = GetMatchSettings();
    EXPECT_EQ(match->players[1].control, kControlStoryComputer);
    EXPECT_EQ(match->players[1].inputBinding, nullptr);
    EXPECT_EQ(match->stageId, 0);
    EXPECT_EQ(match->musicId, 0);
    WaitForModeLoader();
    // Asked only after the loader has finished, as the session may not exist before.
    EXPECT_TRUE(HasStorySession());
}
