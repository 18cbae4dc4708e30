// Elbrin's small objects: the sparks 848 (0..7, each held until its handler ends it), the skill
// shards 849 (0..2 glows, 3..5 an attack), the strike glow 990 (sequence 0 runs out into 1, where
// it ends; its closing frames from 7), the guard effect 998 (beside him, then fading from sequence
// 1) and the scenario prop 999 (sequence 0 runs out into the throw of 1).
#include "tools/datakit/content/fighters/elbrin/elbrin_pattern.h"

using namespace elbrin_pattern;

namespace {

constexpr ObjectHit kShardHit{{-40, -60, 60, 130}, 80, 10, 3};

PatternSequence Held() {
    return ObjectSequence({3, 3}, kLoop);
}

}  // namespace

void AddElbrinObjectActions(PatternManifest& manifest) {
    PatternAction sparks{848, {}};
    for (int s = 0; s < 8; ++s)
        sparks.sequences.push_back(Held());
    manifest.actions.push_back(sparks);
    const PatternSequence shard = ObjectSequence({3, 3}, kLoop, &kShardHit);
    manifest.actions.push_back({849, {Held(), Held(), Held(), shard, shard, shard}});
    manifest.actions.push_back({990, {ObjectSequence({2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, kOnce), Held()}});
    manifest.actions.push_back({998, {ObjectSequence({3, 3, 3, 3}, kLoop), ObjectSequence({4, 4}, kLoop)}});
    manifest.actions.push_back({999,
                                {ObjectSequence({10, 10, 10}, kOnce), Held(), Held(), Held(), Held()}});
}
