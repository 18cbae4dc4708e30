#include <gtest/gtest.h>

#include "battle/battle_manager_base.h"
#include "support/hit_arena.h"

namespace {

// Both fighters stand in frames with a body box 30 wide (the arena's plain frames).
struct PushFixture : ::testing::Test {
    HitArena arena;
    TestFighter& p1 = arena.Fighter(0);
    TestFighter& p2 = arena.Fighter(1);

    void Place(float x1, int8_t d1, float x2, int8_t d2) {
        p1.x = x1;
        p1.direction = d1;
        p2.x = x2;
        p2.direction = d2;
    }
};

}  // namespace

TEST_F(PushFixture, AFighterHoldingAWallPushesTheOtherOut) {
    // Player 1 at the right wall, player 2 overlapping it from the left.
    Place(1240.0f, -1, 1225.0f, 1);
    arena.manager.PushApart();
    EXPECT_EQ(wallHolderRight, 0);
    EXPECT_FLOAT_EQ(p1.x, 1240.0f);
    EXPECT_FLOAT_EQ(p2.x, 1211.0f) << "out by the overlap less one";

    // Player 2 reaches the wall too: the holder keeps it.
    Place(1240.0f, -1, 1240.0f, 1);
    arena.manager.PushApart();
    EXPECT_EQ(wallHolderRight, 0);
    EXPECT_FLOAT_EQ(p2.x, 1211.0f);

    // Leaving the wall frees it.
    Place(1000.0f, -1, 700.0f, 1);
    arena.manager.PushApart();
    EXPECT_EQ(wallHolderRight, 255);

    // Player 2 at the left wall, player 1 pressing it.
    Place(60.0f, -1, 40.0f, 1);
    arena.manager.PushApart();
    EXPECT_EQ(wallHolderLeft, 1);
    EXPECT_FLOAT_EQ(p2.x, 40.0f);
    EXPECT_FLOAT_EQ(p1.x, 69.0f);

    ResetWallHolders();
    EXPECT_EQ(wallHolderLeft, 255);
    EXPECT_EQ(wallHolderRight, 255);
}

TEST_F(PushFixture, TheOverlapIsHalvedAsAnInteger) {
    const struct {
        const char* name;
        float x1, y1, x2, y2;
        float after1, after2;
    } cases[] = {
        // Bodies 585..615 and 604.7..634.7: overlap 9.3 - 1 counts as 9, each moves 4.
        {"fractional overlap", 600.0f, 0.0f, 619.7f, 0.0f, 596.0f, 623.7f},
        {"even overlap", 600.0f, 0.0f, 620.0f, 0.0f, 596.0f, 624.0f},
        // Equal centres: the lower body goes left; overlap 29 halves to 14.
        {"equal centres, player 1 higher", 600.0f, 10.0f, 600.0f, 0.0f, 614.0f, 586.0f},
        {"equal centres, player 1 lower", 600.0f, 0.0f, 600.0f, 10.0f, 586.0f, 614.0f},
        {"touching bodies stay", 600.0f, 0.0f, 630.0f, 0.0f, 600.0f, 630.0f},
    };
    for (const auto& c : cases) {
        Place(c.x1, 1, c.x2, -1);
        p1.y = c.y1;
        p2.y = c.y2;
        arena.manager.PushApart();
        EXPECT_FLOAT_EQ(p1.x, c.after1) << c.name;
        EXPECT_FLOAT_EQ(p2.x, c.after2) << c.name;
    }
}

TEST_F(PushFixture, FightersClosingInShareOneSpeed) {
    const struct {
        const char* name;
        float vx1, vx2;
        float push1, push2;
    } cases[] = {
        {"walking into each other at equal speed: both stop", 4.0f, 4.0f, -4.0f, -4.0f},
        {"the faster one carries the other", 6.0f, 2.0f, -4.0f, -4.0f},
        {"player 1 backing away: no shared speed", -4.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        Place(600.0f, 1, 620.0f, -1);
        p1.vx = c.vx1;
        p2.vx = c.vx2;
        arena.manager.PushApart();
        EXPECT_FLOAT_EQ(p1.pushX, c.push1) << c.name;
        EXPECT_FLOAT_EQ(p2.pushX, c.push2) << c.name;
        // What each then moves (push + own speed, in its facing) is the same shared speed.
        if (c.push1 != 0.0f) {
            EXPECT_FLOAT_EQ((p1.pushX + p1.vx) * p1.direction, (p2.pushX + p2.vx) * p2.direction) << c.name;
        }
    }
}

TEST_F(PushFixture, AFighterWithoutABodyBoxIsNotPushed) {
    arena.Play(p2, FrameBuilder().Hurt(-20, -100, 20, 0), 0);
    Place(600.0f, 1, 610.0f, -1);
    p1.pushX = 3.0f;
    p2.pushX = 3.0f;
    arena.manager.PushApart();
    EXPECT_FLOAT_EQ(p1.x, 600.0f);
    EXPECT_FLOAT_EQ(p2.x, 610.0f);
    EXPECT_FLOAT_EQ(p1.pushX, 0.0f);
    EXPECT_FLOAT_EQ(p2.pushX, 0.0f);
}
