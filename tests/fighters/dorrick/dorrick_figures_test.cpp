// The figures a player feels of Dorrick, as tables: how many shots and objects each normal and
// skill puts out (by the hold of its button and the level of its card) and the spirit it pays,
// how long or how strong what a move leaves running is, and what his objects leave behind or hold
// by the level of their card or by the difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "engine/input/input_types.h"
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

    // Dorrick standing with the cards given and one object of his put on the stage at (600, 300)
    // facing right; seen at once, before any frame has run.
    DorrickObject* Put(int16_t action, std::vector<float> params, std::vector<std::pair<int, int8_t>> levels) {
        Prepare(0.0f);
        for (const auto& [card, level] : levels)
            dorrick->learnedSkillLevels[card] = level;
        dorrick->UpdateSkillLevels();
        auto* o = static_cast<DorrickObject*>(
            dorrick->SpawnObject(action, 600.0f, 300.0f, 1, 1, params.data(), static_cast<int32_t>(params.size())));
        Step();
        return o;
    }

    float Made(int16_t action, float sequence) const { return static_cast<float>(Of(action, sequence).size()); }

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

// What his objects leave behind or hold, by the level of their card or by the difficulty.
TEST_F(DorrickFigures, WhatHisObjectsLeaveAndHoldHasItsFigures) {
    using Measure = std::function<std::vector<float>(DorrickFigures&)>;
    // The marker of 22B raises its pillar (made, scale, rising speed) and six debris.
    const auto pillar = [](int8_t level) -> Measure {
        return [level](DorrickFigures& f) -> std::vector<float> {
            f.Put(815, {0.0f, 30.0f, 4.0f}, {{1, level}});
            for (int i = 0; i < 40; ++i)
                f.Step();
            const std::vector<SkillSpawn> made = f.Of(815, 0.0f);
            if (made.empty())
                return {0.0f};
            return {1.0f, made[0].p[0], made[0].p[1], f.Made(815, 5.0f)};
        };
    };
    // The hits a disc of card 108 starts with.
    const auto disc = [](int8_t level) -> Measure {
        return [level](DorrickFigures& f) -> std::vector<float> {
            return {static_cast<float>(f.Put(826, {0.0f, 15.0f, 0.0f}, {{8, level}})->hitCounter + 0)};
        };
    };
    // The droplets and missiles an orb of card 106 pops into when its time runs out.
    const auto bobbing = [](float sequence, int8_t level) -> Measure {
        return [sequence, level](DorrickFigures& f) -> std::vector<float> {
            f.Put(816, {0.0f, 0.0f, sequence}, {{6, level}});
            for (int i = 0; i < 400; ++i)
                f.Step();
            return {f.Made(816, 2.0f), f.Made(816, 5.0f) + f.Made(816, 6.0f)};
        };
    };
    // The frames an orb of card 111 stays stuck to the opponent before it pops.
    const auto stuck = [](int8_t level) -> Measure {
        return [level](DorrickFigures& f) -> std::vector<float> {
            DorrickObject* orb = f.Put(817, {0.0f, 12.0f, 0.0f, 60.0f}, {{11, level}});
            orb->hitResult = kHitThroughArmour;
            f.Step();
            if (orb->sequenceIndex != 1)
                return {-1.0f};
            int frames = 0;
            for (f.Step(); orb->objectCounters[0] == 0 && frames < 3000; f.Step())
                ++frames;
            return {static_cast<float>(frames)};
        };
    };
    // Story action 710: the ring's growth (its radius after the first frame) and the flight time
    // of the orbs' first shot.
    const auto scatter = [](int32_t difficulty) -> Measure {
        return [difficulty](DorrickFigures& f) -> std::vector<float> {
            BattleStateInstance.difficulty = difficulty;
            f.Prepare(0.0f);
            f.dorrick->SetAction(710);
            for (int i = 0; i < 400 && f.Of(900, 2.0f).empty(); ++i)
                f.Step();
            BattleStateInstance.difficulty = 0;
            if (f.Of(900, 3.0f).empty() || f.Of(900, 2.0f).empty())
                return {-1.0f};
            return {f.Of(900, 3.0f)[0].p[1], f.Of(900, 2.0f)[0].p[3]};
        };
    };
    struct Case {
        const char* what;
        Measure measure;
        std::vector<float> figures;
    };
    const Case cases[] = {
        {"22B pillar, card 101 at level 0: scale 1.25, rising at 60", pillar(0), {1, 1.25f, 60, 6}},
        {"22B pillar, card 101 at level 2: 1.75, 70", pillar(2), {1, 1.75f, 70, 6}},
        {"22B pillar, card 101 at level 4: 3.0, 80", pillar(4), {1, 3.0f, 80, 6}},
        {"disc, card 108 at level 0: 3 hits", disc(0), {3}},
        {"disc, card 108 at level 2: 4 hits", disc(2), {4}},
        {"disc, card 108 at level 4: 5 hits", disc(4), {5}},
        {"bobbing orb, card 106 at level 1: 12 droplets, no missiles", bobbing(0.0f, 1), {12, 0}},
        {"bobbing orb, card 106 at level 2: 12 droplets, 6 missiles", bobbing(0.0f, 2), {12, 6}},
        {"large bobbing orb: 12 droplets, 8 missiles", bobbing(3.0f, 4), {12, 8}},
        {"small orb, card 111 at level 0: stuck 780 frames", stuck(0), {780}},
        {"small orb, card 111 at level 3: stuck 1140 frames", stuck(3), {1140}},
        {"scatter at difficulty 0: ring growth 8, shots that fade at once", scatter(0), {8, 0}},
        {"scatter at difficulty 1: growth 9, shots flying 60 frames", scatter(1), {9, 60}},
        {"scatter at difficulty 2: growth 10, 120 frames", scatter(2), {10, 120}},
        {"scatter at difficulty 3: growth 12, 210 frames", scatter(3), {12, 210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<float> figures = c.measure(*this);
        ASSERT_EQ(figures.size(), c.figures.size());
        for (size_t i = 0; i < figures.size(); ++i)
            EXPECT_FLOAT_EQ(figures[i], c.figures[i]) << "figure " << i;
    }
}

// How long his runs last, counting the frame that stops them: the dash (200) stops on the 60th
// frame of its running sequence held forward and on the 5th let go (its count reaches 60, or 5);
// the guard-escape dash (223) on the 60th held and on the 15th let go.
TEST_F(DorrickFigures, HisDashesRunTheirFramesHeldOrLetGo) {
    struct Case {
        int16_t dash;
        bool held;
        int frames;
    };
    const Case cases[] = {{200, true, 60}, {200, false, 5}, {223, true, 60}, {223, false, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dash << (c.held ? " held" : " let go"));
        opponentX = 1240.0f;
        Prepare(0.0f);
        Dorrick& d = *dorrick;
        d.x = 200.0f;
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.insert(script.end(), 200, c.held ? input_bits::Right : InputWord{0});
        harness.SetInputScript(0, script);
        d.SetAction(c.dash);
        int running = 0;
        for (int frame = 0; frame < 200 && d.action == c.dash; ++frame) {
            Step();
            if (d.action == c.dash && d.sequenceIndex == 1)
                ++running;
        }
        EXPECT_EQ(d.action, 204);
        EXPECT_EQ(running + 1, c.frames) << "counting the frame that stopped it";
    }
}

}  // namespace
}  // namespace dorrick_test
