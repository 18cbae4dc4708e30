#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <zlib.h>

#include "engine/util/math.h"
#include "platform/os/rounding.h"

TEST(Trig, ExactPointsAndWrapAround) {
    EXPECT_EQ(SinDeg(90), 1.0f);
    EXPECT_EQ(CosDeg(90), 0.0f);
    EXPECT_EQ(SinDeg(-90), -1.0f);
    EXPECT_EQ(CosDeg(180), -1.0f);
    EXPECT_EQ(SinDeg(0), 0.0f);
    EXPECT_EQ(CosDeg(0.05f), CosTableEntry(1));
    EXPECT_EQ(CosDeg(-30), CosDeg(30));
    EXPECT_EQ(CosDeg(370), CosDeg(10));
    EXPECT_EQ(SinDegI(-90), -1.0f);
    EXPECT_EQ(CosDegI(720 + 45), CosDegI(45));
    EXPECT_EQ(TanDeg(90), 0.0f);
    EXPECT_EQ(TanDegI(270), 0.0f);
    EXPECT_FLOAT_EQ(TanDegI(45), 1.0f);
}

// The table's step uses the system's ten-digit pi, so it is close to, not exactly, symmetric.
TEST(Trig, TableIsCloseToTheCosineOfItsAngles) {
    for (int i = 1; i < kCosTableSize; ++i) {
        double expected = std::cos(static_cast<long double>(i) / 10.0L * 3.1415926535L / 180.0L);
        ASSERT_NEAR(CosTableEntry(i), expected, 2e-7) << "entry " << i;
    }
}

// The checksum of the table and of a fixed sweep of Atan2Deg is committed: every build type and
// every compiler must produce these exact bits, or replays would diverge between builds.
TEST(Trig, TableAndArcTangentBitsAreTheSameInEveryBuild) {
    uLong tableCrc = crc32(0L, Z_NULL, 0);
    for (int i = 0; i < kCosTableSize; ++i) {
        float entry = CosTableEntry(i);
        tableCrc = crc32(tableCrc, reinterpret_cast<const Bytef*>(&entry), sizeof entry);
    }
    uLong sweepCrc = crc32(0L, Z_NULL, 0);
    {
        platform::ScopedRoundingUpward upward;
        for (int yi = -20; yi <= 20; ++yi) {
            for (int xi = -20; xi <= 20; ++xi) {
                float angle = Atan2Deg(static_cast<float>(yi) * 0.37f, static_cast<float>(xi) * 0.53f);
                sweepCrc = crc32(sweepCrc, reinterpret_cast<const Bytef*>(&angle), sizeof angle);
            }
        }
    }
    EXPECT_EQ(tableCrc, 0x319de71eu) << std::hex << "table checksum 0x" << tableCrc;
    EXPECT_EQ(sweepCrc, 0x082886f4u) << std::hex << "sweep checksum 0x" << sweepCrc;
}

// Within a few float steps at 180 degrees: the result is scaled in single precision, as the game
// has always done.
TEST(Trig, Atan2DegAgreesWithALongDoubleReference) {
    EXPECT_EQ(Atan2Deg(1, 0), 90.0f);
    EXPECT_EQ(Atan2Deg(0, -1), 180.0f);
    EXPECT_EQ(Atan2Deg(0, 0), 0.0f);
    // Signed zeros as atan2 has them: a velocity of -0 along x (0 turned to face left) points
    // backwards, and a y of -0 gives the negative half-turn.
    const struct {
        float y, x, degrees;
    } zeros[] = {{0.0f, -0.0f, 180.0f}, {-0.0f, -0.0f, -180.0f}, {-0.0f, -1.0f, -180.0f},
                 {-0.0f, 0.0f, -0.0f},  {-0.0f, 2.0f, -0.0f},    {1.0f, -0.0f, 90.0f},
                 {-1.0f, -0.0f, -90.0f}};
    for (const auto& z : zeros) {
        const float angle = Atan2Deg(z.y, z.x);
        EXPECT_EQ(angle, z.degrees) << "y " << z.y << " x " << z.x;
        EXPECT_EQ(std::signbit(angle), std::signbit(z.degrees)) << "y " << z.y << " x " << z.x;
        const double reference = std::atan2(static_cast<double>(z.y), static_cast<double>(z.x));
        EXPECT_EQ(std::signbit(angle), std::signbit(reference)) << "y " << z.y << " x " << z.x;
    }
    for (int mode : {FE_TONEAREST, FE_UPWARD}) {
        std::fesetround(mode);
        for (int yi = -50; yi <= 50; ++yi) {
            for (int xi = -50; xi <= 50; ++xi) {
                float y = static_cast<float>(yi) * 1.7f;
                float x = static_cast<float>(xi) * 2.3f;
                long double reference = std::atan2(static_cast<long double>(y), static_cast<long double>(x)) * 180.0L /
                                        3.14159265358979323846L;
                ASSERT_NEAR(Atan2Deg(y, x), static_cast<double>(reference), 1e-4) << "y " << y << " x " << x;
            }
        }
        std::fesetround(FE_TONEAREST);
    }
}

TEST(Arithmetic, SquaresAndAbsolute) {
    EXPECT_EQ(SquareF(3.0f), 9.0f);
    EXPECT_EQ(SquareI(-7), 49);
    EXPECT_EQ(AbsF(-2.5f), 2.5f);
    // Negative zero loses its sign too: a later division or sign test must not see it.
    EXPECT_FALSE(std::signbit(AbsF(-0.0f)));
    EXPECT_EQ(1.0f / AbsF(-0.0f), INFINITY);
}
