#pragma once

#include <cstdint>

// The one shared random generator (MT19937). Every random decision of the game logic draws from
// it; each match seeds it from its 32-bit seed, so replays and network peers draw alike as long as
// the order and number of draws agree. It has no lock: only the game thread draws, and the loader
// while it builds a match.

void SeedRandom(uint32_t seed);
// The next MT19937 output: one draw.
uint32_t RandomU32();
// One draw mapped to 0 ... n-1; n = 0 gives 0 (still one draw, so the sequence stays in step).
// Never n: the top few draws, which the division would map to n, are held at n - 1. This is the
// generator's own rule for every caller, though some descriptions of the fighters' moves let a
// roll reach n ("and n itself for the topmost few outputs of the generator").
uint32_t RandomInt(uint32_t n);

// The generator's state, for the battle's per-frame state hash and for tests.
struct RandomState {
    uint32_t words[624];
    uint32_t index;
};
const RandomState& GetRandomState();

// In debug builds, draws and seeds from any thread but the owner's trip an assertion once an owner
// is set.
// The game thread takes ownership when its loop starts; the loader takes it while it builds a
// match. Passing false releases the ownership.
void SetRandomOwnerToCurrentThread(bool own);

// Lets the calling thread draw while another thread owns the generator, for the permit's scope:
// loader job 3 seeds the generator and builds the match while the game thread waits in the
// loading scene without drawing.
class RandomDrawPermit {
public:
    RandomDrawPermit();
    ~RandomDrawPermit();
    RandomDrawPermit(const RandomDrawPermit&) = delete;
    RandomDrawPermit& operator=(const RandomDrawPermit&) = delete;
};
