// The frame planner of the OpenGL backend: what it merges, moves and drops, and that a planned
// frame leaves exactly the pixels of the frame replayed call by call.
#include "platform/gfx/gl/gl_frame_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "platform/gfx/device.h"
#include "platform/gfx/gl/gl_backend.h"
#include "platform/gfx/recording/recording_backend.h"
#include "support/gl_test_device.h"
#include "support/screen_vertex.h"

using namespace platform::gfx;

namespace {

using Vertex = test_support::ScreenVertex;

// Draws two triangles as a strip, so the corners run top left, top right, bottom left, bottom
// right. Texture, blending and filters come from whatever state the caller has set. Coordinates go
// out as given: a caller that wants edges on whole pixels takes off the half pixel itself, as
// RecordBusyFrame does.
void DrawQuad(Device& device, float left, float top, float right, float bottom, uint32_t color, float u0 = 0,
              float v0 = 0, float u1 = 1, float v1 = 1) {
    const Vertex quad[4] = {{left, top, 0.5f, 1, color, u0, v0},
                            {right, top, 0.5f, 1, color, u1, v0},
                            {left, bottom, 0.5f, 1, color, u0, v1},
                            {right, bottom, 0.5f, 1, color, u1, v1}};
    device.SetFvf(kFvfSprite);
    device.DrawPrimitiveUp(PrimitiveType::TriangleStrip, 2, quad, sizeof(Vertex));
}

// The game's blend modes: 1 alpha, 2 additive, 3 reverse subtract, 4 multiply.
void SetBlend(Device& device, int mode) {
    // One row per mode, found at mode - 1, so the mode must be 1 to 4. Modes 1 to 3 weigh the
    // source by its alpha, so alpha 0 leaves the target's colour as it was. Mode 4 multiplies the
    // target by the source colour and never looks at alpha, which is why the planner may not drop
    // a transparent quad there.
    static constexpr uint32_t kModes[4][3] = {{kBlendOpAdd, kBlendSrcAlpha, kBlendInvSrcAlpha},
                                              {kBlendOpAdd, kBlendSrcAlpha, kBlendOne},
                                              {kBlendOpRevSubtract, kBlendSrcAlpha, kBlendOne},
                                              {kBlendOpAdd, kBlendZero, kBlendSrcColor}};
    device.SetRenderState(kRsBlendOp, kModes[mode - 1][0]);
    device.SetRenderState(kRsSrcBlend, kModes[mode - 1][1]);
    device.SetRenderState(kRsDestBlend, kModes[mode - 1][2]);
}

void SetFilter(Device& device, uint32_t filter) {
    device.SetSamplerState(0, kSampMagFilter, filter);
    device.SetSamplerState(0, kSampMinFilter, filter);
    device.SetSamplerState(0, kSampMipFilter, filter);
}

// With reference 1 and "greater or equal", the alpha test stops alpha 0 and lets 1 to 255 through.
// The texture, the filters and the stencil test are not touched here, so a test that depends on
// them sets them itself.
void GameDefaults(Device& device) {
    device.SetRenderState(kRsZEnable, 0);
    device.SetRenderState(kRsZWriteEnable, 0);
    device.SetRenderState(kRsCullMode, kCullNone);
    device.SetRenderState(kRsAlphaBlendEnable, 1);
    device.SetRenderState(kRsAlphaTestEnable, 1);
    device.SetRenderState(kRsAlphaRef, 1);
    device.SetRenderState(kRsAlphaFunc, kCmpGreaterEqual);
    device.SetTextureStageState(0, kTssAlphaOp, kTopModulate);
    device.SetRenderState(kRsStencilMask, 255);
    SetBlend(device, 1);
}

// A device that keeps its commands instead of drawing them, so the planner can be tested without
// OpenGL. Tests hand its Recorded() list to a planner.
std::unique_ptr<Device> RecordingDevice() {
    return std::make_unique<Device>(std::make_unique<RecordingBackend>(), BackendKind::Recording);
}

// Every texel is the same, so the colour sampled does not depend on the filter or the coordinates.
// The copy treats the 16 texels as one tight block of four bytes each.
TextureRef SolidTexture(uint32_t argb) {
    auto texture = std::make_shared<Texture>(4, 4, TextureFormat::A8R8G8B8);
    uint8_t* bits = texture->Lock();
    for (int i = 0; i < 16; ++i)
        std::memcpy(bits + i * 4, &argb, 4);
    texture->Unlock();
    return texture;
}

// Shots as the game draws them: a body with alpha blending and point filtering, then its trail
// added with linear filtering, reaching over the body.
void RecordShots(Device& device, const TextureRef& texture, float spacing) {
    device.SetTexture(0, texture);
    for (int i = 0; i < 10; ++i) {
        // Body i covers x to x + 20 and its trail x - 10 to x + 10. At spacing 50 the first shot
        // spans 0 to 30 and the second starts at 50, so no two shots meet. At spacing 5 the second
        // body starts at 15, under the first trail's end at 20, so swapping them would change
        // pixels.
        const float x = 10 + i * spacing;
        SetBlend(device, 1);
        SetFilter(device, kFilterPoint);
        DrawQuad(device, x, 100, x + 20, 120, 0xFFFFFFFFu);
        SetBlend(device, 2);
        SetFilter(device, kFilterLinear);
        DrawQuad(device, x - 10, 105, x + 10, 115, 0xFF8080FFu);
    }
}

// Reads the first float of each draw's first vertex, which is the left edge because DrawQuad puts
// the top left corner first. The result shows the order in which the plan draws its quads.
std::vector<float> DrawnLefts(const CommandList& plan) {
    std::vector<float> lefts;
    for (const Command& command : plan.commands) {
        if (command.op == Op::Draw) {
            float x = 0;
            std::memcpy(&x, plan.VerticesOf(command), sizeof(x));
            lefts.push_back(x);
        }
    }
    return lefts;
}

TEST(FramePlan, ShotsApartDrawAsTwoRunsAndShotsThatTouchKeepTheirOrder) {
    const TextureRef texture = SolidTexture(0xFFFFFFFFu);
    struct Case {
        float spacing;
        uint32_t batches;
    };
    // The same 20 quads either way: apart, they sort into one run of bodies and one of trails;
    // touching, each change of blend and filter has to stay, which makes 20 batches.
    for (const Case& c : {Case{50.0f, 2}, Case{5.0f, 20}}) {
        auto device = RecordingDevice();
        GameDefaults(*device);
        RecordShots(*device, texture, c.spacing);
        FramePlanner planner;
        CommandList plan;
        planner.Plan(device->Recorded(), plan);
        EXPECT_EQ(planner.Counts().draws, 20u) << c.spacing;
        EXPECT_EQ(planner.Counts().batches, c.batches) << c.spacing;
        std::vector<float> expected;
        for (int i = 0; i < 10; ++i) {
            const float x = 10 + i * c.spacing;
            // A merged batch still lists a draw for each of its quads, so 20 lefts are expected in
            // both cases.
            if (c.batches == 2) {
                // The bodies first, then the trails.
                expected.insert(expected.begin() + i, x);
                // Inserting at i keeps the bodies in order ahead of the trails already appended.
                // After two shots at spacing 50 the list is 10, 60, 0, 50.
                expected.push_back(x - 10);
            } else {
                expected.insert(expected.end(), {x, x - 10});
            }
        }
        EXPECT_EQ(DrawnLefts(plan), expected) << c.spacing;
    }
}

TEST(FramePlan, DrawsThatChangeNoPixelAreDroppedAndOthersKept) {
    struct Case {
        const char* name;
        float left;
        uint32_t color;
        bool alphaTest;
        int blend;
        bool depthWrite;
        bool dropped;
    };
    // Alpha 0 adds nothing where the source is weighed by alpha, and a failed alpha test stops a
    // pixel before blending and depth, so the second transparent case goes even though it
    // multiplies and writes depth. Without the alpha test, a depth write or a multiply still has
    // an effect and the draw must stay. The last case has alpha 1, which just passes the test.
    const Case cases[] = {
        {"beside the screen", -100, 0xFFFFFFFFu, true, 1, false, true},
        {"below the screen", 100, 0xFFFFFFFFu, true, 1, false, true},
        {"transparent, alpha-tested", 100, 0x00FFFFFFu, true, 4, true, true},
        {"transparent, blended", 100, 0x00FFFFFFu, false, 1, false, true},
        {"transparent, added", 100, 0x00FFFFFFu, false, 2, false, true},
        {"transparent, subtracted", 100, 0x00FFFFFFu, false, 3, false, true},
        {"transparent, writing depth", 100, 0x00FFFFFFu, false, 1, true, false},
        {"transparent, multiplied", 100, 0x00FFFFFFu, false, 4, false, false},
        {"visible", 100, 0x01FFFFFFu, true, 1, false, false},
    };
    for (const Case& c : cases) {
        auto device = RecordingDevice();
        GameDefaults(*device);
        device->SetRenderState(kRsAlphaTestEnable, c.alphaTest);
        SetBlend(*device, c.blend);
        // Depth is written only while the depth test is on, so both states are needed for the draw
        // to have that effect.
        if (c.depthWrite) {
            device->SetRenderState(kRsZEnable, 1);
            device->SetRenderState(kRsZWriteEnable, 1);
        }
        // The case's name picks the height: 482 lies past the last row of the 480-row screen.
        // Renaming that case would put its quad at 10, in view, and the test would fail.
        const float top = std::string(c.name) == "below the screen" ? 482 : 10;
        DrawQuad(*device, c.left, top, c.left + 50, top + 50, c.color);
        FramePlanner planner;
        CommandList plan;
        planner.Plan(device->Recorded(), plan);
        EXPECT_EQ(planner.Counts().dropped, c.dropped ? 1u : 0u) << c.name;
    }
}

// The device state a list of commands leaves from the device's defaults, as far as the test
// frames set it.
std::map<std::tuple<int, uint32_t, uint32_t>, uint32_t> StateLeft(const CommandList& list) {
    // Keys are {kind, index, setting}, with kind 0 for render states, 1 for samplers and 2 for
    // texture stages. Starting from the defaults lets a plan that leaves out a setting equal to
    // its default still match a recording that makes it; without these entries the two maps would
    // differ in their keys.
    std::map<std::tuple<int, uint32_t, uint32_t>, uint32_t> state = {{{0, kRsZEnable, 0}, 1},
                                                                     {{0, kRsZWriteEnable, 0}, 1},
                                                                     {{0, kRsAlphaTestEnable, 0}, 0},
                                                                     {{0, kRsAlphaRef, 0}, 0},
                                                                     {{0, kRsAlphaFunc, 0}, kCmpAlways},
                                                                     {{0, kRsAlphaBlendEnable, 0}, 0},
                                                                     {{0, kRsBlendOp, 0}, kBlendOpAdd},
                                                                     {{0, kRsSrcBlend, 0}, kBlendOne},
                                                                     {{0, kRsDestBlend, 0}, kBlendZero},
                                                                     {{0, kRsCullMode, 0}, kCullCcw},
                                                                     {{0, kRsStencilMask, 0}, 0xFFFFFFFFu},
                                                                     {{1, 0, kSampMagFilter}, kFilterPoint},
                                                                     {{1, 0, kSampMinFilter}, kFilterPoint},
                                                                     {{2, 0, kTssAlphaOp}, kTopSelectArg1}};
    for (const Command& command : list.commands) {
        switch (command.op) {
            case Op::SetRenderState:
                if (command.a < kRenderStateCount)
                    state[{0, command.a, 0}] = command.b;
                break;
            case Op::SetSamplerState:
                // The mip filter is left out of the comparison, so a plan may drop it without
                // failing here, though SetFilter sets it.
                if (command.a < 2 && command.b != kSampMipFilter)
                    state[{1, command.a, command.b}] = command.c;
                break;
            case Op::SetTextureStageState:
                state[{2, command.a, command.b}] = command.c;
                break;
            default:
                break;
        }
    }
    return state;
}

TEST(FramePlan, SettingsAlreadyMadeGoAndTheFrameLeavesItsLastState) {
    const TextureRef texture = SolidTexture(0xFFFFFFFFu);
    auto device = RecordingDevice();
    GameDefaults(*device);
    RecordShots(*device, texture, 50);
    GameDefaults(*device);                         // all set again: nothing changes
    device->SetRenderState(kRsCullMode, kCullCw);  // after the last draw
    FramePlanner planner;
    CommandList first;
    planner.Plan(device->Recorded(), first);
    // The cull mode set after the last draw affects no pixel of this frame, but the next frame
    // starts from it, so the plan must still carry it.
    EXPECT_EQ(StateLeft(first), StateLeft(device->Recorded()));
    // Each shot makes 12 settings, 120 in all, while two runs need just two sets of them, so more
    // than half must go.
    EXPECT_LT(planner.Counts().stateKept, planner.Counts().stateCommands / 2);

    // The next frame sets what the last one left: none of it goes out again.
    device->DiscardRecorded();
    device->SetRenderState(kRsCullMode, kCullCw);
    SetBlend(*device, 1);
    device->SetTexture(0, texture);
    DrawQuad(*device, 10, 10, 20, 20, 0xFFFFFFFFu);
    CommandList second;
    // The same planner is used again on purpose: it has to remember the state its first plan left,
    // here clockwise culling and blend mode 1. A new planner would not know that these settings
    // are already made.
    planner.Plan(device->Recorded(), second);
    const auto settings = std::count_if(second.commands.begin(), second.commands.end(), [](const Command& c) {
        return c.op == Op::SetRenderState || c.op == Op::SetSamplerState;
    });
    EXPECT_EQ(settings, 0);
}

// Call it after EndScene. Reading the back buffer waits for the presented frame to be drawn. The
// checks are EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<uint32_t> DrawnPixels(Device& device) {
    EXPECT_TRUE(device.Present());
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(device.ReadBackBuffer(pixels));
    return pixels;
}

