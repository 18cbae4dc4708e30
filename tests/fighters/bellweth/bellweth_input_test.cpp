// Bellweth's move starter as a table: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50.
#include <gtest/gtest.h>

#include <vector>

#include "bellweth_fixture.h"
#include "support/move_starter_table.h"

namespace bellweth_test {
namespace {

using namespace move_starter;

struct BellwethMoveStarter : BellwethFixture {
    void SetUp() override {
        BellwethFixture::SetUp();
        Start();
        GiveAll(book, *bellweth, {{0, 0}, {9, 9}, {200, 200}, {300, 330}, {400, 418}});
    }

    void Give(int16_t id, uint32_t flags) { move_starter::Give(book, *bellweth, id, flags); }

    int16_t Run(const Situation& s, int8_t facing) { return move_starter::Run(book, *bellweth, *dummy, s, facing); }

    FrameBook book;
};

TEST_F(BellwethMoveStarter, TheNormalsFollowTheStickTheAirTheChainTheDashAndTheSpirit) {
    const Case cases[] = {
        {"A near", {.button = kA}, 300},
        {"A far (more than 140 away)", {.button = kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = kA}, 302},
        {"down A", {.stickY = 1, .button = kA}, 303},
        {"down A again in a crouching A that has not connected", {.running = 303, .stickY = 1, .button = kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = kA}, 304},
        {"back A", {.stickX = -1, .button = kA}, 330},
        {"up-back A is the plain A", {.stickX = -1, .stickY = -1, .button = kA}, 300},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = kA}, 305},
        {"A after the first A connected", {.running = 300, .hitResult = 1, .button = kA}, 320},
        {"A after the second A connected", {.running = 320, .hitResult = 1, .button = kA}, 321},
        {"A after the third A connected", {.running = 321, .hitResult = 1, .button = kA}, 322},
        {"A in an attack that has not connected", {.running = 300, .button = kA}, 300},
        {"A in a caught attack (result 3)", {.running = 300, .hitResult = 3, .button = kA}, 300},
        {"air A", {.air = true, .running = 9, .button = kA}, 306},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = kA}, 307},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = kA}, 308},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = kA}, 309},
        {"air up-forward A is no up A", {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = kA}, 306},
        {"B", {.button = kB}, 400},
        {"forward B", {.stickX = 1, .button = kB}, 401},
        {"down B", {.stickY = 1, .button = kB}, 402},
        {"B out of the dash", {.running = 200, .stickX = 1, .button = kB}, 408},
        {"B out of the dash needs no spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kB}, 408},
        {"B without spirit", {.spirit = 150, .button = kB}, 0},
        {"forward B without spirit hands over to A", {.spirit = 150, .stickX = 1, .button = kB, .second = kA}, 302},
        {"air B", {.air = true, .running = 9, .button = kB}, 404},
        {"air forward B", {.air = true, .running = 9, .stickX = 1, .button = kB}, 405},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = kB}, 406},
        {"C", {.button = kC}, 410},
        {"forward C", {.stickX = 1, .button = kC}, 411},
        {"down C", {.stickY = 1, .button = kC}, 412},
        {"C out of the dash", {.running = 200, .stickX = 1, .button = kC}, 418},
        {"C out of the dash needs no spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kC}, 418},
        {"C without spirit", {.spirit = 150, .button = kC}, 0},
        {"air C", {.air = true, .running = 9, .button = kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = kC}, 415},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = kC}, 416},
        {"air down-forward C", {.air = true, .running = 9, .stickX = 1, .stickY = 1, .button = kC}, 416},
        {"a frame that takes movement only", {.flags = kForce, .button = kA}, 0},
        {"the time stop leaves only movement", {.button = kA, .timeStop = 30}, 0},
        {"the seal leaves the normals", {.button = kA, .seal = 60}, 300},
        {"a story action asked through the command word", {.commands = 705}, 705},
    };
    Give(705, kAttack);
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// A tap of A starts its normal once let go after one or two frames, and a started normal clears
// the buffer, so one press starts one normal.
TEST_F(BellwethMoveStarter, ATapStartsItsNormalOnRelease) {
    Bellweth& b = *bellweth;
    Run({}, 1);
    b.releasedButtons[0] = 1;
    b.HandleInput();
    EXPECT_EQ(b.action, 300);
    b.HandleInput();
    EXPECT_EQ(b.action, 300);
    EXPECT_EQ(b.frameIndex, 0);
}

// A skill or spell card whose move has no code here starts nothing and stays in the hand, on the
// ground and in the air.
TEST_F(BellwethMoveStarter, ACardWhoseMoveHasNoCodeStaysInTheHand) {
    for (const int16_t card : {100, 102, 104, 111, 200, 204, 211}) {
        for (const bool air : {false, true}) {
            Bellweth& b = *bellweth;
            Run({.air = air, .running = static_cast<int16_t>(air ? 9 : 0)}, 1);
            HoldCard(b, card);
            b.HandleInput();
            EXPECT_EQ(b.action, air ? 9 : 0) << card;
            EXPECT_EQ(b.hand.size(), 1u) << card;
            b.hand.clear();
            b.cardsInHand = 0;
        }
    }
}

}  // namespace
}  // namespace bellweth_test
