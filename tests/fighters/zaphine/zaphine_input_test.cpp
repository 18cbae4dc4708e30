// Zaphine's move starter as a table: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50.
#include <gtest/gtest.h>

#include <vector>

#include "zaphine_fixture.h"
#include "support/move_starter_table.h"

namespace zaphine_test {
namespace {

// One battle is started per test, and every row of that test's table runs on the same two
// fighters. Whatever a row leaves behind on Zaphine carries into the next one unless it is set
// again or cleared.
struct ZaphineMoveStarter : ZaphineFixture {
    void SetUp() override {
        ZaphineFixture::SetUp();
        Start();
        // Start has to run first, because zaphine is null until it adds the fighter. The pairs are
        // first and last action, so an action a row expects must lie in one of them: 330 closes
        // the 300 range for back A, and 9 stands alone as the action the air rows run in.
        move_starter::GiveAll(book, *zaphine, {{0, 0}, {9, 9}, {200, 200}, {300, 330}, {400, 416}, {500, 571}});
    }

    void Give(int16_t id, uint32_t flags) { move_starter::Give(book, *zaphine, id, flags); }

    // Puts both fighters into the situation and returns the action Zaphine is in afterwards. When
    // nothing starts, that is the action she was already running, so a refused input reads 0 on
    // the floor and 9 in the air.
    int16_t Run(const move_starter::Situation& s, int8_t facing) {
        return move_starter::Run(book, *zaphine, *dummy, s, facing);
    }

