#pragma once

// Plain 2-D vectors for curves drawn through pre-transformed vertices.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 v, float k) { return {v.x * k, v.y * k}; }
inline bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

// The cubic Hermite curve from p0 with tangent t0 (s = 0) to p1 with tangent t1 (s = 1), in the
// usual basis 2s^3 - 3s^2 + 1, s^3 - 2s^2 + s, -2s^3 + 3s^2, s^3 - s^2.
Vec2 Vec2Hermite(Vec2 p0, Vec2 t0, Vec2 p1, Vec2 t1, float s);
// The unit vector of v; a zero vector stays zero.
Vec2 Vec2Normalize(Vec2 v);
