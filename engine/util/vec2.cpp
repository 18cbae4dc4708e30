/*
 * Evaluates a point on a cubic Hermite curve and scales vectors to unit length, keeping no state.
 */
#include "engine/util/vec2.h"

#include <cmath>

Vec2 Vec2Hermite(Vec2 p0, Vec2 t0, Vec2 p1, Vec2 t1, float s) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h1 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h2 = s3 - 2.0f * s2 + s;
    const float h3 = -2.0f * s3 + 3.0f * s2;
    const float h4 = s3 - s2;
    return {h1 * p0.x + h2 * t0.x + h3 * p1.x + h4 * t1.x, h1 * p0.y + h2 * t0.y + h3 * p1.y + h4 * t1.y};
}

Vec2 Vec2Normalize(Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // A zero length would make both divisions 0 / 0 and give NaN components.
    if (length == 0.0f)
        return {};
    return {v.x / length, v.y / length};
}
