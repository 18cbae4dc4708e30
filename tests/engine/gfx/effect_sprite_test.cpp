/*
 * Checks the effect sprite's geometry and its shader draws against a device that records commands.
 * A sprite keeps base corners and working corners: Create sets the base, ResetCorners copies it to
 * the working set, transforms change the working set, and the draw calls send it out. The tests
 * follow that order, since without ResetCorners a transform adds to the one before. The sprite
 * shader is shared global state, which the fixture loads before each test and releases after it.
 */
#include "engine/gfx/effect_sprite.h"

#include <gtest/gtest.h>

#include "engine/gfx/base_effect.h"
#include "support/recording_graphics.h"

using platform::gfx::Op;
using platform::gfx::TextureFormat;
using test_support::RecordingGraphics;

namespace {

class EffectSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        texture = CTextureManagerInstance.CreateBlank(256, 256, TextureFormat::A8R8G8B8);
        ASSERT_TRUE(LoadSpriteShaders());
        // Forgets what texture and shader creation recorded, so that tests see their own commands
        // alone.
        graphics.Forget();
    }
    void TearDown() override {
        ReleaseSpriteShaders();
        CTextureManagerInstance.Release(texture);
    }
    std::vector<Op> Ops() {
        std::vector<Op> ops;
        for (const auto& command : graphics.Commands())
            ops.push_back(command.op);
        return ops;
    }

    // As a member it exists before SetUp creates the texture and outlives the releases in
    // TearDown.
    RecordingGraphics graphics;
    ManagedHandle texture = 0;
};

TEST_F(EffectSpriteTest, CreateSetsTheWindowAndTheCornersAroundTheOrigin) {
    CEffectSprite sprite;
    // The window starts at (64, 0) and measures 32 by 32 in a texture of 256, so u runs from 64 /
    // 256 = 0.25 to 96 / 256 = 0.375 and v from 0 to 32 / 256 = 0.125. The origin (16, 16) is the
    // middle, which puts the corners at plus and minus 16.
    sprite.Create(texture, 64, 0, 32, 32, 16, 16);
    EXPECT_FLOAT_EQ(sprite.vertices[0].u, 0.25f);
    EXPECT_FLOAT_EQ(sprite.vertices[3].u, 0.375f);
    EXPECT_FLOAT_EQ(sprite.vertices[0].v, 0.0f);
    EXPECT_FLOAT_EQ(sprite.vertices[3].v, 0.125f);
    const float expected[4][2] = {{-16, -16}, {16, -16}, {-16, 16}, {16, 16}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sprite.BaseCorner(i).x, expected[i][0]);
        EXPECT_EQ(sprite.BaseCorner(i).y, expected[i][1]);
    }
    sprite.ResetCorners();
    sprite.Translate(100, 100, 0);
    sprite.Draw();
    const auto quad = graphics.Draws<SpriteVertex>().at(0);
    // -16 + 100 - 0.5 = 83.5, with the half pixel taken off while drawing. A working z of 0 goes
    // out as 0.5.
    EXPECT_EQ(quad[0].x, 83.5f);
    EXPECT_EQ(quad[0].y, 83.5f);
    EXPECT_EQ(quad[0].z, 0.5f);
    EXPECT_EQ(graphics.Commands().back().c, static_cast<uint32_t>(platform::gfx::kFvfSprite));
    // The offset moves the window and keeps its size.
    sprite.SetTextureOffset(128, 64);
    // The offset replaces the old one: 128 / 256 = 0.5, and the far edge is (128 + 32) / 256 =
    // 0.625. Down the texture it is (64 + 32) / 256 = 0.375.
    EXPECT_FLOAT_EQ(sprite.vertices[0].u, 0.5f);
    EXPECT_FLOAT_EQ(sprite.vertices[3].u, 0.625f);
    EXPECT_FLOAT_EQ(sprite.vertices[3].v, 0.375f);
}

