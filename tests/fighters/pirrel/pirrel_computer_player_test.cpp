// Pirrel's own computer player: rows of her follow-up, open-game and plan tables called one frame at
// a time against a test fighter, with the generator steered to the draws a row wants and the draws
// of each call counted; the rising lines, which draw and write motions her move starter does not
// read; and whole matches of her computer player against every registered fighter at each
// difficulty, each reaching its result.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "fighter/ai/computer_player_fixture.h"
#include "fighters/pirrel/pirrel.h"
#include "game/game_mode.h"
#include "support/recorded_match.h"
#include "support/roster.h"
#include "pirrel_fixture.h"

namespace pirrel_test {
namespace {

constexpr uint32_t k623B = 0x200;
constexpr uint32_t k623C = 0x400;

using ai_test::Any;
using ai_test::Below;
using ai_test::NotBelow;
using ai_test::Want;

// Her memory in the story fields: the follow-up roll, the plan, its countdown, the chooser's last
// roll, the open game's roll and the frame's roll.
enum Memory { kRoll, kPlan, kCountdown, kChooserRoll, kOpenRoll, kFrameRoll };

struct ComputerPirrel : ai_test::ComputerPlayerArena<Pirrel> {
    // A plan no row chooses: it writes nothing and keeps the open game and the chooser out.
    void HoldOutsidePlan() { self.fighterCounters[kPlan] = 50; }
};

struct FollowUpRow {
    const char* name;
    int16_t action;
    int16_t roll;
    int16_t spirit;
    const char* inputs;  // stick x y | buttons A B C D 5 6 | movement special (hex)
    std::vector<int16_t> hand = {};
    float x = 400.0f;    // facing right: beyond 860 the wall is ahead
    float y = 0.0f;
    int32_t dx = 120;
};

// Follow-up rows of her table, each after a connecting hit (hit result 1) with the roll in place.
const FollowUpRow kFollowUps[] = {
    {"300 r 50: A", 300, 50, 0, "+0 +0 | 2 0 0 0 0 0 | 0 0"},
    {"300 r 95: A down-forward", 300, 95, 0, "+1 +1 | 2 0 0 0 0 0 | 0 0"},
    {"301 r 90, spirit 400, opponent standing: B down", 301, 90, 400, "+0 +1 | 0 2 0 0 0 0 | 0 0"},
    {"301 r 90, spirit 399: nothing", 301, 90, 399, "+0 +0 | 0 0 0 0 0 0 | 0 0"},
    {"302 r 97, card 205 with the wall ahead: the card", 302, 97, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {205}, 900.0f},
    {"302 r 97, card 205 without the wall: nothing", 302, 97, 0, "+0 +0 | 0 0 0 0 0 0 | 0 0", {205}},
    {"304 r 97, card 205: the card without the wall", 304, 97, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {205}},
    {"308 r 20, the opponent 25 degrees below: B aimed down", 308, 20, 300, "+0 +1 | 0 2 0 0 0 0 | 0 0", {}, 400.0f,
     140.0f, 300},
    {"308 r 20, the opponent 18 degrees below: B level", 308, 20, 300, "+0 +0 | 0 2 0 0 0 0 | 0 0", {}, 400.0f,
     100.0f, 300},
    {"321 r 55: A forward", 321, 55, 0, "+1 +0 | 2 0 0 0 0 0 | 0 0"},
    {"400 r 97, card 211: the card", 400, 97, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {211}},
    {"410 r 97, card 212 without the wall: nothing", 410, 97, 0, "+0 +0 | 0 0 0 0 0 0 | 0 0", {212}},
};

TEST_F(ComputerPirrel, FollowUpRowsPressByRollSpiritAndSituation) {
    for (const FollowUpRow& c : kFollowUps) {
        SCOPED_TRACE(c.name);
        Place(c.x, c.y, 1, c.x + static_cast<float>(c.dx), 0.0f);
        self.action = c.action;
        self.fighterCounters[kRoll] = c.roll;
        self.hitResult = 1;
        self.spirit = c.spirit;
        self.stickX = 0;
        self.stickY = 0;
        SetHand(c.hand);
        HoldOutsidePlan();
        SeedRandom(1);
        EXPECT_EQ(Run(), 1u) << "the frame roll alone";
        EXPECT_EQ(Inputs(), c.inputs);
    }
}

// Close by on the ground (both standing, 80 apart, facing), her open game presses A with the first
// chance below 70, else A down with a second chance below 70; the open game's own roll comes
// first, after the frame roll. A countdown keeps the plan chooser out.
TEST_F(ComputerPirrel, CloseByHerOpenGamePressesAOrADown) {
    struct Case {
        const char* name;
        std::vector<Want> draws;
        const char* inputs;
    };
    const Case cases[] = {
        {"first chance 69: A", {Any(1000), Any(100), {1000, 0, 69}}, "+0 +0 | 2 0 0 0 0 0 | 0 0"},
        {"first 70, second 69: A down", {Any(1000), Any(100), NotBelow(70), Below(70)}, "+0 +1 | 2 0 0 0 0 0 | 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(400.0f, 0.0f, 1, 480.0f, 0.0f);
        self.action = 0;
        for (int16_t& counter : self.fighterCounters)
            counter = 0;
        self.fighterCounters[kCountdown] = 10;
        std::vector<int32_t> drawn;
        RunWith(c.draws, &drawn);
        EXPECT_EQ(self.fighterCounters[kOpenRoll], drawn[1]);
        EXPECT_EQ(self.fighterCounters[kFrameRoll], drawn[0]);
        EXPECT_EQ(Inputs(), c.inputs);
    }
}

// Her table words the stick apart from the shared player's: the dash's attacks push the whole
// stick forward, so a stick held down before the dash comes up level, while her back dash names
// the stick's x alone and leaves it down.
TEST_F(ComputerPirrel, HerDashAttacksLevelTheStickAndHerBackDashLeavesItsHeight) {
    Place(400.0f, 0.0f, 1, 520.0f, 0.0f);
    HoldOutsidePlan();
    self.action = 200;
    self.fighterCounters[kRoll] = 60;
    self.stickY = 1;
    RunWith({Any(1000), Below(85)});
    EXPECT_EQ(Inputs(), "+1 +0 | 2 0 0 0 0 0 | 0 0");

    self.action = 201;
    self.fighterCounters[kRoll] = 0;
    self.fighterCounters[kPlan] = 10;
    self.fighterCounters[kCountdown] = 20;
    self.stickY = 1;
    RunWith({Any(1000)});
    EXPECT_EQ(Inputs(), "-1 +1 | 0 0 0 0 0 0 | 2 0");
    EXPECT_EQ(self.fighterCounters[kPlan], 10);
}

// Rows of her plan chooser with both on the ground 80 apart (facing away, so the open game only
// rolls): 0..9 the jump straight up, 50..74 the walk away for 15..44 frames, 90 and above a wait
// of 0..9 frames.
TEST_F(ComputerPirrel, ThePlanChooserCloseByOnTheGround) {
    struct Case {
        const char* name;
        std::vector<Want> draws;
        int16_t plan;
        int countdownBase;  // -1: the countdown is untouched by a T
    };
    const Case cases[] = {
        {"r 9: jump up", {Any(1000), Any(100), {100, 9, 9}}, 4, -1},
        {"r 50: walk back, facing left", {Any(1000), Any(100), {100, 50, 50}, Any(30)}, 1, 15},
        {"r 95: wait 10", {Any(1000), Any(100), {100, 95, 95}, Any(10)}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(400.0f, 0.0f, -1, 480.0f, 0.0f);
        self.action = 0;
        for (int16_t& counter : self.fighterCounters)
            counter = 0;
        std::vector<int32_t> drawn;
        RunWith(c.draws, &drawn);
        EXPECT_EQ(self.fighterCounters[kPlan], c.plan);
        EXPECT_EQ(self.fighterCounters[kChooserRoll], drawn[2]);
        if (c.countdownBase >= 0)
            EXPECT_EQ(self.fighterCounters[kCountdown], drawn[3] + c.countdownBase);
    }
}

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
