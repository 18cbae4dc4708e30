// The guard glint 998 and the scenario object 999: neither hits nor can be hit, and both play
// through once and are gone.
#include "tools/datakit/content/fighters/quessa/quessa_pattern.h"

using namespace quessa_pattern;

namespace {

PatternAction SupportObject(int32_t id, int sequences, int frames, int16_t duration) {
    PatternFrame frame = ObjectFrame(nullptr);
    frame.duration = duration;
    PatternAction action{id, {}};
    for (int s = 0; s < sequences; ++s)
        action.sequences.push_back(Sequence(std::vector<PatternFrame>(static_cast<size_t>(frames), frame), 0));
    return action;
}

}  // namespace

void AddQuessaSupportObjects(PatternManifest& manifest) {
    manifest.actions.push_back(SupportObject(998, 1, 4, 3));
    // The scenario object's sequences 0..8, sequence 4 the flight its creator launches.
    manifest.actions.push_back(SupportObject(999, 9, 2, 4));
}
