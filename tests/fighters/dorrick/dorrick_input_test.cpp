// Dorrick's move starter as a table: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "dorrick_fixture.h"
#include "support/frame_builder.h"

namespace dorrick_test {
namespace {

constexpr uint32_t kAttack = 0x20;     // the frame accepts attack input
constexpr uint32_t kForce = 0x200000;  // the frame may be cancelled into movement only
constexpr int16_t kLevel = 50;

enum Button { kNone = -1, kA = 0, kB = 1, kC = 2 };

// The situation seen facing right (the stick's x is mirrored for the left facing).
struct Situation {
    bool air = false;
    int16_t running = 0;
    uint32_t flags = kAttack;
    int32_t hitResult = 0;
    int16_t spirit = 1000;
    int32_t stickX = 0;
    int32_t stickY = 0;
    Button button = kNone;  // on its second frame held
    Button second = kNone;
    bool far = false;  // the opponent 200 away instead of 80
    int16_t seal = 0;
};

struct Case {
    const char* what;
    Situation s;
    int16_t expected;
};

struct DorrickMoveStarter : DorrickFixture {
    void SetUp() override {
        DorrickFixture::SetUp();
        Start();
        std::vector<int16_t> ids = {0, 9, 200};
        for (int16_t id = 300; id <= 330; ++id)
            ids.push_back(id);
        for (int16_t id = 400; id <= 418; ++id)
            ids.push_back(id);
        for (int16_t id : ids)
            Give(id, kAttack);
    }

    void Give(int16_t id, uint32_t flags) { book.Put(dorrick->actions, id, FrameBuilder().State(flags), kLevel, 0); }

    int16_t Run(const Situation& s, int8_t facing) {
        Dorrick& d = *dorrick;
        d.Reset();
        d.direction = facing;
        d.x = facing > 0 ? 400.0f : 480.0f;
        dummy->x = d.x + (s.far ? 200.0f : 80.0f) * facing;
        d.y = s.air ? 200.0f : 0.0f;
        d.vy = s.air ? -1.0f : 0.0f;
        Give(s.running, s.flags);
        d.SetAction(s.running);
        d.hitResult = s.hitResult;
        d.spirit = s.spirit;
        d.stickX = s.stickX * facing;
        d.stickY = s.stickY;
        for (int32_t& button : d.buttons)
            button = 0;
        for (int32_t& released : d.releasedButtons)
            released = 0;
        d.ClearButtonBuffer();
        if (s.button != kNone)
            d.buttons[s.button] = 2;
        if (s.second != kNone)
            d.buttons[s.second] = 2;
        d.specialCommands = 0;
        d.movementCommands = 0;
        d.markTimer = s.seal;
        d.weather = kWeatherNone;
        d.HandleInput();
        return d.action;
    }

    FrameBook book;
};

TEST_F(DorrickMoveStarter, TheNormalsFollowTheStickTheAirTheDashAndTheSpirit) {
    const Case cases[] = {
        {"A near", {.button = kA}, 300},
        {"A far", {.button = kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = kA}, 302},
        {"down A", {.stickY = 1, .button = kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = kA}, 304},
        {"back A", {.stickX = -1, .button = kA}, 330},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = kA}, 305},
        {"A after near A connected", {.running = 300, .hitResult = 1, .button = kA}, 320},
        {"A after second A connected", {.running = 320, .hitResult = 1, .button = kA}, 321},
        {"A in an attack that has not connected", {.running = 300, .button = kA}, 300},
        {"air A", {.air = true, .running = 9, .button = kA}, 306},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = kA}, 307},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = kA}, 308},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = kA}, 309},
        {"B", {.button = kB}, 400},
        {"forward B", {.stickX = 1, .button = kB}, 401},
        {"down B", {.stickY = 1, .button = kB}, 402},
        {"back B", {.stickX = -1, .button = kB}, 407},
        {"B out of the dash without spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kB}, 408},
        {"B without spirit", {.spirit = 150, .button = kB}, 0},
        {"B without spirit hands over to C, which needs it too", {.spirit = 150, .button = kB, .second = kC}, 0},
        {"air B", {.air = true, .running = 9, .button = kB}, 404},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = kB}, 406},
        {"air back B", {.air = true, .running = 9, .stickX = -1, .button = kB}, 409},
        {"C", {.button = kC}, 410},
        {"forward C", {.stickX = 1, .button = kC}, 411},
        {"down C", {.stickY = 1, .button = kC}, 412},
        {"C out of the dash without spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kC}, 418},
        {"air C", {.air = true, .running = 9, .button = kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = kC}, 415},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = kC}, 416},
        {"a frame that takes movement only", {.flags = kForce, .button = kA}, 0},
        {"the seal leaves the normals", {.button = kA, .seal = 60}, 300},
    };
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// A spell card without a move of Dorrick's is not playable: nothing starts and the card stays.
TEST_F(DorrickMoveStarter, ACardWithoutAMoveStaysInTheHand) {
    for (const int16_t card : {int16_t{208}, int16_t{214}}) {
        Dorrick& d = *dorrick;
        Run({}, 1);
        HandCard held;
        held.id = card;
        held.cost = 1;
        d.hand.push_back(held);
        d.cardsInHand = 1;
        d.buttons[5] = 1;
        d.HandleInput();
        EXPECT_EQ(d.action, 0) << card;
        EXPECT_EQ(d.hand.size(), 1u) << card;
        d.hand.clear();
        d.cardsInHand = 0;
    }
}

}  // namespace
}  // namespace dorrick_test
