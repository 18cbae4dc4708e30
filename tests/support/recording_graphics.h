#pragma once

#include <algorithm>
#include <vector>

#include "engine/gfx/graphics_device.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "platform/gfx/recording/recording_backend.h"

namespace test_support {

// Puts a recording device behind the engine's graphics singletons for one test and takes it
// away afterwards, so tests can assert on the device calls the engine made.
class RecordingGraphics {
public:
    RecordingGraphics();
    ~RecordingGraphics();

    platform::gfx::Device& Device() { return *GraphicsDevice::Device(); }
    platform::gfx::RecordingBackend& Backend() { return *backend_; }
    const std::vector<platform::gfx::Command>& Commands() { return Device().Recorded().commands; }
    // Forgets what was recorded so far.
    void Forget() { Device().DiscardRecorded(); }
    // The render-state writes recorded so far, as (state, value) pairs.
    std::vector<std::pair<uint32_t, uint32_t>> RenderStates();
    // The vertices of every draw recorded so far, of the given type.
    template <typename Vertex>
    std::vector<std::vector<Vertex>> Draws() {
        std::vector<std::vector<Vertex>> draws;
        const auto& list = Device().Recorded();
        for (const auto& command : list.commands) {
            if (command.op != platform::gfx::Op::Draw || command.stride != sizeof(Vertex))
                continue;
            const auto* first = reinterpret_cast<const Vertex*>(list.VerticesOf(command));
            draws.emplace_back(first, first + command.vertexBytes / sizeof(Vertex));
        }
        return draws;
    }

private:
    platform::gfx::RecordingBackend* backend_ = nullptr;
};

}  // namespace test_support
