// Elbrin's move starter as a table: the input of a frame, in both facings, and the normal, skill or
// spell card it starts; the distance of the far A, and the rules that leave his normals alone.
#include <gtest/gtest.h>

#include "elbrin_fixture.h"
#include "support/move_starter_table.h"

namespace elbrin_test {
namespace {

// Puts Elbrin into one situation at a time, lets his input handling decide once, and compares the
// action number he is left in. SetUp readies the fighters and the frame book that the rows of a
// test share. The tables of normals and skills go through Run with a plain situation. The tests of
// distance, press timing and spell cards call Prepare themselves, change one more thing, and only
// then call HandleInput, because that change has to lie between the two. Where nothing starts, the
// expected number is the action that was already running.
struct ElbrinMoveStarter : ElbrinFixture {
    // The move starter's buttons, not test_support::pad's input words of the same names.
    using enum move_starter::Button;

    void SetUp() override {
        // The base set-up comes first, then Start, which fills the elbrin pointer; it is null
        // until then, and GiveAll below dereferences it.
        ElbrinFixture::SetUp();
        Start();
        // The ranges take in the actions that the tables name as running or expected, such as 9,
        // 200, 330, 418 and 663. They also include 551 and 599, which no row expects. A new row
        // with an action outside them needs its range added here.
        move_starter::GiveAll(book, *elbrin,
                              {{0, 0}, {9, 9}, {150, 158}, {200, 200}, {300, 330}, {400, 418}, {500, 599}, {600, 699}});
    }

    // Binds the fixture's book and both fighters, so a row needs only its situation and a facing.
    // The result is compared with an action number: 301 for a started far A, or still 300 when an
    // A in a caught attack starts nothing.
    int16_t Run(const move_starter::Situation& s, int8_t facing) {
        return move_starter::Run(book, *elbrin, *dummy, s, facing);
    }

    // GoogleTest builds a new fixture for each test, so a book is not carried from one test to the
    // next, but the rows within a test share it.
    FrameBook book;
};

// stickX 1 is forward and stickY 1 is down. Down wins over a sideways stick: down-back A is 303,
// and air down-forward A is 308. Up with a sideways stick falls back to the neutral move, 301 or
// 306. The chain runs 300, 320, 321, 322 on connected hits, then returns to 301 rather than 300
// because the opponent stands 80 away.
TEST_F(ElbrinMoveStarter, TheNormalsFollowTheStickTheAirTheChainAndTheDash) {
    // Fields a row leaves out keep the defaults of Situation. An expected 0 means that the
    // standing action 0 went on; in the air the rows run action 9 instead.
    const move_starter::Case cases[] = {
        {"A 80 away (more than 60)", {.button = kA}, 301},
        {"forward A", {.stickX = 1, .button = kA}, 302},
        {"down A", {.stickY = 1, .button = kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = kA}, 304},
        {"back A", {.stickX = -1, .button = kA}, 330},
        {"down-back A is the down A", {.stickX = -1, .stickY = 1, .button = kA}, 303},
        {"up-back A is no back A", {.stickX = -1, .stickY = -1, .button = kA}, 301},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = kA}, 305},
        {"A after a near A connected, whatever the level", {.running = 300, .hitResult = 1, .button = kA}, 320},
        {"A after 320 connected", {.running = 320, .hitResult = 1, .button = kA}, 321},
        {"A after 321 connected", {.running = 321, .hitResult = 1, .button = kA}, 322},
        {"A after 322 connected starts over", {.running = 322, .hitResult = 1, .button = kA}, 301},
        {"A in a caught attack (result 3) starts nothing", {.running = 300, .hitResult = 3, .button = kA}, 300},
        {"down A in an attack not yet connected", {.running = 302, .stickY = 1, .button = kA}, 302},
        {"air A", {.air = true, .running = 9, .button = kA}, 306},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = kA}, 307},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = kA}, 308},
        {"air down-forward A", {.air = true, .running = 9, .stickX = 1, .stickY = 1, .button = kA}, 308},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = kA}, 309},
        {"air up-forward A is no up A", {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = kA}, 306},
        {"B out of the dash, without spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kB}, 408},
        {"C out of the dash, without spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kC}, 418},
        {"B", {.button = kB}, 400},
        {"forward B", {.stickX = 1, .button = kB}, 401},
        {"down B", {.stickY = 1, .button = kB}, 402},
        {"down-forward B", {.stickX = 1, .stickY = 1, .button = kB}, 402},
        {"B with 199 spirit", {.spirit = 199, .button = kB}, 0},
        {"B without spirit hands over to C, which needs it too", {.spirit = 150, .button = kB, .second = kC}, 0},
        {"A with 199 spirit", {.spirit = 199, .button = kA}, 301},
        {"air B", {.air = true, .running = 9, .button = kB}, 404},
        {"air forward B", {.air = true, .running = 9, .stickX = 1, .button = kB}, 405},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = kB}, 406},
        {"C", {.button = kC}, 410},
        {"forward C", {.stickX = 1, .button = kC}, 411},
        {"down C", {.stickY = 1, .button = kC}, 412},
        {"air C", {.air = true, .running = 9, .button = kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = kC}, 415},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = kC}, 416},
        {"air down-forward C", {.air = true, .running = 9, .stickX = 1, .stickY = 1, .button = kC}, 416},
        {"A under a seal", {.button = kA, .seal = 30}, 301},
        {"A during the time stop", {.button = kA, .timeStop = 30}, 0},
        {"A in a frame that takes no attack", {.flags = 0, .button = kA}, 0},
        {"A in a frame that takes movement only", {.flags = move_starter::kForce, .button = kA}, 0},
        {"nothing pressed", {}, 0},
    };
    for (const move_starter::Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            // The facing is widened to int because an int8_t would be streamed as a character, not
            // as 1 or -1.
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
}

