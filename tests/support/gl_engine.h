#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "support/gl_test_device.h"

namespace test_support {

// Puts an OpenGL test device behind the engine's graphics singletons for one test, with the
// game's default drawing states, and takes it away afterwards.
class EngineOnGl {
public:
    explicit EngineOnGl(GlTestDevice& gl);
    ~EngineOnGl();
    EngineOnGl(const EngineOnGl&) = delete;
    EngineOnGl& operator=(const EngineOnGl&) = delete;

    // Presents what was drawn and reads the 640 x 480 picture back (ARGB, top row first).
    std::vector<uint32_t> Frame();

private:
    std::unique_ptr<platform::Window> window_;
};

}  // namespace test_support
