// The objects of Bellweth's spell cards 850-861 with the sequences their handlers move between:
// every one runs until its handler ends it (it loops), except the burst of 851, which plays once
// into the light that gathers, and the pillars of 857, which strike through their frames once and
// walk on at frame 6.
#include <vector>

#include "tools/datakit/content/fighters/bellweth/bellweth_pattern.h"

using namespace bellweth_pattern;

namespace {

constexpr ObjectHit kWaveOrb{{-20, -20, 20, 40}, 80, 10, 3};
constexpr ObjectHit kDroppedStone{{-60, -40, 60, 200}, 600, 20, 8};
constexpr ObjectHit kCardPillar{{-40, -40, 40, 220}, 250, 16, 6};
constexpr ObjectHit kHoldingColumn{{-50, -20, 50, 300}, 120, 12, 4};

}  // namespace

void AddBellwethSpellObjectActions(PatternManifest& manifest) {
    // 850: 0 unused, 1 the spark.
    manifest.actions.push_back(Plain(850, {nullptr, nullptr}));
    // 851: 0 the burst (once), 1 the gathering light, 2 its ring, 3 sparks.
    manifest.actions.push_back(
        {851, {ObjectSequence({3, 3, 3}, false), Looping(nullptr), Looping(nullptr), Looping(nullptr)}});
    // 852: 0 the weaving orb, 1 sparks.
    manifest.actions.push_back(Plain(852, {&kOrb, nullptr}));
    // 853: 0 the wave orb, 1 trail puffs, 2 unused, 3 rising sparks.
    manifest.actions.push_back(Plain(853, {&kWaveOrb, nullptr, nullptr, nullptr}));
    // 854: 0 her spirits, 1 the opponent's, 2 and 3 sparks, 4 glows, 5 the flash.
    manifest.actions.push_back(Plain(854, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}));
    // 855: 0 the homing orb, 1 sparks, 2 the explosion.
    manifest.actions.push_back(Plain(855, {nullptr, nullptr, &kExplosion}));
    // 856: 0 the falling stone, 1 debris, 2 the ring, 3 spinning debris, 4 the glow.
    manifest.actions.push_back(Plain(856, {&kDroppedStone, nullptr, nullptr, nullptr, nullptr}));
    // 857: 0 the pillar (eight frames, once), 1 healing spirits, 2 the burst, 3 sparkles.
    PatternAction pillars{857, {ObjectSequence({3, 3, 3, 3, 3, 3, 3, 3}, false, &kCardPillar)}};
    for (int s = 1; s <= 3; ++s)
        pillars.sequences.push_back(Looping(nullptr));
    manifest.actions.push_back(pillars);
    // 861: 0 the gathering light, 1 the opening column, 2 the column, 3 its glow, 4 the burst.
    manifest.actions.push_back(Plain(861, {nullptr, &kHoldingColumn, nullptr, nullptr, nullptr}));
}
