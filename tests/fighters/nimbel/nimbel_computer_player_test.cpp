// Nimbel's own computer player called one frame at a time against a test fighter: the follow-ups of
// his moves, his attack rules and his plan rows, with the shared generator steered to the draws a
// case wants and the number of draws of each call counted. Then the player in the battle harness,
// where the move starter refuses what he cannot start.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fighter/ai/computer_player_fixture.h"
#include "fighters/nimbel/nimbel.h"
#include "game/match_settings.h"
#include "nimbel_fixture.h"

namespace nimbel_test {
namespace {

using ai_test::Any;
using ai_test::Below;
using ai_test::Exactly;
using ai_test::NotBelow;
using ai_test::Want;

// The text Inputs() gives when no stick, button, movement or special is set. A test that leaves
// the stick deflected beforehand cannot compare with it, because the stick's old value shows up in
// the text.
constexpr const char* kNothing = "+0 +0 | 0 0 0 0 0 0 | 0 0";

// Holds Nimbel as self and a plain opponent, and runs his computer player one call at a time. Run
// returns how many random draws the call made; RunWith steers the draws to the listed wants and
// can hand back the drawn values in order.
struct ComputerNimbel : ai_test::ComputerPlayerArena<Nimbel> {
    // Returns a reference into fighterCounters, so a test both primes a counter before a call and
    // reads what the call left in it.
    int16_t& Memory(Nimbel::ComputerCounter counter) { return self.fighterCounters[counter]; }
    // A plan no row chooses: it writes nothing and keeps the attack rules and the chooser out.
    void HoldOutsidePlan() { Memory(Nimbel::kAiPlan) = 50; }
};

// ---- Follow-ups ----

struct FollowUpCase {
    // Shown by SCOPED_TRACE when a row fails. The number after r is the roll; a distance or height
    // named here sits on one side of a window's limit.
    const char* name;
    int16_t action;
    // Written to kAiRoll before the call. A roll other than 0 is kept, so no new one is drawn. 0
    // stands for not drawn yet, and the draw waits for the move to connect: the rows with
    // hitResult 0 still cost only the frame roll.
    int16_t roll;
    // 0 before the move connects, 1 after a hit, 6 after a guarded one. Some windows ask for one
    // of the two: at roll 97, card 200 follows a guarded 302 but not a 302 that hit.
    int32_t hitResult;
    int16_t spirit;
    const char* inputs;  // stick x y | buttons A B C D 5 6 | movement special (hex)
    std::vector<int16_t> hand = {};
    // Distance ahead of him, multiplied by direction when the fighters are placed: with direction
    // -1 and 120 the opponent stands at 400 - 120 = 280, still in front of him.
    int32_t dx = 120;
    float y = 0.0f;
    // The rows that say 49, 50 or 149 below put him on the ground and the opponent that far up, so
    // it is he who is below. The 307 row is the reverse: he is at 200 with the opponent 120 away
    // on the ground, and atan(200 / 120) is 59 degrees.
    float opponentY = 0.0f;
    int8_t direction = 1;
};

// Many rows come in pairs that pin a limit from both sides: 303 presses A at 251 but not at 250,
// 400 uses 214B at 179 but not at 180, card 206 goes out of 402 at 321 but not at 320. Moving a
// window's limit by one therefore breaks a row here. In the inputs a button is 2 when pressed and
// 1 in the rows that name it held.
const FollowUpCase kFollowUps[] = {
    {"300 before it connects has roll 0: nothing", 300, 0, 0, 1000, kNothing},
    {"320 before it connects: A on every frame", 320, 0, 0, 0, "+0 +0 | 2 0 0 0 0 0 | 0 0"},
    {"301 r 45: the earlier window takes the shared end", 301, 45, 1, 1000, "+1 +0 | 2 0 0 0 0 0 | 0 0"},
    {"301 r 45 facing left", 301, 45, 1, 1000, "-1 +0 | 2 0 0 0 0 0 | 0 0", {}, 120, 0.0f, 0.0f, -1},
    {"301 r 70 over an opponent in the air: nothing", 301, 70, 1, 1000, kNothing, {}, 120, 0.0f, 50.0f},
    {"301 r 70: B down", 301, 70, 1, 400, "+0 +1 | 0 2 0 0 0 0 | 0 0"},
    {"301 r 78 with spirit 599: nothing", 301, 78, 1, 599, kNothing},
    {"301 r 150: in no window", 301, 150, 1, 1000, kNothing},
    {"302 r 7: 236C", 302, 7, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 0 4"},
    {"302 r 17 hit: no 214B, and no later window", 302, 17, 1, 1000, kNothing},
    {"302 r 17 guarded: 214B", 302, 17, 6, 400, "+0 +0 | 0 0 0 0 0 0 | 0 20"},
    {"302 r 77: C neutral", 302, 77, 1, 600, "+0 +0 | 0 0 2 0 0 0 | 0 0"},
    {"302 r 97, card 200 hit: nothing", 302, 97, 1, 0, kNothing, {200}},
    {"302 r 97, card 200 guarded: card", 302, 97, 6, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {200}},
    {"302 r 97, card 206: nothing", 302, 97, 1, 0, kNothing, {206}},
    {"302 r 97 without a card: nothing", 302, 97, 1, 0, kNothing},
    {"303 r 45 at 250: nothing", 303, 45, 1, 0, kNothing, {}, 250},
    {"303 r 45 at 251: A forward", 303, 45, 1, 0, "+1 +0 | 2 0 0 0 0 0 | 0 0", {}, 251},
    {"303 r 70: A down", 303, 70, 1, 400, "+0 +1 | 2 0 0 0 0 0 | 0 0"},
    {"304 r 150: in no window", 304, 150, 1, 400, kNothing},
    {"304 r 97, card 203 guarded: card", 304, 97, 6, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {203}},
    {"304 r 97, card 202: nothing", 304, 97, 1, 0, kNothing, {202}},
    {"305 r 92, card 205 hit: card", 305, 92, 1, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {205}},
    {"305 r 92, card 205 guarded: nothing", 305, 92, 6, 0, kNothing, {205}},
    {"305 r 77: 623B", 305, 77, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 0 200"},
    {"306 r 3 49 below: A held forward", 306, 3, 1, 0, "+1 +0 | 1 0 0 0 0 0 | 0 0", {}, 120, 0.0f, 49.0f},
    {"306 r 3 50 below: nothing", 306, 3, 1, 0, kNothing, {}, 120, 0.0f, 50.0f},
    {"306 r 5 50 below: A held down", 306, 5, 1, 0, "+0 +1 | 1 0 0 0 0 0 | 0 0", {}, 120, 0.0f, 50.0f},
    {"306 r 23: 236C", 306, 23, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 0 4"},
    {"306 r 50 with spirit 700: 214B", 306, 50, 1, 700, "+0 +0 | 0 0 0 0 0 0 | 0 20"},
    {"307 r 30, the opponent 59 degrees below: B aimed down",
     307,
     30,
     1,
     300,
     "+0 +1 | 0 2 0 0 0 0 | 0 0",
     {},
     120,
     200.0f},
    {"307 r 47: C forward", 307, 47, 1, 800, "+1 +0 | 0 0 2 0 0 0 | 0 0"},
    {"308 r 87: the left dash", 308, 87, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 2 0"},
    {"308 r 92: the high jump up", 308, 92, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 4 0"},
    {"321 r 55: A down-forward", 321, 55, 1, 0, "+1 +1 | 2 0 0 0 0 0 | 0 0"},
    {"400 r 32 at 179: 214B", 400, 32, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 0 20", {}, 179},
    {"400 r 32 at 180: nothing", 400, 32, 1, 400, kNothing, {}, 180},
    {"401 r 37 at 279: 214C", 401, 37, 1, 400, "+0 +0 | 0 0 0 0 0 0 | 0 40", {}, 279},
    {"400 r 97, card 204 at 539: card", 400, 97, 1, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {204}, 539},
    {"400 r 97, card 204 at 540: nothing", 400, 97, 1, 0, kNothing, {204}, 540},
    {"402 r 97, card 206 at 321: card", 402, 97, 1, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {206}, 321},
    {"402 r 97, card 206 at 320: nothing", 402, 97, 1, 0, kNothing, {206}, 320},
    {"405 r 5: C down-forward", 405, 5, 1, 600, "+1 +1 | 0 0 2 0 0 0 | 0 0"},
    {"410 r 97, card 200: nothing (its cards from 98)", 410, 97, 1, 0, kNothing, {200}},
    {"411 r 99, card 200: card", 411, 99, 1, 0, "+0 +0 | 0 0 0 0 0 2 | 0 0", {200}},
    {"416 r 7, 149 below: 236C", 416, 7, 1, 600, "+0 +0 | 0 0 0 0 0 0 | 0 4", {}, 120, 0.0f, 149.0f},
    {"403 has no follow-ups", 403, 5, 1, 1000, kNothing, {200}},
};

// Each row primes the roll, so what is pressed depends only on the row and not on the generator.
// With the plan held outside the rows, the one draw left is the frame roll, and a second draw
// would mean that another rule had run.
TEST_F(ComputerNimbel, FollowUpWindowsPressByRollSpiritAndSituation) {
    for (const FollowUpCase& c : kFollowUps) {
        SCOPED_TRACE(c.name);
        Place(400.0f, c.y, c.direction, 400.0f + static_cast<float>(c.direction * c.dx), c.opponentY);
        self.action = c.action;
        Memory(Nimbel::kAiRoll) = c.roll;
        Memory(Nimbel::kAiState) = 0;  // no delay left
        self.hitResult = c.hitResult;
        self.spirit = c.spirit;
        // The call keeps a stick value it does not overwrite, so the stick must be centred or the
        // previous row's direction would leak into this one's inputs.
        self.stickX = 0;
        self.stickY = 0;
        SetHand(c.hand);
        HoldOutsidePlan();
        SeedRandom(1);
        EXPECT_EQ(Run(), 1u) << "the frame roll alone";
        EXPECT_EQ(Inputs(), c.inputs);
    }
}

// The roll is steered to 150..199, values a draw from 100 could never give. It is stored as drawn,
// without the 1 that the dash roll adds, and 304 then presses nothing because its windows end
// below 150.
TEST_F(ComputerNimbel, TheLongFollowUpRollsAreDrawnFromTwoHundred) {
    HoldOutsidePlan();
    self.action = 304;
    self.hitResult = 1;
    self.spirit = 400;
    std::vector<int32_t> drawn;
    RunWith({Any(1000), {200, 150, 199}}, &drawn);
    EXPECT_EQ(Memory(Nimbel::kAiRoll), drawn[1]);
    EXPECT_EQ(Inputs(), kNothing) << "beyond every window";
}

// The shots 400, 401 and 404..406 draw a delay of 30 after their roll and act once they have hit
// on that many frames; 402 acts at once.
TEST_F(ComputerNimbel, TheDelayedShotsWaitTheirDrawnDelayOfHitFrames) {
    // The delay is steered to 3 and the four calls are hit, guarded, hit, hit. The call that draws
    // the delay already counts as the first hit frame and the guarded one is skipped, so the press
    // comes on the fourth call.
    HoldOutsidePlan();
    self.spirit = 400;
    self.action = 401;
    self.hitResult = 1;
    RunWith({Any(1000), {100, 10, 19}, Exactly(30, 3)});
    // The drawing call leaves the delay at its full value in kAiState even though that frame
    // counts.
    EXPECT_EQ(Memory(Nimbel::kAiState), 3);
    EXPECT_EQ(Inputs(), kNothing) << "one hit frame of three";
    self.hitResult = 6;
    EXPECT_EQ(Run(), 1u);
    EXPECT_EQ(Inputs(), kNothing) << "a guarded frame does not count";
    self.hitResult = 1;
    EXPECT_EQ(Run(), 1u);
    EXPECT_EQ(Inputs(), kNothing);
    EXPECT_EQ(Run(), 1u);
    EXPECT_EQ(Inputs(), "+0 +0 | 0 0 0 0 0 0 | 0 2") << "236B after the third hit frame";

    // Clearing the roll makes 402 draw a new one. The wants then hold the frame roll and this roll
    // but no draw of 30, which is how the missing delay is checked.
    Memory(Nimbel::kAiRoll) = 0;
    self.action = 402;
    RunWith({Any(1000), {100, 10, 19}});
    EXPECT_EQ(Inputs(), "+0 +0 | 0 0 0 0 0 0 | 0 2");
}

// Tests which draws a dash makes at each distance as well as what it presses, since an extra or
// missing draw would shift every later result of the shared generator.
TEST_F(ComputerNimbel, TheDashAttacksByDistance) {
    struct DashCase {
        const char* name;
        int32_t dx;
        float opponentY;
        std::vector<Want> draws;  // after the frame roll
        const char* inputs;
    };
    // Height is tested at different points. Close by, the draw is made first and a gap of 60 then
    // voids it; at middle distance a gap of 100 prevents the draws altogether. At 500 a missed B
    // draw leads to a C draw, at 640 only the C draw is left, and at 700 there is none.
    const DashCase cases[] = {
        {"close: A forward, the stick's y kept", 200, 0.0f, {Below(100)}, "+1 +1 | 2 0 0 0 0 0 | 0 0"},
        {"close, the draw missed: nothing else", 200, 0.0f, {NotBelow(100)}, "+0 +1 | 0 0 0 0 0 0 | 0 0"},
        {"close, 60 apart in height: nothing", 200, 60.0f, {Below(100)}, "+0 +1 | 0 0 0 0 0 0 | 0 0"},
        {"middle: B forward", 500, 0.0f, {Below(50)}, "+1 +1 | 0 2 0 0 0 0 | 0 0"},
        {"middle, the B draw missed: C forward", 500, 0.0f, {NotBelow(50), Below(30)}, "+1 +1 | 0 0 2 0 0 0 | 0 0"},
        {"middle, 100 apart in height: no draw", 500, 100.0f, {}, "+0 +1 | 0 0 0 0 0 0 | 0 0"},
        {"640: C forward", 640, 0.0f, {Below(30)}, "+1 +1 | 0 0 2 0 0 0 | 0 0"},
        {"700: no draw", 700, 0.0f, {}, "+0 +1 | 0 0 0 0 0 0 | 0 0"},
    };
    HoldOutsidePlan();
    self.action = 200;
    for (const DashCase& c : cases) {
        SCOPED_TRACE(c.name);
        Place(200.0f, 0.0f, 1, 200.0f + static_cast<float>(c.dx), c.opponentY);
        // At least 50, so the dash may attack, and not 0, so no new roll is drawn.
        Memory(Nimbel::kAiRoll) = 60;
        self.stickX = 0;
        // The stick starts down so that the rows can show the attacks setting only its x: the +1
        // for y in the expected inputs is this value left over, not a direction the dash chose.
        self.stickY = 1;
        // The frame roll comes first in every call, so it is put ahead of the draws a row lists.
        std::vector<Want> wants = {Any(1000)};
        wants.insert(wants.end(), c.draws.begin(), c.draws.end());
        RunWith(wants);
        EXPECT_EQ(Inputs(), c.inputs);
    }
    // A dash from afar rolls 1 + R(100); a roll below 50 attacks with nothing.
    Place(200.0f, 0.0f, 1, 900.0f, 0.0f);
    // A roll of 0 makes the dash draw again. The draw is held to 0..48, which gives 1..49 once the
    // 1 is added, all below the limit of 50.
    Memory(Nimbel::kAiRoll) = 0;
    RunWith({Any(1000), {100, 0, 48}});
    EXPECT_LT(Memory(Nimbel::kAiRoll), 50);
    // Moves the opponent to 200 away, where a roll of 60 would lead to the close draw. The single
    // draw expected below shows that a low roll stops the dash before that draw, not after it.
    opponent.x = 400.0f;
    SeedRandom(1);
    EXPECT_EQ(Run(), 1u);
}

// ---- The attack rules ----

struct RuleCase {
    // One situation for the attack rules. The draws are part of the expectation: they show which
    // rules were reached, in what order and with what chance.
    const char* name;
    float y;
    float opponentY;
    int32_t dx;
    int16_t spirit;
    std::vector<int16_t> hand;
    // Number of placed strikers, written to placedCount. The 22C rule draws in the row that has
    // one; the row at the same distance without any goes straight to the A draw.
    int16_t placed;
    std::vector<Want> draws;  // the frame roll and the counter's roll first
    const char* inputs;
    float vx = 0.0f;
};

// A list of draws usually ends with the Below that makes its rule press, and each NotBelow before
// it is a rule that was reached and missed. The row 300 above is different: B succeeds on
// Below(50), the rules go on, and C down is added to it, taking over the stick. Its angle is
// atan(300 / 400), 36 degrees in whole numbers. With spirit 500, a frame roll of 501..999 shuts
// off the shots and 0..500 lets them draw. Any stands where the result makes no difference to the
// row.
const RuleCase kRules[] = {
    {"far on the ground: the card rules draw in order until card 206",
     0.0f,
     0.0f,
     700,
     1000,
     {206},
     0,
     {Any(1000), Any(100), NotBelow(5), NotBelow(5), NotBelow(2), NotBelow(5), NotBelow(2), Below(3)},
     "+0 +0 | 0 0 0 0 0 2 | 0 0"},
    {"close on the ground: no 214 or 236 draw within 120, then A",
     0.0f,
     0.0f,
     100,
     1000,
     {},
     0,
     {Any(1000), Any(100), Below(60)},
     "+0 +0 | 2 0 0 0 0 0 | 0 0"},
    {"at 100 the A missed: A down",
     0.0f,
     0.0f,
     100,
     1000,
     {},
     0,
     {Any(1000), Any(100), NotBelow(60), Below(40)},
     "+0 +1 | 2 0 0 0 0 0 | 0 0"},
    {"at 50: the A draw alone, no A down or A down-forward draw below their distances",
     0.0f,
     0.0f,
     50,
     500,
     {},
     0,
     {{1000, 501, 999}, Any(100), NotBelow(60), Any(1000)},
     kNothing},
    {"at 200 the 623B missed: A down-forward",
     0.0f,
     0.0f,
     200,
     1000,
     {},
     0,
     {Any(1000), Any(100), NotBelow(11), NotBelow(11), NotBelow(75), NotBelow(20), Below(50)},
     "+1 +1 | 2 0 0 0 0 0 | 0 0"},
    {"at 300: no 236, A or last B draws below their distances",
     0.0f,
     0.0f,
     300,
     500,
     {},
     0,
     {{1000, 0, 500},
      Any(100),
      NotBelow(11),
      NotBelow(11),
      NotBelow(75),
      NotBelow(20),
      NotBelow(70),
      NotBelow(30),
      NotBelow(6),
      NotBelow(6)},
     kNothing},
    {"a placed striker: the 22C",
     0.0f,
     0.0f,
     100,
     400,
     {},
     1,
     {Any(1000), Any(100), Below(15)},
     "+0 +0 | 0 0 0 0 0 0 | 0 40000000"},
    {"middle on the ground, the frame roll above the spirit: no shot",
     0.0f,
     0.0f,
     600,
     500,
     {},
     0,
     {{1000, 501, 999}, Any(100), NotBelow(11), NotBelow(11), NotBelow(15), Any(1000)},
     kNothing},
    {"middle on the ground, the frame roll within the spirit: the third B draw",
     0.0f,
     0.0f,
     600,
     500,
     {},
     0,
     {{1000, 0, 500},
      Any(100),
      NotBelow(11),
      NotBelow(11),
      NotBelow(15),
      Any(1000),
      NotBelow(6),
      NotBelow(6),
      NotBelow(6),
      Below(6)},
     "+1 +0 | 0 2 0 0 0 0 | 0 0"},
    {"the opponent in the air, 100 above: A down-forward",
     0.0f,
     100.0f,
     300,
     1000,
     {},
     0,
     {Any(1000), Any(100), NotBelow(6), NotBelow(6), Below(10)},
     "+1 +1 | 2 0 0 0 0 0 | 0 0"},
    {"the opponent in the air: card 205 on its second chance",
     0.0f,
     100.0f,
     700,
     0,
     {205},
     0,
     {Any(1000), Any(100), NotBelow(11), NotBelow(11), NotBelow(10), NotBelow(10), Any(1000), Below(2)},
     "+0 +0 | 0 0 0 0 0 2 | 0 0"},
    {"the opponent in the air at 550: no draw for card 202 or 205 within 600",
     0.0f,
     100.0f,
     550,
     0,
     {205},
     0,
     {{1000, 1, 999}, Any(100), Any(1000), Any(1000), Any(1000), Any(1000), Any(1000), Any(1000)},
     kNothing},
    {"in the air 300 above: B aimed level (36 degrees), then C down takes the stick",
     300.0f,
     0.0f,
     400,
     1000,
     {},
     0,
     {Any(1000), Any(100), Below(50), NotBelow(5), NotBelow(5), Below(25)},
     "+0 +1 | 0 2 2 0 0 0 | 0 0"},
    {"in the air moving forward: A within 240",
     90.0f,
     0.0f,
     230,
     1000,
     {},
     0,
     {Any(1000), Any(100), Below(20)},
     "+0 +0 | 2 0 0 0 0 0 | 0 0",
     2.0f},
    {"in the air at 200, 50 above: the 214B missed, 214C",
     50.0f,
     0.0f,
     200,
     600,
     {},
     0,
     {Any(1000), Any(100), NotBelow(6), Below(6)},
     "+0 +0 | 0 0 0 0 0 0 | 0 40"},
};

// Facing the opponent with no plan and the pause still running: the counter's roll (standing, it
// is cleared every frame), then the rules of the situation, each draw in its place.
TEST_F(ComputerNimbel, TheAttackRulesDrawInTheirOrderAndPressByTheSituation) {
    // The rows share one fighter, so speed, spirit, placed count, stick, hand, plan and timer are
    // all written again for each row; a value left from the row before could open a rule or add a
    // draw.
    for (const RuleCase& c : kRules) {
        SCOPED_TRACE(c.name);
        Place(300.0f, c.y, 1, 300.0f + static_cast<float>(c.dx), c.opponentY);
        self.vx = c.vx;
        self.spirit = c.spirit;
        self.placedCount = c.placed;
        self.stickX = 0;
        self.stickY = 0;
        SetHand(c.hand);
        Memory(Nimbel::kAiPlan) = 0;
        // Far enough from its end that the pause outlasts this one call, which keeps the chooser
        // from drawing after the rules.
        Memory(Nimbel::kAiTimer) = 100;
        RunWith(c.draws);
        EXPECT_EQ(Inputs(), c.inputs);
    }
}

// At 300 the two draws against 11 come first and must miss before the dash-in draw against 75 is
// reached. The sixth draw is the plan's time. Unlike a plan from the chooser, this one already
// gives its input in the call that starts it.
TEST_F(ComputerNimbel, TheDashInRuleStartsItsPlanInTheSameCall) {
    Place(300.0f, 0.0f, 1, 600.0f, 0.0f);
    self.spirit = 0;
    Memory(Nimbel::kAiTimer) = 100;
    std::vector<int32_t> drawn;
    RunWith({Any(1000), Any(100), NotBelow(11), NotBelow(11), Below(75), Any(20)}, &drawn);
    EXPECT_EQ(Memory(Nimbel::kAiPlan), 100);
    // The timer is 10 plus a draw from 20, so 10..29, and it is not yet counted down in this call.
    EXPECT_EQ(Memory(Nimbel::kAiTimer), drawn[5] + 10);
    EXPECT_EQ(Inputs(), "+1 +0 | 0 0 0 0 0 0 | 1 0") << "the dash toward him, facing right";
}

// ---- The plan rows ----

struct ChooserCase {
    // One pick of the chooser: the situation and roll that go in, and the plan and time that must
    // come out.
    const char* name;
    float y;
    float opponentY;
    int32_t dx;
    // His own position, which decides whether the wall is behind him. He faces right in every row,
    // so the wall at his back is the one at low x.
    float x;
    // The value forced on the chooser's draw from 100. The call must also leave it in kAiState.
    int16_t roll;
    int16_t plan;
    int16_t timerRange;  // 0: the timer is not drawn
    // Added to the timer draw: a range of 30 with a base of 30 gives 30..59. It has no effect when
    // the range is 0, as the timer is then not checked.
    int16_t timerBase;
};

// Neighbouring rows change one thing to pin a limit. With roll 40 at distance 100 he jumps at x
// 200 and 239.75 but pauses at 240 and 600. At 300 the roll 16 jumps and 17 pauses. At 649 the
// dash lasts 0..29, while from 650 the longer row applies with 60..89.
const ChooserCase kChooser[] = {
    {"both on the ground at 100: walk back", 0.0f, 0.0f, 100, 600.0f, 50, 2, 30, 30},
    {"both on the ground at 100 against the wall: jump", 0.0f, 0.0f, 100, 200.0f, 40, 3, 0, 0},
    {"both on the ground at 100 in the open: the pause", 0.0f, 0.0f, 100, 600.0f, 40, 0, 10, 0},
    {"the wall test is strict: at x 240 exactly he is in the open", 0.0f, 0.0f, 100, 240.0f, 40, 0, 10, 0},
    {"a hair short of x 240 his back is to the wall", 0.0f, 0.0f, 100, 239.75f, 40, 3, 0, 0},
    {"both on the ground at 300: 16 still jumps high", 0.0f, 0.0f, 300, 600.0f, 16, 6, 0, 0},
    {"both on the ground at 300: 17 pauses", 0.0f, 0.0f, 300, 600.0f, 17, 0, 10, 0},
    {"both on the ground at 600: walk forward from 30", 0.0f, 0.0f, 600, 400.0f, 35, 1, 30, 10},
    {"both on the ground at 649: the forward dash", 0.0f, 0.0f, 649, 400.0f, 60, 9, 30, 0},
    {"both on the ground at 650: the long dash", 0.0f, 0.0f, 650, 400.0f, 50, 9, 30, 60},
    {"both on the ground at 700 against the wall: 86 pauses", 0.0f, 0.0f, 700, 200.0f, 86, 0, 10, 0},
    {"the opponent 150 up at 100: no high jump", 0.0f, 150.0f, 100, 600.0f, 6, 0, 10, 0},
    {"the opponent 200 up at 100: high jump", 0.0f, 200.0f, 100, 600.0f, 6, 8, 0, 0},
    {"the opponent in the air at 500: walk back", 0.0f, 100.0f, 500, 400.0f, 80, 2, 40, 30},
    {"the opponent in the air at 580: the dash", 0.0f, 100.0f, 580, 400.0f, 60, 9, 30, 45},
    {"in the air at 100, 300 up: the back dash of the close row", 300.0f, 0.0f, 100, 600.0f, 50, 10, 30, 0},
    {"both in the air at 560: the flight down", 300.0f, 100.0f, 560, 400.0f, 46, 17, 20, 5},
    {"both in the air at 600: the dash", 300.0f, 100.0f, 600, 400.0f, 2, 9, 30, 0},
};

// Facing right but turned from an opponent behind him (no attack rule runs, only the counter's
// roll), the pause over: the row of the situation and distance by the roll.
TEST_F(ComputerNimbel, TheChooserPicksFromHisRowsByRollSituationDistanceAndWall) {
    for (const ChooserCase& c : kChooser) {
        SCOPED_TRACE(c.name);
        // The fighters are placed with him facing left toward the opponent, and then he alone is
        // turned right. With x 600 and dx 100 the opponent is at 500, behind his back.
        Place(c.x, c.y, -1, c.x - static_cast<float>(c.dx), c.opponentY);
        self.direction = 1;
        opponent.x = c.x - static_cast<float>(c.dx);
        Memory(Nimbel::kAiPlan) = 0;
        // The last frame of the pause: it runs out within this call, so the chooser draws at once.
        Memory(Nimbel::kAiTimer) = 1;
        self.stickX = 0;
        self.stickY = 0;
        // In order: the frame roll, the counter's roll, and the chooser's roll fixed to the row's
        // value. A timer draw, when the plan has one, is the fourth, which is why drawn[3] is read
        // below.
        std::vector<Want> wants = {Any(1000), Any(100), Exactly(100, c.roll)};
        if (c.timerRange > 0)
            wants.push_back(Any(static_cast<uint32_t>(c.timerRange)));
        std::vector<int32_t> drawn;
        RunWith(wants, &drawn);
        EXPECT_EQ(Memory(Nimbel::kAiPlan), c.plan);
        // The chooser keeps its roll in the same counter that the delayed shots use for their
        // delay.
        EXPECT_EQ(Memory(Nimbel::kAiState), c.roll);
        if (c.timerRange > 0) {
            // For the first row, a draw of 12 gives a timer of 12 + 30 = 42.
            EXPECT_EQ(Memory(Nimbel::kAiTimer), drawn[3] + c.timerBase);
        }
        EXPECT_EQ(Inputs(), kNothing) << "a new plan runs from the next call";
    }
}

// ---- In the battle ----

// The computer Nimbel with a spell card his moves do not run (when there is one), plenty of spirit
// and a dummy that never falls: the move starter refuses the card (it stays in his hand) and
// whatever else he cannot start, and he keeps moving and attacking.
using ComputerNimbelInBattle = NimbelFixture;

// Runs the whole battle, so the move starter decides what the computer's inputs become. It checks
// broad results over 1800 frames, not exact inputs.
TEST_F(ComputerNimbelInBattle, MovesHeCannotStartAreRefusedAndHeKeepsPlaying) {
    Nimbel& n = StartVersusDummy("nimbel", 7, kControlComputer);
    // Stays -1 when he has an action for every card from 200 to 211; the card checks are then
    // skipped and only his moving and attacking are tested.
    int16_t refused = -1;
    // A card's action code is its id plus 400, so card 203 would need action 603. The search stops
    // at the first card whose action he lacks.
    for (int16_t card = 200; card <= 211 && refused < 0; ++card)
        if (!n.HasActionCode(static_cast<int16_t>(card + 400)))
            refused = card;
    n.hand.clear();
    if (refused >= 0)
        n.hand.push_back(HandCard{refused, 1, {}});
    // The count is kept apart from the hand's own size, so it must be set to match after the hand
    // is changed directly.
    n.cardsInHand = static_cast<int8_t>(n.hand.size());
    std::set<int16_t> actions;
    float leftmost = n.x;
    float rightmost = n.x;
    for (int frame = 0; frame < 1800; ++frame) {
        // Refilled every frame, so that a lack of spirit is never the reason a move does not
        // start.
        n.spirit = 1000;
        // Restored before each step, so damage cannot add up over the run and end the fight early.
        dummy->life = dummy->maxLife;
        harness.Step();
        actions.insert(n.action);
        leftmost = std::min(leftmost, n.x);
        rightmost = std::max(rightmost, n.x);
    }
    // The card must still be in his hand and its action never seen after any step: a refusal
    // neither spends the card nor starts a move.
    if (refused >= 0) {
        ASSERT_EQ(n.hand.size(), 1u);
        EXPECT_EQ(n.hand.front().id, refused);
        EXPECT_EQ(actions.count(static_cast<int16_t>(refused + 400)), 0u);
    }
    // The set holds each action code once, so this counts different codes from 300 up, not the
    // number of attacks. Repeating one move for the whole run would give 1 and fail.
    size_t attacks = 0;
    for (int16_t action : actions)
        attacks += action >= 300 ? 1 : 0;
    EXPECT_GE(attacks, 3u) << "he attacks";
    // Measures the full width he covered, so pacing back to where he started still counts as
    // moving.
    EXPECT_GT(rightmost - leftmost, 100.0f) << "he moves";
}

}  // namespace
}  // namespace nimbel_test
