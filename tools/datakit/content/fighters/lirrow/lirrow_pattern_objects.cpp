// Lirrow's objects of the normals: the knives 800-803, the effect 849 pinned to her strikes, the
// pictures 990 and 994 that trails are textured from, and the guard effect 998.
//
// A knife's sequence flies in its frame 0 (long: it ends by leaving the stage), shows its spark in
// frame 1 and tumbles in frame 2; the glow sequences ride on a flying knife and never hit.
#include "tools/datakit/content/fighters/lirrow/lirrow_pattern.h"

using namespace lirrow_pattern;

namespace {

constexpr ObjectHit kKnife{{-24, -8, 24, 8}, 120, 10, 3};

PatternFrame KnifeFrame(int16_t duration, bool hits) {
    PatternFrame frame = ObjectFrame(hits ? &kKnife : nullptr);
    frame.duration = duration;
    return frame;
}

// Flying, spark, tumbling.
PatternSequence Knife() {
    return Sequence({KnifeFrame(kLong, true), KnifeFrame(6, false), KnifeFrame(kLong, false)}, 0);
}
PatternSequence Glow() {
    return Sequence({KnifeFrame(kLong, false)}, 1);
}

}  // namespace

void AddLirrowObjectActions(PatternManifest& manifest) {
    manifest.actions.push_back({800, {Knife(), Knife(), Knife(), Glow(), Knife(), Knife(), Knife(), Glow()}});
    manifest.actions.push_back({801, {Knife(), Knife(), Knife(), Glow()}});
    // 802: flies, pauses in frame 1, resumes in 2, ends entering 3; tumbles in 4.
    const PatternSequence pausing = Sequence({KnifeFrame(12, true), KnifeFrame(30, true), KnifeFrame(kLong, true),
                                              KnifeFrame(1, false), KnifeFrame(kLong, false)},
                                             0);
    manifest.actions.push_back({802, {pausing, pausing, pausing, Glow()}});
    // 803: floor bouncer 0 -> 1, its glow 2, wall bouncer 3 -> 4; flying frame 0, tumbling 1.
    const PatternSequence bouncer = Sequence({KnifeFrame(kLong, true), KnifeFrame(kLong, false)}, 0);
    manifest.actions.push_back({803, {bouncer, bouncer, Glow(), bouncer, bouncer}});
    // 849: pinned while 308 (0) or 304 / 309 (1) runs; 2 is a drifting spark.
    manifest.actions.push_back(
        {849,
         {Sequence({KnifeFrame(4, false), KnifeFrame(4, false)}, 1),
          Sequence({KnifeFrame(4, false), KnifeFrame(4, false)}, 1), Sequence({KnifeFrame(20, false)}, 0)}});
    manifest.actions.push_back({990, {Sequence({KnifeFrame(1, false), KnifeFrame(1, false)}, 1)}});
    manifest.actions.push_back({994, {Sequence({KnifeFrame(1, false)}, 1)}});
    // 998: beside her while she guards, then fades.
    manifest.actions.push_back(
        {998, {Sequence({KnifeFrame(4, false), KnifeFrame(4, false)}, 1), Sequence({KnifeFrame(30, false)}, 0)}});
}
