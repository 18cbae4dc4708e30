#pragma once

#include <cstdint>

#include "engine/gfx/color.h"
#include "engine/gfx/sprite_vertex.h"
#include "engine/util/handle_manager.h"

// A textured quad: texture, four vertices and the picture's size in pixels.
class CSpriteBase : public IColor {
public:
    void SetColor(uint32_t argb) override;
    void SetVertexColors(const uint32_t colors[4]) override;
    void ModulateColor(uint32_t argb) override;

    ManagedHandle texture = 0;
    SpriteVertex vertices[4] = {};
    float width = 0.0f;
    float height = 0.0f;

protected:
    // Binds the texture on stage 0 and draws the quad as one strip in the format.
    void DrawQuad(uint32_t fvf) const;
    // Takes the texture and the picture size and makes the corners white at depth 0.5; gives the
    // texture's size (256 x 256 for texture 0).
    void Setup(ManagedHandle newTexture, int32_t pictureWidth, int32_t pictureHeight, float& textureWidth,
               float& textureHeight);
};

// One rectangle of a texture drawn with an origin, a scale and a rotation.
class CSprite : public CSpriteBase {
public:
    CSprite() = default;
    CSprite(const CSprite&) = default;
    CSprite& operator=(const CSprite&) = default;

    virtual void Create(ManagedHandle texture, int32_t x, int32_t y, int32_t width, int32_t height, int32_t originX,
                        int32_t originY);
    virtual void CreateNoOrigin(ManagedHandle texture, int32_t x, int32_t y, int32_t width, int32_t height);
    virtual void DrawStretched(float left, float top, float right, float bottom);
    virtual void Draw(float x, float y);
    // The same corners, drawn inside a shader pass that is already begun.
    virtual void DrawForEffect(float x, float y);

    float originX = 0.0f;
    float originY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;  // degrees, clockwise on the screen

protected:
    // Corners of the picture at (x, y): origin, scale, the -0.5 shift, then the rotation.
    void PlaceCorners(float x, float y);
};

// Corners (left, top)..(right, bottom) into the four vertices in strip order.
void SetQuadCorners(SpriteVertex vertices[4], float left, float top, float right, float bottom);
// Texture coordinates (u0, v0)..(u1, v1) onto the four vertices in strip order.
void SetQuadUv(SpriteVertex vertices[4], float u0, float v0, float u1, float v1);
// Turns the four vertices about (x, y) by the angle in degrees; nothing when the angle is 0.
void RotateQuad(SpriteVertex vertices[4], float x, float y, float degrees);
