#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "battle/battle_system.h"
#include "frontend/system/game_mode.h"
#include "frontend/system/loader_jobs.h"

namespace {
void WaitIdle() {
    while (GetLoaderJob() != kJobIdle)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    JoinLoaderThread();
}
}  // namespace

TEST(LoaderJobs, JobTwoBuildsTheBattleForTheGameMode) {
    struct Case {
        int32_t mode;
        BattleKind kind;
        bool session;
    };
    for (const Case& c : {Case{kModeStory, BattleKind::Story, true}, Case{kModeArcade, BattleKind::Arcade, false},
                          Case{kModeChallenge, BattleKind::Challenge, false},
                          Case{kModeVersusComputer, BattleKind::Versus, false},
                          Case{kModeVersusPlayers, BattleKind::Versus, false},
                          Case{kModePractice, BattleKind::Versus, false},
                          Case{kModeNetSpectator, BattleKind::Versus, false}}) {
        SetGameModeForTesting(c.mode);
        ASSERT_TRUE(StartLoaderJob(kJobBattleManager));
        WaitIdle();
        EXPECT_EQ(GetCurrentBattleKind(), c.kind) << "mode " << c.mode;
        EXPECT_EQ(HasStorySession(), c.session) << "mode " << c.mode;
    }
    DestroyBattle();
}

TEST(LoaderJobs, StartWaitsForThePreviousJobAndRunsJobsInOrder) {
    SetGameModeForTesting(kModeStory);
    ASSERT_TRUE(StartLoaderJob(kJobBattleManager));
    ASSERT_TRUE(StartLoaderJob(kJobUnloadBattle));  // waits for job 2's thread first
    ASSERT_TRUE(StartLoaderJob(kJobBattleManager));
    WaitIdle();
    EXPECT_EQ(GetCurrentBattleKind(), BattleKind::Story);
    DestroyBattle();
    EXPECT_EQ(GetLoaderJob(), kJobIdle);
}
