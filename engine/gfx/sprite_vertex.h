#pragma once

#include <cstdint>

// One corner of a textured quad: pre-transformed position, ARGB colour, texture coordinates.
// Drawn as format 0x144, or as 0x4142 (x, y, z, w) inside a shader pass.
struct SpriteVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
static_assert(sizeof(SpriteVertex) == 28);
