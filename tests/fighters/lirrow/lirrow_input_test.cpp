// Lirrow's move starter as a table: the situation (facing right; mirrored for the left) and the
// action it starts, on her own pattern.
#include <gtest/gtest.h>

#include <iterator>

#include "lirrow_fixture.h"

namespace lirrow_test {
namespace {

enum Button { kNoButton = -1, kA = 0, kB = 1, kC = 2 };

struct Situation {
    bool air = false;
    int16_t running = 0;  // with its frame `frame` of sequence `sequence`
    int16_t sequence = 0;
    int16_t frame = 0;
    int32_t hitResult = 0;
    int16_t spirit = 1000;
    int32_t stickX = 0;  // toward the opponent when positive
    int32_t stickY = 0;
    Button button = kNoButton;  // held for two frames
    bool far = false;           // 200 apart instead of 80
    int16_t cardFreeze = 0;     // the framework's card freeze of the opponent
    int16_t seal = 0;
};

struct Case {
    const char* what;
    Situation s;
    int16_t expected;
};

struct LirrowMoveStarter : LirrowFixture {
    void SetUp() override {
        LirrowFixture::SetUp();
        StartVersusDummy(7);
    }

    int16_t Run(const Situation& s, int8_t facing) {
        Lirrow& f = *lirrow;
        f.Reset();
        f.direction = facing;
        f.x = 400.0f;
        dummy->x = 400.0f + (s.far ? 200.0f : 80.0f) * facing;
        f.y = s.air ? 200.0f : 0.0f;
        f.vy = s.air ? -1.0f : 0.0f;
        f.SetAction(s.air && s.running == 0 ? int16_t{kActionFall} : s.running);
        if (s.sequence != 0)
            f.SetSequence(s.sequence);
        if (s.frame != 0)
            f.SetFrame(s.frame);
        f.hitResult = s.hitResult;
        f.spirit = s.spirit;
        f.stickX = s.stickX * facing;
        f.stickY = s.stickY;
        for (int32_t& button : f.buttons)
            button = 0;
        if (s.button != kNoButton)
            f.buttons[s.button] = 2;
        f.timeStopTimer = s.cardFreeze;
        f.markTimer = s.seal;
        f.HandleInput();
        return f.action;
    }

    void Check(const Case* begin, const Case* end) {
        for (const Case* c = begin; c != end; ++c)
            for (int8_t facing : {1, -1})
                EXPECT_EQ(Run(c->s, facing), c->expected) << c->what << (facing > 0 ? " facing right" : " facing left");
    }
};

TEST_F(LirrowMoveStarter, GroundNormalsFollowTheRowsOfEachButton) {
    const Case cases[] = {
        {"A close", {.button = kA}, 300},
        {"A far away", {.button = kA, .far = true}, 301},
        {"A forward", {.stickX = 1, .button = kA}, 302},
        {"A down", {.stickY = 1, .button = kA}, 303},
        {"A down-forward", {.stickX = 1, .stickY = 1, .button = kA}, 304},
        {"A back", {.stickX = -1, .button = kA}, 330},
        {"A up-back", {.stickX = -1, .stickY = -1, .button = kA}, 300},
        {"B", {.button = kB}, 400},
        {"B forward", {.stickX = 1, .button = kB}, 401},
        {"B down", {.stickY = 1, .button = kB}, 402},
        {"B down-forward", {.stickX = 1, .stickY = 1, .button = kB}, 402},
        {"B without an orb", {.spirit = 199, .button = kB}, 0},
        {"B forward without an orb", {.spirit = 199, .stickX = 1, .button = kB}, 0},
        {"C", {.button = kC}, 410},
        {"C forward", {.stickX = 1, .button = kC}, 411},
        {"C down", {.stickY = 1, .button = kC}, 412},
        {"C without an orb", {.spirit = 199, .button = kC}, 0},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(LirrowMoveStarter, DashAndChainNormalsAndTheAirRows) {
    const Case cases[] = {
        {"A from a dash", {.running = 200, .sequence = 1, .stickX = 1, .button = kA}, 305},
        {"B from a dash needs no orb", {.running = 200, .sequence = 1, .spirit = 0, .stickX = 1, .button = kB}, 408},
        {"C from a dash needs no orb", {.running = 200, .sequence = 1, .spirit = 0, .stickX = 1, .button = kC}, 418},
        {"A after 300 connected", {.running = 300, .frame = 3, .hitResult = 1, .button = kA}, 320},
        {"A after 320 connected", {.running = 320, .frame = 2, .hitResult = 7, .button = kA}, 321},
        {"A after 321 connected", {.running = 321, .frame = 4, .hitResult = 1, .button = kA}, 322},
        {"A after a missed 300", {.running = 300, .frame = 3, .hitResult = 0, .button = kA}, 300},
        {"A in the air", {.air = true, .button = kA}, 306},
        {"A up in the air", {.air = true, .stickY = -1, .button = kA}, 309},
        {"A down in the air", {.air = true, .stickY = 1, .button = kA}, 308},
        {"A forward in the air", {.air = true, .stickX = 1, .button = kA}, 307},
        {"A back in the air", {.air = true, .stickX = -1, .button = kA}, 306},
        {"B in the air", {.air = true, .button = kB}, 404},
        {"B down in the air", {.air = true, .stickY = 1, .button = kB}, 406},
        {"B down in the air without an orb", {.air = true, .spirit = 100, .stickY = 1, .button = kB}, 9},
        {"C in the air", {.air = true, .button = kC}, 414},
        {"C forward in the air", {.air = true, .stickX = 1, .button = kC}, 415},
        {"C down in the air", {.air = true, .stickY = 1, .button = kC}, 416},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(LirrowMoveStarter, TheCardFreezeStopsAttacksAndASealOnlyCardsAndSkills) {
    const Case cases[] = {
        {"A while the opponent is held by a card", {.button = kA, .cardFreeze = 30}, 0},
        {"A under a seal", {.button = kA, .seal = 30}, 300},
    };
    Check(std::begin(cases), std::end(cases));
}

// Her skills and spell cards are still to come: their cards are not playable and stay in the
// hand, and their motions start nothing.
TEST_F(LirrowMoveStarter, CardsAndMotionsOfMovesWithoutCodeStartNothing) {
    for (const int16_t card : {int16_t{100}, int16_t{108}, int16_t{200}, int16_t{212}}) {
        Lirrow& f = *lirrow;
        Run({}, 1);
        f.hand = {HandCard{card, 1, {}}, HandCard{101, 1, {}}};
        f.cardsInHand = 2;
        f.buttons[5] = 1;
        f.HandleInput();
        EXPECT_EQ(f.action, kActionStand) << card;
        EXPECT_EQ(f.hand.size(), 2u) << card;
    }
    Lirrow& f = *lirrow;
    Run({}, 1);
    f.specialCommands = 0x200 | 0x2 | 0x20 | 0x20000000;
    f.HandleInput();
    EXPECT_EQ(f.action, kActionStand);
}

}  // namespace
}  // namespace lirrow_test
