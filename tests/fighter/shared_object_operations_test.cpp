/*
 * Checks the operations that objects thrown by a fighter share: colouring, orbiting, steering,
 * counting grazes and clashes, shattering with the owner, following the owner and landing. The
 * fixture builds a pattern in memory, links two fighters as each other's targets and spawns one
 * object. The tests then write the object's or its owner's fields, call an operation directly and
 * read the fields back, without running a battle frame. The rows of a table reuse one object, so
 * each row first sets the state its result depends on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/battle_manager_base.h"
#include "fighter/character_object_manager.h"
#include "game/match_settings.h"
#include "platform/os/rounding.h"
#include "support/pattern_fixture.h"
#include "support/test_fighter.h"

namespace {

MatchPlayer OperationsBlock(uint8_t side) {
    MatchPlayer block;
    block.side = side;
    return block;
}

// An object of the test fighter (its shot action 800) with the opponent as target, both on a
// flat floor.
struct OperationsFixture : ::testing::Test {
    // Members are built in order of declaration and destroyed in reverse, so as the first member
    // this holds the rounding mode from before the fighters exist until after they are gone.
    platform::ScopedRoundingUpward rounding;
    // Declared before the fighters so that it outlives them, since the fighter's action table is
    // filled from it.
    std::unique_ptr<CharacterPattern> pattern;
    TestFighter fighter{OperationsBlock(0)};
    TestFighter opponent{OperationsBlock(1)};
    CharacterObjectExBase* object = nullptr;

    OperationsFixture() {
        PatternManifest manifest;
        manifest.actions.push_back({800, {pattern_fixture::Sequence({3}, 1)}});
        pattern = pattern_fixture::Build(manifest);
        fighter.actions = pattern->actions;
        // The targets are linked before the spawn because the object gets its own target there;
        // the steering test moves the opponent without ever assigning that target to the object.
        fighter.target = &opponent;
        opponent.target = &fighter;
        object = fighter.SpawnObject(800, 100.0f, 50.0f, 1, 1, nullptr, 0);
    }

    uint32_t Rgb() const { return object->colour & 0xFFFFFFu; }
};

}  // namespace

TEST_F(OperationsFixture, SetHueColorGivesTheSaturatedColourOfAnyHue) {
    // One channel ramps over each 60 degrees, with its fraction cut off: hue 59 gives green 59 *
    // 255 / 60 = 250.75, so 0xFA, and hue 359 gives blue 4.25, so 0x04. Hues outside 0 to 359 wrap
    // first: 725 acts as 5 (green 21, 0x15) and -420 as 300.
    const struct {
        int32_t hue;
        uint32_t rgb;
    } cases[] = {
        {0, 0xFF0000},   {30, 0xFF7F00},  {59, 0xFFFA00},   {60, 0xFFFF00},  {90, 0x7FFF00},  {120, 0x00FF00},
        {180, 0x00FFFF}, {210, 0x007FFF}, {240, 0x0000FF},  {270, 0x7F00FF}, {300, 0xFF00FF}, {359, 0xFF0004},
        {360, 0xFF0000}, {725, 0xFF1500}, {-60, 0xFF00FF}, {-1, 0xFF0004},  {-360, 0xFF0000}, {-420, 0xFF00FF},
    };
    for (const auto& c : cases) {
        // Starts each row with three different colour bytes, so a channel left unwritten would
        // show up as 0x12, 0x34 or 0x56.
        object->colour = 0x80123456u;
        object->SetHueColor(c.hue);
        EXPECT_EQ(Rgb(), c.rgb) << "hue " << c.hue << std::hex << " gave " << Rgb();
        EXPECT_EQ(object->colour >> 24, 0x80u) << "alpha is kept, hue " << c.hue;
    }
}

TEST_F(OperationsFixture, SetEllipsePointTurnsThePointByMinusTheTiltAndKeepsTheRadiusBeforeTheTurn) {
    // The point is (rx * scale * cos, ry * scale * sin) of the angle; its length becomes the
    // radius and its direction minus the tilt the orbit angle. In the last row (-40, 0) has radius
    // 40 and direction 180, and 180 + 45 = 225 is stored as -135.
    const struct {
        float angle, scale, tilt, rx, ry;
        float orbitAngle, orbitRadius;
    } cases[] = {
        {0.0f, 1.0f, 0.0f, 100.0f, 50.0f, 0.0f, 100.0f},
        {90.0f, 1.0f, 0.0f, 100.0f, 50.0f, 90.0f, 50.0f},
        {45.0f, 2.0f, 0.0f, 30.0f, 30.0f, 45.0f, 60.0f},
        {0.0f, 2.0f, 90.0f, 100.0f, 50.0f, -90.0f, 200.0f},
        {90.0f, 1.0f, 30.0f, 10.0f, 40.0f, 60.0f, 40.0f},
        {180.0f, 0.5f, -45.0f, 80.0f, 20.0f, -135.0f, 40.0f},
    };
    for (const auto& c : cases) {
        object->SetEllipsePoint(c.angle, c.scale, c.tilt, c.rx, c.ry);
        EXPECT_NEAR(object->orbitAngle, c.orbitAngle, 0.01f) << "angle " << c.angle << " tilt " << c.tilt;
        EXPECT_NEAR(object->orbitRadius, c.orbitRadius, 0.01f) << "angle " << c.angle << " tilt " << c.tilt;
    }
}

TEST_F(OperationsFixture, SteerTowardOpponentTurnsTheTravelAngleAtMostByTheLargestTurn) {
    // Angles are relative to the facing, and negative ones point up: a target 100 above gives -90.
    // The aim is that angle plus the offset, and the travel angle moves towards it by no more than
    // maxTurn, so 10 becomes 8 for an aim of 0 and a limit of 2. In the y offset row, -50 + 100
    // equals the object's height of 50, so the aim is level.
    const struct {
        const char* name;
        float targetX, targetY;
        int8_t direction;
        float travel, offset, maxTurn, dy;
        float expected;
    } cases[] = {
        {"straight ahead, turned by 2", 300.0f, 50.0f, 1, 10.0f, 0.0f, 2.0f, 0.0f, 8.0f},
        {"straight ahead, within reach", 300.0f, 50.0f, 1, 1.5f, 0.0f, 2.0f, 0.0f, 0.0f},
        {"straight ahead from below", 300.0f, 50.0f, 1, -10.0f, 0.0f, 2.0f, 0.0f, -8.0f},
        {"above: -90, within reach", 100.0f, 150.0f, 1, 0.0f, 0.0f, 180.0f, 0.0f, -90.0f},
        {"the y offset aims above", 300.0f, -50.0f, 1, 5.0f, 0.0f, 180.0f, 100.0f, 0.0f},
        {"behind: the short way round", -100.0f, 50.0f, 1, 170.0f, 0.0f, 2.0f, 0.0f, 172.0f},
        {"facing left, ahead", -100.0f, 50.0f, -1, 0.0f, 15.0f, 20.0f, 0.0f, 15.0f},
    };
    for (const auto& c : cases) {
        opponent.x = c.targetX;
        opponent.y = c.targetY;
        object->direction = c.direction;
        object->params = {c.travel};
        object->SteerTowardOpponent(c.offset, c.maxTurn, c.dy);
        EXPECT_NEAR(object->Param(0), c.expected, 0.001f) << c.name;
    }
    object->target = nullptr;
    object->params = {33.0f};
    object->SteerTowardOpponent(0.0f, 180.0f, 0.0f);
    EXPECT_EQ(object->Param(0), 33.0f) << "without a target nothing turns";
}

TEST_F(OperationsFixture, GrazeAndClashCountsReArmTheObjectUntilTheirLimit) {
    enum Check { kGuarded, kClash };
    // A graze or held clash raises its count first and then compares it with max: from 2 with max
    // 3 the count reaches 3, the check returns true and the hit result stays. Below the limit, the
    // result is cleared and hitCounter goes up by one. A lost clash ends whatever the limit, sets
    // hitCounter to 0 and is not counted.
    const struct {
        const char* name;
        Check check;
        int32_t hitResult;
        int16_t countBefore, max;
        bool result;
        int32_t hitResultAfter;
        int8_t hitCounterAfter;  // from 1
        int16_t countAfter;
    } cases[] = {
        {"a graze re-arms", kGuarded, kHitGrazed, 0, 3, false, kHitNone, 2, 1},
        {"the last graze ends", kGuarded, kHitGrazed, 2, 3, true, kHitGrazed, 1, 3},
        {"max 0 grazes for ever", kGuarded, kHitGrazed, 40, 0, false, kHitNone, 2, 41},
        {"a hit is no graze", kGuarded, kHitLanded, 0, 3, false, kHitLanded, 1, 0},
        {"a held clash re-arms", kClash, kHitClashHeld, 0, 2, false, kHitNone, 2, 1},
        {"the last held clash ends", kClash, kHitClashHeld, 1, 2, true, kHitClashHeld, 1, 2},
        {"max 0 holds for ever", kClash, kHitClashHeld, 9, 0, false, kHitNone, 2, 10},
        {"a lost clash ends and disarms", kClash, kHitClashLost, 0, 0, true, kHitClashLost, 0, 0},
        {"a hit is no clash", kClash, kHitLanded, 0, 2, false, kHitLanded, 1, 0},
    };
    for (const auto& c : cases) {
        object->hitResult = c.hitResult;
        object->hitCounter = 1;
        // A reference, so that the value written before the call and the one read after it belong
        // to the counter of the chosen check.
        int16_t& count = c.check == kGuarded ? object->grazeCount : object->clashCount;
        count = c.countBefore;
        const bool result = c.check == kGuarded ? object->CheckGuardedCount(c.max) : object->CheckClashCount(c.max);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(object->hitResult, c.hitResultAfter) << c.name;
        EXPECT_EQ(object->hitCounter, c.hitCounterAfter) << c.name;
        EXPECT_EQ(count, c.countAfter) << c.name;
    }
}

TEST_F(OperationsFixture, ShatterIfOwnerHurtTestsTheOwnersHurtRangeOfTheMode) {
    // Mode 0 covers owner actions 50 to 149 and mode 1 covers 71 to 149; the rows sit on both
    // sides of the lower bounds. Modes 2 and -1 give false even for action 80, which lies in both
    // ranges.
    const struct {
        int32_t mode;
        int16_t ownerAction;
        bool shatters;
    } cases[] = {{0, 49, false}, {0, 50, true},  {0, 149, true}, {0, 150, false}, {1, 70, false},
                 {1, 71, true},  {1, 149, true}, {2, 80, false}, {-1, 80, false}};
    for (const auto& c : cases) {
        fighter.action = c.ownerAction;
        EXPECT_EQ(object->ShatterIfOwnerHurt(c.mode, 3, 2), c.shatters)
            << "mode " << c.mode << ", owner action " << c.ownerAction;
    }
}

TEST_F(OperationsFixture, FollowOwnerRidesAlongWithTheSpeedsAsOffsetAndHasLandedNeedsAFall) {
    fighter.x = 300.0f;
    fighter.y = 50.0f;
    fighter.direction = -1;
    object->vx = 10.0f;
    object->vy = 5.0f;
    object->FollowOwner(20, 30);
    // The offset and the object's own speed are added and mirrored by the owner's facing: 300 -
    // (20 + 10) = 270. Height is not mirrored: 50 + 30 + 5 = 85.
    EXPECT_EQ(object->x, 270.0f);
    EXPECT_EQ(object->y, 85.0f);
    EXPECT_EQ(object->direction, -1);

    // Landing takes both a height of 0 or less and a downward speed, so an object resting on the
    // floor or just leaving it has not landed.
    const struct {
        float y, vy;
        bool landed;
    } cases[] = {{0.0f, -1.0f, true}, {-3.0f, -0.5f, true}, {0.0f, 0.0f, false}, {0.0f, 2.0f, false},
                 {10.0f, -1.0f, false}};
    for (const auto& c : cases) {
        object->y = c.y;
        object->vy = c.vy;
        EXPECT_EQ(object->HasLanded(), c.landed) << "y " << c.y << ", speed y " << c.vy;
    }
}
