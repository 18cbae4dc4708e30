// Pirrel's spell cards (600..612, 603 in the air, and the air forms 657..662), the system-card actions 695 and 696,
// and the objects of the cards (850..862, with the beams' trail picture 991): the sequences and frames each handler
// times its steps by. The cards hit through their objects, the charge with its body.
#include "tools/datakit/content/fighters/pirrel/pirrel_pattern.h"

using namespace pirrel_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSpell = 60;
constexpr Hit kChargeHit{{-20, -120, 120, -20}, 800, 800, 24, 10, 2, 700, kMid};
// The storm grab's dash catches the opponent with its body.
constexpr Hit kGrabHit{{-30, -200, 110, 0}, 300, 800, 60, 10, 2, 0, kMid};
constexpr ObjectHit kGust{{-60, -200, 60, 0}, 70, 10, 3};
constexpr ObjectHit kWhirlwind{{-140, -220, 140, 0}, 70, 10, 3};
constexpr ObjectHit kDebris{{-20, -20, 20, 20}, 40, 8, 2};
constexpr ObjectHit kCardBullet{{-16, -16, 16, 40}, 90, 10, 4};
constexpr ObjectHit kBolt{{-30, -40, 30, 80}, 90, 12, 4};
constexpr ObjectHit kImpact{{-90, -120, 90, 20}, 70, 10, 3};
constexpr ObjectHit kCardRush{{-60, -40, 60, 110}, 110, 12, 4};  // reaching down to the floor from 100 up
constexpr ObjectHit kCardOrb{{-24, -24, 24, 40}, 100, 12, 4};
constexpr ObjectHit kCardShard{{-50, -50, 50, 50}, 80, 10, 4};
constexpr ObjectHit kBeam{{-80, -24, 80, 24}, 50, 10, 3};
constexpr ObjectHit kBeamBurst{{-90, -90, 90, 90}, 60, 10, 3};

PatternSequence SpellStill(Pose pose, int frames, int16_t duration = 3, bool loop = false) {
    return Timed(pose, frames, duration, 0, 0, nullptr, kLevelSpell, loop);
}

// Riding with the caught opponent: nothing to hit and nothing to push, so that the two share a place.
PatternSequence Riding() {
    return Loop({GoneFrame(kPoseJump, 4), GoneFrame(kPoseJump, 4)}, kLevelSpell);
}

void AddCards(PatternManifest& manifest) {
    // 600, 601, 602: the declaration at 3, the object at 6, the card's hold in 1 (602's storm runs
    // on without her), the recovery 2.
    for (int32_t id : {600, 601, 602})
        Put(manifest, id, {SpellStill(kPoseStand, 8), SpellStill(kPoseStand, 2, 4, kLoop), SpellStill(kPoseStand, 4)});
    // 603: the charge at 5, the declaration as 1 begins, the hold 1 (40 frames), the rise 2, the leap
    // up as 3 begins, falling in 3.
    Put(manifest, 603,
        {SpellStill(kPoseJump, 7), SpellStill(kPoseJump, 2, 4, kLoop), SpellStill(kPoseJump, 3),
         SpellStill(kPoseJump, 2, 4, kLoop)});
    // 604: the declaration at 2, the volley from 5.
    Put(manifest, 604, {SpellStill(kPoseStand, 14), SpellStill(kPoseStand, 1)});
    // 605, 607, 611: the declaration at 3 or 2, the object at 6 or 8.
    for (int32_t id : {605, 607, 611})
        Put(manifest, id, {SpellStill(kPoseStand, 12)});
    for (int32_t id : {657, 661})
        Put(manifest, id, {SpellStill(kPoseJump, 12)});
    // 608, 658: the declaration at 4, the shower in 1 until it ends into 2 (658 falls from its
    // frame 4), landing 3.
    for (int32_t id : {608, 658})
        Put(manifest, id,
            {SpellStill(kPoseStand, 6), SpellStill(kPoseStand, 2, 4, kLoop), SpellStill(kPoseStand, 6),
             SpellStill(kPoseCrouch, 3)});
    // 606: the card shown at 2 and declared at 4, the dash 1 (its body catches), the miss falling 2
    // and 3 and landing 4 (into 5, where it ends), the catch 5, the storm 6, the rise 7, the fall
    // 8, the landing 9; riding the storm (5..7) she shares the opponent's place.
    Put(manifest, 606,
        {SpellStill(kPoseStand, 6), Timed(kPoseJump, 4, 2, 0, 4, &kGrabHit, kLevelSpell), SpellStill(kPoseJump, 2),
         SpellStill(kPoseJump, 2, 3, kLoop), SpellStill(kPoseCrouch, 3), Riding(), Riding(), Riding(),
         SpellStill(kPoseJump, 2, 4, kLoop), SpellStill(kPoseCrouch, 3)});
    // 612, 662: the declaration at 3, the charge 1, rebound 2 and 3, stop 4, landing 5 (662: fall
    // 4 and 5, landing 6).
    Put(manifest, 612,
        {SpellStill(kPoseCrouch, 5), Timed(kPoseWalk, 2, 3, 0, 2, &kChargeHit, kLevelSpell, kLoop),
         SpellStill(kPoseJump, 2), SpellStill(kPoseJump, 2, 3, kLoop), SpellStill(kPoseStand, 3),
         SpellStill(kPoseCrouch, 3)});
    Put(manifest, 662,
        {SpellStill(kPoseJump, 5), Timed(kPoseWalk, 2, 3, 0, 2, &kChargeHit, kLevelSpell, kLoop),
         SpellStill(kPoseJump, 2), SpellStill(kPoseJump, 2, 3, kLoop), SpellStill(kPoseJump, 3),
         SpellStill(kPoseJump, 2, 3, kLoop), SpellStill(kPoseCrouch, 3)});
    // 695, 696: the system cards, their moments at 7 and 3.
    for (int32_t id : {695, 696})
        Put(manifest, id, {SpellStill(kPoseStand, 10)});
}

