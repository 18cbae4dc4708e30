/*
 * Checks where the four corners of a picture end up, first after SetAction has shaped the base
 * corners and then after BuildTransform has placed them. A Stage holds one object showing a single
 * frame; Base reads the shaped picture, Transformed runs the transform and reads the result.
 * Corners go top left, top right, bottom left, bottom right, and are compared with a small
 * tolerance because rotation is computed in floating point.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/camera.h"
#include "engine/effect/effect_object_base.h"
#include "engine/effect/pattern_set.h"
#include "pattern_builder.h"

using namespace pattern_test;

namespace {

class Shown : public EffectObjectBase {
public:
    void Update() override {}
};

struct Point {
    float x;
    float y;
};

// An object showing one frame: picture 32 x 16 with its anchor at (10, 12).
struct Stage {
    // The block counts only for kRenderWithBlock; with other kinds the frame gets no render state,
    // so passing one has no effect.
    explicit Stage(uint8_t renderKind, FrameRenderState block = {}) {
        EffectPatternFile file = File({Sequence(1, 0, {})});
        FrameData frame = Frame(1, 0, renderKind);
        if (renderKind == kRenderWithBlock)
            frame.renderState = std::make_unique<FrameRenderState>(block);
        file.entries[0].frames.push_back(std::move(frame));
        patterns.AddFile(std::move(file), {0});
        object.actionMap = &patterns.actions;
        object.textureList = &patterns.textures;
        object.SetAction(1);
    }
    std::array<Point, 4> Base() const {
        std::array<Point, 4> corners;
        for (int i = 0; i < 4; ++i)
            corners[i] = {object.sprite.BaseCorner(i).x, object.sprite.BaseCorner(i).y};
        return corners;
    }
    std::array<Point, 4> Transformed() {
        object.BuildTransform();
        std::array<Point, 4> corners;
        for (int i = 0; i < 4; ++i)
            corners[i] = {object.sprite.WorkingCorner(i).x, object.sprite.WorkingCorner(i).y};
        return corners;
    }
    PatternSet patterns;
    Shown object;
};

void ExpectCorners(const std::array<Point, 4>& actual, const std::array<Point, 4>& expected, const char* what) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << what << ", corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << what << ", corner " << i;
    }
}

}  // namespace

TEST(AnimationTransform, RenderKindsShapeTheBaseCorners) {
    ExpectCorners(Stage(kRenderDoubleSize).Base(), {{{0, 0}, {64, 0}, {0, 32}, {64, 32}}}, "kind 0 doubles");
    ExpectCorners(Stage(kRenderStoredSize).Base(), {{{0, 0}, {32, 0}, {0, 16}, {32, 16}}}, "kind 1 as stored");
    ExpectCorners(Stage(7).Base(), {{{0, 0}, {32, 0}, {0, 16}, {32, 16}}}, "other kinds as stored");
    FrameRenderState block;
    block.scaleX = 2.0f;
    block.scaleY = 0.5f;
    // Corner 0 goes to 10 + (0 - 10) * 2 = -10 and 12 + (0 - 12) * 0.5 = 6; corner 3 goes to 10 +
    // 22 * 2 = 54 and 12 + 4 * 0.5 = 14.
    ExpectCorners(Stage(kRenderWithBlock, block).Base(), {{{-10, 6}, {54, 6}, {-10, 14}, {54, 14}}},
                  "kind 2 scales about the anchor");
    block = {};
    block.rotationZ = 90.0f;
    // A quarter turn takes the offset (dx, dy) from the anchor to (-dy, dx): corner 0 at (-10,
    // -12) becomes (12, -10), which is (22, 2).
    ExpectCorners(Stage(kRenderWithBlock, block).Base(), {{{22, 2}, {22, 34}, {6, 2}, {6, 34}}},
                  "kind 2 turns about the anchor");
}

TEST(AnimationTransform, TheAnchorLandsOnThePosition) {
    Stage stage(kRenderStoredSize);
    stage.object.screenSpace = 1;
    stage.object.x = 100;
    stage.object.y = 50;
    ExpectCorners(stage.Transformed(), {{{90, 38}, {122, 38}, {90, 54}, {122, 54}}}, "screen space");

    // In stage space y points up and the camera maps the stage onto the screen.
    CCameraInstance.translateX = 20;
    CCameraInstance.translateY = 400;
    CCameraInstance.scale = 0.5f;
    stage.object.screenSpace = 0;
    // Corner 0 lies at (100 - 10, -50 - 12) = (90, -62); the camera adds (20, 400) and then scales
    // by 0.5, giving (55, 169).
    ExpectCorners(stage.Transformed(), {{{55, 169}, {71, 169}, {55, 177}, {71, 177}}}, "stage space");
    // The camera is global, so it goes back to its defaults for the tests that follow.
    CCameraInstance = CCamera{};
}

// Direction -1 shows the mirror image about the position: picture, pivot offset x and rotation z
// all turn around.
TEST(AnimationTransform, DirectionMinusOneMirrorsAboutThePosition) {
    struct Case {
        const char* what;
        float pivotOffsetX, pivotOffsetY, scaleX, scaleY, rotationZ;
    };
    const std::vector<Case> cases = {
        {"plain", 0, 0, 1, 1, 0},
        {"scaled about a pivot offset", 5, 3, 2, 1.5f, 0},
        {"turned", 0, 0, 1, 1, 30},
        {"all together", -7, 4, 0.5f, 3, 135},
    };
    for (const Case& c : cases) {
        std::array<Point, 4> facing[2];
        for (int side = 0; side < 2; ++side) {
            Stage stage(kRenderStoredSize);
            Shown& object = stage.object;
            object.screenSpace = 1;
            object.x = 100;
            object.y = 50;
            object.direction = side == 0 ? 1 : -1;
            object.pivotOffsetX = c.pivotOffsetX;
            object.pivotOffsetY = c.pivotOffsetY;
            object.scaleX = c.scaleX;
            object.scaleY = c.scaleY;
            object.rotationZ = c.rotationZ;
            facing[side] = stage.Transformed();
        }
        // The mirror axis is x = 100, so x becomes 200 - x and y stays. Corners are compared index
        // by index: the picture is mirrored by moving its corners, not by swapping their order.
        std::array<Point, 4> mirrored;
        for (int i = 0; i < 4; ++i)
            mirrored[i] = {200.0f - facing[0][i].x, facing[0][i].y};
        ExpectCorners(facing[1], mirrored, c.what);
    }
}
