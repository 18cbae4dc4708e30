#pragma once

#include <cmath>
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

namespace math_detail {

// The table InitMathTables fills, entry i = cos(i / 10 degrees).
extern float cosTable[kCosTableSize];

inline float Entry(double scaledAbs) {
    return cosTable[static_cast<int>(static_cast<int64_t>(scaledAbs) % kCosTableSize)];
}
inline float Entry(int64_t scaled) { return cosTable[(scaled < 0 ? -scaled : scaled) % kCosTableSize]; }

}  // namespace math_detail

// The float forms multiply by 10 in double precision, take the magnitude and round it half up.
// Inline, as the integer forms: objects and boxes turn many times a frame.
inline float SinDeg(float degrees) {
    const double scaled = static_cast<double>(degrees) * 10.0 - 900.0;
    return math_detail::Entry((scaled < 0 ? -scaled : scaled) + 0.5);
}
inline float CosDeg(float degrees) {
    const double scaled = static_cast<double>(degrees) * 10.0;
    return math_detail::Entry((scaled < 0 ? -scaled : scaled) + 0.5);
}
float TanDeg(float degrees);
inline float SinDegI(int32_t degrees) { return math_detail::Entry(static_cast<int64_t>(degrees) * 10 - 900); }
inline float CosDegI(int32_t degrees) { return math_detail::Entry(static_cast<int64_t>(degrees) * 10); }
float TanDegI(int32_t degrees);

// atan2(y, x) in degrees, -180 to 180, from our own deterministic arc tangent.
float Atan2Deg(float y, float x);

inline float SquareF(float x) { return static_cast<float>(static_cast<double>(x) * static_cast<double>(x)); }
inline int32_t SquareI(int32_t a) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(a)); }
// The magnitude with the sign bit cleared: -0 gives +0, as the float absolute value does.
inline float AbsF(float x) { return std::fabs(x); }
