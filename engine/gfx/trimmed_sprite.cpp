/*
 * Draws a sprite as a quad cut down to the part of its rectangle that holds visible pixels. Create
 * scans the texture once and narrows the texture coordinates and the drawn bounds together; the
 * draw calls then place the smaller quad where those pixels would lie in the full one. The trim
 * reflects the pixels as they were at that moment, so a texture redrawn later needs Create again.
 * IsOpaqueSprite reads alpha in the same way to tell whether a sprite hides everything behind its
 * rectangle.
 */
#include "engine/gfx/trimmed_sprite.h"

#include <algorithm>

#include "engine/gfx/texture_manager.h"
#include "platform/gfx/gfx_types.h"

void CTrimmedSprite::Create(ManagedHandle newTexture, int32_t x, int32_t y, int32_t newWidth, int32_t newHeight,
                            int32_t newOriginX, int32_t newOriginY) {
    CSprite::Create(newTexture, x, y, newWidth, newHeight, newOriginX, newOriginY);
    // The bounds start as the whole rectangle, in pixels from its top left corner, because Trim
    // returns early and leaves them so when it cannot examine the texture.
    drawnLeft_ = 0.0f;
    drawnTop_ = 0.0f;
    drawnRight_ = width;
    drawnBottom_ = height;
    drawsNothing_ = false;
    Trim();
}

