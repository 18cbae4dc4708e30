/*
 * Draws effect objects, masks and shadows against a recording graphics device and checks the
 * vertices, render states and shader passes that come out. The fixture builds a pattern in memory
 * and points the object at its action map and textures; a test then sets fields, calls a draw
 * method and reads the recorded commands. Forget drops the earlier commands, so it comes before a
 * draw whose output is wanted alone. Renderer, camera and mask counter are global, so state can
 * carry from one draw to the next, and some checks rely on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/camera.h"
#include "engine/effect/effect_object_base.h"
#include "engine/effect/pattern_set.h"
#include "engine/effect/system_effect_object_base.h"
#include "engine/gfx/base_effect.h"
#include "engine/gfx/renderer.h"
#include "pattern_builder.h"
#include "support/recording_graphics.h"

using namespace pattern_test;
using platform::gfx::Command;
using platform::gfx::Op;
using test_support::RecordingGraphics;

namespace {

class Drawn : public EffectObjectBase {
public:
    void Update() override {}
};

// A pattern of one texture and three actions, one per render kind that matters: 1 stored size,
// 2 with a render block (additive, colour 0x80FF8000), 7 any other kind.
class AnimationDrawTest : public ::testing::Test {
protected:
    // The maps are wired before SetAction, which looks the action up in them. Forget comes last so
    // that the commands of the set-up do not show up in a test's first trace.
    void SetUp() override {
        texture = CTextureManagerInstance.CreateBlank(256, 256, platform::gfx::TextureFormat::A8R8G8B8);
        EffectPatternFile file = File({Sequence(1, 0, {}), Sequence(2, 0, {}), Sequence(7, 0, {})});
        file.entries[0].frames.push_back(Frame(1, 0, kRenderStoredSize));
        FrameData block = Frame(1, 0, kRenderWithBlock);
        block.renderState = std::make_unique<FrameRenderState>();
        block.renderState->blendMode = 2;
        block.renderState->colour = 0x80FF8000u;
        file.entries[1].frames.push_back(std::move(block));
        file.entries[2].frames.push_back(Frame(1, 0, 7));
        patterns.AddFile(std::move(file), {texture});
        object.actionMap = &patterns.actions;
        object.textureList = &patterns.textures;
        object.screenSpace = 1;
        object.x = 100;
        object.y = 50;
        object.SetAction(1);
        MaskStencilCounter = 0;
        graphics.Forget();
    }
    // The camera and the counter outlive the fixture, so values a test put there would shift the
    // coordinates and stencil references of the next one.
    void TearDown() override {
        patterns.Unload();
        CCameraInstance = CCamera{};
        MaskStencilCounter = 0;
    }

    std::vector<std::vector<SpriteVertex>> Draws() { return graphics.Draws<SpriteVertex>(); }

    // What the device was asked, as short words: "clear-stencil <value>", "stencil-ref <value>",
    // "stencil-off", "pass <n>", "draw".
    std::vector<std::string> StencilTrace() {
        std::vector<std::string> trace;
        for (const Command& command : graphics.Commands()) {
            // Each command gives at most one word, and commands that match no branch are skipped.
            // Enabling the stencil is one of these: only a write of 0 to the enable state is
            // traced.
            if (command.op == Op::Clear && (command.a & platform::gfx::kClearStencil))
                trace.push_back("clear-stencil " + std::to_string(command.c));
            else if (command.op == Op::SetRenderState && command.a == platform::gfx::kRsStencilRef)
                trace.push_back("stencil-ref " + std::to_string(command.b));
            else if (command.op == Op::SetRenderState && command.a == platform::gfx::kRsStencilEnable &&
                     command.b == 0)
                trace.push_back("stencil-off");
            else if (command.op == Op::Draw)
                trace.push_back("draw");
        }
        return trace;
    }

    RecordingGraphics graphics;
    ManagedHandle texture = 0;
    PatternSet patterns;
    Drawn object;
};

}  // namespace

TEST_F(AnimationDrawTest, TheFrameChoosesBlendModeAndColour) {
    object.colour = 0x80808080u;
    object.Draw();
    EXPECT_EQ(CRendererInstance.BlendMode(), 1);
    ASSERT_EQ(Draws().size(), 1u);
    const std::vector<SpriteVertex> quad = Draws()[0];
    EXPECT_EQ(quad[0].color, 0x80808080u) << "kind 1 shows the object's colour";
    EXPECT_EQ(quad[0].x, 89.5f) << "the anchor (10, 12) lands on (100, 50), less the half pixel";
    EXPECT_EQ(quad[0].y, 37.5f);
    EXPECT_EQ(quad[3].x, 121.5f);
    EXPECT_EQ(quad[3].y, 53.5f);
    EXPECT_EQ(object.sprite.texture, texture);

    graphics.Forget();
    object.SetAction(2);
    object.Draw();
    EXPECT_EQ(CRendererInstance.BlendMode(), 2);
    // Each channel is the product divided by 255: alpha 0x80 * 0x80 gives 0x40, red 0xFF * 0x80
    // gives 0x80, green 0x80 * 0x80 gives 0x40, and blue stays 0.
    EXPECT_EQ(Draws().at(0)[0].color, 0x40804000u) << "the block's colour modulated by the object's";

    // Any other kind keeps what the previous draw left.
    object.SetAction(7);
    // Both values differ from what the draw before left (mode 2 and 0x40804000), so a draw of kind
    // 7 that set either would be noticed.
    CRendererInstance.SetBlendMode(3);
    object.sprite.SetColor(0x11223344u);
    graphics.Forget();
    object.Draw();
    EXPECT_EQ(CRendererInstance.BlendMode(), 3);
    EXPECT_EQ(Draws().at(0)[0].color, 0x11223344u);
}

TEST_F(AnimationDrawTest, TheFilterModeChoosesTheShaderPass) {
    ASSERT_TRUE(LoadSpriteShaders());
    object.filterColour = 0x80FF0000u;
    struct Case {
        int32_t filterMode;
        int pass;  // -1 plain
        size_t draws;
    };
    // Modes 1, 2 and 3 run passes 2, 1 and 0, in falling order. Mode 0 draws without a pass, while
    // 4 and -1 lie outside the modes and draw nothing at all.
    for (const Case& c : {Case{0, -1, 1}, Case{1, 2, 1}, Case{2, 1, 1}, Case{3, 0, 1}, Case{4, -1, 0}, Case{-1, -1, 0}}) {
        graphics.Forget();
        object.filterMode = c.filterMode;
        object.Draw();
        EXPECT_EQ(Draws().size(), c.draws) << "filter " << c.filterMode;
        std::vector<uint32_t> passes;
        for (const Command& command : graphics.Commands()) {
            if (command.op == Op::BeginEffectPass)
                passes.push_back(command.b);
        }
        EXPECT_EQ(passes, c.pass < 0 ? std::vector<uint32_t>{} : std::vector<uint32_t>{uint32_t(c.pass)})
            << "filter " << c.filterMode;
    }
    // The ARGB tint passes the filter colour as (r, g, b, a), each / 255.
    graphics.Forget();
    object.filterMode = 2;
    object.Draw();
    for (const Command& command : graphics.Commands()) {
        if (command.op == Op::SetEffectParam && command.a == uint32_t(platform::gfx::EffectParam::Arg0)) {
            EXPECT_FLOAT_EQ(command.f[0], 1.0f);
            EXPECT_FLOAT_EQ(command.f[1], 0.0f);
            EXPECT_FLOAT_EQ(command.f[3], 128.0f / 255.0f);
        }
    }
    ReleaseSpriteShaders();
}

TEST_F(AnimationDrawTest, AMaskHidesItsOwnerAndTheCounterMovesOn) {
    CMaskSprite mask;
    object.maskSprite = &mask;
    object.maskSprite->quad.Create(texture, 0, 0, 16, 16, 0, 0);
    struct Case {
        uint8_t counterBefore;
        std::vector<std::string> trace;
        uint8_t counterAfter;
    };
    // One masked draw uses two stencil values above the counter: from 10 the first draw takes 12,
    // the second 11, and the counter ends at 12. From 250 that still fits, ending at 252. From 251
    // it would need 253, so the stencil is cleared and counting restarts at 0, giving 2 and 1.
    const std::vector<Case> cases = {
        {10, {"stencil-ref 12", "draw", "stencil-ref 11", "draw", "stencil-off"}, 12},
        {250, {"stencil-ref 252", "draw", "stencil-ref 251", "draw", "stencil-off"}, 252},
        {251, {"clear-stencil 0", "stencil-ref 2", "draw", "stencil-ref 1", "draw", "stencil-off"}, 2},
    };
    for (const Case& c : cases) {
        MaskStencilCounter = c.counterBefore;
        graphics.Forget();
        object.Draw();
        EXPECT_EQ(StencilTrace(), c.trace) << "counter " << int{c.counterBefore};
        EXPECT_EQ(MaskStencilCounter, c.counterAfter);
        EXPECT_EQ(CRendererInstance.StencilMode(), 1);
    }
}

TEST_F(AnimationDrawTest, TheMaskPivotIsDrawnAtItsStagePosition) {
    CCameraInstance.translateX = 0;
    CCameraInstance.translateY = 400;
    CCameraInstance.scale = 1;
    CMaskSprite mask;
    mask.quad.Create(texture, 0, 0, 16, 16, 0, 0);
    mask.pivotX = 4;
    mask.pivotY = 6;
    mask.x = 300;
    mask.y = 20;
    for (int8_t direction : {int8_t{1}, int8_t{-1}}) {
        mask.direction = direction;
        graphics.Forget();
        mask.BeginStencilMask();
        const std::vector<SpriteVertex> quad = Draws().at(0);
        // The pivot lands on (300, -20) before the camera; the quad's top-left corner lies pivot
        // away from it, mirrored with the direction.
        EXPECT_EQ(quad[0].x, 300.0f - direction * 4.0f - 0.5f) << int{direction};
        // Stage y points up, so 20 becomes -20 and the camera's 400 gives 380; less pivot 6 and
        // the half pixel that is 373.5 for both directions. Only x depends on the direction: 295.5
        // facing 1, 303.5 facing -1.
        EXPECT_EQ(quad[0].y, 380.0f - 6.0f - 0.5f) << int{direction};
    }
}

TEST_F(AnimationDrawTest, AShadowIsDrawnOnlyWhenAskedAtItsHeight) {
    CCameraInstance.translateX = 0;
    CCameraInstance.translateY = 400;
    CCameraInstance.scale = 1;
    object.screenSpace = 0;
    object.DrawShadow();
    EXPECT_TRUE(Draws().empty());

    object.shadow = 1;
    object.shadowHeight = 30;
    object.screenSpace = 1;  // not consulted: the shadow is always on the stage
    CRendererInstance.SetBlendMode(3);
    graphics.Forget();
    object.DrawShadow();
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0][0].x, 89.5f);
    // The height is added to y before the flip: 400 - (50 + 30) = 320, then 12 up to the top of
    // the picture and the half pixel, giving 307.5.
    EXPECT_EQ(Draws()[0][0].y, 400.0f - 50.0f - 30.0f - 12.0f - 0.5f);
    EXPECT_EQ(CRendererInstance.BlendMode(), 3) << "no blend change";
}

TEST(SystemEffectDraw, ScreenPixelsWithLinearFiltering) {
    struct Picture : SystemEffectObjectBase {
        void Update() override {}
        void Reset() override {}
    };
    RecordingGraphics graphics;
    Picture picture;
    picture.sprite.Create(0, 0, 0, 40, 20, 0, 0);
    picture.x = 200;
    picture.y = 100;
    picture.scaleX = 2;
    picture.pivotOffsetX = 10;
    picture.direction = -1;  // plays no part
    picture.colour = 0x7F00FF00u;
    picture.Draw();
    const auto draws = graphics.Draws<SpriteVertex>();
    ASSERT_EQ(draws.size(), 1u);
    // Scaling works about the pivot, which stays 10 right of x: the left edge is 10 + (0 - 10) * 2
    // = -10 and the right edge 10 + (40 - 10) * 2 = 70.
    EXPECT_EQ(draws[0][0].x, 200.0f - 10.0f - 0.5f);
    EXPECT_EQ(draws[0][1].x, 200.0f + 70.0f - 0.5f);
    EXPECT_EQ(draws[0][0].y, 99.5f);
    EXPECT_EQ(draws[0][0].color, 0x7F00FF00u);
    EXPECT_EQ(CRendererInstance.FilterMode(), 1) << "back to point filtering";
    bool linear = false;
    for (const Command& command : graphics.Commands()) {
        // The flag is set while walking the commands in order, so a filter switch that came after
        // the draw would not satisfy the check.
        if (command.op == Op::SetSamplerState && command.c == platform::gfx::kFilterLinear)
            linear = true;
        if (command.op == Op::Draw) {
            EXPECT_TRUE(linear) << "drawn with linear filtering";
        }
    }
}
