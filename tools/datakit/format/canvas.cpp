/*
 * Draws shapes, gradients and text into a row-major picture of 32-bit pixels, clipping at its
 * edges. Rectangles, gradients and glyphs go through FillRect, which clips once per rectangle,
 * while circles, rings and gears go through Set, which checks each pixel. Pixels are replaced,
 * alpha included, not blended with what lies below, so later calls cover earlier ones.
 */
#include "tools/datakit/format/canvas.h"

#include <algorithm>
#include <cmath>

#include "tools/datakit/format/pixel_font.h"

Canvas::Canvas(int32_t width, int32_t height, uint32_t fill) {
    picture_.width = width;
    picture_.height = height;
    picture_.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

// Outside the picture this gives 0, which a caller cannot tell from a stored pixel of 0.
uint32_t Canvas::At(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height)
        return 0;
    return picture_.pixels[static_cast<size_t>(y) * picture_.width + x];
}

void Canvas::Set(int32_t x, int32_t y, uint32_t color) {
    if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height)
        return;
    picture_.pixels[static_cast<size_t>(y) * picture_.width + x] = color;
}

void Canvas::FillRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t color) {
    // Clipping moves the edges without shifting the shape: x = -5 with width 20 fills columns 0 to
    // 14. An empty or negative size leaves the loops nothing to do.
    const int32_t left = std::max(x, 0);
    const int32_t top = std::max(y, 0);
    const int32_t right = std::min(x + width, picture_.width);
    const int32_t bottom = std::min(y + height, picture_.height);
    for (int32_t row = top; row < bottom; ++row)
        for (int32_t column = left; column < right; ++column)
            picture_.pixels[static_cast<size_t>(row) * picture_.width + column] = color;
}

// The strips lie inside the rectangle: with x = 0, width 10 and thickness 2, the right one covers
// columns 8 and 9. Corners are painted twice, which changes nothing because pixels are replaced.
void Canvas::FrameRect(int32_t x, int32_t y, int32_t width, int32_t height, int32_t thickness, uint32_t color) {
    FillRect(x, y, width, thickness, color);
    FillRect(x, y + height - thickness, width, thickness, color);
    FillRect(x, y, thickness, height, color);
    FillRect(x + width - thickness, y, thickness, height, color);
}

void Canvas::FillCircle(int32_t centerX, int32_t centerY, int32_t radius, uint32_t color) {
    // An inner radius of -1 keeps the centre pixel, whose distance 0 is above -1; an inner radius
    // of 0 would leave it out.
    FillRing(centerX, centerY, radius, -1, color);
}

void Canvas::FillRing(int32_t centerX, int32_t centerY, int32_t outerRadius, int32_t innerRadius, uint32_t color) {
    // Squared distances avoid a square root, and 64 bits hold the squares of large radii. The
    // outer edge counts and the inner does not: for radii 14 and 10, 196 is painted and 100 is
    // not.
    const int64_t outer = int64_t{outerRadius} * outerRadius;
    const int64_t inner = innerRadius < 0 ? -1 : int64_t{innerRadius} * innerRadius;
    for (int32_t y = -outerRadius; y <= outerRadius; ++y) {
        for (int32_t x = -outerRadius; x <= outerRadius; ++x) {
            const int64_t distance = int64_t{x} * x + int64_t{y} * y;
            if (distance <= outer && distance > inner)
                Set(centerX + x, centerY + y, color);
        }
    }
}

void Canvas::FillGear(int32_t centerX, int32_t centerY, int32_t radius, int32_t teeth, uint32_t color) {
    // For radius 40 the solid body reaches 30, the teeth fill 30 to 40, and pixels nearer than 10
    // stay untouched as the hole.
    const int32_t body = radius * 3 / 4;
    // A quarter of a tooth's sector, so tooth and gap are equally wide: 8 teeth give 45 degree
    // sectors, each with a tooth from 11.25 to 33.75. The count must not be zero.
    const double toothHalfAngle = 3.14159265358979 / (2.0 * teeth);
    for (int32_t y = -radius; y <= radius; ++y) {
        for (int32_t x = -radius; x <= radius; ++x) {
            const double distance = std::sqrt(double(x) * x + double(y) * y);
            if (distance > radius || distance < radius / 4.0)
                continue;
            bool inside = distance <= body;
            if (!inside) {
                // Adding pi moves the atan2 range to 0 up to 2 pi, so fmod below never gives a
                // negative remainder.
                const double angle = std::atan2(double(y), double(x)) + 3.14159265358979;
                const double sector = 2.0 * 3.14159265358979 / teeth;
                const double within = std::fmod(angle, sector);
                inside = std::abs(within - sector / 2.0) <= toothHalfAngle;
            }
            if (inside)
                Set(centerX + x, centerY + y, color);
        }
    }
}

void Canvas::VerticalGradient(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t top, uint32_t bottom) {
    for (int32_t row = 0; row < height; ++row) {
        // Dividing by height - 1 makes the last row exactly the bottom colour: for height 480, row
        // 479 gives 256. A single row takes the top colour and avoids dividing by zero.
        const int32_t t = height > 1 ? row * 256 / (height - 1) : 0;
        FillRect(x, y + row, width, 1, BlendColor(top, bottom, t));
    }
}

int32_t Canvas::TextWidth(std::string_view text, int32_t scale) {
    // Each character advances by its glyph plus one blank column, and the blank after the last one
    // is taken off.
    return text.empty() ? 0 : static_cast<int32_t>(text.size()) * (kGlyphWidth + 1) * scale - scale;
}

int32_t Canvas::DrawText(int32_t x, int32_t y, std::string_view text, int32_t scale, uint32_t color) {
    int32_t penX = x;
    for (const char character : text) {
        if (const uint8_t* rows = FindGlyph(character)) {
            // Bit 0x10 of a row is its leftmost column, and each set bit becomes a block of scale
            // by scale pixels.
            for (int32_t row = 0; row < kGlyphHeight; ++row)
                for (int32_t column = 0; column < kGlyphWidth; ++column)
                    if (rows[row] & (0x10u >> column))
                        FillRect(penX + column * scale, y + row * scale, scale, scale, color);
        }
        // Advances even when no glyph is found, leaving a gap, so the drawn text keeps to the
        // width returned below.
        penX += (kGlyphWidth + 1) * scale;
    }
    return TextWidth(text, scale);
}

// Mixes the four 8-bit channels separately, alpha too; t runs from 0 for a to 256 for b. Signed
// arithmetic lets a channel fall: 200 to 100 at t = 128 gives 150. Outside that range a channel
// could spill into its neighbour.
uint32_t BlendColor(uint32_t a, uint32_t b, int32_t t) {
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int32_t from = static_cast<int32_t>((a >> shift) & 0xFFu);
        const int32_t to = static_cast<int32_t>((b >> shift) & 0xFFu);
        result |= static_cast<uint32_t>(from + (to - from) * t / 256) << shift;
    }
    return result;
}
