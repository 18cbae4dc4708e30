#pragma once

#include <cstdint>

#include "engine/gfx/sprite.h"

// A sheet of equal cells; draws one cell at a time. The cell size is the base's width and height.
class CTile : public CSpriteBase {
public:
    void Create(ManagedHandle texture, int32_t x, int32_t y, int32_t cellWidth, int32_t cellHeight, int32_t originX,
                int32_t originY);
    void CreateNoOrigin(ManagedHandle texture, int32_t x, int32_t y, int32_t cellWidth, int32_t cellHeight);
    void DrawCell(float x, float y, int32_t column, int32_t row);

    float originX = 0.0f;
    float originY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    float sheetU = 0.0f;
    float sheetV = 0.0f;
    float du = 0.0f;
    float dv = 0.0f;
};
