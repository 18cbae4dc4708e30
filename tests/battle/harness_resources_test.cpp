#include <gtest/gtest.h>

#include <filesystem>

#include "battle/battle_manager_base.h"
#include "fighter/character_factory.h"
#include "game/game_mode.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {

size_t OpenFileCount() {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// A match plays its stage track and fades it out when it ends; the harness runs the music service
// without its threads, so the harness itself must free what they would have: long runs of many
// matches (the benchmarks, the roster matrix) would otherwise run out of files.
TEST(BattleHarnessResources, MatchesOneAfterAnotherLeaveNoFileOpen) {
    SKYVAULT_REQUIRE_DATA_SET();
    auto playMatch = [](uint32_t seed) {
        BattleHarness run;
        run.BeginMatch(kModeVersusPlayers, seed, &MakeCharacter<TestFighter>);
        for (int tick = 0; tick < 300 && run.Manager()->state != kBattleFight; ++tick)
            run.Tick();
        EXPECT_EQ(run.Manager()->state, kBattleFight);
    };
    playMatch(1);  // the first match opens what stays open for the program's life (the archives)
    const size_t before = OpenFileCount();
    for (uint32_t seed = 2; seed < 7; ++seed)
        playMatch(seed);
    EXPECT_EQ(OpenFileCount(), before);
}

}  // namespace
