#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/os/rounding.h"

namespace {

// Values the compiler cannot see through, so nothing is folded before the rounding mode is set.
float Opaque(float value) {
    volatile float stored = value;
    return stored;
}

uint32_t Bits(float value) {
    return std::bit_cast<uint32_t>(value);
}

// The camera's spread: a distance scaled, then squared. Out of line, so the compiler's passes over
// the function see it as the camera's code is seen.
[[gnu::noinline]] float SquaredScaledDistance(float a, float b) {
    const float distance = std::fabs(a - b);
    const float scaled = 1.5f * distance;
    return scaled * scaled;
}

}  // namespace

// Game logic computes with rounding toward +infinity (the game thread and the harness set it). A
// compiler that assumes round-to-nearest folds inexact constant arithmetic at build time and moves
// negations through products (y - (-a * b) becomes y + a * b), and under upward rounding both give
// other bits: two builds of the game then disagree. The determinism flags (-frounding-math)
// forbid it; this file is compiled with them, as the game logic is.
TEST(DeterminismBuild, ArithmeticRoundsUpwardInTheOrderWritten) {
    platform::ScopedRoundingUpward rounding;
    const float y = Opaque(0.0f);
    const float a = Opaque(0.1f);
    const float b = Opaque(3.0f);
    // Step by step through memory: what the source says.
    volatile float negated = -a;
    volatile float product = negated * b;
    volatile float stepwise = y - product;
    EXPECT_EQ(Bits(y - (-a * b)), Bits(stepwise)) << "a negation moved through a product";

    volatile float three = 3.0f;
    volatile float nineteen = 19.0f;
    volatile float quotient = three / nineteen;
    EXPECT_EQ(Bits(3.0f / 19.0f), Bits(quotient)) << "constant arithmetic folded to nearest";
}

// A pass that finds the sign of a value irrelevant because the value is squared later (gcc's SSA
// back-propagation) drops the fabs, but under upward rounding 1.5 * -d rounds to other bits than
// 1.5 * d: the optimised build then moves the camera's zoom by an ulp or two on some frames. The
// determinism flags switch the pass off.
TEST(DeterminismBuild, ADistanceKeepsItsSignDroppedBeforeItIsScaledAndSquared) {
    platform::ScopedRoundingUpward rounding;
    const float a = Opaque(0.1f);
    const float b = Opaque(7.3f);
    volatile float difference = a - b;
    volatile float distance = std::fabs(difference);
    volatile float scaled = 1.5f * distance;
    volatile float squared = scaled * scaled;
    EXPECT_EQ(Bits(SquaredScaledDistance(a, b)), Bits(squared)) << "the fabs before the square was dropped";
}
