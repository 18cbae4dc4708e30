// The follower 951, the guard-contact effect 998 and the scenario object 999. None of them hits or
// can be hit. A sequence the handler leaves by itself (a landing, a release, the end of a guard, a
// fade) loops; the others run through once.
#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

struct SupportShape {
    int frames;
    int16_t duration;
    bool loop;
};

PatternAction SupportObject(int32_t id, std::initializer_list<SupportShape> shapes) {
    PatternAction action{id, {}};
    for (const SupportShape& shape : shapes) {
        PatternFrame frame = ObjectFrame(nullptr);
        frame.duration = shape.duration;
        action.sequences.push_back(
            Sequence(std::vector<PatternFrame>(static_cast<size_t>(shape.frames), frame), shape.loop ? 1 : 0));
    }
    return action;
}

}  // namespace

void AddVantorSupportObjects(PatternManifest& manifest) {
    // The follower spins while Vantor flies (0), sits under him (1: its frame 4 holds until he gets
    // up), rises (2) and leaves spinning (3), at the end of which it is gone.
    manifest.actions.push_back(SupportObject(951, {{2, 4, kOnce}, {5, 4, kOnce}, {2, 4, kOnce}, {2, 4, kOnce}}));
    // The guard effect stays while the guard lasts (0) and fades once it ends (1).
    manifest.actions.push_back(SupportObject(998, {{2, 3, kLoop}, {2, 3, kLoop}}));
    // The scenario object: a short rest (0), the launched flight (1-3), the fall until it lands (4),
    // the landing (5), the wait for the script's release (6), the turn (7) and the launch away (8),
    // at the end of which it is gone.
    manifest.actions.push_back(SupportObject(999, {{2, 4, kOnce},
                                                   {1, 4, kOnce},
                                                   {1, 4, kOnce},
                                                   {1, 4, kOnce},
                                                   {2, 4, kLoop},
                                                   {2, 6, kOnce},
                                                   {2, 4, kLoop},
                                                   {2, 4, kOnce},
                                                   {2, 15, kOnce}}));
}
