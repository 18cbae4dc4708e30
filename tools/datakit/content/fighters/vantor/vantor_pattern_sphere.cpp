// The sphere 866 of spell card 616 and the orbs 869 of the hit window 619 and its finale 669.
// Their handlers end them by fading, by their owner's move or off stage, so every sequence but
// the sphere's first holds until then.
#include <vector>

#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

constexpr ObjectHit kSphereHit{{-40, -40, 40, 40}, 120, 10, 3};
constexpr ObjectHit kThrownOrbHit{{-16, -16, 16, 16}, 300, 16, 6};

// `frames` frames of the object picture, hitting with `hit` when given.
PatternSequence SphereSequence(int frames, uint8_t loop, const ObjectHit* hit = nullptr) {
    return Sequence(std::vector<PatternFrame>(static_cast<size_t>(frames), ObjectFrame(hit)), loop);
}

}  // namespace

void AddVantorSphereObjects(PatternManifest& manifest) {
    // 866: 0 the sphere appearing, 1 the sphere held, 2 a spoke sliding along the floor.
    manifest.actions.push_back(
        {866,
         {SphereSequence(3, kOnce, &kSphereHit), SphereSequence(2, kLoop, &kSphereHit), SphereSequence(2, kLoop)}});
    // 869: 0 the orbiting orb, 1 its glow, 2 a burst, 3 the thrown shot, 4 a flash, 5 a spark.
    manifest.actions.push_back(
        {869,
         {SphereSequence(2, kLoop), SphereSequence(2, kLoop), SphereSequence(2, kLoop),
          SphereSequence(2, kLoop, &kThrownOrbHit), SphereSequence(2, kLoop), SphereSequence(2, kLoop)}});
}
