#include "engine/util/math.h"

#include <cmath>
#include <cstdlib>

#include "engine/util/random.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The angle step of the table uses the system's own value of pi.
constexpr double kTablePi = 3.1415926535;

// Sine and cosine of |x| <= pi/4 by their Taylor series in double precision. Only additions,
// multiplications and divisions: the result does not depend on the maths library.
double SinSeries(double x) {
    double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 12; ++n) {
        term = -term * x2 / static_cast<double>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

double CosSeries(double x) {
    double x2 = x * x;
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 12; ++n) {
        term = -term * x2 / static_cast<double>((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

// cos(x) for 0 <= x < 2 pi, reduced to the first octant.
double DeterministicCos(double x) {
    if (x > kPi)
        x = 2.0 * kPi - x;
    double sign = 1.0;
    if (x > kPi / 2.0) {
        x = kPi - x;
        sign = -1.0;
    }
    return sign * (x <= kPi / 4.0 ? CosSeries(x) : SinSeries(kPi / 2.0 - x));
}

// atan(t) for 0 <= t <= tan(pi/8), by its series.
double AtanSmall(double t) {
    double t2 = t * t;
    double power = t;
    double sum = t;
    for (int n = 1; n <= 22; ++n) {
        power = -power * t2;
        sum += power / static_cast<double>(2 * n + 1);
    }
    return sum;
}

// atan(t) for t >= 0.
double AtanNonNegative(double t) {
    constexpr double kTanPi8 = 0.41421356237309504880;  // sqrt(2) - 1
    bool inverted = t > 1.0;
    if (inverted)
        t = 1.0 / t;
    double result = t > kTanPi8 ? kPi / 4.0 + AtanSmall((t - 1.0) / (t + 1.0)) : AtanSmall(t);
    return inverted ? kPi / 2.0 - result : result;
}

struct StaticInit {
    StaticInit() { InitMathTables(); }
} staticInit;

}  // namespace

namespace math_detail {
float cosTable[kCosTableSize];
}  // namespace math_detail

using math_detail::cosTable;

void InitMathTables() {
    for (int i = 0; i < kCosTableSize; ++i)
        cosTable[i] = static_cast<float>(DeterministicCos(i / 10.0 * kTablePi / 180.0));
    cosTable[0] = 1.0f;
    cosTable[900] = 0.0f;
    cosTable[1800] = -1.0f;
    cosTable[2700] = 0.0f;
    SeedRandom(0);
}

float CosTableEntry(int index) { return cosTable[((index % kCosTableSize) + kCosTableSize) % kCosTableSize]; }

float TanDeg(float degrees) {
    float c = CosDeg(degrees);
    return c == 0.0f ? 0.0f : SinDeg(degrees) / c;
}

float TanDegI(int32_t degrees) {
    float c = CosDegI(degrees);
    return c == 0.0f ? 0.0f : SinDegI(degrees) / c;
}

float Atan2Deg(float y, float x) {
    double dy = y;
    double dx = x;
    // Signed zeros count as they do for atan2: the result takes the sign of y, and an x of -0
    // points backwards like a negative x (atan2(0, -0) is 180, not 0).
    double radians;
    if (dy == 0.0) {
        radians = std::signbit(dx) ? kPi : 0.0;
    } else if (dx == 0.0) {
        radians = kPi / 2.0;
    } else {
        radians = AtanNonNegative((dy < 0 ? -dy : dy) / (dx < 0 ? -dx : dx));
        if (dx < 0.0)
            radians = kPi - radians;
    }
    if (std::signbit(dy))
        radians = -radians;
    return static_cast<float>(radians) * 180.0f / 3.1415927f;
}
