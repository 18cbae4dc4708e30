// Quessa's move starter as a table: the situation (seen facing right; the stick is mirrored for
// the left facing), the button, and the action it starts.
#include <gtest/gtest.h>

#include "quessa_fixture.h"
#include "support/move_starter_table.h"

namespace quessa_test {
namespace {

using move_starter::Button;

// One row's starting point. The defaults stand for Quessa idle on the floor with 1000 spirit, the
// opponent 80 units ahead and nothing pressed, so a row names only what differs. The rows use
// designated initializers, which C++ accepts only in declaration order: a new field has to go
// where the rows can still name it in sequence.
struct Situation {
    bool air = false;
    // An air row has to give kActionFall here as well, because air alone changes only the height
    // and the vertical speed.
    int16_t running = kActionStand;
    int16_t runningSequence = 0;
    int16_t runningFrame = 0;
    // 0 is an attack that has not connected. The chain rows differ in this field alone: with 1 the
    // running 300 goes on to 320, with 0 it stays 300.
    int32_t hitResult = 0;
    int16_t spirit = 1000;
    int32_t stickX = 0;
    int32_t stickY = 0;
    Button button = Button::kNone;
    // The default lies inside the near A's range, whose edge counts as near: 80 and 90 start 300,
    // 200 starts 301.
    float distance = 80.0f;
    // Written straight into specialCommands, so no motion is entered on the stick. Each motion has
    // one bit for B and the next higher one for C, as 0x20 and 0x40 for 214.
    uint32_t commands = 0;
    int16_t card = -1;  // head card of the hand, used with the card button
    bool orbit = false;
    int16_t timeStop = 0;
    int8_t learnedCard = -1;  // skill-card index learned at learnedLevel
    int8_t learnedLevel = 1;
};

// The expected value is the action after one input call. Where nothing may start, it is the action
// the row was already running.
struct Case {
    const char* what;
    Situation s;
    int16_t expected;
};

// Tests the input decision by itself: the fighter's state is written by hand, HandleInput is
// called once, and no frame is stepped in between.
struct QuessaInput : QuessaFixture {
    int16_t Run(const Situation& s, int8_t facing) {
        Quessa& q = Start();
        q.direction = facing;
        q.x = 600.0f;
        // Multiplying by the facing keeps the opponent in front: at distance 80 it stands at 680
        // for facing 1 and at 520 for facing -1.
        dummy->x = q.x + s.distance * static_cast<float>(facing);
        q.y = s.air ? 200.0f : 0.0f;
        q.vy = s.air ? -1.0f : 0.0f;
        // The action comes first, since the sequence and the frame are positions within it. Hit
        // result, spirit and the inputs are written afterwards, so that nothing done on entering
        // the action can replace the row's values.
        q.SetAction(s.running);
        if (s.runningSequence != 0)
            q.SetSequence(s.runningSequence);
        if (s.runningFrame != 0)
            q.SetFrame(s.runningFrame);
        q.hitResult = s.hitResult;
        q.spirit = s.spirit;
        q.stickX = s.stickX * facing;
        q.stickY = s.stickY;
        if (s.button != Button::kNone)
            q.buttons[s.button] = 2;
        q.specialCommands = s.commands;
        // The hand is emptied first, so the row's card is its head whatever Start() dealt, and
        // cardsInHand is set to agree with the one card held.
        if (s.card >= 0) {
            q.hand.clear();
            q.hand.push_back(HandCard{s.card, 1, {}});
            q.cardsInHand = 1;
            q.buttons[5] = 1;
        }
        // The mode timer gets a value other than 0 so that a test can tell an orbit mode that was
        // cleared from one that never ran.
        if (s.orbit) {
            q.orbitTimer = 300;
            q.orbitMode = Quessa::kOrbitSlowSpin;
            q.orbitModeTimer = 30;
        }
        q.timeStopTimer = s.timeStop;
        // The level goes into both arrays, so the learned level and the level in force agree.
        if (s.learnedCard >= 0) {
            q.learnedSkillLevels[s.learnedCard] = s.learnedLevel;
            q.skillLevels[s.learnedCard] = s.learnedLevel;
        }
        // Called directly instead of through a harness step: the action returned is the bare
        // decision, before any frame of the new action has run.
        q.HandleInput();
        return q.action;
    }
};

// Rows that satisfy several conditions at once pin down their priority: forward and down together
// with A must give 304, neither 302 for forward nor 303 for down. A connected 300 goes to 320
// although the button and the distance alone would pick 300 again.
TEST_F(QuessaInput, TheNormalsStartAsTheTablesSay) {
    const Case cases[] = {
        {"A", {.button = Button::kA}, 300},
        {"A far", {.button = Button::kA, .distance = 200.0f}, 301},
        {"A at exactly 90", {.button = Button::kA, .distance = 90.0f}, 300},
        {"down-forward A before down A", {.stickX = 1, .stickY = 1, .button = Button::kA}, 304},
        {"down A", {.stickY = 1, .button = Button::kA}, 303},
        {"forward A", {.stickX = 1, .button = Button::kA}, 302},
        {"back A", {.stickX = -1, .button = Button::kA}, 330},
        {"dash A", {.running = 200, .runningSequence = 1, .stickX = 1, .button = Button::kA}, 305},
        {"the chain after a connected 300, whatever the level",
         {.running = 300, .runningFrame = 4, .hitResult = 1, .button = Button::kA},
         320},
        {"an unconnected 300 starts nothing",
         {.running = 300, .runningFrame = 4, .hitResult = 0, .button = Button::kA},
         300},
        {"air up A", {.air = true, .running = kActionFall, .stickY = -1, .button = Button::kA}, 309},
        {"air down A", {.air = true, .running = kActionFall, .stickY = 1, .button = Button::kA}, 308},
        {"air forward A", {.air = true, .running = kActionFall, .stickX = 1, .button = Button::kA}, 307},
        {"air A", {.air = true, .running = kActionFall, .button = Button::kA}, 306},
        {"B", {.button = Button::kB}, 400},
        {"forward B", {.stickX = 1, .button = Button::kB}, 401},
        {"down B", {.stickY = 1, .button = Button::kB}, 402},
        {"B without an orb of spirit", {.spirit = 100, .button = Button::kB}, kActionStand},
        {"dash B needs no spirit",
         {.running = 200, .runningSequence = 1, .spirit = 0, .stickX = 1, .button = Button::kB},
         408},
        {"air down B", {.air = true, .running = kActionFall, .stickY = 1, .button = Button::kB}, 406},
        {"air B", {.air = true, .running = kActionFall, .button = Button::kB}, 404},
        {"C", {.button = Button::kC}, 410},
        {"forward C", {.stickX = 1, .button = Button::kC}, 411},
        {"down C", {.stickY = 1, .button = Button::kC}, 412},
        {"dash C", {.running = 200, .runningSequence = 1, .stickX = 1, .button = Button::kC}, 418},
        {"air forward C", {.air = true, .running = kActionFall, .stickX = 1, .button = Button::kC}, 415},
        {"air down C", {.air = true, .running = kActionFall, .stickY = 1, .button = Button::kC}, 416},
        {"air C", {.air = true, .running = kActionFall, .button = Button::kC}, 414},
        {"orbit: B", {.button = Button::kB, .orbit = true}, 420},
        {"orbit: forward B", {.stickX = 1, .button = Button::kB, .orbit = true}, 420},
        {"orbit: down B", {.stickY = 1, .button = Button::kB, .orbit = true}, 421},
        {"orbit: air B", {.air = true, .running = kActionFall, .button = Button::kB, .orbit = true}, 422},
        {"orbit: forward C", {.stickX = 1, .button = Button::kC, .orbit = true}, 430},
        {"orbit: down C", {.stickY = 1, .button = Button::kC, .orbit = true}, 431},
        {"orbit: air C", {.air = true, .running = kActionFall, .button = Button::kC, .orbit = true}, 432},
        {"the opponent's freeze leaves only movement", {.button = Button::kA, .timeStop = 10}, kActionStand},
        {"214 + B", {.commands = 0x20}, 500},
        {"214 + C in the air starts the same skill", {.air = true, .running = kActionFall, .commands = 0x40}, 500},
        {"skill card 100", {.card = 100}, 500},
        {"spell card 200", {.card = 200}, 600},
        {"spell card 216 names a move she has not: the card stays", {.card = 216}, kActionStand},
    };
    // Every row runs once per facing and must give the same action. For forward A the stick is 1
    // and then -1, the opponent at 680 and then 520, and both runs must end in 302.
    for (const Case& c : cases) {
        for (const int8_t facing : {int8_t{1}, int8_t{-1}}) {
            // The facing is widened to int because a stream prints an int8_t as a character, not
            // as a number.
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
    }
}

// Each skill slot's motion starts its variant by the learned card (variant 2 before 1 before 0),
// on the floor and in the air; each skill card its own move.
TEST_F(QuessaInput, TheSkillsStartFromTheirMotionsAndCards) {
    constexpr Situation kAir{.air = true, .running = kActionFall};
    // Takes its row by value and changes the height flag and the running action together, so an
    // air row cannot end up standing in mid-air.
    const auto air = [&](Situation s) {
        s.air = kAir.air;
        s.running = kAir.running;
        return s;
    };
    // A slot's three variants lie four card indices apart: 623 starts 520 unlearned, 525 with
    // index 5 and 531 with index 9. In the air, the 22 motion with card 6 needs more than level 1,
    // while playing card 106 from the hand works at level 1 once it is learned. That is why the
    // motion rows give a level and the card rows keep the default.
    const Case cases[] = {
        {"623 + B", {.commands = 0x200}, 520},
        {"623 + C", {.commands = 0x400}, 521},
        {"623 + B, card 105", {.commands = 0x200, .learnedCard = 5}, 525},
        {"623 + C, card 109", {.commands = 0x400, .learnedCard = 9}, 531},
        {"623 in the air starts nothing", air({.commands = 0x200}), kActionFall},
        {"236 + B", {.commands = 0x2}, 560},
        {"236 + C, card 107", {.commands = 0x4, .learnedCard = 7}, 566},
        {"236 + B, card 111", {.commands = 0x2, .learnedCard = 11}, 570},
        {"air 236 + C", air({.commands = 0x4}), 563},
        {"air 236 + B, card 107", air({.commands = 0x2, .learnedCard = 7}), 567},
        {"air 236 + C, card 111", air({.commands = 0x4, .learnedCard = 11}), 573},
        {"214 + B, card 104", {.commands = 0x20, .learnedCard = 4}, 505},
        {"air 214 + C, card 104", air({.commands = 0x40, .learnedCard = 4}), 506},
        {"214 + C, card 108", {.commands = 0x40, .learnedCard = 8}, 511},
        {"air 214 + B, card 108", air({.commands = 0x20, .learnedCard = 8}), 512},
        {"22 + B", {.commands = 0x20000000}, 540},
        {"22 + C, card 106", {.commands = 0x40000000, .learnedCard = 6}, 546},
        {"22 + B, card 110", {.commands = 0x20000000, .learnedCard = 10}, 550},
        {"air 22 + C", air({.commands = 0x40000000}), 543},
        {"air 22 + B, card 106 at level 1: nothing", air({.commands = 0x20000000, .learnedCard = 6}), kActionFall},
        {"air 22 + B, card 106 at level 2", air({.commands = 0x20000000, .learnedCard = 6, .learnedLevel = 2}), 547},
        {"air 22 + C, card 110 at level 2", air({.commands = 0x40000000, .learnedCard = 10, .learnedLevel = 2}), 553},
        {"card 101", {.card = 101}, 520},
        {"card 101 in the air: nothing", air({.card = 101}), kActionFall},
        {"card 102 in the air", air({.card = 102}), 542},
        {"card 104 in the air", air({.card = 104}), 505},
        {"card 105", {.card = 105}, 525},
        {"card 106", {.card = 106}, 545},
        {"card 106 in the air, unlearned: nothing", air({.card = 106}), kActionFall},
        {"card 106 in the air, learned", air({.card = 106, .learnedCard = 6}), 547},
        {"card 107 in the air", air({.card = 107}), 567},
        {"card 108", {.card = 108}, 510},
        {"card 109", {.card = 109}, 530},
        {"card 110", {.card = 110}, 550},
        {"card 110 in the air, learned", air({.card = 110, .learnedCard = 10}), 552},
        {"card 111 in the air", air({.card = 111}), 572},
        {"a running skill that has not connected takes no other", {.running = 560, .commands = 0x200}, 560},
    };
    // The checks are EXPECTs, so a wrong row is reported under its name and the remaining rows
    // still run.
    for (const Case& c : cases) {
        for (const int8_t facing : {int8_t{1}, int8_t{-1}}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
    }
}

// While the orbit runs, a forward B starts 401 and replaces it at once by 420: 401's start values
// come first, then 420's (which clear the orbit's mode).
TEST_F(QuessaInput, AnOrbitVariantTakesItsBasesStartValuesFirst) {
    EXPECT_EQ(Run({.stickX = 1, .button = Button::kB, .orbit = true}, 1), 420);
    EXPECT_EQ(fighter->actionFlags[0], 1) << "401's held flag";
    EXPECT_EQ(fighter->orbitMode, 0);
    // Run started this timer at 30, so 0 here means that the input call itself cleared it.
    EXPECT_EQ(fighter->orbitModeTimer, 0);
}

// The card and the 214 motion both lead to 500. The hand is checked before the second Run, which
// sets the fighter up anew. That run repeats the motion with 100 spirit, which is too little, so
// Quessa stays standing.
TEST_F(QuessaInput, ASkillCardIsSpentOnceAndASkillNeedsAnOrbOfSpirit) {
    EXPECT_EQ(Run({.card = 100}, 1), 500);
    EXPECT_TRUE(fighter->hand.empty());
    EXPECT_EQ(Run({.spirit = 100, .commands = 0x20}, 1), kActionStand);
}

}  // namespace
}  // namespace quessa_test
