// Vantor's whole story headless, on the data kit's data and the real fighter classes: every
// stage's scenes (the keys held, so each page goes on as it shows), its fight (each opponent card
// knocked out 60 fight frames in), the round ends and intermissions between the cards, the result
// screen, the next opponent brought in, and after the last stage the ending script with the staff
// roll's timeline. The run is recorded; its replay, played back without a key, reaches every
// battle frame with the same state hash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_system.h"
#include "fighter/character.h"
#include "fighter/character_manager.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/save/config.h"
#include "game/save/replay_store.h"
#include "game/save/score_data.h"
#include "platform/os/clock.h"
#include "platform/os/rounding.h"
#include "script/battle_manager_story.h"
#include "script/story_session.h"
#include "script/timeline_player.h"
#include "support/battle_harness.h"
#include "support/scoped_save_folder.h"
#include "support/story_stage_run.h"

namespace {

constexpr int32_t kVantor = 0;
constexpr uint32_t kKnockOutFrame = 60;
constexpr uint32_t kVantorGetUpFrame = 49;
constexpr int16_t kVantorKnockDown = 96;

struct VantorStoryRun {
    int32_t result = kBattleContinue;
    // The state hash after each tick, by the battle frame it ended on.
    std::map<uint32_t, uint64_t> hashes;
    std::vector<int32_t> opponents;  // character ids, stage by stage
    // Counted at the ticks' starts: a replay passes its scenes within a tick.
    int32_t intermissions = 0;
    int32_t results = 0;
};

// How slow the loaders are in a run, as on a loaded machine: loader job 4 (the next opponent)
// starts so long after it was asked for, and the last stage's witness (a scene's slot-3 fighter,
// built on the character manager's loader thread) is built only after the scene has waited for
// her so many ticks.
struct SlowLoaders {
    uint32_t jobDelayMs = 0;
    int heldBuildTicks = 0;
};

VantorStoryRun RunVantorStory(BattleHarness& harness, SlowLoaders slow = {}) {
    VantorStoryRun run;
    auto& manager = dynamic_cast<CBattleManagerStory&>(*harness.Manager());
    DelayLoaderJobsForTesting(slow.jobDelayMs);
    if (slow.heldBuildTicks > 0)
        harness.HoldBuilds(true);
    int heldTicks = 0;
    int32_t lastState = -1;
    const Character* lastOpponent = nullptr;
    for (int tick = 0; tick < 40000; ++tick) {
        if (slow.heldBuildTicks > 0 && CCharacterManagerInstance->IsBuilding() && ++heldTicks == slow.heldBuildTicks)
            harness.HoldBuilds(false);
        Character& player = *manager.fighters[0];
        Character& opponent = *manager.fighters[1];
        if (&opponent != lastOpponent)
            run.opponents.push_back(opponent.characterId);
        lastOpponent = &opponent;
        if (manager.state == kBattleIntermission && lastState != kBattleIntermission)
            ++run.intermissions;
        if (manager.state == kBattleResult && lastState != kBattleResult)
            ++run.results;
        lastState = manager.state;
        // Knocked down, as by a blow: the opponent gets up by itself during an intermission.
        if (manager.state == kBattleFight && manager.stateFrame == kKnockOutFrame) {
            manager.ApplyDamage(&player, &opponent, opponent.life + 100, 1000, 1, false);
            opponent.SetAction(kVantorKnockDown);
        }
        if (manager.state == kBattleRoundEnd && manager.stateFrame == kVantorGetUpFrame) {
            opponent.knockedOut = 0;
            opponent.readyForNextRound = 1;
            player.readyForNextRound = 1;
        }
        run.result = harness.Tick();
        // The tick that leaves the battle is left out (a replay leaves at its last match end
        // without entering the result).
        if (run.result != kBattleContinue)
            break;
        run.hashes[BattleStateInstance.frameCount] = harness.StateHash();
    }
    harness.HoldBuilds(false);
    DelayLoaderJobsForTesting(0);
    return run;
}

// Vantor's story loaded from its first scene, as the scenario select starts it.
void LoadVantorStory(BattleHarness& harness, uint32_t seed) {
    harness.StartBattleSystem();
    harness.PrepareMatch(kModeStory, seed, nullptr);
    GetMatchSettings()->players[0].characterId = kVantor;
    harness.LoadMatch();
}

// The saved replay of the run, played back from its first stage.
void StartPlayback(BattleHarness& harness) {
    ASSERT_TRUE(GetReplayStore()->Save("replay/vantor_story.rep")) << GetReplayStore()->LastError();
    ASSERT_TRUE(GetReplayStore()->Load("replay/vantor_story.rep")) << GetReplayStore()->LastError();
    EXPECT_EQ(GetReplayStore()->matches.size(), 8u) << "one record per stage";
    harness.SceneKeys().buttons[2] = 0;
    SetReplayState(kReplayPlayback);
    CreateBattleManagerForMode();
    platform::ScopedRoundingUpward rounding;
    InitCurrentBattle(GetMatchSettings());
}

// Every battle frame the replay reached has the recorded state hash, and it reached the last
// stage's match end.
void ExpectPlayedBackAlike(const VantorStoryRun& recorded, const VantorStoryRun& replayed) {
    EXPECT_EQ(replayed.result, kBattleToTitle) << "a replay ends at its last match end";
    EXPECT_EQ(replayed.opponents, recorded.opponents);
    ASSERT_FALSE(replayed.hashes.empty());
    size_t compared = 0;
    for (const auto& [frame, hash] : replayed.hashes) {
        const auto found = recorded.hashes.find(frame);
        ASSERT_NE(found, recorded.hashes.end()) << "battle frame " << frame;
        ASSERT_EQ(hash, found->second) << "battle frame " << frame;
        ++compared;
    }
    EXPECT_GT(compared, replayed.hashes.size() / 2);
    EXPECT_GE(replayed.hashes.rbegin()->first + 400, recorded.hashes.rbegin()->first)
        << "the replay reached the last stage's match end";
}

struct VantorStory : ::testing::Test {
    void SetUp() override { test_support::SetUpStoryBattles(); }
    void TearDown() override { test_support::TearDownStoryBattles(); }

