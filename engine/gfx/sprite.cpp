/*
 * Turns a rectangle of a texture into a four-vertex strip in screen pixels and hands it to the
 * renderer. Create sets the texture, its coordinates, white corners and the default scale and
 * rotation, so colours and transforms must be set after it. Each draw then rewrites only the
 * corner positions in the shared vertex array, while colours and texture coordinates carry over
 * from draw to draw.
 */
#include "engine/gfx/sprite.h"

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/util/math.h"
#include "platform/gfx/gfx_types.h"

using platform::gfx::PrimitiveType;

void SetQuadCorners(SpriteVertex vertices[4], float left, float top, float right, float bottom) {
    vertices[0].x = left;
    vertices[0].y = top;
    vertices[1].x = right;
    vertices[1].y = top;
    vertices[2].x = left;
    vertices[2].y = bottom;
    vertices[3].x = right;
    vertices[3].y = bottom;
}

void SetQuadUv(SpriteVertex vertices[4], float u0, float v0, float u1, float v1) {
    vertices[0].u = vertices[2].u = u0;
    vertices[1].u = vertices[3].u = u1;
    vertices[0].v = vertices[1].v = v0;
    vertices[2].v = vertices[3].v = v1;
}

// The corners are turned in place, so they must be placed afresh before each call or the angles
// add up.
void RotateQuad(SpriteVertex vertices[4], float x, float y, float degrees) {
    if (degrees == 0.0f)
        return;
    const float c = CosDeg(degrees);
    const float s = SinDeg(degrees);
    for (int i = 0; i < 4; ++i) {
        const float dx = vertices[i].x - x;
        const float dy = vertices[i].y - y;
        // With y pointing down, positive angles turn clockwise: at 90 degrees a corner 10 right of
        // the pivot moves to 10 below it. Both offsets are taken beforehand, because x is
        // overwritten before y is computed.
        vertices[i].x = x + dx * c - dy * s;
        vertices[i].y = y + dx * s + dy * c;
    }
}

void CSpriteBase::SetColor(uint32_t argb) {
    for (SpriteVertex& vertex : vertices)
        vertex.color = argb;
}

void CSpriteBase::SetVertexColors(const uint32_t colors[4]) {
    for (int i = 0; i < 4; ++i)
        vertices[i].color = colors[i];
}

void CSpriteBase::ModulateColor(uint32_t argb) {
    // The first corner's colour is the base for all four, so separate corner colours become one.
    // The product is stored, so repeated calls build on each other.
    SetColor(ModulateArgb(vertices[0].color, argb));
}

void CSpriteBase::DrawQuad(uint32_t fvf) const {
    CRendererInstance.DrawTexturedPrimitive(texture, PrimitiveType::TriangleStrip, 2, vertices, sizeof(SpriteVertex),
                                            fvf);
}

void CSpriteBase::Setup(ManagedHandle newTexture, int32_t pictureWidth, int32_t pictureHeight, float& textureWidth,
                        float& textureHeight) {
    texture = newTexture;
    width = static_cast<float>(pictureWidth);
    height = static_cast<float>(pictureHeight);
    uint32_t sizeX = 0;
    uint32_t sizeY = 0;
    CTextureManagerInstance.GetSize(newTexture, sizeX, sizeY);
    textureWidth = static_cast<float>(sizeX);
    textureHeight = static_cast<float>(sizeY);
    for (SpriteVertex& vertex : vertices) {
        vertex.color = 0xFFFFFFFFu;
        vertex.z = 0.5f;
        vertex.rhw = 1.0f;
    }
}

void CSprite::Create(ManagedHandle newTexture, int32_t x, int32_t y, int32_t newWidth, int32_t newHeight,
                     int32_t newOriginX, int32_t newOriginY) {
    float tw = 0.0f;
    float th = 0.0f;
    Setup(newTexture, newWidth, newHeight, tw, th);
    // A damaged design file may name a rectangle whose far edge lies beyond the int range.
    const int64_t right = static_cast<int64_t>(x) + newWidth;
    const int64_t bottom = static_cast<int64_t>(y) + newHeight;
    // Setup must have filled tw and th by now. In a texture 256 wide, x = 64 with width 32 gives u
    // from 0.25 to 0.375.
    SetQuadUv(vertices, static_cast<float>(x) / tw, static_cast<float>(y) / th, static_cast<float>(right) / tw,
              static_cast<float>(bottom) / th);
    originX = static_cast<float>(newOriginX);
    originY = static_cast<float>(newOriginY);
    scaleX = 1.0f;
    scaleY = 1.0f;
    rotation = 0.0f;
}

void CSprite::CreateNoOrigin(ManagedHandle newTexture, int32_t x, int32_t y, int32_t newWidth, int32_t newHeight) {
    Create(newTexture, x, y, newWidth, newHeight, 0, 0);
}

void CSprite::DrawStretched(float left, float top, float right, float bottom) {
    // Origin, scale and rotation play no part here; the given edges are final.
    SetQuadCorners(vertices, left - 0.5f, top - 0.5f, right - 0.5f, bottom - 0.5f);
    DrawQuad(platform::gfx::kFvfSprite);
}

void CSprite::PlaceCorners(float x, float y) {
    // The origin is scaled too, so it stays on x at any scale: x = 100, origin 16 and scale 2 give
    // a left edge of 67.5, and a width of 32 puts the right edge at 131.5.
    const float left = x - originX * scaleX - 0.5f;
    const float top = y - originY * scaleY - 0.5f;
    SetQuadCorners(vertices, left, top, left + width * scaleX, top + height * scaleY);
    RotateQuad(vertices, x, y, rotation);
}

void CSprite::Draw(float x, float y) {
    PlaceCorners(x, y);
    DrawQuad(platform::gfx::kFvfSprite);
}

void CSprite::DrawForEffect(float x, float y) {
    PlaceCorners(x, y);
    // Only the vertex format differs from Draw: the positions are still pixels, and the rhw of 1
    // set by Setup is read as w.
    DrawQuad(platform::gfx::kFvfSpriteXyzw);
}
