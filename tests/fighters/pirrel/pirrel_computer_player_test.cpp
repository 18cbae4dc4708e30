// Pirrel's own computer player: computer player A's follow-ups, plans and open game with the rising
// lines, which draw and write motions her move starter does not read; and whole matches of her
// computer player against every registered fighter at each difficulty, each reaching its result.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "fighters/pirrel/pirrel.h"
#include "game/game_mode.h"
#include "support/recorded_match.h"
#include "support/roster.h"
#include "pirrel_fixture.h"

namespace pirrel_test {
namespace {

constexpr uint32_t k623B = 0x200;
constexpr uint32_t k623C = 0x400;

// Standing 400 apart from the dummy (on the ground, or the dummy 150 up), she plays her open game
// frame after frame with full spirit until one of its rising lines writes its motion: the move
// starter takes it for nothing.
TEST_F(PirrelFixture, TheRisingLinesOfHerOpenGameStartNothing) {
    struct Case {
        float dummyHeight;
        uint32_t motion;
    };
    Pirrel& p = Start(5);
    for (const Case c : {Case{0.0f, k623C}, Case{150.0f, k623B}}) {
        SCOPED_TRACE(c.motion);
        bool written = false;
        for (int frame = 0; frame < 20000 && !written; ++frame) {
            p.SetAction(kActionStand);
            p.x = 300.0f;
            p.y = 0.0f;
            p.direction = 1;
            p.spirit = 1000;
            p.hitResult = 0;
            dummy->x = 700.0f;
            dummy->y = c.dummyHeight;
            dummy->SetAction(c.dummyHeight > 0.0f ? kActionFall : kActionStand);
            for (int16_t& counter : p.fighterCounters)
                counter = 0;
            p.UpdateComputerInput();
            written = p.specialCommands == c.motion;
        }
        ASSERT_TRUE(written) << "the line was never taken";
        EXPECT_EQ(p.buttons[0] + p.buttons[1] + p.buttons[2], 0) << "the open game ended there";
        p.HandleInput();
        EXPECT_FALSE(p.action >= 500 && p.action < 600) << "no skill from " << p.action;
    }
}

// Her computer player against each registered fighter's, at each difficulty 0..3: a whole match
// reaches its result.
struct PirrelsComputerPlayer : testing::TestWithParam<int32_t> {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }
};

TEST_P(PirrelsComputerPlayer, ReachesAResultAtEachDifficulty) {
    // At difficulty 0 nine presses in ten are dropped: a match may last several times as long as
    // at 3 (Zaphine's at difficulty 0 runs past 60000 ticks).
    constexpr uint32_t kMaxTicks = 300000;
    const int32_t opponent = GetParam();
    for (int32_t difficulty = 0; difficulty <= 3; ++difficulty) {
        SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
        test_support::MatchSetup setup{kModeVersusComputer,
                                       static_cast<uint32_t>(40 + opponent * 4 + difficulty),
                                       difficulty,
                                       {test_support::MatchPlayerKind::kOwnComputer,
                                        test_support::MatchPlayerKind::kOwnComputer}};
        setup.characterIds[0] = Pirrel::kCharacterId;
        setup.characterIds[1] = opponent;
        test_support::MatchRun run(setup, kMaxTicks);
        ASSERT_EQ(run.Harness().Fighter(0).characterId, Pirrel::kCharacterId);
        for (uint32_t tick = 0; tick < kMaxTicks && !run.Ended(); ++tick)
            run.Tick();
        ASSERT_TRUE(run.Ended()) << "no result in " << kMaxTicks << " ticks (lives " << run.Harness().Fighter(0).life
                                 << " and " << run.Harness().Fighter(1).life << ")";
        EXPECT_EQ(std::max(run.Harness().Fighter(0).roundWins, run.Harness().Fighter(1).roundWins), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(AgainstEveryFighter, PirrelsComputerPlayer,
                         testing::ValuesIn(test_support::RegisteredFighterIds()),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return test_support::FighterName(info.param);
                         });

}  // namespace
}  // namespace pirrel_test
