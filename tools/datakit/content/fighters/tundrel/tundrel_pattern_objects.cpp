// Tundrel's objects of his normals and entrances: the hand decoration 848 (0 and 3 the swings of
// the forward A, held to frame 16; 1, 2 and 4 fading swings; 5 and 6 riding along), the guard
// ornament 998 (held while he guards, then fading) and the rising spark 999.
#include <vector>

#include "tools/datakit/content/fighters/tundrel/tundrel_pattern.h"

using namespace stand_in_pattern;

namespace {

// Seventeen frames and a closing one: the swing that follows him to frame 16.
PatternSequence Swing() {
    PatternSequence s = ObjectSequence({2}, kOnce);
    s.frames.assign(18, s.frames.front());
    return s;
}

}  // namespace

void AddTundrelObjectActions(PatternManifest& manifest) {
    const PatternSequence held = ObjectSequence({4, 4}, kLoop);
    manifest.actions.push_back({848, {Swing(), held, held, Swing(), held, held, held}});
    manifest.actions.push_back({998, {held, held}});
    manifest.actions.push_back({999, {held, held}});
}
