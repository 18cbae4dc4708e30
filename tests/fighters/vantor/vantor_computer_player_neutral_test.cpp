// Vantor's computer player: the neutral rules, the plan chooser and the running plans, with the
// shared generator steered to known draws.

#include "vantor_computer_player_fixture.h"

namespace vantor_test {
namespace {

using ComputerVantorNeutral = VantorComputerPlayerFixture;

// Facing right, the dash-in pushes the stick to +1 and writes 1 in the first command word. Facing
// left it writes -1 and 2, as the direction -1 row of plan 100 in kPlanCases shows, so this string
// fits only rows where Vantor faces right.
constexpr const char* kDashIn = "+1 +0 | 0 0 0 0 0 0 | 1 0";  // the dash-in's first frame, standing

// A draw of RandomInt(1000) at most k.
Want AtMost(int32_t k) { return {1000, 0, k}; }

// The neutral rules of one situation: Vantor at x 400 facing right (the wall behind is far), a
// pause keeping the chooser out; the draws after the spirit draw and the neutral roll.
struct NeutralCase {
    const char* name;
    // 0 is the floor and larger values are higher. The dy in a row's name is the gap between the
    // two heights: y 190 against opponentY 0 is dy 190.
    float y;
    float opponentY;
    // Added to Vantor's x of 400, so a positive value puts the opponent in front of him.
    int32_t dx;
    int16_t spirit;
    // The rules draw in a fixed order and a failed draw passes on to the next rule, so an entry's
    // position decides which rule it steers. AtMost(10) covers 0 to 10, which makes NotBelow(11)
    // its exact opposite. Adding, removing or reordering a rule in the computer player shifts the
    // meaning of the entries after it.
    std::vector<Want> draws;
    // Stick x and y, then six button columns, then two command words. In the rows below, A, B and
    // C are the first three columns and the card is the sixth, with 2 for a press. Stick y +1 is
    // down.
    const char* inputs;
    // The fields from here on have defaults but are filled by position, so a row that expects plan
    // 100 must also spell out the hand, the spirit draw, both velocities and the level.
    std::vector<int16_t> hand = {};
    // Rules tied to spirit run when this draw is not above the spirit. At spirit 500, a draw of
    // 501 to 999 writes nothing, while 0 to 500 lets C down through. At spirit 0 only a draw of
    // exactly 0 passes, hence the Exactly(1000, 0) row.
    Want spiritDraw = Any(1000);
    // Movement changes the reach of an air attack. At dx 200 and dy 99, vx 3 with vy 4 brings out
    // A, while the row with the same places and no speed gets nothing.
    float vx = 0.0f;
    float vy = 0.0f;
    // Goes into skillLevels[7]. At dx 80 and spirit 800 a second draw below 10 gives 421B at level
    // 0. At level 1 the same draw is spent without a move, and the next one plays card 214.
    int8_t risingLevel = 0;
    int16_t plan = 0;  // after the call
};

// A passed draw is not enough by itself, since the rule's other conditions must hold too. At dx
// 200 and spirit 599 both draws below 20 are spent on the 421 rules without a move, and the fourth
// draw then gives A. At spirit 1000, with the first four draws failing, the fifth (below 125)
// gives A with the stick down.
const NeutralCase kNeutralCases[] = {
    // Both on the floor.
    {"floor, dx 80: A", 0, 0, 80, 1000, {Below(75)}, "+0 +0 | 2 0 0 0 0 0 | 0 0"},
    {"floor, dx 80, A's draw fails: 421B at spirit 800", 0, 0, 80, 800, {NotBelow(75), Below(10)},
     "+0 +0 | 0 0 0 0 0 0 | 0 2000"},
    {"floor, dx 80, rising skill learned: the 421B rule still draws before the card rule", 0, 0, 80, 800,
     {NotBelow(75), Below(10), Below(10)}, "+0 +0 | 0 0 0 0 0 2 | 0 0", {214}, Any(1000), 0, 0, 1},
    {"floor, dx 80 at spirit 801 above the spirit draw: nothing", 0, 0, 80, 801,
     {NotBelow(75), Below(10), Any(1000)}, kNothing, {}, {1000, 802, 999}},
    {"floor, dx 200: the dash-in", 0, 0, 200, 1000, {Below(75), Any(20)}, kDashIn, {}, Any(1000), 0, 0, 0, 100},
    {"floor, dx 350: no dash-in", 0, 0, 350, 0, {Below(75), AtMost(10), AtMost(10)}, kNothing, {}, {1000, 1, 999}},
    {"floor, dx 200: 421B at spirit 600", 0, 0, 200, 600, {NotBelow(75), Below(20)}, "+0 +0 | 0 0 0 0 0 0 | 0 2000"},
    {"floor, dx 200 at spirit 599: the 421 rules fail, A", 0, 0, 200, 599,
     {NotBelow(75), Below(20), Below(20), Below(100)}, "+0 +0 | 2 0 0 0 0 0 | 0 0"},
    {"floor, dx 200: A down from the fourth draw", 0, 0, 200, 1000,
     {NotBelow(75), NotBelow(20), NotBelow(20), NotBelow(100), Below(125)}, "+0 +1 | 2 0 0 0 0 0 | 0 0"},
    {"floor, dx 150: A forward-down after the in-turn rules", 0, 0, 150, 1000,
     {NotBelow(75), NotBelow(20), NotBelow(20), NotBelow(100), NotBelow(125), NotBelow(50), AtMost(50)},
     "+1 +1 | 2 0 0 0 0 0 | 0 0"},
    {"floor, dx 150: below 180 the spirit rules stop after B down", 0, 0, 150, 1000,
     {NotBelow(75), NotBelow(20), NotBelow(20), NotBelow(100), NotBelow(125), NotBelow(50), NotBelow(51),
      NotBelow(6)},
     kNothing},
    {"floor, dx 300, card 210: card", 0, 0, 300, 1000, {NotBelow(75), Below(10)}, "+0 +0 | 0 0 0 0 0 2 | 0 0",
     {210}},
    {"floor, dx 300, card 201: the 210 rule draws first", 0, 0, 300, 1000, {NotBelow(75), Any(1000), Below(10)},
     "+0 +0 | 0 0 0 0 0 2 | 0 0", {201}},
    {"floor, dx 200, card 206: card", 0, 0, 200, 1000, {NotBelow(75), Below(10)}, "+0 +0 | 0 0 0 0 0 2 | 0 0",
     {206}},
    {"floor, dx 400: 214B at spirit 400", 0, 0, 400, 400, {Any(1000), AtMost(10)}, "+0 +0 | 0 0 0 0 0 0 | 0 20"},
    {"floor, dx 400: 214C", 0, 0, 400, 400, {Any(1000), NotBelow(11), AtMost(10)},
     "+0 +0 | 0 0 0 0 0 0 | 0 40"},
    {"floor, dx 400, spirit 0 below the spirit draw: nothing", 0, 0, 400, 0, {Any(1000), Any(1000), Any(1000)},
     kNothing, {}, {1000, 1, 999}},
    {"floor, dx 400, spirit 0 and a spirit draw of 0: the spirit rules draw", 0, 0, 400, 0,
     {Any(1000), Any(1000), Any(1000), NotBelow(6), NotBelow(11), NotBelow(6)}, kNothing, {}, Exactly(1000, 0)},
    {"floor, dx 400: B neutral", 0, 0, 400, 1000, {Any(1000), NotBelow(11), NotBelow(11), NotBelow(6), AtMost(10)},
     "+0 +0 | 0 2 0 0 0 0 | 0 0"},
    {"floor, dx 400: C neutral last", 0, 0, 400, 1000,
     {Any(1000), NotBelow(11), NotBelow(11), NotBelow(6), NotBelow(11), AtMost(5)}, "+0 +0 | 0 0 2 0 0 0 | 0 0"},
    // On the floor, the opponent in the air.
    {"anti-air, dx 300: 214B at spirit 600", 0, 100, 300, 600, {AtMost(5)}, "+0 +0 | 0 0 0 0 0 0 | 0 20"},
    {"anti-air, dx 80, dy 70: 421B", 0, 70, 80, 0, {Below(5)}, "+0 +0 | 0 0 0 0 0 0 | 0 2000"},
    {"anti-air, dx 100, dy 300: 421C", 0, 300, 100, 0, {Below(5)}, "+0 +0 | 0 0 0 0 0 0 | 0 4000"},
    {"anti-air, dx 200, dy 50: the dash-in", 0, 50, 200, 1000, {Below(75), Any(20)}, kDashIn, {}, Any(1000), 0, 0,
     0, 100},
    {"anti-air, dx 200, card 200 with dy 150: the draw, then no card", 0, 150, 200, 0,
     {Any(1000), Below(20), Any(1000), Any(1000), Any(1000)}, kNothing, {200}, {1000, 1, 999}},
    {"anti-air, dx 200, dy 120: A forward-down", 0, 120, 200, 1000, {Any(1000), NotBelow(10), Any(1000), Below(10)},
     "+1 +1 | 2 0 0 0 0 0 | 0 0"},
    {"anti-air, dx 100, dy 100 above the spirit draw: nothing", 0, 100, 100, 500, {Any(1000), NotBelow(10)},
     kNothing, {}, {1000, 501, 999}},
    {"anti-air, dx 100, dy 100 within the spirit draw: C down", 0, 100, 100, 500,
     {Any(1000), NotBelow(10), AtMost(5)}, "+0 +1 | 0 0 2 0 0 0 | 0 0", {}, {1000, 0, 500}},
    // In the air, the opponent on the floor.
    {"air, dx 300, dy 50, card 201: card", 50, 0, 300, 1000, {Below(10)}, "+0 +0 | 0 0 0 0 0 2 | 0 0", {201}},
    {"air rising forward, dx 200, dy 99: A within the doubled reach", 99, 0, 200, 1000,
     {NotBelow(6), NotBelow(6), Below(50)}, "+0 +0 | 2 0 0 0 0 0 | 0 0", {}, Any(1000), 3.0f, 4.0f},
    {"air still, dx 200: out of both A's reaches", 99, 0, 200, 1000, {NotBelow(6), NotBelow(6)}, kNothing},
    {"air falling, dx 100, dy 190: A down within the fall's height", 190, 0, 100, 1000, {Below(75)},
     "+0 +1 | 2 0 0 0 0 0 | 0 0", {}, Any(1000), 0.0f, -4.0f},
    {"air, dx 100, dy 190 not falling: nothing near", 190, 0, 100, 0, {}, kNothing, {}, {1000, 1, 999}},
    {"air, dx 400, dy 150: the aimed B goes on to C", 150, 0, 400, 1000,
     {NotBelow(6), NotBelow(6), Below(50), Below(20)}, "+0 +0 | 0 2 2 0 0 0 | 0 0"},
    {"air, dx 250, dy 250: the aimed B, then C down", 250, 0, 250, 1000,
     {NotBelow(6), NotBelow(6), Below(50), Below(25)}, "+0 +1 | 0 2 2 0 0 0 | 0 0"},
    // Both in the air.
    {"both in the air: 421B at spirit 600", 100, 100, 400, 600, {Below(10)}, "+0 +0 | 0 0 0 0 0 0 | 0 2000"},
    {"both in the air, dx 150, the opponent 50 higher: A forward", 100, 150, 150, 1000,
     {NotBelow(10), NotBelow(10), NotBelow(75), Below(75)}, "+1 +0 | 2 0 0 0 0 0 | 0 0"},
    {"both in the air, dx 600 above the spirit draw: the shots need no spirit", 100, 100, 600, 100,
     {Any(1000), Any(1000), Below(50), NotBelow(20)}, "+0 +0 | 0 2 0 0 0 0 | 0 0", {}, {1000, 101, 999}},
    {"both in the air, dx 130, card 200: card", 100, 200, 130, 1000, {Below(20)}, "+0 +0 | 0 0 0 0 0 2 | 0 0",
     {200}},
};

// Runs one frame per row and compares the written input, the plan, the stored roll and the timer.
// All rows share the fixture's one fighter, so each value a row depends on is written again before
// the call.
TEST_F(ComputerVantorNeutral, NeutralRulesBySituationDistanceAndDraws) {
    for (const NeutralCase& c : kNeutralCases) {
        SCOPED_TRACE(c.name);
        Place(400.0f, c.y, 1, 400.0f + static_cast<float>(c.dx), c.opponentY);
        self.vx = c.vx;
        self.vy = c.vy;
        self.spirit = c.spirit;
        self.skillLevels[7] = c.risingLevel;
        self.stickX = 0;
        self.stickY = 0;
        SetHand(c.hand);
        Memory(Vantor::kAiPlan) = 0;
        // Counted down once during the call, which gives the 29 expected below for rows that start
        // no plan.
        Memory(Vantor::kAiTimer) = 30;
        // The first two draws come before any rule: the spirit draw, which a row may narrow, and
        // the neutral roll, which is left free and checked through kAiIdleRoll.
        std::vector<Want> draws = {c.spiritDraw, Any(100)};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        std::vector<int32_t> drawn;
        RunWith(draws, &drawn);
        EXPECT_EQ(Inputs(), c.inputs);
        EXPECT_EQ(Memory(Vantor::kAiPlan), c.plan);
        EXPECT_EQ(Memory(Vantor::kAiIdleRoll), drawn[1]);
        // The dash-in sets its own time from its last draw, 10 plus a value from 0 to 19: a draw
        // of 7 gives 17. This works because Any(20) is the final entry of the dash-in rows, so
        // drawn.back() is that draw.
        EXPECT_EQ(Memory(Vantor::kAiTimer), c.plan == 100 ? 10 + drawn.back() : 29);
    }
}

// Uses the dx 80 floor situation, where a draw below 75 is enough for A, so the A button alone
// tells whether the rules ran.
TEST_F(ComputerVantorNeutral, NeutralRulesRunOnlyFacingAnOpponentWhoIsNotReeling) {
    struct Case {
        const char* name;
        int8_t direction;
        int16_t opponentAction;
        bool runs;
    };
    // The reeling actions are 96 to 139 inclusive. The rows test both ends and the neighbours just
    // outside, 95 and 140, so a bound moved by one fails here.
    const Case cases[] = {
        {"facing, standing opponent", 1, 0, true},
        {"facing, opponent in action 95", 1, 95, true},
        {"facing, opponent reeling in 96", 1, 96, false},
        {"facing, opponent reeling in 139", 1, 139, false},
        {"facing, opponent in action 140", 1, 140, true},
        {"facing away", -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The opponent stays on the right at x 480, so direction -1 turns Vantor's back to him.
        Place(400.0f, 0.0f, c.direction, 480.0f, 0.0f);
        opponent.action = c.opponentAction;
        self.stickX = 0;
        Memory(Vantor::kAiTimer) = 30;
        // The third draw is listed only where the rules run, because it belongs to the first of
        // them, the A rule.
        if (c.runs)
            RunWith({Any(1000), Any(100), Below(75)});
        else
            RunWith({Any(1000), Any(100)});  // the neutral roll is drawn all the same
        EXPECT_EQ(self.buttons[0], c.runs ? 2 : 0);
    }
}

// Plan 1 writes stick +1 on each frame. That input must come through unchanged by the neutral
// rules, yet a follow-up to a move in progress may still add a button to it.
TEST_F(ComputerVantorNeutral, ARunningPlanKeepsTheNeutralRulesOutButNotTheFollowUps) {
    // Point blank, where the neutral game would press A three frames in four.
    Place(400.0f, 0.0f, 1, 450.0f, 0.0f);
    Memory(Vantor::kAiPlan) = 1;
    // Longer than the 21 calls made below, so the plan does not run out during the test.
    Memory(Vantor::kAiTimer) = 30;
    // A neutral roll would overwrite this value, so finding it still 0 after the loop backs up the
    // draw count.
    Memory(Vantor::kAiIdleRoll) = 0;
    for (int frame = 0; frame < 20; ++frame) {
        // A different seed on each frame keeps the result from depending on one lucky draw. Run
        // returns the number of draws made.
        SeedRandom(static_cast<uint32_t>(frame + 1));
        EXPECT_EQ(Run(), 1u) << "the spirit draw alone: no neutral roll either";
        EXPECT_EQ(Inputs(), "+1 +0 | 0 0 0 0 0 0 | 0 0");
    }
    EXPECT_EQ(Memory(Vantor::kAiIdleRoll), 0);
    // A 320 that has not touched presses A through the plan.
    self.action = 320;
    Run();
    // The stick still carries the plan's +1, and the 2 in the first button column is the
    // follow-up's A.
    EXPECT_EQ(Inputs(), "+1 +0 | 2 0 0 0 0 0 | 0 0");
}

// The chooser: Vantor at x 400 (open) or 200 (the wall behind near) facing right, or at 800 facing
// left; the opponent reeling keeps the neutral rules out.
struct ChooserCase {
    const char* name;
    // The two heights pick the situation (both on the floor, one in the air, both in the air), and
    // their difference decides some of the height limits.
    float y;
    float opponentY;
    // Distance in front of Vantor. The test multiplies it by the direction, so a row facing left
    // puts the opponent on his left.
    int32_t dx;
    // The chooser's draw from 0 to 99, forced to this exact value. Together with situation,
    // distance and wall it selects the plan.
    int32_t step;  // aiStep
    // Plans 1 and 2 are fixed stick directions, +1 and -1, so walking back is 2 when facing right
    // and 1 when facing left. Jumps, dashes and flight are relative to the facing: forward dash is
    // 9 on either side.
    int16_t plan;
    // A nonzero range means one more draw, and the plan's time becomes timerBase plus that draw.
    // Range 30 with base 15 gives 15 to 44 frames. The jump plans use 0 because they end on
    // leaving the floor, not on time.
    int8_t timerRange;  // 0: the timer is left alone (-1 after the frame's count)
    int8_t timerBase = 0;
    float x = 400.0f;
    int8_t direction = 1;
};

// Rows often come in pairs that differ only in x. On the floor at dx 80, step 42 waits from x 400
// but jumps forward from here.
constexpr float kCornered = 200.0f;

// The rows sit on the edges of the distance bands: up to 90, up to 240, below 520 and from 520.
// Heights are tested the same way: at step 3, dy 100 waits and dy 101 jumps, and at step 8, dy 199
// waits and dy 200 high jumps.
const ChooserCase kChooserCases[] = {
    // Both on the floor.
    {"floor <= 90, step 5: jump up", 0, 0, 80, 5, 4, 0},
    {"floor <= 90, step 42 open: wait", 0, 0, 80, 42, 0, 10},
    {"floor <= 90, step 42 cornered: jump forward", 0, 0, 80, 42, 3, 0, 0, kCornered},
    {"floor <= 90, step 47 cornered: high jump forward", 0, 0, 90, 47, 6, 0, 0, kCornered},
    {"floor <= 90, step 60: walk back facing right", 0, 0, 80, 60, 2, 30, 15},
    {"floor <= 90, step 60: walk back facing left", 0, 0, 80, 60, 1, 30, 15, 800.0f, -1},
    {"floor <= 90, step 80 open: back dash", 0, 0, 80, 80, 10, 30},
    {"floor <= 90, step 80 cornered: wait", 0, 0, 80, 80, 0, 10, 0, kCornered},
    {"floor <= 90, step 95: wait", 0, 0, 80, 95, 0, 10},
    {"floor to 240, step 19: wait", 0, 0, 91, 19, 0, 10},
    {"floor to 240, step 22 open: wait", 0, 0, 200, 22, 0, 10},
    {"floor to 240, step 22 cornered: jump forward", 0, 0, 200, 22, 3, 0, 0, kCornered},
    {"floor to 240, step 35: walk forward facing left", 0, 0, 200, 35, 2, 30, 15, 800.0f, -1},
    {"floor to 240, step 50: forward dash facing left", 0, 0, 240, 50, 9, 30, 15, 800.0f, -1},
    {"floor to 240, step 75: back dash", 0, 0, 200, 75, 10, 30},
    {"floor below 520, step 19: wait", 0, 0, 241, 19, 0, 10},
    {"floor below 520, step 35 cornered: high jump forward", 0, 0, 300, 35, 6, 0, 0, kCornered},
    {"floor below 520, step 60: forward dash", 0, 0, 519, 60, 9, 30},
    {"floor below 520, step 82: walk back", 0, 0, 300, 82, 2, 30, 10},
    {"floor from 520, step 20: jump forward", 0, 0, 520, 20, 3, 0},
    {"floor from 520, step 50: forward dash", 0, 0, 700, 50, 9, 30, 60},
    {"floor from 520, step 81 open: walk back", 0, 0, 600, 81, 2, 30, 15},
    {"floor from 520, step 81 cornered: wait", 0, 0, 600, 81, 0, 10, 0, kCornered},
    {"floor from 520, step 95: wait", 0, 0, 600, 95, 0, 10},
    // On the floor, the opponent in the air.
    {"anti-air <= 90, step 3 at dy 100: wait", 0, 100, 80, 3, 0, 10},
    {"anti-air <= 90, step 3 at dy 101: jump up", 0, 101, 80, 3, 4, 0},
    {"anti-air <= 90, step 8 at dy 199: wait", 0, 199, 80, 8, 0, 10},
    {"anti-air <= 90, step 8 at dy 200: high jump up", 0, 200, 80, 8, 7, 0},
    {"anti-air <= 90, step 30 cornered at dy 250: forward dash", 0, 250, 80, 30, 9, 30, 15, kCornered},
    {"anti-air <= 90, step 30 open at dy 250: wait", 0, 250, 80, 30, 0, 10},
    {"anti-air <= 90, step 60: walk back", 0, 50, 80, 60, 2, 30, 15},
    {"anti-air <= 90, step 72: back dash", 0, 50, 80, 72, 10, 30},
    {"anti-air to 240, step 3 at dy 50: jump up", 0, 50, 200, 3, 4, 0},
    {"anti-air to 240, step 50 cornered at dy 400: forward dash", 0, 400, 200, 50, 9, 30, 15, kCornered},
    {"anti-air to 240, step 50 cornered at dy 399: walk back", 0, 399, 200, 50, 2, 30, 15, kCornered},
    {"anti-air below 520, step 35: wait", 0, 50, 300, 35, 0, 10},
    {"anti-air below 520, step 45 cornered: jump forward", 0, 50, 300, 45, 3, 0, 0, kCornered},
    {"anti-air below 520, step 85: walk back", 0, 50, 300, 85, 2, 40, 10},
    {"anti-air below 520, step 95: back dash", 0, 50, 300, 95, 10, 10},
    {"anti-air from 520, step 60: forward dash", 0, 50, 600, 60, 9, 30, 45},
    {"anti-air from 520, step 97: wait", 0, 50, 600, 97, 0, 10},
    // In the air, the opponent on the floor.
    {"air <= 90, step 50 at dy 151: back dash", 151, 0, 80, 50, 10, 30},
    {"air <= 90, step 50 at dy 150: wait", 150, 0, 80, 50, 0, 60},
    {"air <= 90, step 10 cornered at dy 201: forward dash", 201, 0, 80, 10, 9, 30, 15, kCornered},
    {"air <= 90, step 10 cornered at dy 200: wait", 200, 0, 80, 10, 0, 60, 0, kCornered},
    {"air <= 90, step 40 cornered: flight forward-up", 100, 0, 80, 40, 11, 30, 15, kCornered},
    {"air <= 90, step 40 open: wait", 100, 0, 80, 40, 0, 60},
    {"air to 240, step 10 open: wait", 150, 0, 200, 10, 0, 40},
    {"air to 240, step 10 cornered at dy 101: forward dash", 101, 0, 200, 10, 9, 30, 0, kCornered},
    {"air to 240, step 50: forward dash", 50, 0, 200, 50, 9, 30, 20},
    {"air to 240, step 60: back dash", 50, 0, 200, 60, 10, 30},
    {"air below 520, step 5: forward dash", 50, 0, 300, 5, 9, 15, 15},
    {"air below 520, step 22: flight up", 50, 0, 300, 22, 12, 30, 20},
    {"air below 520, step 30: wait", 50, 0, 300, 30, 0, 10},
    {"air below 520, step 60: back dash", 50, 0, 300, 60, 10, 20, 15},
    {"air from 520, step 37: back dash", 50, 0, 600, 37, 10, 30, 10},
    {"air from 520, step 50: wait", 50, 0, 600, 50, 0, 10},
    // Both in the air.
    {"both air <= 90, step 3: back dash", 100, 100, 80, 3, 10, 30},
    {"both air <= 90, step 7, the opponent 400 higher: flight up", 100, 500, 80, 7, 12, 30, 15},
    {"both air <= 90, step 7, the opponent 320 higher: wait", 100, 420, 80, 7, 0, 60},
    {"both air <= 90, step 20, the opponent higher: forward dash", 100, 500, 80, 20, 9, 30},
    {"both air <= 90, step 26, the opponent 400 lower: flight down", 500, 100, 80, 26, 17, 20, 5},
    {"both air <= 90, step 37, the opponent lower: back dash", 500, 100, 80, 37, 10, 30},
    {"both air <= 90, step 26, the opponent higher: wait", 100, 500, 80, 26, 0, 60},
    {"both air to 240, step 5 cornered, the opponent lower: flight forward-up", 300, 100, 200, 5, 11, 30, 15,
     kCornered},
    {"both air to 240, step 5 cornered, the opponent higher: wait", 100, 300, 200, 5, 0, 60, 0, kCornered},
    {"both air to 240, step 20 cornered at dy 151: forward dash", 100, 251, 200, 20, 9, 30, 0, kCornered},
    {"both air to 240, step 20 open: wait", 100, 251, 200, 20, 0, 60},
    {"both air to 240, step 46: flight down", 100, 150, 200, 46, 17, 20, 5},
    {"both air to 240, step 52: flight back-down", 100, 150, 200, 52, 18, 20, 5},
    {"both air below 520, step 7: back dash", 100, 150, 300, 7, 10, 30},
    {"both air below 520, step 20: wait", 100, 150, 300, 20, 0, 40},
    {"both air from 520, step 5: back dash", 100, 150, 600, 5, 10, 30},
    {"both air from 520, step 50: wait", 100, 150, 600, 50, 0, 30},
};

// Plan 0 with a timer of 0 lets the chooser run in this very frame. Its step draw follows the
// spirit draw and the neutral roll, and the timer draw, if the row has one, comes last.
TEST_F(ComputerVantorNeutral, TheChooserPicksByStepSituationDistanceAndWall) {
    // Lies in the reeling range 96 to 139. The neutral roll is still drawn, but no neutral rule
    // takes a draw ahead of the chooser.
    opponent.action = 100;
    for (const ChooserCase& c : kChooserCases) {
        SCOPED_TRACE(c.name);
        Place(c.x, c.y, c.direction, c.x + static_cast<float>(c.direction * c.dx), c.opponentY);
        Memory(Vantor::kAiPlan) = 0;
        Memory(Vantor::kAiTimer) = 0;
        self.stickX = 0;
        self.stickY = 0;
        std::vector<Want> draws = {Any(1000), Any(100), Exactly(100, c.step)};
        if (c.timerRange != 0)
            draws.push_back(Any(static_cast<uint32_t>(c.timerRange)));
        std::vector<int32_t> drawn;
        RunWith(draws, &drawn);
        EXPECT_EQ(Memory(Vantor::kAiStep), c.step);
        EXPECT_EQ(Memory(Vantor::kAiPlan), c.plan);
        // The frame's count takes the timer from 0 to -1 before the chooser sets it, so -1 remains
        // where no time is drawn.
        EXPECT_EQ(Memory(Vantor::kAiTimer), c.timerRange != 0 ? c.timerBase + drawn.back() : -1);
        EXPECT_EQ(Inputs(), kNothing) << "a new plan runs from the next frame";
    }
}

// A running plan: what it writes and whether it ends (with the pause R(60) where it has one).
struct PlanCase {
    const char* name;
    int16_t plan;
    int8_t direction;
    // Decides whether dashes and flight go on. Forward dash lasts in 200 and 202, back dash in 201
    // and 203, flight in 214; in the other actions tried here they end at once, without a pause.
    // The dash-in instead keeps waiting in action 0.
    int16_t action;
    // Jump plans end as soon as this is above 0, though they still write their input on that
    // frame. The opponent is placed at the same height.
    float y;
    // A timed plan given 1 reaches 0 in the call and ends there. Jumps run with -5 to show that an
    // expired timer does not stop them.
    int16_t timer;  // before the frame's count
    const char* inputs;
    int16_t planAfter;
    // A walk that runs out first draws from 0 to 99: 0 to 10 adds a pause, 11 to 99 does not. The
    // other plans that run out, and jumps that get airborne, go straight to the pause draw.
    std::vector<Want> draws = {};  // after the spirit draw
    // Matters for the dash-in, which presses A in the dash at 219 but not at 220.
    int32_t dx = 300;
};

// Dash commands follow the screen side, not the facing: 1 is right and 2 is left, so a back dash
// facing left writes the same as a forward dash facing right. On its last frame the dash-in leaves
// out A even at dx 100, well within reach.
const PlanCase kPlanCases[] = {
    {"walk 1 writes +1 even facing left", 1, -1, 0, 0, 5, "+1 +0 | 0 0 0 0 0 0 | 0 0", 1},
    {"walk 2 runs out, no pause", 2, 1, 0, 0, 1, "-1 +0 | 0 0 0 0 0 0 | 0 0", 0, {{100, 11, 99}}},
    {"walk 1 runs out with a pause", 1, 1, 0, 0, 1, "+1 +0 | 0 0 0 0 0 0 | 0 0", 0, {{100, 0, 10}, Any(60)}},
    {"jump forward facing left, on the floor", 3, -1, 0, 0, -5, "-1 -1 | 0 0 0 0 0 0 | 0 0", 3},
    {"jump back facing left", 5, -1, 0, 0, -5, "+1 -1 | 0 0 0 0 0 0 | 0 0", 5},
    {"jump up once airborne: ends with a pause", 4, 1, 0, 1, -5, "+0 -1 | 0 0 0 0 0 0 | 0 0", 0, {Any(60)}},
    {"high jump forward", 6, 1, 0, 0, -5, "+0 +0 | 0 0 0 0 0 0 | 10 0", 6},
    {"high jump up", 7, -1, 0, 0, -5, "+0 +0 | 0 0 0 0 0 0 | 4 0", 7},
    {"high jump back once airborne", 8, 1, 0, 5, -5, "+0 +0 | 0 0 0 0 0 0 | 8 0", 0, {Any(60)}},
    {"forward dash facing left while standing: ends at once", 9, -1, 0, 0, 20, "-1 +0 | 0 0 0 0 0 0 | 2 0", 0},
    {"forward dash in the air dash", 9, 1, 202, 100, 20, "+1 +0 | 0 0 0 0 0 0 | 1 0", 9},
    {"forward dash runs out in the dash", 9, 1, 200, 0, 1, "+1 +0 | 0 0 0 0 0 0 | 1 0", 0, {Any(60)}},
    {"back dash facing right in the back dash", 10, 1, 201, 0, 20, "-1 +0 | 0 0 0 0 0 0 | 2 0", 10},
    {"back dash facing left in the forward dash: ends", 10, -1, 200, 0, 20, "+1 +0 | 0 0 0 0 0 0 | 1 0", 0},
    {"back dash in the air back dash", 10, -1, 203, 100, 20, "+1 +0 | 0 0 0 0 0 0 | 1 0", 10},
    {"flight forward-up in flight", 11, 1, 214, 100, 20, "+1 -1 | 0 0 0 1 0 0 | 0 0", 11},
    {"flight up", 12, 1, 214, 100, 20, "+0 -1 | 0 0 0 1 0 0 | 0 0", 12},
    {"flight back facing left", 15, -1, 214, 100, 20, "+1 +0 | 0 0 0 1 0 0 | 0 0", 15},
    {"flight back-down facing left", 18, -1, 214, 100, 20, "+1 +1 | 0 0 0 1 0 0 | 0 0", 18},
    {"flight forward before flying: ends at once", 14, 1, 0, 100, 20, "+1 +0 | 0 0 0 1 0 0 | 0 0", 0},
    {"flight down runs out", 17, 1, 214, 100, 1, "+0 +1 | 0 0 0 1 0 0 | 0 0", 0, {Any(60)}},
    {"dash-in in the dash at 219: A", 100, 1, 200, 0, 5, "+1 +0 | 2 0 0 0 0 0 | 1 0", 100, {}, 219},
    {"dash-in in the dash at 220: no A", 100, 1, 200, 0, 5, "+1 +0 | 0 0 0 0 0 0 | 1 0", 100, {}, 220},
    {"dash-in before the dash: the command alone", 100, -1, 0, 0, 5, "-1 +0 | 0 0 0 0 0 0 | 2 0", 100, {}, 100},
    {"dash-in on its last frame: no A, ends with a pause", 100, 1, 200, 0, 1, "+1 +0 | 0 0 0 0 0 0 | 1 0", 0,
     {Any(60)}, 100},
    {"a value no chooser picks writes nothing and lasts", 50, 1, 0, 0, -5, kNothing, 50},
};

// Runs each plan for one frame from a set action, height and timer. A plan that ends still writes
// its input on that frame.
TEST_F(ComputerVantorNeutral, RunningPlansWriteTheirInputAndEndOnTheirCondition) {
    for (const PlanCase& c : kPlanCases) {
        SCOPED_TRACE(c.name);
        Place(400.0f, c.y, c.direction, 400.0f + static_cast<float>(c.direction * c.dx), c.y);
        self.action = c.action;
        Memory(Vantor::kAiRoll) = 49;  // a dash rolled not to attack: its follow-ups draw nothing
        self.stickX = 0;
        self.stickY = 0;
        Memory(Vantor::kAiPlan) = c.plan;
        Memory(Vantor::kAiTimer) = c.timer;
        std::vector<Want> draws = {Any(1000)};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        std::vector<int32_t> drawn;
        RunWith(draws, &drawn);
        EXPECT_EQ(Inputs(), c.inputs);
        EXPECT_EQ(Memory(Vantor::kAiPlan), c.planAfter);
        // A pause is recognised by its range of 60 in the last entry. The walk row whose only draw
        // is 11 to 99 has no such entry, so its timer is expected at 1 - 1 = 0.
        const bool paused = !c.draws.empty() && c.draws.back().range == 60;
        // A pause replaces the counted timer with its own draw, 0 to 59. Without one the timer
        // shows just the frame's count, even when the plan has ended: the forward dash that stops
        // at once goes from 20 to 19.
        EXPECT_EQ(Memory(Vantor::kAiTimer), paused ? drawn.back() : c.timer - 1);
    }
}

}  // namespace
}  // namespace vantor_test
