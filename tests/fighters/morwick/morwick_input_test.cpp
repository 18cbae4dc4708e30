// Morwick's move starter as a table: the input of a frame, in both facings, and the action it
// starts; her cards and the rules that leave her normals alone.
#include <gtest/gtest.h>

#include <vector>

#include "morwick_fixture.h"
#include "support/move_starter_table.h"

namespace morwick_test {
namespace {

// The table's names one by one: its buttons kA, kB and kC would meet the pad's input words of the
// same names, so they are written Button::kA and so on.
using move_starter::Button;
using move_starter::Case;
using move_starter::GiveAll;
using move_starter::HoldCard;
using move_starter::kForce;
using move_starter::Prepare;
using move_starter::Situation;

struct MorwickMoveStarter : MorwickFixture {
    void SetUp() override {
        MorwickFixture::SetUp();
        Start();
        GiveAll(book, *morwick,
                {{0, 0}, {9, 9}, {150, 158}, {200, 200}, {300, 330}, {400, 418}, {600, 609}, {657, 696}});
    }

    int16_t Run(const Situation& s, int8_t facing) { return move_starter::Run(book, *morwick, *dummy, s, facing); }

    FrameBook book;
};

TEST_F(MorwickMoveStarter, TheNormalsFollowTheStickTheAirTheChainAndTheDash) {
    const Case cases[] = {
        {"A near", {.button = Button::kA}, 300},
        {"A far (200 away, more than 140)", {.button = Button::kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = Button::kA}, 302},
        {"down A", {.stickY = 1, .button = Button::kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = Button::kA}, 304},
        {"back A", {.stickX = -1, .button = Button::kA}, 330},
        {"down-back A is the down A", {.stickX = -1, .stickY = 1, .button = Button::kA}, 303},
        {"up-back A is no back A", {.stickX = -1, .stickY = -1, .button = Button::kA}, 300},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = Button::kA}, 305},
        {"A after a near A connected, whatever the level", {.running = 300, .hitResult = 1, .button = Button::kA}, 320},
        {"A after 320 connected", {.running = 320, .hitResult = 1, .button = Button::kA}, 321},
        {"A after 321 connected ends the chain", {.running = 321, .hitResult = 1, .button = Button::kA}, 300},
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
        {"air forward B", {.air = true, .running = 9, .stickX = 1, .button = Button::kB}, 405},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = Button::kB}, 406},
        {"C", {.button = Button::kC}, 410},
        {"forward C", {.stickX = 1, .button = Button::kC}, 411},
        {"down C", {.stickY = 1, .button = Button::kC}, 412},
        {"air C", {.air = true, .running = 9, .button = Button::kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = Button::kC}, 415},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = Button::kC}, 416},
        {"air down-back C is the down C",
         {.air = true, .running = 9, .stickX = -1, .stickY = 1, .button = Button::kC},
         416},
        {"A under a seal", {.button = Button::kA, .seal = 30}, 300},
        {"A during the time stop", {.button = Button::kA, .timeStop = 30}, 0},
        {"A in a frame that takes no attack", {.flags = 0, .button = Button::kA}, 0},
        {"A in a frame that takes movement only", {.flags = kForce, .button = Button::kA}, 0},
        {"nothing pressed", {}, 0},
    };
    for (const Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
}

// A spell card starts its move (its air form in the air) and stays in the hand until the move
// declares it; a card with no move in the air starts nothing and stays in the hand, and the frame's
// normals go on (a spell card there does not end the input).
TEST_F(MorwickMoveStarter, ACardStaysInTheHandUntilDeclaredAndWithoutAnAirMoveTheNormalsGoOn) {
    struct CardCase {
        const char* what;
        Situation s;
        int16_t card;
        int16_t expected;
    };
    const CardCase cases[] = {
        {"spell card 201 on the ground", {.button = Button::kA}, 201, 601},
        {"spell card 207 in the air: its air form", {.air = true, .running = 9, .button = Button::kB}, 207, 657},
        {"spell card 201 in the air", {.air = true, .running = 9, .button = Button::kB}, 201, 404},
        {"skill card 105 in the air", {.air = true, .running = 9, .button = Button::kC}, 105, 414},
        {"skill card 103 in the air (it has no air move)", {.air = true, .running = 9, .button = Button::kB}, 103, 404},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(book, *morwick, *dummy, c.s, 1);
        HoldCard(*morwick, c.card);
        morwick->HandleInput();
        EXPECT_EQ(morwick->action, c.expected);
        EXPECT_EQ(morwick->cardsInHand, 1);
    }
}

}  // namespace
}  // namespace morwick_test
