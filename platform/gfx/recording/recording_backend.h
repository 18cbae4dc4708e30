#pragma once

#include <atomic>
#include <mutex>

#include "platform/gfx/backend.h"

namespace platform::gfx {

// Runs frames without drawing: it keeps the last frame handed over, so tests can assert on what
// was drawn, and costs nothing in headless runs.
class RecordingBackend : public Backend {
public:
    bool IsBusy() override { return holding_; }
    bool Submit(CommandList& frame) override;
    bool ReadBackBuffer(std::vector<uint32_t>&) override { return false; }

    // Tests: act as a render thread that still holds the previous frame.
    void SetHolding(bool holding) { holding_ = holding; }
    int FramesPresented() const { return framesPresented_; }
    // The last frame handed over (read it while no other thread presents).
    const CommandList& LastFrame() const { return lastFrame_; }

private:
    std::atomic<bool> holding_{false};
    std::atomic<int> framesPresented_{0};
    CommandList lastFrame_;
};

}  // namespace platform::gfx
