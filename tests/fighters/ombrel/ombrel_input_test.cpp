// Ombrel's move starter as a table: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50.
#include <gtest/gtest.h>

#include <vector>

#include "ombrel_fixture.h"
#include "support/move_starter_table.h"

namespace ombrel_test {
namespace {

using namespace move_starter;

struct OmbrelMoveStarter : OmbrelFixture {
    void SetUp() override {
        OmbrelFixture::SetUp();
        Start();
        std::vector<int16_t> ids = {0, 9, 200};
        for (int16_t id = 300; id <= 330; ++id)
            ids.push_back(id);
        for (int16_t id = 400; id <= 418; ++id)
            ids.push_back(id);
        for (int16_t id : ids)
            Give(id, kAttack);
    }

    void Give(int16_t id, uint32_t flags) { move_starter::Give(book, *ombrel, id, flags); }

    int16_t Run(const Situation& s, int8_t facing) { return move_starter::Run(book, *ombrel, *dummy, s, facing); }

    FrameBook book;
};

TEST_F(OmbrelMoveStarter, TheNormalsFollowTheStickTheAirTheChainTheDashAndTheSpirit) {
    const Case cases[] = {
        {"A near", {.button = kA}, 300},
        {"A far (more than 180 away)", {.button = kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = kA}, 302},
        {"down A", {.stickY = 1, .button = kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = kA}, 304},
        {"back A", {.stickX = -1, .button = kA}, 330},
        {"down-back A is a down A", {.stickX = -1, .stickY = 1, .button = kA}, 303},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = kA}, 305},
        {"A after near A connected", {.running = 300, .hitResult = 1, .button = kA}, 320},
        {"A after the second A connected", {.running = 320, .hitResult = 1, .button = kA}, 321},
        {"A in an attack that has not connected", {.running = 300, .button = kA}, 300},
        {"A in a caught attack (result 3)", {.running = 300, .hitResult = 3, .button = kA}, 300},
        {"air A", {.air = true, .running = 9, .button = kA}, 306},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = kA}, 307},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = kA}, 308},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = kA}, 309},
        {"air up-forward A is no up A", {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = kA}, 306},
        {"B", {.button = kB}, 400},
        {"forward B is the plain B", {.stickX = 1, .button = kB}, 400},
        {"down B", {.stickY = 1, .button = kB}, 402},
        {"down-forward B", {.stickX = 1, .stickY = 1, .button = kB}, 402},
        {"B out of the dash", {.running = 200, .stickX = 1, .button = kB}, 408},
        {"B out of the dash needs no spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kB}, 408},
        {"B without spirit", {.spirit = 150, .button = kB}, 0},
        {"B without spirit hands over to C, which needs it too", {.spirit = 150, .button = kB, .second = kC}, 0},
        {"B without spirit hands over to A", {.spirit = 150, .button = kB, .second = kA}, 300},
        {"air B", {.air = true, .running = 9, .button = kB}, 404},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = kB}, 406},
        {"C", {.button = kC}, 410},
        {"forward C", {.stickX = 1, .button = kC}, 411},
        {"down C", {.stickY = 1, .button = kC}, 412},
        {"C out of the dash", {.running = 200, .stickX = 1, .button = kC}, 418},
        {"air C", {.air = true, .running = 9, .button = kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = kC}, 415},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = kC}, 416},
        {"air down-forward C", {.air = true, .running = 9, .stickX = 1, .stickY = 1, .button = kC}, 416},
        {"a frame that takes movement only", {.flags = kForce, .button = kA}, 0},
        {"the time stop leaves only movement", {.button = kA, .timeStop = 30}, 0},
        {"the seal leaves the normals", {.button = kA, .seal = 60}, 300},
    };
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// A tap of A starts its normal once let go after one or two frames, and a started normal clears
// the buffer, so one press starts one normal.
TEST_F(OmbrelMoveStarter, ATapStartsItsNormalOnRelease) {
    Ombrel& o = *ombrel;
    Run({}, 1);
    o.releasedButtons[0] = 1;
    o.HandleInput();
    EXPECT_EQ(o.action, 300);
}

// A card whose move has no code yet is not playable: nothing starts and the card stays.
TEST_F(OmbrelMoveStarter, ACardWhoseMoveHasNoCodeStaysInTheHand) {
    for (const int16_t card : {int16_t{100}, int16_t{200}, int16_t{219}}) {
        Ombrel& o = *ombrel;
        Run({}, 1);
        HandCard held;
        held.id = card;
        held.cost = 1;
        o.hand.push_back(held);
        o.cardsInHand = 1;
        o.buttons[5] = 1;
        o.HandleInput();
        EXPECT_EQ(o.action, 0) << card;
        EXPECT_EQ(o.hand.size(), 1u) << card;
        o.hand.clear();
        o.cardsInHand = 0;
    }
}

}  // namespace
}  // namespace ombrel_test
