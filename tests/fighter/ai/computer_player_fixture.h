#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/util/random.h"
#include "game/match_settings.h"
#include "platform/os/rounding.h"
#include "support/test_fighter.h"

namespace ai_test {

// Draws the shared generator made since `before` (fewer than one regeneration's worth).
inline uint32_t DrawsSince(uint32_t before) {
    constexpr uint32_t kWords = 624;
    const uint32_t now = GetRandomState().index % kWords;
    return (now + kWords - before % kWords) % kWords;
}

// The first seed from 1 on whose first draws, read as RandomInt of the given ranges, satisfy
// want. Lets a test steer a roll without touching the generator.
inline uint32_t SeedWhere(std::initializer_list<uint32_t> ranges,
                          const std::function<bool(const std::vector<int32_t>&)>& want) {
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        SeedRandom(seed);
        std::vector<int32_t> draws;
        for (uint32_t range : ranges)
            draws.push_back(static_cast<int32_t>(RandomInt(range)));
        if (want(draws))
            return seed;
    }
    ADD_FAILURE() << "no seed gives the wanted draws";
    return 0;
}

// One wanted draw: RandomInt(range) within [low, high].
struct Want {
    uint32_t range;
    int32_t low;
    int32_t high;
};
inline Want Any(uint32_t range) {
    return {range, 0, static_cast<int32_t>(range) - 1};
}
inline Want Exactly(uint32_t range, int32_t value) {
    return {range, value, value};
}
// A chance draw RandomInt(1000) below k, or from k on.
inline Want Below(int32_t k) {
    return {1000, 0, k - 1};
}
inline Want NotBelow(int32_t k) {
    return {1000, k, 999};
}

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

// One band of a follow-up row: the fighter in an attack with its roll already set, the neutral
// game held out, and the input the call writes.
struct FollowUpCase {
    const char* name;
    int16_t action;
    int16_t roll;
    int32_t hitResult;
    int16_t spirit;
    int32_t dX;
    float opponentY;
    std::vector<int16_t> hand;
    const char* inputs;  // as ComputerPlayerFixture::Inputs
    float x = 400.0f;    // facing right: beyond 860 the wall is ahead
    float y = 0.0f;
    int8_t skillLevel5 = 0;
};

// A computer-controlled fighter of class Self facing a test fighter on the ground, both at full
// life and spirit without cards; tests move them and set their actions directly.
template <typename Self>
struct ComputerPlayerArena : ::testing::Test {
    platform::ScopedRoundingUpward rounding;
    Self self{Block(0)};
    TestFighter opponent{Block(1)};

    static MatchPlayer Block(uint8_t side) {
        MatchPlayer block;
        block.side = side;
        return block;
    }

    ComputerPlayerArena() {
        self.target = &opponent;
        opponent.target = &self;
        self.life = opponent.life = 1000;
        self.spirit = 1000;
        Place(400.0f, 0.0f, 1, 600.0f, 0.0f);
    }

    void Place(float x, float y, int8_t direction, float opponentX, float opponentY) {
        self.x = x;
        self.y = y;
        self.direction = direction;
        opponent.x = opponentX;
        opponent.y = opponentY;
    }

    void SetHand(const std::vector<int16_t>& ids) {
        self.hand.clear();
        for (int16_t id : ids) {
            HandCard card;
            card.id = id;
            card.cost = 1;
            self.hand.push_back(card);
        }
        self.cardsInHand = static_cast<int8_t>(self.hand.size());
    }

    // One call of the fighter's own computer player; the number of draws it made.
    uint32_t Run() {
        const uint32_t before = GetRandomState().index;
        self.UpdateComputerInput();
        return DrawsSince(before);
    }

    // One call from the first seed that gives the wanted draws; it must make exactly those.
    void RunWith(const std::vector<Want>& wants, std::vector<int32_t>* drawn = nullptr) {
        SeedRandom(SeedFor(wants, drawn));
        EXPECT_EQ(Run(), wants.size()) << "the draws of the call";
    }

    // The input fields: stick x and y | buttons A B C D 5 6 | movement and special commands.
    std::string Inputs() const {
        char line[96];
        std::snprintf(line, sizeof line, "%+d %+d | %d %d %d %d %d %d | %x %x", self.stickX, self.stickY,
                      self.buttons[0], self.buttons[1], self.buttons[2], self.buttons[3], self.buttons[4],
                      self.buttons[5], self.movementCommands, self.specialCommands);
        return line;
    }
};

// The shared computer players A and B played by a test fighter.
struct ComputerPlayerFixture : ComputerPlayerArena<TestFighter> {
    // A plan no table chooses: it writes nothing, never ends, and keeps the neutral game out, so
    // a test sees the follow-ups alone.
    void HoldOutsidePlan() { self.fighterCounters[1] = 50; }

