#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_system.h"
#include "game/save/replay_store.h"
#include "game/save/save_file.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "game/system_input.h"
#include "battle/battle_state.h"
#include "battle/camera.h"
#include "battle/effect/effect_object.h"
#include "battle/hud/info_manager_base.h"
#include "battle/weather/weather_manager.h"
#include "platform/os/rounding.h"
#include "support/fighter_arena.h"
#include "support/scoped_save_folder.h"
#include "battle/state_hash.h"
#include "vantor_fixture.h"

namespace vantor_test {
namespace {

using namespace input_bits;

using test_support::pad::kA;
using test_support::pad::kB;
using test_support::pad::kC;
const InputWord kD = Button(4);

// Player 1 walks in, jumps, presses every attack button on the floor and in the air, dashes and
// crouches; player 2 walks, guards by holding back, jumps and attacks.
std::vector<InputWord> PlayerOne() {
    return Script({{0, 190}, {Right, 40}, {kA, 1}, {0, 20}, {kB, 1}, {0, 25}, {kC, 1}, {0, 30}, {Up | Right, 1},
                   {0, 8},   {kA, 1},     {0, 30}, {Down, 20}, {Down | kB, 1}, {0, 20}, {Right, 1}, {0, 2},
                   {Right, 12}, {0, 10}, {Down | Right, 3}, {kC, 1}, {0, 40}, {kD, 1}, {0, 40}});
}
std::vector<InputWord> PlayerTwo() {
    return Script({{0, 200}, {Left, 30}, {Right, 40}, {Up, 1}, {0, 30}, {kB, 1}, {0, 25}, {Left | kA, 1}, {0, 20},
                   {Down | Right, 30}, {kC, 1}, {0, 60}});
}

// The simulation's parts hashed apart, so a difference names the part it shows in.
struct PartHashes {
    uint64_t parts[8] = {};
    bool operator==(const PartHashes&) const = default;
};

PartHashes HashParts(BattleHarness& harness) {
    PartHashes out;
    auto part = [&out](int i, auto&& add) {
        StateHasher hasher;
        add(hasher);
        out.parts[i] = hasher.Value();
    };
    part(0, [&](StateHasher& h) { HashCharacter(h, harness.Fighter(0)); });
    part(1, [&](StateHasher& h) { HashCharacter(h, harness.Fighter(1)); });
    part(2, [&](StateHasher& h) { HashBattleManager(h, *harness.Manager()); });
    part(3, [&](StateHasher& h) { if (BattleEffectManager) HashEffectPool(h, *BattleEffectManager); });
    part(4, [&](StateHasher& h) { if (CInfoManagerBaseInstance) HashHud(h, *CInfoManagerBaseInstance); });
    part(5, [&](StateHasher& h) { if (CWeatherManagerInstance) HashWeather(h, *CWeatherManagerInstance); });
    part(6, [&](StateHasher& h) { HashBattleState(h, BattleStateInstance); HashCamera(h, CCameraInstance); });
    part(7, [&](StateHasher& h) { HashRandomState(h); });
    return out;
}

// Closes the menu on top of the stack, as the player would on the end menu.
void ChooseOnTopMenu() {
    GetInputCluster()->buttons[0] = 1;
    GetMenuLayer().Stack().Top()->Update();
    GetInputCluster()->buttons[0] = 0;
}

// Runs the match to its result: player 2 is knocked out 200 fight frames into each round (no
// fighter here deals a round's worth of damage in a short script) and gets up at the round's end.
// The state hash after every tick goes into hashes; the battle's result is returned.
int32_t RunToResult(BattleHarness& harness, std::vector<uint64_t>& hashes, std::vector<int32_t>& states,
                    std::vector<PartHashes>& parts) {
    CBattleManagerBase& manager = *harness.Manager();
    for (int tick = 0; tick < 6000; ++tick) {
        Character& p2 = harness.Fighter(1);
        if (manager.state == kBattleFight && manager.stateFrame == 199)
            manager.ApplyDamage(&harness.Fighter(0), &p2, p2.life + 100, 1000, 1, false);
        if (manager.state == kBattleRoundEnd && manager.stateFrame == 49) {
            p2.knockedOut = 0;
            p2.readyForNextRound = 1;
        }
        if (manager.state == kBattleFinished && IsMenuOpen())
            ChooseOnTopMenu();
        states.push_back(manager.state);
        const int32_t result = harness.Tick();
        hashes.push_back(harness.StateHash());
        parts.push_back(HashParts(harness));
        if (result != kBattleContinue)
            return result;
    }
    return kBattleContinue;
}

// A match of the game mode with its replay recorded or played back.
void BeginMatchWithReplay(BattleHarness& harness, int32_t replayState, uint32_t seed) {
    harness.StartBattleSystem();
    harness.PrepareMatch(kModeVersusPlayers, seed, &MakeCharacter<Vantor>);
    SetReplayState(replayState);
    CreateBattleManagerForMode();
    platform::ScopedRoundingUpward rounding;
    InitCurrentBattle(GetMatchSettings());
    harness.UseSceneKeys();
}

struct VantorMatch : VantorFixture {
    void TearDown() override { SetReplayState(kReplayOff); }

