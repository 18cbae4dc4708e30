// Pirrel's small shared objects: the wake-up's dust 990, played once, and the guard flash 998,
// held while she guards and then fading.
#include "tools/datakit/content/fighters/pirrel/pirrel_pattern.h"

using namespace pirrel_pattern;

void AddPirrelObjectActions(PatternManifest& manifest) {
    manifest.actions.push_back({990, {ObjectSequence({2, 2, 2}, false)}});
    manifest.actions.push_back({998, {ObjectSequence({4, 4}, true), ObjectSequence({4, 4}, true)}});
}
