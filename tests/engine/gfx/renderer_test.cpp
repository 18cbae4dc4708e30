/*
 * Drives the global renderer against a recording backend and compares the exact commands that
 * reach the device. The renderer caches its states and outlives a test, so a test first brings it
 * to a known mode, then calls Forget to drop the commands recorded so far, and only then makes the
 * call under test. Further tests cover passes skipped while the lock or the render thread is busy,
 * presenting, the state after a device reset, and the vertices of rectangles.
 */
#include "engine/gfx/renderer.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/recording_graphics.h"

using namespace platform::gfx;
using test_support::RecordingGraphics;

namespace {

using StateWrites = std::vector<std::pair<uint32_t, uint32_t>>;

// Every pair of cached and new blend mode: only the states whose row differs reach the device,
// and the device ends up with the new mode's row.
TEST(Renderer, BlendTransitionsWriteOnlyTheStatesThatDiffer) {
    RecordingGraphics graphics;
    for (int from = 0; from <= 4; ++from) {
        for (int to = 0; to <= 4; ++to) {
            // Going through mode 0 makes the next mode write its whole row, so the device holds
            // the row of from whatever the previous iteration left behind.
            CRendererInstance.SetBlendMode(0);
            CRendererInstance.SetBlendMode(from);
            graphics.Forget();
            CRendererInstance.SetBlendMode(to);
            StateWrites expected;
            // A repeated mode and mode 0 expect no writes. From mode 0 no row counts as known, so
            // all three states are expected; otherwise a state is expected just where the two rows
            // differ.
            if (to != from && to != 0) {
                const BlendStates& a = kBlendModeTable[from];
                const BlendStates& b = kBlendModeTable[to];
                if (from == 0 || a.blendOp != b.blendOp)
                    expected.emplace_back(kRsBlendOp, b.blendOp);
                if (from == 0 || a.srcBlend != b.srcBlend)
                    expected.emplace_back(kRsSrcBlend, b.srcBlend);
                if (from == 0 || a.destBlend != b.destBlend)
                    expected.emplace_back(kRsDestBlend, b.destBlend);
            }
            // The comparison covers order as well as content: operation, then source, then
            // destination.
            EXPECT_EQ(graphics.RenderStates(), expected) << "from " << from << " to " << to;
            EXPECT_EQ(CRendererInstance.BlendMode(), to);
        }
    }
}

TEST(Renderer, BlendTransitionsNamedByTheDesign) {
    RecordingGraphics graphics;
    struct Case {
        int from, to;
        StateWrites writes;
    };
    // These writes are spelled out by hand, so a wrong row in kBlendModeTable fails here, while
    // the test above takes its expectations from that same table and would not notice. For
    // example, 4 to 1 leaves the blend operation alone and writes the two factors.
    const Case cases[] = {
        {2, 3, {{kRsBlendOp, kBlendOpRevSubtract}}},
        {0, 3, {{kRsBlendOp, kBlendOpRevSubtract}, {kRsSrcBlend, kBlendSrcAlpha}, {kRsDestBlend, kBlendOne}}},
        {1, 2, {{kRsDestBlend, kBlendOne}}},
        {4, 1, {{kRsSrcBlend, kBlendSrcAlpha}, {kRsDestBlend, kBlendInvSrcAlpha}}},
        {3, 4, {{kRsBlendOp, kBlendOpAdd}, {kRsSrcBlend, kBlendZero}, {kRsDestBlend, kBlendSrcColor}}},
    };
    for (const Case& c : cases) {
        CRendererInstance.SetBlendMode(0);
        CRendererInstance.SetBlendMode(c.from);
        graphics.Forget();
        CRendererInstance.SetBlendMode(c.to);
        EXPECT_EQ(graphics.RenderStates(), c.writes) << c.from << " -> " << c.to;
    }
    // Mode 0 writes nothing and makes the next mode write all three states.
    CRendererInstance.SetBlendMode(2);
    graphics.Forget();
    CRendererInstance.SetBlendMode(0);
    EXPECT_TRUE(graphics.RenderStates().empty());
    CRendererInstance.SetBlendMode(2);
    EXPECT_EQ(graphics.RenderStates().size(), 3u);
}

// Copies the sampler commands out in the order they were recorded, so the result stays valid after
// a later Forget.
std::vector<Command> SamplerWrites(RecordingGraphics& graphics) {
    std::vector<Command> writes;
    for (const auto& command : graphics.Commands())
        if (command.op == Op::SetSamplerState)
            writes.push_back(command);
    return writes;
}

TEST(Renderer, FilterModeIsFilteredByTheCacheButUnknownModesOnlyStored) {
    RecordingGraphics graphics;
    CRendererInstance.SetFilterMode(1);
    EXPECT_EQ(SamplerWrites(graphics).size(), 3u);
    graphics.Forget();
    CRendererInstance.SetFilterMode(1);
    EXPECT_TRUE(SamplerWrites(graphics).empty());
    // Mode 5 sends nothing but still replaces the cached mode. Going back to mode 1 must therefore
    // write its three sampler states again, even though the device has not been told anything else
    // in between.
    CRendererInstance.SetFilterMode(5);
    EXPECT_TRUE(SamplerWrites(graphics).empty());
    CRendererInstance.SetFilterMode(1);
    const auto writes = SamplerWrites(graphics);
    ASSERT_EQ(writes.size(), 3u);
    for (const auto& write : writes)
        EXPECT_EQ(write.c, static_cast<uint32_t>(kFilterPoint));
}

TEST(Renderer, StencilModesDriveTheMaskTrick) {
    RecordingGraphics graphics;
    // This is the depth state that the stencil modes have to bring back after changing it: depth
    // test off, depth writes on, less-or-equal.
    CRendererInstance.SetZMode(0, 1);
    CRendererInstance.SetZFunc(kCmpLessEqual);
    struct Case {
        int mode;
        uint8_t reference;
        StateWrites writes;
    };
    // The rows run in order on one renderer, so each starts from what the row before left. Mode 1
    // turns the stencil on and makes the depth test fail for every pixel, mode 2 makes that
    // failure store the reference, and mode 3 restores the depth states and draws where the
    // reference is greater than the stored value. Mode 1 with reference 0 ends the sequence: it
    // writes the depth states again, although mode 3 has already restored them, and then turns the
    // stencil off.
    const Case cases[] = {
        {1, 7, {{kRsStencilEnable, 1}, {kRsZEnable, 1}, {kRsZWriteEnable, 0}, {kRsZFunc, kCmpNever}}},
        {2, 7, {{kRsStencilFunc, kCmpAlways}, {kRsStencilRef, 7}, {kRsStencilZFail, kStencilReplace}}},
        {3,
         7,
         {{kRsZEnable, 0},
          {kRsZWriteEnable, 1},
          {kRsZFunc, kCmpLessEqual},
          {kRsStencilFunc, kCmpGreater},
          {kRsStencilRef, 7}}},
        {1, 0, {{kRsZEnable, 0}, {kRsZWriteEnable, 1}, {kRsZFunc, kCmpLessEqual}, {kRsStencilEnable, 0}}},
        {9, 7, {}},
    };
    for (const Case& c : cases) {
        graphics.Forget();
        CRendererInstance.SetStencilMode(c.mode, c.reference);
        EXPECT_EQ(graphics.RenderStates(), c.writes) << "mode " << c.mode << " reference " << int(c.reference);
        // An unknown mode such as 9 writes nothing, yet the mode and its reference are stored.
        EXPECT_EQ(CRendererInstance.StencilMode(), c.mode);
        EXPECT_EQ(CRendererInstance.StencilReference(), c.reference);
    }
    graphics.Forget();
    // Mode 4 issues a single clear that fills the stencil with the reference and touches no render
    // state.
    CRendererInstance.SetStencilMode(4, 9);
    ASSERT_EQ(graphics.Commands().size(), 1u);
    EXPECT_EQ(graphics.Commands()[0].op, Op::Clear);
    EXPECT_EQ(graphics.Commands()[0].a, static_cast<uint32_t>(kClearStencil));
    EXPECT_EQ(graphics.Commands()[0].c, 9u);
}

// A pass that finds the device lock taken (a loader creating a texture) is skipped at once.
TEST(Renderer, BusyDeviceLockSkipsThePass) {
    RecordingGraphics graphics;
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    std::thread loader([&] {
        CScopedLock guard(GraphicsDevice::Lock());
        held = true;
        while (!release)
            std::this_thread::yield();
    });
    // Without this wait BeginScene could run before the loader has taken the lock, and the test
    // would prove nothing.
    while (!held)
        std::this_thread::yield();
    // The loader lets go only after this call returns, so a BeginScene that waited for the lock
    // would hang here instead of failing.
    EXPECT_FALSE(CRendererInstance.BeginScene());
    release = true;
    loader.join();
    ASSERT_TRUE(CRendererInstance.BeginScene());
    CRendererInstance.EndScene();
}

// The render thread still holds the last frame: the pass is skipped and the lock is not kept.
TEST(Renderer, BusyRenderThreadSkipsThePassWithoutKeepingTheLock) {
    RecordingGraphics graphics;
    graphics.Backend().SetHolding(true);
    EXPECT_FALSE(CRendererInstance.BeginScene());
    bool lockFree = false;
    // The lock is probed from a second thread because a lock that its owner may enter again would
    // let this thread in even if BeginScene had kept it.
    std::thread other([&] {
        lockFree = GraphicsDevice::Lock().TryEnter();
        if (lockFree)
            GraphicsDevice::Lock().Leave();
    });
    other.join();
    EXPECT_TRUE(lockFree);
}

TEST(Renderer, PresentOnlyAPendingFrameAndKeepItPendingWhileBusy) {
    RecordingGraphics graphics;
    EXPECT_FALSE(CRendererInstance.Present());
    CRendererInstance.SetFramePending(true);
    graphics.Backend().SetHolding(true);
    // A refused Present must leave the pending flag set, so that a later call can still show the
    // same frame. Of the three calls in this test, one reaches the backend.
    EXPECT_FALSE(CRendererInstance.Present());
    EXPECT_TRUE(CRendererInstance.FramePending());
    graphics.Backend().SetHolding(false);
    EXPECT_TRUE(CRendererInstance.Present());
    EXPECT_FALSE(CRendererInstance.FramePending());
    EXPECT_EQ(graphics.Backend().FramesPresented(), 1);
}

TEST(Renderer, ResetReappliesTheCachedStatesAndEmptiesTheStages) {
    RecordingGraphics graphics;
    CRendererInstance.SetAlphaMode(1, 1);
    CRendererInstance.SetZMode(0, 0);
    CRendererInstance.SetZFunc(kCmpLessEqual);
    CRendererInstance.SetFilterMode(2);
    CRendererInstance.SetBlendMode(3);
    CRendererInstance.SetCullMode(1);
    // Stencil mode 2 is set so that its loss can be seen: after the reset the mode reads 0 and its
    // stencil states are missing from the expected writes.
    CRendererInstance.SetStencilMode(2, 4);
    const ManagedHandle texture = CTextureManagerInstance.CreateBlank(8, 8, TextureFormat::A8R8G8B8);
    CTextureManagerInstance.Bind(texture, 0);
    graphics.Forget();

    ASSERT_TRUE(GraphicsDevice::Reset());

    EXPECT_EQ(CRendererInstance.BlendMode(), 3);
    EXPECT_EQ(CRendererInstance.FilterMode(), 2);
    EXPECT_EQ(CRendererInstance.CullMode(), 1);
    EXPECT_EQ(CRendererInstance.AlphaBlend(), 1);
    EXPECT_EQ(CRendererInstance.AlphaTest(), 1);
    EXPECT_EQ(CRendererInstance.StencilMode(), 0);  // not re-applied
    EXPECT_EQ(CTextureManagerInstance.BoundHandle(0), 0u);
    const auto& commands = graphics.Commands();
    // The device forgot its states first, then every cached state came back.
    auto reset =
        std::find_if(commands.begin(), commands.end(), [](const Command& c) { return c.op == Op::ResetStates; });
    ASSERT_NE(reset, commands.end());
    StateWrites after;
    int emptiedStages = 0;
    bool stencilCleared = false;
    // Counting starts at the ResetStates command, because states written before it would be
    // forgotten by the device again.
    for (auto it = reset; it != commands.end(); ++it) {
        if (it->op == Op::SetRenderState)
            after.emplace_back(it->a, it->b);
        // A SetTexture command without a texture empties a stage; eight of them are expected,
        // although the test bound a texture to stage 0 alone.
        if (it->op == Op::SetTexture && !it->texture)
            ++emptiedStages;
        if (it->op == Op::Clear && it->a == kClearStencil && it->c == 0)
            stencilCleared = true;
    }
    EXPECT_EQ(emptiedStages, 8);
    EXPECT_TRUE(stencilCleared);
    // The order is part of the check. Alpha mode (1, 1) expands to four writes, blend mode 3 to
    // its full row because the device no longer holds any of it, and the stencil mask comes last.
    const StateWrites expected = {{kRsAlphaBlendEnable, 1},
                                  {kRsAlphaTestEnable, 1},
                                  {kRsAlphaRef, 1},
                                  {kRsAlphaFunc, kCmpGreaterEqual},
                                  {kRsZEnable, 0},
                                  {kRsZWriteEnable, 0},
                                  {kRsZFunc, kCmpLessEqual},
                                  {kRsBlendOp, kBlendOpRevSubtract},
                                  {kRsSrcBlend, kBlendSrcAlpha},
                                  {kRsDestBlend, kBlendOne},
                                  {kRsCullMode, kCullNone},
                                  {kRsStencilMask, 255}};
    EXPECT_EQ(after, expected);
    CTextureManagerInstance.Release(texture);
}

// Draws hands the recorded vertices back as this type, so its fields must match the order and size
// of what DrawRect submits.
struct LineVertex {
    float x, y, z, rhw;
    uint32_t color;
};

TEST(Renderer, RectanglesAreFourLinesOrOneQuadOnTheHalfPixel) {
    RecordingGraphics graphics;
    CRendererInstance.DrawRect(10, 20, 30, 40, 0xFF112233u, false);
    auto lines = graphics.Draws<LineVertex>();
    ASSERT_EQ(lines.size(), 4u);
    // Each row is one line as x, y, x, y: the left, right, top and bottom edges. The third and
    // fourth arguments of DrawRect are the right and bottom edges, not a size, so 30 gives 30 -
    // 0.5 = 29.5.
    const float expected[4][4] = {{9.5f, 19.5f, 9.5f, 39.5f},
                                  {29.5f, 19.5f, 29.5f, 39.5f},
                                  {9.5f, 19.5f, 29.5f, 19.5f},
                                  {9.5f, 39.5f, 29.5f, 39.5f}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(lines[i].size(), 2u);
        EXPECT_EQ(lines[i][0].x, expected[i][0]) << i;
        EXPECT_EQ(lines[i][0].y, expected[i][1]) << i;
        EXPECT_EQ(lines[i][1].x, expected[i][2]) << i;
        EXPECT_EQ(lines[i][1].y, expected[i][3]) << i;
        EXPECT_EQ(lines[i][0].color, 0xFF112233u);
    }
    graphics.Forget();
    CRendererInstance.DrawRect(0, 0, 640, 480, 0x80000000u, true);
    auto quads = graphics.Draws<LineVertex>();
    ASSERT_EQ(quads.size(), 1u);
    ASSERT_EQ(quads[0].size(), 4u);
    // Vertex 3 is the bottom right corner, so a filled rectangle over the whole picture ends at
    // 640 - 0.5 and 480 - 0.5.
    EXPECT_EQ(quads[0][3].x, 639.5f);
    EXPECT_EQ(quads[0][3].y, 479.5f);
    EXPECT_EQ(quads[0][0].z, 0.5f);
    // Untextured: stage 0 is emptied first.
    const auto& first = graphics.Commands().front();
    EXPECT_EQ(first.op, Op::SetTexture);
    EXPECT_FALSE(first.texture);
}

}  // namespace
