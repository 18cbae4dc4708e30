#pragma once

#include <cstdint>

// Angles are degrees throughout the program. The trigonometric functions look up one table of
// 3600 cosines (a tenth of a degree apart) that is computed by our own code, so every build and
// every machine gets the same bits.

constexpr int kCosTableSize = 3600;

// Fills the cosine table and seeds the shared random generator with 0. Runs at static
// construction; calling it again is harmless.
void InitMathTables();
// The table entry i = cos(i / 10 degrees), for tests and checksums.
float CosTableEntry(int index);

float SinDeg(float degrees);
float CosDeg(float degrees);
float TanDeg(float degrees);
float SinDegI(int32_t degrees);
float CosDegI(int32_t degrees);
float TanDegI(int32_t degrees);

// atan2(y, x) in degrees, -180 to 180, from our own deterministic arc tangent.
float Atan2Deg(float y, float x);

inline float SquareF(float x) { return static_cast<float>(static_cast<double>(x) * static_cast<double>(x)); }
inline int32_t SquareI(int32_t a) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(a)); }
inline float AbsF(float x) { return x < 0.0f ? -x : x; }
