// The objects of Hestra's skills. The orb 810: sizes 0 to 3, each appearing in frames 0 to 4,
// held in frame 5 (the large ones then in 6) and vanishing in the last frames, whose end moves
// the chain on and so ends it; the shard 4, its flash 5 and its end 6. The slash boxes 811 and
// 812 play their frames once. The wave 815: 0, 1, 3, 4 run until spent, 2 and 5 (spent) play out.
// The blade wave 817 (0) and its debris (4); the boomerang 820 (0, 1) and its afterimage (2); the
// counter's beam 821 (0; 2 the spell cards' beam); the dive's sparks 822 (0) and its trail (1, 2).
#include "tools/datakit/content/fighters/hestra/hestra_pattern.h"

using namespace hestra_pattern;

namespace {

// The orb flies high; its glow reaches down to a standing opponent.
constexpr ObjectHit kOrbHit{{-40, -40, 40, 130}, 160, 12, 4};
constexpr ObjectHit kShardHit{{-10, -10, 10, 10}, 60, 8, 2};
constexpr ObjectHit kWaveHit{{-30, -60, 30, 0}, 350, 16, 6};
constexpr ObjectHit kBladeHit{{-20, -110, 240, -10}, 650, 20, 8};
constexpr ObjectHit kBoomerangHit{{-24, -24, 24, 24}, 220, 12, 4};
constexpr ObjectHit kCounterBeamHit{{-20, -40, 300, 40}, 400, 16, 6};

}  // namespace

void AddHestraSkillObjectActions(PatternManifest& manifest) {
    const PatternSequence smallOrb = Played({3, 3, 3, 3, 3, kLong, 4, 4}, &kOrbHit, 0, 5);
    const PatternSequence largeOrb = Played({3, 3, 3, 3, 3, kLong, kLong, 4, 4}, &kOrbHit, 0, 6);
    manifest.actions.push_back(
        {810, {smallOrb, smallOrb, largeOrb, largeOrb, Held(&kShardHit), Played({4, 4, 4, 4}), Held()}});
    const PatternSequence slash = Played({3, 3, 3, 3});
    manifest.actions.push_back({811, {slash, slash}});
    manifest.actions.push_back({812, {slash, slash, Played({3, 3, 3, 3, 3})}});
    const PatternSequence spent = Played({6, 6, 6});
    manifest.actions.push_back(
        {815, {Held(&kWaveHit), Held(&kWaveHit), spent, Held(&kWaveHit), Held(&kWaveHit), spent}});
    manifest.actions.push_back({817, {Held(&kBladeHit), Held(), Held(&kBladeHit), Held(), Held()}});
    manifest.actions.push_back({820, {Held(&kBoomerangHit), Held(&kBoomerangHit), Played({4, 4, 4})}});
    const PatternSequence beam = Played({3, 3, 3, 20, 20}, &kCounterBeamHit, 3, 4);
    manifest.actions.push_back({821, {beam, beam, Held(&kCounterBeamHit)}});
    manifest.actions.push_back({822, {Held(), Held(), Held()}});
}
