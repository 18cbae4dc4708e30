// Hollen's move starter as a table: the input of a frame, in both facings, and the action it
// starts; the two cooldowns that close four C normals, and the rules that leave her normals alone.
#include <gtest/gtest.h>

#include <vector>

#include "hollen_fixture.h"
#include "support/move_starter_table.h"

namespace hollen_test {
namespace {

using move_starter::Button;
using move_starter::Case;
using move_starter::GiveAll;
using move_starter::HoldCard;
using move_starter::kForce;
using move_starter::Prepare;
using move_starter::Situation;

// Checks the move starter one decision at a time: a row's situation is set up on Hollen and the
// dummy, HandleInput runs once, and the action she is in afterwards is the result. Nothing ticks
// the battle in between. The rows of a test share one Hollen, because Start runs only in SetUp, so
// whatever a row changes must be set again for the next one.
struct HollenMoveStarter : HollenFixture {
    void SetUp() override {
        HollenFixture::SetUp();
        // The hollen pointer is null until Start sets it, so this has to come before GiveAll
        // dereferences it.
        Start();
        // Both ends of a range count: {0, 0} is action 0 alone, and 330, the back A, is the end of
        // its range. The actions the tables run or expect all lie inside these ranges; a row with
        // an action outside them needs its range added here.
        GiveAll(book, *hollen,
                {{0, 0}, {9, 9}, {150, 158}, {200, 200}, {300, 330}, {400, 418}, {600, 619}, {650, 696}});
    }

    // Sets up one row and returns the action after a single HandleInput. When the input starts
    // nothing, that is the action already running, so a row that expects its own running action,
    // such as 302 for an A in an unconnected 302, means the press was refused.
    int16_t Run(const Situation& s, int8_t facing, int32_t cooldownA = 0, int32_t cooldownB = 0) {
        Prepare(book, *hollen, *dummy, s, facing);
        // Both cooldowns are written on each run, zeros included, so that one left by an earlier
        // row cannot close a C normal in the next.
        hollen->cooldownA = cooldownA;
        hollen->cooldownB = cooldownB;
        hollen->HandleInput();
        return hollen->action;
    }

    // Filled once in SetUp and handed to Prepare for each row, so the rows of a test work on the
    // same frames.
    FrameBook book;
};

// Diagonals are where the buttons differ. Down-forward A has a move of its own on the floor (304),
// while down-back A falls to the down A (303). In the air, up-forward A drops to the plain 306,
// but up-forward C still counts as forward (415), and down wins over forward for C (416). The A
// chain 300, 320, 321, 322 moves on one step per press, and only with hit result 1.
TEST_F(HollenMoveStarter, TheNormalsFollowTheStickTheAirTheChainAndTheDash) {
    // A row names just the fields that matter to it, and the others keep the defaults of
    // Situation; designated initializers must follow the order in which the fields are declared.
    // Stick X is relative to her facing (1 forward, -1 back), which lets one row serve both
    // facings, and stick Y is 1 for down.
    const Case cases[] = {
        {"A near", {.button = Button::kA}, 300},
        {"A far (200 away, more than 120)", {.button = Button::kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = Button::kA}, 302},
        {"down A", {.stickY = 1, .button = Button::kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = Button::kA}, 304},
        {"back A", {.stickX = -1, .button = Button::kA}, 330},
        {"up-back A is no back A", {.stickX = -1, .stickY = -1, .button = Button::kA}, 300},
        {"down-back A is the down A", {.stickX = -1, .stickY = 1, .button = Button::kA}, 303},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = Button::kA}, 305},
        {"A after a near A connected, whatever the level", {.running = 300, .hitResult = 1, .button = Button::kA}, 320},
        {"A after 320 connected", {.running = 320, .hitResult = 1, .button = Button::kA}, 321},
        {"A after 321 connected", {.running = 321, .hitResult = 1, .button = Button::kA}, 322},
        {"A in a caught attack (result 3) waits", {.running = 300, .hitResult = 3, .button = Button::kA}, 300},
        {"A in an attack that has not connected waits", {.running = 302, .button = Button::kA}, 302},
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
        {"B without spirit", {.spirit = 199, .button = Button::kB}, 0},
        {"forward B without spirit hands over to C, which needs it too",
         {.spirit = 150, .stickX = 1, .button = Button::kB, .second = Button::kC},
         0},
        {"air B", {.air = true, .running = 9, .button = Button::kB}, 404},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = Button::kB}, 406},
        {"C", {.button = Button::kC}, 410},
        {"forward C", {.stickX = 1, .button = Button::kC}, 411},
        {"back C", {.stickX = -1, .button = Button::kC}, 413},
        {"down C", {.stickY = 1, .button = Button::kC}, 412},
        {"air C", {.air = true, .running = 9, .button = Button::kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = Button::kC}, 415},
        {"air up-forward C", {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = Button::kC}, 415},
        {"air back C", {.air = true, .running = 9, .stickX = -1, .button = Button::kC}, 417},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = Button::kC}, 416},
        {"air down-forward C is the down C",
         {.air = true, .running = 9, .stickX = 1, .stickY = 1, .button = Button::kC},
         416},
        {"A under a seal", {.button = Button::kA, .seal = 30}, 300},
        {"A during the time stop", {.button = Button::kA, .timeStop = 30}, 0},
        {"A in a frame that takes no attack", {.flags = 0, .button = Button::kA}, 0},
        {"A in a frame that takes movement only", {.flags = kForce, .button = Button::kA}, 0},
        {"nothing pressed", {}, 0},
    };
    for (const Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            // The facing is widened to int because an int8_t would be streamed as a character, not
            // as a number.
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
}

