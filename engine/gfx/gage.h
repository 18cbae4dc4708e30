#pragma once

#include <cstdint>
#include <memory>

#include "engine/gfx/sprite.h"

// The fill ratio a gauge shows.
class IGageValue {
public:
    virtual ~IGageValue() = default;
    virtual float GetRatio() = 0;
};

enum GageKind : int32_t {
    kGageAnchoredRight = 0,   // grows leftward from the right edge
    kGageAnchoredBottom = 1,  // grows upward from the bottom
    kGageAnchoredLeft = 2,    // grows rightward from the left edge
};

// A picture shown in part, by the ratio of its value source.
class CGage : public CSprite {
public:
    CGage() = default;
    CGage(const CGage&) = delete;
    CGage& operator=(const CGage&) = delete;

    // The picture lies at the texture's top-left corner.
    void Create(ManagedHandle texture, int32_t width, int32_t height, int32_t kind);
    using CSprite::Create;
    void Draw(float x, float y) override;
    // Through this slot a gauge shows its whole picture.
    void DrawForEffect(float x, float y) override { CSprite::Draw(x, y); }

    float du = 0.0f;
    float dv = 0.0f;
    int32_t kind = kGageAnchoredRight;
    std::unique_ptr<IGageValue> value;  // set by the owner after creation
};
