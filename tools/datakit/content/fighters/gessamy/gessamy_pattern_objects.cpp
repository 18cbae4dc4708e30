// Gessamy's objects of her basic actions and normals: the strike bodies 848, the back dash's carrier
// 849, the follower 999, the relocation gates 981 (the way in 0..2, the way out 3..5, the far
// gate 6) and the guard flash 998 (held while she guards, then fading).
#include "tools/datakit/content/fighters/gessamy/gessamy_pattern.h"

using namespace stand_in_pattern;

namespace {

PatternSequence Shape(std::initializer_list<int16_t> durations, bool loop) {
    return ObjectSequence(durations, loop);
}

}  // namespace

void AddGessamyObjectActions(PatternManifest& manifest) {
    // 848: a body per strike (sequences 0..6), played once over the attack.
    PatternAction strike{848, {}};
    for (int s = 0; s < 7; ++s)
        strike.sequences.push_back(Shape({3, 3, 3, 3}, true));
    manifest.actions.push_back(strike);
    // 0 opens and 1 holds until she is gone, 2 closes (into 3, where the gate ends); 3 opens the way
    // out and 4 holds until she is out, 5 closes (into 6, where it ends); 6 spins away and fades.
    manifest.actions.push_back({981,
                                {Shape({3, 3}, false), Shape({3, 3}, true), Shape({3, 3}, false), Shape({3, 3}, false),
                                 Shape({3, 3}, true), Shape({3, 3}, false), Shape({4, 4}, true)}});
    manifest.actions.push_back({998, {Shape({4, 4}, true), Shape({4, 4}, true)}});
    // 849: the back dash's carrier drifting away (0) and bringing her back in (1), each held until
    // its handler ends it.
    manifest.actions.push_back({849, {Shape({4, 4}, true), Shape({4, 4}, true)}});
    // 999: the follower spinning at her (0), sitting down by her (1) and sitting (2), leaving (3,
    // then gone).
    manifest.actions.push_back(
        {999, {Shape({4, 4}, true), Shape({3, 3}, false), Shape({4, 4}, true), Shape({3, 3, 3}, false)}});
}
