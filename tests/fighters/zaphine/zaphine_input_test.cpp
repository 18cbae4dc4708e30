// Zaphine's move starter as a table: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "support/frame_builder.h"
#include "zaphine_fixture.h"

namespace zaphine_test {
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
    int16_t timeStop = 0;
    uint32_t commands = 0;
    int8_t learned = -1;  // a skill card (index) learnt at level 1
};

struct Case {
    const char* what;
    Situation s;
    int16_t expected;
};

struct ZaphineMoveStarter : ZaphineFixture {
    void SetUp() override {
        ZaphineFixture::SetUp();
        Start();
        std::vector<int16_t> ids = {0, 9, 200};
        for (int16_t id = 300; id <= 330; ++id)
            ids.push_back(id);
        for (int16_t id = 400; id <= 416; ++id)
            ids.push_back(id);
        for (int16_t id = 500; id <= 571; ++id)
            ids.push_back(id);
        for (int16_t id : ids)
            Give(id, kAttack);
    }

    void Give(int16_t id, uint32_t flags) { book.Put(zaphine->actions, id, FrameBuilder().State(flags), kLevel, 0); }

    int16_t Run(const Situation& s, int8_t facing) {
        Zaphine& z = *zaphine;
        z.Reset();
        z.direction = facing;
        z.x = facing > 0 ? 400.0f : 480.0f;
        dummy->x = z.x + (s.far ? 200.0f : 80.0f) * facing;
        z.y = s.air ? 200.0f : 0.0f;
        z.vy = s.air ? -1.0f : 0.0f;
        Give(s.running, s.flags);
        z.SetAction(s.running);
        z.hitResult = s.hitResult;
        z.spirit = s.spirit;
        z.stickX = s.stickX * facing;
        z.stickY = s.stickY;
        for (int32_t& button : z.buttons)
            button = 0;
        for (int32_t& released : z.releasedButtons)
            released = 0;
        z.ClearButtonBuffer();
        if (s.button != kNone)
            z.buttons[s.button] = 2;
        if (s.second != kNone)
            z.buttons[s.second] = 2;
        z.specialCommands = s.commands;
        z.movementCommands = 0;
        z.markTimer = s.seal;
        z.timeStopTimer = s.timeStop;
        if (s.learned >= 0)
            z.skillLevels[s.learned] = 1;
        z.weather = kWeatherNone;
        z.HandleInput();
        return z.action;
    }

    FrameBook book;
};

TEST_F(ZaphineMoveStarter, TheNormalsFollowTheStickTheAirTheChainAndTheSpirit) {
    const Case cases[] = {
        {"A near", {.button = kA}, 300},
        {"A far", {.button = kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = kA}, 302},
        {"down A", {.stickY = 1, .button = kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = kA}, 304},
        {"back A", {.stickX = -1, .button = kA}, 330},
        {"back A again out of its own connected swing", {.running = 330, .hitResult = 1, .stickX = -1, .button = kA},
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
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// A card whose move has no code yet is not playable: nothing starts and the card stays.
TEST_F(ZaphineMoveStarter, ACardWhoseMoveHasNoCodeStaysInTheHand) {
    for (const int16_t card : {int16_t{200}, int16_t{210}}) {
        Zaphine& z = *zaphine;
        Run({}, 1);
        HandCard held;
        held.id = card;
        held.cost = 1;
        z.hand.push_back(held);
        z.cardsInHand = 1;
        z.buttons[5] = 1;
        z.HandleInput();
        EXPECT_EQ(z.action, 0) << card;
        EXPECT_EQ(z.hand.size(), 1u) << card;
        z.hand.clear();
        z.cardsInHand = 0;
    }
}

}  // namespace
}  // namespace zaphine_test
