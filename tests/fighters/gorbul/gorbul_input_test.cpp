// Gorbul's move starter as a table: the input of a frame, in both facings, and the action it
// starts (his spell cards' rows are in gorbul_spell_cards_input_test.cpp).
#include <gtest/gtest.h>

#include "gorbul_fixture.h"
#include "support/move_starter_table.h"

namespace gorbul_test {
namespace {

// The rows of a table share one fighter, one opponent and one set of frames: SetUp prepares them
// once per test, and Run then plays a single situation and hands back an action number to compare.
struct GorbulMoveStarter : GorbulFixture {
    // The move starter's buttons, not test_support::pad's input words of the same names.
    using enum move_starter::Button;

    // The order matters: the base sets up first, Start then fills the gorbul pointer, and only
    // after that can GiveAll dereference it. The pairs are first and last action numbers, and they
    // cover each action the table runs or expects, such as 9 for the air rows, 200 for the dash
    // and 300 to 330 for the A moves. A new row with an action outside them needs its range added
    // here.
    void SetUp() override {
        GorbulFixture::SetUp();
        Start();
        move_starter::GiveAll(
            book, *gorbul,
            {{0, 0}, {9, 9}, {150, 158}, {200, 200}, {300, 330}, {400, 418}, {500, 566}, {600, 608}, {651, 657}});
    }

    // The facing is passed apart from the situation because a row's stickX counts towards the
    // opponent: forward A is stickX 1 and must give 302 whether he faces right (1) or left (-1).
    int16_t Run(const move_starter::Situation& s, int8_t facing) {
        return move_starter::Run(book, *gorbul, *dummy, s, facing);
    }

    // A member rather than a local of SetUp, because Run needs the same book for each row after
    // GiveAll has used it.
    FrameBook book;
};

TEST_F(GorbulMoveStarter, TheNormalsFollowTheStickTheAirTheChainAndTheDash) {
    // The expected number is the action he is in afterwards, not always a newly started one: 0
    // means he still stands, and 300 for B in an unconnected attack means the running 300 went on.
    // The row with result 3 holds forward so that a wrongly allowed cancel would show as 302
    // instead of 300.
    const move_starter::Case cases[] = {
        {"A near", {.button = kA}, 300},
        {"A far (200 away, more than 180)", {.button = kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = kA}, 302},
        {"down A", {.stickY = 1, .button = kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = kA}, 304},
        {"back A", {.stickX = -1, .button = kA}, 330},
        {"down-back A is the down A", {.stickX = -1, .stickY = 1, .button = kA}, 303},
        {"up-back A is no back A", {.stickX = -1, .stickY = -1, .button = kA}, 300},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = kA}, 305},
        {"A after a near A connected", {.running = 300, .hitResult = 1, .button = kA}, 320},
        {"A after 320 connected", {.running = 320, .hitResult = 1, .button = kA}, 321},
        {"A after 321 connected starts over", {.running = 321, .hitResult = 1, .button = kA}, 300},
        {"A in an unconnected attack", {.running = 300, .button = kA}, 300},
        {"A in a caught attack (result 3)", {.running = 300, .hitResult = 3, .stickX = 1, .button = kA}, 300},
        {"air A", {.air = true, .running = 9, .button = kA}, 306},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = kA}, 307},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = kA}, 308},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = kA}, 309},
        {"air up-forward A is the plain air A",
         {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = kA},
         306},
        {"B out of the dash, without spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kB}, 408},
        {"C out of the dash, without spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kC}, 418},
        {"B", {.button = kB}, 400},
        {"forward B is the plain B", {.stickX = 1, .button = kB}, 400},
        {"down B", {.stickY = 1, .button = kB}, 402},
        {"B with 199 spirit", {.spirit = 199, .button = kB}, 0},
        {"B without spirit hands over to A", {.spirit = 150, .button = kA, .second = kB}, 300},
        {"B in an unconnected attack", {.running = 300, .button = kB}, 300},
        {"air B", {.air = true, .running = 9, .button = kB}, 404},
        {"air forward B is the plain air B", {.air = true, .running = 9, .stickX = 1, .button = kB}, 404},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = kB}, 406},
        {"C", {.button = kC}, 410},
        {"forward C", {.stickX = 1, .button = kC}, 411},
        {"down C", {.stickY = 1, .button = kC}, 412},
        {"C with 199 spirit", {.spirit = 199, .button = kC}, 0},
        {"air C", {.air = true, .running = 9, .button = kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = kC}, 415},
        {"air up-forward C is the forward one",
         {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = kC},
         415},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = kC}, 416},
        {"air down-forward C is the low one", {.air = true, .running = 9, .stickX = 1, .stickY = 1, .button = kC}, 416},
        {"A under a seal", {.button = kA, .seal = 30}, 300},
        {"A during the time stop", {.button = kA, .timeStop = 30}, 0},
        {"A in a frame that takes no attack", {.flags = 0, .button = kA}, 0},
        {"A in a frame that takes movement only", {.flags = move_starter::kForce, .button = kA}, 0},
        {"nothing pressed", {}, 0},
    };
    for (const move_starter::Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            // The int{} is needed because a stream prints an int8_t as a character, which would
            // leave the facing unreadable in a failure message.
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, so one run
            // lists all the inputs that changed.
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
}

}  // namespace
}  // namespace gorbul_test
