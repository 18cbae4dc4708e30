// Hestra's move starter as a table: the situation (facing right; mirrored for the left) and the
// action it starts, on her own pattern.
#include <gtest/gtest.h>

#include <iterator>

#include "hestra_fixture.h"

namespace hestra_test {
namespace {

// The values index the fighter's buttons array directly; kNoButton lies outside it, so Run must
// test for it before writing.
enum Button { kNoButton = -1, kA = 0, kB = 1, kC = 2 };

// One input situation, written with designated initialisers. C++ wants these in declaration order,
// so a field moved here breaks the rows that name it out of turn. The defaults describe Hestra
// standing close to the opponent with plenty of spirit and nothing pressed.
struct Situation {
    bool air = false;
    // With 0, Run puts her in the falling action when air is set and starts action 0 otherwise;
    // another value is started as it is, on the ground or in the air.
    int16_t running = 0;  // with frame `frame` of sequence `sequence`
    int16_t sequence = 0;
    int16_t frame = 0;
    int32_t hitResult = 0;
    int16_t spirit = 1000;
    int32_t stickX = 0;  // toward the opponent when positive
    int32_t stickY = 0;
    Button button = kNoButton;  // held for two frames
    bool far = false;           // 200 apart instead of 60
    int16_t cardFreeze = 0;     // the framework's time stop of system card 2
    int16_t seal = 0;
    uint32_t commands = 0;  // the special-command word
    int8_t card107 = 0;     // learned levels of skill cards 107 and 111
    int8_t card111 = 0;
    // An index into skillLevels, not a card number: 4 means card 104. Indices 7 and 11 would
    // override card107 and card111, and index 2 is itself overwritten by level102.
    int8_t learned = -1;  // one more skill card 100 + learned at level 1
    int8_t level102 = 0;  // the level of skill card 102 (the 214 follow-up)
};

struct Case {
    const char* what;
    Situation s;
    int16_t expected;
};

// Every case of a test shares one battle. No frame is stepped between cases: Run rebuilds the
// situation by hand and calls the move starter once, so a result is the starter's decision alone,
// without movement or animation mixed in.
struct HestraMoveStarter : HestraFixture {
    void SetUp() override {
        HestraFixture::SetUp();
        StartVersusDummy(7);
    }

    // Puts her in the situation, lets the starter act once and returns the action she is then in.
    // If nothing starts, that is the action she was already in, so a row expecting its own running
    // action means "no change".
    int16_t Run(const Situation& s, int8_t facing) {
        Hestra& f = *hestra;
        // Must come before the other writes, as it would undo them. The tables also count on it to
        // drop skill levels learned in earlier cases: 623B alone expects 520 again after rows that
        // learned cards 105 and 109, and nothing below clears those two.
        f.Reset();
        f.direction = facing;
        f.x = 400.0f;
        // The opponent is placed on the side she faces: at 460 or 600 when she faces right, at 340
        // or 200 when she faces left.
        dummy->x = 400.0f + (s.far ? 200.0f : 60.0f) * facing;
        f.y = s.air ? 200.0f : 0.0f;
        f.vy = s.air ? -1.0f : 0.0f;
        // Action, then sequence, then frame: a sequence number counts within its action and a
        // frame number within its sequence, so another order would pick a different pose. The
        // fields the starter reads are written after these calls, so nothing the calls do to them
        // can reach the result.
        f.SetAction(s.air && s.running == 0 ? int16_t{kActionFall} : s.running);
        if (s.sequence != 0)
            f.SetSequence(s.sequence);
        if (s.frame != 0)
            f.SetFrame(s.frame);
        f.hitResult = s.hitResult;
        f.spirit = s.spirit;
        f.stickX = s.stickX * facing;
        f.stickY = s.stickY;
        // A count left over from the previous case would act as a second button held down.
        for (int32_t& button : f.buttons)
            button = 0;
        if (s.button != kNoButton)
            f.buttons[s.button] = 2;
        // The table's names differ from the fighter's here: cardFreeze feeds timeStopTimer and
        // seal feeds markTimer.
        f.timeStopTimer = s.cardFreeze;
        f.markTimer = s.seal;
        f.specialCommands = s.commands;
        // Level 0 counts as not learned for these two: with both at 0 the 22 motion is expected to
        // give the basic moves 560 and 561.
        f.skillLevels[7] = s.card107;
        f.skillLevels[11] = s.card111;
        if (s.learned >= 0)
            f.skillLevels[s.learned] = 1;
        // Written even when the row leaves it at 0, and after the learned card, so this value wins
        // for card 102.
        f.skillLevels[2] = s.level102;
        f.HandleInput();
        return f.action;
    }

