// Hollen's drift, her cooldowns and their HUD gauges in a match, under every weather: a jump and a
// glide up and forward set the drift, which carries her on after the glide and runs out; a
// cooldown runs down a frame at a time and its bar shows how much of it has run.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_object.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace hollen_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using HollenDriftInAMatch = test_support::FighterMatchArena<Hollen>;

constexpr InputWord kD = input_bits::Button(4);

HollenObject* GaugeOf(Hollen& h, int16_t sequence) {
    std::vector<CharacterObjectExBase*> live;
    h.objects->GetObjects(live);
    for (CharacterObjectExBase* o : live)
        if (o->alive != 0 && o->action == HollenObject::kCooldownGauge && o->sequenceIndex == sequence)
            return static_cast<HollenObject*>(o);
    return nullptr;
}

TEST_F(HollenDriftInAMatch, TheDriftTheCooldownsAndTheGaugesWorkUnderEveryWeather) {
    std::vector<int32_t> weathers;
    for (int32_t w = 0; w <= 18; ++w)
        weathers.push_back(w);
    weathers.push_back(kWeatherNone);
    for (const int32_t weather : weathers) {
        SCOPED_TRACE(testing::Message() << "weather " << weather);
        Begin();
        Hollen& h = Side(0);
        h.x = 300.0f;
        Side(1).x = 1100.0f;
        h.spirit = 1000;
        h.cooldownAStart = 120;
        h.cooldownA = 120;
        std::vector<InputWord> script(harness->FramesRun(), 0);
        const std::vector<InputWord> moves = Script({{kUp, 2}, {0, 14}, {kD | kUp | kForward, 16}, {0, 80}});
        script.insert(script.end(), moves.begin(), moves.end());
        harness->SetInputScript(0, script);
        bool glided = false;
        bool carriedAfterTheGlide = false;
        float fastest = 0.0f;
        for (int tick = 0; tick < 60; ++tick) {
            BattleStateInstance.weather = weather;
            const float x = h.x;
            const bool gliding = h.action == 214;
            harness->Tick();
            glided = glided || h.action == 214;
            fastest = std::max(fastest, h.driftSpeed);
            if (!gliding && h.action != 214 && glided && h.driftSpeed > 0.0f && h.x > x + h.vx * h.direction)
                carriedAfterTheGlide = true;
        }
        EXPECT_TRUE(glided);
        EXPECT_GT(fastest, 3.0f);
        EXPECT_TRUE(carriedAfterTheGlide) << "the drift carries her on after the glide";
        // 60 frames of the cooldown have run: the bar shows half of it.
        EXPECT_EQ(h.cooldownA, 60);
        HollenObject* bar = GaugeOf(h, HollenObject::kGaugeFillingA);
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->objectValues[1], 60.0f / 120.0f * 79.0f);
        HollenObject* icon = GaugeOf(h, HollenObject::kGaugeIconA);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->filterMode, 1);
        for (int tick = 0; tick < 200; ++tick)
            harness->Tick();
        EXPECT_EQ(h.driftSpeed, 0.0f) << "the drift runs out";
        EXPECT_EQ(h.cooldownA, 0);
        EXPECT_NE(GaugeOf(h, HollenObject::kGaugeBarA), nullptr) << "the bar is full again";
    }
}

}  // namespace
}  // namespace hollen_test