    test_support::ScopedSaveFolder saveFolder{"skyvault_vantor_story"};
};

TEST_F(VantorStory, RunsFromTheFirstSceneToTheStaffRollAndPlaysBackAlike) {
    BattleHarness harness;
    LoadVantorStory(harness, 77);
    CStorySession& session = *CStorySessionInstance;
    EXPECT_EQ(session.stageCount, 8);
    EXPECT_EQ(BattleStateInstance.stageId, 11) << "the first script chose Quessa's stage";

    const VantorStoryRun recorded = RunVantorStory(harness);
    ASSERT_EQ(recorded.result, kBattleToEnding);
    EXPECT_EQ(recorded.opponents, (std::vector<int32_t>{1, 2, 3, 4, 5, 8, 12, 0}));
    EXPECT_EQ(recorded.intermissions, 7) << "the 12s of stages 2 to 7 and the 13 of stage 8";
    EXPECT_EQ(recorded.results, 8);
    EXPECT_EQ(session.stageIndex, session.stageCount);

    // The ending as the ending scene plays it: the script until it asks for the staff roll, then
    // the staff roll's timeline, whose beat carries the last page on.
    session.LoadEnding();
    EXPECT_NE(GetScoreData()->storyCleared[kVantor], 0) << "the story is marked cleared";
    CTimelinePlayer staffRoll;
    uint64_t clock = 0;
    staffRoll.SetClock([&clock]() { return clock; });
    staffRoll.RegisterCommands();
    ASSERT_TRUE(staffRoll.Load("data/scene/staffroll/staffroll_vantor.txt"));
    bool storyRunning = true;
    bool rolling = false;
    bool notified = false;
    int frames = 0;
    for (; frames < 20000; ++frames) {
        if (storyRunning) {
            storyRunning = session.Update();
            rolling = rolling || session.scenario.staffRollRequested != 0;
        }
        if (!rolling)
            continue;
        clock += 16;
        if (!staffRoll.Update())
            break;
        if (staffRoll.notified && storyRunning) {
            session.scenario.waiting = false;
            notified = true;
        }
    }
    EXPECT_TRUE(rolling) << "the ending asked for the staff roll";
    EXPECT_TRUE(notified);
    EXPECT_FALSE(storyRunning) << "the last page went on at the staff roll's beat and the script ended";
    EXPECT_LT(frames, 20000) << "the staff roll ended";

    // The replay file: the same story without a key, each wait ended by its recorded frame.
    StartPlayback(harness);
    ExpectPlayedBackAlike(recorded, RunVantorStory(harness));
}

// A story recorded on a loaded machine (the next opponents' loader jobs late, the last stage's
// witness built 300 ticks after her scene asked for her, which the scene waited out frame by
// frame) plays back alike on a fast one, and a story recorded on a fast machine plays back alike
// where the witness's build keeps the played-back scene waiting on the game thread.
TEST_F(VantorStory, PlaysBackAlikeHoweverLongItsLoadersTook) {
    BattleHarness harness;
    LoadVantorStory(harness, 78);
    const VantorStoryRun slowRecording = RunVantorStory(harness, {.jobDelayMs = 20, .heldBuildTicks = 300});
    ASSERT_EQ(slowRecording.result, kBattleToEnding);
    StartPlayback(harness);
    ExpectPlayedBackAlike(slowRecording, RunVantorStory(harness));

    LoadVantorStory(harness, 78);
    const VantorStoryRun fastRecording = RunVantorStory(harness);
    ASSERT_EQ(fastRecording.result, kBattleToEnding);
    EXPECT_EQ(fastRecording.opponents, slowRecording.opponents);
    StartPlayback(harness);
    // The played-back scene asks for the witness and waits for her on the game thread, which this
    // run's tick holds: another thread lets her build go once it is asked for.
    harness.HoldBuilds(true);
    std::thread release([] {
        while (!CCharacterManagerInstance->IsBuilding())
            platform::SleepMs(1);
        platform::SleepMs(50);
        CCharacterManagerInstance->HoldBuildsForTesting(false);
    });
    const VantorStoryRun replayed = RunVantorStory(harness, {.jobDelayMs = 20});
    release.join();
    ExpectPlayedBackAlike(fastRecording, replayed);
}

}  // namespace
