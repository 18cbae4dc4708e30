// Kitterby's move starter as a table: the input of a frame and the posture of her frame, in both
// facings, and the action it starts: her normals by posture, posture 2's hops and high jumps from
// the pose, the flight and the dives out of the air, and the card that draws the surge's trigger.
#include <gtest/gtest.h>

#include "kitterby_fixture.h"
#include "support/move_starter_table.h"

namespace kitterby_test {
namespace {

using namespace move_starter;

struct KitterbyMoveStarter : KitterbyFixture {
    void SetUp() override {
        KitterbyFixture::SetUp();
        Start();
        // The high jumps and the dive keep their real sequences (posture 2 and the back dive start
        // past the first).
        GiveAll(book, *kitterby, {{0, 0}, {9, 9}, {200, 207}, {211, 218}, {220, 226}, {300, 332}, {690, 690}});
    }

    int16_t Run(const Situation& s, int8_t facing) { return move_starter::Run(book, *kitterby, *dummy, s, facing); }

    FrameBook book;
};

constexpr uint32_t kD = 1;  // Situation has no D button: the cases set it themselves

TEST_F(KitterbyMoveStarter, TheNormalsFollowThePostureTheStickAndTheChain) {
    const Case cases[] = {
        {"A", {.button = kA}, 300},
        {"A far (200 away, more than 90)", {.button = kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = kA}, 302},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = kA}, 331},
        {"back A", {.stickX = -1, .button = kA}, 330},
        {"up-back A is no back A", {.stickX = -1, .stickY = -1, .button = kA}, 300},
        {"A after a connected A", {.running = 300, .hitResult = 1, .button = kA}, 320},
        {"A after a connected 320", {.running = 320, .hitResult = 1, .button = kA}, 321},
        {"A after a caught A (result 3)", {.running = 300, .hitResult = 3, .button = kA}, 300},
        {"posture 2: A", {.button = kA, .mark = 2}, 303},
        {"posture 2: forward A", {.stickX = 1, .button = kA, .mark = 2}, 332},
        {"posture 2: down-forward A", {.stickX = 1, .stickY = 1, .button = kA, .mark = 2}, 304},
        {"posture 1: A starts no normal", {.button = kA, .mark = 1}, 0},
        {"air A", {.air = true, .running = 9, .button = kA}, 306},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = kA}, 309},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = kA}, 308},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = kA}, 307},
        {"air A after a connected 321", {.air = true, .running = 321, .hitResult = 1, .button = kA}, 322},
        {"A under a seal", {.button = kA, .seal = 30}, 300},
        {"A during the time stop", {.button = kA, .timeStop = 30}, 0},
        {"A in a frame that takes no input", {.flags = 0, .button = kA}, 0},
        {"A in a frame that takes movement only", {.flags = kForce, .button = kA}, 0},
    };
    for (const Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
}

