// Gorbul's objects of his basic actions and normals: the orbs 800 (0..3 orbs that hit, 4..7
// fragments, 8..11 glows, 12..15 slowing orbs that hit, 16..19 fading pieces, each held until its
// handler ends it), the wave objects 801 (0 puff, 1 wave shot, 2 rising spark, 3 mine, 4 bubble, 5
// arcing shot), the flashes 848 (1..8 and 12 riding on his blows for one turn of their animation,
// 10 the dash trail, 11 its sparks), the debris 971 (0 the flying piece, fading by itself; 1 a piece
// that only plays through), the trail picture 990, the guard spark 998 (beside his guard, then
// fading) and the scenario's prop 999 (0 lying under him for 30 frames, then 1 flying off).
#include "tools/datakit/content/fighters/gorbul/gorbul_pattern.h"

using namespace stand_in_pattern;

namespace {

constexpr ObjectHit kOrbHit{{-20, -20, 20, 20}, 120, 10, 4};
constexpr ObjectHit kWaveHit{{-24, -24, 24, 24}, 150, 12, 4};
constexpr ObjectHit kMineHit{{-30, -30, 30, 30}, 200, 14, 5};

}  // namespace

void AddGorbulObjectActions(PatternManifest& manifest) {
    PatternAction orb{800, {}};
    for (int s = 0; s < 20; ++s)
        orb.sequences.push_back(Held((s < 4 || (s >= 12 && s < 16)) ? &kOrbHit : nullptr));
    manifest.actions.push_back(orb);
    manifest.actions.push_back({801, {Held(), Held(&kWaveHit), Held(), Held(&kMineHit), Held(), Held(&kWaveHit)}});
    PatternAction flash{848, {}};
    for (int s = 0; s <= 12; ++s)
        flash.sequences.push_back(s == 10 || s == 11 ? Held() : ObjectSequence({3, 3, 3, 3}, kLoop));
    manifest.actions.push_back(flash);
    manifest.actions.push_back({971, {ObjectSequence({3, 3}, kLoop), ObjectSequence({3, 3, 3}, kOnce)}});
    manifest.actions.push_back({990, {Held()}});
    manifest.actions.push_back({998, {ObjectSequence({3, 3, 3, 3, 3, 3}, kLoop), ObjectSequence({3, 3, 3, 3}, kLoop)}});
    manifest.actions.push_back({999, {ObjectSequence({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, kOnce), Held()}});
}
