#include <gtest/gtest.h>

#include <bit>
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
