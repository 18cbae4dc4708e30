#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/command_list.h"

namespace platform::gfx {

// Remembers the frame last drawn, to tell whether the next one would draw the same picture: the
// same calls with the same values and vertex bytes, into a drawable of the same size, with the
// same textures, each still alive and unchanged since. A screen that stands still (a menu nobody
// touches) then need not be drawn again every tick. A picture that only drifts, nothing changed
// but the screen positions of its vertices, each less than kDriftPixels from where it was drawn,
// counts as the same too: a title's backdrop scrolling a fifth of a pixel a tick is drawn again
// once it has come a pixel, as a pixel-exact picture would show it. Holds no texture alive: a
// texture released meanwhile makes the next frame differ.
class RepeatedFrameCheck {
public:
    static constexpr float kDriftPixels = 1.0f;

    // True when the frame shows the picture remembered (the same, or drifted less than
    // kDriftPixels); otherwise the frame is remembered in its place.
    bool Repeats(const CommandList& frame, int drawableWidth, int drawableHeight);
    // The next frame counts as new.
    void Forget();

private:
    struct Call {
        Op op{};
        uint32_t a = 0;
        uint32_t b = 0;
        uint32_t c = 0;
        float f[4] = {};
        uint32_t vertexOffset = 0;
        uint32_t vertexBytes = 0;
        uint32_t stride = 0;
        std::weak_ptr<Texture> texture;
        uint64_t textureVersion = 0;
    };
    static bool Same(const Call& call, const Command& command);
    // The frame's vertex bytes are the remembered ones, but for screen positions that have moved
    // less than kDriftPixels on either axis.
    bool VerticesDriftedOnly(const CommandList& frame);
    void Remember(const CommandList& frame, int drawableWidth, int drawableHeight);

    std::vector<Call> calls_;
    std::vector<uint8_t> vertices_;
    std::vector<uint8_t> drifted_;  // the frame's vertices with the drifted positions put back
    int width_ = 0;
    int height_ = 0;
    bool remembered_ = false;
};

}  // namespace platform::gfx