TEST_F(EffectSpriteTest, WithoutTextureTheCoordinatesStay) {
    CEffectSprite sprite;
    // A marker value: Create with handle 0 has no texture size to divide by, so it must leave the
    // coordinates as they are.
    sprite.vertices[1].u = 0.7f;
    sprite.Create(0, 10, 10, 32, 32, 0, 0);
    EXPECT_EQ(sprite.vertices[1].u, 0.7f);
    EXPECT_EQ(sprite.Du(), 0.0f);
    EXPECT_EQ(sprite.Dv(), 0.0f);
    EXPECT_EQ(sprite.TextureWidth(), 0.0f);
}

TEST_F(EffectSpriteTest, TransformsActOnTheWorkingCorners) {
    CEffectSprite sprite;
    sprite.Create(texture, 0, 0, 32, 32, 16, 16);
    struct Case {
        const char* name;
        // The lambdas capture nothing and so convert to plain function pointers.
        void (*apply)(CEffectSprite&);
        CornerXYZ corner1;  // base (16, -16, 0)
    };
    // Corner 1 starts at (16, -16, 0). About z, 90 degrees takes (x, y) to (-y, x), giving (16,
    // 16); about the centre (16, 0) the distance (0, -16) becomes (16, 0), giving (32, 0). Scaling
    // x by 2 about 4 gives 4 + (16 - 4) * 2 = 28. The x and y cases fix the direction of turning
    // through the sign of z.
    const Case cases[] = {
        {"z 90", [](CEffectSprite& s) { s.Rotate(0, 0, 90, 0, 0, 0); }, {16, 16, 0}},
        {"y 90", [](CEffectSprite& s) { s.Rotate(0, 90, 0, 0, 0, 0); }, {0, -16, -16}},
        {"x 90", [](CEffectSprite& s) { s.Rotate(90, 0, 0, 0, 0, 0); }, {16, 0, 16}},
        {"z 90 about (16, 0)", [](CEffectSprite& s) { s.Rotate(0, 0, 90, 16, 0, 0); }, {32, 0, 0}},
        {"scale x 2 about 4", [](CEffectSprite& s) { s.ScaleXAbout(2, 4); }, {28, -16, 0}},
        {"scale y -1", [](CEffectSprite& s) { s.ScaleY(-1); }, {16, 16, 0}},
        {"translate", [](CEffectSprite& s) { s.Translate(1, 2, 3); }, {17, -14, 3}},
    };
    for (const Case& c : cases) {
        // Starts each case from the base corners; otherwise the transforms would pile up.
        sprite.ResetCorners();
        c.apply(sprite);
        EXPECT_NEAR(sprite.WorkingCorner(1).x, c.corner1.x, 1e-3) << c.name;
        EXPECT_NEAR(sprite.WorkingCorner(1).y, c.corner1.y, 1e-3) << c.name;
        EXPECT_NEAR(sprite.WorkingCorner(1).z, c.corner1.z, 1e-3) << c.name;
        EXPECT_EQ(sprite.BaseCorner(1).x, 16.0f) << c.name << ": the base stays";
    }
    sprite.ResetCorners();
    sprite.Translate(5, 0, 0);
    // Makes the working corners the new base, so 16 + 5 = 21 survives later resets.
    sprite.CommitCorners();
    EXPECT_EQ(sprite.BaseCorner(1).x, 21.0f);
}