    FrameBook book;
};

// Hit result 1 opens the chain: 300 leads to 320, 320 to 321, and in the air 306 to 325. With no
// result, or with result 3, a further A leaves her in 300. At 150 spirit neither B nor C starts,
// so the second button cannot stand in for the first.
TEST_F(ZaphineMoveStarter, TheNormalsFollowTheStickTheAirTheChainAndTheSpirit) {
    using namespace move_starter;
    // Fields a row doesn't name keep the defaults of Situation. Designated initialisers must
    // follow the order in which the members are declared, so a new row has to list them in the
    // same order as these.
    const Case cases[] = {
        {"A near", {.button = kA}, 300},
        {"A far", {.button = kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = kA}, 302},
        {"down A", {.stickY = 1, .button = kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = kA}, 304},
        {"back A", {.stickX = -1, .button = kA}, 330},
        {"back A again out of its own connected swing",
         {.running = 330, .hitResult = 1, .stickX = -1, .button = kA},
         330},
        {"A after near A connected", {.running = 300, .hitResult = 1, .button = kA}, 320},
        {"A after the second A connected", {.running = 320, .hitResult = 1, .button = kA}, 321},
        {"A in an attack that has not connected", {.running = 300, .button = kA}, 300},
        {"A in a caught attack (result 3)", {.running = 300, .hitResult = 3, .button = kA}, 300},
        {"air A", {.air = true, .running = 9, .button = kA}, 306},
        {"air A after a connected air A", {.air = true, .running = 306, .hitResult = 1, .button = kA}, 325},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = kA}, 307},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = kA}, 308},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = kA}, 309},
        {"air up-forward A is no up A", {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = kA}, 306},
        {"B", {.button = kB}, 400},
        {"forward B", {.stickX = 1, .button = kB}, 401},
        {"down B", {.stickY = 1, .button = kB}, 402},
        {"down-forward B", {.stickX = 1, .stickY = 1, .button = kB}, 402},
        {"B without spirit", {.spirit = 150, .button = kB}, 0},
        {"B without spirit hands over to C, which needs it too", {.spirit = 150, .button = kB, .second = kC}, 0},
        {"air B", {.air = true, .running = 9, .button = kB}, 404},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = kB}, 406},
        {"C", {.button = kC}, 410},
        {"forward C", {.stickX = 1, .button = kC}, 410},
        {"down C", {.stickY = 1, .button = kC}, 412},
        {"air C", {.air = true, .running = 9, .button = kC}, 414},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = kC}, 416},
        {"a frame that takes movement only", {.flags = kForce, .button = kA}, 0},
        {"the time stop leaves only movement", {.button = kA, .timeStop = 30}, 0},
        {"the seal leaves the normals", {.button = kA, .seal = 60}, 300},
    };
    // stickX counts towards the way she faces, 1 being forward. The same row must therefore give
    // the same action in both passes; a starter that read plain left and right would fail one of
    // them.
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// The motion skills: the table's rows in order, a variant needing its card learnt; in the air
// only the claw (card 105) and the 22 moves act.
TEST_F(ZaphineMoveStarter, TheMotionSkillsPickTheVariantOfTheLearntCard) {
    using namespace move_starter;
    // These bits go straight into the situation as finished commands, so no stick motion is played
    // here. Joining two with | puts both motions into the same frame, which is how the priority
    // row is built.
    constexpr uint32_t k236B = 0x2, k236C = 0x4, k214B = 0x20, k214C = 0x40;
    constexpr uint32_t k623B = 0x200, k623C = 0x400, k22B = 0x20000000, k22C = 0x40000000;
    // On the floor each motion has a base (500, 520, 540, 560). A learnt card adds 5 or 10 to it,
    // and C adds 1: 214C with card 105 is 520 + 5 + 1 = 526. In the air the claw has its own pair,
    // 527 and 528, while 560 and 566 are the same as on the floor.
    const Case cases[] = {
        {"236B", {.commands = k236B}, 500},
        {"236C", {.commands = k236C}, 501},
        {"236B with card 104", {.commands = k236B, .learned = 4}, 505},
        {"236C with card 108", {.commands = k236C, .learned = 8}, 511},
        {"214B", {.commands = k214B}, 520},
        {"214C with card 105", {.commands = k214C, .learned = 5}, 526},
        {"214B with card 109", {.commands = k214B, .learned = 9}, 530},
        {"623B", {.commands = k623B}, 540},
        {"623C with card 106", {.commands = k623C, .learned = 6}, 546},
        {"623B with card 110", {.commands = k623B, .learned = 10}, 550},
        {"22B", {.commands = k22B}, 560},
        {"22C with card 107", {.commands = k22C, .learned = 7}, 566},
        {"22B with card 111", {.commands = k22B, .learned = 11}, 570},
        {"623 before 236 when both are in", {.commands = k623B | k236B}, 540},
        {"236B without spirit", {.spirit = 150, .commands = k236B}, 0},
        {"236B under the seal", {.seal = 60, .commands = k236B}, 0},
        {"236B on a frame that takes no attack", {.flags = kForce, .commands = k236B}, 0},
        {"air 214B without card 105", {.air = true, .running = 9, .commands = k214B}, 9},
        {"air 214B with card 105", {.air = true, .running = 9, .commands = k214B, .learned = 5}, 527},
        {"air 214C with card 105", {.air = true, .running = 9, .commands = k214C, .learned = 5}, 528},
        {"air 22B", {.air = true, .running = 9, .commands = k22B}, 560},
        {"air 22C with card 107", {.air = true, .running = 9, .commands = k22C, .learned = 7}, 566},
        {"air 22B with card 111 only starts nothing", {.air = true, .running = 9, .commands = k22B, .learned = 11}, 9},
        {"air 236B starts nothing", {.air = true, .running = 9, .commands = k236B}, 9},
    };
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// A skill card at the head of the hand starts its move and is used (learnt); in the air only
// cards 103, 105 and 107 act.
TEST_F(ZaphineMoveStarter, SkillCardsStartTheirMoveOnTheFloorAndThreeOfThemInTheAir) {
    struct CardCase {
        int16_t card;
        bool air;
        int16_t expected;  // 0 / 9: nothing started, the card stays
    };
    // A card starts the same action as the B version of its motion: 104 gives 505, just as 236B
    // does with that card learnt.
    const CardCase cases[] = {{100, false, 500}, {104, false, 505}, {109, false, 530},
                              {111, false, 570}, {103, true, 560},  {105, true, 527},
                              {107, true, 565},  {100, true, 9},    {106, true, 9}};
    for (const CardCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << (c.air ? " in the air" : ""));
        Zaphine& z = *zaphine;
        // Only sets the scene, with no button or command given, so the result is dropped. The card
        // is put in the hand afterwards and read by the separate HandleInput call.
        Run({.air = c.air, .running = static_cast<int16_t>(c.air ? 9 : 0)}, 1);
        move_starter::HoldCard(z, c.card);
        z.HandleInput();
        EXPECT_EQ(z.action, c.expected);
        // Skill moves begin at 500, so this separates a started move from the 0 or 9 of a refused
        // card. The hand must be empty in exactly the started cases.
        const bool started = c.expected >= 500;
        EXPECT_EQ(z.hand.empty(), started);
        if (started) {
            // Levels are indexed by card number less 100, so card 104 is slot 4.
            EXPECT_GE(z.learnedSkillLevels[c.card - 100], 1);
        }
        // A refused card is still in the hand here, and the next row needs its own card at the
        // head. The count is a separate field and is zeroed along with the hand, and the button is
        // released so that no press carries over.
        z.hand.clear();
        z.cardsInHand = 0;
        z.buttons[5] = 0;
    }
}

// A card whose move has no code yet is not playable: nothing starts and the card stays.
TEST_F(ZaphineMoveStarter, ACardWhoseMoveHasNoCodeStaysInTheHand) {
    for (const int16_t card : {int16_t{210}, int16_t{299}}) {
        Zaphine& z = *zaphine;
        Run({}, 1);
        move_starter::HoldCard(z, card);
        z.HandleInput();
        EXPECT_EQ(z.action, 0) << card;
        // The action alone would not show a card that was spent without starting a move, so the
        // hand is checked as well.
        EXPECT_EQ(z.hand.size(), 1u) << card;
        // Card 210 must be gone before 299 is held, or the size check would count both.
        z.hand.clear();
        z.cardsInHand = 0;
    }
}

}  // namespace
}  // namespace zaphine_test
