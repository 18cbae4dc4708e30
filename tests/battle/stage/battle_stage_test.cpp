// The stage of a match as the battle system brings it in: built with the match (loader job 3),
// drawn and updated by the battle's frames, retired by the teardown (job 5).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/battle_system.h"
#include "battle/stage/background_base.h"
#include "battle/stage/background_manager.h"
#include "battle/stage/bg12.h"
#include "fighter/character_factory.h"
#include "frontend/system/loader_jobs.h"
#include "game/game_mode.h"
#include "game/match_settings.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {

// Runs one loader job to its end: starts it, polls each millisecond until the loader reports idle,
// then joins the thread. A failed ASSERT here returns from this helper only, so the calling test
// runs on.
void RunLoaderJob(int32_t job) {
    ASSERT_TRUE(StartLoaderJob(job));
    while (GetLoaderJob() != kJobIdle)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    JoinLoaderThread();
}

}  // namespace

TEST(BattleStage, AMatchBringsInItsStageAndTheTeardownRetiresIt) {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    {
        BattleHarness harness;
        harness.StartBattleSystem();
        harness.PrepareMatch(kModeVersusPlayers, 7, &MakeCharacter<TestFighter>);
        // Has to be set before the two jobs run, since the battle state and the live stage checked
        // below are built from it.
        GetMatchSettings()->stageId = 12;
        RunLoaderJob(kJobBattleManager);
        RunLoaderJob(kJobLoadMatch);
        CBackgroundManager& stages = *CBackgroundManagerInstance;
        EXPECT_EQ(BattleStateInstance.stageId, 12);
        auto live = stages.LiveBackgrounds();
        ASSERT_EQ(live.size(), 1u);
        // The cast gives null for a stage of another class, and the next ASSERT stops the test
        // before the pointer is used.
        auto* stage = dynamic_cast<BG12*>(live[0]);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->fadeMode, Shown);
        EXPECT_NE(stage->tileTextures.at(12), 0u) << "the data set's stage pictures";
        for (int tick = 0; tick < 10; ++tick)
            ASSERT_EQ(harness.Tick(), kBattleContinue);
        EXPECT_EQ(stage->frameCounter, 10) << "updated once per battle frame";
        RunLoaderJob(kJobUnloadBattle);
        // The teardown has retired the stage by now, so only the manager's list is read here, not
        // the old pointer.
        EXPECT_TRUE(stages.LiveBackgrounds().empty());
    }
    DestroyBattle();
}
