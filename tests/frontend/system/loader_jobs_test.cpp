/*
 * Runs loader jobs from the test thread and checks what they leave behind: which battle is built
 * for a game mode, the order of jobs started back to back, and the rounding mode in force while
 * fighters are reset. Results are read from global state only after the loader has gone idle and
 * its thread is joined. The battle is global too, so the first two tests destroy it before they
 * end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "battle/battle_system.h"
#include "frontend/system/loader_jobs.h"
#include "game/game_mode.h"
#include "platform/os/rounding.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {
// Polls until the job id returns to idle, then joins, so the loader thread has ended before the
// caller reads what it wrote.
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
    // Story comes first on purpose: it is the one case with a session, so the cases after it also
    // show that its session does not linger when the next battle is built.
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

namespace {

// Atomic because the resets under test run on the loader thread while the test thread clears and
// reads the counts.
std::atomic<int> resets{0};
std::atomic<int> upwardResets{0};

// A test fighter that notes the rounding mode its reset computes in.
class RoundingProbe : public TestFighter {
public:
    using TestFighter::TestFighter;
    void Reset() override {
        ++resets;
        if (platform::IsRoundingUpward())
            ++upwardResets;
        TestFighter::Reset();
    }
};

}  // namespace

// The match set-up on the loader thread is game logic: it rounds upward as the game thread does,
// also when the job was started from a thread that rounds to nearest.
TEST(LoaderJobs, TheMatchSetUpRoundsUpwardWhicheverThreadStartedIt) {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    BattleHarness harness;
    harness.StartBattleSystem();
    harness.PrepareMatch(kModeVersusPlayers, 1, &MakeCharacter<RoundingProbe>);
    CreateBattleManagerForMode();
    // If this thread already rounded upward, the loader could merely have inherited the mode and
    // the test would prove nothing.
    ASSERT_FALSE(platform::IsRoundingUpward());
    // Drops any resets made by the preparation above, so only those of the job are counted.
    resets = 0;
    upwardResets = 0;
    ASSERT_TRUE(StartLoaderJob(kJobLoadMatch));
    WaitIdle();
    // Without this the comparison below would also hold as 0 == 0.
    EXPECT_GT(resets.load(), 0);
    EXPECT_EQ(upwardResets.load(), resets.load());
}
