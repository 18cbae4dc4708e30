// Bellweth's objects 800-830 with the sequences their handlers move between, the inert 808 and 824,
// and the trail textures 991 (spirit orb 801), 993 (homing orb 827) and 994 (weaving orb 825).
// Every sequence runs until its handler ends it (it loops), except the standing hits of 811 and the
// harvesting orb of 830, which last the one pass of the sequence they start in. The boxes reach further below an object
// than above it, so that objects thrown at her hand's height meet a standing opponent.
#include <vector>

#include "tools/datakit/content/fighters/bellweth/bellweth_pattern.h"

using namespace bellweth_pattern;

namespace {

constexpr ObjectHit kCoin{{-12, -12, 12, 30}, 60, 8, 3};
constexpr ObjectHit kDisc{{-20, -20, 20, 40}, 100, 10, 4};
constexpr ObjectHit kWave{{-30, -10, 30, 60}, 110, 12, 4};
constexpr ObjectHit kPillar{{-30, -40, 30, 80}, 120, 12, 4};
constexpr ObjectHit kStandingHit{{-60, -40, 60, 140}, 150, 14, 5};
// The standing hits placed behind her (506, 508: sequences 1, 2, 4, 5) sweep forward past her.
constexpr ObjectHit kSweepingHit{{-40, -220, 400, 40}, 150, 14, 5};
constexpr ObjectHit kStone{{-24, -24, 24, 40}, 110, 12, 4};
constexpr ObjectHit kBubble{{-30, -30, 30, 50}, 100, 10, 4};
constexpr ObjectHit kColumn{{-50, -20, 50, 300}, 80, 10, 3};
// The flashes of the signal reach down to a standing opponent under an orb thrown at head height.
constexpr ObjectHit kFlash{{-50, -50, 50, 120}, 90, 10, 4};
// The harvester stands where she released it, at her feet; its reach is wide and tall.
constexpr ObjectHit kHarvester{{-40, -160, 220, 20}, 120, 12, 4};

// Two frames that each last until the handler moves on (the coin's flight and its fall, the disc's
// flight and its slowing): the first hits.
PatternSequence HeldFrames(const ObjectHit* hit) {
    PatternFrame flying = ObjectFrame(hit);
    flying.duration = 999;
    PatternFrame after = ObjectFrame(nullptr);
    after.duration = 999;
    return Sequence({flying, after}, 1);
}

// One pass of hitting frames.
PatternSequence Once(const ObjectHit* hit) {
    return Sequence({ObjectFrame(hit), ObjectFrame(hit), ObjectFrame(hit)}, 0);
}

}  // namespace

void AddBellwethObjectActions(PatternManifest& manifest) {
    // 800: the coins 0..2.
    manifest.actions.push_back({800, {HeldFrames(&kCoin), HeldFrames(&kCoin), HeldFrames(&kCoin)}});
    // 801: 0 the weaving orb, 1 sparks, 2 the disc, 3 its afterimage, 4 the decoration.
    manifest.actions.push_back(
        {801, {Looping(&kOrb), Looping(nullptr), HeldFrames(&kDisc), Looping(nullptr), Looping(nullptr)}});
    // 808 and 824: no behaviour of their own.
    manifest.actions.push_back({808, {Sequence({ObjectFrame(nullptr), ObjectFrame(nullptr)}, 0)}});
    manifest.actions.push_back({824, {Sequence({ObjectFrame(nullptr), ObjectFrame(nullptr)}, 0)}});
    // 810: 0 the wave, 1 the pillar, 2 smoke, 3 sparks, 4 and 5 slanted pillars.
    manifest.actions.push_back(Plain(810, {&kWave, &kPillar, nullptr, nullptr, &kPillar, &kPillar}));
    // 811: the standing hits 0..5, one pass each: 0 and 3 where they stand, the others sweeping forward.
    PatternAction standing{811, {}};
    for (int s = 0; s < 6; ++s)
        standing.sequences.push_back(Once(s == 0 || s == 3 ? &kStandingHit : &kSweepingHit));
    manifest.actions.push_back(standing);
    // 812: 0 the wave, 1 sparks, 2 the wave throwing debris, 3 debris.
    manifest.actions.push_back(Plain(812, {&kWave, nullptr, &kWave, nullptr}));
    // 815: 0 the falling stone, 1 a flash, 2 fragments, 3 the stone thrown up.
    manifest.actions.push_back(Plain(815, {&kStone, nullptr, nullptr, &kStone}));
    // 817: 0 puffs, 1 plain particles, 2 streaks.
    manifest.actions.push_back(Plain(817, {nullptr, nullptr, nullptr}));
    // 820: 0 the aura, 1 and 2 rings, 3 sparks, 4 the rising bubble, 5 small bubbles.
    manifest.actions.push_back(Plain(820, {nullptr, nullptr, nullptr, nullptr, &kBubble, nullptr}));
    // 821: 0 the gathering light, 1 the opening column, 2 the column, 3 its glow, 4 the burst.
    manifest.actions.push_back(Plain(821, {nullptr, &kColumn, nullptr, nullptr, nullptr}));
    // 822: the circling spirits.
    manifest.actions.push_back(Plain(822, {nullptr}));
    // 825: 0 the weaving orb, 1 sparks, 2 unused, 3 a spark turned to its angle.
    manifest.actions.push_back(Plain(825, {&kOrb, nullptr, nullptr, nullptr}));
    // 826: 0 the drifting remnant, 1 the hit flash, 2 the ring, 3 the recalled spirit, 4 the long
    // drifting remnant.
    manifest.actions.push_back(Plain(826, {nullptr, &kFlash, nullptr, nullptr, nullptr}));
    // 827: 0 the homing orb, 1 sparks, 2 and 3 the explosions.
    manifest.actions.push_back(Plain(827, {nullptr, nullptr, &kExplosion, &kExplosion}));
    // 830: 0, 4, 5 the harvesting orb, 1 spirits, 2 the release burst, 3 sparkles, 6 the signal's
    // flash, 7 its ring. The orb strikes for one pass of its sequence: its handler ends it as it
    // enters 1 (from 0) or 6 (from 5, through 5 from 4).
    PatternAction harvester =
        Plain(830, {&kHarvester, nullptr, nullptr, nullptr, &kHarvester, &kHarvester, &kFlash, nullptr});
    for (const size_t orb : {0u, 4u, 5u})
        harvester.sequences[orb] = Once(&kHarvester);
    manifest.actions.push_back(harvester);
    // The ribbon trails' textures.
    for (int32_t id : {991, 993, 994})
        manifest.actions.push_back({id, {ObjectSequence({1}, false)}});
}
