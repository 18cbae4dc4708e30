#pragma once

// Temporary: the part of the effect sprite and the renderer that the animation objects use,
// until the engine's graphics services are in. Geometry only; nothing reaches a device. In a
// namespace of its own so that it never meets the real classes at link time.

#include <cstdint>

#include "engine/util/handle_manager.h"

namespace draw_seam {

struct CornerXYZ {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

class CEffectSprite {
public:
    void Create(ManagedHandle texture, int32_t x, int32_t y, int32_t width, int32_t height, int32_t originX,
                int32_t originY);
    void SetRect(float x, float y, float width, float height, float originX, float originY);
    void SetTextureOffset(float x, float y);
    void ResetCorners();
    void CommitCorners();
    void Translate(float dx, float dy, float dz);
    void ScaleX(float factor);
    void ScaleY(float factor);
    void ScaleXAbout(float factor, float pivot);
    void ScaleYAbout(float factor, float pivot);
    void Rotate(float angleX, float angleY, float angleZ, float pivotX, float pivotY, float pivotZ);
    void SetColor(uint32_t argb);
    void ModulateColor(uint32_t argb);
    void Draw();
    void DrawGreyscale(float weightRed, float weightGreen, float weightBlue);
    void DrawTintARGB(float a, float r, float g, float b);
    void DrawTintRGB(float r, float g, float b);

    ManagedHandle Texture() const { return texture_; }
    uint32_t Colour() const { return colour_; }
    const CornerXYZ& BaseCorner(int i) const { return base_[i]; }
    const CornerXYZ& WorkingCorner(int i) const { return working_[i]; }

private:
    ManagedHandle texture_ = 0;
    uint32_t colour_ = 0xFFFFFFFFu;
    CornerXYZ base_[4];
    CornerXYZ working_[4];
};

class CRenderer {
public:
    void SetBlendMode(int32_t mode) { blendMode = mode; }
    void SetFilterMode(int32_t mode) { filterMode = mode; }
    void SetStencilMode(int32_t mode, uint8_t reference) {
        stencilMode = mode;
        stencilReference = reference;
    }

    int32_t blendMode = 0;
    int32_t filterMode = 0;
    int32_t stencilMode = 0;
    uint8_t stencilReference = 0;
};

extern CRenderer CRendererInstance;

}  // namespace draw_seam
