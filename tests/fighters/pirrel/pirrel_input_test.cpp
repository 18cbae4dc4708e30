// Pirrel's move starter as a table: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50.
#include <gtest/gtest.h>

#include <vector>

#include "pirrel_fixture.h"
#include "support/move_starter_table.h"

namespace pirrel_test {
namespace {

using move_starter::Button;
using move_starter::Case;
using move_starter::GiveAll;
using move_starter::HoldCard;
using move_starter::kAttack;
using move_starter::kForce;
using move_starter::Prepare;
using move_starter::Situation;

struct PirrelMoveStarter : PirrelFixture {
    void SetUp() override {
        PirrelFixture::SetUp();
        Start();
        GiveAll(book, *pirrel, {{0, 0}, {9, 9}, {200, 200}, {300, 330}, {400, 418}, {500, 533}});
    }

    void Give(int16_t id, uint32_t flags) { move_starter::Give(book, *pirrel, id, flags); }

    int16_t Run(const Situation& s, int8_t facing) { return move_starter::Run(book, *pirrel, *dummy, s, facing); }

    FrameBook book;
};

TEST_F(PirrelMoveStarter, TheNormalsFollowTheStickTheAirTheChainTheDashAndTheSpirit) {
    const Case cases[] = {
        {"A near", {.button = Button::kA}, 300},
        {"A far (more than 90 away)", {.button = Button::kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = Button::kA}, 302},
        {"down A", {.stickY = 1, .button = Button::kA}, 303},
        {"down A again while it runs", {.running = 303, .hitResult = 1, .stickY = 1, .button = Button::kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = Button::kA}, 304},
        {"back A", {.stickX = -1, .button = Button::kA}, 330},
        {"down-back A is a down A", {.stickX = -1, .stickY = 1, .button = Button::kA}, 303},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = Button::kA}, 305},
        {"A after near A connected", {.running = 300, .hitResult = 1, .button = Button::kA}, 320},
        {"A after the second A connected", {.running = 320, .hitResult = 1, .button = Button::kA}, 321},
        {"A after the third A connected", {.running = 321, .hitResult = 1, .button = Button::kA}, 322},
        {"A in an attack that has not connected", {.running = 300, .button = Button::kA}, 300},
        {"A in a caught attack (result 3)", {.running = 300, .hitResult = 3, .button = Button::kA}, 300},
        {"air A", {.air = true, .running = 9, .button = Button::kA}, 306},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = Button::kA}, 307},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = Button::kA}, 308},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = Button::kA}, 309},
        {"air up-forward A is no up A",
         {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = Button::kA},
         306},
        {"B", {.button = Button::kB}, 400},
        {"forward B", {.stickX = 1, .button = Button::kB}, 401},
        {"down B", {.stickY = 1, .button = Button::kB}, 402},
        {"down-forward B", {.stickX = 1, .stickY = 1, .button = Button::kB}, 402},
        {"B out of the dash", {.running = 200, .stickX = 1, .button = Button::kB}, 408},
        {"B out of the dash needs no spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = Button::kB}, 408},
        {"B without spirit", {.spirit = 150, .button = Button::kB}, 0},
        {"B without spirit hands over to C, which needs it too",
         {.spirit = 150, .button = Button::kB, .second = Button::kC},
         0},
        {"B without spirit hands over to A", {.spirit = 150, .button = Button::kB, .second = Button::kA}, 300},
        {"air B", {.air = true, .running = 9, .button = Button::kB}, 404},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = Button::kB}, 406},
        {"C", {.button = Button::kC}, 410},
        {"forward C", {.stickX = 1, .button = Button::kC}, 411},
        {"down C", {.stickY = 1, .button = Button::kC}, 412},
        {"C out of the dash", {.running = 200, .stickX = 1, .button = Button::kC}, 418},
        {"C out of the dash needs no spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = Button::kC}, 418},
        {"air C", {.air = true, .running = 9, .button = Button::kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = Button::kC}, 415},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = Button::kC}, 416},
        {"air down-forward C", {.air = true, .running = 9, .stickX = 1, .stickY = 1, .button = Button::kC}, 416},
        {"a frame that takes movement only", {.flags = kForce, .button = Button::kA}, 0},
        {"the time stop leaves only movement", {.button = Button::kA, .timeStop = 30}, 0},
        {"the seal leaves the normals", {.button = Button::kA, .seal = 60}, 300},
    };
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// A tap of A starts its normal once let go after one or two frames; a hold of three frames does
// not, and a started normal clears the buffer, so one press starts one normal.
TEST_F(PirrelMoveStarter, ATapStartsItsNormalOnRelease) {
    Pirrel& p = *pirrel;
    for (const int32_t held : {1, 2, 3}) {
        Run({}, 1);
        p.releasedButtons[0] = held;
        p.HandleInput();
        EXPECT_EQ(p.action, held < 3 ? 300 : 0) << held;
    }
}

