// Bellweth's move starter as a table: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50.
#include <gtest/gtest.h>

#include <vector>

#include "bellweth_fixture.h"
#include "support/move_starter_table.h"

namespace bellweth_test {
namespace {

// The table's names one by one: its buttons kA, kB and kC would meet the pad's input words of the
// same names, so they are written Button::kA and so on.
using move_starter::Button;
using move_starter::Case;
using move_starter::GiveAll;
using move_starter::HoldCard;
using move_starter::kAttack;
using move_starter::kForce;
using move_starter::Situation;

struct BellwethMoveStarter : BellwethFixture {
    void SetUp() override {
        BellwethFixture::SetUp();
        Start();
        GiveAll(book, *bellweth, {{0, 0}, {9, 9}, {200, 200}, {300, 330}, {400, 418}, {500, 571}});
        for (int16_t id : {600, 601, 602, 603, 604, 605, 606, 607, 611})
            Give(id, kAttack);
    }

    void Give(int16_t id, uint32_t flags) { move_starter::Give(book, *bellweth, id, flags); }

    int16_t Run(const Situation& s, int8_t facing) { return move_starter::Run(book, *bellweth, *dummy, s, facing); }

    FrameBook book;
};

TEST_F(BellwethMoveStarter, TheNormalsFollowTheStickTheAirTheChainTheDashAndTheSpirit) {
    const Case cases[] = {
        {"A near", {.button = Button::kA}, 300},
        {"A far (more than 140 away)", {.button = Button::kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = Button::kA}, 302},
        {"down A", {.stickY = 1, .button = Button::kA}, 303},
        {"down A again in a crouching A that has not connected",
         {.running = 303, .stickY = 1, .button = Button::kA},
         303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = Button::kA}, 304},
        {"back A", {.stickX = -1, .button = Button::kA}, 330},
        {"up-back A is the plain A", {.stickX = -1, .stickY = -1, .button = Button::kA}, 300},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = Button::kA}, 305},
        {"A after the first A connected", {.running = 300, .hitResult = 1, .button = Button::kA}, 320},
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
        {"B out of the dash", {.running = 200, .stickX = 1, .button = Button::kB}, 408},
        {"B out of the dash needs no spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = Button::kB}, 408},
        {"B without spirit", {.spirit = 150, .button = Button::kB}, 0},
        {"forward B without spirit hands over to A",
         {.spirit = 150, .stickX = 1, .button = Button::kB, .second = Button::kA},
         302},
        {"air B", {.air = true, .running = 9, .button = Button::kB}, 404},
        {"air forward B", {.air = true, .running = 9, .stickX = 1, .button = Button::kB}, 405},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = Button::kB}, 406},
        {"C", {.button = Button::kC}, 410},
        {"forward C", {.stickX = 1, .button = Button::kC}, 411},
        {"down C", {.stickY = 1, .button = Button::kC}, 412},
        {"C out of the dash", {.running = 200, .stickX = 1, .button = Button::kC}, 418},
        {"C out of the dash needs no spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = Button::kC}, 418},
        {"C without spirit", {.spirit = 150, .button = Button::kC}, 0},
        {"air C", {.air = true, .running = 9, .button = Button::kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = Button::kC}, 415},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = Button::kC}, 416},
        {"air down-forward C", {.air = true, .running = 9, .stickX = 1, .stickY = 1, .button = Button::kC}, 416},
        {"a frame that takes movement only", {.flags = kForce, .button = Button::kA}, 0},
        {"the time stop leaves only movement", {.button = Button::kA, .timeStop = 30}, 0},
        {"the seal leaves the normals", {.button = Button::kA, .seal = 60}, 300},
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

// The motion skills: each command starts the variant of the learnt card of its slot (2, then 1),
// else the slot's first; in the air only 236 with card 104 and 2N2 while neither other card of
// slot 2 is learnt.
TEST_F(BellwethMoveStarter, TheMotionSkillsFollowTheCardsLearnt) {
    constexpr uint32_t k236B = 0x2, k236C = 0x4, k214B = 0x20, k214C = 0x40;
    constexpr uint32_t k623B = 0x200, k623C = 0x400, k2N2B = 0x20000000, k2N2C = 0x40000000;
    const Case cases[] = {
        {"236B", {.commands = k236B}, 500},
        {"236C", {.commands = k236C}, 501},
        {"236B with card 104", {.commands = k236B, .learned = 4}, 505},
        {"236C with card 108", {.commands = k236C, .learned = 8}, 511},
        {"623B", {.commands = k623B}, 520},
        {"623C with card 105", {.commands = k623C, .learned = 5}, 526},
        {"623B with card 109", {.commands = k623B, .learned = 9}, 530},
        {"2N2B", {.commands = k2N2B}, 540},
        {"2N2C with card 106", {.commands = k2N2C, .learned = 6}, 546},
        {"2N2B with card 110", {.commands = k2N2B, .learned = 10}, 550},
        {"214B", {.commands = k214B}, 560},
        {"214C with card 107", {.commands = k214C, .learned = 7}, 566},
        {"214B with card 111", {.commands = k214B, .learned = 11}, 570},
        {"623 before 236 when both complete", {.commands = k236B | k623B}, 520},
        {"air 236B with card 104", {.air = true, .running = 9, .commands = k236B, .learned = 4}, 507},
        {"air 236C with card 104", {.air = true, .running = 9, .commands = k236C, .learned = 4}, 508},
        {"air 236B without card 104", {.air = true, .running = 9, .commands = k236B}, 9},
        {"air 2N2B", {.air = true, .running = 9, .commands = k2N2B}, 542},
        {"air 2N2C", {.air = true, .running = 9, .commands = k2N2C}, 543},
        {"air 2N2B with card 106 learnt", {.air = true, .running = 9, .commands = k2N2B, .learned = 6}, 9},
        {"air 623B starts nothing", {.air = true, .running = 9, .commands = k623B}, 9},
        {"without spirit", {.spirit = 150, .commands = k236B}, 0},
        {"under the seal", {.seal = 60, .commands = k236B}, 0},
        {"a skill of another slot out of a skill that connected",
         {.running = 500, .hitResult = 1, .commands = k623B},
         520},
    };
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// A skill or spell card at the head of the hand starts its move (the skill card learnt and spent,
// the spell card leaving the hand as it declares); in the air only cards 102 and 104 act, any other
// card stays in the hand.
TEST_F(BellwethMoveStarter, ACardFromTheHandStartsItsMoveOrStays) {
    struct CardCase {
        int16_t card;
        bool air;
        int16_t expected;
    };
    const CardCase cases[] = {{100, false, 500}, {104, false, 505}, {111, false, 570}, {102, true, 542},
                              {104, true, 507},  {100, true, 9},    {200, false, 600}, {204, false, 604},
                              {211, false, 611}, {208, false, 0},   {201, true, 9}};
    for (const CardCase& c : cases) {
        Bellweth& b = *bellweth;
        Run({.air = c.air, .running = static_cast<int16_t>(c.air ? 9 : 0)}, 1);
        HoldCard(b, c.card);
        b.HandleInput();
        EXPECT_EQ(b.action, c.expected) << c.card;
        const bool skill = c.expected >= 500 && c.expected < 600;
        EXPECT_EQ(b.hand.size(), skill ? 0u : 1u) << c.card;
        b.hand.clear();
        b.cardsInHand = 0;
    }
}

}  // namespace
}  // namespace bellweth_test
