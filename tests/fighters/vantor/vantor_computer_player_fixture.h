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

using ai_test::Any;
using ai_test::Below;
using ai_test::Exactly;
using ai_test::NotBelow;
using ai_test::SeedFor;
using ai_test::Want;

// The frame of a computer player that writes nothing.
constexpr const char* kNothing = "+0 +0 | 0 0 0 0 0 0 | 0 0";

struct VantorComputerPlayerFixture : ai_test::ComputerPlayerArena<Vantor> {
    int16_t& Memory(Vantor::ComputerCounter counter) { return self.fighterCounters[counter]; }

    // A plan value no chooser picks: it writes nothing and keeps the neutral game and the chooser
    // out, so a test sees the follow-ups alone.
    void HoldOutsidePlan() { Memory(Vantor::kAiPlan) = 50; }
};

}  // namespace vantor_test
