// Bellweth's flights: what a flying frame costs and how far it turns, in calm weather (0) and in
// any other, for the steered flight 214 and the homing one 217; and the back dash's hop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bellweth_fixture.h"

namespace bellweth_test {
namespace {

using BellwethMovement = BellwethFixture;

TEST_F(BellwethMovement, AFlyingFrameCostsAndTurnsByTheWeather) {
    struct Case {
        int16_t flight;
        int32_t weather;
        int16_t cost;
        float turn;
    };
    const Case cases[] = {{214, 0, 5, 1.5f}, {214, 5, 10, 0.5f}, {217, 0, 10, 0.75f}, {217, 5, 15, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flight * 100 + c.weather);
        Bellweth& b = Start();
        dummy->x = 1000.0f;
        dummy->y = 0.0f;
        b.y = 300.0f;
        b.SetAction(c.flight);
        b.SetSequence(1);
        b.weather = c.weather;
        b.buttons[3] = 5;
        b.stickY = -1;  // the steered flight's target: straight up
        b.spirit = 1000;
        b.spiritDelay = 0;
        b.Update();
        EXPECT_EQ(b.spirit, 1000 - c.cost);
        EXPECT_FLOAT_EQ(std::fabs(b.actionValues[1]), c.turn);
    }
}

TEST_F(BellwethMovement, TheBackDashHopsBackAndLandsIntoItsSlide) {
    Bellweth& b = Start();
    dummy->x = 1000.0f;
    b.SetAction(201);
    float highest = 0.0f;
    for (int frame = 0; frame < 60 && b.action == 201; ++frame) {
        harness.Step();
        highest = std::max(highest, b.y);
    }
    EXPECT_GT(highest, 5.0f);
    EXPECT_LT(b.x, 400.0f);
    EXPECT_EQ(b.action, kActionStand);
}

}  // namespace
}  // namespace bellweth_test
