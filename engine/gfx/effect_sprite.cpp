/*
 * Transforms a textured quad through two sets of corners: SetRect lays out the base corners around
 * the origin, ResetCorners copies them to the working set, and the scale, turn and move calls
 * change that set in call order. Drawing turns the working corners into vertices and submits them
 * directly or inside one pass of the shared sprite shader. Create and SetRect leave the working
 * corners alone, so ResetCorners has to run before a new rectangle's shape shows.
 */
#include "engine/gfx/effect_sprite.h"

#include "engine/gfx/base_effect.h"
#include "engine/gfx/texture_manager.h"
#include "engine/util/math.h"
#include "platform/gfx/gfx_types.h"

void CEffectSprite::Create(ManagedHandle newTexture, int32_t x, int32_t y, int32_t newWidth, int32_t newHeight,
                           int32_t originX, int32_t originY) {
    // An animation changes frames within one texture: its size is asked for only when the texture
    // changes (a texture keeps its size while its handle lives).
    if (newTexture != texture || newTexture == 0 || textureWidth_ <= 0.0f) {
        // Without a texture both sizes stay 0, which makes SetRect and SetTextureOffset skip the
        // coordinate maths and so avoid a division by zero.
        uint32_t sizeX = 0;
        uint32_t sizeY = 0;
        if (newTexture != 0)
            CTextureManagerInstance.GetSize(newTexture, sizeX, sizeY);
        textureWidth_ = static_cast<float>(sizeX);
        textureHeight_ = static_cast<float>(sizeY);
    }
    texture = newTexture;
    // SetRect writes just x and y, so a depth kept by CommitCorners has to be cleared here.
    for (CornerXYZ& corner : base_)
        corner.z = 0.0f;
    SetColor(0xFFFFFFFFu);
    SetRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(newWidth), static_cast<float>(newHeight),
            static_cast<float>(originX), static_cast<float>(originY));
}

void CEffectSprite::CreateNoOrigin(ManagedHandle newTexture, int32_t x, int32_t y, int32_t newWidth,
                                   int32_t newHeight) {
    Create(newTexture, x, y, newWidth, newHeight, 0, 0);
}

void CEffectSprite::SetRect(float x, float y, float newWidth, float newHeight, float originX, float originY) {
    width = newWidth;
    height = newHeight;
    if (texture != 0 && textureWidth_ > 0.0f && textureHeight_ > 0.0f) {
        // A 64-wide cell at x 128 in a 256-wide texture gives du_ 0.25 and u from 0.5 to 0.75.
        du_ = newWidth / textureWidth_;
        dv_ = newHeight / textureHeight_;
        const float u = x / textureWidth_;
        const float v = y / textureHeight_;
        SetQuadUv(vertices, u, v, u + du_, v + dv_);
    } else {
        du_ = 0.0f;
        dv_ = 0.0f;
    }
    // Corners run top-left, top-right, bottom-left, bottom-right. Width 64 with originX 32 gives x
    // of -32 and 32, so the origin sits at 0, which ScaleX and ScaleY leave in place.
    const float xs[4] = {-originX, newWidth - originX, -originX, newWidth - originX};
    const float ys[4] = {-originY, -originY, newHeight - originY, newHeight - originY};
    for (int i = 0; i < 4; ++i) {
        base_[i].x = xs[i];
        base_[i].y = ys[i];
    }
}

void CEffectSprite::SetTextureOffset(float x, float y) {
    if (textureWidth_ <= 0.0f || textureHeight_ <= 0.0f)
        return;
    const float u = x / textureWidth_;
    const float v = y / textureHeight_;
    SetQuadUv(vertices, u, v, u + du_, v + dv_);
}

void CEffectSprite::ResetCorners() {
    for (int i = 0; i < 4; ++i)
        working_[i] = base_[i];
}

// Makes the current transform the new starting shape: later ResetCorners calls return to it until
// SetRect lays x and y out again.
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

void CEffectSprite::ScaleZ(float factor) {
    for (CornerXYZ& corner : working_)
        corner.z *= factor;
}

// The pivot is in working coordinates, so earlier moves count: factor 2 about 10 takes a corner at
// 14 to 18.
void CEffectSprite::ScaleXAbout(float factor, float pivot) {
    for (CornerXYZ& corner : working_)
        corner.x = pivot + (corner.x - pivot) * factor;
}

void CEffectSprite::ScaleYAbout(float factor, float pivot) {
    for (CornerXYZ& corner : working_)
        corner.y = pivot + (corner.y - pivot) * factor;
}

void CEffectSprite::ScaleZAbout(float factor, float pivot) {
    for (CornerXYZ& corner : working_)
        corner.z = pivot + (corner.z - pivot) * factor;
}

