// The objects of Dorrick's skills, with the sequences their handlers move between: the shot,
// stream orb and field of the 236 skills (810-812), the marker and pillar, bobbing orb and small
// orbs of the 22 skills (815-817), the fragments, charge orb and beams of the 623 skills
// (820-822), the markers, discs and blades of the 214 skills (825-827), the rocks, columns and
// shards of the 421 skills (830-832), and the clip mask 990 of the objects that rise out of the
// floor. The sequences a handler ends by itself (fades, conditions) loop; those that end by their
// animation run into the sequence after them, which their handler removes.
#include <vector>

#include "tools/datakit/content/fighters/dorrick/dorrick_pattern.h"

using namespace dorrick_pattern;

namespace {

constexpr ObjectHit kProjectile{{-30, -30, 30, 30}, 400, 16, 8};
constexpr ObjectHit kLargeProjectile{{-45, -45, 45, 45}, 500, 18, 9};
constexpr ObjectHit kSmallShot{{-12, -12, 12, 12}, 120, 10, 4};
constexpr ObjectHit kStreamOrb{{-22, -22, 22, 22}, 180, 12, 5};
constexpr ObjectHit kField{{-60, -150, 60, 0}, 200, 14, 6};
constexpr ObjectHit kPillar{{-35, -60, 35, 0}, 300, 18, 8};
constexpr ObjectHit kBobbingOrb{{-45, -45, 45, 70}, 250, 14, 6};
constexpr ObjectHit kMissile{{-10, -10, 10, 10}, 100, 10, 4};
constexpr ObjectHit kStickingOrb{{-36, -36, 36, 36}, 40, 6, 3};
constexpr ObjectHit kGiantOrb{{-70, -70, 70, 70}, 200, 20, 10};
constexpr ObjectHit kChargeShot{{-40, -30, 40, 30}, 550, 20, 10};
constexpr ObjectHit kGroundWave{{-50, -40, 50, 0}, 250, 14, 6};
constexpr ObjectHit kBodyBox{{-40, -60, 40, 60}, 150, 12, 5};
constexpr ObjectHit kBeam{{-20, -20, 260, 20}, 300, 16, 7};
constexpr ObjectHit kWave{{-24, -24, 24, 24}, 300, 14, 6};
constexpr ObjectHit kDisc{{-32, -32, 32, 32}, 150, 12, 5};
constexpr ObjectHit kBlade{{-20, -20, 20, 20}, 220, 14, 6};
constexpr ObjectHit kRock{{-40, -40, 40, 40}, 350, 18, 8};
constexpr ObjectHit kColumn{{-40, -280, 40, 0}, 300, 16, 7};

// The objects that may be shot down keep a hurt box.
PatternSequence Hurtable(PatternSequence sequence) {
    for (PatternFrame& frame : sequence.frames)
        frame.hurtBoxes = {{-26, -26, 26, 26}};
    return sequence;
}

}  // namespace

void AddDorrickSkillObjectActions(PatternManifest& manifest) {
    // 810: projectile, (unused), outer burst (runs into 3 and ends), inner burst, launch flash,
    // particle, large projectile, short shot.
    AddObject(manifest, 810,
              {Looping(&kProjectile), Looping(), Lasting(40), Looping(), Lasting(8), Looping(),
               Looping(&kLargeProjectile), Looping(&kSmallShot)});
    // 811: the swelling orb.
    AddObject(manifest, 811, {Looping(&kStreamOrb)});
    // 812: the large field (while its animation runs), ring particle, the field.
    AddObject(manifest, 812, {Lasting(40, &kField), Looping(), Lasting(30, &kField)});
    // 815: pillar, sinking pillar, floor ring, flat ring, marker, debris.
    AddObject(manifest, 815, {Looping(&kPillar), Looping(), Looping(), Looping(), Looping(), Looping()});
    // 816: orb (frame 0 swells, frame 1 floats), pop, droplet, large orb, its pop, missiles (frame
    // 0 flies, frame 1 bursts).
    PatternSequence floating = ObjectRun({10, 200}, &kBobbingOrb, true);
    floating.frames[0].attackBoxes.clear();
    PatternSequence missile = ObjectRun({200, 30}, &kMissile, true);
    missile.frames[1].attackBoxes.clear();
    AddObject(manifest, 816,
              {Hurtable(floating), Looping(), Looping(), Hurtable(floating), Looping(), missile, missile});
    // 817: small orb (it does not stagger: a hit leaves the opponent's armour whole and the orb
    // sticks), stuck orb, droplet, giant orb.
    PatternSequence sticking = Looping(&kStickingOrb);
    for (PatternFrame& frame : sticking.frames)
        frame.attack.armourBreak = 0;
    AddObject(manifest, 817, {sticking, Looping(), Looping(), Looping(&kGiantOrb)});
    // 820: dust puff, spinning ring.
    AddObject(manifest, 820, {Looping(), Looping()});
    // 821: charging orb, converging ring, spark, shot, flash, trail, burst, dust, ground wave
    // (frame 0 slides, frame 1 ends it), ring, ring around Dorrick.
    PatternSequence wave = ObjectRun({60, 10}, &kGroundWave, false);
    AddObject(manifest, 821,
              {Looping(), Looping(), Looping(), Looping(&kChargeShot), Looping(), Looping(), Looping(), Looping(), wave,
               Looping(), Looping()});
    // 822: body box, its fading (runs into 2 and ends), beam base, first beams, later beams.
    AddObject(manifest, 822, {Looping(&kBodyBox), Lasting(6), Lasting(20), Lasting(30, &kBeam), Lasting(30, &kBeam)});
    // 825: marker, launch flash, armed marker, wave, trail, dart (frame 0 spins, frame 1 flies).
    PatternSequence dart = ObjectRun({12, 200}, &kWave, true);
    dart.frames[0].attackBoxes.clear();
    AddObject(manifest, 825, {Looping(), Looping(), Looping(&kWave), Looping(&kWave), Looping(), dart});
    // 826: disc, overlay, afterimage.
    AddObject(manifest, 826, {Looping(&kDisc), Looping(), Looping()});
    // 827: waiting blades (B, C), diving blade, stuck blade, overlay, knocked away, dive flash,
    // flash, afterimage.
    AddObject(manifest, 827,
              {Looping(&kBlade), Looping(&kBlade), Looping(&kBlade), Looping(), Looping(), Looping(), Looping(),
               Looping(), Looping()});
    // 830: rising rock, falling rock, (unused), dust, ember, piece.
    AddObject(manifest, 830, {Looping(&kRock), Looping(&kRock), Looping(), Looping(), Looping(), Looping()});
    // 831: column, dust, particle, large column.
    AddObject(manifest, 831, {Looping(&kColumn), Looping(), Looping(), Looping(&kColumn)});
    // 832: flash, aura, shard.
    AddObject(manifest, 832, {Looping(), Looping(), Looping()});
    // 990: the clip mask of objects that rise out of the floor or dive into it.
    AddObject(manifest, 990, {ObjectRun({1}, nullptr, false)});
}
