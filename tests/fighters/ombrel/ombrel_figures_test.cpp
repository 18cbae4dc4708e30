// The figures a player feels of Ombrel, as one table: her walking speed, what a frame of flight costs
// and turns in calm weather and in any other, how far her dash strikes slow, how long the orbs of her
// 540 circle by the level of card 102, how often her sphere throws orbit shots by the level of card
// 105, how long the steered core holds by the level of card 106, and how many orb pairs her story
// blossom 720 makes by the difficulty; and the counters her spirit attacks start with.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle/battle_state.h"
#include "ombrel_fixture.h"

namespace ombrel_test {
namespace {

struct OmbrelFigures : OmbrelFixture {
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        OmbrelFixture::TearDown();
    }

    // Ombrel with 1000 spirit, skill card `card` at `level` (-1: none), the dummy far away.
    Ombrel& Begin(int8_t card = -1, int8_t level = 0) {
        Ombrel& o = Start();
        dummy->x = 1150.0f;
        o.spirit = 1000;
        if (card >= 0) {
            o.learnedSkillLevels[card] = level;
            o.UpdateSkillLevels();
        }
        return o;
    }

    // One frame of the flight in its first pose, steered up with D held in the weather: the spirit
    // it cost (`cost`) or the degrees it turned.
    int Flight(int32_t weather, bool cost) {
        Ombrel& o = Begin();
        o.y = 300.0f;
        o.SetAction(214);
        o.SetSequence(1);
        o.weather = weather;
        o.stickX = 0;
        o.stickY = -1;
        o.buttons[3] = 5;
        o.Update();
        return cost ? 1000 - o.spirit : static_cast<int>(o.actionValues[1]);
    }

    // The slowest the dash of 560 or 561 runs in its sequence 1, the opponent never near.
    int DashFloor(int16_t action) {
        Ombrel& o = Begin();
        o.SetAction(action);
        float slowest = 100.0f;
        for (int frame = 0; frame < 200 && o.action == action && o.sequenceIndex <= 1; ++frame) {
            harness.Step();
            if (o.sequenceIndex == 1)
                slowest = std::min(slowest, o.vx);
        }
        return static_cast<int>(slowest);
    }

    // The frames an orb of 540 circles (its sequence 1) at that level of card 102.
    int Circling(int8_t level) {
        Ombrel& o = Begin(2, level);
        o.SpawnObject(820, o.x, o.y, o.direction, 1, 0.0f, 300.0f, 0.0f);
        OmbrelObject* orb = Objects(820).front();
        int frames = 0;
        for (int frame = 0; frame < 200 && orb->alive != 0 && orb->sequenceIndex <= 1; ++frame) {
            harness.Step();
            frames += orb->sequenceIndex == 1 ? 1 : 0;
        }
        return frames;
    }

    // The orbit shots a still sphere of 525 throws in its first 30 frames at that level of card 105.
    int OrbitShots(int8_t level) {
        Ombrel& o = Begin(5, level);
        // Facing away from the opponent, so that nothing ends it.
        o.SpawnObject(816, 200.0f, 300.0f, -1, 1, 0.0f, 0.0f, 12.0f);
        int shots = 0;
        for (int frame = 0; frame < 30; ++frame) {
            harness.Step();
            for (OmbrelObject* shot : Objects(816, 16))
                shots += shot->sequenceElapsed == 1 ? 1 : 0;
        }
        return shots;
    }

    // The frames the steered core holds her sequence 1 with B held throughout.
    int CoreHold(int8_t level) {
        Ombrel& o = Begin(6, level);
        harness.SetInputScript(0, std::vector<InputWord>(600, input_bits::Button(2)));
        o.SetAction(545);
        for (int frame = 0; frame < 100 && o.sequenceIndex == 0; ++frame)
            harness.Step();
        int frames = 0;
        while (o.action == 545 && o.sequenceIndex == 1 && frames < 600) {
            ++frames;
            harness.Step();
        }
        return frames;
    }

