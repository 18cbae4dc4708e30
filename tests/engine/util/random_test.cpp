#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "engine/util/random.h"

TEST(Random, MatchesTheStandardMersenneTwisterForSeveralSeeds) {
    for (uint32_t seed : {0u, 1u, 5489u, 19650218u, 0xFFFFFFFFu}) {
        std::mt19937 reference(seed);
        SeedRandom(seed);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(RandomU32(), reference()) << "seed " << seed << ", draw " << i;
    }
}

TEST(Random, ReferenceValues) {
    SeedRandom(5489);
    EXPECT_EQ(RandomU32(), 3499211612u);
    for (int i = 2; i < 10000; ++i)
        RandomU32();
    EXPECT_EQ(RandomU32(), 4123659995u);

    SeedRandom(0);
    EXPECT_EQ(RandomU32(), 2357136044u);
    EXPECT_EQ(RandomU32(), 2546248239u);
    EXPECT_EQ(RandomU32(), 3071714933u);
}

TEST(Random, RandomIntSequenceAfterSeedZero) {
    SeedRandom(0);
    for (uint32_t expected : {54u, 59u, 71u, 84u, 60u})
        EXPECT_EQ(RandomInt(100), expected);
}

TEST(Random, RandomIntMakesExactlyOneDrawAndStaysInRange) {
    for (uint32_t n : {0u, 1u, 2u, 3u, 7u, 100u, 0x80000000u, 0xFFFFFFFFu}) {
        SeedRandom(42);
        std::mt19937 reference(42);
        for (int i = 0; i < 500; ++i) {
            uint32_t draw = reference();
            uint32_t value = RandomInt(n);
            if (n == 0) {
                EXPECT_EQ(value, 0u);
            } else {
                EXPECT_LT(value, n) << "n " << n;
                uint32_t expected = draw / (0xFFFFFFFFu / n);
                EXPECT_EQ(value, expected >= n ? n - 1 : expected) << "n " << n;
            }
        }
        EXPECT_EQ(RandomU32(), reference()) << "RandomInt(" << n << ") must draw exactly once";
    }
}

// The topmost outputs of the generator map past n - 1 by the quotient rule and must be capped.
// After seeding with 5489 the first output is 0xD091BB5C: for n = 0x60000000 the quotient is 2
// and 0xD091BB5C / 2 passes n, so the draw reads n - 1; for n = 0xE0000000 (quotient 1) it stays.
TEST(Random, RandomIntCapsTheTopmostOutputs) {
    struct Case {
        uint32_t n, expected;
    };
    for (const Case& c : {Case{0x60000000u, 0x5FFFFFFFu}, Case{0xD091BB5Cu, 0xD091BB5Bu},
                          Case{0xD091BB5Du, 0xD091BB5Cu}, Case{0xE0000000u, 0xD091BB5Cu}, Case{3u, 2u}}) {
        SeedRandom(5489);
        EXPECT_EQ(RandomInt(c.n), c.expected) << "n 0x" << std::hex << c.n;
    }
}

// Seeding leaves the index at 624, so the next draw regenerates the block and takes its first
// word. (The never-seeded start, index 625, cannot be reached here: static construction seeds
// the generator with 0 before any test runs.)
TEST(Random, SeedingRegeneratesTheBlockAtTheNextDraw) {
    SeedRandom(0);
    EXPECT_EQ(GetRandomState().index, 624u);
    RandomU32();
    EXPECT_EQ(GetRandomState().index, 1u);
}

// Replays and network peers stay in step only while the game thread alone draws (and the loader
// while it builds a match, under a permit): debug builds assert it.
TEST(RandomDeathTest, OnlyTheOwnerOrAPermitHolderDrawsOrSeeds) {
#ifdef NDEBUG
    GTEST_SKIP() << "the owner check is a debug assertion";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto fromAnotherThread = [](void (*work)()) {
        SetRandomOwnerToCurrentThread(true);
        std::thread other(work);
        other.join();
        SetRandomOwnerToCurrentThread(false);
    };
    EXPECT_DEATH(fromAnotherThread([] { (void)RandomInt(10); }), "outside the game thread");
    EXPECT_DEATH(fromAnotherThread([] { SeedRandom(3); }), "outside the game thread");
    fromAnotherThread([] {
        RandomDrawPermit permit;
        SeedRandom(3);
        (void)RandomU32();
    });
#endif
}
