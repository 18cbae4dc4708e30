// Lirrow's story actions against the test fighter, by the battle's difficulty: how many knives and
// clocks each throws, the story time stops, the teleport toward the middle, the declaration of a
// story card and the entrance that lands at x 480.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "lirrow_fixture.h"

namespace lirrow_test {
namespace {

struct LirrowStoryActions : LirrowFixture {
    void SetUp() override {
        LirrowFixture::SetUp();
        if (HasFatalFailure())
            return;
        StartVersusDummy(9);
    }
    void TearDown() override { BattleStateInstance.difficulty = 0; }

    // Standing at x (facing the test fighter 400 ahead) at a difficulty, then the action run
    // until it ends; the objects of `object` she made, counted once each.
    size_t Run(int16_t action, int32_t difficulty, int16_t object, float atX = 400.0f) {
        Lirrow& f = *lirrow;
        f.objects->ReleaseAll();
        f.Reset();
        f.SetAction(kActionStand);
        f.x = atX;
        f.y = 0.0f;
        f.direction = 1;
        dummy->x = atX + 400.0f;
        dummy->y = 0.0f;
        f.storyJump[0] = 0.0f;
        f.storyJump[1] = 12.0f;
        f.storyJump[2] = 0.5f;
        BattleStateInstance.difficulty = difficulty;
        f.SetAction(action);
        std::set<ManagedHandle> seen;
        for (int i = 0; i < 600 && f.action == action; ++i) {
            harness.Step();
            longestStop = std::max(longestStop, f.ownTimeStopTimer);
            for (LirrowObject* o : Objects(f, object))
                if (o->parentObject == nullptr && seen.insert(o->handle).second)
                    made.push_back(o->Param(1));
        }
        return seen.size();
    }

    std::vector<float> made;  // P1 of each object made
    int16_t longestStop = 0;
};

TEST_F(LirrowStoryActions, TheThrowsGrowWithTheDifficulty) {
    struct Case {
        int16_t action;
        int16_t object;
        size_t count[5];  // difficulty 0..3, and 4 (outside the table)
    };
    const Case cases[] = {
        {710, 900, {15, 20, 30, 40, 0}}, {711, 900, {15, 20, 30, 40, 0}}, {720, 901, {7, 8, 9, 11, 3}},
        {721, 901, {12, 18, 24, 30, 0}}, {730, 920, {11, 11, 15, 15, 0}}, {740, 930, {20, 20, 40, 40, 0}},
    };
    for (const Case& c : cases) {
        for (int32_t difficulty = 0; difficulty <= 4; ++difficulty) {
            SCOPED_TRACE(testing::Message() << c.action << " at difficulty " << difficulty);
            EXPECT_EQ(Run(c.action, difficulty, c.object), c.count[difficulty]);
        }
    }
}

TEST_F(LirrowStoryActions, TheRingsAndVolleysTakeTheirSpeeds) {
    Run(710, 3, 900);
    ASSERT_EQ(made.size(), 40u);
    EXPECT_EQ(std::count(made.begin(), made.end(), 8.0f), 30);
    EXPECT_EQ(std::count(made.begin(), made.end(), 6.0f), 10);
    made.clear();
    // 721 at difficulty 3: ten volleys of three, each one slower, from 15 down to 6.
    Run(721, 3, 901);
    ASSERT_EQ(made.size(), 30u);
    for (size_t v = 0; v < 10; ++v)
        for (size_t i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(made[3 * v + i], 15.0f - static_cast<float>(v));
}

TEST_F(LirrowStoryActions, TheStoryTimeStopsLastSixtyFrames) {
    for (int16_t action : {730, 740}) {
        SCOPED_TRACE(action);
        longestStop = 0;
        Run(action, 1, 854);
        EXPECT_EQ(longestStop, 60);
    }
}

TEST_F(LirrowStoryActions, TheTeleportJumpsTowardTheMiddle) {
    for (const float atX : {200.0f, 1000.0f, 640.0f}) {
        SCOPED_TRACE(atX);
        Run(722, 0, 813, atX);
        if (atX < 640.0f || atX == 640.0f)
            EXPECT_GT(lirrow->x, atX + 249.0f);
        else
            EXPECT_LT(lirrow->x, atX - 249.0f);
        EXPECT_EQ(lirrow->action, kActionStoryIdle);
    }
}

TEST_F(LirrowStoryActions, TheDeclarationMarksTheStoryCardAndRestoresHerLife) {
    Lirrow& f = *lirrow;
    f.hand = {HandCard{4, 1, {}}};
    Run(770, 0, 0);
    EXPECT_EQ(f.storyCardDeclared, 1);
    EXPECT_EQ(f.life, f.maxLife);
    EXPECT_EQ(f.fighterCounters[1], 1);
    EXPECT_EQ(f.action, kActionStoryIdle);
}

TEST_F(LirrowStoryActions, TheJumpInLandsAtX480) {
    Lirrow& f = *lirrow;
    f.objects->ReleaseAll();
    f.x = 100.0f;
    f.y = 200.0f;
    f.SetAction(797);
    for (int i = 0; i < 300 && f.action == 797; ++i)
        harness.Step();
    EXPECT_FLOAT_EQ(f.x, 480.0f);
    EXPECT_FLOAT_EQ(f.y, 0.0f);
    EXPECT_EQ(f.action, kActionStand);
}

}  // namespace
}  // namespace lirrow_test