    // Runs each row facing both ways. The checks are EXPECT, so one wrong row does not hide the
    // rows after it.
    void Check(const Case* begin, const Case* end) {
        for (const Case* c = begin; c != end; ++c)
            for (int8_t facing : {1, -1})
                EXPECT_EQ(Run(c->s, facing), c->expected) << c->what << (facing > 0 ? " facing right" : " facing left");
    }
};

// Distance separates 300 from 301 and 303 from 311, but holding down-back keeps 303 even at 200
// apart. The dash rows need sequence 1 of action 200. With 199 spirit, B and C start nothing at
// all rather than falling back to an A move.
TEST_F(HestraMoveStarter, GroundNormalsFollowTheRowsOfEachButton) {
    const Case cases[] = {
        {"A close", {.button = kA}, 300},
        {"A far away", {.button = kA, .far = true}, 301},
        {"A forward", {.stickX = 1, .button = kA}, 302},
        {"A down close", {.stickY = 1, .button = kA}, 303},
        {"A down far away", {.stickY = 1, .button = kA, .far = true}, 311},
        {"A down back, far away too", {.stickX = -1, .stickY = 1, .button = kA, .far = true}, 303},
        {"A down-forward", {.stickX = 1, .stickY = 1, .button = kA}, 304},
        {"A back", {.stickX = -1, .button = kA}, 330},
        {"A forward out of a dash", {.running = 200, .sequence = 1, .stickX = 1, .button = kA}, 305},
        {"B", {.button = kB}, 400},
        {"B forward", {.stickX = 1, .button = kB}, 401},
        {"B down", {.stickY = 1, .button = kB}, 402},
        {"B down-forward", {.stickX = 1, .stickY = 1, .button = kB}, 402},
        {"B forward out of a dash", {.running = 200, .sequence = 1, .stickX = 1, .button = kB}, 408},
        {"C", {.button = kC}, 410},
        {"C forward", {.stickX = 1, .button = kC}, 411},
        {"C down", {.stickY = 1, .button = kC}, 412},
        {"C forward out of a dash", {.running = 200, .sequence = 1, .stickX = 1, .button = kC}, 418},
        {"B without an orb of spirit", {.spirit = 199, .button = kB}, kActionStand},
        {"C without an orb of spirit", {.spirit = 199, .button = kC}, kActionStand},
        {"nothing pressed", {}, kActionStand},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(HestraMoveStarter, AirNormals) {
    const Case cases[] = {
        {"A", {.air = true, .button = kA}, 306},
        {"A forward", {.air = true, .stickX = 1, .button = kA}, 307},
        {"A down", {.air = true, .stickY = 1, .button = kA}, 308},
        {"A up", {.air = true, .stickY = -1, .button = kA}, 309},
        {"B", {.air = true, .button = kB}, 404},
        {"B down", {.air = true, .stickY = 1, .button = kB}, 406},
        {"C", {.air = true, .button = kC}, 414},
        {"C forward", {.air = true, .stickX = 1, .button = kC}, 415},
        {"C down", {.air = true, .stickY = 1, .button = kC}, 416},
    };
    Check(std::begin(cases), std::end(cases));
}

// Only hitResult 1 carries the chain on. In the last two rows, 0 (whiffed) and 3 (guarded) leave
// her in 300 instead of advancing to 320.
TEST_F(HestraMoveStarter, TheAChainGoesOnOnlyAfterAConnectedHitWhateverTheLevels) {
    const Case cases[] = {
        {"300 connected", {.running = 300, .frame = 3, .hitResult = 1, .button = kA}, 320},
        {"320 connected", {.running = 320, .frame = 3, .hitResult = 1, .button = kA}, 321},
        {"321 connected", {.running = 321, .frame = 4, .hitResult = 1, .button = kA}, 322},
        {"322 connected", {.running = 322, .frame = 6, .hitResult = 1, .button = kA}, 323},
        {"300 whiffed", {.running = 300, .frame = 3, .button = kA}, 300},
        {"300 guarded", {.running = 300, .frame = 3, .hitResult = 3, .button = kA}, 300},
    };
    Check(std::begin(cases), std::end(cases));
}

// The action is 305 before and after, so it cannot show the restart; the sequence going from 0 to
// 1 does. Check compares actions only, which is why these calls stand outside a table.
TEST_F(HestraMoveStarter, AForwardEarlyInTheDashStrikeRestartsItAtItsSecondPart) {
    for (int8_t facing : {1, -1}) {
        EXPECT_EQ(Run({.running = 305, .frame = 5, .hitResult = 1, .stickX = 1, .button = kA}, facing), 305);
        EXPECT_EQ(hestra->sequenceIndex, 1);
    }
}

TEST_F(HestraMoveStarter, TheMoveWindowTheTimeStopAndTheSeal) {
    // The story command is the action number itself in the command word. 710 is 0x2C6, which also
    // contains the bits used for 236B, 236C, 214C and 623B, so the starter has to recognise the
    // whole word before it tests motion bits, or 520 could start instead.
    const Case cases[] = {
        // 305's sequence 0 frame 1 takes no input.
        {"no move window", {.running = 305, .frame = 1, .button = kA}, 305},
        {"time stop", {.button = kA, .cardFreeze = 30}, kActionStand},
        {"seal: normals still start", {.button = kA, .seal = 30}, 300},
        {"story command", {.commands = 710}, 710},
    };
    Check(std::begin(cases), std::end(cases));
}

// Card 111 wins when both cards are learned: levels 1 and 1 give 570, not 565. In the air only
// card 111 offers a variant (572 and 573); with card 107 alone she goes on falling.
TEST_F(HestraMoveStarter, The22MotionPicksTheVariantOfTheLearnedCard) {
    struct Learned {
        int8_t card107;
        int8_t card111;
        uint32_t command;
        bool air;
        int16_t expected;
    };
    const Learned cases[] = {
        {0, 0, 0x20000000, false, 560}, {0, 0, 0x40000000, false, 561}, {1, 0, 0x20000000, false, 565},
        {1, 0, 0x40000000, false, 566}, {1, 1, 0x20000000, false, 570}, {0, 1, 0x40000000, false, 571},
        {0, 1, 0x20000000, true, 572},  {0, 1, 0x40000000, true, 573},  {1, 0, 0x20000000, true, kActionFall},
    };
    for (const Learned& c : cases) {
        for (int8_t facing : {1, -1}) {
            // The int conversion makes the facing print as a number; a streamed int8_t would come
            // out as a character.
            SCOPED_TRACE(testing::Message() << c.expected << " facing " << int{facing});
            EXPECT_EQ(Run({.air = c.air, .commands = c.command, .card107 = c.card107, .card111 = c.card111}, facing),
                      c.expected);
        }
    }
}

TEST_F(HestraMoveStarter, TheOtherMotionsPickTheVariantOfTheLearnedCard) {
    // Each motion has its own hex digit, with B at 2 and C at 4 in it, so several can be set in
    // one word. The row that combines three of them shows that 623 is taken first.
    constexpr uint32_t k236B = 0x2, k236C = 0x4, k214B = 0x20, k214C = 0x40, k623B = 0x200, k623C = 0x400;
    const Case cases[] = {
        {"236B", {.commands = k236B}, 500},
        {"236C", {.commands = k236C}, 500},
        {"236B card 104", {.commands = k236B, .learned = 4}, 505},
        {"236C card 104", {.commands = k236C, .learned = 4}, 506},
        {"236B card 108", {.commands = k236B, .learned = 8}, 510},
        {"236C card 108", {.commands = k236C, .learned = 8}, 511},
        {"623B", {.commands = k623B}, 520},
        {"623C", {.commands = k623C}, 521},
        {"623B card 105", {.commands = k623B, .learned = 5}, 525},
        {"623C card 105", {.commands = k623C, .learned = 5}, 526},
        {"623B card 109", {.commands = k623B, .learned = 9}, 530},
        {"623C card 109", {.commands = k623C, .learned = 9}, 531},
        {"214B", {.commands = k214B}, 540},
        {"214C", {.commands = k214C}, 541},
        {"214B card 106", {.commands = k214B, .learned = 6}, 545},
        {"214C card 106", {.commands = k214C, .learned = 6}, 546},
        {"214B card 110", {.commands = k214B, .learned = 10}, 550},
        {"214C card 110", {.commands = k214C, .learned = 10}, 551},
        {"623 before 214 and 236", {.commands = k623B | k214B | k236B}, 520},
        {"236B with A: the skill first", {.button = kA, .commands = k236B}, 500},
        {"236B without an orb", {.spirit = 199, .commands = k236B}, kActionStand},
        {"236B in the air", {.air = true, .commands = k236B}, kActionFall},
        {"236B under the seal: the normal", {.button = kA, .seal = 30, .commands = k236B}, 300},
    };
    Check(std::begin(cases), std::end(cases));
}

// A running 541 also continues as 540, so the sequence is what tells the parts apart. 214C at
// level 2 jumps from sequence 0 to 6, while below level 2 it goes from sequence 1 to 2.
TEST_F(HestraMoveStarter, ASecond214LateInTheSlashChainSendsItOnIntoItsNextPart) {
    constexpr uint32_t k214B = 0x20, k214C = 0x40;
    struct FollowUp {
        const char* what;
        Situation s;
        int16_t sequence;
    };
    const FollowUp cases[] = {
        {"214B late in the first slash", {.running = 540, .frame = 7, .commands = k214B}, 1},
        {"214B late in the second", {.running = 541, .sequence = 1, .frame = 6, .commands = k214B}, 2},
        {"214C at level 2: the high leap", {.running = 540, .frame = 8, .commands = k214C, .level102 = 2}, 6},
        {"214C below level 2: the leap", {.running = 540, .sequence = 1, .frame = 7, .commands = k214C}, 2},
    };
    for (const FollowUp& c : cases)
        for (int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << " facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), 540);
            EXPECT_EQ(hestra->sequenceIndex, c.sequence);
        }
    for (int8_t facing : {1, -1}) {
        // Frame 5 of the first slash leaves her in sequence 0, while frame 7 in the table above
        // already moves her to 1.
        EXPECT_EQ(Run({.running = 540, .frame = 5, .commands = k214B}, facing), 540) << "too early";
        EXPECT_EQ(hestra->sequenceIndex, 0);
    }
}

TEST_F(HestraMoveStarter, ACardAtTheHeadOfTheHandStartsItsMoveOrStaysWhenItIsNotHers) {
    Hestra& f = *hestra;
    // Card 201 waits behind the tested card as a marker: it reaches the front only when the head
    // card is used up. The hand is filled after Reset, and cardsInHand is set to match its two
    // cards.
    const auto withHead = [&f](int16_t card) {
        f.Reset();
        f.hand.clear();
        f.hand.push_back(HandCard{card, 1, {}});
        f.hand.push_back(HandCard{201, 1, {}});
        f.cardsInHand = 2;
        f.buttons[5] = 1;
        f.SetAction(kActionStand);
        f.HandleInput();
    };
    // In card order, these are the B versions from the motion tables. Card 106, for example, is
    // entry 6, action 545, the same move as 214B with card 106 learned.
    const int16_t skillActions[] = {500, 520, 540, 560, 505, 525, 545, 565, 510, 530, 550, 570};
    for (int16_t card = 100; card <= 111; ++card) {
        SCOPED_TRACE(card);
        withHead(card);
        EXPECT_EQ(f.action, skillActions[card - 100]);
        EXPECT_EQ(f.hand.front().id, 201) << "the card is used";
        EXPECT_EQ(f.skillLevels[card - 100], 1) << "and learned";
    }
    const int16_t spellActions[] = {600, 601, 602, 603, 604, 605, 606, 607, 608};
    for (int16_t card = 200; card <= 208; ++card) {
        SCOPED_TRACE(card);
        withHead(card);
        EXPECT_EQ(f.action, spellActions[card - 200]);
    }
    withHead(212);
    EXPECT_EQ(f.action, 612);
    // Besides starting no move, a refused card must stay in the hand, so 209 and not the marker
    // 201 is expected at the front.
    withHead(209);
    EXPECT_EQ(f.action, kActionStand) << "card 209 is not one of hers";
    EXPECT_EQ(f.hand.front().id, 209);
}

}  // namespace
}  // namespace hestra_test
