// Vantor's spell-card objects 850-859, 890 and 891, and the third orb trail texture 991.
//
// The orbs keep their phase in the frame index: frame 0 flies out, frame 1 homes, frame 2 is the
// shrinking burst. The orb's code writes the burst frame directly on impact, which keeps the old
// frame's length running, so frames 0 and 1 last longer than the burst (21 frames). Frame 0 of the
// accelerating orbs (850 sequences 0-2) hands over to the homing frame by itself; the slowing ones
// (850 sequences 3-5, 853) leave it by their own code once they stopped. A homing frame that runs
// out fizzles the orb away in frame 2.
//
// The other objects: sequences their handlers leave (by fading, timing or contact) loop; the
// fields grow in a first sequence that runs into the held one.
#include <vector>

#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

constexpr ObjectHit kOrbHit{{-16, -16, 16, 16}, 200, 14, 5};
constexpr ObjectHit kBeamHit{{-110, -28, 110, 28}, 120, 12, 4};
constexpr ObjectHit kFieldHit{{-70, -70, 70, 70}, 150, 14, 5};
constexpr ObjectHit kWallHit{{-24, -110, 24, 60}, 180, 14, 5};
constexpr ObjectHit kBallHit{{-20, -20, 20, 20}, 220, 16, 6};
constexpr ObjectHit kWaveHit{{-60, -90, 60, 60}, 100, 12, 4};

// One sequence: a frame per duration, each hitting with `hit` unless it is past `hittingFrames`.
PatternSequence ObjectSequence(std::vector<int16_t> durations, bool loop, const ObjectHit* hit,
                               size_t hittingFrames = SIZE_MAX) {
    std::vector<PatternFrame> frames;
    for (size_t i = 0; i < durations.size(); ++i) {
        PatternFrame frame = ObjectFrame(i < hittingFrames ? hit : nullptr);
        frame.duration = durations[i];
        frames.push_back(frame);
    }
    return Sequence(std::move(frames), loop ? 1 : 0);
}

// The orbs: one sequence per colour variant, frames out, homing and burst; only the first two hit.
void AddOrb(PatternManifest& manifest, int32_t id, const std::vector<std::vector<int16_t>>& groups) {
    PatternAction orb{id, {}};
    for (const std::vector<int16_t>& durations : groups)
        for (int variant = 0; variant < 3; ++variant)
            orb.sequences.push_back(ObjectSequence(durations, false, &kOrbHit, 2));
    manifest.actions.push_back(std::move(orb));
}

// The beam of the emitter hits through the box its code lays along it: its frames carry the
// attack without a box of their own.
PatternSequence BeamSequence() {
    PatternSequence sequence = ObjectSequence({4, 4}, true, &kBeamHit);
    for (PatternFrame& frame : sequence.frames)
        frame.attackBoxes.clear();
    return sequence;
}

}  // namespace

PatternAction vantor_pattern::Action(int32_t id, std::vector<PatternSequence> sequences) {
    return PatternAction{id, std::move(sequences)};
}

void AddVantorSpellCardObjects(PatternManifest& manifest) {
    // 850: accelerating (0-2) and slowing (3-5) orbs, three colours each.
    AddOrb(manifest, 850, {{24, 90, 30}, {60, 90, 30}});
    // 853: fast out, stops, homes.
    AddOrb(manifest, 853, {{90, 60, 30}});
    // 890, 891: the impact's burst and sparks, one sequence per colour; they fade out first.
    manifest.actions.push_back(
        Action(890, {ObjectSequence({6, 6}, false, nullptr), ObjectSequence({6, 6}, false, nullptr),
                     ObjectSequence({6, 6}, false, nullptr)}));
    manifest.actions.push_back(
        Action(891, {ObjectSequence({14, 14}, false, nullptr), ObjectSequence({14, 14}, false, nullptr),
                     ObjectSequence({14, 14}, false, nullptr)}));
    // 852: the beam forming, held, ending; the rings.
    manifest.actions.push_back(
        Action(852, {ObjectSequence({4, 4}, false, &kBeamHit), ObjectSequence({4, 4}, true, &kBeamHit),
                     ObjectSequence({4, 4}, true, nullptr), ObjectSequence({4, 4}, true, nullptr)}));
    // 854: growing, held, fading; the partner's flash.
    manifest.actions.push_back(
        Action(854, {ObjectSequence({5, 5}, false, &kFieldHit), ObjectSequence({4, 4}, true, &kFieldHit),
                     ObjectSequence({4, 4}, true, nullptr), ObjectSequence({4, 4}, true, nullptr)}));
    // 855: the wall.
    manifest.actions.push_back(Action(855, {ObjectSequence({4, 4}, true, &kWallHit)}));
    // 856: appearing, held on the fighter, the afterglow.
    manifest.actions.push_back(
        Action(856, {ObjectSequence({5, 5}, false, &kFieldHit), ObjectSequence({4, 4}, true, &kFieldHit),
                     ObjectSequence({4, 4}, true, &kFieldHit)}));
    // 857: the emitter (0; 1 and 2 unused by the cards), the beam (3).
    manifest.actions.push_back(
        Action(857, {ObjectSequence({4, 4}, true, nullptr), ObjectSequence({4, 4}, true, nullptr),
                     ObjectSequence({4, 4}, true, nullptr), BeamSequence()}));
    // 858: the ball bouncing for up to 240 frames, then shrinking (frame 1); a fade; the flash.
    manifest.actions.push_back(
        Action(858, {ObjectSequence({240, 40}, false, &kBallHit, 1), ObjectSequence({4, 4}, true, nullptr),
                     ObjectSequence({4, 4}, true, nullptr)}));
    // 859: the wave rising, then rolling on.
    manifest.actions.push_back(
        Action(859, {ObjectSequence({5, 5}, false, &kWaveHit), ObjectSequence({4, 4}, true, &kWaveHit)}));
    // The ribbon of the third orb colour (993 and 992 are the normal shots' and the blade's).
    manifest.actions.push_back(PlainAction(991, 1, kPoseObject, 0, 1));
}
