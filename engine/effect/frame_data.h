#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/util/handle_manager.h"

// The textures of a pattern owner (an effect pool, a fighter); a frame's texture index selects
// from it.
using TextureList = std::vector<ManagedHandle>;

// The render block of a kind-2 frame. Scale and rotations are baked into the sprite's corners
// when the frame is applied; blend mode and colour are used when it is drawn.
struct FrameRenderState {
    int32_t blendMode = 1;  // CRenderer blend mode: 1 alpha, 2 additive, 3 subtractive
    uint32_t colour = 0xFFFFFFFFu;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotationX = 0.0f;  // degrees
    float rotationY = 0.0f;
    float rotationZ = 0.0f;
};

// Render kinds of a frame.
enum FrameRenderKind : uint8_t {
    kRenderDoubleSize = 0,  // shown at twice its stored size, alpha blended, in the object's colour
    kRenderStoredSize = 1,  // at its stored size, likewise
    kRenderWithBlock = 2,   // with the render block
};

// One animation frame. Fighters extend it with their attack data.
struct FrameData {
    FrameData() = default;
    // A copy owns a copy of the render block, so frames can be copied without sharing it.
    FrameData(const FrameData& other);
    FrameData& operator=(const FrameData& other);
    FrameData(FrameData&&) noexcept = default;
    FrameData& operator=(FrameData&&) noexcept = default;
    virtual ~FrameData() = default;

    int16_t offsetX = 0;  // the anchor: the point of the picture drawn at the object's position
    int16_t offsetY = 0;  // downward
    int16_t duration = 0;  // steps the frame is shown; below 1 counts as 1
    int16_t textureIndex = 0;
    int16_t rectX = 0;
    int16_t rectY = 0;
    int16_t rectWidth = 0;
    int16_t rectHeight = 0;
    uint8_t renderKind = kRenderDoubleSize;
    std::unique_ptr<FrameRenderState> renderState;  // present only for kRenderWithBlock
};

// One sequence of an action. The sequences of an action form a circular chain: the first has no
// previous link, the last links back to the first (a single sequence to itself).
struct PatternData {
    virtual ~PatternData() = default;

    std::vector<FrameData> frames;
    uint8_t loop = 0;  // non-zero: repeats for ever; 0: ends after its last frame
    PatternData* previous = nullptr;
    PatternData* next = nullptr;
};