// A frame with every kind of draw the planner treats: textured and plain quads in the four
// blend modes and both filters, overlapping and apart, some transparent or off the screen, alpha
// test on and off, a stencil mask and what it hides, lines, an effect pass, a depth-tested pair,
// all at places and colours drawn from a fixed seed.
// The second frame of a seed sets nothing first: it draws with the state the first left.
void RecordBusyFrame(Device& device, const std::vector<TextureRef>& textures, uint32_t seed, bool first) {
    // The frame depends on the order in which numbers are taken from this generator. Some are
    // taken only under a condition, so adding or moving one pick changes everything after it. Both
    // runs that are compared must pass the same seed.
    std::mt19937 random(seed);
    auto uniform = [&random](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    if (first) {
        GameDefaults(device);
        SetFilter(device, kFilterPoint);
        device.SetRenderState(kRsStencilEnable, 0);
        device.SetRenderState(kRsStencilFunc, kCmpAlways);
        device.SetRenderState(kRsStencilRef, 0);
        device.SetRenderState(kRsStencilZFail, kStencilKeep);
    }
    // The stencil starts at 0, which the mask below relies on, and the test later counts pixels
    // that still show this clear colour.
    device.Clear(kClearTarget | kClearZBuffer | kClearStencil, 0xFF203040u, 1.0f, 0);
    for (int i = 0; i < 300; ++i) {
        SetBlend(device, 1 + pick(4));
        if (pick(3) == 0)
            SetFilter(device, pick(2) ? kFilterLinear : kFilterPoint);
        if (pick(4) == 0)
            device.SetRenderState(kRsAlphaTestEnable, pick(2));
        if (pick(3) == 0)
            device.SetTexture(0, pick(5) == 0 ? nullptr : textures[pick(static_cast<int>(textures.size()))]);
        // The ranges reach past the 640 by 480 screen, so some quads fall wholly outside: one at x
        // = -80 and 40 wide ends at -40.
        const float x = uniform(-80, 660);
        const float y = uniform(-80, 500);
        const float size = pick(8) == 0 ? uniform(100, 400) : uniform(4, 40);
        // Alpha is at least 0x40 here, then one quad in six has it cleared to 0, giving the
        // planner transparent draws to consider.
        uint32_t color = static_cast<uint32_t>(random()) | 0x40000000u;
        if (pick(6) == 0)
            color &= 0x00FFFFFFu;
        const float u0 = uniform(0, 0.5f);
        const float v0 = uniform(0, 0.5f);
        // Direct3D 9 puts pixel centres at whole coordinates, so edges at a whole number less a
        // half fall between pixels: x = 10.7 gives 9.5, and column 10 is the first covered. The
        // smallest height is 4 * 0.3 = 1.2, so rounding down never leaves a quad empty.
        DrawQuad(device, std::floor(x) - 0.5f, std::floor(y) - 0.5f, std::floor(x + size) - 0.5f,
                 std::floor(y + size * uniform(0.3f, 1.5f)) - 0.5f, color, u0, v0, u0 + 0.5f, v0 + 0.5f);
        if (i == 120) {
            // A mask, then quads shown only outside it.
            device.SetRenderState(kRsStencilEnable, 1);
            device.SetRenderState(kRsZEnable, 1);
            // With "never" each pixel of the mask fails the depth test, so its colour is not drawn
            // and the depth-fail operation stores the reference 1 in the stencil. This needs the
            // depth test on, hence the switch around the quad.
            device.SetRenderState(kRsZFunc, kCmpNever);
            device.SetRenderState(kRsStencilFunc, kCmpAlways);
            device.SetRenderState(kRsStencilRef, 1);
            device.SetRenderState(kRsStencilZFail, kStencilReplace);
            DrawQuad(device, 200, 150, 330, 260, 0xFFFFFFFFu);
            device.SetRenderState(kRsZEnable, 0);
            device.SetRenderState(kRsZFunc, kCmpLessEqual);
            // Passes where 1 is greater than the stored value: outside the mask, where it is 0,
            // but not inside, where it is 1. It holds for quads 121 to 160, after which the
            // stencil test goes off.
            device.SetRenderState(kRsStencilFunc, kCmpGreater);
        }
        if (i == 160)
            device.SetRenderState(kRsStencilEnable, 0);
        if (i == 200) {
            const float grey[4] = {0.3f, 0.59f, 0.11f, 0};
            device.SetEffectParam(EffectParam::Arg0, grey);
            // A quad moved into or out of this pass would be drawn with the wrong program, and the
            // pixel comparison would show it.
            device.BeginEffectPass(EffectProgram::SpriteShader, 2);
            DrawQuad(device, 300, 300, 420, 380, 0xFFFFFFFFu, 0, 0, 1, 1);
            device.EndEffectPass();
        }
        if (i == 240) {
            const struct {
                float x, y, z, rhw;
                uint32_t color;
            } line[4] = {{5, 5, 0, 1, 0xFFFF00FFu},
                         {600, 400, 0, 1, 0xFFFF00FFu},
                         {5, 400, 0, 1, 0xFF00FF00u},
                         {600, 5, 0, 1, 0xFF00FF00u}};
            // These vertices have no texture coordinates: four floats and a colour make the
            // 20-byte stride. DrawQuad sets its own format each time, so nothing has to be
            // restored afterwards.
            device.SetFvf(kFvfLine);
            device.DrawPrimitiveUp(PrimitiveType::LineList, 2, line, 20);
        }
        if (i == 260) {
            device.SetRenderState(kRsZEnable, 1);
            device.SetRenderState(kRsZWriteEnable, 1);
            // Both quads have depth 0.5 and share the square from 100 to 150. The comparison left
            // by the mask step is "less or equal", so the second passes there at equal depth;
            // their order therefore matters.
            DrawQuad(device, 50, 50, 150, 150, 0xFFFF0000u);
            DrawQuad(device, 100, 100, 200, 200, 0xFF00FF00u);
            device.SetRenderState(kRsZEnable, 0);
            device.SetRenderState(kRsZWriteEnable, 0);
        }
    }
}

// Draws the same seeded frames with planning off and then on, and compares them pixel by pixel.
TEST(FramePlanPixels, PlannedFramesLeaveTheSamePixelsAsFramesReplayedCallByCall) {
    SKYVAULT_REQUIRE_GL(gl);
    Device& device = *gl.device;
    std::vector<TextureRef> textures;
    for (uint32_t t = 0; t < 3; ++t) {
        auto texture = std::make_shared<Texture>(16, 16, TextureFormat::A8R8G8B8);
        uint8_t* bits = texture->Lock();
        for (uint32_t i = 0; i < 256; ++i) {
            // Transparent edges, a soft body and a few transparent texels inside.
            const uint32_t x = i % 16, y = i / 16;
            // The clear edge differs by texture: the left one is 2 + t texels wide, and the bottom
            // one starts at row 13 - t.
            const bool edge = x < 2 + t || y < 3 || x > 13 || y > 12 - t;
            // The mask keeps the sum within 0x40 to 0xFF, so alpha cannot overflow into another
            // byte. For x = 5, y = 5, t = 0: 25 % 7 is 4, so the texel is not clear; 65 + 35 = 100
            // masks to 0x24, and alpha is 0x64.
            const uint32_t alpha = edge || (x * y + t) % 7 == 0 ? 0 : 0x40 + ((x * 13 + y * 7 + t * 50) & 0xBF);
            const uint32_t argb = alpha << 24 | (x * 16) << 16 | (y * 16) << 8 | (t * 100);
            std::memcpy(bits + i * 4, &argb, 4);
        }
        texture->Unlock();
        textures.push_back(texture);
    }
    const bool planning = GlFramePlanning();
    // Two frames in a row for each seed: the second starts from the state the first left.
    for (const uint32_t seed : {1u, 2u, 3u}) {
        // Indexed by planned, then by frame.
        std::vector<uint32_t> pixels[2][2];
        for (const bool planned : {false, true}) {
            SetGlFramePlanning(planned);
            for (int frame = 0; frame < 2; ++frame) {
                ASSERT_TRUE(device.BeginScene());
                // Seed 1 gives 10 and 11, seed 2 gives 20 and 21, the same in both modes. Only
                // frame 0 sets its states, so the pair must be drawn in this order with nothing
                // between.
                RecordBusyFrame(device, textures, seed * 10 + frame, frame == 0);
                device.EndScene();
                pixels[planned][frame] = DrawnPixels(device);
            }
        }
        for (int frame = 0; frame < 2; ++frame) {
            const auto& plain = pixels[0][frame];
            const auto& planned = pixels[1][frame];
            ASSERT_EQ(plain.size(), planned.size());
            int differ = 0;
            for (size_t i = 0; i < plain.size(); ++i)
                differ += plain[i] != planned[i];
            EXPECT_EQ(differ, 0) << "seed " << seed << ", frame " << frame;
            // Two blank read-backs would also be equal; finding the clear colour on more than 1000
            // pixels shows that a real frame came back.
            EXPECT_GT(std::count(plain.begin(), plain.end(), 0xFF203040u), 1000) << "the frame shows its clear colour";
        }
    }
    SetGlFramePlanning(planning);
}

}  // namespace