// Standing 60 or less from the opponent the A is the near 300, farther the far 301.
TEST_F(ElbrinMoveStarter, TheNearAReachesSixtyUnits) {
    // 60 and 61 sit on either side of the limit, and 60 itself still counts as near.
    for (const float apart : {40.0f, 60.0f, 61.0f}) {
        SCOPED_TRACE(apart);
        move_starter::Prepare(book, *elbrin, *dummy, {.button = kA}, 1);
        // The distance is set after Prepare, so it is the one HandleInput measures.
        dummy->x = elbrin->x + apart;
        elbrin->HandleInput();
        EXPECT_EQ(elbrin->action, apart <= 60.0f ? 300 : 301);
    }
}

// A press held, tapped or kept in the buffer: held it starts on its second frame, a tap of one or
// two frames on its release, a buffered press as soon as a frame takes it.
TEST_F(ElbrinMoveStarter, AButtonCountsOnItsSecondFrameItsReleaseOrFromTheBuffer) {
    // held counts the frames of a press still going on, released the length of one that has just
    // ended.
    struct Press {
        const char* what;
        int32_t held;
        int32_t released;
        bool buffered;
        int16_t expected;
    };
    // Holding starts the move at a count of exactly 2; at 3 it does not, so a button kept down
    // does not start it again. A release counts after 1 or 2 frames but not after 3.
    const Press presses[] = {
        {"first frame held", 1, 0, false, 0},   {"second frame held", 2, 0, false, 400},
        {"third frame held", 3, 0, false, 0},   {"let go after one frame", 0, 1, false, 400},
        {"let go after two", 0, 2, false, 400}, {"let go after three", 0, 3, false, 0},
        {"kept in the buffer", 0, 0, true, 400},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        // The empty situation presses nothing, which leaves the counters written below as the
        // row's only input.
        move_starter::Prepare(book, *elbrin, *dummy, {}, 1);
        elbrin->buttons[kB] = p.held;
        elbrin->releasedButtons[kB] = p.released;
        // Buttons begin at index 2 of bufferedInput, while the held and released counters are
        // indexed by the button itself.
        if (p.buffered)
            elbrin->bufferedInput[2 + kB] = 1;
        elbrin->HandleInput();
        EXPECT_EQ(elbrin->action, p.expected);
    }
}

// The motion commands of the special-command word, seen from the facing side.
constexpr uint32_t k236B = 0x2, k236C = 0x4, k214B = 0x20, k214C = 0x40, k623B = 0x200, k623C = 0x400;
// In each pair the C command is the bit just above the B command, as 0x2 and 0x4.
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

