#include <gtest/gtest.h>

#include "engine/input/input_types.h"
#include "support/fighter_arena.h"
#include "vantor_normals_fixture.h"

namespace vantor_test {
namespace {

using ShotNormals = NormalsFixture;

using test_support::pad::kB;
using test_support::pad::kC;

constexpr float kDistance = 300.0f;

TEST_F(ShotNormals, BurstFiresFiveFanningBulletsOrTenRandomOnesWhenChargedForOneOrbOfSpirit) {
    const struct {
        int16_t action;
        float height;
        int heldFrames;
        float dx;  // muzzle
        float dy;
        float aim;  // the opponent level with Vantor, within the action's limits
    } cases[] = {
        {400, 0, 2, 114, 96, 0.0f},   {400, 0, 60, 114, 96, 0.0f},   {401, 0, 2, 90, 158, -35.0f},
        {404, 200, 2, 83, 117, 0.0f}, {406, 200, 60, 67, 75, 30.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " held " << c.heldFrames);
        Begin(kDistance, c.height);
        dummy->y = c.height;
        harness.SetInputScript(0, Script({{kB, c.heldFrames}}));
        Start(c.action);
        const bool charged = c.heldFrames > 20;
        const int16_t spirit = vantor->spirit;
        ASSERT_TRUE(StepUntil([&] { return !SpawnsOf(800).empty(); }, 200));
        EXPECT_EQ(spirit - vantor->spirit, 200);
        EXPECT_EQ(vantor->hitResult, 1) << "a fired shot counts as a connected attack";
        ASSERT_TRUE(StepUntil([&] { return vantor->action != c.action; }, 200));
        EXPECT_LE(spirit - vantor->spirit, 200) << "only the first shot of a burst costs spirit";
        const std::vector<SpawnRecord> bullets = SpawnsOf(800);
        ASSERT_EQ(bullets.size(), charged ? 10u : 5u);
        EXPECT_EQ(effects.Count(62), charged ? 1 : 0);
        for (size_t i = 0; i < bullets.size(); ++i) {
            const SpawnRecord& b = bullets[i];
            const size_t shot = charged ? i / 2 : i;
            // Burst frames 1, 4, 7, 10 and 13: three frames apart.
            EXPECT_EQ(b.frame, bullets[0].frame + 3 * shot);
            EXPECT_EQ(b.sequence, charged ? 6 : 2);
            EXPECT_FLOAT_EQ(b.x, b.ownerX + c.dx);
            EXPECT_FLOAT_EQ(b.y, b.ownerY + c.dy);
            EXPECT_EQ(b.layer, 1);
            ASSERT_GE(b.params.size(), 3u);
            EXPECT_EQ(b.params[2], 0.0f);
            if (charged) {
                EXPECT_GE(b.params[0], c.aim - 30.0f);
                EXPECT_LT(b.params[0], c.aim + 30.0f);
                EXPECT_GT(b.params[1], 10.0f);
                EXPECT_LE(b.params[1], 15.0f);
            } else {
                EXPECT_FLOAT_EQ(b.params[0], c.aim + static_cast<float>((static_cast<int>(i) - 2) * 5));
                EXPECT_EQ(b.params[1], 15.0f);
            }
        }
    }
}

TEST_F(ShotNormals, AnAirBurstThatLandsLetsTheFighterDashInTheAirAgain) {
    Begin(kDistance, 4.0f);
    Start(404);
    vantor->vy = -1.0f;
    vantor->airActionCount = 2;
    ASSERT_TRUE(StepUntil([&] { return vantor->sequenceIndex == 8; }, 20));
    EXPECT_EQ(vantor->airActionCount, 0);
    EXPECT_EQ(vantor->y, vantor->GetFloorHeight());
    EXPECT_EQ(vantor->actionCounters[0], 0);
    ASSERT_TRUE(StepUntil([&] { return vantor->action != 404; }));
    EXPECT_EQ(FollowUpOf(404), kActionStand);
}

TEST_F(ShotNormals, CShotFiresOneHomingShotChargedOnlyWhenCIsHeldThroughTheChargeFrame) {
    const struct {
        int16_t action;
        float height;
        int heldFrames;
        float dx;
        float dy;
        float dummyHeight;
        float angle;
    } cases[] = {
        {410, 0, 2, 48, 100, 0, 0.0f},     {410, 0, 60, 48, 100, 0, 0.0f},    {410, 0, 2, 48, 100, 600, -10.0f},
        {414, 300, 2, 62, 108, 300, 0.0f}, {414, 300, 60, 62, 108, 0, 10.0f}, {416, 300, 2, 55, 80, 300, 45.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " held " << c.heldFrames << " dummy at " << c.dummyHeight);
        Begin(kDistance, c.height);
        dummy->y = c.dummyHeight;
        harness.SetInputScript(0, Script({{kC, c.heldFrames}}));
        Start(c.action);
        const bool charged = c.heldFrames > 20;
        const int16_t spirit = vantor->spirit;
        ASSERT_TRUE(StepUntil([&] { return !SpawnsOf(801).empty(); }, 200));
        const SpawnRecord shot = SpawnsOf(801)[0];
        EXPECT_EQ(shot.sequence, charged ? 2 : 0);
        EXPECT_FLOAT_EQ(shot.x, shot.ownerX + c.dx);
        EXPECT_FLOAT_EQ(shot.y, shot.ownerY + c.dy);
        EXPECT_EQ(Params(shot, 4), (std::vector<float>{c.angle, 10.0f, 1.0f, charged ? 1.0f : 0.0f}));
        EXPECT_EQ(effects.Count(62), charged ? 1 : 0);
        EXPECT_EQ(spirit - vantor->spirit, 200);
        EXPECT_EQ(vantor->hitResult, 1);
        if (c.action == 416) {
            EXPECT_EQ(vantor->vx, -5.0f) << "pushed back at the shot";
            EXPECT_EQ(vantor->vy, 6.5f);
        }
        ASSERT_TRUE(StepUntil([&] { return vantor->action != c.action; }, 200));
        EXPECT_EQ(SpawnsOf(801).size(), 1u) << "never both shots";
    }
}

TEST_F(ShotNormals, DoubleShotsPlaceTheirPairBehindTheFighter) {
    const struct {
        int16_t action;
        int16_t object;
        int16_t sequence;
        int16_t frameIndex;
        float dx;
        int16_t followUp;
    } cases[] = {{402, 807, 2, 0, 94, kActionCrouching}, {412, 808, 0, 5, 0, kActionStand}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Begin(kDistance);
        Start(c.action);
        const int16_t spirit = vantor->spirit;
        ASSERT_TRUE(StepUntil([&] { return vantor->action != c.action; }, 200));
        const std::vector<SpawnRecord> pair = SpawnsOf(c.object);
        ASSERT_EQ(pair.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(pair[i].sequence, c.sequence);
            EXPECT_EQ(pair[i].frameIndex, c.frameIndex);
            EXPECT_FLOAT_EQ(pair[i].x, pair[i].ownerX + c.dx);
            EXPECT_FLOAT_EQ(pair[i].y, pair[i].ownerY);
            EXPECT_EQ(pair[i].layer, static_cast<uint8_t>(-1));
            EXPECT_EQ(Params(pair[i], 3), (std::vector<float>{0.0f, 0.0f, static_cast<float>(i)}));
        }
        EXPECT_EQ(spirit - vantor->spirit, 200);
        EXPECT_EQ(FollowUpOf(c.action), c.followUp);
    }
}

TEST_F(ShotNormals, DashKicksHitAStandingDummyForTheDamageOfTheirFrame) {
    for (const int16_t action : {int16_t{408}, int16_t{418}}) {
        SCOPED_TRACE(action);
        Begin(80);
        Start(action);
        const int16_t life = dummy->life;
        ASSERT_TRUE(StepUntil([&] { return dummy->life != life; }, 60));
        EXPECT_EQ(life - dummy->life, vantor->boxFrame->damage);
        EXPECT_TRUE(dummy->IsInHurtAction());
    }
}

// The objects' hits need not make the dummy reel (a light shot may go through its armour), but
// the first deals its whole damage.
TEST_F(ShotNormals, EachShotFamilyHitsAStandingDummyForTheDamageOfItsObject) {
    const struct {
        int16_t action;
        int16_t object;
        float distance;
    } cases[] = {{400, 800, 300}, {410, 801, 300}, {402, 807, 150}, {412, 808, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Begin(c.distance);
        Start(c.action);
        const int16_t life = dummy->life;
        ASSERT_TRUE(StepUntil([&] { return dummy->life != life; }, 150));
        std::vector<CharacterObjectExBase*> objects;
        vantor->objects->GetObjects(objects);
        // The pair of 402 and 412 may hit together: the second hit of the combo is scaled down.
        int32_t hitters = 0;
        int32_t damage = 0;
        for (const CharacterObjectExBase* object : objects) {
            if (object->action == c.object && object->hitResult != 0 && object->boxFrame != nullptr) {
                ++hitters;
                damage = object->boxFrame->damage;
            }
        }
        ASSERT_GE(hitters, 1);
        EXPECT_EQ(hitters == 1, life - dummy->life == damage);
        EXPECT_GE(life - dummy->life, damage);
        EXPECT_LE(life - dummy->life, hitters * damage);
    }
}

}  // namespace
}  // namespace vantor_test