void AddObjects(PatternManifest& manifest) {
    // 850, 851: 0 gathering, 1 hitting (its handler ends it), 2 fading out.
    manifest.actions.push_back({850, {ObjectSequence({4, 4, 4}, kOnce), Flying(&kGust), Once()}});
    manifest.actions.push_back({851, {ObjectSequence({4, 4, 4}, kOnce), Flying(&kWhirlwind), Once()}});
    // 852: 0 the controller, 1 a streak, 2 and 3 debris.
    manifest.actions.push_back({852, {Held(), Held(), Flying(&kDebris), Flying(&kDebris)}});
    // 853: 0 the charge round her, 1 its end, 2 and 3 sparks, 4 and 6 shots with their ends 5 and 7,
    // 8 the flash where she leaps, 9 a segment of the bolt (into 10), 10 and 11 its end, 12 the
    // impact, 13 and 14 its waves.
    manifest.actions.push_back({853,
                                {Held(), Held(), Held(), Held(), Flying(&kBolt), Held(), Flying(&kBolt), Held(), Once(),
                                 Flying(&kBolt), Once(), Once(), Flying(&kImpact), Once(), Once()}});
    // 854: as the turning bullet 801.
    manifest.actions.push_back({854, {Flying(&kCardBullet), Once(), Once()}});
    // 855: 0 rising, 1 rushing along the ground, 2 its end.
    manifest.actions.push_back({855, {ObjectSequence({3, 3}, kOnce), Flying(&kCardRush), Once()}});
    // 856: 0 flying in, 1 the homing head, 2 and 3 the bodies, 4 a flash, 5 a streak, 6 the burst
    // at the card's showing; 991 the picture of the heads' trails.
    manifest.actions.push_back({856,
                                {Held(), Flying(&kBeam), Flying(&kBeam), Flying(&kBeam), Flying(&kBeamBurst), Held(),
                                 ObjectSequence({3, 3, 3}, kOnce, &kBeamBurst)}});
    manifest.actions.push_back({991, {ObjectSequence({4, 4}, kLoop)}});
    // 857: 0 round her, 1 and 2 particles.
    manifest.actions.push_back({857, {Held(), Held(), Held()}});
    // 858: 0 closing in, 1 diving, 2 drifting away.
    manifest.actions.push_back({858, {Flying(&kCardOrb), Flying(&kCardOrb), Held()}});
    // 861: 0 above her (or a shard), 1 its end.
    manifest.actions.push_back({861, {Flying(&kCardShard), Once()}});
    // 862: 0 and 1 round her, 2 playing out (into 3, where it ends).
    manifest.actions.push_back({862, {Held(), Held(), Once(), Once()}});
}

}  // namespace

void AddPirrelSpellCardActions(PatternManifest& manifest) {
    AddCards(manifest);
    AddObjects(manifest);
}
