// Drummel's spell cards of orbs and beams and the system-card actions 695 and 696, with the
// sequences and frames their handlers time their steps by: the great orb 600 (declared as 1
// begins, thrown at 2.1) and its air form 650 (the same, landing into 3); the hand beam 601 (the
// charge declared as 1 begins, the glide of the looping 2 that his handler ends after 121 frames,
// the recovery 3); the stream 602 (declared at 0.3, poured through the looping 1 that his handler
// ends after 121 frames); the orbit swarm 603 and 653 (declared as 1 begins, launched at 3.2; 653
// falls from 3.10 and lands into 4); the burst 695 (at frame 4) and the lunge 696 (at frames 4 and
// 5, slowing from frame 6). Objects: the great orb 850, the hand beam 851, the stream 852 and the
// orbit swarm 853, each held until its handler ends it.
#include <vector>

#include "tools/datakit/content/fighters/drummel/drummel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;
using namespace drummel_pattern;

namespace {

constexpr ObjectHit kGreatOrbHit{{-48, -48, 48, 48}, 150, 14, 5};
constexpr ObjectHit kHandBeamHit{{-60, -48, 60, 48}, 70, 10, 3};
// The stream's band leaves the mouth tilted down toward the floor ahead of him.
constexpr ObjectHit kStreamHit{{0, -60, 400, 200}, 45, 10, 2};
constexpr ObjectHit kSwarmOrbHit{{-30, -30, 30, 30}, 80, 12, 4};

}  // namespace

void AddDrummelOrbSpellCardActions(PatternManifest& manifest) {
    manifest.actions.push_back({600,
                                {Spell({4, 4, 4}, kPoseGuard), Spell({6, 6, 6, 6}, kPoseGuard),
                                 Spell({3, 4, 4, 4, 6}, kPoseStand), Spell({6, 6}, kPoseStand)}});
    manifest.actions.push_back({650,
                                {Spell({4, 4, 4}, kPoseJump), Spell({6, 6, 6, 6}, kPoseJump),
                                 Spell({3, 4, 4, 4, 6, 6, 6}, kPoseJump), Spell({3, 5}, kPoseCrouch)}});
    manifest.actions.push_back({601,
                                {Spell({4, 4, 4}, kPoseGuard), Spell(Ticks(8, 5), kPoseGuard),
                                 Spell({4, 4}, kPoseWalk, kLoop), Spell({6, 6, 6}, kPoseStand)}});
    manifest.actions.push_back({602,
                                {Spell({4, 4, 4, 4, 4}, kPoseGuard), Spell({4, 4}, kPoseGuard, kLoop),
                                 Spell({6, 6}, kPoseStand)}});
    manifest.actions.push_back({603,
                                {Spell({4, 4, 4}, kPoseGuard), Spell({6, 6, 6}, kPoseGuard),
                                 Spell(Ticks(6, 5), kPoseGuard), Spell(Ticks(12, 3), kPoseStand),
                                 Spell({6, 6}, kPoseStand)}});
    manifest.actions.push_back({653,
                                {Spell({4, 4, 4}, kPoseJump), Spell({6, 6, 6}, kPoseJump),
                                 Spell(Ticks(6, 5), kPoseJump), Spell(Ticks(12, 3), kPoseJump),
                                 Spell({3, 5}, kPoseCrouch)}});
    manifest.actions.push_back({695, {Spell({3, 3, 3, 3, 3, 4, 6, 6}, kPoseStand)}});
    manifest.actions.push_back({696, {Spell({2, 2, 2, 2, 3, 3, 4, 4, 6}, kPoseWalk)}});

    // 850: 0..4 unused, 5 the ember (flowing into 6, where it ends), 6 the hand glow, 7 the great
    // orb, 8 a ring shard.
    std::vector<PatternSequence> greatOrb(5, ObjectSequence({2}, false));
    greatOrb.push_back(ObjectSequence({4, 4, 4, 4}, false));
    greatOrb.push_back(Held());
    greatOrb.push_back(Held(&kGreatOrbHit));
    greatOrb.push_back(Held());
    manifest.actions.push_back({850, std::move(greatOrb)});
    // 851: 0..5 unused, 6 a flash, 7 the charge, 8 its glow, 9 a mote, 10 the beam, 11 a spark.
    std::vector<PatternSequence> handBeam(6, ObjectSequence({2}, false));
    for (int i = 6; i <= 11; ++i)
        handBeam.push_back(Held(i == 10 ? &kHandBeamHit : nullptr));
    manifest.actions.push_back({851, std::move(handBeam)});
    // 852: 0 the stream, 1 its dispersal, 2 the muzzle, 3 its fading, 4 a muzzle flash, 5 a burst.
    manifest.actions.push_back({852, {Held(&kStreamHit), Held(), Held(), Held(), Held(), Held()}});
    // 853: 0 the core, 1 a halo, 2 an orb.
    manifest.actions.push_back({853, {Held(), Held(), Held(&kSwarmOrbHit)}});
}
