#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/gfx_types.h"
#include "platform/gfx/texture.h"

namespace platform::gfx {

// One device call as the game thread recorded it; the backends replay these in order.
enum class Op : uint8_t {
    Clear,                 // a = flags, b = ARGB colour, c = stencil, f[0] = z
    SetRenderState,        // a = state, b = value
    SetSamplerState,       // a = sampler, b = state, c = value
    SetTextureStageState,  // a = stage, b = state, c = value
    SetTexture,            // a = stage, texture (may be empty)
    Draw,                  // a = primitive type, b = primitive count, c = fvf, vertex bytes
    SetEffectParam,        // a = EffectParam, f = values
    BeginEffectPass,       // a = EffectProgram, b = pass
    EndEffectPass,
    ResetStates,  // every state back to the device's defaults (after a reset)
};

struct Command {
    Op op{};
    uint32_t a = 0;
    uint32_t b = 0;
    uint32_t c = 0;
    float f[4] = {};
    uint32_t vertexOffset = 0;  // into CommandList::vertices
    uint32_t vertexBytes = 0;
    uint32_t stride = 0;
    TextureRef texture;
};

// The calls of one frame, with the vertex bytes its draws copied.
struct CommandList {
    std::vector<Command> commands;
    std::vector<uint8_t> vertices;

    void Clear() {
        commands.clear();
        vertices.clear();
    }
    const uint8_t* VerticesOf(const Command& command) const { return vertices.data() + command.vertexOffset; }
};

}  // namespace platform::gfx
