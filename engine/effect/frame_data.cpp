/*
 * Copies frames so that each copy owns its own render block, or none when the source has none.
 */
#include "engine/effect/frame_data.h"

FrameData::FrameData(const FrameData& other)
    : offsetX(other.offsetX),
      offsetY(other.offsetY),
      duration(other.duration),
      textureIndex(other.textureIndex),
      rectX(other.rectX),
      rectY(other.rectY),
      rectWidth(other.rectWidth),
      rectHeight(other.rectHeight),
      renderKind(other.renderKind),
      renderState(other.renderState ? std::make_unique<FrameRenderState>(*other.renderState) : nullptr) {}

// The temporary picks the move assignment, so nothing recurses, and a failed allocation leaves
// this frame unchanged.
FrameData& FrameData::operator=(const FrameData& other) {
    if (this != &other)
        *this = FrameData(other);
    return *this;
}
