// Dorrick's objects of the normal attacks: the B shots 800, the C shots 801, the normals' object
// 848, the shot trail's texture 991 and the guard flash 998, with the sequences their handlers
// move between.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/dorrick/dorrick_pattern.h"

using namespace dorrick_pattern;

namespace {

constexpr ObjectHit kShot{{-14, -14, 14, 14}, 200, 12, 6};
constexpr ObjectHit kOrb{{-18, -18, 18, 18}, 250, 12, 6};
constexpr ObjectHit kBurst{{-40, -40, 40, 40}, 200, 12, 5};

PatternSequence HeldObject() {
    return ObjectRun({4, 4}, nullptr, true);
}

void Add800(PatternManifest& manifest) {
    // 0: flies in frames 0 and 1, frame 2 is the impact (the shot ends when it runs out of it).
    PatternSequence homing = ObjectRun({1, 90, 30}, &kShot, false);
    homing.frames[2].attackBoxes.clear();
    manifest.actions.push_back({800, {homing, HeldObject(), ObjectRun({3, 3}, &kOrb, true), HeldObject()}});
}

void Add801(PatternManifest& manifest) {
    std::vector<PatternSequence> sequences(13, HeldObject());
    // 0: the homing orb's one frame lasts past its 180 frames.
    sequences[0] = ObjectRun({240}, &kOrb, true);
    sequences[5] = ObjectRun({3, 3}, &kOrb, true);
    // 6: flies in frame 0, fades in frame 1.
    PatternSequence straight = ObjectRun({200, 10}, &kShot, true);
    straight.frames[1].attackBoxes.clear();
    sequences[6] = straight;
    sequences[12] = ObjectRun({3, 3}, &kOrb, true);
    manifest.actions.push_back({801, std::move(sequences)});
}

// 848: the bound boxes and held objects last as long as their attack lets them; 5 and 12 hit.
void Add848(PatternManifest& manifest) {
    std::vector<PatternSequence> sequences(14, HeldObject());
    sequences[0] = ObjectRun({30}, nullptr, false);
    sequences[1] = ObjectRun({30}, nullptr, false);
    sequences[5] = ObjectRun({40}, &kBurst, false);
    sequences[7] = ObjectRun({20}, nullptr, false);
    sequences[8] = ObjectRun({30}, nullptr, false);
    sequences[12] = ObjectRun({3, 3}, &kBurst, true);
    manifest.actions.push_back({848, std::move(sequences)});
}

}  // namespace

PatternSequence dorrick_pattern::ObjectRun(std::initializer_list<int16_t> durations, const ObjectHit* hit, bool loop) {
    std::vector<PatternFrame> frames;
    for (int16_t duration : durations) {
        PatternFrame frame = ObjectFrame(hit);
        frame.duration = duration;
        frames.push_back(frame);
    }
    return Sequence(std::move(frames), loop ? 1 : 0);
}

void AddDorrickObjectActions(PatternManifest& manifest) {
    Add800(manifest);
    Add801(manifest);
    Add848(manifest);
    manifest.actions.push_back({991, {ObjectRun({1}, nullptr, false)}});
    manifest.actions.push_back({998, {HeldObject(), HeldObject()}});
}
