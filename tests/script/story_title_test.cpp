// A story's first stage from its loading to its fight, on the data kit's data and the real fighter
// classes, as the state digest log tells it: the stage's title picture made in the scene's second
// frame, fully in and gone by its own frames, the title page waiting for decide, and the fight
// called once the talk is over. A loaded machine's slow loader (the match's loader jobs started
// long after they were asked for, the character manager's builds held) changes none of it: the
// scene starts once the match is loaded and runs by its frames, never by the clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/state_digest.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/save/config.h"
#include "game/save/replay_store.h"
#include "platform/os/clock.h"
#include "support/battle_harness.h"
#include "support/scoped_save_folder.h"
#include "support/story_stage_run.h"

namespace {

constexpr int kTitleDecide = 0;
constexpr int kTitleSkip = 2;

// How slow the loaders are, as on a loaded machine.
struct TitleLoaders {
    uint32_t jobDelayMs = 0;
    int heldBuildTicks = 0;
};

struct FirstStage {
    std::vector<std::string> lines;  // the log's scene and state lines
    int32_t result = kBattleContinue;
};

// Quessa's story loaded as the loading scene loads it (loader jobs 2 and 3), then ticked as the
// battle scene ticks it until the fight is called: decide pressed 100 frames after each page
// showed (the title page's picture is fully in by then), nothing else.
FirstStage PlayFirstStage(BattleHarness& harness, TitleLoaders slow, const std::filesystem::path& log) {
    FirstStage run;
    std::filesystem::remove(log);
    EXPECT_TRUE(state_digest::OpenLog(log.string()));
    harness.StartBattleSystem();
    harness.PrepareMatch(kModeStory, 7, nullptr);
    GetMatchSettings()->players[0].characterId = FindCharacterId("quessa");
    DelayLoaderJobsForTesting(slow.jobDelayMs);
    if (slow.heldBuildTicks > 0)
        harness.HoldBuilds(true);
    for (int32_t job : {kJobBattleManager, kJobLoadMatch}) {
        EXPECT_TRUE(StartLoaderJob(job));
        while (GetLoaderJob() != kJobIdle)
            platform::SleepMs(1);
        JoinLoaderThread();
    }
    harness.UseSceneKeys();
    CInputManager& keys = harness.SceneKeys();
    keys.buttons[kTitleSkip] = 0;
    const CBattleManagerBase& manager = *harness.Manager();
    int sincePage = -1;
    size_t pages = 0;
    for (int tick = 0; tick < 5000 && manager.state == kBattleIntro; ++tick) {
        if (tick == slow.heldBuildTicks)
            harness.HoldBuilds(false);
        keys.buttons[kTitleDecide] = sincePage == 100 ? 1 : 0;
        run.result = harness.Tick();
        if (run.result != kBattleContinue)
            break;
        std::ifstream in(log);
        size_t shown = 0;
        for (std::string line; std::getline(in, line);)
            shown += line.find(" page ") != std::string::npos ? 1 : 0;
        sincePage = shown > pages ? 0 : sincePage < 0 ? -1 : sincePage + 1;
        pages = shown;
    }
    harness.HoldBuilds(false);
    DelayLoaderJobsForTesting(0);
    // A few frames of the round call, for its state line.
    for (int tick = 0; tick < 5 && run.result == kBattleContinue; ++tick)
        run.result = harness.Tick();
    state_digest::CloseLog();
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("scene ", 0) == 0 || line.rfind("state ", 0) == 0)
            run.lines.push_back(line);
    std::filesystem::remove(log);
    return run;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line)
            return true;
    return false;
}

struct StoryTitle : ::testing::Test {
    void SetUp() override { test_support::SetUpStoryBattles(); }
    void TearDown() override {
        DelayLoaderJobsForTesting(0);
        test_support::TearDownStoryBattles();
        state_digest::CloseLog();
    }

    test_support::ScopedSaveFolder saveFolder{"skyvault_story_title"};
    std::filesystem::path log =
        std::filesystem::path(::testing::TempDir()) / ("story_title_" + std::to_string(::getpid()) + ".log");
};

}  // namespace

TEST_F(StoryTitle, TheFirstStagesTitleShowsItsWholeCourseHoweverSlowTheLoaders) {
    BattleHarness harness;
    const FirstStage fast = PlayFirstStage(harness, {}, log);
    ASSERT_EQ(fast.result, kBattleContinue);
    for (const char* line : {"scene 0 script data/scenario/quessa/000.txt",
                             "scene 2 picture data/scenario/quessa/climb.bmp mode 0", "scene 23 page Stage 1",
                             "scene 87 picture in data/scenario/quessa/climb.bmp", "scene 124 key decide",
                             "scene 291 picture gone data/scenario/quessa/climb.bmp"})
        EXPECT_TRUE(HasLine(fast.lines, line)) << line;
    EXPECT_TRUE(HasLine(fast.lines, "state intro frame 1"));
    ASSERT_GE(fast.lines.size(), 2u);
    EXPECT_EQ(fast.lines[fast.lines.size() - 1].rfind("state round-call frame ", 0), 0u) << fast.lines.back();
    // Nothing but decide ends the title page: its key is the first of the scene.
    for (const std::string& line : fast.lines) {
        if (line.find(" key ") != std::string::npos || line.find(" timer") != std::string::npos) {
            EXPECT_EQ(line, "scene 124 key decide");
            break;
        }
    }

    const FirstStage slow = PlayFirstStage(harness, {.jobDelayMs = 300, .heldBuildTicks = 200}, log);
    ASSERT_EQ(slow.result, kBattleContinue);
    EXPECT_EQ(slow.lines, fast.lines) << "the scene's course follows its frames, not the loaders' time";
}
