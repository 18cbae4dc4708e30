#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/command_list.h"

namespace platform::gfx {

// What runs the recorded frames: OpenGL on a render thread, or the recording backend.
class Backend {
public:
    virtual ~Backend() = default;
    // True while the backend still holds the previous frame.
    virtual bool IsBusy() = 0;
    // Takes the frame without waiting; false (frame left with the caller) when busy.
    virtual bool Submit(CommandList& frame) = 0;
    // Waits for the frames handed over so far, then reads the 640 x 480 back buffer as ARGB,
    // top row first. False when the backend has no pixels.
    virtual bool ReadBackBuffer(std::vector<uint32_t>& argb) = 0;
};

}  // namespace platform::gfx
