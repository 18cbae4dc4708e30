/*
 * Turns a hue into packed RGB by holding one channel at 255, ramping a second and leaving the
 * third at 0.
 */
#include "fighter/hue_colour.h"

uint32_t SaturatedHueRgb(int32_t hue) {
    int32_t h = hue % 360;
    // The remainder of a negative hue is negative, so -30 is lifted to 330.
    if (h < 0)
        h += 360;
    // The rising and falling ramp of the hue's 60-degree part.
    const float part = static_cast<float>(h % 60) / 60.0f;
    // Both casts truncate: hue 90 gives 127 for each ramp, and case 1 then yields 0x7FFF00.
    const auto up = static_cast<uint32_t>(part * 255.0f);
    const auto down = static_cast<uint32_t>(255.0f - part * 255.0f);
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;
    switch (h / 60) {
        case 0:
            red = 255, green = up;
            break;
        case 1:
            red = down, green = 255;
            break;
        case 2:
            green = 255, blue = up;
            break;
        case 3:
            green = down, blue = 255;
            break;
        case 4:
            red = up, blue = 255;
            break;
        default:
            red = 255, blue = down;
            break;
    }
    return red << 16 | green << 8 | blue;
}
