// The counters, positions and shadows of the stage classes.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/stage/bg12.h"
#include "battle/stage/bg16.h"
#include "battle/stage/bg33.h"
#include "battle/stage/bg34.h"
#include "battle/stage/bg_cloud_stages.h"
#include "battle/stage/bg_common.h"
#include "tests/battle/stage/stage_test_support.h"

namespace {

// Their counters and shapes do not need pictures.
using StageClasses = stage_test::StagesWithoutPictures;

}  // namespace

TEST_F(StageClasses, Stage12SpinsByTheWeather) {
    // Each row pairs a weather number with the counts that one Update adds: three updates under
    // weather 13 give 33, under weather 14 they give 0.
    const struct {
        int32_t weather;
        int32_t countsPerFrame;
    } cases[] = {{0, 1}, {10, 4}, {11, 4}, {13, 11}, {14, 0}, {21, 1}};
    for (const auto& c : cases) {
        BattleStateInstance.weather = c.weather;
        // A new stage for each row, so the count starts afresh.
        BG12 stage;
        for (int frame = 0; frame < 3; ++frame)
            stage.Update();
        EXPECT_EQ(stage.frameCounter, 3 * c.countsPerFrame) << "weather " << c.weather;
    }
    // The battle state is shared by the whole program, so the weather goes back to 0 for the tests
    // that follow.
    BattleStateInstance.weather = 0;
}

TEST_F(StageClasses, CountersWrapAndCloudsComeBack) {
    BG33 shaft;
    shaft.frameCounter = 1023;
    shaft.Update();
    EXPECT_EQ(shaft.frameCounter, 0) << "stage 33 repeats every 1024 frames";

    BG36 sky;
    for (int frame = 0; frame < 533; ++frame)
        sky.Update();
    // -400 - 533 x 1.5 = -1199.5, still above the limit. Steps of 1.5 are exact in a float, so
    // plain equality works.
    EXPECT_EQ(sky.cloudX1, -1199.5f);
    sky.Update();  // -400 - 534 x 1.5 = -1201, below -1200
    EXPECT_EQ(sky.cloudX1, 800.0f);
    // 33 updates after its return at 1 unit each: 800 - 33 = 767.
    EXPECT_EQ(sky.cloudX2, 767.0f) << "the small cloud came back at its 501st update";
    EXPECT_EQ(sky.frameCounter, 534);

    BG38 jetty;
    for (int frame = 0; frame < 10; ++frame)
        jetty.Update();
    EXPECT_EQ(jetty.frameCounter, 0) << "stage 38 moves its clouds only";
    EXPECT_EQ(jetty.cloudX1, -415.0f);
    EXPECT_EQ(jetty.cloudX2, -310.0f);
}

TEST_F(StageClasses, Stage34RepeatsAbove1200AndItsTopLayerFadesAsTheViewRises) {
    // Only heights above 1200 are reduced, by 1200, so 2500 gives 1300 while 1200 and -300 stay.
    // From 100 to 176 the alpha drops 2 per unit, 155 to 3, and from 177 on it is 0.
    const struct {
        float scrollY;
        float a;
        uint32_t topAlpha;
    } cases[] = {
        {0.0f, 0.0f, 255},   {49.0f, 49.0f, 255},   {100.0f, 100.0f, 155}, {176.0f, 176.0f, 3},
        {177.0f, 177.0f, 0}, {1200.0f, 1200.0f, 0}, {2500.0f, 1300.0f, 0}, {-300.0f, -300.0f, 255},
    };
    BG34 tower;
    for (const auto& c : cases) {
        tower.scrollY = c.scrollY;
        EXPECT_EQ(tower.VerticalPosition(), c.a) << c.scrollY;
        EXPECT_EQ(BG34::TopLayerAlpha(tower.VerticalPosition()), c.topAlpha) << c.scrollY;
    }
}

TEST_F(StageClasses, EachStageShapesTheShadowsItsWay) {
    BGCommon plain(0, 0, 0);
    BG16 glow;
    BG34 tower;
    const struct {
        const char* name;
        BackgroundBase* stage;
        float bottomY;  // the corner 32 units above the floor, after shaping
        uint32_t colour;
    } cases[] = {
        // y x 0.3 = -9.6, then turned 160 degrees about x: -9.6 x cos 160 = 9.02 below the line.
        {"standard", &plain, 9.0210f, 0x80000000u},
        {"stage 16 is faint white", &glow, 9.0210f, 0x40FFFFFFu},
        {"stage 34 hides it", &tower, -1.6f, 0x00000000u},
    };
    for (const auto& c : cases) {
        CEffectSprite shadow;
        // The anchor (16, 32) puts corner 0 at (-16, -32). A new sprite per case keeps one stage's
        // shaping out of the next.
        shadow.Create(0, 0, 0, 32, 32, 16, 32);
        shadow.ResetCorners();
        c.stage->SetupShadow(shadow);
        // The turn involves a cosine, hence the tolerance. Stage 34 instead leaves a twentieth of
        // the height: -32 x 0.05 = -1.6.
        EXPECT_NEAR(shadow.WorkingCorner(0).y, c.bottomY, 1e-3) << c.name;
        EXPECT_EQ(shadow.WorkingCorner(0).x, -16.0f) << c.name;
        EXPECT_EQ(shadow.vertices[0].color, c.colour) << c.name;
    }
}
