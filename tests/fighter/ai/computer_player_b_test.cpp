/*
 * Checks the decisions of computer player B frame by frame; the flag given to Run, CheckFollowUp
 * and CheckTrace is true for B and false for A. A test places both fighters, picks a seed whose
 * first rolls land in the wanted bands, runs a frame and compares the inputs, the plan counters
 * and often the number of draws. Rolls are taken in a fixed order, so one draw added or dropped
 * shifts the meaning of those after it. The golden traces at the end pin whole runs of 48 frames.
 */
#include "fighter/ai/computer_player_fixture.h"

namespace {

using ai_test::ComputerPlayerFixture;
using ai_test::FollowUpCase;
using ai_test::SeedWhere;

using ComputerPlayerB = ComputerPlayerFixture;

// Inputs: stick x y | buttons A B C D 5 6 | movement special (hex).
const FollowUpCase kFollowUpCasesB[] = {
    {"305 hit at dX 80, r 40, spirit 500: 623C", 305, 40, 1, 500, 80, 0.0f, {}, "+0 +0 | 0 0 0 0 0 0 | 0 400"},
    {"305 the same at dX 100: r 40 is in no other band", 305, 40, 1, 500, 100, 0.0f, {}, "+0 +0 | 0 0 0 0 0 0 | 0 0"},
    {"305 r 40 guarded: no 623C", 305, 40, 2, 500, 80, 0.0f, {}, "+0 +0 | 0 0 0 0 0 0 | 0 0"},
    {"305 r 90, card 206: card (its card band starts at 85)",
     305,
     90,
     1,
     0,
     120,
     0.0f,
     {206},
     "+0 +0 | 0 0 0 0 0 2 | 0 0"},
    {"400 r 97, card 205 from afar: card", 400, 97, 1, 0, 900, 0.0f, {205}, "+0 +0 | 0 0 0 0 0 2 | 0 0"},
    {"416 r 22, spirit 700, opponent standing: 2N2B",
     416,
     22,
     1,
     700,
     120,
     0.0f,
     {},
     "+0 +0 | 0 0 0 0 0 0 | 0 20000000"},
    {"416 r 22 with the opponent at y 60: nothing", 416, 22, 1, 700, 120, 60.0f, {}, "+0 +0 | 0 0 0 0 0 0 | 0 0"},
    {"415 has no row", 415, 50, 1, 1000, 120, 0.0f, {}, "+0 +0 | 0 0 0 0 0 0 | 0 0"},
    {"302 guarded, close, skill 5 unlearned: 623B", 302, 10, 2, 200, 150, 0.0f, {}, "+0 +0 | 0 0 0 0 0 0 | 0 200"},
    {"302 with skill 5 learned: nothing", 302, 10, 2, 200, 150, 0.0f, {}, "+0 +0 | 0 0 0 0 0 0 | 0 0", 400.0f, 0.0f, 1},
    {"302 connected: nothing", 302, 10, 1, 200, 150, 0.0f, {}, "+0 +0 | 0 0 0 0 0 0 | 0 0"},
    {"302 missed (r 0), close: 623B", 302, 0, 0, 1000, 150, 0.0f, {}, "+0 +0 | 0 0 0 0 0 0 | 0 200"},
    {"300 r 97: A forward", 300, 97, 1, 0, 120, 0.0f, {}, "+1 +0 | 2 0 0 0 0 0 | 0 0"},
    {"306 r 42, 39 degrees below: C level (50-degree aim)",
     306,
     42,
     1,
     300,
     120,
     0.0f,
     {},
     "+0 +0 | 0 0 2 0 0 0 | 0 0",
     400.0f,
     100.0f},
    {"306 r 42, 51 degrees below: C aimed down",
     306,
     42,
     1,
     300,
     120,
     0.0f,
     {},
     "+0 +1 | 0 0 2 0 0 0 | 0 0",
     400.0f,
     150.0f},
    {"321 r 73, spirit 800: C", 321, 73, 1, 800, 120, 0.0f, {}, "+0 +0 | 0 0 2 0 0 0 | 0 0"},
    // Bands on their edges and a hair past them.
    {"305 hit at dX 89, r 30: 623C", 305, 30, 1, 400, 89, 0.0f, {}, "+0 +0 | 0 0 0 0 0 0 | 0 400"},
    {"305 hit at dX 89, r 29: below the 623C window", 305, 29, 1, 400, 89, 0.0f, {}, "+0 +0 | 0 0 0 0 0 0 | 0 0"},
    {"305 hit at dX 89, r 65: 623C before 65-75", 305, 65, 1, 400, 89, 0.0f, {}, "+0 +0 | 0 0 0 0 0 0 | 0 400"},
    {"305 hit at dX 90, r 65: 236B", 305, 65, 1, 400, 90, 0.0f, {}, "+0 +0 | 0 0 0 0 0 0 | 0 2"},
    {"321 r 75, spirit 800: C from 71-75", 321, 75, 1, 800, 120, 0.0f, {}, "+0 +0 | 0 0 2 0 0 0 | 0 0"},
    {"321 r 75, spirit 799: A from 75-80", 321, 75, 1, 799, 120, 0.0f, {}, "+0 +0 | 2 0 0 0 0 0 | 0 0"},
    {"300 r 95: A down-forward", 300, 95, 1, 0, 120, 0.0f, {}, "+1 +1 | 2 0 0 0 0 0 | 0 0"},
    {"300 r 96: A forward", 300, 96, 1, 0, 120, 0.0f, {}, "+1 +0 | 2 0 0 0 0 0 | 0 0"},
    {"404 r 40, spirit 800, opponent standing far below: 2N2B",
     404,
     40,
     1,
     800,
     120,
     0.0f,
     {},
     "+0 +0 | 0 0 0 0 0 0 | 0 20000000",
     400.0f,
     200.0f},
};

// A row gives the attack, the roll r, its outcome (0 missed, 1 hit, 2 guarded), the spirit, dX,
// the opponent's height, the cards and the expected inputs; some add the fighter's own position
// and the level of skill 5. In the last hex field 400 is 623C, 200 is 623B, 2 is 236B and 20000000
// is 2N2B. For the aim rows, a height of 100 at dX 120 is atan(100 / 120), about 39.8 degrees, so
// C stays level; a height of 150 gives about 51.3, past 50, so the stick goes down.
TEST_F(ComputerPlayerB, FollowUpBands) {
    for (const FollowUpCase& c : kFollowUpCasesB)
        CheckFollowUp(true, c);
}

TEST_F(ComputerPlayerB, ADashAt300DrawsForBThenForC) {
    HoldOutsidePlan();
    self.action = 200;
    self.fighterCounters[0] = 60;
    // 700 - 400 puts the opponent at the dX of 300 that the test is about.
    Place(400.0f, 0.0f, 1, 700.0f, 40.0f);
    // SeedWhere takes the ranges of the coming draws and a condition on their values. Here d[0] is
    // the frame roll and d[1] the roll for B, which passes below 50 of 1000.
    SeedRandom(SeedWhere({1000, 1000}, [](const auto& d) { return d[1] < 50; }));
    // Run returns the number of draws made. Two means that the roll for C was not made once B had
    // passed.
    EXPECT_EQ(Run(true), 2u);
    EXPECT_EQ(Inputs(), "+1 +0 | 0 2 0 0 0 0 | 0 0");

    // B is still down from the first run, so it is released before the second one starts.
    self.buttons[1] = 0;
    // Now the roll for B fails, which brings on a third draw, the one for C, with the same limit
    // of 50.
    SeedRandom(SeedWhere({1000, 1000, 1000}, [](const auto& d) { return d[1] >= 50 && d[2] < 50; }));
    EXPECT_EQ(Run(true), 3u);
    EXPECT_EQ(Inputs(), "+1 +0 | 0 0 2 0 0 0 | 0 0");
}

TEST_F(ComputerPlayerB, GroundedAt200NoPlanIsChosen) {
    // The opponent's hurt action keeps the neutral game out: the frame roll, the spare roll (a
    // stand clears it) and the plan roll, every frame, and still no plan.
    Place(400.0f, 0.0f, 1, 600.0f, 0.0f);
    opponent.action = 100;
    SeedRandom(31);
    // Counter 1 holds the plan and counter 2 its timer. With no plan found the timer goes one
    // lower each frame, from 0 to -20 here, and the choice is tried again every time because the
    // timer is not above 0. The count of 3 draws shows that the plan roll is made even though
    // nothing comes of it.
    for (int frame = 1; frame <= 20; ++frame) {
        ASSERT_EQ(Run(true), 3u);
        EXPECT_EQ(self.fighterCounters[1], 0);
        EXPECT_EQ(self.fighterCounters[2], -frame);
    }
    // Computer player A chooses there at once.
    self.fighterCounters[2] = 0;
    Run(false);
    // Either sign is enough, since a choice may be a plan number or a plain rest, which leaves
    // counter 1 at 0 but sets a timer. Without a choice the pair would read 0 and -1, as it does
    // for B above.
    EXPECT_TRUE(self.fighterCounters[1] != 0 || self.fighterCounters[2] >= 0);

    // With the neutral game on, its first draw below 50 starts the dash-in.
    opponent.action = 0;
    // Both counters go back to their start, so that neither A's plan nor its timer can hold back
    // the run that follows.
    self.fighterCounters[1] = 0;
    self.fighterCounters[2] = 0;
    // The first two values are the frame roll and the spare roll; the third is the first draw of
    // the neutral game.
    SeedRandom(SeedWhere({1000, 100, 1000}, [](const auto& d) { return d[2] < 50; }));
    Run(true);
    EXPECT_EQ(self.fighterCounters[1], 100);
    EXPECT_EQ(self.movementCommands, 0x1u);
}

TEST_F(ComputerPlayerB, CloseOnTheGroundAComesFirstAnd421BNeedsTheSkillUnlearned) {
    // dX 60; a pause keeps the plan choice out. Draws: the frame roll, the spare roll, then the
    // close-range tests.
    Place(400.0f, 0.0f, 1, 460.0f, 0.0f);
    // A timer above 0 means that a rest is still running, so no plan roll comes between the spare
    // roll and the close-range tests. It is set again before each run because a run may change
    // both counters.
    const auto pause = [this] {
        self.fighterCounters[1] = 0;
        self.fighterCounters[2] = 10;
    };
    pause();
    // The first close-range roll presses A below 75 of 1000, and then no fourth draw is made.
    SeedRandom(SeedWhere({1000, 100, 1000}, [](const auto& d) { return d[2] < 75; }));
    EXPECT_EQ(Run(true), 3u);
    EXPECT_EQ(Inputs(), "+0 +0 | 2 0 0 0 0 0 | 0 0");

    // For 421B the A roll has to fail first, and the next roll has to be below 10. One seed serves
    // all three cases, so the rolls are equal and only the skill level and the spirit can change
    // the outcome.
    const uint32_t seed = SeedWhere({1000, 100, 1000, 1000}, [](const auto& d) { return d[2] >= 75 && d[3] < 10; });
    struct Case {
        int8_t skillLevel7;
        int16_t spirit;
        bool special;
    };
    // Spirit 800 still passes and 801 does not, so the limit is an upper one and includes 800. The
    // accepted case runs first; a command left over from it would make the other two fail.
    for (const Case c : {Case{0, 800, true}, Case{1, 800, false}, Case{0, 801, false}}) {
        SCOPED_TRACE(testing::Message() << "skill 7 " << int{c.skillLevel7} << ", spirit " << c.spirit);
        pause();
        self.skillLevels[7] = c.skillLevel7;
        self.spirit = c.spirit;
        SeedRandom(seed);
        Run(true);
        // 0x2000 is the bit of 421B. Comparing the whole field also rejects any other command set
        // beside it.
        EXPECT_EQ(self.specialCommands == 0x2000u, c.special);
    }
}

TEST_F(ComputerPlayerB, InTheAirOverAGroundedOpponentThePlanDistancesAreB) {
    // In the air 200 above the opponent: at dX 110 the close row (A's row for dX <= 90); at dX
    // 250 none. The opponent's hurt action keeps the neutral game out; the draws are the frame
    // roll, the spare roll (cleared below the attacks), the plan roll and the plan's timer.
    opponent.action = 100;
    // Filled from inside the seed search. The condition copies the rolls of each candidate, so the
    // test relies on the accepted seed being the last one tried.
    std::vector<int32_t> draws;
    // A roll in no band of the close row rests R(60); at least 40 tells it from the near row's R(40).
    const uint32_t seed = SeedWhere({1000, 100, 100, 60}, [&](const auto& d) {
        draws = d;
        return d[2] >= 60 && d[3] >= 40;
    });
    // dX is 510 - 400 = 110, beyond the 90 at which A's close row ends but still inside B's.
    Place(400.0f, 200.0f, 1, 510.0f, 0.0f);
    SeedRandom(seed);
    // The fourth draw is the length of the rest: the plan roll is in no band of the row, so
    // counter 1 stays 0 and the timer takes the drawn value, between 40 and 59.
    EXPECT_EQ(Run(true), 4u);
    EXPECT_EQ(self.fighterCounters[1], 0);
    EXPECT_EQ(self.fighterCounters[2], draws[3]);

    // The same seed at dX 250. The rolls are equal, so a different result can only come from the
    // distance.
    Place(400.0f, 200.0f, 1, 650.0f, 0.0f);
    self.fighterCounters[2] = 0;
    SeedRandom(seed);
    EXPECT_EQ(Run(true), 3u);
    EXPECT_EQ(self.fighterCounters[1], 0);
    // With no row to choose from, no timer is drawn: there are three draws instead of four, and
    // the old timer of 0 goes down to -1.
    EXPECT_EQ(self.fighterCounters[2], -1);
    // Counter 3 keeps the plan roll even when the roll led to no plan.
    EXPECT_EQ(self.fighterCounters[3], draws[2]);
}

TEST_F(ComputerPlayerB, BothGroundedAt400TheMiddleRowIsB) {
    // Rolls 45..54: A's middle row walks forward there, B's dashes toward the right.
    opponent.action = 100;
    Place(400.0f, 0.0f, 1, 800.0f, 0.0f);
    // The two players differ only for these ten values of the plan roll at dX 400, so a seed
    // outside them could not tell one from the other.
    const uint32_t seed = SeedWhere({1000, 100, 100}, [](const auto& d) { return d[2] >= 45 && d[2] <= 54; });
    SeedRandom(seed);
    Run(true);
    // Plan 9 is B's dash toward the right; from the same roll A takes plan 1, the walk forward.
    EXPECT_EQ(self.fighterCounters[1], 9);
    // Without the reset A would find B's plan already under way and would not choose one of its
    // own.
    self.fighterCounters[1] = 0;
    self.fighterCounters[2] = 0;
    SeedRandom(seed);
    Run(false);
    EXPECT_EQ(self.fighterCounters[1], 1);
}

// Golden traces: see computer_player_a_test.cpp; regenerate with
//   SKYVAULT_PRINT_AI_TRACE=1 build/tests/tests_fighter --gtest_filter='ComputerPlayerB.GoldenTrace*'
// Line: stick x y | buttons A B C D 5 6 | movement special | counters 0..5 | draws.

TEST_F(ComputerPlayerB, GoldenTraceOnTheGround) {
    // Plan 3 shows in frames 0 and 1. Frame 2 drops to plan 0 with a timer of 8, which counts down
    // to 1 in frame 9, and frame 10 rolls 10 and takes plan 5. The plan roll in the fourth counter
    // (24, then 10) changes only when a new choice is made. The draw count closes each line, so a
    // change that adds or removes a draw is caught even in a frame whose inputs stay the same.
    CheckTrace(true, 2001, GroundScript(),
               {
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 3 -1 24 8 167 | 15",   // 0
                   "+1 -1 | 0 0 0 0 0 0 | 0 0 | 0 3 -2 24 0 22 | 1",     // 1
                   "+1 -1 | 0 0 0 0 0 0 | 0 0 | 0 0 8 24 0 366 | 3",     // 2
                   "+1 -1 | 0 0 0 0 0 0 | 0 0 | 0 0 7 24 21 325 | 6",    // 3
                   "+1 -1 | 0 0 0 0 0 0 | 0 0 | 0 0 6 24 20 857 | 4",    // 4
                   "+1 -1 | 0 0 0 0 0 0 | 0 0 | 0 0 5 24 95 711 | 4",    // 5
                   "+1 -1 | 0 0 0 0 0 0 | 0 0 | 0 0 4 24 52 726 | 4",    // 6
                   "+1 -1 | 0 0 0 0 0 0 | 0 0 | 0 0 3 24 33 829 | 4",    // 7
                   "+1 -1 | 0 0 0 0 0 0 | 0 0 | 0 0 2 24 8 233 | 6",     // 8
                   "+1 -1 | 0 0 0 0 0 0 | 0 0 | 0 0 1 24 90 625 | 4",    // 9
                   "+1 -1 | 0 0 0 0 0 0 | 0 0 | 0 5 0 10 26 838 | 11",   // 10
                   "+1 -1 | 0 0 0 0 0 0 | 0 0 | 0 0 38 10 0 56 | 3",     // 11
                   "+1 -1 | 0 0 0 0 0 0 | 0 0 | 0 0 37 10 65 454 | 6",   // 12
                   "+0 +0 | 0 2 0 0 0 0 | 0 0 | 0 0 36 10 12 107 | 6",   // 13
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 35 10 12 435 | 6",   // 14
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 34 10 18 94 | 6",    // 15
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 33 10 13 125 | 6",   // 16
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 32 10 11 446 | 6",   // 17
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 31 10 86 715 | 4",   // 18
                   "+0 +0 | 0 2 0 0 0 0 | 0 0 | 0 0 30 10 25 298 | 14",  // 19
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 29 10 43 997 | 12",  // 20
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 28 10 80 866 | 12",  // 21
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 27 10 12 846 | 12",  // 22
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 26 10 7 714 | 12",   // 23
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 25 10 74 918 | 12",  // 24
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 24 10 84 239 | 15",  // 25
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 23 10 3 477 | 15",   // 26
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 22 10 3 709 | 12",   // 27
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 21 10 23 598 | 15",  // 28
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 20 10 85 713 | 12",  // 29
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 19 10 54 382 | 15",  // 30
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 18 10 29 961 | 12",  // 31
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 17 10 86 117 | 15",  // 32
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 16 10 40 651 | 12",  // 33
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 15 10 6 233 | 15",   // 34
                   "+0 +0 | 0 0 0 0 0 2 | 0 0 | 0 0 14 10 35 97 | 7",    // 35
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 13 10 61 672 | 12",  // 36
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 12 10 17 980 | 12",  // 37
                   "+0 +0 | 2 0 0 0 0 0 | 0 0 | 0 0 11 10 82 547 | 3",   // 38
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 10 10 42 81 | 12",   // 39
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 9 10 78 760 | 12",   // 40
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 8 10 2 361 | 12",    // 41
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 7 10 97 954 | 12",   // 42
                   "+0 +0 | 2 0 0 0 0 0 | 0 0 | 0 0 6 10 62 460 | 3",    // 43
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 5 10 68 803 | 12",   // 44
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 4 10 90 61 | 12",    // 45
                   "+0 +1 | 2 0 0 0 0 0 | 0 0 | 0 0 3 10 0 634 | 12",    // 46
                   "+0 +1 | 0 0 0 0 0 0 | 0 0 | 0 0 2 10 53 62 | 12",    // 47
               },
               48);
}

TEST_F(ComputerPlayerB, GoldenTraceInTheAir) {
    // No input is given in any of the 48 frames and the plan stays 0; what the trace pins is the
    // resting and the draws. The first timer runs from 31 in frame 0 to 1 in frame 30, then frame
    // 31 rolls 15 and rests for 52. Those two frames make 5 draws and the others 2 to 4, the extra
    // ones being the plan roll and the new timer.
    CheckTrace(true, 2002, AirScript(),
               {
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 31 23 89 654 | 5",  // 0
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 30 23 51 723 | 3",  // 1
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 29 23 40 674 | 3",  // 2
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 28 23 74 445 | 3",  // 3
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 27 23 21 61 | 3",   // 4
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 26 23 9 841 | 3",   // 5
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 25 23 35 392 | 3",  // 6
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 24 23 48 709 | 3",  // 7
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 23 23 18 718 | 3",  // 8
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 22 23 38 349 | 3",  // 9
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 21 23 19 561 | 3",  // 10
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 20 23 98 416 | 3",  // 11
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 19 23 21 935 | 2",  // 12
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 18 23 89 647 | 3",  // 13
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 17 23 45 861 | 3",  // 14
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 16 23 76 229 | 3",  // 15
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 15 23 2 120 | 3",   // 16
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 14 23 83 668 | 3",  // 17
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 13 23 81 912 | 2",  // 18
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 12 23 67 38 | 3",   // 19
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 11 23 81 683 | 3",  // 20
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 10 23 93 869 | 3",  // 21
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 9 23 50 13 | 3",    // 22
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 8 23 1 432 | 3",    // 23
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 7 23 78 602 | 3",   // 24
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 6 23 68 95 | 3",    // 25
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 5 23 4 133 | 3",    // 26
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 4 23 77 367 | 3",   // 27
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 3 23 1 907 | 3",    // 28
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 2 23 44 836 | 3",   // 29
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 1 23 96 316 | 3",   // 30
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 52 15 18 50 | 5",   // 31
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 51 15 91 580 | 3",  // 32
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 50 15 7 963 | 3",   // 33
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 49 15 86 473 | 3",  // 34
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 48 15 72 466 | 3",  // 35
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 47 15 1 709 | 4",   // 36
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 46 15 8 40 | 4",    // 37
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 45 15 32 181 | 4",  // 38
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 44 15 19 850 | 4",  // 39
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 43 15 14 553 | 4",  // 40
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 42 15 47 653 | 4",  // 41
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 41 15 38 116 | 4",  // 42
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 40 15 96 439 | 4",  // 43
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 39 15 6 638 | 4",   // 44
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 38 15 40 240 | 4",  // 45
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 37 15 84 921 | 4",  // 46
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 36 15 49 501 | 4",  // 47
               },
               48);
}

// Each triple of the script is an action, its outcome as in the follow-up rows, and the number of
// frames it lasts. The lengths add up to 48, the frame count given at the end, so a changed length
// has to be made up elsewhere or the count changed with it.
TEST_F(ComputerPlayerB, GoldenTraceThroughAttacks) {
    // The first counter takes 79 in frame 4, where action 300 turns from missed to hit, and keeps
    // it through the attacks until action 60 begins in frame 36. The follow-up for 305 is held for
    // all four of its frames, 8 to 11. The plan timer runs on meanwhile, from 20 in frame 4 to 1
    // in frame 23. Plan 2, taken in frame 28, still has 8 on its timer in frame 35 when plan 9
    // replaces it.
    CheckTrace(true, 2003,
               AttackScript({{300, 0, 4},
                             {300, 1, 4},
                             {305, 1, 4},
                             {321, 3, 3},
                             {322, 1, 4},
                             {302, 2, 4},
                             {416, 1, 3},
                             {415, 1, 4},
                             {200, 0, 6},
                             {60, 0, 6},
                             {0, 0, 6}},
                            205),
               {
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 4 97 88 492 | 14",          // 0
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 3 97 88 837 | 10",          // 1
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 2 97 88 645 | 10",          // 2
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 1 97 88 516 | 10",          // 3
                   "+0 +0 | 2 0 0 0 0 0 | 0 0 | 79 10 20 70 88 38 | 14",        // 4
                   "-1 +0 | 2 0 0 0 0 0 | 2 0 | 79 0 19 70 88 842 | 1",         // 5
                   "+0 +0 | 2 0 0 0 0 0 | 0 0 | 79 0 18 70 88 803 | 10",        // 6
                   "+0 +0 | 2 0 0 0 0 0 | 0 0 | 79 0 17 70 88 648 | 10",        // 7
                   "+0 +0 | 0 0 0 0 0 0 | 0 20 | 79 0 16 70 88 488 | 11",       // 8
                   "+0 +0 | 0 0 0 0 0 0 | 0 20 | 79 0 15 70 88 471 | 11",       // 9
                   "+0 +0 | 0 0 0 0 0 0 | 0 20 | 79 0 14 70 88 845 | 10",       // 10
                   "+0 +0 | 0 0 0 0 0 0 | 0 20 | 79 0 13 70 88 180 | 11",       // 11
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 79 0 12 70 88 995 | 10",        // 12
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 79 0 11 70 88 691 | 10",        // 13
                   "+0 +1 | 2 0 0 0 0 0 | 0 0 | 79 0 10 70 88 608 | 10",        // 14
                   "+0 +1 | 0 0 0 0 0 0 | 0 0 | 79 0 9 70 88 186 | 11",         // 15
                   "+1 +1 | 2 0 0 0 0 0 | 0 0 | 79 0 8 70 88 686 | 9",          // 16
                   "+1 +1 | 0 0 0 0 0 0 | 0 0 | 79 0 7 70 88 180 | 11",         // 17
                   "+1 +1 | 0 0 0 0 0 0 | 0 0 | 79 0 6 70 88 596 | 10",         // 18
                   "+1 +1 | 0 0 0 0 0 0 | 0 20000000 | 79 0 5 70 88 737 | 10",  // 19
                   "+1 +1 | 0 0 0 0 0 0 | 0 20000000 | 79 0 4 70 88 393 | 11",  // 20
                   "+1 +1 | 0 0 0 0 0 0 | 0 20000000 | 79 0 3 70 88 568 | 10",  // 21
                   "+1 +1 | 0 0 0 0 0 0 | 0 20000000 | 79 0 2 70 88 567 | 10",  // 22
                   "+1 +1 | 0 0 0 0 0 0 | 0 0 | 79 0 1 70 88 195 | 11",         // 23
                   "+1 +1 | 0 0 0 0 0 0 | 0 0 | 79 0 4 18 88 957 | 12",         // 24
                   "+1 +1 | 0 0 0 0 0 0 | 0 0 | 79 0 3 18 88 230 | 11",         // 25
                   "+1 +1 | 0 0 0 0 0 0 | 0 0 | 79 0 2 18 88 367 | 11",         // 26
                   "+1 +1 | 0 0 0 0 0 0 | 0 0 | 79 0 1 18 88 917 | 10",         // 27
                   "+1 +1 | 0 0 0 0 0 0 | 0 0 | 79 2 15 61 88 273 | 13",        // 28
                   "-1 +1 | 0 0 0 0 0 0 | 0 0 | 79 2 14 61 88 159 | 1",         // 29
                   "-1 +1 | 0 0 0 0 0 0 | 0 0 | 79 2 13 61 88 437 | 1",         // 30
                   "-1 +1 | 0 0 0 0 0 0 | 0 0 | 79 2 12 61 88 583 | 1",         // 31
                   "-1 +1 | 0 0 0 0 0 0 | 0 0 | 79 2 11 61 88 449 | 1",         // 32
                   "-1 +1 | 0 0 0 0 0 0 | 0 0 | 79 2 10 61 88 847 | 1",         // 33
                   "-1 +1 | 0 0 0 0 0 0 | 0 0 | 79 2 9 61 88 227 | 1",          // 34
                   "-1 +1 | 0 0 0 0 0 0 | 0 0 | 79 2 8 61 88 875 | 1",          // 35
                   "-1 +1 | 0 0 0 0 0 0 | 0 0 | 0 9 15 40 68 996 | 14",         // 36
                   "+1 +1 | 2 0 0 0 0 0 | 0 0 | 0 1 35 33 72 887 | 13",         // 37
                   "+1 +1 | 0 0 0 0 0 0 | 0 0 | 0 10 3 81 46 202 | 15",         // 38
                   "+1 +1 | 0 0 0 0 0 0 | 0 0 | 0 8 0 9 31 161 | 14",           // 39
                   "+1 +1 | 2 0 0 0 0 0 | 0 0 | 0 0 5 24 26 193 | 13",          // 40
                   "-1 +1 | 1 0 0 0 0 0 | 0 0 | 0 0 9 25 90 547 | 15",          // 41
                   "+0 +0 | 2 0 0 0 0 0 | 0 0 | 0 0 8 25 98 503 | 9",           // 42
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 7 25 74 747 | 11",          // 43
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 6 25 97 514 | 11",          // 44
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 5 25 94 695 | 11",          // 45
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 4 25 39 634 | 11",          // 46
                   "+0 +0 | 0 0 0 0 0 0 | 0 0 | 0 0 3 25 37 629 | 11",          // 47
               },
               48);
}

}  // namespace
