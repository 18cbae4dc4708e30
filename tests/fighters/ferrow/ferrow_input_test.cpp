// Ferrow's move starter as a table: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50; the skill and
// spell-card moves are given too, so that their tables are read as the starter reads them.
#include <gtest/gtest.h>

#include <vector>

#include "ferrow_fixture.h"
#include "support/move_starter_table.h"

namespace ferrow_test {
namespace {

// The table's names one by one: its buttons kA, kB and kC would meet the pad's input words of the
// same names, so they are written Button::kA and so on.
using move_starter::Button;
using move_starter::Case;
using move_starter::GiveAll;
using move_starter::HoldCard;
using move_starter::kAttack;
using move_starter::kLevel;
using move_starter::Prepare;
using move_starter::Situation;

struct FerrowMoveStarter : FerrowFixture {
    void SetUp() override {
        FerrowFixture::SetUp();
        Start();
        GiveAll(book, *ferrow, {{0, 0}, {9, 9}, {200, 200}, {300, 330}, {400, 418}});
    }

    int16_t Run(const Situation& s, int8_t facing) { return move_starter::Run(book, *ferrow, *dummy, s, facing); }

    FrameBook book;
};

TEST_F(FerrowMoveStarter, TheNormalsFollowTheStickTheAirTheChainAndTheDash) {
    const Case cases[] = {
        {"A near", {.button = Button::kA}, 300},
        {"A far (200 away, more than 90)", {.button = Button::kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = Button::kA}, 302},
        {"down A", {.stickY = 1, .button = Button::kA}, 303},
        {"down A again during down A (it restarts itself)", {.running = 303, .stickY = 1, .button = Button::kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = Button::kA}, 304},
        {"back A", {.stickX = -1, .button = Button::kA}, 330},
        {"back A again during back A", {.running = 330, .stickX = -1, .button = Button::kA}, 330},
        {"up-back A is no back A", {.stickX = -1, .stickY = -1, .button = Button::kA}, 300},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = Button::kA}, 305},
        {"A after a near A connected, far away",
         {.running = 300, .hitResult = 1, .button = Button::kA, .far = true},
         320},
        {"A after the second A connected", {.running = 320, .hitResult = 1, .button = Button::kA}, 321},
        {"A after the third A connected", {.running = 321, .hitResult = 1, .button = Button::kA}, 322},
        {"A in a caught attack (result 3)", {.running = 300, .hitResult = 3, .button = Button::kA}, 300},
        {"air A", {.air = true, .running = 9, .button = Button::kA}, 306},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = Button::kA}, 307},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = Button::kA}, 308},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = Button::kA}, 309},
        {"air up-forward A is no up A",
         {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = Button::kA},
         306},
        {"B out of the dash, no spirit needed", {.running = 200, .spirit = 0, .stickX = 1, .button = Button::kB}, 408},
        {"C out of the dash, no spirit needed", {.running = 200, .spirit = 0, .stickX = 1, .button = Button::kC}, 418},
        {"B", {.button = Button::kB}, 400},
        {"forward B", {.stickX = 1, .button = Button::kB}, 401},
        {"down B", {.stickY = 1, .button = Button::kB}, 402},
        {"down-forward B", {.stickX = 1, .stickY = 1, .button = Button::kB}, 402},
        {"B without spirit", {.spirit = 150, .button = Button::kB}, 0},
        {"forward B without spirit hands over to C, which stops there too",
         {.spirit = 150, .stickX = 1, .button = Button::kB, .second = Button::kC},
         0},
        {"air B", {.air = true, .running = 9, .button = Button::kB}, 404},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = Button::kB}, 406},
        {"C", {.button = Button::kC}, 410},
        {"forward C", {.stickX = 1, .button = Button::kC}, 411},
        {"down C", {.stickY = 1, .button = Button::kC}, 412},
        {"air C", {.air = true, .running = 9, .button = Button::kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = Button::kC}, 415},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = Button::kC}, 416},
        {"air down C without spirit", {.air = true, .running = 9, .spirit = 150, .stickY = 1, .button = Button::kC}, 9},
        {"B in a running B that has not connected", {.running = 400, .button = Button::kB}, 400},
        {"A during the time stop", {.button = Button::kA, .timeStop = 30}, 0},
        {"A in a frame that takes no attack", {.flags = 0, .button = Button::kA}, 0},
        {"nothing pressed", {}, 0},
    };
    for (const Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
}

