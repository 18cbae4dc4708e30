// What both computer players share: the prologue and the movement plans.

#include "fighter/ai/computer_player_fixture.h"

namespace {

using ai_test::ComputerPlayerFixture;
using ai_test::SeedWhere;

struct SharedFixture : ComputerPlayerFixture, ::testing::WithParamInterface<bool> {
    bool PlayerB() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(BothPlayers, SharedFixture, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "B" : "A"; });

TEST_P(SharedFixture, AgainstAKnockedOutOpponentOnlyThePrologueRuns) {
    opponent.life = 0;
    self.stickX = 1;
    self.stickY = -1;
    for (int32_t& button : self.buttons)
        button = 2;
    self.movementCommands = 0x5;
    self.specialCommands = 0x7;
    self.fighterCounters[2] = 3;
    self.fighterCounters[0] = 40;  // a stand clears the follow-up roll
    SeedRandom(77);
    const int32_t frameRoll = static_cast<int32_t>(RandomInt(1000));
    SeedRandom(77);

    EXPECT_EQ(Run(PlayerB()), 1u) << "the frame roll alone";
    EXPECT_EQ(self.stickX, 1) << "the stick is not written";
    EXPECT_EQ(self.stickY, -1);
    for (int32_t button : self.buttons)
        EXPECT_EQ(button, 0);
    EXPECT_EQ(self.movementCommands, 0u);
    EXPECT_EQ(self.specialCommands, 0u);
    EXPECT_EQ(self.fighterCounters[0], 0);
    EXPECT_EQ(self.fighterCounters[2], 2);
    EXPECT_EQ(self.fighterCounters[5], frameRoll);
}

TEST_P(SharedFixture, HurtFightersMashAWithARandomStickAboutOneFrameInNine) {
    // Facing away keeps the neutral game out; the hurt action clears any plan before it runs.
    Place(400.0f, 0.0f, -1, 600.0f, 0.0f);
    self.action = 60;
    SeedRandom(1234);
    int presses = 0;
    int sticks[3] = {};
    constexpr int kFrames = 3000;
    for (int frame = 0; frame < kFrames; ++frame) {
        self.fighterCounters[0] = 30;
        Run(PlayerB());
        EXPECT_EQ(self.fighterCounters[0], 0);
        for (int button = 1; button < 6; ++button)
            EXPECT_EQ(self.buttons[button], 0);
        if (self.buttons[0] == 0)
            continue;
        ASSERT_EQ(self.buttons[0], 1) << "a first-frame press";
        ASSERT_GE(self.stickX, -1);
        ASSERT_LE(self.stickX, 1);
        ++presses;
        ++sticks[self.stickX + 1];
    }
    // 11 of 100 (0..10): 330 expected.
    EXPECT_GT(presses, 270);
    EXPECT_LT(presses, 390);
    for (int count : sticks)
        EXPECT_GT(count, 60);
}

TEST_P(SharedFixture, ADashPlanEndsAtOnceWhenTheFighterIsNotDashing) {
    self.fighterCounters[1] = 9;
    self.fighterCounters[2] = 20;
    SeedRandom(5);
    EXPECT_EQ(Run(PlayerB()), 1u) << "the frame roll alone: the plan keeps the neutral game out";
    EXPECT_EQ(self.movementCommands, 0x1u) << "one dash command toward the facing";
    EXPECT_EQ(self.stickX, 1);
    EXPECT_EQ(self.fighterCounters[1], 0);
    EXPECT_EQ(self.fighterCounters[2], 19);

    // In the dash the plan lasts until its timer runs out.
    self.action = 200;
    self.fighterCounters[1] = 9;
    Run(PlayerB());
    EXPECT_EQ(self.fighterCounters[1], 9);
    EXPECT_EQ(self.fighterCounters[2], 18);

    // Facing left, the dash toward the facing is the other command.
    self.action = 0;
    Place(600.0f, 0.0f, -1, 300.0f, 0.0f);
    Run(PlayerB());
    EXPECT_EQ(self.movementCommands, 0x2u);
    EXPECT_EQ(self.stickX, -1);
    EXPECT_EQ(self.fighterCounters[1], 0);
}

TEST_P(SharedFixture, ADashTowardTheRightIsABackDashWhenFacingLeft) {
    // Both grounded 300 apart: plan rolls 55..79 choose the dash toward increasing x with
    // T = R(30) in both players' rows. The draws: the frame roll, the spare roll (a stand clears
    // it), the plan roll and T; the opponent's hurt action keeps the rest of the neutral game out.
    opponent.action = 100;
    std::vector<int32_t> draws;
    const uint32_t seed = SeedWhere({1000, 100, 100, 30}, [&](const auto& d) {
        draws = d;
        return d[2] >= 55 && d[2] <= 79;
    });
    for (const int8_t direction : {-1, 1}) {
        SCOPED_TRACE(direction);
        if (direction == -1)
            Place(700.0f, 0.0f, -1, 400.0f, 0.0f);
        else
            Place(400.0f, 0.0f, 1, 700.0f, 0.0f);
        self.fighterCounters[1] = 0;
        self.fighterCounters[2] = 0;
        SeedRandom(seed);
        EXPECT_EQ(Run(PlayerB()), 4u);
        EXPECT_EQ(self.fighterCounters[1], direction == -1 ? 10 : 9);
        EXPECT_EQ(self.fighterCounters[2], draws[3]);
        EXPECT_EQ(self.fighterCounters[3], draws[2]);
        EXPECT_EQ(self.fighterCounters[4], draws[1]);
        // The plan runs from the next call: a dash command toward the right either way.
        Run(PlayerB());
        EXPECT_EQ(self.movementCommands, 0x1u);
        EXPECT_EQ(self.stickX, 1);
    }
}

// A dash's attack rows name the stick's x alone: a stick held down before the dash stays down.
struct DashAttackCase {
    const char* name;
    bool playerB;
    int32_t dX;
    float opponentY;
    std::vector<ai_test::Want> attackDraws;  // after the frame roll
    const char* inputs;
};

TEST_P(SharedFixture, TheDashsAttacksPushTheStickForwardAndLeaveItsHeight) {
    using ai_test::Below;
    using ai_test::NotBelow;
    const DashAttackCase cases[] = {
        {"A close: A", false, 150, 0.0f, {Below(85)}, "+1 +1 | 2 0 0 0 0 0 | 0 0"},
        {"A at 250: B", false, 250, 0.0f, {Below(50)}, "+1 +1 | 0 2 0 0 0 0 | 0 0"},
        {"A at 280 with the opponent 100 up: C", false, 280, 100.0f, {Below(50)}, "+1 +1 | 0 0 2 0 0 0 | 0 0"},
        {"B close: A", true, 150, 0.0f, {Below(85)}, "+1 +1 | 2 0 0 0 0 0 | 0 0"},
        {"B at 300: B", true, 300, 0.0f, {Below(50)}, "+1 +1 | 0 2 0 0 0 0 | 0 0"},
        {"B at 300, the B draw missed: C", true, 300, 0.0f, {NotBelow(50), Below(50)}, "+1 +1 | 0 0 2 0 0 0 | 0 0"},
    };
    HoldOutsidePlan();
    self.action = 200;
    for (const DashAttackCase& c : cases) {
        if (c.playerB != PlayerB())
            continue;
        SCOPED_TRACE(c.name);
        Place(400.0f, 0.0f, 1, 400.0f + static_cast<float>(c.dX), c.opponentY);
        self.fighterCounters[0] = 60;
        self.stickX = 0;
        self.stickY = 1;
        std::vector<ai_test::Want> wants = {ai_test::Any(1000)};
        wants.insert(wants.end(), c.attackDraws.begin(), c.attackDraws.end());
        SeedRandom(ai_test::SeedFor(wants));
        EXPECT_EQ(Run(PlayerB()), wants.size());
        EXPECT_EQ(Inputs(), c.inputs);
    }
}

TEST_P(SharedFixture, JumpPlansHoldUntilAirborneThenPause) {
    self.fighterCounters[1] = 3;
    self.fighterCounters[2] = -5;
    opponent.action = 100;
    SeedRandom(9);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Run(PlayerB()), 1u);
        EXPECT_EQ(self.stickX, 1);
        EXPECT_EQ(self.stickY, -1);
        EXPECT_EQ(self.fighterCounters[1], 3);
    }
    self.y = 10.0f;
    const uint32_t draws = Run(PlayerB());
    EXPECT_EQ(draws, 3u) << "the frame roll, a thrown-away roll and the pause";
    EXPECT_EQ(self.fighterCounters[1], 0);
    EXPECT_GE(self.fighterCounters[2], 0);
    EXPECT_LT(self.fighterCounters[2], 60);
}

TEST_P(SharedFixture, ThePlanTimerDoesNotWrapWhileAPlanNeverEnds) {
    // A jump that cannot leave the ground keeps its plan; the timer stays at its lowest value.
    self.fighterCounters[1] = 4;
    self.fighterCounters[2] = -32767;
    SeedRandom(3);
    Run(PlayerB());
    Run(PlayerB());
    EXPECT_EQ(self.fighterCounters[2], -32768);
    self.y = 10.0f;
    Run(PlayerB());
    EXPECT_GE(self.fighterCounters[2], 0) << "the plan's end still sets a short pause";
    EXPECT_LT(self.fighterCounters[2], 60);
}

TEST_P(SharedFixture, TheTestFighterRunsTheChosenPlayerFromItsInputSample) {
    self.computerPlayer = PlayerB() ? TestFighter::ComputerPlayer::kB : TestFighter::ComputerPlayer::kA;
    self.controlMode = 1;
    opponent.life = 0;
    SeedRandom(11);
    const uint32_t before = GetRandomState().index;
    self.SampleInput();
    EXPECT_EQ(self.computerInputs, 1);
    EXPECT_GE(ai_test::DrawsSince(before), 1u) << "the player's frame roll";
}

}  // namespace
