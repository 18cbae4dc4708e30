// Zaphine's special moves through their real frames: the draining grab's hold, drain and throw,
// the rush's follow-up, the wind-ups and holds the card levels shorten or lengthen, the wall
// cling of the diving kick and the stomp's rise.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "engine/input/input_types.h"
#include "zaphine_fixture.h"

namespace zaphine_test {
namespace {

// The battle's hit resolution runs in every frame, and its damage outside the boxes.
struct ZaphineSkills : ZaphineFixture {
    Zaphine& StartWithHits() {
        Zaphine& z = Start();
        harness.ResolveHitsWith(&manager);
        CBattleManagerBaseInstance = &manager;
        return z;
    }
    void TearDown() override {
        CBattleManagerBaseInstance = nullptr;
        ZaphineFixture::TearDown();
    }
    HitTestManager manager;
};

// The grab holds a grounded opponent (held pose 100), drains it for 90 frames at the card's drain
// factor, then throws it (74) for 100 x (1 + level / 10), a quarter more under weather 4; an
// opponent in the air cannot be caught.
TEST_F(ZaphineSkills, TheDrainingGrabHoldsDrainsForNinetyFramesAndThrows) {
    struct Case {
        const char* what;
        int8_t level;
        int32_t weather;
        float drain;
    };
    const Case cases[] = {{"level 0", 0, kWeatherNone, 0.5f},
                          {"level 4", 4, kWeatherNone, 0.8f},
                          {"level 2 under weather 4", 2, 4, 0.65f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Zaphine& z = StartWithHits();
        Learn(10, c.level);
        dummy->x = z.x + 70.0f;
        Begin(550);
        int frames = 0;
        while (z.action == 550 && z.sequenceIndex == 0 && frames++ < 60) {
            z.weather = c.weather;
            harness.Step();
        }
        ASSERT_EQ(z.sequenceIndex, 1) << "caught";
        EXPECT_EQ(dummy->action, 100);
        EXPECT_EQ(z.holdingOpponent, 1);
        int drained = 0;
        float drainFactor = 0.0f;
        while (z.sequenceIndex <= 2 && drained < 200) {
            z.weather = c.weather;
            harness.Step();
            if (z.sequenceIndex == 2) {
                ++drained;
                drainFactor = z.drainFactor;
            }
        }
        EXPECT_EQ(drained, 90);
        EXPECT_FLOAT_EQ(drainFactor, c.drain);
        const int16_t lifeBefore = dummy->life;
        while (dummy->action == 100 && z.action == 550) {
            z.weather = c.weather;
            harness.Step();
        }
        EXPECT_EQ(dummy->action, 74);
        EXPECT_EQ(z.holdingOpponent, 0);
        EXPECT_GT(lifeBefore - dummy->life, 0);
    }
    Zaphine& z = StartWithHits();
    dummy->x = z.x + 70.0f;
    dummy->y = 150.0f;
    dummy->snapToFloor = 0;
    Begin(550);
    for (int frame = 0; frame < 30; ++frame) {
        dummy->y = 150.0f;
        dummy->vy = 0.0f;
        harness.Step();
        if (z.action == 550 && z.sequenceIndex == 0) {
            EXPECT_EQ(z.hitCounter, 0) << "no catch in the air";
        }
    }
    EXPECT_NE(dummy->action, 100);
}

// A grab that is broken off (she is hit while she drains) lets the opponent fall at once: the
// long hit-stop that held it is over too.
TEST_F(ZaphineSkills, AGrabBrokenOffLetsTheOpponentFallAtOnce) {
    Zaphine& z = StartWithHits();
    dummy->x = z.x + 70.0f;
    Begin(550);
    for (int frame = 0; frame < 60 && z.sequenceIndex != 2; ++frame)
        harness.Step();
    ASSERT_EQ(z.sequenceIndex, 2);
    ASSERT_EQ(dummy->action, 100);
    ASSERT_GT(dummy->hitStop, 0);
    z.SetAction(50);
    harness.Step();
    EXPECT_EQ(z.holdingOpponent, 0);
    EXPECT_NE(dummy->action, 100) << "out of the held pose, fallen already";
    EXPECT_EQ(dummy->hitStop, 0);
}

// A 236 late in the rush's first stage goes on into its second, and the first stage's spirit is
// paid once.
TEST_F(ZaphineSkills, TheRushGoesOnIntoItsSecondStageOnA236AndPaysOnce) {
    Zaphine& z = Start();
    dummy->x = 900.0f;
    z.spirit = 1000;
    Begin(506);
    while (!(z.sequenceIndex == 0 && z.frameIndex >= 7) && z.action == 506)
        harness.Step();
    ASSERT_EQ(z.action, 506);
    z.specialCommands = 0x2;
    z.Update();
    EXPECT_EQ(z.action, 505);
    EXPECT_EQ(z.sequenceIndex, 1);
    EXPECT_EQ(z.actionCounters[0], 1);
    const int16_t spirit = z.spirit;
    RunWhile(505);
    EXPECT_EQ(z.spirit, spirit) << "only the first stage pays";
}

// Card 108's level picks the turning dash's wind-up: 0 below level 2, 3 at levels 2 and 3, 4 at
// level 4; 510 turns round for its dash, 511 does not.
TEST_F(ZaphineSkills, TheTurningDashesWindUpIsShorterByTheCardsLevel) {
    for (const auto& [level, sequence] : std::vector<std::pair<int8_t, int16_t>>{{0, 0}, {2, 3}, {4, 4}}) {
        for (const int16_t action : {int16_t{510}, int16_t{511}}) {
            SCOPED_TRACE(testing::Message() << action << " at level " << int{level});
            Zaphine& z = Start();
            dummy->x = 1100.0f;
            Learn(8, level);
            Begin(action);
            EXPECT_EQ(z.sequenceIndex, sequence);
            const int8_t facing = z.direction;
            while (z.action == action && z.sequenceIndex != 1)
                harness.Step();
            EXPECT_EQ(z.direction, action == 510 ? -facing : facing);
        }
    }
}

// The first frame's spawns of the moves whose objects the card's level shapes: how many, and the
// parameters of the first and the last.
TEST_F(ZaphineSkills, TheCardsLevelShapesTheObjectsAMoveSpawns) {
    struct Case {
        const char* what;
        int16_t action;
        int card;
        int8_t level;
        int16_t object;
        size_t count;
        std::vector<float> first;
        std::vector<float> last;
    };
    const Case cases[] = {
        {"ring at level 0", 520, 1, 0, 815, 5, {0.0f, 7.0f, 0.0f, 60.0f}, {240.0f, 7.0f, 3.0f, 0.0f}},
        {"ring at level 4", 521, 1, 4, 815, 7, {0.0f, 9.0f, 0.0f, 60.0f}, {288.0f, 9.0f, 3.0f, 0.0f}},
        {"pillar at level 2", 545, 6, 2, 821, 2, {-70.0f, 20.0f, 3.0f, 0.0f}, {0.0f, 0.5f, 2.0f, 0.0f}},
        {"pillar at level 4", 546, 6, 4, 821, 2, {-50.0f, 20.0f, 4.0f, 0.0f}, {0.0f, 0.5f, 2.0f, 0.0f}},
        {"double shot at level 3", 570, 11, 3, 827, 2, {45.0f, 20.0f, 0.0f, 0.0f}, {45.0f, 0.3f, 4.0f, 0.0f}},
        {"double shot at level 0", 571, 11, 0, 827, 2, {30.0f, 20.0f, 5.0f, 0.0f}, {30.0f, 0.3f, 4.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Zaphine& z = Start();
        dummy->x = 1100.0f;
        z.spirit = 1000;
        Learn(c.card, c.level);
        Begin(c.action);
        // As she made them, before their first update.
        std::vector<std::vector<float>> made;
        harness.afterFighterUpdates = [&] {
            if (!made.empty())
                return;
            for (const ZaphineObject* o : Objects(c.object))
                made.push_back({o->Param(0), o->Param(1), o->Param(2), o->Param(3)});
        };
        for (int frame = 0; frame < 100 && made.empty() && z.action == c.action; ++frame)
            harness.Step();
        harness.afterFighterUpdates = nullptr;
        ASSERT_EQ(made.size(), c.count);
        EXPECT_EQ(made.front(), c.first);
        EXPECT_EQ(made.back(), c.last);
        EXPECT_EQ(z.spirit, 800) << "one orb";
    }
}

// The held claw stays out while B is held, for at most 10 + 10 x level frames; let go, it comes
// back at once.
TEST_F(ZaphineSkills, TheHeldClawLastsWhileBIsHeldUpToItsLevelsLimit) {
    struct Case {
        int8_t level;
        int heldFrames;
        int expected;
    };
    for (const Case c : {Case{4, 200, 50}, Case{0, 200, 10}, Case{4, 5, 0}}) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level} << ", held " << c.heldFrames);
        Zaphine& z = Start();
        dummy->x = 1000.0f;
        Learn(5, c.level);
        harness.SetInputScript(0, std::vector<InputWord>(static_cast<size_t>(c.heldFrames), input_bits::Button(2)));
        Begin(525);
        int held = 0;
        for (int frame = 0; frame < 300 && z.action == 525; ++frame) {
            harness.Step();
            if (z.action == 525 && z.sequenceIndex == 2)
                ++held;
        }
        if (c.expected == 0) {
            EXPECT_LE(held, 6);
        } else {
            EXPECT_EQ(held, c.expected + 1) << "and the frame it begins";
        }
    }
}

// The diving kick's hop toward a wall clings to it; from level 1 of card 103 the cling is cut
// short.
TEST_F(ZaphineSkills, TheDivingKickClingsToAWallItMeets) {
    int clings[2] = {};
    for (const int8_t level : {int8_t{0}, int8_t{1}}) {
        SCOPED_TRACE(int{level});
        Zaphine& z = Start();
        Learn(3, level);
        z.x = 120.0f;
        dummy->x = 600.0f;
        Begin(560);
        int cling = 0;
        for (int frame = 0; frame < 200 && z.action == 560; ++frame) {
            harness.Step();
            if (z.action == 560 && z.sequenceIndex == 3)
                ++cling;
        }
        EXPECT_GT(cling, 0) << "she met the wall";
        clings[level] = cling;
    }
    EXPECT_LT(clings[1], clings[0]);
}

// The stomp's rise takes a speed of (700 - y) x 0.05: negative above 700.
TEST_F(ZaphineSkills, TheStompRisesByItsHeightBelowSevenHundred) {
    for (const float height : {0.0f, 300.0f, 750.0f}) {
        Zaphine& z = Start();
        z.y = height;
        z.snapToFloor = 0;
        Begin(565);
        while (z.action == 565 && z.sequenceIndex == 0)
            harness.Step();
        EXPECT_FLOAT_EQ(z.vy, (700.0f - height) * 0.05f) << height;
    }
}

// The speeds a move has on the first frame of the sequence it hops or lands into: the diving
// kick's hop already falls (its step comes first), the jumping dash's landing slide already slows,
// and the stomp's hop back is under way on the frame it lands.
TEST_F(ZaphineSkills, AMoveMovesOnInTheFrameItHopsOrLands) {
    struct Case {
        int16_t action;
        int16_t sequence;
        float vx;
        float vy;
    };
    const Case cases[] = {
        {560, 1, -30.0f, 15.0f - 0.3f},
        {500, 2, 20.0f - 2.0f, 0.0f},
        {565, 4, -15.0f + 0.3f, 12.5f - 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Zaphine& z = Start();
        z.spirit = 1000;
        dummy->x = 1200.0f;
        Begin(c.action);
        for (int frame = 0; frame < 300 && z.action == c.action && z.sequenceIndex != c.sequence; ++frame)
            harness.Step();
        ASSERT_EQ(z.action, c.action);
        ASSERT_EQ(z.sequenceIndex, c.sequence);
        EXPECT_FLOAT_EQ(z.vx, c.vx);
        EXPECT_FLOAT_EQ(z.vy, c.vy);
    }
}

}  // namespace
}  // namespace zaphine_test