TEST_F(EffectSpriteTest, ShaderDrawsRunOnePassAroundTheDraw) {
    CEffectSprite sprite;
    sprite.Create(texture, 0, 0, 32, 32, 0, 0);
    sprite.ResetCorners();
    struct Case {
        const char* name;
        void (*draw)(CEffectSprite&);
        int pass;  // -1: a plain draw
        uint32_t fvf;
    };
    // A tint of zero strength skips its own pass: a normal sprite is then drawn plainly, and a
    // region falls back to pass 4, the untinted region pass. Region draws use the vertex format
    // with four position components.
    const Case cases[] = {
        {"tint rgb", [](CEffectSprite& s) { s.DrawTintRGB(0.5f, 0, 0); }, 0, platform::gfx::kFvfSprite},
        {"tint rgb 0", [](CEffectSprite& s) { s.DrawTintRGB(0, 0, 0); }, -1, platform::gfx::kFvfSprite},
        {"tint argb", [](CEffectSprite& s) { s.DrawTintARGB(0.5f, 1, 1, 1); }, 1, platform::gfx::kFvfSprite},
        {"tint argb alpha 0", [](CEffectSprite& s) { s.DrawTintARGB(0, 1, 1, 1); }, -1, platform::gfx::kFvfSprite},
        {"greyscale", [](CEffectSprite& s) { s.DrawGreyscale(0.299f, 0.587f, 0.114f); }, 2, platform::gfx::kFvfSprite},
        {"region", [](CEffectSprite& s) { s.DrawRegion(1, 2, 3, 4); }, 4, platform::gfx::kFvfSpriteXyzw},
        {"region tint", [](CEffectSprite& s) { s.DrawRegionTintRGB(1, 2, 3, 4, 0.1f, 0, 0); }, 5,
         platform::gfx::kFvfSpriteXyzw},
        {"region tint 0", [](CEffectSprite& s) { s.DrawRegionTintRGB(1, 2, 3, 4, 0, 0, 0); }, 4,
         platform::gfx::kFvfSpriteXyzw},
        {"region grey", [](CEffectSprite& s) { s.DrawRegionGreyscale(1, 2, 3, 4, 1, 0, 0); }, 6,
         platform::gfx::kFvfSpriteXyzw},
    };
    for (const Case& c : cases) {
        // Makes the searches below find this case's commands and not those of an earlier one.
        graphics.Forget();
        c.draw(sprite);
        const auto& commands = graphics.Commands();
        auto begin =
            std::find_if(commands.begin(), commands.end(), [](const auto& x) { return x.op == Op::BeginEffectPass; });
        auto draw = std::find_if(commands.begin(), commands.end(), [](const auto& x) { return x.op == Op::Draw; });
        ASSERT_NE(draw, commands.end()) << c.name;
        EXPECT_EQ(draw->c, c.fvf) << c.name;
        if (c.pass < 0) {
            EXPECT_EQ(begin, commands.end()) << c.name << ": no effect call";
            continue;
        }
        ASSERT_NE(begin, commands.end()) << c.name;
        EXPECT_EQ(begin->b, static_cast<uint32_t>(c.pass)) << c.name;
        // Both iterators point into the same command list, so comparing them compares the order of
        // the calls.
        EXPECT_LT(begin, draw);
        EXPECT_EQ(commands.back().op, Op::EndEffectPass) << c.name;
    }
}

TEST_F(EffectSpriteTest, WithoutTheEffectTintsDrawPlainly) {
    // Takes away the effect that SetUp loaded. Tint and region draws must still reach the device,
    // as ordinary sprite vertices.
    ReleaseSpriteShaders();
    CEffectSprite sprite;
    sprite.Create(texture, 0, 0, 32, 32, 0, 0);
    sprite.ResetCorners();
    sprite.DrawTintRGB(1, 0, 0);
    sprite.DrawRegion(0, 0, 1, 1);
    const auto ops = Ops();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), Op::BeginEffectPass), 0);
    EXPECT_EQ(graphics.Draws<SpriteVertex>().size(), 2u);
    // Restores the shared shader, so TearDown finds the state that SetUp left.
    ASSERT_TRUE(LoadSpriteShaders());
}

TEST_F(EffectSpriteTest, AnEffectIsCreatedOnce) {
    // SetUp has already created this effect, so a second Create returns false and leaves the
    // existing one in place. The number passed is the length of the name.
    EXPECT_FALSE(SpriteShader.Create("skyvault-effect:SpriteShaderAux", 31));
    ASSERT_TRUE(SpriteShader.effect);
    EXPECT_EQ(SpriteShader.effect->Program(), platform::gfx::EffectProgram::SpriteShader);
    CBaseEffect unknown;
    EXPECT_FALSE(unknown.Create("no such effect", 14));
    EXPECT_FALSE(unknown.effect);
    // Release is also called on an object whose Create failed and which holds no effect.
    unknown.Release();
}

}  // namespace
