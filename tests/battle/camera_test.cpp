/*
 * Checks how the battle camera turns two fighters' positions into a zoom, a centre and view edges,
 * and how it moves there over frames. The tests write the fixture's floats, which the camera reads
 * through pointers; Init places the camera at its target at once, then a frame runs ComputeTarget
 * to pick the goal and Update to ease toward it. Expected values are mostly written as the
 * arithmetic that gives them. Fighter heights are positive upward, while the camera's own y goes
 * negative as the view rises.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/camera.h"
#include "engine/gfx/effect_sprite.h"
#include "platform/os/rounding.h"

namespace {

// Two fighters whose positions the camera reads through pointers, as it reads the real ones.
struct CameraFixture : ::testing::Test {
    // Active while a test body runs, so the camera computes with rounding toward +infinity, the
    // mode game logic uses. The exact float comparisons below leave little room for another mode.
    platform::ScopedRoundingUpward rounding;
    // The defaults give a midpoint of 640 and a zoom of 1, which tests that call Start without
    // Place rely on.
    float x1 = 480.0f, y1 = 0.0f, x2 = 800.0f, y2 = 0.0f;
    CCamera camera{};

    void Place(float ax, float ay, float bx, float by) {
        x1 = ax;
        y1 = ay;
        x2 = bx;
        y2 = by;
    }
    void Start() { camera.Init(&x1, &y1, &x2, &y2); }
    // ComputeTarget must come first: Update moves toward the stored target, so the other order
    // would lag a frame behind the fighters.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            camera.ComputeTarget();
            camera.Update();
        }
    }
};

}  // namespace

TEST_F(CameraFixture, TargetsFollowTheFightersDistance) {
    // The zoom is held between 0.5 and 1: 1000 apart gives 640 / (1000 + 80) = 0.5926, and 1200
    // apart gives 640 / 1280 = 0.5. The centre is the midpoint, held so that the view stays on the
    // 1280-wide stage: at zoom 1 the view is 640 wide, so a midpoint of 1200 becomes 960 and one
    // of 80 becomes 320.
    const struct {
        const char* name;
        float ax, ay, bx, by;
        float scale, targetX;
    } cases[] = {
        {"close on the floor", 480, 0, 800, 0, 1.0f, 640.0f},
        {"1000 apart", 140, 0, 1140, 0, 640.0f / 1080.0f, 640.0f},
        {"dx 560, one 400 higher", 400, 0, 880, 400, 640.0f / std::sqrt(600.0f * 600.0f + 640.0f * 640.0f), 640.0f},
        {"1200 apart", 40, 0, 1240, 0, 0.5f, 640.0f},
        {"both near the right end", 1180, 0, 1220, 0, 1.0f, 960.0f},
        {"both near the left end", 60, 0, 100, 0, 1.0f, 320.0f},
    };
    for (const auto& c : cases) {
        Place(c.ax, c.ay, c.bx, c.by);
        Start();
        EXPECT_NEAR(camera.targetScale, c.scale, 1e-4f) << c.name;
        EXPECT_NEAR(camera.targetX, c.targetX, 1e-3f) << c.name;
    }
    // Two rows again with the decimals written out, so the check does not rest on the table's
    // formulas alone: 640 / 877.27 is 0.7295.
    Place(140, 0, 1140, 0);
    Start();
    EXPECT_NEAR(camera.targetScale, 0.5926f, 1e-4f);
    Place(400, 0, 880, 400);
    Start();
    EXPECT_NEAR(camera.targetScale, 0.7295f, 1e-4f);
}

TEST_F(CameraFixture, FarApartFightersKeepTheWidestZoomCentred) {
    Place(40, 0, 1240, 0);
    Start();
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        // At 0.5 the view is as wide as the stage, which leaves 640 as the one possible centre.
        // Checking after every frame catches a drift that a later frame would undo.
        ASSERT_EQ(camera.scale, 0.5f);
        ASSERT_EQ(camera.centreX, 640.0f);
        ASSERT_NEAR(camera.viewLeft, 0.0f, 1e-3f);
        ASSERT_NEAR(camera.viewRight, 1280.0f, 1e-3f);
    }
}

TEST_F(CameraFixture, ZoomWidensFastAndNarrowsSlowly) {
    Start();
    ASSERT_EQ(camera.scale, 1.0f);
    Place(40, 0, 1240, 0);
    Frames(1);
    // Widening takes a fifth of the gap plus 0.002, so the first frame goes from 1 to 0.898. The
    // constant part lets the zoom arrive instead of creeping ever closer.
    EXPECT_NEAR(camera.scale, 1.0f - (0.5f / 5.0f + 0.002f), 1e-6f);
    Frames(40);
    EXPECT_EQ(camera.scale, 0.5f);

    Place(480, 0, 800, 0);
    Frames(1);
    // Narrowing takes only an eightieth of the gap plus 0.002, giving 0.50825 here; at that rate
    // the way back to 1 lasts about 113 frames.
    EXPECT_NEAR(camera.scale, 0.5f + 0.5f / 80.0f + 0.002f, 1e-6f);
    int frames = 1;
    // The cap of 1000 ends the loop if the zoom stalls short of 1, so the test fails instead of
    // hanging.
    while (camera.scale < 1.0f && frames < 1000) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(camera.scale, 1.0f) << "reaches the target exactly, never passes it";
    EXPECT_GT(frames, 100);
}

TEST_F(CameraFixture, CentreEasesTowardTheTargetWithinTheScrollBounds) {
    Place(300, 0, 500, 0);
    Start();
    EXPECT_EQ(camera.centreX, 400.0f);
    Place(700, 0, 900, 0);  // target 800
    Frames(1);
    // A thirtieth of the 400 gap plus 5, about 18.3 on the first frame.
    EXPECT_NEAR(camera.centreX, 400.0f + 400.0f / 30.0f + 5.0f, 1e-3f);
    Frames(200);
    EXPECT_EQ(camera.centreX, 800.0f);

    const struct {
        float ax, bx;
        float low, high;
    } bounds[] = {{1180, 1240, 320, 960}, {40, 90, 320, 960}};
    // The second row starts where the first left the camera, so the centre crosses from 960 to 320
    // and the view edges are checked all the way.
    for (const auto& b : bounds) {
        Place(b.ax, 0, b.bx, 0);
        for (int i = 0; i < 300; ++i) {
            Frames(1);
            ASSERT_GE(camera.centreX, b.low);
            ASSERT_LE(camera.centreX, b.high);
            ASSERT_GE(camera.viewLeft, -1e-3f);
            ASSERT_LE(camera.viewRight, 1280.0f + 1e-3f);
        }
    }
}

TEST_F(CameraFixture, HeightFollowsAFighterAloneAndTheLowerOfTwoHighOnes) {
    Start();
    // With both fighters above 270 the lower one sets the height, so 300 and 500 give -300.
    // Otherwise the rows match a fifth of the height difference: 200 / 5 = 40, and (500 - 270) / 5
    // = 46, since exactly 270 does not count as above. The last row stops at the bound of 420.
    const struct {
        const char* name;
        float ay, by;
        float targetY;  // at zoom 1 (g = 1), before the zoom changes
    } cases[] = {
        {"both on the floor", 0, 0, 0.0f},
        {"one at 200", 0, 200, -40.0f},
        {"both above 270", 300, 500, -300.0f},
        {"one at 270 exactly", 270, 500, -46.0f},
        {"very high", 900, 900, -420.0f},
    };
    for (const auto& c : cases) {
        Place(600, c.ay, 680, c.by);
        // The height target depends on the current zoom, so it is set again for each row.
        camera.scale = 1.0f;
        camera.ComputeTarget();
        EXPECT_NEAR(camera.targetY, c.targetY, 1e-3f) << c.name;
    }

    // Rising with both fighters high is faster than rising with one.
    Place(600, 300, 680, 300);
    camera.scale = 1.0f;
    camera.centreY = 0.0f;
    camera.ComputeTarget();
    camera.Update();
    EXPECT_NEAR(camera.centreY, -(300.0f / 10.0f + 1.0f), 1e-3f);
    // Coming down uses a twentieth of the gap.
    Place(600, 0, 680, 0);
    camera.centreY = -200.0f;
    camera.ComputeTarget();
    camera.Update();
    EXPECT_NEAR(camera.centreY, -200.0f + 200.0f / 20.0f + 1.0f, 1e-3f);
}

TEST_F(CameraFixture, PinnedValuesReplaceTheComputedOnes) {
    Start();
    camera.ForceX(true, 100.0f);
    camera.ComputeTarget();
    // The pin replaces the midpoint before the bounds apply: 100 is raised to 320, the leftmost
    // centre at zoom 1.
    EXPECT_EQ(camera.targetX, 320.0f) << "a pin is still kept inside the stage";
    camera.ForceX(true, 700.0f);
    camera.ComputeTarget();
    EXPECT_EQ(camera.targetX, 700.0f);

    camera.ForceY(true, 100.0f);
    camera.ComputeTarget();
    EXPECT_EQ(camera.targetY, -100.0f);
    camera.centreY = 0.0f;
    camera.Update();
    EXPECT_NEAR(camera.centreY, -(100.0f / 10.0f + 1.0f), 1e-4f);

    // A pinned zoom above 1 stays; g grows past 1 and so does the height bound.
    camera.ForceZoom(true, 1.5f);
    camera.ForceY(true, 1000.0f);
    Frames(400);
    EXPECT_EQ(camera.scale, 1.5f);
    // The height bound at zoom 1.5 is 840, twice the 420 that holds at zoom 1, so a pin of 1000 is
    // cut to it.
    EXPECT_EQ(camera.targetY, -840.0f);
    EXPECT_EQ(camera.centreY, -840.0f);

    camera.ForceZoom(true, 0.1f);
    camera.ComputeTarget();
    EXPECT_EQ(camera.targetScale, 0.5f);

    // The next battle clears every pin, and the pinned values with them: the battle's state hash
    // reads them, so a match after a pinned one would otherwise differ from the same match alone.
    Start();
    EXPECT_EQ(camera.forceXEnabled, 0);
    EXPECT_EQ(camera.forceYEnabled, 0);
    EXPECT_EQ(camera.forceScaleEnabled, 0);
    EXPECT_EQ(camera.forcedX, 0.0f);
    EXPECT_EQ(camera.forcedY, 0.0f);
    EXPECT_EQ(camera.forcedScale, 0.0f);
    EXPECT_EQ(camera.scale, 1.0f);
}

TEST_F(CameraFixture, ShakeRunsFortyFiveFramesAndEndsAtRest) {
    Start();
    float restX = camera.translateX;
    camera.SetShake(10.0f);
    int shaking = 0;
    for (int i = 0; i < 60; ++i) {
        // Counted before the frame runs, so this is the number of frames that begin with an
        // amplitude of at least 1.
        if (camera.shakeAmplitude >= 1.0f)
            ++shaking;
        Frames(1);
    }
    EXPECT_EQ(shaking, 45);
    EXPECT_EQ(camera.shakeAmplitude, 0.0f);
    EXPECT_EQ(camera.shakeX, 0.0f);
    EXPECT_EQ(camera.shakeY, 0.0f);
    // Exact equality shows that the shake is an offset added to the centre each time, leaving no
    // residue in the resting position.
    EXPECT_EQ(camera.translateX, restX);
    EXPECT_GE(camera.shakePhaseX, 0.0f);
    EXPECT_LT(camera.shakePhaseX, 360.0f);
    EXPECT_LT(camera.shakePhaseY, 360.0f);

    // The first shaken frame: phases start at 0, so the view moves by the whole amplitude in x.
    Start();
    camera.SetShake(4.0f);
    Frames(1);
    EXPECT_EQ(camera.shakeX, 4.0f);
    EXPECT_EQ(camera.shakeY, 0.0f);
    EXPECT_EQ(camera.translateX, restX - 4.0f);
    // The phases advance after the offset is taken, by 83 and 107 degrees a frame, and wrap below
    // 360.
    EXPECT_EQ(camera.shakePhaseX, 83.0f);
    EXPECT_EQ(camera.shakePhaseY, 107.0f);

    camera.SetShake(0.99f);
    Frames(1);
    // Such a frame leaves the offset of the last shaken frame in place; it does not clear it.
    EXPECT_EQ(camera.shakeX, 4.0f) << "an amplitude below 1 does not shake";
}

TEST_F(CameraFixture, SnapJumpsButTheViewFollowsAtTheNextUpdate) {
    Place(300, 0, 500, 0);
    Start();
    float oldTranslate = camera.translateX;
    float oldLeft = camera.viewLeft;
    Place(800, 0, 1000, 0);
    // Snap works out the target itself, as no ComputeTarget has run since Place. It moves the
    // centre only; the translation and view edges keep their old values until Update.
    camera.Snap();
    EXPECT_EQ(camera.centreX, 900.0f);
    EXPECT_EQ(camera.translateX, oldTranslate);
    EXPECT_EQ(camera.viewLeft, oldLeft);
    camera.Update();
    EXPECT_EQ(camera.translateX, 320.0f - 900.0f);
    EXPECT_EQ(camera.viewLeft, 580.0f);
    EXPECT_EQ(camera.viewRight, 1220.0f);
    EXPECT_EQ(camera.viewTop, 420.0f);
    EXPECT_EQ(camera.viewBottom, -60.0f);
}

TEST(Camera, UnboundCameraLooksAtTheStageCentre) {
    CCamera camera{};
    camera.Init(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(camera.centreX, 640.0f);
    EXPECT_EQ(camera.scale, 1.0f);
}

TEST_F(CameraFixture, ApplyPlacesStageCornersOnTheScreen) {
    Place(300, 0, 1200, 0);
    Start();
    camera.SetShake(6.0f);
    Frames(3);
    // At zoom 1 a missing multiplication by the scale would go unnoticed.
    ASSERT_NE(camera.scale, 1.0f);
    const struct {
        const char* name;
        float fx, fy;
        bool parallax;
    } cases[] = {{"stage object", 1, 1, false}, {"background at (1, 1)", 1, 1, true}, {"far layer", 0.5f, 0.25f, true}};
    for (const auto& c : cases) {
        CEffectSprite sprite;
        sprite.Create(0, 0, 0, 40, 20, 0, 0);
        sprite.ResetCorners();
        sprite.Translate(100.0f, -50.0f, 0.0f);  // a corner of an object at stage (100, 50)
        const CornerXYZ before = sprite.WorkingCorner(0);
        float dx = camera.translateX, dy = camera.translateY;
        if (c.parallax) {
            camera.ApplyParallax(&sprite, c.fx, c.fy);
            // Parallax is measured from the stage centre, 640, so even a factor of 1 differs from
            // Apply by a 640 shift. The screen offsets 320 and 420 are divided by the zoom because
            // the sum is multiplied by it afterwards.
            dx = (640.0f - (camera.centreX + camera.shakeX)) * c.fx + 320.0f / camera.scale;
            dy = 420.0f / camera.scale - (camera.centreY + camera.shakeY) * c.fy;
        } else {
            camera.Apply(&sprite);
        }
        const CornerXYZ after = sprite.WorkingCorner(0);
        EXPECT_NEAR(after.x, (before.x + dx) * camera.scale, 1e-3f) << c.name;
        EXPECT_NEAR(after.y, (before.y + dy) * camera.scale, 1e-3f) << c.name;
    }
}
