#include "engine/gfx/tile.h"

#include "engine/gfx/texture_manager.h"
#include "platform/gfx/gfx_types.h"

void CTile::Create(ManagedHandle newTexture, int32_t x, int32_t y, int32_t cellWidth, int32_t cellHeight,
                   int32_t newOriginX, int32_t newOriginY) {
    texture = newTexture;
    width = static_cast<float>(cellWidth);
    height = static_cast<float>(cellHeight);
    originX = static_cast<float>(newOriginX);
    originY = static_cast<float>(newOriginY);
    uint32_t textureWidth = 0;
    uint32_t textureHeight = 0;
    CTextureManagerInstance.GetSize(newTexture, textureWidth, textureHeight);
    const float tw = static_cast<float>(textureWidth);
    const float th = static_cast<float>(textureHeight);
    sheetU = static_cast<float>(x) / tw;
    sheetV = static_cast<float>(y) / th;
    du = static_cast<float>(cellWidth) / tw;
    dv = static_cast<float>(cellHeight) / th;
    for (SpriteVertex& vertex : vertices) {
        vertex.color = 0xFFFFFFFFu;
        vertex.z = 0.5f;
        vertex.rhw = 1.0f;
    }
    scaleX = 1.0f;
    scaleY = 1.0f;
    rotation = 0.0f;
}

void CTile::CreateNoOrigin(ManagedHandle newTexture, int32_t x, int32_t y, int32_t cellWidth, int32_t cellHeight) {
    Create(newTexture, x, y, cellWidth, cellHeight, 0, 0);
}

void CTile::DrawCell(float x, float y, int32_t column, int32_t row) {
    const float u0 = sheetU + static_cast<float>(column) * du;
    const float u1 = sheetU + static_cast<float>(column + 1) * du;
    const float v0 = sheetV + static_cast<float>(row) * dv;
    const float v1 = sheetV + static_cast<float>(row + 1) * dv;
    vertices[0].u = vertices[2].u = u0;
    vertices[1].u = vertices[3].u = u1;
    vertices[0].v = vertices[1].v = v0;
    vertices[2].v = vertices[3].v = v1;
    const float left = x - originX * scaleX - 0.5f;
    const float top = y - originY * scaleY - 0.5f;
    SetQuadCorners(vertices, left, top, left + width * scaleX, top + height * scaleY);
    RotateQuad(vertices, x, y, rotation);
    DrawQuad(platform::gfx::kFvfSprite);
}
