#pragma once

// Quessa's objects spawned by hand beside her, stepped one update at a time.

#include <random>
#include <vector>

#include "engine/util/random.h"
#include "fighters/quessa/quessa_object.h"
#include "quessa_fixture.h"

namespace quessa_test {

// How many numbers the shared generator gave out since it was seeded with `seed`.
inline int DrawsSinceSeed(uint32_t seed) {
    const uint32_t next = RandomU32();
    std::mt19937 reference(seed);
    for (int draws = 0; draws < 100000; ++draws)
        if (static_cast<uint32_t>(reference()) == next)
            return draws;
    return -1;
}

struct QuessaObjects : QuessaFixture {
    QuessaObject* Spawn(int16_t action, float atX, float atY, std::vector<float> params) {
        fighter->x = 200.0f;
        dummy->x = 1100.0f;
        auto* object = static_cast<QuessaObject*>(
            fighter->SpawnObject(action, atX, atY, 1, 1, params.data(), static_cast<int32_t>(params.size())));
        return object;
    }
    size_t CountIn(int16_t action, int16_t sequence) const {
        size_t count = 0;
        for (CharacterObjectExBase* o : Objects(action))
            count += o->sequenceIndex == sequence ? 1 : 0;
        return count;
    }
};

}  // namespace quessa_test
