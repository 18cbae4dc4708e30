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
        GiveAll(book, *ombrel, {{0, 0}, {9, 9}, {200, 200}, {300, 330}, {400, 418}, {500, 571}});
        for (int16_t id : {600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 619, 651, 656, 657})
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

// The motion skills: each command starts the move of the learnt card of its slot, else the slot's
// first move (the 236 moves of card 101 only while neither 105 nor 109 is learnt); in the air only
// the cards with air moves act, the 421 ones with card 102.
TEST_F(OmbrelMoveStarter, TheMotionSkillsFollowTheCardsLearnt) {
    constexpr uint32_t k236B = 0x2, k236C = 0x4, k214B = 0x20, k214C = 0x40;
    constexpr uint32_t k623B = 0x200, k623C = 0x400, k421B = 0x2000, k421C = 0x4000;
    const Case cases[] = {
        {"214B", {.commands = k214B}, 500},
        {"214C", {.commands = k214C}, 501},
        {"214B with card 104", {.commands = k214B, .learned = 4}, 505},
        {"214C with card 108", {.commands = k214C, .learned = 8}, 511},
        {"236B", {.commands = k236B}, 520},
        {"236C", {.commands = k236C}, 521},
        {"236B with card 105", {.commands = k236B, .learned = 5}, 525},
        {"236C with card 109", {.commands = k236C, .learned = 9}, 531},
        {"421B", {.commands = k421B}, 540},
        {"421C with card 106", {.commands = k421C, .learned = 6}, 546},
        {"421B with card 110", {.commands = k421B, .learned = 10}, 550},
        {"623B", {.commands = k623B}, 560},
        {"623C with card 107", {.commands = k623C, .learned = 7}, 566},
        {"623B with card 111", {.commands = k623B, .learned = 11}, 570},
        {"air 214B", {.air = true, .running = 9, .commands = k214B}, 502},
        {"air 214C with card 104", {.air = true, .running = 9, .commands = k214C, .learned = 4}, 508},
        {"air 214B with card 108", {.air = true, .running = 9, .commands = k214B, .learned = 8}, 512},
        {"air 236C", {.air = true, .running = 9, .commands = k236C}, 523},
        {"air 236B with card 105 starts nothing", {.air = true, .running = 9, .commands = k236B, .learned = 5}, 9},
        {"air 421B without card 102 starts nothing", {.air = true, .running = 9, .commands = k421B}, 9},
        {"air 421C with card 102", {.air = true, .running = 9, .commands = k421C, .learned = 2}, 543},
        {"air 623B starts nothing", {.air = true, .running = 9, .commands = k623B}, 9},
        {"without spirit", {.spirit = 150, .commands = k236B}, 0},
        {"under the seal", {.seal = 60, .commands = k236B}, 0},
    };
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// A skill or spell card at the head of the hand starts its move on the ground or in the air (where
// it has one; the spell card leaves the hand as it declares); a card without a move in the air
// starts nothing there and stays.
TEST_F(OmbrelMoveStarter, ACardFromTheHandStartsItsMoveOrStays) {
    struct CardCase {
        int16_t card;
        bool air;
        int16_t expected;
    };
    const CardCase cases[] = {{100, false, 500}, {100, true, 502},  {110, false, 550}, {103, true, 9},
                              {200, false, 600}, {209, false, 609}, {219, false, 619}, {201, true, 651},
                              {206, true, 656},  {207, true, 657},  {202, true, 9}};
    for (const CardCase& c : cases) {
        Ombrel& o = *ombrel;
        Run({.air = c.air, .running = static_cast<int16_t>(c.air ? 9 : 0)}, 1);
        HoldCard(o, c.card);
        o.HandleInput();
        EXPECT_EQ(o.action, c.expected) << c.card;
        const bool skill = c.expected >= 500 && c.expected < 600;
        EXPECT_EQ(o.hand.size(), skill ? 0u : 1u) << c.card;
        o.hand.clear();
        o.cardsInHand = 0;
    }
}

}  // namespace
}  // namespace ombrel_test
