#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/command_list.h"
#include "platform/gfx/gfx_types.h"

namespace platform::gfx {

// Remembers the frame last drawn, to tell whether the next one would draw the same picture: the
// same calls with the same values and vertex bytes, into a drawable of the same size, with the
// same textures, each still alive and unchanged since. A screen that stands still (a menu nobody
// touches) then need not be drawn again every tick. A picture that only drifts, nothing changed
// but the screen positions of its vertices, each less than kDriftPixels from where it was drawn,
// counts as the same too: a title's backdrop scrolling a fifth of a pixel a tick is drawn again
// once it has come a pixel. A draw that has come to rest (its vertices submitted the same, to the
// byte, kRestFrames times in a row) is drawn exactly where it rests, so that a gliding cursor that
// stops less than a pixel from where it was last drawn ends where a whole redraw puts it (a draw
// that moves only every other tick is not at rest). Holds no texture alive: a texture released
// meanwhile makes the next frame differ.
//
// A frame that differs from the one remembered only in where some of its screen-space draws lie
// (a gear turning over a still menu) changes only the pixels those draws covered or cover now:
// Compare tells the few back-buffer rectangles that hold them, so that only they need drawing
// again, over the picture remembered.
class RepeatedFrameCheck {
public:
    static constexpr float kDriftPixels = 1.0f;
    static constexpr uint8_t kRestFrames = 8;
    // At most this many rectangles; nearby ones are joined to keep to it.
    static constexpr size_t kMaxRegions = 4;
    // Past this share of the back buffer, the rectangles are not worth their extra passes.
    static constexpr int kMaxRegionPixels = kBackBufferWidth * kBackBufferHeight * 3 / 4;

    // Back-buffer pixels [left, right) x [top, bottom), the top row 0.
    struct Region {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        int Area() const { return (right - left) * (bottom - top); }
    };
    enum class Change {
        Repeats,    // the picture remembered (the same, or drifted less than kDriftPixels)
        InRegions,  // every pixel outside `regions` stays as the remembered frame drew it
        Whole,      // anything may differ
    };

    // How the frame differs from the one remembered; a frame that does not repeat is remembered
    // in its place. `regions` is filled for InRegions; a draw of such a frame that has only
    // drifted less than kDriftPixels is put back where it was drawn (its vertices in `frame`), so
    // that it is drawn again once it has come a pixel.
    Change Compare(CommandList& frame, int drawableWidth, int drawableHeight, std::vector<Region>& regions);
    // True when the frame shows the picture remembered; otherwise the frame is remembered in its
    // place.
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
    // Counts, for each draw of the frame, the frames its vertices have been submitted unchanged.
    void CountRest(const CommandList& frame);
    bool AtRest(size_t command) const { return command < restFrames_.size() && restFrames_[command] >= kRestFrames; }
    // The rectangles holding every pixel that the draws whose vertices changed covered then or
    // cover now; false when a changed draw has no screen-space positions to bound it, or the
    // rectangles would cover too much. A frame is a picture of its own, as for a repeat: one that
    // draws without clearing first covers the screen (the back buffer is not kept for it).
    bool ChangedRegions(CommandList& frame, std::vector<Region>& regions) const;
    // The draw's vertices are the remembered ones but for screen positions that have moved less
    // than kDriftPixels on either axis.
    bool DrawDriftedOnly(const CommandList& frame, const Command& command) const;
    void Remember(const CommandList& frame, int drawableWidth, int drawableHeight);

    std::vector<Call> calls_;
    std::vector<uint8_t> vertices_;
    std::vector<uint8_t> drifted_;      // the frame's vertices with the drifted positions put back
    std::vector<uint8_t> submitted_;    // the last frame's vertices as it was submitted
    std::vector<uint8_t> restFrames_;   // per command: frames its vertices stood as submitted
    int width_ = 0;
    int height_ = 0;
    bool remembered_ = false;
};

}  // namespace platform::gfx
