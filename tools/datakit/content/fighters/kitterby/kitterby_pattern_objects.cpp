// Kitterby's effect objects: the splash and hit boxes 989 (21 sequences: the impact splashes 1, 9,
// 12, 15 and the hit boxes 5, 6, 8, 10, 11 hit; the rest are pieces and glows), the stance marker
// 990 (1..6 held while her stance lasts, 7 and 8 the afterglow), the guard flash 998 (the flash,
// then the ring), the clip mask 995, and the revival glow 948 that plays through until its own
// handler comes.
#include "tools/datakit/content/fighters/kitterby/kitterby_pattern.h"

using namespace stand_in_pattern;

namespace {

constexpr ObjectHit kSplashHit{{-60, -80, 80, 10}, 200, 10, 4};
constexpr ObjectHit kBoxHit{{-40, -120, 100, 0}, 300, 12, 6};

}  // namespace

void AddKitterbyObjectActions(PatternManifest& manifest) {
    PatternAction splash{989, {}};
    for (int s = 0; s <= 20; ++s) {
        const bool impact = s == 1 || s == 9 || s == 12 || s == 15;
        const bool box = s == 5 || s == 6 || s == 8 || s == 10 || s == 11;
        const ObjectHit* hit = impact ? &kSplashHit : box ? &kBoxHit : nullptr;
        // The splashes sit for seven frames, then fall; the hit boxes fade from their fifth frame.
        const int frames = impact || box ? 12 : 4;
        PatternSequence sequence;
        for (int i = 0; i < frames; ++i) {
            sequence.frames.push_back(ObjectFrame(hit));
            sequence.frames.back().duration = 3;
        }
        splash.sequences.push_back(sequence);
    }
    manifest.actions.push_back(splash);

    PatternAction marker{990, {ObjectSequence({4}, kLoop)}};
    for (int s = 1; s <= 6; ++s)
        marker.sequences.push_back(ObjectSequence({3, 3, 3, 3, 3}, kLoop));
    marker.sequences.push_back(ObjectSequence({6, 6, 6, 6}, kOnce));
    marker.sequences.push_back(ObjectSequence({6, 6, 6, 6}, kOnce));
    manifest.actions.push_back(marker);

    manifest.actions.push_back({998, {ObjectSequence({4, 4, 4, 4}, kLoop), ObjectSequence({4, 4, 4}, kOnce)}});
    manifest.actions.push_back({995, {ObjectSequence({8}, kLoop)}});
    PatternAction glow{948, {}};
    for (int s = 0; s <= 6; ++s)
        glow.sequences.push_back(ObjectSequence({4, 4}, kOnce));
    manifest.actions.push_back(glow);
}