// A story action the story computer put into the command word starts on any frame that takes
// movement, and the movement starters run on a frame that takes movement only.
TEST_F(PirrelMoveStarter, AStoryActionAndTheMovementStartOnMovementFrames) {
    Pirrel& p = *pirrel;
    Give(710, kAttack);
    for (const uint32_t flags : {kAttack, kForce}) {
        Prepare(book, p, *dummy, {.flags = flags}, 1);
        p.specialCommands = 710;
        p.HandleInput();
        EXPECT_EQ(p.action, 710) << flags;
    }
    Give(208, kAttack);
    Prepare(book, p, *dummy, {.flags = kForce, .stickY = -1}, 1);
    p.movementCommands = 0x04;  // the N08 motion: up from neutral
    p.HandleInput();
    EXPECT_EQ(p.action, 208);
}

// The motion skills of move slots 0 and 1 (2 and 3 once they have code): each command starts the
// move of the learnt card of its slot, else the slot's first move; in the air the first moves
// only while the other cards of the slot are unlearnt.
TEST_F(PirrelMoveStarter, TheMotionSkillsFollowTheCardsLearnt) {
    constexpr uint32_t k236B = 0x2, k236C = 0x4, k214B = 0x20, k214C = 0x40, k2N2B = 0x20000000;
    const Case cases[] = {
        {"236B", {.commands = k236B}, 500},
        {"236C", {.commands = k236C}, 500},
        {"236B with card 104", {.commands = k236B, .learned = 4}, 505},
        {"236C with card 104", {.commands = k236C, .learned = 4}, 506},
        {"236B with card 108", {.commands = k236B, .learned = 8}, 510},
        {"236C with card 108", {.commands = k236C, .learned = 8}, 511},
        {"214B", {.commands = k214B}, 520},
        {"214C", {.commands = k214C}, 521},
        {"214B with card 105", {.commands = k214B, .learned = 5}, 525},
        {"214C with card 109", {.commands = k214C, .learned = 9}, 531},
        {"air 236B", {.air = true, .running = 9, .commands = k236B}, 502},
        {"air 236C with card 104", {.air = true, .running = 9, .commands = k236C, .learned = 4}, 508},
        {"air 236C with card 108 starts nothing", {.air = true, .running = 9, .commands = k236C, .learned = 8}, 9},
        {"air 214B", {.air = true, .running = 9, .commands = k214B}, 522},
        {"air 214C with card 105", {.air = true, .running = 9, .commands = k214C, .learned = 5}, 528},
        {"air 214B with card 109", {.air = true, .running = 9, .commands = k214B, .learned = 9}, 532},
        {"2N2B without card 110 falls through to the normals", {.button = Button::kA, .commands = k2N2B}, 300},
        {"without spirit", {.spirit = 150, .commands = k236B}, 0},
        {"under the seal", {.seal = 60, .commands = k236B}, 0},
    };
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// A skill card at the head of the hand starts the B form of its move on the ground or in the air,
// is learnt and leaves the hand; one without a move there, or reached at a cancel level above 50,
// stays in the hand.
TEST_F(PirrelMoveStarter, ASkillCardFromTheHandStartsItsMoveOrStays) {
    struct CardCase {
        int16_t card;
        bool air;
        int16_t expected;
    };
    const CardCase cases[] = {{100, false, 500}, {100, true, 502}, {104, true, 507}, {108, false, 510},
                              {108, true, 9},    {101, false, 520}, {105, true, 527}, {109, false, 530}};
    for (const CardCase& c : cases) {
        Pirrel& p = *pirrel;
        Run({.air = c.air, .running = static_cast<int16_t>(c.air ? 9 : 0)}, 1);
        HoldCard(p, c.card);
        p.HandleInput();
        EXPECT_EQ(p.action, c.expected) << c.card;
        const bool started = c.expected >= 500;
        EXPECT_EQ(p.hand.size(), started ? 0u : 1u) << c.card;
        if (started)
            EXPECT_EQ(p.learnedSkillLevels[c.card - 100], 1) << c.card;
    }
    // The cancel level above 50.
    Pirrel& p = *pirrel;
    Prepare(book, p, *dummy, {.running = 300, .hitResult = 1}, 1);
    p.actions[300]->cancelLevel = 51;
    HoldCard(p, 100);
    p.HandleInput();
    EXPECT_EQ(p.action, 300);
    EXPECT_EQ(p.hand.size(), 1u);
}

}  // namespace
}  // namespace pirrel_test
