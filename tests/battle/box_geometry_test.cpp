/*
 * Checks the hit test geometry, first on bare boxes and then on fighters placed in a HitArena.
 * Upright boxes, rotated boxes, points and segments are tested for overlap, and hits also narrow
 * hitBounds, the area shared by the boxes that met. The bounds add up over calls, so
 * ResetHitBounds comes before a test that reads them. The hit spark is finally placed in their
 * middle. Box y runs downwards while world y runs upwards.
 */
#include <gtest/gtest.h>

#include "battle/battle_manager_base.h"
#include "support/hit_arena.h"

namespace {

// A diamond: corner A (0, 0), u = (10, -10), v = (10, 10), corner D (20, 0); it spans x 0..20 and
// y -10..10 (y down).
const RotatedBox kDiamond{{0, 0, 20, 0}, {10, -10, 10, 10}};

// The bounds are compared in the order left, top, right, bottom.
bool SameBounds(const CBattleManagerBase& m, int32_t l, int32_t t, int32_t r, int32_t b) {
    return m.hitBounds[0] == l && m.hitBounds[1] == t && m.hitBounds[2] == r && m.hitBounds[3] == b;
}

struct GeometryFixture : ::testing::Test {
    HitTestManager manager;
};

}  // namespace

// Boxes that only share an edge don't count as overlapping, while half a unit does, so the floats
// must not be rounded before the comparison.
TEST_F(GeometryFixture, UprightBoxesOverlapOnlyWhenTheyShareArea) {
    const struct {
        const char* name;
        FloatBox a, b;
        bool overlap;
    } cases[] = {
        {"a shared vertical edge", {0, 0, 10, 10}, {10, 0, 20, 10}, false},
        {"a shared horizontal edge", {0, 0, 10, 10}, {0, 10, 10, 20}, false},
        {"one unit of overlap", {0, 0, 10, 10}, {9, 9, 20, 20}, true},
        {"a fraction of overlap", {0, 0, 10, 10}, {9.5f, 0, 20, 10}, true},
        {"one inside the other", {0, 0, 30, 30}, {10, 10, 20, 20}, true},
        {"apart", {0, 0, 10, 10}, {11, 0, 20, 10}, false},
    };
    for (const auto& c : cases) {
        manager.ResetHitBounds();
        EXPECT_EQ(manager.TestWorldBoxes(c.a, c.b), c.overlap) << c.name;
        // The answer may not depend on which box comes first.
        EXPECT_EQ(manager.TestWorldBoxes(c.b, c.a), c.overlap) << c.name << " (swapped)";
        if (!c.overlap) {
            // After a reset the bounds span -10000 to 10000, and a miss must leave them so; a
            // later hit would otherwise be narrowed by boxes that never met.
            EXPECT_TRUE(SameBounds(manager, -10000, -10000, 10000, 10000)) << c.name << ": nothing recorded";
        }
    }
}

TEST_F(GeometryFixture, FloatBoundsAreTruncatedWhenStored) {
    // The first box lies inside the second, so its own sides are stored, cut towards zero: -20.7
    // becomes -20 and not -21.
    manager.TestWorldBoxes({-20.7f, -40.9f, 10.7f, -5.2f}, {-30.0f, -50.0f, 30.0f, 0.0f});
    EXPECT_TRUE(SameBounds(manager, -20, -40, 10, -5));
    // Reversed sides count by their smaller and larger value.
    manager.ResetHitBounds();
    // The first box reads as x 10..50 and y -30..0; shared with x 0..40 and y -20..10 that leaves
    // 10..40 and -20..0.
    manager.RecordBoxBounds({50, -30, 10, 0}, {0, -20, 40, 10});
    EXPECT_TRUE(SameBounds(manager, 10, -20, 40, 0));
}

