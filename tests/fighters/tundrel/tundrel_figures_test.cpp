// The figures a player feels of Tundrel, as tables: what the level of a skill card changes, and what
// the battle's difficulty changes in his story attacks.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_state.h"
#include "tundrel_fixture.h"

namespace tundrel_test {
namespace {

struct TundrelFigures : TundrelFixture {
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        TundrelFixture::TearDown();
    }

    Tundrel& StartAtLevel(int index, int8_t level) {
        Tundrel& t = Start();
        dummy->x = 1200.0f;
        t.spirit = 1000;
        t.learnedSkillLevels[index] = level;
        t.UpdateSkillLevels();
        return t;
    }

    // Steps until an object of the action in the sequence is alive (at most 60 frames).
    bool StepUntilObject(int16_t action, int16_t sequence) {
        for (int i = 0; i < 60 && Objects(action, sequence).empty(); ++i)
            harness.Step();
        return !Objects(action, sequence).empty();
    }

    // A whirlwind of the action moved out for its 40 frames: the frames it will stand.
    int16_t StandingFrames(int16_t action, float p3) {
        auto* whirlwind = static_cast<TundrelObject*>(
            tundrel->SpawnObject(action, 600.0f, 85.0f, 1, 1, 7.0f, 6.0f, 0.0f, p3));
        whirlwind->sequenceElapsed = 40;
        whirlwind->Update();
        EXPECT_EQ(whirlwind->sequenceIndex, 1);
        return whirlwind->objectCounters[1];
    }
};

// By the level of its card, 0 to 4: the clouds of the cloud burst (card 105: level + 5
// for 525, + 7 for 526), how long the whirlwind stands (card 103: (level + 3) x 20 frames) and the
// one with shots ((level + 6) x 10, 45 more for the held form), the vortex throw's pull (card 111:
// level + 7 for 570, level x 1.25 + 9 for 571), and the damage the charged blow 501 takes before
// its armour gives (card 100: 0 at level 0, 250 at 1 and 2, 500 at 3, 750 at 4).
TEST_F(TundrelFigures, ASkillCardsLevelSetsHisFigures) {
    struct Case {
        int8_t level;
        size_t clouds525;
        size_t clouds526;
        int16_t whirlwindStands;
        int16_t shotsStand;
        int16_t shotsStandHeld;
        float pull570;
        float pull571;
        int16_t armour;
    };
    const Case cases[] = {
        {0, 5, 7, 60, 60, 105, 7.0f, 9.0f, 0},        {1, 6, 8, 80, 70, 115, 8.0f, 10.25f, 250},
        {2, 7, 9, 100, 80, 125, 9.0f, 11.5f, 250},    {3, 8, 10, 120, 90, 135, 10.0f, 12.75f, 500},
        {4, 9, 11, 140, 100, 145, 11.0f, 14.0f, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level});
        for (const auto& [burst, clouds] : {std::pair<int16_t, size_t>{525, c.clouds525}, {526, c.clouds526}}) {
            Tundrel& t = StartAtLevel(5, c.level);
            t.SetAction(burst);
            ASSERT_TRUE(StepUntilObject(816, 0)) << burst;
            EXPECT_EQ(Objects(816, 0).size(), clouds) << burst;
        }

        StartAtLevel(3, c.level);
        EXPECT_EQ(StandingFrames(813, 0.0f), c.whirlwindStands);
        StartAtLevel(7, c.level);
        EXPECT_EQ(StandingFrames(818, 0.0f), c.shotsStand);
        EXPECT_EQ(StandingFrames(818, 1.0f), c.shotsStandHeld);

        for (const auto& [throwAction, pull] : {std::pair<int16_t, float>{570, c.pull570}, {571, c.pull571}}) {
            Tundrel& t = StartAtLevel(11, c.level);
            t.SetAction(throwAction);
            ASSERT_TRUE(StepUntilObject(823, 0)) << throwAction;
            EXPECT_FLOAT_EQ(Objects(823, 0).front()->P(1), pull) << throwAction;
        }

        for (const int16_t taken : {0, 249, 250, 499, 500, 749, 750}) {
            Tundrel& t = StartAtLevel(0, c.level);
            t.SetAction(501);
            t.damageTally = taken;
            t.armourFactor = 1.0f;
            t.Update();
            EXPECT_EQ(t.armourFactor == 0.0f, taken < c.armour) << "damage taken " << taken;
        }
    }
}

// By the battle's difficulty, 0 to 3: how long the vortex call 710 holds its vortex (120, 180, 240,
// 240 frames), the launchers of the boulder barrage 720 (one, then two the other way too) and the
// reach of their launches (41, 81, 121, 200), how hard the slam 751 pulls the opponent at most
// (3, 4, 5, 6) and how fast the story giant walks (3, 4, 4.5, 5).
TEST_F(TundrelFigures, TheBattlesDifficultySetsHisStoryAttacks) {
    struct Case {
        int32_t difficulty;
        int vortexHold;
        size_t launchers;
        float launcherP0;
        float mostPull;
        float giantWalk;
    };
    const Case cases[] = {{0, 120, 1, 41.0f, 3.0f, 3.0f},
                          {1, 180, 1, 81.0f, 4.0f, 4.0f},
                          {2, 240, 2, 121.0f, 5.0f, 4.5f},
                          {3, 240, 2, 200.0f, 6.0f, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        Tundrel& t = Start();
        BattleStateInstance.difficulty = c.difficulty;
        t.SetAction(710);
        ASSERT_TRUE(StepUntilSequence(1));
        int held = 0;
        for (; held < 400 && t.action == 710 && t.sequenceIndex == 1; ++held)
            harness.Step();
        EXPECT_EQ(held, c.vortexHold);

        Start();
        BattleStateInstance.difficulty = c.difficulty;
        tundrel->SetAction(720);
        ASSERT_TRUE(StepUntilObject(910, 9));
        ASSERT_EQ(Objects(910, 9).size(), c.launchers);
        EXPECT_FLOAT_EQ(Objects(910, 9).front()->P(0), c.launcherP0);

        Start();
        BattleStateInstance.difficulty = c.difficulty;
        tundrel->SetAction(751);
        ASSERT_TRUE(StepUntilSequence(1));
        float most = 0.0f;
        for (int i = 0; i < 400 && tundrel->action == 751 && tundrel->sequenceIndex == 1; ++i) {
            harness.Step();
            most = std::max(most, tundrel->actionValues[0]);
        }
        EXPECT_FLOAT_EQ(most, c.mostPull);

        Start();
        BattleStateInstance.difficulty = c.difficulty;
        tundrel->SetAction(730);
        ASSERT_TRUE(StepUntilSequence(1, 200)) << "grown";
        tundrel->SetSequence(2);
        harness.Step();
        EXPECT_FLOAT_EQ(tundrel->vx, c.giantWalk);
    }
}

}  // namespace
}  // namespace tundrel_test