// Each slot's default skill by its motion, the variants of its learnt cards, the air tables; the
// counter burst's 551 and the row 599 are never started.
TEST_F(ElbrinMoveStarter, TheSkillCommandsStartTheirSlotsVariants) {
    // learned is the card number less 100, and cards four apart share a slot. Slots lie 20 actions
    // apart and variants 5 apart; C adds 1, and the air forms add 2 for B and 3 for C. So 623C
    // with card 111 is 560 + 10 + 1 = 571. Two rows differ: air 236C with card 108 is 512, and
    // 2N2C with card 110 is 550. A seal stops a skill, though it leaves the A alone.
    const move_starter::Case cases[] = {
        {"236B", {.commands = k236B}, 500},
        {"236C", {.commands = k236C}, 501},
        {"air 236B", {.air = true, .running = 9, .commands = k236B}, 502},
        {"air 236C", {.air = true, .running = 9, .commands = k236C}, 503},
        {"236B with card 104", {.commands = k236B, .learned = 4}, 505},
        {"236C with card 104", {.commands = k236C, .learned = 4}, 506},
        {"air 236B with card 104: no air move", {.air = true, .running = 9, .commands = k236B, .learned = 4}, 9},
        {"236B with card 108", {.commands = k236B, .learned = 8}, 510},
        {"air 236C with card 108", {.air = true, .running = 9, .commands = k236C, .learned = 8}, 512},
        {"214B", {.commands = k214B}, 520},
        {"214C", {.commands = k214C}, 521},
        {"214B with card 105", {.commands = k214B, .learned = 5}, 525},
        {"air 214B with card 105 at level 1", {.air = true, .running = 9, .commands = k214B, .learned = 5}, 9},
        {"214C with card 109", {.commands = k214C, .learned = 9}, 531},
        {"air 214B with card 109", {.air = true, .running = 9, .commands = k214B, .learned = 9}, 532},
        {"2N2B", {.commands = k2N2B}, 540},
        {"2N2C", {.commands = k2N2C}, 541},
        {"air 2N2B: no air move of its own", {.air = true, .running = 9, .commands = k2N2B}, 9},
        {"2N2C with card 106", {.commands = k2N2C, .learned = 6}, 546},
        {"air 2N2C with card 106", {.air = true, .running = 9, .commands = k2N2C, .learned = 6}, 548},
        {"2N2B with card 110", {.commands = k2N2B, .learned = 10}, 550},
        {"2N2C with card 110 is 550, never 551", {.commands = k2N2C, .learned = 10}, 550},
        {"623B", {.commands = k623B}, 560},
        {"623C", {.commands = k623C}, 561},
        {"air 623C", {.air = true, .running = 9, .commands = k623C}, 563},
        {"623B with card 107", {.commands = k623B, .learned = 7}, 565},
        {"623C with card 111", {.commands = k623C, .learned = 11}, 571},
        {"air 623B with card 111", {.air = true, .running = 9, .commands = k623B, .learned = 11}, 572},
        {"236B with 199 spirit", {.spirit = 199, .commands = k236B}, 0},
        {"236B in a frame that takes movement only", {.flags = move_starter::kForce, .commands = k236B}, 0},
        {"236B under a seal", {.seal = 30, .commands = k236B}, 0},
        {"no command", {}, 0},
    };
    for (const move_starter::Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
}

// A spell card at the head of the hand starts its move (in the air only the cards with an air move,
// and 203's 603); cards whose moves he does not have start nothing.
TEST_F(ElbrinMoveStarter, TheSpellCardsStartTheirMovesOnly) {
    // Run takes no card, so these rows have a struct of their own and the loop does the steps
    // itself.
    struct CardCase {
        int16_t card;
        bool air;
        int16_t expected;
    };
    // A ground move is the card number plus 400 and an air move plus 450: card 213 gives 613 or
    // 663. Card 203 gives 603 in both. A card that starts nothing leaves 0 on the ground and 9 in
    // the air.
    const CardCase cases[] = {
        {200, false, 600}, {200, true, 650}, {201, false, 601}, {201, true, 9},   {202, true, 652},
        {203, false, 603}, {203, true, 603}, {204, true, 654},  {205, true, 655}, {206, false, 606},
        {207, false, 607}, {208, false, 608}, {210, false, 610}, {210, true, 660}, {213, false, 613},
        {213, true, 663},  {209, false, 0},  {211, false, 0},   {212, false, 0},  {214, false, 0},
        {217, false, 0},   {219, false, 0},  {209, true, 9},
    };
    for (const CardCase& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.card << (c.air ? " in the air" : "") << ", facing " << int{facing});
            // The cast is needed because the conditional yields an int, which braces would refuse
            // to narrow to int16_t.
            move_starter::Situation s{.air = c.air, .running = static_cast<int16_t>(c.air ? 9 : 0)};
            move_starter::Prepare(book, *elbrin, *dummy, s, facing);
            // The card is put in the hand after the situation is prepared and before the single
            // HandleInput call that has to find it there.
            move_starter::HoldCard(*elbrin, c.card);
            elbrin->HandleInput();
            EXPECT_EQ(elbrin->action, c.expected);
        }
}

}  // namespace
}  // namespace elbrin_test
