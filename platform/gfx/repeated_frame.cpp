#include "platform/gfx/repeated_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::gfx {

namespace {

// The bits of a vertex format that say how its position is given.
constexpr uint32_t kFvfPositionMask = 0x400E;

}  // namespace

bool RepeatedFrameCheck::Same(const Call& call, const Command& command) {
    if (call.op != command.op || call.a != command.a || call.b != command.b || call.c != command.c ||
        std::memcmp(call.f, command.f, sizeof call.f) != 0 || call.vertexOffset != command.vertexOffset ||
        call.vertexBytes != command.vertexBytes || call.stride != command.stride)
        return false;
    const std::shared_ptr<Texture> texture = call.texture.lock();
    if (texture != command.texture)
        return false;
    // A texture drawn again after new pixels were written into it shows another picture.
    return !texture || texture->Version() == call.textureVersion;
}

bool RepeatedFrameCheck::VerticesDriftedOnly(const CommandList& frame) {
    drifted_ = frame.vertices;
    for (const Command& command : frame.commands) {
        // Only pre-transformed vertices hold screen positions (x, y first).
        if (command.op != Op::Draw || (command.c & kFvfPositionMask) != kFvfXyzrhw ||
            command.stride < 2 * sizeof(float))
            continue;
        const size_t end = std::min<size_t>(size_t{command.vertexOffset} + command.vertexBytes, drifted_.size());
        for (size_t at = command.vertexOffset; at + command.stride <= end; at += command.stride) {
            float now[2];
            float then[2];
            std::memcpy(now, drifted_.data() + at, sizeof now);
            std::memcpy(then, vertices_.data() + at, sizeof then);
            if (!(std::fabs(now[0] - then[0]) < kDriftPixels && std::fabs(now[1] - then[1]) < kDriftPixels))
                return false;
            std::memcpy(drifted_.data() + at, then, sizeof then);
        }
    }
    return drifted_ == vertices_;
}

bool RepeatedFrameCheck::Repeats(const CommandList& frame, int drawableWidth, int drawableHeight) {
    bool same = remembered_ && drawableWidth == width_ && drawableHeight == height_ &&
                frame.commands.size() == calls_.size() && frame.vertices.size() == vertices_.size();
    for (size_t i = 0; same && i < calls_.size(); ++i)
        same = Same(calls_[i], frame.commands[i]);
    const bool repeats = same && (frame.vertices == vertices_ || VerticesDriftedOnly(frame));
    if (!repeats)
        Remember(frame, drawableWidth, drawableHeight);
    return repeats;
}

void RepeatedFrameCheck::Remember(const CommandList& frame, int drawableWidth, int drawableHeight) {
    calls_.resize(frame.commands.size());
    for (size_t i = 0; i < calls_.size(); ++i) {
        const Command& command = frame.commands[i];
        Call& call = calls_[i];
        call.op = command.op;
        call.a = command.a;
        call.b = command.b;
        call.c = command.c;
        std::memcpy(call.f, command.f, sizeof call.f);
        call.vertexOffset = command.vertexOffset;
        call.vertexBytes = command.vertexBytes;
        call.stride = command.stride;
        call.texture = command.texture;
        call.textureVersion = command.texture ? command.texture->Version() : 0;
    }
    vertices_ = frame.vertices;
    width_ = drawableWidth;
    height_ = drawableHeight;
    remembered_ = true;
}

void RepeatedFrameCheck::Forget() {
    remembered_ = false;
    calls_.clear();
    vertices_.clear();
}

}  // namespace platform::gfx