// Each turn starts from the corners the one before left, so swapping the blocks can change the
// result when two or more angles are set.
void CEffectSprite::Rotate(float ax, float ay, float az, float px, float py, float pz) {
    if (az != 0.0f) {
        const float c = CosDeg(az);
        const float s = SinDeg(az);
        for (CornerXYZ& p : working_) {
            const float x = p.x - px;
            const float y = p.y - py;
            p.x = px + c * x - s * y;
            p.y = py + s * x + c * y;
        }
    }
    if (ay != 0.0f) {
        const float c = CosDeg(ay);
        const float s = SinDeg(ay);
        for (CornerXYZ& p : working_) {
            const float x = p.x - px;
            const float z = p.z - pz;
            p.x = px + c * x + s * z;
            p.z = pz - s * x + c * z;
        }
    }
    if (ax != 0.0f) {
        const float c = CosDeg(ax);
        const float s = SinDeg(ax);
        for (CornerXYZ& p : working_) {
            const float y = p.y - py;
            const float z = p.z - pz;
            p.y = py + c * y + s * z;
            p.z = pz - s * y + c * z;
        }
    }
}

// Reads working_ without changing it, so repeated draws do not add up the half-pixel shift, which
// lines texels up with pixel centres in Direct3D 9 screen coordinates. Flat corners at z 0 land at
// depth 0.5, and with rhw 1 depth does not shrink the picture.
void CEffectSprite::PlaceVertices() {
    for (int i = 0; i < 4; ++i) {
        vertices[i].x = working_[i].x - 0.5f;
        vertices[i].y = working_[i].y - 0.5f;
        vertices[i].z = working_[i].z + 0.5f;
        vertices[i].rhw = 1.0f;
    }
}

void CEffectSprite::Draw() {
    PlaceVertices();
    DrawQuad(platform::gfx::kFvfSprite);
}

void CEffectSprite::DrawForEffect() {
    PlaceVertices();
    DrawQuad(platform::gfx::kFvfSpriteXyzw);
}

void CEffectSprite::DrawPass(uint32_t pass, const float arg0[4], const float* region) {
    platform::gfx::Effect* effect = SpriteShader.effect.get();
    // Without the effect the quad still shows, but the tint, greyscale or region is lost.
    if (!effect) {
        Draw();
        return;
    }
    if (region) {
        effect->SetFloat("x", region[0]);
        effect->SetFloat("y", region[1]);
        effect->SetFloat("width", region[2]);
        effect->SetFloat("height", region[3]);
    }
    if (arg0)
        effect->SetVector("v4Arg0", arg0);
    effect->CommitChanges();
    effect->Begin(nullptr, 0);
    effect->BeginPass(pass);
    // Region passes are drawn with the XYZW vertex format, the others with the ordinary sprite
    // format.
    if (region)
        DrawForEffect();
    else
        Draw();
    effect->EndPass();
    effect->End();
}

void CEffectSprite::DrawTintRGB(float r, float g, float b) {
    if (r == 0.0f && g == 0.0f && b == 0.0f) {
        Draw();
        return;
    }
    const float arg[4] = {r, g, b, 0.0f};
    DrawPass(0, arg, nullptr);
}

// Alpha comes first in the parameters but last in the vector: (0.5, 1, 0, 0) is sent as {1, 0, 0,
// 0.5}. An alpha of 0 skips the pass whatever the colour is.
void CEffectSprite::DrawTintARGB(float a, float r, float g, float b) {
    if (a == 0.0f) {
        Draw();
        return;
    }
    const float arg[4] = {r, g, b, a};
    DrawPass(1, arg, nullptr);
}

void CEffectSprite::DrawGreyscale(float weightRed, float weightGreen, float weightBlue) {
    const float arg[4] = {weightRed, weightGreen, weightBlue, 0.0f};
    DrawPass(2, arg, nullptr);
}

void CEffectSprite::DrawRegion(float x, float y, float regionWidth, float regionHeight) {
    const float region[4] = {x, y, regionWidth, regionHeight};
    DrawPass(4, nullptr, region);
}

void CEffectSprite::DrawRegionTintRGB(float x, float y, float regionWidth, float regionHeight, float r, float g,
                                      float b) {
    // A zero tint still needs the region, so it falls back to pass 4 rather than to Draw.
    if (r == 0.0f && g == 0.0f && b == 0.0f) {
        DrawRegion(x, y, regionWidth, regionHeight);
        return;
    }
    const float region[4] = {x, y, regionWidth, regionHeight};
    const float arg[4] = {r, g, b, 0.0f};
    DrawPass(5, arg, region);
}

void CEffectSprite::DrawRegionGreyscale(float x, float y, float regionWidth, float regionHeight, float weightRed,
                                        float weightGreen, float weightBlue) {
    const float region[4] = {x, y, regionWidth, regionHeight};
    const float arg[4] = {weightRed, weightGreen, weightBlue, 0.0f};
    DrawPass(6, arg, region);
}
