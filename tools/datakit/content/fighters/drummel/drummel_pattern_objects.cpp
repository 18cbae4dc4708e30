// Drummel's objects that no one move owns: the glow 848 (0, 1, 3, 4 riding on his attacks, held
// until their handlers end them; 1 with seven frames for its four sparks, flowing into 2, where it
// ends; 2 the spark), the backdrop 970 (0, 1 motes, 2, 3 strips, 4, 5 tiles, 6 the ticker, each held
// until its handler ends it), the companion 990 (0 the anchor, 1 the companion, both for the whole
// battle), the guard spark 998 (beside his guard, then fading) and the scenario carrier 999 (0
// holding, 1 its leap).
#include "tools/datakit/content/fighters/drummel/drummel_pattern.h"

using namespace stand_in_pattern;
using namespace drummel_pattern;

namespace {

constexpr ObjectHit kStampGlowHit{{-50, -40, 50, 60}, 120, 12, 4};

}  // namespace

void AddDrummelObjectActions(PatternManifest& manifest) {
    manifest.actions.push_back({848,
                                {Held(), ObjectSequence({2, 2, 2, 2, 2, 2, 2, 4}, kOnce),
                                 ObjectSequence({4, 4, 4}, kLoop), Held(),
                                 ObjectSequence({3, 3}, kLoop, &kStampGlowHit)}});
    manifest.actions.push_back({970, {Held(), Held(), Held(), Held(), Held(), Held(), Held()}});
    manifest.actions.push_back({990, {Held(), Held()}});
    manifest.actions.push_back({998, {ObjectSequence({3, 3, 3, 3, 3, 3}, kLoop)}});
    manifest.actions.push_back({999, {ObjectSequence({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, kOnce), Held()}});
}