    // One call of the player; the number of draws it made.
    uint32_t Run(bool playerB) {
        const uint32_t before = GetRandomState().index;
        if (playerB)
            self.UpdateComputerInputB();
        else
            self.UpdateComputerInputA();
        return DrawsSince(before);
    }

    // The input fields, the memory and the draws of one call, as one line of a trace.
    std::string TraceLine(uint32_t draws) const {
        char line[160];
        std::snprintf(line, sizeof line, "%s | %d %d %d %d %d %d | %u", Inputs().c_str(), self.fighterCounters[0],
                      self.fighterCounters[1], self.fighterCounters[2], self.fighterCounters[3],
                      self.fighterCounters[4], self.fighterCounters[5], draws);
        return line;
    }

    void CheckFollowUp(bool playerB, const FollowUpCase& c) {
        SCOPED_TRACE(c.name);
        Place(c.x, c.y, 1, c.x + static_cast<float>(c.dX), c.opponentY);
        self.action = c.action;
        self.fighterCounters[0] = c.roll;
        self.hitResult = c.hitResult;
        self.spirit = c.spirit;
        self.skillLevels[5] = c.skillLevel5;
        self.stickX = 0;
        self.stickY = 0;
        SetHand(c.hand);
        HoldOutsidePlan();
        SeedRandom(1);
        EXPECT_EQ(Run(playerB), c.roll == 0 && c.hitResult != 0 && c.hitResult != 3 ? 2u : 1u)
            << "the frame roll, and the follow-up roll once the attack connects";
        EXPECT_EQ(Inputs(), c.inputs);
    }

    // Scripted situations for the golden traces, 48 frames each.

    // Both on the ground, the opponent closing in from 600 to 70 in four steps; the fighter is in
    // its dash from the frame after its player sends a dash, and in the air for 8 frames after
    // its player holds up or sends a high jump.
    std::function<void(int)> GroundScript() {
        self.spirit = 600;
        SetHand({205, 200});
        return [this, airFrames = 0](int frame) mutable {
            static constexpr float kGaps[4] = {600.0f, 350.0f, 200.0f, 70.0f};
            opponent.x = self.x + kGaps[frame / 12];
            self.action = (self.movementCommands & 0x3u) != 0 ? 200 : 0;
            if (airFrames > 0)
                --airFrames;
            else if (self.stickY < 0 || (self.movementCommands & 0x1Cu) != 0)
                airFrames = 8;
            self.y = airFrames > 0 ? 100.0f : 0.0f;
        };
    }

    // The fighter in the air rising, then falling; the opponent on the ground, then in the air
    // above it; each at a near and a far distance.
    std::function<void(int)> AirScript() {
        self.spirit = 900;
        SetHand({212});
        return [this](int frame) {
            self.y = 150.0f;
            self.vx = frame % 24 < 12 ? 3.0f : -2.0f;
            self.vy = frame % 24 < 12 ? 4.0f : -4.0f;
            opponent.y = frame < 24 ? 0.0f : 300.0f;
            static constexpr float kGaps[4] = {100.0f, 300.0f, 150.0f, 600.0f};
            opponent.x = self.x + kGaps[frame / 12];
            self.action = (self.movementCommands & 0x3u) != 0 ? 202 : 0;
        };
    }

    // A chain of attacks (action, hit result, frames) at 120 from a standing opponent; the dash
    // is started from 800 away.
    struct AttackStep {
        int16_t action;
        int32_t hitResult;
        int frames;
    };
    std::function<void(int)> AttackScript(std::vector<AttackStep> steps, int16_t card) {
        self.spirit = 500;
        SetHand({card});
        return [this, steps](int frame) {
            for (const AttackStep& step : steps) {
                if (frame < step.frames) {
                    self.action = step.action;
                    self.hitResult = step.hitResult;
                    opponent.x = self.x + (step.action == 200 ? 800.0f : 120.0f);
                    return;
                }
                frame -= step.frames;
            }
        };
    }

    // Runs a scripted situation frame by frame from a seed and compares every frame's trace line
    // with the expected one. With SKYVAULT_PRINT_AI_TRACE set in the environment it prints the
    // lines as they come out instead, ready to paste in as the expected table.
    void CheckTrace(bool playerB, uint32_t seed, const std::function<void(int)>& script,
                    const std::vector<std::string>& expected, size_t frames) {
        SeedRandom(seed);
        const bool print = std::getenv("SKYVAULT_PRINT_AI_TRACE") != nullptr;
        if (!print) {
            ASSERT_EQ(expected.size(), frames);
        }
        for (size_t frame = 0; frame < frames; ++frame) {
            script(static_cast<int>(frame));
            const std::string line = TraceLine(Run(playerB));
            if (print)
                std::printf("        \"%s\",  // %zu\n", line.c_str(), frame);
            else
                ASSERT_EQ(line, expected[frame]) << "frame " << frame;
        }
    }
};

}  // namespace ai_test
