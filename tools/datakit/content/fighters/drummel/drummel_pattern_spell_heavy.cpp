// Drummel's spell cards of circling and heavy orbs, with the sequences and frames their handlers
// time their steps by: the orbiting orbs 604 (declared at 0.4, the hand glows at 0.5, the ring as 1
// begins, kept through 2, gone from 3); the lobbed orb 605 and 655 (declared as 1 begins, the orb
// swelled through the looping 2 that his handler ends after 120 frames, thrown at 3.2; 655 falls
// from 3.10 and lands into 4); the suction orb 606 (the hand glow at 0.1, declared as 1 begins, the
// orb held through the looping 3 until it sends the card on to 4); the gravity well 612 and 662
// (declared at 0.4 or 0.5, the well raised at 0.7 or 0.8). Objects: the orbiters 854, the lobbed
// orb 855, the suction orb 856 and the gravity well 862 (its shot bursts 9 flowing into 10, where
// they end), the others held until their handlers end them.
#include <vector>

#include "tools/datakit/content/fighters/drummel/drummel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;
using namespace drummel_pattern;

namespace {

constexpr ObjectHit kOrbiterHit{{-36, -36, 36, 36}, 60, 10, 3};
constexpr ObjectHit kHeavyOrbHit{{-65, -65, 65, 65}, 90, 12, 4};
constexpr ObjectHit kWellHit{{-120, -120, 120, 120}, 60, 10, 3};
constexpr ObjectHit kWellRingShotHit{{-20, -20, 20, 20}, 50, 8, 2};

}  // namespace

void AddDrummelHeavyOrbSpellCardActions(PatternManifest& manifest) {
    manifest.actions.push_back({604,
                                {Spell(Ticks(7, 4), kPoseGuard), Spell(Ticks(8, 6), kPoseGuard),
                                 Spell(Ticks(20, 6), kPoseGuard), Spell({6, 6, 6}, kPoseStand)}});
    manifest.actions.push_back({605,
                                {Spell({4, 4, 4}, kPoseGuard), Spell(Ticks(5, 5), kPoseGuard),
                                 Spell({4, 4}, kPoseGuard, kLoop), Spell(Ticks(12, 3), kPoseStand),
                                 Spell({6, 6}, kPoseStand)}});
    manifest.actions.push_back({655,
                                {Spell({4, 4, 4}, kPoseJump), Spell(Ticks(5, 5), kPoseJump),
                                 Spell({4, 4}, kPoseJump, kLoop), Spell(Ticks(12, 3), kPoseJump),
                                 Spell({3, 5}, kPoseCrouch)}});
    manifest.actions.push_back({606,
                                {Spell({4, 4, 4}, kPoseGuard), Spell(Ticks(5, 5), kPoseGuard),
                                 Spell({4, 4, 4}, kPoseGuard), Spell({4, 4}, kPoseGuard, kLoop),
                                 Spell({6, 6, 6}, kPoseStand)}});
    manifest.actions.push_back({612, {Spell(Ticks(9, 4), kPoseGuard), Spell({6, 6, 6}, kPoseStand)}});
    manifest.actions.push_back({662, {Spell(Ticks(10, 4), kPoseJump), Spell(Ticks(8, 4), kPoseJump)}});

    // 854: 0 and 5 the orbs (turning either way), 1 a trail glow, 2 and 3 the hand glows, 4 the
    // hand sparkle.
    manifest.actions.push_back(
        {854, {Held(&kOrbiterHit), Held(), Held(), Held(), Held(), Held(&kOrbiterHit)}});
    // 855, 856: 0 the orb, 1 its glow, 2 a spark, 3 a ring, 4 the hand glow, 5 the shadow.
    for (int32_t id : {855, 856})
        manifest.actions.push_back({id, {Held(&kHeavyOrbHit), Held(), Held(), Held(), Held(), Held()}});
    // 862: 0 the well, 2 a spark, 3 a ring, 5 the caster, 6 the flash, 7 debris, 8 a ring shot
    // bursting as 9 into 10, where it ends; 1 and 4 unused.
    manifest.actions.push_back({862,
                                {Held(&kWellHit), ObjectSequence({2}, false), Held(), Held(),
                                 ObjectSequence({2}, false), Held(), Held(), Held(), Held(&kWellRingShotHit),
                                 ObjectSequence({3, 3, 3, 3}, false), ObjectSequence({2}, false)}});
}
