/*
 * Shows part of a picture by shrinking the quad and its texture range by the same ratio, so the
 * picture is cut rather than squeezed. Create stores the full range, which Draw scales anew each
 * time.
 */
#include "engine/gfx/gage.h"

#include "engine/gfx/texture_manager.h"
#include "platform/gfx/gfx_types.h"

void CGage::Create(ManagedHandle newTexture, int32_t newWidth, int32_t newHeight, int32_t newKind) {
    CSprite::Create(newTexture, 0, 0, newWidth, newHeight, 0, 0);
    du = vertices[1].u;
    dv = vertices[2].v;
    kind = newKind;
}

void CGage::Draw(float x, float y) {
    if (!value)
        return;
    float ratio = value->GetRatio();
    // Written as a negated test so that a NaN ratio also draws nothing.
    if (!(ratio > 0.0f))
        return;
    if (ratio > 1.0f)
        ratio = 1.0f;
    const float left = x - originX * scaleX - 0.5f;
    const float top = y - originY * scaleY - 0.5f;
    const float w = width * scaleX;
    const float h = height * scaleY;
    switch (kind) {
        case kGageAnchoredRight: {
            const float right = left + w;
            SetQuadCorners(vertices, right - w * ratio, top, right, top + h);
            // With du 0.5 and a ratio of 0.25, u runs from 0.375 to 0.5.
            vertices[0].u = vertices[2].u = vertices[1].u - du * ratio;
            break;
        }
        case kGageAnchoredBottom: {
            const float bottom = top + h;
            SetQuadCorners(vertices, left, bottom - h * ratio, left + w, bottom);
            vertices[0].v = vertices[1].v = vertices[2].v - dv * ratio;
            break;
        }
        case kGageAnchoredLeft:
            SetQuadCorners(vertices, left, top, left + w * ratio, top + h);
            // The right end of the picture is kept here too, so it slides in from the left edge as
            // the ratio grows.
            vertices[0].u = vertices[2].u = vertices[1].u - du * ratio;
            break;
        default:
            // No fill rule: the whole picture.
            SetQuadCorners(vertices, left, top, left + w, top + h);
            break;
    }
    RotateQuad(vertices, x, y, rotation);
    DrawQuad(platform::gfx::kFvfSprite);
}
