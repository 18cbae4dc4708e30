// Clovan's move starter as a table: the input of a frame, in both facings, and the action it
// starts; her guard card's counter, her cards, and the rules that leave her normals alone.
#include <gtest/gtest.h>

#include <vector>

#include "clovan_fixture.h"
#include "support/move_starter_table.h"

namespace clovan_test {
namespace {

using move_starter::Button;
using move_starter::Case;
using move_starter::GiveAll;
using move_starter::HoldCard;
using move_starter::kForce;
using move_starter::Prepare;
using move_starter::Situation;

// One Clovan, started once per test, serves every row of a table; the rows differ only in the
// situation that Run or Prepare sets up on her before the input is read.
struct ClovanMoveStarter : ClovanFixture {
    void SetUp() override {
        // Overriding SetUp replaces the base one, so it has to be called by hand, and before Start
        // uses the fixture.
        ClovanFixture::SetUp();
        Start();
        // Each pair is a first and a last action, so {0, 0} gives a single one. The actions that
        // the tables run from or expect, such as 9 in the air, 150 to 158 in a guard or 321 in the
        // A chain, all lie in these ranges; a row with an action outside them needs its range
        // added here.
        GiveAll(book, *clovan, {{0, 0}, {9, 9}, {150, 158}, {200, 200}, {300, 330}, {400, 418}, {600, 611}, {650, 696}});
    }

    int16_t Run(const Situation& s, int8_t facing) { return move_starter::Run(book, *clovan, *dummy, s, facing); }

    // A member rather than a local, because SetUp fills it and each later Run and Prepare is
    // handed the same book.
    FrameBook book;
};

TEST_F(ClovanMoveStarter, TheNormalsFollowTheStickTheAirTheChainAndTheDash) {
    // Stick values count from her own view: stickX 1 is forward and -1 back, stickY 1 is down and
    // -1 up. Neighbouring rows mark the borders of a rule. Back A gives 330 only with the stick
    // level: with down added it is 303, with up added 300. A hit result of 1 leads from 300 to
    // 321, 322 and 323, while result 3 starts 300 again. With 150 spirit a standing B gives 0, no
    // move, yet out of the dash B and C start 408 and 418 with none at all.
    const Case cases[] = {
        {"A near", {.button = Button::kA}, 300},
        {"A far (200 away, more than 120)", {.button = Button::kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = Button::kA}, 302},
        {"down A", {.stickY = 1, .button = Button::kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = Button::kA}, 304},
        {"back A", {.stickX = -1, .button = Button::kA}, 330},
        {"down-back A is the down A", {.stickX = -1, .stickY = 1, .button = Button::kA}, 303},
        {"up-back A is a back A", {.stickX = -1, .stickY = -1, .button = Button::kA}, 300},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = Button::kA}, 305},
        {"A after a near A connected, whatever the level", {.running = 300, .hitResult = 1, .button = Button::kA}, 321},
        {"A after 321 connected", {.running = 321, .hitResult = 1, .button = Button::kA}, 322},
        {"A after 322 connected", {.running = 322, .hitResult = 1, .button = Button::kA}, 323},
        {"A in a caught attack (result 3)", {.running = 300, .hitResult = 3, .button = Button::kA}, 300},
        {"air A", {.air = true, .running = 9, .button = Button::kA}, 306},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = Button::kA}, 307},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = Button::kA}, 308},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = Button::kA}, 309},
        {"air up-forward A is no up A",
         {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = Button::kA},
         306},
        {"B out of the dash, without spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = Button::kB}, 408},
        {"C out of the dash, without spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = Button::kC}, 418},
        {"B", {.button = Button::kB}, 400},
        {"forward B", {.stickX = 1, .button = Button::kB}, 401},
        {"down B", {.stickY = 1, .button = Button::kB}, 402},
        {"down-forward B", {.stickX = 1, .stickY = 1, .button = Button::kB}, 402},
        {"B without spirit", {.spirit = 150, .button = Button::kB}, 0},
        {"B without spirit hands over to C, which needs it too",
         {.spirit = 150, .button = Button::kB, .second = Button::kC},
         0},
        {"air B", {.air = true, .running = 9, .button = Button::kB}, 404},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = Button::kB}, 406},
        {"C", {.button = Button::kC}, 410},
        {"forward C", {.stickX = 1, .button = Button::kC}, 411},
        {"down C", {.stickY = 1, .button = Button::kC}, 412},
        {"air C", {.air = true, .running = 9, .button = Button::kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = Button::kC}, 415},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = Button::kC}, 416},
        {"air down-back C", {.air = true, .running = 9, .stickX = -1, .stickY = 1, .button = Button::kC}, 417},
        {"A under a seal", {.button = Button::kA, .seal = 30}, 300},
        {"A during the time stop", {.button = Button::kA, .timeStop = 30}, 0},
        {"A in a frame that takes no attack", {.flags = 0, .button = Button::kA}, 0},
        {"A in a frame that takes movement only", {.flags = kForce, .button = Button::kA}, 0},
        {"nothing pressed", {}, 0},
    };
    // Both facings share one expected action, so a starter that took world left and right for back
    // and forward would fail in one of them.
    for (const Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            // Widened to int because a stream prints an int8_t as a character, not as a number.
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
}

