/*
 * Does the corner arithmetic of a sprite quad on two sets of four corners; the draw calls have
 * empty bodies. SetRect fills the base set, ResetCorners copies it to the working set, and moves,
 * scalings and rotations change only the working set, each building on the one before. A caller
 * therefore resets first and then transforms; CommitCorners makes the outcome the new base.
 */
#include "engine/effect/draw_seam.h"

#include "engine/util/math.h"

namespace draw_seam {

CRenderer CRendererInstance;

void CEffectSprite::Create(ManagedHandle texture, int32_t x, int32_t y, int32_t width, int32_t height,
                           int32_t originX, int32_t originY) {
    texture_ = texture;
    colour_ = 0xFFFFFFFFu;
    for (CornerXYZ& corner : base_)
        corner.z = 0.0f;
    SetRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height),
            static_cast<float>(originX), static_cast<float>(originY));
}

// Corners run left to right, then top to bottom with y downward, shifted so that the origin point
// lands on (0, 0). A 64 by 32 rect with origin (16, 8) spans x from -16 to 48 and y from -8 to 24.
// The working corners stay as they were until ResetCorners.
void CEffectSprite::SetRect(float, float, float width, float height, float originX, float originY) {
    base_[0].x = -originX;
    base_[0].y = -originY;
    base_[1].x = width - originX;
    base_[1].y = -originY;
    base_[2].x = -originX;
    base_[2].y = height - originY;
    base_[3].x = width - originX;
    base_[3].y = height - originY;
}

void CEffectSprite::SetTextureOffset(float, float) {}

void CEffectSprite::ResetCorners() {
    for (int i = 0; i < 4; ++i)
        working_[i] = base_[i];
}

void CEffectSprite::CommitCorners() {
    for (int i = 0; i < 4; ++i)
        base_[i] = working_[i];
}

void CEffectSprite::Translate(float dx, float dy, float dz) {
    for (CornerXYZ& corner : working_) {
        corner.x += dx;
        corner.y += dy;
        corner.z += dz;
    }
}

void CEffectSprite::ScaleX(float factor) {
    for (CornerXYZ& corner : working_)
        corner.x *= factor;
}

void CEffectSprite::ScaleY(float factor) {
    for (CornerXYZ& corner : working_)
        corner.y *= factor;
}

void CEffectSprite::ScaleXAbout(float factor, float pivot) {
    for (CornerXYZ& corner : working_)
        corner.x = pivot + (corner.x - pivot) * factor;
}

void CEffectSprite::ScaleYAbout(float factor, float pivot) {
    for (CornerXYZ& corner : working_)
        corner.y = pivot + (corner.y - pivot) * factor;
}

// The axes are applied in the order Z, Y, X, each to the corner the previous one left, so another
// order gives another result once two angles are set.
void CEffectSprite::Rotate(float angleX, float angleY, float angleZ, float px, float py, float pz) {
    for (CornerXYZ& corner : working_) {
        if (angleZ != 0.0f) {
            const float c = CosDeg(angleZ), s = SinDeg(angleZ);
            // Both offsets are taken before the corner is written, since the new y needs the old
            // x. About pivot (0, 0), 90 degrees takes (1, 0) to (0, 1).
            const float x = corner.x - px, y = corner.y - py;
            corner.x = px + c * x - s * y;
            corner.y = py + s * x + c * y;
        }
        if (angleY != 0.0f) {
            const float c = CosDeg(angleY), s = SinDeg(angleY);
            const float x = corner.x - px, z = corner.z - pz;
            corner.x = px + c * x + s * z;
            corner.z = pz - s * x + c * z;
        }
        if (angleX != 0.0f) {
            const float c = CosDeg(angleX), s = SinDeg(angleX);
            const float y = corner.y - py, z = corner.z - pz;
            corner.y = py + c * y + s * z;
            corner.z = pz - s * y + c * z;
        }
    }
}

void CEffectSprite::SetColor(uint32_t argb) { colour_ = argb; }

void CEffectSprite::ModulateColor(uint32_t argb) {
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The division truncates: 0x80 by 0x80 gives 16384 / 255 = 64 (0x40). A factor of 0xFF
        // leaves the channel unchanged.
        const uint32_t channel = ((colour_ >> shift) & 0xFF) * ((argb >> shift) & 0xFF) / 255;
        result |= channel << shift;
    }
    colour_ = result;
}

void CEffectSprite::Draw() {}
void CEffectSprite::DrawGreyscale(float, float, float) {}
void CEffectSprite::DrawTintARGB(float, float, float, float) {}
void CEffectSprite::DrawTintRGB(float, float, float) {}

}  // namespace draw_seam
