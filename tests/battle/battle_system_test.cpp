/*
 * Checks the life of the battle's global objects: starting and shutting down the battle system,
 * picking the manager, HUD and session for a game mode, and the loader jobs that fill and empty a
 * match. The order matters throughout: the battle system is started first, then the manager is
 * made, and only then are fighters loaded into it. Much is checked through global instance
 * pointers, which have to be null again once their owner is gone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "battle/battle_manager.h"
#include "battle/battle_system.h"
#include "battle/effect/effect_object.h"
#include "battle/hud/info_manager.h"
#include "battle/hud/info_manager_story.h"
#include "battle/practice_controller.h"
#include "battle/stage/background_manager.h"
#include "battle/weather/weather_manager.h"
#include "engine/util/hash_name.h"
#include "fighter/character_manager.h"
#include "frontend/system/loader_jobs.h"
#include "game/game_mode.h"
#include "script/battle_manager_story.h"
#include "script/story_session.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {

struct BattleSystemFixture : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }
    // Runs even when an ASSERT left the test early, so no battle stays behind in the globals for
    // the next test.
    void TearDown() override { DestroyBattle(); }
};

// Waits for the loader as the loading scene does, running battle ticks meanwhile when asked.
void WaitForLoader(BattleHarness* ticking = nullptr) {
    // With a harness given, battle ticks fill the waiting time, so the job really runs beside a
    // live battle; otherwise the thread sleeps a millisecond between looks.
    while (GetLoaderJob() != kJobIdle) {
        if (ticking != nullptr)
            ticking->Tick();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // An idle job only says that the work is done; the thread is still joined before another job
    // is started.
    JoinLoaderThread();
}

}  // namespace

TEST_F(BattleSystemFixture, StartAndShutDownPublishTheLongLivedObjects) {
    {
        // The inner block ends the harness's life before the null checks below, as its destructor
        // does the shutdown.
        BattleHarness harness;
        harness.StartBattleSystem();
        EXPECT_NE(CCharacterManagerInstance, nullptr);
        EXPECT_NE(CBackgroundManagerInstance, nullptr);
        EXPECT_NE(CWeatherManagerInstance, nullptr);
        EXPECT_NE(CPracticeControllerInstance, nullptr);
        ASSERT_NE(BattleEffectManager, nullptr);
        EXPECT_TRUE(BattleEffectManager->Patterns().actions.Contains(1)) << "the battle effects' patterns are read";
        EXPECT_FALSE(CommonPattern.actions.empty());

        ASSERT_EQ(BgmTitleMap.size(), 29u);
        const char* path = "data/bgm/st03.ogg";
        // The map is keyed by the hash of the whole path, so the test has to hash the same
        // spelling. The titles follow the track number here: st03 gives 903 and st43 gives 943,
        // while st06 has no entry.
        ASSERT_TRUE(BgmTitleMap.count(HashName(path, std::strlen(path))));
        EXPECT_EQ(BgmTitleMap.at(HashName(path, std::strlen(path))), 903);
        const char* last = "data/bgm/st43.ogg";
        EXPECT_EQ(BgmTitleMap.at(HashName(last, std::strlen(last))), 943);
        const char* untitled = "data/bgm/st06.ogg";
        EXPECT_FALSE(BgmTitleMap.count(HashName(untitled, std::strlen(untitled))));

        // Makes a battle as well, so that the shutdown also has a manager and a HUD to remove.
        CreateVersusBattle();
    }
    // The harness shut the battle system down.
    EXPECT_EQ(CCharacterManagerInstance, nullptr);
    EXPECT_EQ(CBackgroundManagerInstance, nullptr);
    EXPECT_EQ(CWeatherManagerInstance, nullptr);
    EXPECT_EQ(CPracticeControllerInstance, nullptr);
    EXPECT_EQ(BattleEffectManager, nullptr);
    EXPECT_EQ(CBattleManagerBaseInstance, nullptr);
    EXPECT_EQ(CInfoManagerBaseInstance, nullptr);
}

TEST_F(BattleSystemFixture, EveryModeGetsItsManagerHudAndSession) {
    const struct {
        int32_t mode;
        BattleKind kind;
        bool storyHud;
        bool session;
    } cases[] = {
        {kModeStory, BattleKind::Story, true, true},
        {kModeArcade, BattleKind::Arcade, false, false},
        {kModeVersusComputer, BattleKind::Versus, false, false},
        {kModeVersusPlayers, BattleKind::Versus, false, false},
        {kModeNetHost, BattleKind::Versus, false, false},
        {kModeNetClient, BattleKind::Versus, false, false},
        {kModeNetSpectator, BattleKind::Versus, false, false},
        {kModeChallenge, BattleKind::Challenge, true, false},
        {kModePractice, BattleKind::Versus, false, false},
        {42, BattleKind::Versus, false, false},
    };
    // Used only for the data it mounts, which the managers and HUDs need; it has to outlive the
    // loop.
    BattleHarness mountsTheData;
    for (const auto& c : cases) {
        SetGameModeForTesting(c.mode);
        // Called again without a DestroyBattle in between, so making a manager also has to replace
        // the previous row's objects. The session of the first row must be gone in the second.
        CreateBattleManagerForMode();
        const bool storyManager = dynamic_cast<CBattleManagerStory*>(CBattleManagerBaseInstance) != nullptr;
        EXPECT_EQ(storyManager, c.kind == BattleKind::Story || c.kind == BattleKind::Challenge) << "mode " << c.mode;
        // Two bools that differ: the manager is exactly one of the two types.
        EXPECT_NE(storyManager, dynamic_cast<CBattleManager*>(CBattleManagerBaseInstance) != nullptr) << "mode " << c.mode;
        const bool storyHud = dynamic_cast<CInfoManagerStory*>(CInfoManagerBaseInstance) != nullptr;
        const bool versusHud = dynamic_cast<CInfoManager*>(CInfoManagerBaseInstance) != nullptr;
        EXPECT_EQ(storyHud, c.storyHud) << "mode " << c.mode;
        EXPECT_EQ(versusHud, !c.storyHud) << "mode " << c.mode;
        EXPECT_EQ(CStorySessionInstance != nullptr, c.session) << "mode " << c.mode;
        EXPECT_EQ(GetCurrentBattleKind(), c.kind) << "mode " << c.mode;
    }
    DestroyBattle();
    EXPECT_EQ(CBattleManagerBaseInstance, nullptr);
    EXPECT_EQ(CInfoManagerBaseInstance, nullptr);
    EXPECT_EQ(CStorySessionInstance, nullptr);
    EXPECT_EQ(GetCurrentBattleKind(), BattleKind::None);
    EXPECT_EQ(UpdateCurrentBattle(), kBattleToSelect) << "no battle: back to the select screen";
}

// Jobs 3 to 5 on the loader thread, as the loading scene, the arcade and story managers and the
// battle scene start them: job 4 builds the next opponent while battle frames run.
TEST_F(BattleSystemFixture, LoaderJobsLoadPreloadAndUnloadTheMatch) {
    BattleHarness harness;
    harness.StartBattleSystem();
    harness.PrepareMatch(kModeVersusPlayers, 99, &MakeCharacter<TestFighter>);
    // The manager job has to finish before the match is loaded, because the fighters are entered
    // into the manager it makes.
    ASSERT_TRUE(StartLoaderJob(kJobBattleManager));
    WaitForLoader();
    ASSERT_TRUE(StartLoaderJob(kJobLoadMatch));
    WaitForLoader();
    CBattleManagerBase* manager = CBattleManagerBaseInstance;
    ASSERT_NE(manager, nullptr);
    CCharacterManager& characters = *CCharacterManagerInstance;
    ASSERT_NE(manager->fighters[0], nullptr);
    EXPECT_EQ(manager->fighters[0], characters.GetCharacter(0));
    EXPECT_EQ(manager->fighters[1], characters.GetCharacter(1));
    EXPECT_TRUE(characters.IsActive(0));
    EXPECT_TRUE(characters.IsActive(1));
    EXPECT_EQ(manager->state, kBattleIntro);

    for (int tick = 0; tick < 30; ++tick)
        ASSERT_EQ(harness.Tick(), kBattleContinue);
    // Changed before the job starts, since the job builds the opponent from these settings; the
    // palette found in slot 2 proves that they were read.
    GetMatchSettings()->players[1].palette = 2;
    ASSERT_TRUE(StartLoaderJob(kJobPreloadOpponent));
    WaitForLoader(&harness);
    ASSERT_NE(characters.GetCharacter(2), nullptr) << "the next opponent waits in slot 2";
    EXPECT_EQ(characters.GetCharacter(2)->palette, 2);
    // The preloaded fighter is built but not active, so the running battle still has two fighters
    // and goes on as before.
    EXPECT_FALSE(characters.IsActive(2));
    EXPECT_EQ(characters.ActiveFighters().size(), 2u);
    EXPECT_EQ(harness.Tick(), kBattleContinue);

    ASSERT_TRUE(StartLoaderJob(kJobUnloadBattle));
    WaitForLoader();
    // Unloading frees the slots, the preloaded one included, and the manager must drop its
    // pointers to them, which would otherwise dangle.
    for (int32_t slot = 0; slot < CCharacterManager::kSlotCount; ++slot)
        EXPECT_EQ(characters.GetCharacter(slot), nullptr) << "slot " << slot;
    EXPECT_EQ(CBattleManagerBaseInstance, manager) << "the manager stays until the next job 2";
    EXPECT_EQ(manager->fighters[0], nullptr);
    EXPECT_EQ(manager->fighters[1], nullptr);
}

TEST_F(BattleSystemFixture, PreloadReadsTheStoryOpponentFirst) {
    BattleHarness harness;
    harness.StartBattleSystem();
    harness.PrepareMatch(kModeStory, 5, &MakeCharacter<TestFighter>);
    CreateBattleManagerForMode();
    ASSERT_NE(CStorySessionInstance, nullptr);
    CStorySessionInstance->Init(BattleHarness::kFighterClassId, nullptr, 3);
    // Has two effects to check: the session moves on to its next battle, and the opponent is built
    // into slot 2.
    PreloadNextOpponent();
    EXPECT_EQ(CStorySessionInstance->phaseCodes, (std::vector<uint8_t>{1, 12, 3})) << "the session read the next battle";
    EXPECT_NE(CCharacterManagerInstance->GetCharacter(2), nullptr);

    // Without a session (the spell-card challenge) only slot 2 is built from the block as it is.
    SetGameModeForTesting(kModeChallenge);
    CreateBattleManagerForMode();
    EXPECT_EQ(CStorySessionInstance, nullptr);
    // Slot 2 is still filled from the story part; emptying it makes the last check prove that the
    // second preload built a fighter.
    CCharacterManagerInstance->Release(2);
    PreloadNextOpponent();
    EXPECT_NE(CCharacterManagerInstance->GetCharacter(2), nullptr);
}
