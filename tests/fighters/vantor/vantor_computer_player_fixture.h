#pragma once

// Vantor's computer player called directly, one frame at a time, against a test fighter: the
// tests set the situation (places, actions, spirit, hand, the working values) and steer the
// shared generator to the draws a case wants.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/random.h"
#include "fighter/ai/computer_player_fixture.h"
#include "fighters/vantor/vantor.h"
#include "support/test_fighter.h"

namespace vantor_test {

// One wanted draw: RandomInt(range) within [low, high].
struct Want {
    uint32_t range;
    int32_t low;
    int32_t high;
};
inline Want Any(uint32_t range) { return {range, 0, static_cast<int32_t>(range) - 1}; }
inline Want Exactly(uint32_t range, int32_t value) { return {range, value, value}; }
// A chance draw RandomInt(1000) below k, or from k on.
inline Want Below(int32_t k) { return {1000, 0, k - 1}; }
inline Want NotBelow(int32_t k) { return {1000, k, 999}; }

// The first seed from 1 on whose first draws are the wanted ones; the drawn values go into
// `drawn`. Lets a test steer the rolls without touching the generator.
inline uint32_t SeedFor(const std::vector<Want>& wants, std::vector<int32_t>* drawn = nullptr) {
    std::vector<int32_t> values(wants.size());
    for (uint32_t seed = 1; seed < 2000000; ++seed) {
        SeedRandom(seed);
        bool found = true;
        for (size_t i = 0; i < wants.size() && found; ++i) {
            values[i] = static_cast<int32_t>(RandomInt(wants[i].range));
            found = values[i] >= wants[i].low && values[i] <= wants[i].high;
        }
        if (!found)
            continue;
        if (drawn != nullptr)
            *drawn = values;
        return seed;
    }
    ADD_FAILURE() << "no seed gives the wanted draws";
    return 0;
}

struct VantorComputerPlayerFixture : ai_test::ComputerPlayerArena<Vantor> {
    int16_t& Memory(Vantor::ComputerCounter counter) { return self.fighterCounters[counter]; }

    // A plan value no chooser picks: it writes nothing and keeps the neutral game and the chooser
    // out, so a test sees the follow-ups alone.
    void HoldOutsidePlan() { Memory(Vantor::kAiPlan) = 50; }

    // One call of the computer player; the number of draws it made.
    uint32_t Run() {
        const uint32_t before = GetRandomState().index;
        self.UpdateComputerInput();
        return ai_test::DrawsSince(before);
    }

    // One call from the first seed that gives the wanted draws; it must make exactly those.
    void RunWith(const std::vector<Want>& wants, std::vector<int32_t>* drawn = nullptr) {
        SeedRandom(SeedFor(wants, drawn));
        EXPECT_EQ(Run(), wants.size()) << "the draws of the call";
    }
};

}  // namespace vantor_test
