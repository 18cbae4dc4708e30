// Dorrick's move starter as a table: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50.
#include <gtest/gtest.h>

#include <vector>

#include "dorrick_fixture.h"
#include "support/move_starter_table.h"

namespace dorrick_test {
namespace {

using namespace move_starter;

// Checks which action Dorrick's input handling starts. The fixture sets up the fighters and fills
// the frame book with the actions the cases need. One test sends a table of situations through
// Run, once for each facing, and compares the action that comes back. The other puts a card in
// Dorrick's hand and calls HandleInput directly, then looks at his action and hand.
struct DorrickMoveStarter : DorrickFixture {
    void SetUp() override {
        DorrickFixture::SetUp();
        Start();
        // The ranges cover what the table expects and what it has running: 0, 9, 200, 300 to 330
        // and 400 to 418. A new row outside them needs its range added here.
        GiveAll(book, *dorrick, {{0, 0}, {9, 9}, {200, 200}, {300, 330}, {400, 418}});
    }

    void Give(int16_t id, uint32_t flags) { move_starter::Give(book, *dorrick, id, flags); }

    // The namespace must be spelled out: inside the struct a plain Run finds this member and hides
    // the one in move_starter.
    int16_t Run(const Situation& s, int8_t facing) { return move_starter::Run(book, *dorrick, *dummy, s, facing); }

    FrameBook book;
};

TEST_F(DorrickMoveStarter, TheNormalsFollowTheStickTheAirTheDashAndTheSpirit) {
    // Fields a row leaves out keep Situation's defaults, and an expected 0 means no attack starts.
    // stickX is relative to the facing, so 1 is forward both ways; stickY 1 is down. Standing B
    // costs 200 spirit, so 150 falls short, while the dash versions 408 and 418 start even at 0.
    const Case cases[] = {
        {"A near", {.button = kA}, 300},
        {"A far", {.button = kA, .far = true}, 301},
        {"A at exactly 120 away is near", {.button = kA, .apart = 120.0f}, 300},
        {"A a hair past 120 away is far", {.button = kA, .apart = 120.25f}, 301},
        {"forward A", {.stickX = 1, .button = kA}, 302},
        {"down A", {.stickY = 1, .button = kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = kA}, 304},
        {"back A", {.stickX = -1, .button = kA}, 330},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = kA}, 305},
        {"A after near A connected", {.running = 300, .hitResult = 1, .button = kA}, 320},
        {"A after second A connected", {.running = 320, .hitResult = 1, .button = kA}, 321},
        {"A in an attack that has not connected", {.running = 300, .button = kA}, 300},
        {"air A", {.air = true, .running = 9, .button = kA}, 306},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = kA}, 307},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = kA}, 308},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = kA}, 309},
        {"B", {.button = kB}, 400},
        {"forward B", {.stickX = 1, .button = kB}, 401},
        {"down B", {.stickY = 1, .button = kB}, 402},
        {"back B", {.stickX = -1, .button = kB}, 407},
        {"B out of the dash without spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kB}, 408},
        {"B without spirit", {.spirit = 150, .button = kB}, 0},
        {"B without spirit hands over to C, which needs it too", {.spirit = 150, .button = kB, .second = kC}, 0},
        {"air B", {.air = true, .running = 9, .button = kB}, 404},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = kB}, 406},
        {"air back B", {.air = true, .running = 9, .stickX = -1, .button = kB}, 409},
        {"C", {.button = kC}, 410},
        {"forward C", {.stickX = 1, .button = kC}, 411},
        {"down C", {.stickY = 1, .button = kC}, 412},
        {"C out of the dash without spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kC}, 418},
        {"air C", {.air = true, .running = 9, .button = kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = kC}, 415},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = kC}, 416},
        {"a frame that takes movement only", {.flags = kForce, .button = kA}, 0},
        {"the seal leaves the normals", {.button = kA, .seal = 60}, 300},
    };
    // int{facing} makes a failure print a number, since an int8_t would stream as a character.
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// A spell card without a move of Dorrick's is not playable: nothing starts and the card stays.
TEST_F(DorrickMoveStarter, ACardWithoutAMoveStaysInTheHand) {
    for (const int16_t card : {int16_t{208}, int16_t{214}}) {
        Dorrick& d = *dorrick;
        // Called for the situation it sets up; its result is not used.
        Run({}, 1);
        HoldCard(d, card);
        d.HandleInput();
        EXPECT_EQ(d.action, 0) << card;
        EXPECT_EQ(d.hand.size(), 1u) << card;
        // Clearing the hand leaves cardsInHand as it was, so both are reset. Otherwise card 208
        // could still count when 214 is checked for a hand of one.
        d.hand.clear();
        d.cardsInHand = 0;
    }
}

}  // namespace
}  // namespace dorrick_test
