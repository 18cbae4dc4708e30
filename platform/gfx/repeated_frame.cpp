#include "platform/gfx/repeated_frame.h"

#include <cstring>

namespace platform::gfx {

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

bool RepeatedFrameCheck::Repeats(const CommandList& frame, int drawableWidth, int drawableHeight) {
    bool same = remembered_ && drawableWidth == width_ && drawableHeight == height_ &&
                frame.commands.size() == calls_.size() && frame.vertices == vertices_;
    for (size_t i = 0; same && i < calls_.size(); ++i)
        same = Same(calls_[i], frame.commands[i]);
    if (!same)
        Remember(frame, drawableWidth, drawableHeight);
    return same;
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
