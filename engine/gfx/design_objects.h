#pragma once

#include <cstdint>

#include "engine/gfx/color.h"
#include "engine/gfx/gage.h"
#include "engine/gfx/number.h"
#include "engine/gfx/sprite.h"

// An object of a layout design. A plain object is an anchor: a position its owner reads by id.
class CDesignObjectBase : public IColor {
public:
    void SetColor(uint32_t) override {}
    void SetVertexColors(const uint32_t[4]) override {}
    void ModulateColor(uint32_t) override {}
    virtual void DrawAt(float, float) {}
    virtual void Draw() {}
    virtual void SetScale(float, float, float) {}

    float offsetX = 0.0f;  // the owner moves the object through these
    float offsetY = 0.0f;
    float x = 0.0f;  // from the file
    float y = 0.0f;
    uint8_t visible = 1;
};

// Objects that draw one drawable of their own at their place, when visible; the screens reach
// the drawable by its name (sprite, gage, number).
class CDesignSprite : public CDesignObjectBase {
public:
    void SetColor(uint32_t argb) override { sprite.SetColor(argb); }
    void SetVertexColors(const uint32_t colors[4]) override { sprite.SetVertexColors(colors); }
    void ModulateColor(uint32_t argb) override { sprite.ModulateColor(argb); }
    void DrawAt(float dx, float dy) override {
        if (visible)
            sprite.Draw(x + offsetX + dx, y + offsetY + dy);
    }
    void Draw() override { DrawAt(0.0f, 0.0f); }
    void SetScale(float, float, float scale) override {
        sprite.scaleX = scale;
        sprite.scaleY = scale;
    }

    CSprite sprite;
};

class CDesignGage : public CDesignObjectBase {
public:
    void SetColor(uint32_t argb) override { gage.SetColor(argb); }
    void SetVertexColors(const uint32_t colors[4]) override { gage.SetVertexColors(colors); }
    void ModulateColor(uint32_t argb) override { gage.ModulateColor(argb); }
    void DrawAt(float dx, float dy) override {
        if (visible)
            gage.Draw(x + offsetX + dx, y + offsetY + dy);
    }
    void Draw() override { DrawAt(0.0f, 0.0f); }

    CGage gage;
};

class CDesignNumber : public CDesignObjectBase {
public:
    void SetColor(uint32_t argb) override { number.SetColor(argb); }
    void SetVertexColors(const uint32_t colors[4]) override { number.SetVertexColors(colors); }
    void ModulateColor(uint32_t argb) override { number.ModulateColor(argb); }
    void DrawAt(float dx, float dy) override {
        if (visible)
            number.Draw(x + offsetX + dx, y + offsetY + dy);
    }
    void Draw() override { DrawAt(0.0f, 0.0f); }

    CNumber number;
};