    test_support::ScopedSaveFolder saveFolder{"skyvault_vantor_match"};
};

// The whole path: a Vantor mirror match with scripted input from the round call to the
// result, recorded; its replay file, loaded and played back, gives the same state at every frame.
TEST_F(VantorMatch, AMirrorMatchRunsToItsResultAndItsReplayPlaysBackFrameByFrame) {
    std::vector<uint64_t> recorded;
    std::vector<int32_t> recordedStates;
    std::vector<PartHashes> recordedParts;
    {
        BattleHarness run;
        BeginMatchWithReplay(run, kReplayRecording, 4242);
        ASSERT_NE(dynamic_cast<Vantor*>(&run.Fighter(0)), nullptr);
        ASSERT_NE(dynamic_cast<Vantor*>(&run.Fighter(1)), nullptr);
        run.SetInputScript(0, PlayerOne());
        run.SetInputScript(1, PlayerTwo());
        EXPECT_EQ(RunToResult(run, recorded, recordedStates, recordedParts), kBattleToSelect);
        EXPECT_EQ(run.Fighter(0).roundWins, 2);
        EXPECT_EQ(run.Fighter(1).defeated, 1);
        ASSERT_TRUE(GetReplayStore()->Save("replay/vantor_mirror.rep")) << GetReplayStore()->LastError();
    }
    ASSERT_NE(std::find(recordedStates.begin(), recordedStates.end(), kBattleRoundCall), recordedStates.end());
    ASSERT_NE(std::find(recordedStates.begin(), recordedStates.end(), kBattleFight), recordedStates.end());

    ASSERT_TRUE(GetReplayStore()->Load("replay/vantor_mirror.rep")) << GetReplayStore()->LastError();
    std::vector<uint64_t> replayed;
    std::vector<int32_t> replayedStates;
    std::vector<PartHashes> replayedParts;
    {
        BattleHarness run;
        BeginMatchWithReplay(run, kReplayPlayback, 1);  // the seed comes from the replay
        // A played-back match leaves for the title at the end of its match-end scene.
        EXPECT_EQ(RunToResult(run, replayed, replayedStates, replayedParts), kBattleToTitle);
    }
    const auto matchEndTicks = std::count(recordedStates.begin(), recordedStates.end(), kBattleMatchEnd);
    ASSERT_GT(matchEndTicks, 0);
    const auto lastMatchEndTick = static_cast<size_t>(
        std::find(recordedStates.begin(), recordedStates.end(), kBattleMatchEnd) - recordedStates.begin() +
        matchEndTicks - 1);
    ASSERT_EQ(replayed.size(), lastMatchEndTick + 1);
    // Every frame up to the last one of the match-end scene (where the recorded run goes on to
    // the result and the playback leaves) is the same, part by part.
    for (size_t frame = 0; frame < lastMatchEndTick; ++frame) {
        for (int part = 0; part < 8; ++part)
            ASSERT_EQ(replayedParts[frame].parts[part], recordedParts[frame].parts[part])
                << "frame " << frame << " of " << recorded.size() << ", battle state " << recordedStates[frame]
                << ", part " << part;
        ASSERT_EQ(replayed[frame], recorded[frame]) << "frame " << frame;
    }
}

}  // namespace
}  // namespace vantor_test
