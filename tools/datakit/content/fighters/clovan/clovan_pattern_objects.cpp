// Clovan's objects of her normals and her guard: the claws and sparks 815 (0, 1 the claws of 505,
// 2 the spark, 3, 4 the claws of 506), the blasts 899 (4..11 follow her strikes until their
// handlers end them) and the guard flash 998 (beside her, then fading from sequence 1).
#include "tools/datakit/content/fighters/clovan/clovan_pattern.h"

using namespace clovan_pattern;

namespace {

// The claws ride at chest or head height and reach down to a standing opponent.
constexpr ObjectHit kClawHit{{-40, -60, 60, 130}, 80, 10, 3};

}  // namespace

void AddClovanObjectActions(PatternManifest& manifest) {
    const PatternSequence claws = ObjectSequence({3, 3}, kLoop, &kClawHit);
    manifest.actions.push_back({815, {claws, claws, ObjectSequence({3, 3}, kLoop), claws, claws}});
    // 899: 0..3 brief flashes; 4..11 the following glows, each held until its handler ends it.
    PatternAction blast{899, {}};
    for (int s = 0; s < 4; ++s)
        blast.sequences.push_back(ObjectSequence({2, 2, 2}, kOnce));
    for (int s = 4; s < 12; ++s)
        blast.sequences.push_back(ObjectSequence({3, 3}, kLoop));
    manifest.actions.push_back(blast);
    manifest.actions.push_back({998, {ObjectSequence({3, 3, 3, 3}, kOnce), ObjectSequence({4, 4}, kLoop)}});
}
