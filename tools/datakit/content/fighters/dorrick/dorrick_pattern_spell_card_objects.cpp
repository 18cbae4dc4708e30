// The objects of Dorrick's spell cards, with the sequences their handlers move between: the sphere
// 850 and marker 890 of 600, the spray 851 of 601 / 651, the orbs 852 of 602, the core and blast
// 853 of 603, the ring and pillars 854 of 604, the skill orbs and missiles 855 of 605, the barrier
// 856 of 606, the rising orbs 857 of 607, the field 860, beam shots 861, pillars 862 and hub 863
// of 610 to 613, and the trail textures 992 to 995. The sequences a handler ends by itself loop;
// those that end by their animation run into the sequence after them, which their handler removes.
#include <vector>

#include "tools/datakit/content/fighters/dorrick/dorrick_pattern.h"

using namespace dorrick_pattern;

namespace {

constexpr ObjectHit kSphere{{-50, -50, 50, 50}, 600, 20, 8};
constexpr ObjectHit kBlast{{-90, -90, 90, 90}, 400, 18, 8};
constexpr ObjectHit kSprayShot{{-14, -14, 14, 14}, 90, 8, 3};
constexpr ObjectHit kBlastCore{{-70, -70, 70, 70}, 60, 10, 2};
constexpr ObjectHit kRingPillar{{-30, -60, 30, 0}, 80, 10, 3};
constexpr ObjectHit kHalo{{-120, -160, 120, 20}, 200, 14, 5};
constexpr ObjectHit kSkillOrbMissile{{-12, -12, 12, 12}, 110, 10, 3};
constexpr ObjectHit kFallingShot{{-16, -16, 16, 16}, 120, 10, 3};
constexpr ObjectHit kBeamSegment{{-40, -40, 40, 40}, 90, 10, 3};
constexpr ObjectHit kRisingPillar{{-60, -512, 60, 0}, 300, 18, 8};
constexpr ObjectHit kHubShot{{-12, -12, 12, 12}, 50, 8, 2};

// `count` sequences that do not hit.
std::vector<PatternSequence> Plain(size_t count) {
    return std::vector<PatternSequence>(count, Looping());
}

}  // namespace

void AddDorrickSpellCardObjects(PatternManifest& manifest) {
    // 850: growing sphere (it runs into its fall if the card never throws it), falling sphere,
    // blast (runs into the flash and ends), flash, debris, ring fragment, spark.
    std::vector<PatternSequence> sphere = Plain(7);
    sphere[0] = Lasting(300);
    sphere[1] = Looping(&kSphere);
    sphere[2] = Lasting(30, &kBlast);
    AddObject(manifest, 850, std::move(sphere));
    // 851: (unused), shot (frame 0 flies, frame 1 bursts), muzzle flash, fragment.
    PatternSequence shot = ObjectRun({90, 30}, &kSprayShot, true);
    shot.frames[1].attackBoxes.clear();
    AddObject(manifest, 851, {Looping(), shot, Looping(), Looping()});
    // 852: the orbs on and around Dorrick, the sparkles.
    AddObject(manifest, 852, Plain(4));
    // 853: gathering core (runs into the blast if the card never reaches it), blast, debris, ring,
    // beam, spark, inward particle, fast debris.
    std::vector<PatternSequence> core = Plain(8);
    core[0] = Lasting(400);
    core[1] = Looping(&kBlastCore);
    AddObject(manifest, 853, std::move(core));
    // 854: ring, inner rings, glowing ring, pillar (hits), base, crown, spark, halo (one hit),
    // afterimage.
    std::vector<PatternSequence> ring = Plain(10);
    ring[4] = Looping(&kRingPillar);
    ring[8] = Looping(&kHalo);
    AddObject(manifest, 854, std::move(ring));
    // 855: orbs 0-4, particles 5-9, flashes 10-14, missiles 15-19 (hit), bursts 20-24.
    std::vector<PatternSequence> skillOrbs = Plain(25);
    for (size_t i = 15; i < 20; ++i)
        skillOrbs[i] = Looping(&kSkillOrbMissile);
    AddObject(manifest, 855, std::move(skillOrbs));
    // 856: the barrier (frame 0 opens, frame 1 breathes; attacks strike it), burst ring (runs into
    // the fragment and ends), fragment.
    PatternSequence barrier = ObjectRun({10, 600}, nullptr, true);
    for (PatternFrame& frame : barrier.frames)
        frame.hurtBoxes = {{-90, -110, 90, 110}};
    AddObject(manifest, 856, {barrier, Lasting(20), Looping()});
    // 857: orbs, rings, falling shots (hit), impact flashes, final bursts, sparks, launch flashes.
    std::vector<PatternSequence> risingOrbs = Plain(14);
    risingOrbs[4] = Looping(&kFallingShot);
    risingOrbs[5] = Looping(&kFallingShot);
    AddObject(manifest, 857, std::move(risingOrbs));
    // 860: the field.
    AddObject(manifest, 860, Plain(1));
    // 861: rising and falling shots, floor and top beam segments (each runs into the next
    // sequence and ends), sparks.
    std::vector<PatternSequence> beams = Plain(6);
    beams[2] = Lasting(24, &kBeamSegment);
    beams[3] = Lasting(24, &kBeamSegment);
    AddObject(manifest, 861, std::move(beams));
    // 862: the pillar; attacks with object damage strike it.
    PatternSequence pillar = Looping(&kRisingPillar);
    for (PatternFrame& frame : pillar.frames)
        frame.hurtBoxes = {{-60, -512, 60, 0}};
    AddObject(manifest, 862, {pillar});
    // 863: (unused), shot (hits), spark, glow, orbiting orb, hub.
    std::vector<PatternSequence> hub = Plain(6);
    hub[1] = Looping(&kHubShot);
    AddObject(manifest, 863, std::move(hub));
    // 890: the marker on Dorrick.
    AddObject(manifest, 890, Plain(1));
    // 992-995: ribbon trail textures.
    for (int32_t id = 992; id <= 995; ++id)
        AddObject(manifest, id, {ObjectRun({1}, nullptr, false)});
}
