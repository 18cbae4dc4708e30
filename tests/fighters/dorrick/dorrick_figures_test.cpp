// The figures a player feels of Dorrick, as tables: how many shots and objects each normal and
// skill puts out (by the hold of its button and the level of its card) and the spirit it pays,
// and how long or how strong what a move leaves running is.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "dorrick_skill_fixture.h"

namespace dorrick_test {
namespace {

constexpr int kHoldB = 1;
constexpr int kHoldC = 2;
constexpr float kInTheAir = 200.0f;

struct DorrickFigures : DorrickSkillFixture {
    // Dorrick ready at `height` with the cards given, the move started as the move starter starts
    // it, the button (-1: none) held through the move; the frames the move ran.
    int Play(int16_t action, float height, std::vector<std::pair<int, int8_t>> levels, int held) {
        opponentX = 1240.0f;
        Prepare(height);
        for (const auto& [card, level] : levels)
            dorrick->learnedSkillLevels[card] = level;
        dorrick->UpdateSkillLevels();
        if (held >= 0)
            Hold({held}, 600);
        dorrick->SetAction(action);
        return RunWhile(action);
    }

    int SpiritPaid() const {
        int paid = 0;
        for (const SkillPayment& p : payments)
            paid -= p.spirit;
        return paid;
    }
};

// Shots and objects a move puts out, and the spirit it pays for them (once per move).
TEST_F(DorrickFigures, EachMovePutsOutItsObjectsAndPaysOnce) {
    struct Case {
        const char* what;
        int16_t action;
        float height;
        std::vector<std::pair<int, int8_t>> levels;  // cards 100 + k at these learned levels
        int held;                                    // button held through the move, -1 none
        int16_t object;
        float sequence;  // the objects' start sequence, -1 any
        size_t count;
        int spirit;
    };
    // clang-format off
    const Case cases[] = {
        {"standing B let go: three homing shots", 400, 0, {}, -1, 800, 0, 3, 200},
        {"standing B held: five", 400, 0, {}, kHoldB, 800, 0, 5, 200},
        {"crouching B held: five", 402, 0, {}, kHoldB, 800, 0, 5, 200},
        {"jumping B let go: three", 404, kInTheAir, {}, -1, 800, 0, 3, 200},
        {"back B let go: a fan of four", 407, 0, {}, -1, 800, 2, 4, 200},
        {"back B held: a fan of seven", 407, 0, {}, kHoldB, 800, 2, 7, 200},
        {"standing C: seven orbs and the flash", 410, 0, {}, -1, 801, 0, 7, 200},
        {"forward C let go: five straight shots", 411, 0, {}, -1, 801, 6, 5, 200},
        {"forward C held: ten", 411, 0, {}, kHoldC, 801, 6, 10, 200},
        {"jumping down C: five falling orbs", 416, kInTheAir, {}, -1, 801, 5, 5, 200},
        {"dash B: the burst, free", 408, 0, {}, -1, 848, 8, 1, 0},
        {"236B: one shot", 500, 0, {}, -1, 810, 0, 1, 200},
        {"236B stream held, card 105 at level 0: 14 orbs", 505, 0, {{5, 0}}, kHoldB, 811, 0, 14, 200},
        {"236B stream held, card 105 at level 4: 27 orbs", 505, 0, {{5, 4}}, kHoldB, 811, 0, 27, 200},
        {"236B stream let go: 7 orbs", 505, 0, {{5, 4}}, -1, 811, 0, 7, 200},
        {"214B fan held, card 103 at level 4: one marker, then five pairs", 560, 0, {{3, 4}}, kHoldB, 825, 0, 11, 200},
        {"214B blades, card 113 at level 0: six", 570, 0, {{13, 0}}, -1, 827, 0, 6, 200},
        {"214B blades, card 113 at level 2: seven", 570, 0, {{13, 2}}, -1, 827, 0, 7, 200},
        {"214B blades, card 113 at level 4: eight", 570, 0, {{13, 4}}, -1, 827, 0, 8, 200},
        {"421B rocks, card 104 at level 0: five", 580, 0, {{4, 0}}, -1, 830, 0, 5, 200},
        {"421B rocks, card 104 at level 3: seven", 580, 0, {{4, 3}}, -1, 830, 0, 7, 200},
        {"421B rocks, card 104 at level 4: eight", 580, 0, {{4, 4}}, -1, 830, 0, 8, 200},
        {"421B protection: six shards", 590, 0, {{14, 0}}, -1, 832, 2, 6, 200},
        {"421B protection: a dust ring of ten", 590, 0, {{14, 0}}, -1, 831, 1, 10, 200},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.action, c.height, c.levels, c.held);
        EXPECT_EQ(Of(c.object, c.sequence).size(), c.count);
        EXPECT_EQ(SpiritPaid(), c.spirit);
    }
}

// What a move leaves running after it: the protection's frames by the level of card 114, the
// push on the opponent, and the spell cards' lasting blocks of the card gauge.
TEST_F(DorrickFigures, WhatAMoveLeavesRunningHasItsLengthAndStrength) {
    using Read = std::function<float(const Dorrick&)>;
    const Read protection = [](const Dorrick& d) { return static_cast<float>(d.protectionTimer); };
    const Read push = [](const Dorrick& d) { return d.opponentPush; };
    const Read spell605 = [](const Dorrick& d) { return static_cast<float>(d.spell605Timer); };
    const Read spell606 = [](const Dorrick& d) { return static_cast<float>(d.spell606Timer); };
    struct Case {
        const char* what;
        int16_t action;
        std::vector<std::pair<int, int8_t>> levels;
        const Read& read;
        float most;  // the largest value seen while the move runs
    };
    const Case cases[] = {
        {"590, card 114 at level 0: 180 frames", 590, {{14, 0}}, protection, 180.0f},
        {"590 at level 2: 420", 590, {{14, 2}}, protection, 420.0f},
        {"590 at level 3: its cap, 500", 590, {{14, 3}}, protection, 500.0f},
        {"590 at level 4: its cap, 560", 590, {{14, 4}}, protection, 560.0f},
        {"591 at level 0: 270", 591, {{14, 0}}, protection, 270.0f},
        {"591 at level 4: its cap, 720", 591, {{14, 4}}, protection, 720.0f},
        {"623B pushes at 14.5", 540, {}, push, 14.5f},
        {"623C pushes at 18.5", 541, {}, push, 18.5f},
        {"card 205 blocks the gauge 1200 frames", 605, {}, spell605, 1200.0f},
        {"card 206 blocks the gauge 360 frames", 606, {}, spell606, 360.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(0.0f);
        for (const auto& [card, level] : c.levels)
            dorrick->learnedSkillLevels[card] = level;
        dorrick->UpdateSkillLevels();
        dorrick->spell605Timer = 0;
        dorrick->spell606Timer = 0;
        dorrick->SetAction(c.action);
        float most = 0.0f;
        for (int i = 0; i < 400 && dorrick->action == c.action; ++i) {
            Step();
            most = std::max(most, c.read(*dorrick));
        }
        EXPECT_FLOAT_EQ(most, c.most);
    }

    // The push loses 0.4 a frame, 0.05 less for each level of card 102.
    const std::pair<int8_t, float> decays[] = {{0, 9.6f}, {2, 9.7f}, {4, 9.8f}};
    for (const auto& [level, left] : decays) {
        Prepare(0.0f, {{2, level}});
        dorrick->opponentPush = 10.0f;
        Step();
        EXPECT_FLOAT_EQ(dorrick->opponentPush, left) << "card 102 at level " << int{level};
    }
}

}  // namespace
}  // namespace dorrick_test