namespace {

// The backend holds no texture of a frame it has drawn: an owner that lets go of one frees it.
TEST(FramePlanPixels, ATextureLetGoAfterItsFrameIsFreed) {
    SKYVAULT_REQUIRE_GL(gl);
    Device& device = *gl.device;
    for (const bool planned : {false, true}) {
        const bool planning = GlFramePlanning();
        SetGlFramePlanning(planned);
        // Each mode has its own colour, so the second round cannot pass on a picture left by the
        // first.
        TextureRef texture = SolidTexture(planned ? 0xFF00FF00u : 0xFFFF0000u);
        const std::weak_ptr<Texture> watched = texture;
        ASSERT_TRUE(device.BeginScene());
        GameDefaults(device);
        device.Clear(kClearTarget | kClearZBuffer, 0xFF000000u, 1.0f, 0);
        // Moved, not copied: a reference still held by the test would keep the texture alive and
        // the check below would fail.
        device.SetTexture(0, std::move(texture));
        DrawQuad(device, 10, 10, 30, 30, 0xFFFFFFFFu);  // the frame ends with it set
        device.EndScene();
        const auto pixels = DrawnPixels(device);
        // Pixel (20, 20) lies inside the quad, and an opaque texel times white is the texel
        // itself. This shows the texture was really used before its release is checked.
        EXPECT_EQ(pixels[20 * 640 + 20], planned ? 0xFF00FF00u : 0xFFFF0000u);
        // Must come after the read-back, which waits for the frame to be drawn. Nothing unsets the
        // texture, so it expires only if device, recording and backend have all let go of it.
        EXPECT_TRUE(watched.expired()) << (planned ? "planned" : "call by call");
        SetGlFramePlanning(planning);
    }
}

}  // namespace
