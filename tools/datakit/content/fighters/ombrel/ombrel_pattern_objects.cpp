// Ombrel's objects of the normal attacks: the B bullets 800, the C shots 801, the strike visuals
// 848, the shot trails' texture 990 and the guard flash 998, with the sequences their handlers
// move between.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/ombrel/ombrel_pattern.h"

using namespace ombrel_pattern;

namespace {

// The boxes reach further below the shot than above it, so that shots fired at her own height meet
// a standing opponent.
constexpr ObjectHit kBullet{{-14, -14, 14, 40}, 60, 8, 3};
constexpr ObjectHit kSlowBullet{{-12, -12, 12, 30}, 50, 8, 3};
constexpr ObjectHit kShot{{-16, -16, 16, 40}, 100, 10, 4};
constexpr ObjectHit kOrb{{-30, -30, 30, 50}, 120, 12, 5};
constexpr ObjectHit kHeavyShot{{-20, -20, 20, 40}, 200, 14, 5};

PatternSequence Held() {
    return ObjectSequence({4, 4}, true);
}

// Four sequences alike.
void AddFour(std::vector<PatternSequence>& sequences, const PatternSequence& sequence) {
    for (int i = 0; i < 4; ++i)
        sequences.push_back(sequence);
}

}  // namespace

void AddOmbrelObjectActions(PatternManifest& manifest) {
    // 800: 0..3 the bullets, 4..7 their sparks, 8..11 the glows, 12..15 the slowing bullets,
    // 16..19 the puffs; every one of them runs until its handler ends it.
    PatternAction bullet{800, {}};
    AddFour(bullet.sequences, ObjectSequence({4, 4}, true, &kBullet));
    AddFour(bullet.sequences, Held());
    AddFour(bullet.sequences, Held());
    AddFour(bullet.sequences, ObjectSequence({4, 4}, true, &kSlowBullet));
    AddFour(bullet.sequences, Held());
    manifest.actions.push_back(bullet);
    // 801: 0 the puff, 1 the rising shot, 2 a spark, 3 the large orb, 4 its spark, 5 the heavy shot.
    manifest.actions.push_back(
        {801,
         {Held(), ObjectSequence({3, 3}, true, &kShot), Held(), ObjectSequence({3, 3}, true, &kOrb), Held(),
          ObjectSequence({3, 3}, true, &kHeavyShot)}});
    // 848: the strike visuals, shown once each (sequences 1..8 and 12), the streak 10 and its sparks
    // 11.
    PatternAction strike{848, {}};
    for (int s = 0; s <= 12; ++s)
        strike.sequences.push_back(s == 10 || s == 11 ? Held() : ObjectSequence({2, 2, 2}, false));
    manifest.actions.push_back(strike);
    manifest.actions.push_back({990, {ObjectSequence({1}, false)}});
    manifest.actions.push_back({998, {Held(), Held()}});
}
