/*
 * Plays Vantor's melee normals against a standing dummy and checks damage, repeated hits, held
 * input, spawned effects and the action that follows. A test places both fighters with Begin, sets
 * the action with Start and then steps the battle frame by frame. Begin clears the records and
 * installs the hook that notes new objects and Vantor's action after each fighter update, so it
 * has to come before Start. Stepping goes through the fixture, which also keeps the object count
 * that separates new spawns from old ones.
 */
#include <gtest/gtest.h>

#include "engine/input/input_types.h"
#include "support/fighter_arena.h"
#include "vantor_normals_fixture.h"

namespace vantor_test {
namespace {

using MeleeNormals = NormalsFixture;

using test_support::pad::kA;

TEST_F(MeleeNormals, EachOneHitsAStandingDummyForTheDamageOfItsFrame) {
    const struct {
        int16_t action;
        float distance;
        float height;
    } cases[] = {
        {300, 80, 0},  {301, 100, 0}, {302, 100, 0}, {303, 70, 0},  {304, 80, 0},
        {305, 100, 0}, {320, 80, 0},  {321, 80, 0},  {322, 110, 0}, {330, 80, 0},
        {306, 80, 20}, {307, 90, 20}, {308, 50, 20}, {309, 50, 20}, {310, 150, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Begin(c.distance, c.height);
        Start(c.action);
        // Life is read before the first step and the stepping stops on the first frame that
        // changes it, so boxFrame below belongs to the frame that scored the hit.
        const int16_t life = dummy->life;
        ASSERT_TRUE(StepUntil([&] { return dummy->life != life; }, 90));
        ASSERT_NE(vantor->boxFrame, nullptr);
        // The first hit of a combo on a fighter at full life is not scaled down.
        EXPECT_EQ(life - dummy->life, vantor->boxFrame->damage);
        EXPECT_TRUE(dummy->IsInHurtAction()) << dummy->action;
        EXPECT_NE(vantor->hitResult, 0);
    }
}

TEST_F(MeleeNormals, RapidJabHitsOnEveryOneOfItsFramesUpToSixTimesEachLessThanTheFirst) {
    Begin(70);
    Start(303);
    std::vector<int32_t> damage;
    std::vector<int16_t> frames;
    int16_t life = dummy->life;
    while (vantor->action == 303 && harness.FramesRun() < 200) {
        Step();
        // Comparing life after each step splits the jab into single hits. Moving life along makes
        // each entry the loss of one hit, not the running total.
        if (dummy->life != life) {
            damage.push_back(life - dummy->life);
            frames.push_back(vantor->frameIndex);
            life = dummy->life;
        }
    }
    ASSERT_EQ(damage.size(), 6u);
    for (size_t i = 1; i < damage.size(); ++i) {
        EXPECT_LT(damage[i], damage[0]);
        EXPECT_GT(damage[i], 0);
        EXPECT_GT(frames[i], frames[i - 1]) << "one hit per frame";
        EXPECT_LT(frames[i], 12);
    }
    // Looks at the actions recorded right after Vantor's own update, because later passes of the
    // same frame may already have moved him on.
    EXPECT_EQ(FollowUpOf(303), kActionCrouching);
}

TEST_F(MeleeNormals, ThrustIsShortWhenAIsLetGoBeforeFrameThreeAndChargedWhenHeld) {
    const struct {
        int heldFrames;
        bool charged;
    } cases[] = {{2, false}, {40, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heldFrames);
        Begin(300);
        harness.SetInputScript(0, Script({{kA, c.heldFrames}}));
        Start(302);
        ASSERT_TRUE(StepUntil([&] { return vantor->action != 302; }));
        const std::vector<SpawnRecord> follow = SpawnsOf(848);
        ASSERT_EQ(follow.size(), 1u);
        // The place of the spawn tells which branch ran: two held frames give frame 4 of sequence
        // 0, forty give frame 1 of sequence 1.
        EXPECT_EQ(follow[0].sequence, c.charged ? 1 : 0);
        EXPECT_EQ(follow[0].frameIndex, c.charged ? 1 : 4);
        EXPECT_EQ(Params(follow[0], 3), (std::vector<float>{0.0f, 0.0f, 1.0f}));
        EXPECT_EQ(follow[0].direction, 1);
        EXPECT_EQ(follow[0].layer, 1);
        EXPECT_EQ(effects.Count(62), c.charged ? 1 : 0);
        EXPECT_EQ(FollowUpOf(302), kActionStand);
    }
}

TEST_F(MeleeNormals, FollowEffectsStartWhereAndWhenTheMovesPlaceThem) {
    const struct {
        int16_t action;
        float height;
        int16_t frameIndex;
        float dx;
        float dy;
        float startSequence;
    } cases[] = {{306, 200, 2, 150, 65, 3.0f}, {308, 200, 4, 0, 0, 5.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Begin(600, c.height);
        Start(c.action);
        ASSERT_TRUE(StepUntil([&] { return !SpawnsOf(848).empty(); }));
        // Copied by value, since SpawnsOf returns a temporary list that is gone after this
        // statement.
        const SpawnRecord spawn = SpawnsOf(848)[0];
        EXPECT_EQ(spawn.sequence, 0);
        EXPECT_EQ(spawn.frameIndex, c.frameIndex);
        EXPECT_FLOAT_EQ(spawn.x, spawn.ownerX + c.dx);
        EXPECT_FLOAT_EQ(spawn.y, spawn.ownerY + c.dy);
        EXPECT_EQ(Params(spawn, 3), (std::vector<float>{0.0f, 0.0f, c.startSequence}));
    }
}

TEST_F(MeleeNormals, AirAttacksLandIntoTheLandingOrFallWhenTheyRunOutInTheAir) {
    const struct {
        float height;
        int16_t next;
    } cases[] = {{400, kActionFall}, {6, kActionStandAlt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        Begin(600, c.height);
        Start(306);
        // Set after Start, so that start values written by the action cannot replace this gravity.
        // From 400 up the move ends first, from 6 up the floor comes first.
        vantor->ay = 0.5f;
        ASSERT_TRUE(StepUntil([&] { return vantor->action != 306; }));
        EXPECT_EQ(FollowUpOf(306), c.next);
        if (c.next == kActionStandAlt) {
            EXPECT_EQ(vantor->y, vantor->GetFloorHeight());
            EXPECT_EQ(vantor->vx, 0.0f);
        }
    }
}

}  // namespace
}  // namespace vantor_test