void CTrimmedSprite::Trim() {
    const platform::gfx::TextureRef picture = CTextureManagerInstance.Find(texture);
    if (!picture)
        return;
    const bool wide = picture->Format() == platform::gfx::TextureFormat::A8R8G8B8;
    const auto textureWidth = static_cast<float>(picture->Width());
    const auto textureHeight = static_cast<float>(picture->Height());
    // The rectangle in texture pixels, as Create gave it.
    const auto x0 = static_cast<int32_t>(vertices[0].u * textureWidth + 0.5f);
    // Adding 0.5 before the cast rounds to the nearest pixel: 31.99 gives 32, where the cast alone
    // would give 31.
    const auto y0 = static_cast<int32_t>(vertices[0].v * textureHeight + 0.5f);
    const auto x1 = static_cast<int32_t>(vertices[3].u * textureWidth + 0.5f);
    const auto y1 = static_cast<int32_t>(vertices[3].v * textureHeight + 0.5f);
    // A rectangle reaching past the texture (or empty) keeps its whole quad.
    if (x0 < 0 || y0 < 0 || x1 > static_cast<int32_t>(picture->Width()) ||
        y1 > static_cast<int32_t>(picture->Height()) || x1 - x0 != static_cast<int32_t>(width) ||
        y1 - y0 != static_cast<int32_t>(height) || x1 <= x0 || y1 <= y0)
        return;
    // The bounds start crossed over, so the first visible pixel sets all four, and they stay
    // crossed when there is none.
    int32_t left = x1;
    int32_t top = y1;
    int32_t right = x0;
    int32_t bottom = y0;
    picture->Read([&](const uint8_t* pixels, uint64_t) {
        for (int32_t y = y0; y < y1; ++y) {
            const uint8_t* row = pixels + static_cast<size_t>(y) * picture->Pitch();
            for (int32_t x = x0; x < x1; ++x) {
                // The alpha byte of an ARGB pixel, or the top bit of a 1-5-5-5 one.
                const bool clear = wide ? row[4 * x + 3] == 0 : (row[2 * x + 1] & 0x80) == 0;
                if (clear)
                    continue;
                left = std::min(left, x);
                // Right and bottom lie one past the last visible pixel, like x1 and y1.
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    });
    if (right <= left || bottom <= top) {
        drawsNothing_ = true;
        return;
    }
    // Keeps one pixel of margin so filtered edges can still fade out, but stays inside the
    // rectangle so no neighbour on the sheet shows. Visible columns 10 to 19 of a rectangle from 0
    // to 32 give left 9 and right 21.
    left = std::max(x0, left - 1);
    top = std::max(y0, top - 1);
    right = std::min(x1, right + 1);
    bottom = std::min(y1, bottom + 1);
    SetQuadUv(vertices, static_cast<float>(left) / textureWidth, static_cast<float>(top) / textureHeight,
              static_cast<float>(right) / textureWidth, static_cast<float>(bottom) / textureHeight);
    drawnLeft_ = static_cast<float>(left - x0);
    drawnTop_ = static_cast<float>(top - y0);
    drawnRight_ = static_cast<float>(right - x0);
    drawnBottom_ = static_cast<float>(bottom - y0);
}

// Places the trimmed quad as part of the full one: with drawnLeft_ 9, originX 16 and scaleX 2,
// left is x - 14.5. Turning around (x, y) rather than the quad's centre keeps the trim from
// shifting a rotated sprite.
void CTrimmedSprite::PlaceDrawnCorners(float x, float y) {
    const float left = x + (drawnLeft_ - originX) * scaleX - 0.5f;
    const float top = y + (drawnTop_ - originY) * scaleY - 0.5f;
    SetQuadCorners(vertices, left, top, left + (drawnRight_ - drawnLeft_) * scaleX,
                   top + (drawnBottom_ - drawnTop_) * scaleY);
    RotateQuad(vertices, x, y, rotation);
}

// The box given is for the whole rectangle, and the trimmed part takes its share of it: a 32-pixel
// width stretched to 64 puts a drawnLeft_ of 9 at left + 17.5. Origin, scale and rotation play no
// part. The size test also keeps the divisions from meeting zero.
void CTrimmedSprite::DrawStretched(float left, float top, float right, float bottom) {
    if (drawsNothing_ || width <= 0.0f || height <= 0.0f)
        return;
    const float sx = (right - left) / width;
    const float sy = (bottom - top) / height;
    SetQuadCorners(vertices, left + drawnLeft_ * sx - 0.5f, top + drawnTop_ * sy - 0.5f,
                   left + drawnRight_ * sx - 0.5f, top + drawnBottom_ * sy - 0.5f);
    DrawQuad(platform::gfx::kFvfSprite);
}

void CTrimmedSprite::Draw(float x, float y) {
    if (drawsNothing_)
        return;
    PlaceDrawnCorners(x, y);
    DrawQuad(platform::gfx::kFvfSprite);
}

void CTrimmedSprite::DrawForEffect(float x, float y) {
    if (drawsNothing_)
        return;
    PlaceDrawnCorners(x, y);
    DrawQuad(platform::gfx::kFvfSpriteXyzw);
}

// True only when every pixel of the rectangle has full alpha; one of 254 counts as visible to Trim
// but fails here. A missing texture or a rectangle that is empty or reaches outside it gives
// false. Taking the smaller and larger coordinate of opposite corners lets mirrored sprites be
// tested too.
bool IsOpaqueSprite(const CSprite& sprite) {
    const platform::gfx::TextureRef picture = CTextureManagerInstance.Find(sprite.texture);
    if (!picture)
        return false;
    const bool wide = picture->Format() == platform::gfx::TextureFormat::A8R8G8B8;
    const auto textureWidth = static_cast<float>(picture->Width());
    const auto textureHeight = static_cast<float>(picture->Height());
    // The rectangle in texture pixels, as the corners' texture coordinates give it.
    const auto x0 = static_cast<int32_t>(std::min(sprite.vertices[0].u, sprite.vertices[3].u) * textureWidth + 0.5f);
    const auto y0 = static_cast<int32_t>(std::min(sprite.vertices[0].v, sprite.vertices[3].v) * textureHeight + 0.5f);
    const auto x1 = static_cast<int32_t>(std::max(sprite.vertices[0].u, sprite.vertices[3].u) * textureWidth + 0.5f);
    const auto y1 = static_cast<int32_t>(std::max(sprite.vertices[0].v, sprite.vertices[3].v) * textureHeight + 0.5f);
    if (x0 < 0 || y0 < 0 || x1 > static_cast<int32_t>(picture->Width()) ||
        y1 > static_cast<int32_t>(picture->Height()) || x1 <= x0 || y1 <= y0)
        return false;
    bool opaque = true;
    picture->Read([&](const uint8_t* pixels, uint64_t) {
        for (int32_t y = y0; y < y1 && opaque; ++y) {
            const uint8_t* row = pixels + static_cast<size_t>(y) * picture->Pitch();
            // Both loops stop at the first pixel that is not opaque.
            for (int32_t x = x0; x < x1 && opaque; ++x)
                opaque = wide ? row[4 * x + 3] == 0xFF : (row[2 * x + 1] & 0x80) != 0;
        }
    });
    return opaque;
}
