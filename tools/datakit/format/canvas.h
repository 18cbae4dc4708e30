#pragma once

#include <cstdint>
#include <string_view>

#include "tools/datakit/format/picture_writer.h"

// A picture the data kit draws into: A8R8G8B8 pixels (or palette indices for 8-bit pictures),
// everything clipped to the picture.
class Canvas {
public:
    Canvas(int32_t width, int32_t height, uint32_t fill = 0);

    int32_t Width() const { return picture_.width; }
    int32_t Height() const { return picture_.height; }
    const Picture& GetPicture() const { return picture_; }

    uint32_t At(int32_t x, int32_t y) const;
    void Set(int32_t x, int32_t y, uint32_t color);
    void FillRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t color);
    void FrameRect(int32_t x, int32_t y, int32_t width, int32_t height, int32_t thickness, uint32_t color);
    void FillCircle(int32_t centerX, int32_t centerY, int32_t radius, uint32_t color);
    void FillRing(int32_t centerX, int32_t centerY, int32_t outerRadius, int32_t innerRadius, uint32_t color);
    // A gear: a disc with `teeth` square teeth around it and a hole in the middle.
    void FillGear(int32_t centerX, int32_t centerY, int32_t radius, int32_t teeth, uint32_t color);
    // Top-to-bottom blend between two colours (all four channels).
    void VerticalGradient(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t top, uint32_t bottom);
    // Text in the built-in 5 x 7 font, each font pixel drawn as a scale x scale block; characters
    // without a glyph are left blank. Returns the width drawn.
    int32_t DrawText(int32_t x, int32_t y, std::string_view text, int32_t scale, uint32_t color);
    static int32_t TextWidth(std::string_view text, int32_t scale);

private:
    Picture picture_;
};

// Blends two A8R8G8B8 colours channel by channel: t = 0 gives a, t = 256 gives b.
uint32_t BlendColor(uint32_t a, uint32_t b, int32_t t);
