#include "support/recorded_frame.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "battle/battle_manager_base.h"
#include "engine/gfx/renderer.h"
#include "platform/gfx/gfx_types.h"
#include "platform/gfx/recording/recording_backend.h"
#include "support/battle_harness.h"

namespace test_support {

namespace {

constexpr double kScreenPixels = 640.0 * 480.0;

// The pixels a strip's triangles cover, at most its bounding box inside the screen.
double CoveredPixels(const platform::gfx::CommandList& frame, const platform::gfx::Command& draw) {
    const auto type = static_cast<platform::gfx::PrimitiveType>(draw.a);
    if (type != platform::gfx::PrimitiveType::TriangleStrip || draw.stride < 8)
        return 0.0;
    const uint32_t count = platform::gfx::VertexCount(type, draw.b);
    const uint8_t* bytes = frame.VerticesOf(draw);
    auto at = [&](uint32_t i) { return reinterpret_cast<const float*>(bytes + static_cast<size_t>(i) * draw.stride); };
    double triangles = 0.0;
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (uint32_t i = 0; i < count; ++i) {
        left = std::min(left, at(i)[0]);
        right = std::max(right, at(i)[0]);
        top = std::min(top, at(i)[1]);
        bottom = std::max(bottom, at(i)[1]);
        if (i >= 2) {
            const float* a = at(i - 2);
            const float* b = at(i - 1);
            const float* c = at(i);
            triangles += std::abs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) * 0.5;
        }
    }
    const double width = std::clamp(right, 0.0f, 640.0f) - std::clamp(left, 0.0f, 640.0f);
    const double height = std::clamp(bottom, 0.0f, 480.0f) - std::clamp(top, 0.0f, 480.0f);
    return std::min(triangles, width * height);
}

}  // namespace

FrameCost CostOf(const platform::gfx::CommandList& frame) {
    FrameCost cost;
    double pixels = 0.0;
    for (const platform::gfx::Command& command : frame.commands) {
        if (command.op == platform::gfx::Op::Draw) {
            ++cost.draws;
            pixels += CoveredPixels(frame, command);
        } else if (command.op != platform::gfx::Op::Clear) {
            ++cost.stateChanges;
        }
    }
    cost.screens = pixels / kScreenPixels;
    return cost;
}

const platform::gfx::CommandList& DrawBattleFrame(BattleHarness& harness) {
    while (!CRendererInstance.BeginScene())
        std::this_thread::yield();
    // The harness never runs the scene manager's start, and a recorded frame holds only the
    // states set during it: send every cached state again, then the game's defaults, so that the
    // frame replayed alone blends and alpha-tests as the game's own frames do.
    CRendererInstance.OnResetDevice();
    CRendererInstance.SetDrawingDefaults();
    harness.Manager()->Draw();
    CRendererInstance.EndScene();
    CRendererInstance.SetFramePending(true);
    while (!CRendererInstance.Present())
        std::this_thread::yield();
    return harness.Graphics().Backend().LastFrame();
}

}  // namespace test_support
