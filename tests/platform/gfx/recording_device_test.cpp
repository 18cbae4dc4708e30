/*
 * Checks how a Device gathers calls into a command list when its backend records them, with no
 * window involved. Apart from the first test, each builds the device over a RecordingBackend and
 * keeps a plain pointer to it. Calls made on the device show up in its Recorded() list until
 * Present hands them to the backend, whose LastFrame() then holds them. The tests mostly count
 * operations in one list or the other to see what was kept, handed over or dropped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gfx/device.h"
#include "platform/gfx/recording/recording_backend.h"
#include "support/screen_vertex.h"

using namespace platform::gfx;

namespace {

using Vertex = test_support::ScreenVertex;

// The device takes ownership, so the pointer passed back is good only while the device lives. It
// is fetched before the move, because owned is null afterwards.
std::unique_ptr<Device> MakeRecordingDevice(RecordingBackend*& backend) {
    auto owned = std::make_unique<RecordingBackend>();
    backend = owned.get();
    return std::make_unique<Device>(std::move(owned), BackendKind::Recording);
}

int CountOps(const CommandList& list, Op op) {
    return static_cast<int>(
        std::count_if(list.commands.begin(), list.commands.end(), [op](const Command& c) { return c.op == op; }));
}

TEST(RecordingDevice, WithoutWindowTheAutomaticChoiceRecords) {
    std::string error;
    auto device = Device::Create({}, &error);
    ASSERT_TRUE(device) << error;
    EXPECT_EQ(device->Kind(), BackendKind::Recording);
}

TEST(RecordingDevice, PresentHandsTheFrameOverAndABusyBackendRefusesScenes) {
    RecordingBackend* backend = nullptr;
    auto device = MakeRecordingDevice(backend);
    Vertex quad[4] = {};
    ASSERT_TRUE(device->BeginScene());
    EXPECT_FALSE(device->BeginScene());  // scenes do not nest
    device->SetFvf(kFvfSprite);
    device->DrawPrimitiveUp(PrimitiveType::TriangleStrip, 2, quad, sizeof(Vertex));
    device->EndScene();
    EXPECT_TRUE(device->Present());
    EXPECT_EQ(backend->FramesPresented(), 1);
    EXPECT_EQ(CountOps(backend->LastFrame(), Op::Draw), 1);
    EXPECT_TRUE(device->Recorded().commands.empty());

    // A holding backend makes both BeginScene and Present return false, and scenes open again as
    // soon as it lets go.
    backend->SetHolding(true);
    EXPECT_FALSE(device->BeginScene());
    EXPECT_FALSE(device->Present());
    backend->SetHolding(false);
    EXPECT_TRUE(device->BeginScene());
    device->EndScene();
}

TEST(RecordingDevice, DrawsTheDeviceCannotRunAreIgnored) {
    RecordingBackend* backend = nullptr;
    auto device = MakeRecordingDevice(backend);
    Vertex quad[4] = {};
    device->SetFvf(0x12);  // no such format
    device->DrawPrimitiveUp(PrimitiveType::TriangleStrip, 2, quad, sizeof(Vertex));
    device->SetFvf(kFvfSprite);
    device->DrawPrimitiveUp(PrimitiveType::TriangleStrip, 2, quad, 20);  // wrong stride
    device->DrawPrimitiveUp(PrimitiveType::TriangleStrip, 0, quad, sizeof(Vertex));
    device->DrawPrimitiveUp(PrimitiveType::TriangleStrip, 2, nullptr, sizeof(Vertex));
    // The list holds no commands at all, so the two SetFvf calls leave no entry of their own
    // either.
    EXPECT_TRUE(device->Recorded().commands.empty());
}

// A frame that was never presented must not grow the recording for ever: a clear that hides its
// draws drops them and keeps the states.
TEST(RecordingDevice, ClearDropsDrawsOfAFrameThatWasNeverPresented) {
    RecordingBackend* backend = nullptr;
    auto device = MakeRecordingDevice(backend);
    Vertex quad[4] = {};
    device->SetFvf(kFvfSprite);
    device->SetRenderState(kRsAlphaBlendEnable, 1);
    device->DrawPrimitiveUp(PrimitiveType::TriangleStrip, 2, quad, sizeof(Vertex));
    device->Clear(kClearTarget | kClearZBuffer, 0, 1.0f, 0);
    EXPECT_EQ(CountOps(device->Recorded(), Op::Draw), 0);
    EXPECT_EQ(CountOps(device->Recorded(), Op::SetRenderState), 1);
    EXPECT_TRUE(device->Recorded().vertices.empty());

    // A draw that may have written the stencil survives a clear that keeps the stencil.
    device->SetRenderState(kRsStencilEnable, 1);
    device->DrawPrimitiveUp(PrimitiveType::TriangleStrip, 2, quad, sizeof(Vertex));
    device->SetRenderState(kRsStencilEnable, 0);
    // The stencil is off again by now, so the draw is kept for the state it was made under, not
    // for the state at the clear.
    device->Clear(kClearTarget | kClearZBuffer, 0, 1.0f, 0);
    EXPECT_EQ(CountOps(device->Recorded(), Op::Draw), 1);
    device->Clear(kClearTarget | kClearZBuffer | kClearStencil, 0, 1.0f, 0);
    EXPECT_EQ(CountOps(device->Recorded(), Op::Draw), 0);
}

}  // namespace