    // The orb pairs of the story blossom 720 at that difficulty.
    int BlossomPairs(int32_t difficulty) {
        Ombrel& o = Begin();
        BattleStateInstance.difficulty = difficulty;
        o.SetAction(720);
        float pairs = 0.0f;
        for (int frame = 0; frame < 600 && o.action == 720 && o.sequenceIndex <= 1; ++frame) {
            harness.Step();
            pairs = o.actionValues[0];
        }
        return static_cast<int>(pairs);
    }
};

TEST_F(OmbrelFigures, TheFiguresOfHerMoves) {
    struct Row {
        const char* figure;
        std::function<int(OmbrelFigures&)> measure;
        int expected;
    };
    const Row rows[] = {
        {"walking forward",
         [](OmbrelFigures& t) {
             Ombrel& o = t.Begin();
             o.SetAction(4);
             o.Update();
             return static_cast<int>(o.vx);
         },
         4},
        {"walking back",
         [](OmbrelFigures& t) {
             Ombrel& o = t.Begin();
             o.SetAction(5);
             o.Update();
             return static_cast<int>(o.vx);
         },
         -4},
        {"flight cost, calm", [](OmbrelFigures& t) { return t.Flight(0, true); }, 4},
        {"flight cost, weather", [](OmbrelFigures& t) { return t.Flight(1, true); }, 8},
        {"flight turn, calm", [](OmbrelFigures& t) { return t.Flight(0, false); }, 6},
        {"flight turn, weather", [](OmbrelFigures& t) { return t.Flight(1, false); }, 5},
        {"560 dash floor", [](OmbrelFigures& t) { return t.DashFloor(560); }, 9},
        {"561 dash floor", [](OmbrelFigures& t) { return t.DashFloor(561); }, 11},
        {"540 circling, level 0", [](OmbrelFigures& t) { return t.Circling(0); }, 45},
        {"540 circling, level 2", [](OmbrelFigures& t) { return t.Circling(2); }, 70},
        {"540 circling, level 4", [](OmbrelFigures& t) { return t.Circling(4); }, 90},
        {"525 orbit shots, level 0", [](OmbrelFigures& t) { return t.OrbitShots(0); }, 20},
        {"525 orbit shots, level 3", [](OmbrelFigures& t) { return t.OrbitShots(3); }, 30},
        {"525 orbit shots, level 4", [](OmbrelFigures& t) { return t.OrbitShots(4); }, 60},
        {"545 hold, level 0", [](OmbrelFigures& t) { return t.CoreHold(0); }, 60},
        {"545 hold, level 4", [](OmbrelFigures& t) { return t.CoreHold(4); }, 140},
        {"720 pairs, difficulty 0", [](OmbrelFigures& t) { return t.BlossomPairs(0); }, 11},
        {"720 pairs, difficulty 1", [](OmbrelFigures& t) { return t.BlossomPairs(1); }, 15},
        {"720 pairs, difficulty 2", [](OmbrelFigures& t) { return t.BlossomPairs(2); }, 22},
        {"720 pairs, difficulty 3", [](OmbrelFigures& t) { return t.BlossomPairs(3); }, 43},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.figure);
        EXPECT_EQ(row.measure(*this), row.expected);
    }
}

// The spirit attacks start unfired with the button counted as held; the streams, the spread, the
// ring and the heavy air shot also start with no shot counted, while the volleys and the heavy shot
// leave their third counter (the volleys' aim, taken as they fire) as they found it.
TEST_F(OmbrelFigures, TheSpiritAttacksStartWithTheirCounters) {
    struct Case {
        int16_t action;
        int16_t third;  // actionCounters[2] after the start (5 before)
    };
    for (const Case c : {Case{400, 5}, Case{411, 5}, Case{404, 5}, Case{406, 5}, Case{402, 0}, Case{410, 0},
                         Case{412, 0}, Case{414, 0}, Case{415, 0}, Case{416, 0}}) {
        SCOPED_TRACE(c.action);
        Ombrel& o = Begin();
        for (int16_t& counter : o.actionCounters)
            counter = 5;
        o.actionFlags[0] = 0;
        o.hitResult = 3;
        o.SetAction(c.action);
        EXPECT_EQ(o.actionCounters[0], 0);
        EXPECT_EQ(o.actionCounters[1], 0);
        EXPECT_EQ(o.actionCounters[2], c.third);
        EXPECT_EQ(o.actionFlags[0], 1);
        EXPECT_EQ(o.hitResult, 0);
    }
}

}  // namespace
}  // namespace ombrel_test