// Cooldown A closes the forward C on the floor (411, on to the plain C) and in the air (415, on to
// the air C); cooldown B the back C (413) and the air back C (417). One frame left is enough.
TEST_F(HollenMoveStarter, TheCooldownsCloseTheirCNormals) {
    // The cooldowns are Hollen's own and have no place in the shared Situation, so they stand
    // beside it here and go to Run as separate arguments.
    struct CooldownCase {
        const char* what;
        Situation s;
        int32_t cooldownA;
        int32_t cooldownB;
        int16_t expected;
    };
    // Rows with the other cooldown running show that each closes only its own moves: forward C
    // gives 410 with A at 1, but still 411 with B at 1. The row with 100 spirit has both cooldowns
    // at 0 and expects action 0: too little spirit ends the attempt, where a cooldown passes it on
    // to the plain C.
    const CooldownCase cases[] = {
        {"forward C, cooldown A", {.stickX = 1, .button = Button::kC}, 1, 0, 410},
        {"forward C, cooldown B", {.stickX = 1, .button = Button::kC}, 0, 1, 411},
        {"back C, cooldown B", {.stickX = -1, .button = Button::kC}, 0, 1, 410},
        {"back C, cooldown A", {.stickX = -1, .button = Button::kC}, 1, 0, 413},
        {"back C without spirit stops", {.spirit = 100, .stickX = -1, .button = Button::kC}, 0, 0, 0},
        {"air forward C, cooldown A", {.air = true, .running = 9, .stickX = 1, .button = Button::kC}, 1, 0, 414},
        {"air back C, cooldown B", {.air = true, .running = 9, .stickX = -1, .button = Button::kC}, 0, 1, 414},
        {"air back C, cooldown A", {.air = true, .running = 9, .stickX = -1, .button = Button::kC}, 1, 0, 417},
    };
    for (const CooldownCase& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing, c.cooldownA, c.cooldownB), c.expected);
        }
}

// A spell card whose move has no code starts nothing and stays in the hand: the A goes on.
TEST_F(HollenMoveStarter, ACardWithoutAMoveStaysInTheHand) {
    // Done without Run, since the card has to be put in her hand between the set-up and
    // HandleInput.
    Prepare(book, *hollen, *dummy, {.button = Button::kA}, 1);
    HoldCard(*hollen, 209);
    hollen->HandleInput();
    // 300 is the near A, so the card did not swallow the press; the count below shows that it was
    // not spent either.
    EXPECT_EQ(hollen->action, 300);
    EXPECT_EQ(hollen->cardsInHand, 1);
}

}  // namespace
}  // namespace hollen_test
