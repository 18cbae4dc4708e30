#pragma once

#include <cstdint>

#include "engine/gfx/sprite.h"

// The base of freely transformed sprites: the colour operations of a textured quad.
class CSpriteEx : public CSpriteBase {
public:
    CSpriteEx() = default;
    CSpriteEx(const CSpriteEx&) = default;
    CSpriteEx& operator=(const CSpriteEx&) = default;
    ~CSpriteEx() override = default;
};

struct CornerXYZ {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// A textured quad whose four corners are rebuilt every frame from base corners around an
// origin: scaled, rotated about three axes and translated, then drawn plainly or through one
// pass of the sprite shader. Copies share the texture handle; the owner releases it.
class CEffectSprite : public CSpriteEx {
public:
    void Create(ManagedHandle texture, int32_t x, int32_t y, int32_t width, int32_t height, int32_t originX,
                int32_t originY);
    void CreateNoOrigin(ManagedHandle texture, int32_t x, int32_t y, int32_t width, int32_t height);
    void SetRect(float x, float y, float width, float height, float originX, float originY);
    void SetTextureOffset(float x, float y);

    void ResetCorners();
    void CommitCorners();
    void Translate(float dx, float dy, float dz);
    void ScaleX(float factor);
    void ScaleY(float factor);
    void ScaleZ(float factor);
    void ScaleXAbout(float factor, float pivot);
    void ScaleYAbout(float factor, float pivot);
    void ScaleZAbout(float factor, float pivot);
    // Degrees; about z, then y, then x, each skipped when its angle is 0.
    void Rotate(float angleX, float angleY, float angleZ, float pivotX, float pivotY, float pivotZ);

    void Draw();
    // The same corners inside an effect pass that is already begun.
    void DrawForEffect();
    void DrawTintRGB(float r, float g, float b);
    void DrawTintARGB(float a, float r, float g, float b);
    void DrawGreyscale(float weightRed, float weightGreen, float weightBlue);
    // Key-coloured texels show the stage-1 texture, addressed by the region (x, y, width, height).
    void DrawRegion(float x, float y, float width, float height);
    void DrawRegionTintRGB(float x, float y, float width, float height, float r, float g, float b);
    void DrawRegionGreyscale(float x, float y, float width, float height, float weightRed, float weightGreen,
                             float weightBlue);

    const CornerXYZ& BaseCorner(int i) const { return base_[i]; }
    const CornerXYZ& WorkingCorner(int i) const { return working_[i]; }
    float TextureWidth() const { return textureWidth_; }
    float TextureHeight() const { return textureHeight_; }
    float Du() const { return du_; }
    float Dv() const { return dv_; }

private:
    void PlaceVertices();
    // One shader draw: parameters, commit, begin, the pass, the draw, end. Without the effect
    // the sprite is drawn plainly.
    void DrawPass(uint32_t pass, const float arg0[4], const float* region);

    float textureWidth_ = 0.0f;
    float textureHeight_ = 0.0f;
    CornerXYZ base_[4];
    CornerXYZ working_[4];
    float du_ = 0.0f;
    float dv_ = 0.0f;
};