// While the guard card runs, a card press in a guard spends the head card, whatever it is and
// costs, on 608's counter: sequence 3 on the ground (standing and crouching guards), 4 in the air
// guard. Out of a guard, or with the state over, the card is the card.
TEST_F(ClovanMoveStarter, TheGuardCardTurnsACardPressInAGuardIntoItsCounter) {
    struct GuardCase {
        const char* what;
        Situation s;
        // Goes into guardCardTimer as it is. The air row's 1 shows that the last remaining frame
        // still counts as running, and 0 is the state over.
        int16_t guardCard;
        int16_t headCard;
        int16_t expectedAction;
        // Tells the two uses of 608 apart: 3 and 4 are the counter, 0 is the card declared in the
        // ordinary way.
        int16_t expectedSequence;
        int8_t cardsLeft;
    };
    const GuardCase cases[] = {
        {"standing guard", {.running = 150}, 600, 203, 608, 3, 0},
        {"crouching guard, a skill card at the head", {.running = 155}, 600, 100, 608, 3, 0},
        {"air guard", {.air = true, .running = 158}, 1, 207, 608, 4, 0},
        {"the state over: the card is played as a card", {.running = 0}, 0, 208, 608, 0, 0},
        {"the state over, in a guard", {.running = 150}, 0, 204, 150, 0, 1},
    };
    for (const GuardCase& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            // The steps are written out instead of calling Run, since the timer and the hand must
            // be set between the preparation and the input.
            Prepare(book, *clovan, *dummy, c.s, facing);
            clovan->guardCardTimer = c.guardCard;
            HoldCard(*clovan, c.headCard);
            // Only the counter rows get the raised cost. With the timer at 0 the card keeps its
            // own, as 208 has to be playable there.
            if (c.guardCard > 0)
                clovan->hand.front().cost = 3;  // more than the hand holds: the counter pays one
            // Called alone, without a whole Update, so the timer has not run down and the sequence
            // read below is the one the move started in.
            clovan->HandleInput();
            EXPECT_EQ(clovan->action, c.expectedAction);
            EXPECT_EQ(clovan->sequenceIndex, c.expectedSequence);
            // The counter takes its card at once, so 0 are left, and the unplayed 204 leaves 1. An
            // ordinary 608 is exempt because it spends its card later in the move, not as it
            // starts.
            if (c.expectedSequence != 0 || c.expectedAction != 608)
                EXPECT_EQ(clovan->cardsInHand, c.cardsLeft);
        }
}

// Her spell cards: on the ground every card with a move starts it (204 and 205 none: the card stays
// and the normals go on); in the air a card without an air move ends the frame's input.
TEST_F(ClovanMoveStarter, SpellCardsStartTheirMovesAndAnAirCardWithoutOneEndsTheFrame) {
    struct CardCase {
        const char* what;
        Situation s;
        int16_t card;
        // Read straight from her action, so a row in which nothing starts expects the action she
        // was already in: 0 on the ground, 9 in the air.
        int16_t expected;
    };
    // The A or B pressed along with a card shows whether the input goes on past it. The same air B
    // is swallowed with 201 in hand, leaving 9, but becomes 404 with 101. The seal of 30 that
    // stops 208 here does not stop the A in the table of normals.
    const CardCase cases[] = {
        {"208 on the ground", {}, 208, 608},
        {"205 has no move: the A goes on", {.button = Button::kA}, 205, 300},
        {"204 has no move: the A goes on", {.button = Button::kA}, 204, 300},
        {"208 with the stick sideways", {.stickX = 1}, 208, 0},
        {"208 under a seal", {.seal = 30}, 208, 0},
        {"201 in the air ends the frame: no air B", {.air = true, .running = 9, .button = Button::kB}, 201, 9},
        {"a skill card in the air goes on to the normals", {.air = true, .running = 9, .button = Button::kB}, 101, 404},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(book, *clovan, *dummy, c.s, 1);
        // Given after Prepare, so that the card is added to a situation already set up.
        HoldCard(*clovan, c.card);
        clovan->HandleInput();
        EXPECT_EQ(clovan->action, c.expected);
    }
}

}  // namespace
}  // namespace clovan_test
