/*
 * Holds one Mersenne Twister state for the whole program. SeedRandom fills its words and marks
 * them all as used, so the next RandomU32 regenerates the block before handing out words one by
 * one. Debug builds also check the calling thread on each seed and draw.
 */
#include "engine/util/random.h"

#include <atomic>
#include <cassert>
#include <thread>

namespace {

constexpr uint32_t kN = 624;
constexpr uint32_t kM = 397;
// One past kN, so the test for index >= kN catches both a used-up block and a state never seeded.
constexpr uint32_t kUnseeded = 625;

// Constant-initialised, so a draw during another file's static construction is still safe.
RandomState state = {{}, kUnseeded};

#ifndef NDEBUG
std::atomic<std::thread::id> owner{};
// A count, so permits can nest; being per thread, a permit must end on the thread that created it.
thread_local int permits = 0;

void CheckOwner() {
    std::thread::id current = owner.load(std::memory_order_relaxed);
    assert((current == std::thread::id() || current == std::this_thread::get_id() || permits > 0) &&
           "the shared random generator was drawn or seeded from outside the game thread");
    (void)current;
}
#else
void CheckOwner() {}
#endif

void Regenerate() {
    constexpr uint32_t kUpper = 0x80000000u;
    constexpr uint32_t kLower = 0x7FFFFFFFu;
    constexpr uint32_t kMatrix = 0x9908B0DFu;
    uint32_t* mt = state.words;
    // Works in place and in order: from i = 227 on, (i + kM) % kN wraps to words already renewed
    // in this pass.
    for (uint32_t i = 0; i < kN; ++i) {
        uint32_t y = (mt[i] & kUpper) | (mt[(i + 1) % kN] & kLower);
        mt[i] = mt[(i + kM) % kN] ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
    }
    state.index = 0;
}

}  // namespace

void SeedRandom(uint32_t seed) {
    CheckOwner();
    state.words[0] = seed;
    for (uint32_t i = 1; i < kN; ++i) {
        uint32_t previous = state.words[i - 1];
        state.words[i] = 1812433253u * (previous ^ (previous >> 30)) + i;
    }
    state.index = kN;
}

uint32_t RandomU32() {
    CheckOwner();
    if (state.index >= kN) {
        if (state.index == kUnseeded)
            SeedRandom(5489u);
        Regenerate();
    }
    uint32_t y = state.words[state.index++];
    // Tempering changes only the copy; the stored word stays raw for the next Regenerate.
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

uint32_t RandomInt(uint32_t n) {
    uint32_t draw = RandomU32();
    if (n == 0)
        return 0;
    // For n = 10 the quotient is 429496729, so draws from 4294967290 up divide to 10 and are held
    // at 9.
    uint32_t quotient = 0xFFFFFFFFu / n;
    uint32_t result = draw / quotient;
    return result >= n ? n - 1 : result;
}

const RandomState& GetRandomState() { return state; }

RandomDrawPermit::RandomDrawPermit() {
#ifndef NDEBUG
    ++permits;
#endif
}

RandomDrawPermit::~RandomDrawPermit() {
#ifndef NDEBUG
    --permits;
#endif
}

void SetRandomOwnerToCurrentThread(bool own) {
#ifndef NDEBUG
    owner.store(own ? std::this_thread::get_id() : std::thread::id(), std::memory_order_relaxed);
#else
    (void)own;
#endif
}
