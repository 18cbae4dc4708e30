// Vantor's computer player: the frame of every call and the follow-ups of its own moves.

#include "vantor_computer_player_fixture.h"

namespace vantor_test {
namespace {

using ComputerVantor = VantorComputerPlayerFixture;

// One rule of a follow-up row: the fighter in a move with its roll already set, the neutral game
// held out, and the input the call writes.
struct FollowUpCase {
    const char* name;
    int16_t action;
    // Written straight into the kAiRoll memory. A roll of 0 stands for not drawn, so a row with
    // roll 0 must keep hitResult at 0 or 3; with 1 or 2 the call would draw a roll of its own and
    // the count of one draw would fail.
    int16_t roll;
    // 0 is no touch yet, 1 a hit, 2 a guarded contact and 3 a clash. Some rules need a particular
    // one: 302 with roll 80 gives 214B on 2 but nothing on 1.
    int32_t hitResult;
    int16_t spirit;
    // Button value 1 is a press in its first frame. The last figure holds the skill command: 236B
    // shows as 2, 214B as 20, 214C as 40, 623B as 200, 421B as 2000 and 421C as 4000.
    const char* inputs;  // stick x y | buttons A B C D 5 6 | movement skill (hex)
    std::vector<int16_t> hand = {};
    float x = 400.0f;
    int8_t direction = 1;
    // Distance in front of the fighter, not a signed x difference: with direction -1, x 250 and dx
    // 120 the opponent stands at 130.
    int32_t dx = 120;
    // Together with opponentY and dx this sets the angle of the aimed rows: y 200 over an opponent
    // on the floor at dx 120 is atan(200 / 120), about 59 degrees below; y 150 at dx 300 is about
    // 26.
    float y = 0.0f;
    float opponentY = 0.0f;
    int8_t secondSlotLevel = 0;  // skillLevels[5]
    int8_t risingLevel = 0;      // skillLevels[7]
};

// Rows come in pairs on either side of a limit, such as spirit 399 and 400 or roll 65 and 66. Many
// rows that expect nothing carry spirit 1000, so that a lack of spirit cannot be the reason and
// the roll or the situation must be.
const FollowUpCase kFollowUps[] = {
    {"300 that has not touched plays with roll 0: nothing", 300, 0, 0, 1000, kNothing},
    {"300 r 10: A neutral", 300, 10, 1, 0, "+0 +0 | 2 0 0 0 0 0 | 0 0"},
    {"300 r 91: A forward", 300, 91, 1, 0, "+1 +0 | 2 0 0 0 0 0 | 0 0"},
    {"320 that has not touched: A every frame (0 lies in 0-90)", 320, 0, 0, 0, "+0 +0 | 2 0 0 0 0 0 | 0 0"},
    {"320 on a clash keeps roll 0: A", 320, 0, 3, 0, "+0 +0 | 2 0 0 0 0 0 | 0 0"},
    {"320 r 91: nothing", 320, 91, 1, 1000, kNothing},
    {"301 r 65: the earlier rule wins the shared end, A forward", 301, 65, 1, 1000, "+1 +0 | 2 0 0 0 0 0 | 0 0"},
    {"301 r 66 with spirit 399: nothing", 301, 66, 1, 399, kNothing},
    {"301 r 66 with spirit 400: B neutral", 301, 66, 1, 400, "+0 +0 | 0 2 0 0 0 0 | 0 0"},
    {"301 r 85 over an opponent in the air: nothing", 301, 85, 1, 400, kNothing, {}, 400.0f, 1, 120, 0.0f, 50.0f},
    {"301 r 85 with the opponent on the floor: B down", 301, 85, 1, 400, "+0 +1 | 0 2 0 0 0 0 | 0 0"},
    {"302 r 10 with spirit 300: B neutral", 302, 10, 1, 300, "+0 +0 | 0 2 0 0 0 0 | 0 0"},
    {"302 r 40 with spirit 400: C neutral", 302, 40, 2, 400, "+0 +0 | 0 0 2 0 0 0 | 0 0"},
    {"302 r 55: in no rule", 302, 55, 1, 1000, kNothing},
    {"302 r 70 hit facing the right wall at 900: 623B", 302, 70, 1, 200, "+0 +0 | 0 0 0 0 0 0 | 0 200", {}, 900.0f},
    {"302 r 70 hit facing the left wall at 250: 623B", 302, 70, 1, 200, "+0 +0 | 0 0 0 0 0 0 | 0 200", {}, 250.0f,
     -1},
    {"302 r 70 hit facing left at 900, the wall behind: 236B", 302, 70, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 0 2", {},
     900.0f, -1},
    {"302 r 70 guarded at the wall: no 623B, 236B", 302, 70, 2, 400, "+0 +0 | 0 0 0 0 0 0 | 0 2", {}, 900.0f},
    {"302 r 62 hit at the wall with the rising skill learned: B down", 302, 62, 1, 200, "+0 +1 | 0 2 0 0 0 0 | 0 0",
     {}, 900.0f, 1, 120, 0.0f, 0.0f, 0, 1},
    {"302 r 76 with spirit 400: 421B", 302, 76, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 0 2000"},
    {"302 r 78 with spirit 400: 421C", 302, 78, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 0 4000"},
    {"302 r 80 guarded: 214B", 302, 80, 2, 400, "+0 +0 | 0 0 0 0 0 0 | 0 20"},
    {"302 r 80 hit: nothing", 302, 80, 1, 400, kNothing},
    {"302 r 83 guarded with the second skill unlearned: nothing", 302, 83, 2, 400, kNothing},
    {"302 r 83 guarded with the second skill learned: 214C", 302, 83, 2, 400, "+0 +0 | 0 0 0 0 0 0 | 0 40", {},
     400.0f, 1, 120, 0.0f, 0.0f, 1},
    {"302 r 97, card 204: card", 302, 97, 1, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {204}},
    {"302 r 97 without a card: nothing", 302, 97, 1, 0, kNothing},
    {"302 r 97, card 208: nothing", 302, 97, 1, 0, kNothing, {208}},
    {"302 r 97, card 214 hit at 990 facing right: card", 302, 97, 1, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {214}, 990.0f},
    {"302 r 97, card 214 hit at 900: nothing (the wall is not near)", 302, 97, 1, 0, kNothing, {214}, 900.0f},
    {"302 r 97, card 214 guarded at 990: nothing", 302, 97, 2, 0, kNothing, {214}, 990.0f},
    {"303 r 97, card 209 hit at 900: card", 303, 97, 1, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {209}, 900.0f},
    {"303 r 97, card 209 hit at 800: nothing", 303, 97, 1, 0, kNothing, {209}, 800.0f},
    {"303 r 97, card 204: nothing", 303, 97, 1, 0, kNothing, {204}},
    {"304 r 85 with spirit 400: 421C", 304, 85, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 0 4000"},
    {"304 r 97, card 208: card", 304, 97, 1, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {208}},
    {"305 r 90, card 214 hit: card", 305, 90, 1, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {214}},
    {"305 r 90, card 214 guarded: nothing", 305, 90, 2, 0, kNothing, {214}},
    {"306 r 10 below the opponent: a one-frame A forward", 306, 10, 1, 0, "+1 +0 | 1 0 0 0 0 0 | 0 0", {}, 400.0f, 1,
     120, 0.0f, 100.0f},
    {"306 r 10 level with the opponent: nothing", 306, 10, 1, 1000, kNothing},
    {"306 r 20 with the opponent 59 degrees below: B aimed down", 306, 20, 1, 300, "+0 +1 | 0 2 0 0 0 0 | 0 0", {},
     400.0f, 1, 120, 200.0f},
    {"306 r 20 with the opponent 18 degrees below: B level", 306, 20, 1, 300, "+0 +0 | 0 2 0 0 0 0 | 0 0", {},
     400.0f, 1, 300, 100.0f},
    {"306 r 42 with spirit 400: 421C", 306, 42, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 0 4000"},
    {"307 r 20 with the opponent 26 degrees below: B level (aimed at 30)", 307, 20, 1, 300,
     "+0 +0 | 0 2 0 0 0 0 | 0 0", {}, 400.0f, 1, 300, 150.0f},
    {"307 r 32: in no rule", 307, 32, 1, 1000, kNothing},
    {"307 r 97, card 208: card", 307, 97, 1, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {208}},
    {"308 r 20 with the opponent 26 degrees below: B aimed down (aimed at 20)", 308, 20, 1, 300,
     "+0 +1 | 0 2 0 0 0 0 | 0 0", {}, 400.0f, 1, 300, 150.0f},
    {"308 r 30 with spirit 300: C down", 308, 30, 1, 300, "+0 +1 | 0 0 2 0 0 0 | 0 0"},
    {"308 r 37: in no rule", 308, 37, 1, 1000, kNothing},
    {"321 r 50: A neutral", 321, 50, 1, 0, "+0 +0 | 2 0 0 0 0 0 | 0 0"},
    {"321 r 60: A forward", 321, 60, 1, 0, "+1 +0 | 2 0 0 0 0 0 | 0 0"},
    {"321 r 82 with spirit 400 and the opponent on the floor: A down", 321, 82, 1, 400,
     "+0 +1 | 2 0 0 0 0 0 | 0 0"},
    {"401 r 5 with spirit 399: nothing (the C down needs 400 too)", 401, 5, 1, 399, kNothing},
    {"401 r 5 with spirit 400: C down", 401, 5, 1, 400, "+0 +1 | 0 0 2 0 0 0 | 0 0"},
    {"400 r 97, card 209 hit at dx 250: card", 400, 97, 1, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {209}, 400.0f, 1, 250},
    {"400 r 97, card 209 hit at dx 300: nothing", 400, 97, 1, 0, kNothing, {209}, 400.0f, 1, 300},
    {"402 r 97, card 200: no card rule", 402, 97, 1, 0, kNothing, {200}},
    {"405 r 10 at dy 150: nothing (236B needs dy below 150)", 405, 10, 1, 400, kNothing, {}, 400.0f, 1, 120, 0.0f,
     150.0f},
    {"406 r 31 at dy 50: 214B", 406, 31, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 0 20", {}, 400.0f, 1, 120, 0.0f, 50.0f},
    {"404 r 97, card 201: card", 404, 97, 1, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {201}},
    {"411 r 5 with spirit 400: 236B", 411, 5, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 0 2"},
    {"410 r 97, card 208: card", 410, 97, 1, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {208}},
    {"414 r 5 with spirit 599: nothing", 414, 5, 1, 599, kNothing},
    {"414 r 17: in no rule", 414, 17, 1, 1000, kNothing},
    {"414 r 22 with spirit 600: 421B", 414, 22, 1, 600, "+0 +0 | 0 0 0 0 0 0 | 0 2000"},
    {"416 r 27 with spirit 600: 421C", 416, 27, 1, 600, "+0 +0 | 0 0 0 0 0 0 | 0 4000"},
    {"416 r 5: nothing", 416, 5, 1, 1000, kNothing},
    {"403 has no row", 403, 0, 0, 1000, kNothing, {200}},
};

// Runs a single frame for each row and compares the whole written input, so a rule that presses
// something extra fails as surely as one that presses nothing. All rows share one fighter, so
// every field a row depends on is set again before the call.
TEST_F(ComputerVantor, FollowUpRowsPressByRollSpiritAndSituation) {
    for (const FollowUpCase& c : kFollowUps) {
        SCOPED_TRACE(c.name);
        Place(c.x, c.y, c.direction, c.x + static_cast<float>(c.direction * c.dx), c.opponentY);
        self.action = c.action;
        Memory(Vantor::kAiRoll) = c.roll;
        self.hitResult = c.hitResult;
        self.spirit = c.spirit;
        self.skillLevels[5] = c.secondSlotLevel;
        self.skillLevels[7] = c.risingLevel;
        // The call clears the buttons and commands but leaves the stick as it was, so a direction
        // from the previous row would show up in this one.
        self.stickX = 0;
        self.stickY = 0;
        SetHand(c.hand);
        HoldOutsidePlan();
        SeedRandom(1);
        EXPECT_EQ(Run(), 1u) << "the spirit draw alone: the roll is set";
        EXPECT_EQ(Inputs(), c.inputs);
        // Pressing a follow-up does not use up the roll; the same value goes on to serve the next
        // frames of the move.
        EXPECT_EQ(Memory(Vantor::kAiRoll), c.roll);
    }
}

// Walks one move through the contact results 0, 3, 1, 3, 2 and 0. The number of draws tells a kept
// roll from a new one: one draw is the spirit alone, two mean that the roll was drawn as well.
TEST_F(ComputerVantor, TheRollIsDrawnOnTheFirstTouchAndKeptUntilTheMoveStopsTouching) {
    HoldOutsidePlan();
    self.action = 301;
    self.spirit = 0;
    self.hitResult = 0;
    SeedRandom(3);
    EXPECT_EQ(Run(), 1u);
    EXPECT_EQ(Memory(Vantor::kAiRoll), 0);

    self.hitResult = 3;  // a clash draws nothing
    EXPECT_EQ(Run(), 1u);
    EXPECT_EQ(Memory(Vantor::kAiRoll), 0);

    // The first touch draws the roll after the spirit draw; it is the roll of this frame's rules.
    self.hitResult = 1;
    std::vector<int32_t> drawn;
    // The second draw is R(100) held to 30 to 64, inside the A forward rule of 301 that ends at
    // 65, so the expected input is the same whichever value comes. The roll is stored as drawn,
    // without the 1 that the dash adds.
    RunWith({Any(1000), {100, 30, 64}}, &drawn);
    EXPECT_EQ(Memory(Vantor::kAiRoll), drawn[1]);
    EXPECT_EQ(Inputs(), "+1 +0 | 2 0 0 0 0 0 | 0 0");

    // Before the first touch a clash left the roll at 0; after it, a clash leaves the drawn value
    // alone.
    self.hitResult = 3;
    EXPECT_EQ(Run(), 1u) << "kept through a clash";
    self.hitResult = 2;
    EXPECT_EQ(Run(), 1u) << "and while the move touches";
    EXPECT_EQ(Memory(Vantor::kAiRoll), drawn[1]);
    self.hitResult = 0;
    Run();
    EXPECT_EQ(Memory(Vantor::kAiRoll), 0);
}

TEST_F(ComputerVantor, WithTooLittleSpiritARollInAFollowUpsRangeGivesNothingForTheWholeMove) {
    HoldOutsidePlan();
    self.action = 302;
    // One short of the 400 that 236B costs in the rows for 302 with roll 70.
    self.spirit = 399;
    self.hitResult = 1;
    RunWith({Any(1000), {100, 65, 75}});  // the 236B range
    // The kept roll matters here because a new one could land in a cheaper rule: 302 with roll 10
    // presses B from spirit 300, which 399 would pay for.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(Run(), 1u) << "the roll is not drawn again";
        EXPECT_EQ(Inputs(), kNothing);
    }
}

// Covers the dash in three steps: the roll made from afar, the low roll that rules out attacks,
// and the distance rules with their own draws. Unlike the follow-ups, these rules draw again on
// the frame they are tried, after the spirit draw.
TEST_F(ComputerVantor, TheDashRollsOnlyFromAfarAndAttacksByDistance) {
    HoldOutsidePlan();
    self.action = 200;
    // From 700 away the roll is 1 + R(100); at 51 or more the dash may attack, here at 700 none
    // of the rules' distances holds.
    opponent.x = 1100.0f;
    std::vector<int32_t> drawn;
    RunWith({Any(1000), Any(100)}, &drawn);
    // R(100) gives 0 to 99, so the stored roll is 1 to 100 and can never be mistaken for the 0 of
    // no roll.
    EXPECT_EQ(Memory(Vantor::kAiRoll), drawn[1] + 1);
    EXPECT_EQ(Inputs(), kNothing);

    // A rolled 1 to 49 attacks with nothing however close the opponent comes.
    Memory(Vantor::kAiRoll) = 49;
    // Close enough for the first attack rule, yet the single draw below shows that a low roll
    // stops the call before that rule makes its draw.
    opponent.x = 500.0f;
    SeedRandom(1);
    EXPECT_EQ(Run(), 1u);
    EXPECT_EQ(Inputs(), kNothing);

    struct DashCase {
        const char* name;
        int32_t dx;
        float opponentY;
        // The order matters: a rule whose draw fails hands over to the next one that fits, which
        // then draws for itself. An empty list means that no rule got as far as drawing.
        std::vector<Want> draws;  // after the spirit draw
        const char* inputs;
    };
    // The first rule covers distances below 220, hence 219 and 220. It draws before it looks at
    // the opponent's height, so the row 50 up still spends a draw; the B forward rule looks at the
    // height first, so dy 80 spends none.
    const DashCase cases[] = {
        {"close: A forward", 219, 0.0f, {Below(85)}, "+1 +0 | 2 0 0 0 0 0 | 0 0"},
        {"at 219 the draw fails: C forward's own draw follows", 219, 0.0f, {NotBelow(85), Below(50)},
         "+1 +0 | 0 0 2 0 0 0 | 0 0"},
        {"at 150 the draw fails: nothing else fits", 150, 0.0f, {NotBelow(85)}, kNothing},
        {"close over an opponent 50 up: the draw comes first, then nothing", 100, 50.0f, {Below(85)}, kNothing},
        {"at 220 the first rule is skipped and C forward follows", 220, 0.0f, {Below(50)},
         "+1 +0 | 0 0 2 0 0 0 | 0 0"},
        {"at 500: B forward", 500, 79.0f, {Below(50)}, "+1 +0 | 0 2 0 0 0 0 | 0 0"},
        {"at 500 with dy 80: nothing, and no draw", 500, 80.0f, {}, kNothing},
        {"at 380: in no rule's distance", 380, 0.0f, {}, kNothing},
    };
    for (const DashCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A roll that is set and high enough to attack, so the draws after the spirit belong to
        // the distance rules alone.
        Memory(Vantor::kAiRoll) = 100;
        self.stickX = 0;
        opponent.x = self.x + static_cast<float>(c.dx);
        opponent.y = c.opponentY;
        std::vector<Want> draws = {Any(1000)};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        RunWith(draws);
        EXPECT_EQ(Inputs(), c.inputs);
    }

    // Facing away, a dash never attacks.
    self.direction = -1;
    self.stickX = 0;
    // At 100 the first rule's distance holds, so only the facing is left to stop the attack, and
    // the single draw shows it is tested before the draw against 85.
    opponent.x = self.x + 100.0f;
    opponent.y = 0.0f;
    SeedRandom(1);
    EXPECT_EQ(Run(), 1u);
    EXPECT_EQ(Inputs(), kNothing);
}

// Starts from a stick, buttons and commands that are all in use, so that what the call clears can
// be told from what it leaves.
TEST_F(ComputerVantor, AgainstAKnockedOutOpponentOnlyTheClearingRuns) {
    opponent.life = 0;
    self.stickX = 1;
    self.stickY = -1;
    for (int32_t& button : self.buttons)
        button = 2;
    self.movementCommands = 0x5;
    self.specialCommands = 0x7;
    self.action = 320;  // a move with follow-ups: they do not run
    // The countdown still runs in this state: 3 becomes 2.
    Memory(Vantor::kAiTimer) = 3;
    SeedRandom(77);
    // Draws the value ahead of time; seeding with 77 again below makes the call draw the same one,
    // which it must leave in kAiCounter.
    const int16_t spiritDraw = static_cast<int16_t>(RandomInt(1000));
    SeedRandom(77);
    EXPECT_EQ(Run(), 1u) << "the spirit draw alone";
    EXPECT_EQ(Inputs(), "+1 -1 | 0 0 0 0 0 0 | 0 0") << "the stick keeps its value";
    EXPECT_EQ(Memory(Vantor::kAiTimer), 2);
    EXPECT_EQ(Memory(Vantor::kAiCounter), spiritDraw);
}

// Checks both outcomes of the press draw on exact seeds first, then the press rate over many
// frames. The counters must be cleared in either case, not just when A is pressed.
TEST_F(ComputerVantor, HurtFightersClearThePlanAndRollsAndNowAndThenPressA) {
    // A knocked-out opponent ends the call after the hurt rule, so its draws are all there is.
    opponent.life = 0;
    for (const bool presses : {false, true}) {
        SCOPED_TRACE(presses ? "the press" : "no press");
        self.action = 60;
        Memory(Vantor::kAiRoll) = 40;
        Memory(Vantor::kAiPlan) = 9;
        Memory(Vantor::kAiStep) = 33;
        Memory(Vantor::kAiIdleRoll) = 12;
        // Well above 1, so that the 0 expected below can only come from clearing and not from the
        // countdown by one.
        Memory(Vantor::kAiTimer) = 20;
        self.stickX = 0;
        // The draws: RandomU32 modulo 100 at most 10, then the stick R(3) - 1, then the spirit.
        uint32_t seed = 1;
        // Searches for a seed whose draws take the wanted branch. For the press it also asks for
        // RandomInt(3) to give 0, which makes the stick 0 - 1 = -1, the direction expected below.
        for (;; ++seed) {
            SeedRandom(seed);
            // Must repeat the call's own draws in the same order, or the seed found would lead to
            // another branch. Values 0 to 10 pass, which is 11 in 100.
            const bool press = RandomU32() % 100 <= 10;
            if (press == presses && (!press || RandomInt(3) == 0))
                break;
        }
        // The search has already used up draws from this seed, so it is set again before the call.
        SeedRandom(seed);
        // Without a press the stick is not drawn, leaving the press draw and the spirit draw; a
        // press adds the third.
        EXPECT_EQ(Run(), presses ? 3u : 2u);
        for (const Vantor::ComputerCounter counter :
             {Vantor::kAiRoll, Vantor::kAiPlan, Vantor::kAiStep, Vantor::kAiIdleRoll, Vantor::kAiTimer})
            EXPECT_EQ(Memory(counter), 0) << "counter " << counter;
        EXPECT_EQ(Inputs(), presses ? "-1 +0 | 1 0 0 0 0 0 | 0 0" : kNothing) << "a first-frame press of A";
    }

    // About 11 frames in 100 press.
    SeedRandom(1234);
    int presses = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        Run();
        // Counts only the value 1. The call clears the buttons each frame, so a press is not
        // carried over and counted twice.
        presses += self.buttons[0] == 1 ? 1 : 0;
    }
    // 3000 frames at 11 in 100 give 330 on average with a spread of about 17, so the limits of 60
    // either way leave about three and a half times that.
    EXPECT_GT(presses, 270);
    EXPECT_LT(presses, 390);
}

}  // namespace
}  // namespace vantor_test
