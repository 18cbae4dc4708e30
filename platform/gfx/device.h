#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/backend.h"
#include "platform/gfx/command_list.h"
#include "platform/gfx/gfx_types.h"
#include "platform/gfx/texture.h"

namespace platform {
class Window;
}

namespace platform::gfx {

enum class BackendKind {
    Automatic,  // OpenGL when the device gets a window, the recording backend without one
    OpenGL,
    Recording,
};

// The process-wide choice for devices created with BackendKind::Automatic (tests pick here;
// game code never knows which backend runs).
void SelectBackend(BackendKind kind);
BackendKind SelectedBackend();

struct DeviceParams {
    Window* window = nullptr;  // the OpenGL backend draws into it
    bool vsync = false;
    BackendKind kind = BackendKind::Automatic;
};

// The drawing device. The thread that holds a scene records calls into a frame; Present hands the
// frame to the backend, which replays it (OpenGL: on its render thread, which owns the context).
// Nothing here waits for the display.
class Device {
public:
    // Null with a reason when the backend cannot start (no GL 3.3 context, no window).
    static std::unique_ptr<Device> Create(const DeviceParams& params, std::string* error);
    explicit Device(std::unique_ptr<Backend> backend, BackendKind kind);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    BackendKind Kind() const { return kind_; }

    // False when the backend still holds the previous frame: the pass is skipped.
    bool BeginScene();
    void EndScene();
    bool InScene() const { return inScene_; }
    // Hands the recorded frame over without waiting; false when the backend is still busy (the
    // frame stays recorded for a later try).
    bool Present();

    void Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil);
    void SetRenderState(RenderState state, uint32_t value);
    void SetSamplerState(uint32_t sampler, SamplerState state, uint32_t value);
    void SetTextureStageState(uint32_t stage, TextureStageState state, uint32_t value);
    void SetTexture(uint32_t stage, TextureRef texture);
    void SetFvf(uint32_t fvf) { fvf_ = fvf; }
    uint32_t Fvf() const { return fvf_; }
    // Copies the vertices; a format, stride or count the device cannot draw is ignored.
    void DrawPrimitiveUp(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride);

    void SetEffectParam(EffectParam param, const float values[4]);
    void BeginEffectPass(EffectProgram program, uint32_t pass);
    void EndEffectPass();

    // The reset after a mode change: every state goes back to the device's defaults, as a
    // Direct3D reset leaves them; the owner re-applies what it needs.
    void ResetStates();

    // For tests and tools: what has been recorded since the last present.
    const CommandList& Recorded() const { return recording_; }
    // Forgets what was recorded (tests only).
    void DiscardRecorded() { recording_.Clear(); }
    Backend& GetBackend() { return *backend_; }
    // Waits for the frames handed over so far and reads the back buffer (ARGB, top row first).
    bool ReadBackBuffer(std::vector<uint32_t>& argb) { return backend_->ReadBackBuffer(argb); }

private:
    Command& Append(Op op);
    void DropDeadDraws();

    std::unique_ptr<Backend> backend_;
    BackendKind kind_;
    CommandList recording_;
    uint32_t fvf_ = 0;
    bool inScene_ = false;
    bool stencilOn_ = false;
    bool stencilDrawn_ = false;  // a recorded draw may have written the stencil buffer
    bool hasDraws_ = false;
};

}  // namespace platform::gfx
