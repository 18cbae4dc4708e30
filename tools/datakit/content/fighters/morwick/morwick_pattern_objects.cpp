// Morwick's objects of her frame: the falling stone 997 of the story knock-out (0 in flight, 1 its
// landing, 2 on the ground, 3 debris, 4 and 5 its glows, each held until its handler ends it) and
// the guard flash 998 (beside her, then fading from sequence 1).
#include "tools/datakit/content/fighters/morwick/morwick_pattern.h"

using namespace stand_in_pattern;

void AddMorwickObjectActions(PatternManifest& manifest) {
    const PatternSequence held = ObjectSequence({3, 3}, kLoop);
    manifest.actions.push_back({997, {held, ObjectSequence({3, 3}, kOnce), held, held, held, held}});
    manifest.actions.push_back({998, {ObjectSequence({3, 3, 3, 3}, kOnce), ObjectSequence({4, 4}, kLoop)}});
}