TEST_F(GeometryFixture, APointIsInsideARotatedBoxFromCornerAToCornerD) {
    // A point is inside while |x - 10| + |y| is at most 10, edges and corners included. (3, -6)
    // gives 13 and (16, 5) gives 11, so both are outside although the bounding box holds them.
    const struct {
        int32_t x, y;
        bool inside;
    } cases[] = {{0, 0, true},    {20, 0, true},   {10, 0, true},  {10, -10, true}, {10, 10, true},
                 {-1, 0, false},  {21, 0, false},  {10, -11, false}, {3, -6, false}, {16, 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CBattleManagerBase::IsInsideRotatedBox(kDiamond, c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST_F(GeometryFixture, SegmentsCrossWhenEachSplitsTheOther) {
    const struct {
        const char* name;
        int32_t p[4], q[4];
        bool cross;
    } cases[] = {
        {"an X", {0, 0, 10, 10}, {0, 10, 10, 0}, true},
        {"parallel", {0, 0, 10, 0}, {0, 5, 10, 5}, false},
        {"apart on one line's side", {0, 0, 1, 1}, {5, 5, 6, 4}, false},
        // A zero cross product counts as positive: a touch from the positive side is no
        // crossing, a touch from the negative side is one.
        {"touching from the positive side", {0, 0, 10, 0}, {5, 0, 5, 10}, false},
        {"touching from the negative side", {0, 0, 10, 0}, {5, 0, 5, -10}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBattleManagerBase::SegmentsCross(c.p[0], c.p[1], c.p[2], c.p[3], c.q[0], c.q[1], c.q[2], c.q[3]),
                  c.cross)
            << c.name;
}

TEST_F(GeometryFixture, ARotatedBoxMeetsOnlyUprightBoxesThatReachItsSides) {
    const struct {
        const char* name;
        WorldBox upright;
        bool hit;
    } cases[] = {
        {"the middle", {8, -3, 12, 3}, true},
        {"around corner A", {-5, -2, 1, 2}, true},
        {"in the bounding box, off the upper left side", {0, -10, 4, -6}, false},
        {"off the upper right side", {15, -10, 20, -6}, false},
        {"off the lower left side", {0, 6, 4, 10}, false},
        {"off the lower right side", {15, 6, 20, 10}, false},
        {"outside the bounding box", {21, -3, 30, 3}, false},
    };
    for (const auto& c : cases) {
        manager.ResetHitBounds();
        EXPECT_EQ(manager.TestRotatedBox(kDiamond, c.upright), c.hit) << c.name;
    }
    // A hit records the rotated box's bounding box with the upright one.
    manager.ResetHitBounds();
    // The diamond's bounding box is x 0..20 and y -10..10, so sharing it with this box leaves
    // 15..20 and -3..3.
    manager.TestRotatedBox(kDiamond, {15, -3, 30, 3});
    EXPECT_TRUE(SameBounds(manager, 15, -3, 20, 3));
}

TEST_F(GeometryFixture, RotatedBoxesMeetByACornerOrByCrossingSides) {
    // Upright boxes as rotated records: A = (left, bottom), u = (0, -height), v = (width, 0).
    const auto upright = [](int32_t l, int32_t t, int32_t r, int32_t b) {
        // The far corner D is A + u + v. For (9, -15, 11, 15) that is A (9, 15), u (0, -30), v (2,
        // 0) and D (11, -15).
        return RotatedBox{{l, b, r, t}, {0, t - b, r - l, 0}};
    };
    const struct {
        const char* name;
        RotatedBox other;
        bool hit;
    } cases[] = {
        {"corner A inside the diamond", {{15, 0, 35, 0}, {10, -10, 10, 10}}, true},
        {"a bar crossing the diamond, no corner A inside", upright(9, -15, 11, 15), true},
        {"in the bounding box only", upright(0, -10, 3, -7), false},
        {"apart", upright(30, -5, 40, 5), false},
    };
    for (const auto& c : cases) {
        manager.ResetHitBounds();
        EXPECT_EQ(manager.TestRotatedBoxes(kDiamond, c.other), c.hit) << c.name;
        EXPECT_EQ(manager.TestRotatedBoxes(c.other, kDiamond), c.hit) << c.name << " (swapped)";
    }
    manager.ResetHitBounds();
    manager.TestRotatedBoxes(kDiamond, upright(9, -15, 11, 15));
    EXPECT_TRUE(SameBounds(manager, 9, -10, 11, 10)) << "both bounding boxes are recorded";
}

TEST_F(GeometryFixture, BodyBoxesFollowTheFloatPositionAndFacing) {
    HitArena arena;
    TestFighter& f = arena.Fighter(0);
    const CharacterBox box{10, -50, 30, 0};
    const struct {
        float x, y;
        int8_t direction;
        FloatBox expected;
    } cases[] = {
        {100.2f, 0.0f, 1, {110.2f, -50.0f, 130.2f, 0.0f}},
        {100.2f, 0.0f, -1, {70.2f, -50.0f, 90.2f, 0.0f}},
        {100.0f, 30.5f, -1, {70.0f, -80.5f, 90.0f, -30.5f}},
    };
    for (const auto& c : cases) {
        f.x = c.x;
        f.y = c.y;
        f.direction = c.direction;
        const FloatBox b = CBattleManagerBase::BodyBoxToWorld(f, box);
        EXPECT_FLOAT_EQ(b.left, c.expected.left);
        EXPECT_FLOAT_EQ(b.top, c.expected.top);
        EXPECT_FLOAT_EQ(b.right, c.expected.right);
        EXPECT_FLOAT_EQ(b.bottom, c.expected.bottom);
    }
}

TEST(BoxPairs, EveryOverlappingPairNarrowsTheBoundsAndTheSparkLandsInTheirMiddle) {
    HitArena arena;
    TestFighter& attacker = arena.Fighter(0);  // x 400 facing right
    TestFighter& target = arena.Fighter(1);    // x 480 facing left
    // The third attack box is far above the target and must not touch the bounds; the other two
    // both overlap the hurt box.
    arena.Arm(attacker, FrameBuilder().Attack(0, -60, 80, -20).Attack(10, -50, 90, -30).Attack(0, -200, 10, -190));
    arena.Play(target, FrameBuilder().Hurt(-20, -100, 20, 0));
    // The world boxes are worked out here from position, facing and frame, so this has to follow
    // Arm and Play and come before the tests.
    attacker.UpdateCollisionBoxes();
    target.UpdateCollisionBoxes();
    CBattleManagerBase& m = arena.manager;
    m.ResetHitBounds();
    ASSERT_TRUE(m.TestAttackVsHurt(attacker, target));
    // (400..480, -60..-20) and (410..490, -50..-30) each against (460..500, -100..0).
    EXPECT_TRUE(SameBounds(m, 460, -50, 480, -30));
    // The middle of 460..480 is 470 and that of -50..-30 is -40, which turns into 40 in world y.
    m.SpawnHitSpark(7, -1);
    ASSERT_EQ(arena.effects.created.size(), 1u);
    const CreatedEffect& spark = arena.effects.created[0];
    EXPECT_EQ(spark.id, 7);
    EXPECT_FLOAT_EQ(spark.x, 470.0f);
    EXPECT_FLOAT_EQ(spark.y, 40.0f) << "back in world y, upward";
    EXPECT_EQ(spark.direction, -1);
    EXPECT_EQ(spark.layer, 1);
}

TEST(BoxPairs, RotatedAttackBoxesAndGrabBoxesAreTestedAsSuch) {
    HitArena arena;
    TestFighter& attacker = arena.Fighter(0);
    TestFighter& target = arena.Fighter(1);
    // A diamond attack box reaching x 460..480 at its tip, at the target's middle height.
    arena.Arm(attacker, FrameBuilder().RotatedAttack(60, -50, 80, -50, {10, -10, 10, 10}));
    arena.Play(target, FrameBuilder().Hurt(-20, -100, 20, 0).Body(-10, -30, 10, 0));
    attacker.UpdateCollisionBoxes();
    target.UpdateCollisionBoxes();
    CBattleManagerBase& m = arena.manager;
    // In the world the diamond spans x 460..480 and y -60..-40, inside the hurt box at 460..500
    // and -100..0.
    EXPECT_TRUE(m.TestAttackVsHurt(attacker, target));
    EXPECT_FALSE(m.TestAttackVsGrabBox(attacker, target)) << "the body box is lower than the diamond";

    // Only the target's frame changes, so only its boxes need working out again; the attacker's
    // stay as they are.
    arena.Play(target, FrameBuilder().Hurt(-20, -100, 20, 0));
    target.UpdateCollisionBoxes();
    EXPECT_FALSE(m.TestAttackVsGrabBox(attacker, target)) << "no body box: nothing to grab";

    // This body box reaches from y -60 to 0 and so takes in the diamond's height, which the first
    // one, starting at -30, did not.
    arena.Play(target, FrameBuilder().Hurt(-20, -100, 20, 0).Body(-20, -60, 20, 0));
    target.UpdateCollisionBoxes();
    EXPECT_TRUE(m.TestAttackVsGrabBox(attacker, target));
}
