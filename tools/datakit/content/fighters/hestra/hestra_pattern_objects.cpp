// Hestra's objects: the volley 800 (the invisible emitter 0, the bullet 1 with its fading frame,
// the glow 2 and the flash 3), the companion's spiral shot 801 (the bullet 0, the launcher 1, the
// flash 2), the thrust effect 848 (one sequence for 302, one for 304), the companion 899 and its
// petals 813, rings 818 and weaving shots 823.
//
// Every sequence an object stays in until its handler moves it on loops; the objects end by their
// handlers (fading, leaving the stage, their owner's move ending).
#include "tools/datakit/content/fighters/hestra/hestra_pattern.h"

using namespace hestra_pattern;

namespace {

constexpr ObjectHit kBullet{{-14, -14, 14, 14}, 120, 10, 3};
constexpr ObjectHit kSpiral{{-12, -12, 12, 12}, 90, 8, 2};
constexpr ObjectHit kRing{{-20, -20, 20, 20}, 110, 10, 3};
constexpr ObjectHit kWeave{{-14, -14, 14, 14}, 130, 10, 3};
// The dash reaches down to an opponent on the floor below the hovering companion.
constexpr ObjectHit kCompanionDash{{-40, -40, 40, 160}, 250, 14, 5};

}  // namespace

void AddHestraObjectActions(PatternManifest& manifest) {
    manifest.actions.push_back({800, {Held(), Bullet(kBullet), Held(), Held()}});
    manifest.actions.push_back({801, {Bullet(kSpiral), Held(), Held()}});
    // 848 plays its three frames once (its handler ends it back at frame 0).
    const PatternSequence thrust = Sequence({Frame(3), Frame(3), Frame(4)}, 1);
    manifest.actions.push_back({848, {thrust, thrust}});
    // 899: idle 0, spark 1, spiral 2, dash 3, afterimage 4, spiral 5, guard 6, mirror 7,
    // dash-through 8, rings 9, volley 10, and the story states 11 and 12.
    manifest.actions.push_back({899,
                                {Held(), Held(), Held(), Held(&kCompanionDash), Held(), Held(), Held(), Held(),
                                 Held(&kCompanionDash), Held(), Held(), Held(), Held()}});
    // 813: petals that fall (0) or spin (1); 818: the hitting ring 0, sparks 1, particles 2; 823:
    // the shot 0 (and the steadier 5), flash 1, spent flash 2, trail 3, burst 4.
    manifest.actions.push_back({813, {Held(), Held()}});
    manifest.actions.push_back({818, {Held(&kRing), Held(), Held()}});
    manifest.actions.push_back({823, {Held(&kWeave), Held(), Held(), Held(), Held(), Held(&kWeave)}});
}
