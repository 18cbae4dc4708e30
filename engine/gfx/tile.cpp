/*
 * Draws single cells of a texture sheet. Create converts the sheet's position and cell size from
 * pixels to texture coordinates, and DrawCell steps from there by column and row, so Create must
 * come first.
 */
#include "engine/gfx/tile.h"

#include "platform/gfx/gfx_types.h"

void CTile::Create(ManagedHandle newTexture, int32_t x, int32_t y, int32_t cellWidth, int32_t cellHeight,
                   int32_t newOriginX, int32_t newOriginY) {
    float tw = 0.0f;
    float th = 0.0f;
    Setup(newTexture, cellWidth, cellHeight, tw, th);
    sheetU = static_cast<float>(x) / tw;
    sheetV = static_cast<float>(y) / th;
    // A cell 32 pixels wide in a texture 256 wide gives du 0.125, so column 2 starts 0.25 to the
    // right of sheetU.
    du = static_cast<float>(cellWidth) / tw;
    dv = static_cast<float>(cellHeight) / th;
    originX = static_cast<float>(newOriginX);
    originY = static_cast<float>(newOriginY);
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
    SetQuadUv(vertices, u0, v0, u1, v1);
    // The origin scales with the cell and so stays on (x, y), the point the quad also turns
    // around.
    const float left = x - originX * scaleX - 0.5f;
    const float top = y - originY * scaleY - 0.5f;
    SetQuadCorners(vertices, left, top, left + width * scaleX, top + height * scaleY);
    RotateQuad(vertices, x, y, rotation);
    DrawQuad(platform::gfx::kFvfSprite);
}