// Posture 2 hops with D and the stick (or a double tap), and leaps from the high jump's pose of
// sequence 4; in the air D with the stick flies, or dives with it down. The flight needs a spirit
// orb and a stick off centre.
TEST_F(KitterbyMoveStarter, PostureTwoHopsAndTheAirTakesTheFlightAndTheDives) {
    struct MoveCase {
        const char* what;
        Situation s;
        bool d;
        uint32_t taps;  // the movement word, seen facing right
        int16_t action;
        int16_t sequence;
    };
    const MoveCase cases[] = {
        {"posture 2: D forward hops forward", {.stickX = 1, .mark = 2}, true, 0, 206, 0},
        {"posture 2: D back hops back", {.stickX = -1, .mark = 2}, true, 0, 207, 0},
        {"posture 2: a forward double tap hops", {.mark = 2}, false, 0x1, 206, 0},
        {"posture 2: up leaps from the pose", {.stickY = -1, .mark = 2}, false, 0, 208, 4},
        {"posture 2: up-forward", {.stickX = 1, .stickY = -1, .mark = 2}, false, 0, 209, 4},
        {"posture 2: up-back", {.stickX = -1, .stickY = -1, .mark = 2}, false, 0, 210, 4},
        {"posture 0: D forward is the dash instead", {.stickX = 1}, true, 0, 200, 0},
        {"air D forward flies", {.air = true, .running = 9, .stickX = 1}, true, 0, 214, 0},
        {"air D up flies", {.air = true, .running = 9, .stickY = -1}, true, 0, 214, 0},
        {"air D down dives straight", {.air = true, .running = 9, .stickY = 1}, true, 0, 218, 0},
        {"air D down-forward dives", {.air = true, .running = 9, .stickX = 1, .stickY = 1}, true, 0, 219, 0},
        {"air D down-back dives back", {.air = true, .running = 9, .stickX = -1, .stickY = 1}, true, 0, 219, 3},
        {"air D neutral does nothing", {.air = true, .running = 9}, true, 0, 9, 0},
        {"air D without an orb", {.air = true, .running = 9, .spirit = 150, .stickX = 1}, true, 0, 9, 0},
    };
    for (const MoveCase& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            Prepare(book, *kitterby, *dummy, c.s, facing);
            kitterby->buttons[3] = c.d ? static_cast<int32_t>(kD) : 0;
            // A tap toward the right is a forward tap only when she faces right.
            kitterby->movementCommands = facing > 0 ? c.taps : (c.taps == 0x1 ? 0x2u : c.taps == 0x2 ? 0x1u : c.taps);
            kitterby->HandleInput();
            EXPECT_EQ(kitterby->action, c.action);
            EXPECT_EQ(kitterby->sequenceIndex, c.sequence);
        }
}

// The flight takes off toward the opponent, the stick's side kept for its next hop.
TEST_F(KitterbyMoveStarter, TheFlightKeepsTheSticksSideForItsHops) {
    for (const int32_t stick : {1, -1, 0}) {
        SCOPED_TRACE(stick);
        Prepare(book, *kitterby, *dummy, {.air = true, .running = 9, .stickX = stick, .stickY = stick == 0 ? -1 : 0}, 1);
        kitterby->buttons[3] = 1;
        kitterby->HandleInput();
        ASSERT_EQ(kitterby->action, 214);
        EXPECT_FLOAT_EQ(kitterby->actionValues[1], static_cast<float>(stick));
    }
}

// Down with the card button and card 111 at the head draws the surge's trigger, even when no card
// action follows (the card is no system card and has no move in posture 1).
TEST_F(KitterbyMoveStarter, CardOneElevenWithTheStickDownDrawsTheSurgeTrigger) {
    Prepare(book, *kitterby, *dummy, {.stickY = 1, .mark = 1}, 1);
    HoldCard(*kitterby, 111);
    kitterby->surgeTrigger = 0;
    kitterby->HandleInput();
    EXPECT_GE(kitterby->surgeTrigger, 1);
    EXPECT_LE(kitterby->surgeTrigger, 4);
    EXPECT_EQ(kitterby->cardsInHand, 1) << "the card stays";
}

// On the floor a spell card in reach ends the frame's input whether or not it has a move in her
// posture: 207 has none on the floor, so A pressed with it starts nothing. A skill card without a
// move in the posture (100 standing) lets the frame go on to the A normal.
TEST_F(KitterbyMoveStarter, ASpellCardWithoutAGroundMoveStopsTheInputWhereASkillCardGoesOn) {
    const struct {
        int16_t card;
        int16_t expected;
    } cases[] = {{207, 0}, {100, 300}};
    for (const auto& c : cases) {
        Prepare(book, *kitterby, *dummy, {.button = kA}, 1);
        HoldCard(*kitterby, c.card);
        kitterby->HandleInput();
        EXPECT_EQ(kitterby->action, c.expected) << "card " << c.card;
        EXPECT_EQ(kitterby->cardsInHand, 1) << "card " << c.card << ": the card stays";
    }
}

}  // namespace
}  // namespace kitterby_test
