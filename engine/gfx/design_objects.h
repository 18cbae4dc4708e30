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

// An object that draws one drawable of its own at its place, when visible.
template <typename Drawable>
class TDesignObject : public CDesignObjectBase {
public:
    void SetColor(uint32_t argb) override { drawable.SetColor(argb); }
    void SetVertexColors(const uint32_t colors[4]) override { drawable.SetVertexColors(colors); }
    void ModulateColor(uint32_t argb) override { drawable.ModulateColor(argb); }
    void DrawAt(float dx, float dy) override {
        if (visible)
            drawable.Draw(x + offsetX + dx, y + offsetY + dy);
    }
    void Draw() override { DrawAt(0.0f, 0.0f); }

    Drawable drawable;
};

class CDesignSprite : public TDesignObject<CSprite> {
public:
    void SetScale(float, float, float scale) override {
        drawable.scaleX = scale;
        drawable.scaleY = scale;
    }
};

class CDesignGage : public TDesignObject<CGage> {};

class CDesignNumber : public TDesignObject<CNumber> {};