// The chain's third and fourth hits leave the pose she was in behind (object 848, the frame shown
// in P1) and start unseen; the second one does not.
TEST_F(FerrowMoveStarter, TheChainsLaterHitsLeaveADecoyAndStartUnseen) {
    struct Row {
        int16_t running;
        int16_t next;
        bool decoy;
        float sequence;
    };
    for (const Row r : {Row{300, 320, false, 0.0f}, Row{320, 321, true, 1.0f}, Row{321, 322, true, 2.0f}}) {
        SCOPED_TRACE(r.running);
        ASSERT_EQ(Run({.running = r.running, .hitResult = 1, .button = Button::kA}, 1), r.next);
        const std::vector<FerrowObject*> decoys = Objects(Ferrow::kDecoy);
        ASSERT_EQ(decoys.size(), r.decoy ? 1u : 0u);
        EXPECT_EQ(ferrow->baseAlpha, r.decoy ? 0 : 255);
        if (r.decoy) {
            EXPECT_EQ(decoys.back()->sequenceIndex, static_cast<int16_t>(r.sequence));
            EXPECT_FLOAT_EQ(decoys.back()->x, ferrow->x);
        }
    }
}

// The skill cards start their variant directly, on the floor and (for some) in the air; the air
// teleport's card needs card 111 at level 2 already and the lock clear. The spell cards start card
// + 400 on the floor (201 nothing) and only 200, 202 and 205 in the air.
TEST_F(FerrowMoveStarter, SkillCardsStartTheirOwnVariant) {
    GiveAll(book, *ferrow, {{500, 573}, {600, 611}, {650, 655}});
    struct CardCase {
        int16_t card;
        bool air;
        int16_t running;
        int16_t expected;
        int8_t teleportLevel = 0;
        uint8_t lock = 0;
    };
    const CardCase cases[] = {
        {100, false, 0, 500},       {104, false, 0, 505},       {108, false, 0, 510},    {101, false, 0, 520},
        {105, false, 0, 525},       {109, false, 0, 530},       {102, false, 0, 540},    {106, false, 0, 545},
        {110, false, 0, 550},       {103, false, 0, 560},       {107, false, 0, 565},    {111, false, 0, 570},
        {104, true, 9, 507},        {105, true, 9, 527},        {109, true, 9, 532},     {107, true, 9, 567},
        {111, true, 9, 9, 1},       {111, true, 9, 572, 2},     {111, true, 9, 9, 2, 1}, {100, true, 9, 9},
        {101, true, 9, 9},          {200, false, 0, 600},       {201, false, 0, 0},      {211, false, 0, 611},
        {205, false, 0, 605},       {200, true, 9, 650},        {202, true, 9, 652},     {205, true, 9, 655},
        {203, true, 9, 9},
        {100, false, 400, 400},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.card << (c.air ? " in the air" : "") << ", teleport level "
                                        << int{c.teleportLevel} << (c.lock != 0 ? ", locked" : ""));
        Prepare(book, *ferrow, *dummy, {.air = c.air, .running = c.running}, 1);
        ferrow->skillLevels[11] = c.teleportLevel;
        ferrow->airSkillLock = c.lock;
        if (c.running == 400)
            book.Put(ferrow->actions, 400, FrameBuilder().State(kAttack), kLevel, 60);  // cancel level 60
        if (c.running == 400)
            ferrow->SetAction(400);
        HoldCard(*ferrow, c.card);
        ferrow->HandleInput();
        EXPECT_EQ(ferrow->action, c.expected);
        // A spell card is spent as it declares itself, later.
        EXPECT_EQ(ferrow->cardsInHand, c.card >= 200 || c.expected == c.running ? 1 : 0);
    }
}

// The motion skills: the commands in her order, each variant from the highest whose card is learnt;
// the air forms need their cards.
TEST_F(FerrowMoveStarter, MotionSkillsTakeTheHighestLearntVariant) {
    GiveAll(book, *ferrow, {{500, 573}});
    constexpr uint32_t k236B = 0x2, k236C = 0x4, k214B = 0x20, k214C = 0x40;
    const Case cases[] = {
        {"236B", {.commands = k236B}, 500},
        {"236C", {.commands = k236C}, 501},
        {"236B with card 104", {.commands = k236B, .learned = 4}, 505},
        {"236C with card 104", {.commands = k236C, .learned = 4}, 506},
        {"236B with card 108", {.commands = k236B, .learned = 8}, 510},
        {"214B", {.commands = k214B}, 520},
        {"214C with card 105", {.commands = k214C, .learned = 5}, 526},
        {"214B with card 109", {.commands = k214B, .learned = 9}, 530},
        {"air 236B with card 104", {.air = true, .running = 9, .commands = k236B, .learned = 4}, 507},
        {"air 236C with card 104", {.air = true, .running = 9, .commands = k236C, .learned = 4}, 508},
        {"air 236B without it", {.air = true, .running = 9, .commands = k236B}, 9},
        {"air 214C with card 105", {.air = true, .running = 9, .commands = k214C, .learned = 5}, 528},
        {"air 214B with card 109", {.air = true, .running = 9, .commands = k214B, .learned = 9}, 532},
        {"236B without spirit", {.spirit = 150, .commands = k236B}, 0},
        {"236B under the seal", {.seal = 30, .commands = k236B}, 0},
    };
    for (const Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
}

}  // namespace
}  // namespace ferrow_test
