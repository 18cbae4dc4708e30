/*
 * Swaps a device with a recording backend into the graphics singletons and takes it out again. The
 * renderer and the texture bindings are reset on both sides of the swap, so no cached state of one
 * device is carried over to another.
 */
#include "recording_graphics.h"

namespace test_support {

RecordingGraphics::RecordingGraphics() {
    auto backend = std::make_unique<platform::gfx::RecordingBackend>();
    // Taken before the move hands ownership to the device; valid only while that device lives.
    backend_ = backend.get();
    GraphicsDevice::Adopt(
        std::make_unique<platform::gfx::Device>(std::move(backend), platform::gfx::BackendKind::Recording));
    CRendererInstance.ResetToInitialState();
    CTextureManagerInstance.ForgetBindings();
    CRendererInstance.Init();
    // Drops what the setup recorded, so a test starts from an empty list.
    Forget();
}

RecordingGraphics::~RecordingGraphics() {
    GraphicsDevice::UnregisterRestore(&CRendererInstance);
    CRendererInstance.ResetToInitialState();
    CTextureManagerInstance.ForgetBindings();
    GraphicsDevice::Release();
}

std::vector<std::pair<uint32_t, uint32_t>> RecordingGraphics::RenderStates() {
    std::vector<std::pair<uint32_t, uint32_t>> states;
    for (const auto& command : Commands()) {
        if (command.op == platform::gfx::Op::SetRenderState)
            states.emplace_back(command.a, command.b);
    }
    return states;
}

}  // namespace test_support
