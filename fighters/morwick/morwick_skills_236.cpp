// Morwick's skills of her 236 slot: the beam fan 540..543 (card 102: an emitter 820 that opens pairs
// of beams while she holds the move, for 30 frames, then 30 more on the ground below card level 3);
// the pair of stones 545..548 (card 106: 821, one from above and one from below, that rise with her
// and swing to her front as the hold ends: on release after 12 frames, or at 40; 18 and 120 for the
// C forms); the charged burst 550, 551 (card 110: the attack body 822 in its strike, flash and
// multi-hit parts, with a spark burst).
//
// Fields: actionFlags[0] the held button.
//
// A landing of the air forms goes on with its frame (542, 543 into sequence 5; 547, 548 into
// sequence 4), as in her normals: the landing sequence takes its first animation step in the frame
// it lands (her hovering volley 567 and her leap 570..573 stop there; these do not).
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;

namespace {

// 540..543: the emitter at frame 8 of sequence 0; sequence 1 lasts 30 frames (straight on to 3 from
// card 102's level 3), the ground's sequence 2 30 more.
void UpdateBeamFan(Morwick& f) {
    const bool air = f.action >= 542;
    if (air) {
        if (f.sequenceIndex != 5) {
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.SetSequence(5);
                f.ClearMotion();
                f.y = f.GetFloorHeight();
            }
        } else if (f.CheckGroundLost()) {
            return;
        }
    } else if (f.CheckGroundLost()) {
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (air) {
        if (f.SequenceBegins(3))
            f.SetSequence(4);
        if (f.SequenceBegins(4))
            f.ay = 0.5f;
        if (f.SequenceBegins(5)) {
            f.SetAction(kActionFall);
            return;
        }
    } else if (f.SequenceBegins(3)) {
        f.SetSequence(4);
    }
    if (f.FrameBegins(0, 8)) {
        const float tilt = f.action == 540 || f.action == 542 ? 3.0f : 10.0f;
        f.SpawnObject(MorwickObject::kBeamFan, f.AheadX(70.0f), f.y + 115.0f, f.direction, kLayerFront, -10.0f, 20.0f,
                      3.0f, tilt);
        f.PaySkill(120, 50);
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 30) {
        if (f.SkillLevel(kFanCard) < 3)
            f.NextSequence();
        else
            f.SetSequence(3);
    } else if (!air && f.sequenceIndex == 2 && f.sequenceElapsed >= 30) {
        f.NextSequence();
    }
}

// 545..548: the two stones at frame 8, the hold of sequence 1.
void UpdateStonePair(Morwick& f) {
    const bool air = f.action >= 547;
    const bool strong = f.action == 546 || f.action == 548;
    if (air) {
        if (f.sequenceIndex == 4 && f.CheckGroundLost())
            return;
        f.vy -= f.ay;
        if (f.sequenceIndex == 3 && f.frameIndex >= 2 && f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.NextSequence();
        }
    } else if (f.CheckGroundLost()) {
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (air && f.SequenceBegins(4)) {
        f.SetAction(kActionFall);
        return;
    }
    if (air && f.FrameBegins(3, 2))
        f.ay = 0.5f;
    if (f.FrameBegins(0, 8)) {
        const float kind = f.SkillLevel(kStonesCard) >= 3 ? 9.0f : 1.0f;
        const float height = strong ? 100.0f : 0.0f;
        f.SpawnObject(MorwickObject::kRisingStones, f.x, f.y + 200.0f, f.direction, kLayerFront, 0.0f, 1.0f, kind,
                      height);
        f.SpawnObject(MorwickObject::kRisingStones, f.x, f.y - 100.0f, f.direction, kLayerFront, 0.0f, -1.0f, kind,
                      height);
        f.PaySkill(120, 50);
    }
    if (f.sequenceIndex == 1) {
        const int32_t shortest = strong ? 18 : 12;
        const int32_t longest = strong ? 120 : 40;
        if (f.sequenceElapsed >= shortest && (f.sequenceElapsed >= longest || f.actionFlags[0] == 0)) {
            f.hitResult = 1;
            f.NextSequence();
        }
    }
}

// 550, 551: the strike at 2 (its stronger form from card 110's level 3), the flash at 7, the spark
// burst and the multi-hit part at 8, its speed and life by the card's level.
void UpdateChargedBurst(Morwick& f) {
    if (f.RunSkillShape(false, 0))
        return;
    if (f.sequenceIndex != 0)
        return;
    const bool strong = f.action == 551;
    const int8_t level = f.SkillLevel(kBurstCard);
    if (f.FrameBegins(0, 2)) {
        f.PaySkill(120, 50);
        f.PlaySE(29);
        f.hitResult = 1;
        f.SpawnObject(MorwickObject::kBurstBody, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f,
                      level >= 3 ? 4.0f : 0.0f, 0.0f);
        f.PlayCharacterSE(17);
    }
    if (f.FrameBegins(0, 7))
        f.SpawnObject(MorwickObject::kBurstBody, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 8.0f, 0.0f);
    if (f.FrameBegins(0, 8)) {
        f.hitResult = 1;
        f.SparkBurst(f.AheadX(100.0f), f.y, strong ? 20.0f : 12.5f);
        const float life = level >= 4 ? (strong ? 160.0f : 60.0f)
                                      : level >= 2 ? (strong ? 80.0f : 50.0f) : 40.0f;
        f.SpawnObject(MorwickObject::kBurstBody, f.x, f.y, f.direction, kLayerFront, 0.0f, strong ? 22.5f : 10.0f,
                      level >= 3 ? 13.0f : 12.0f, life);
        f.PlayCharacterSE(17);
    }
}

}  // namespace

void Morwick::StartSkill236() {
    ClearMotion();
    if (action <= 543) {
        hitResult = 1;
        actionCounters[0] = actionCounters[1] = actionCounters[3] = actionCounters[4] = 0;
        actionFlags[0] = 0;
        if (action >= 542)
            SpawnObject(MorwickObject::kAuraSpark, x, y, direction, 255, 0.0f, 0.0f, 2.0f);
        return;
    }
    if (action <= 548) {
        hitResult = 1;
        actionFlags[0] = 1;
        if (action >= 547)
            SpawnObject(MorwickObject::kAuraSpark, x, y, direction, 255, 0.0f, 0.0f, 2.0f);
        return;
    }
    hitResult = 0;
    hitCounter = 0;
}

void Morwick::UpdateSkill236() {
    switch (action) {
        case 540:
        case 541:
        case 542:
        case 543:
            AttackButtonHeld(kButtonB);
            UpdateBeamFan(*this);
            return;
        case 545:
        case 546:
        case 547:
        case 548:
            AttackButtonHeld(action == 545 || action == 547 ? kButtonB : kButtonC);
            UpdateStonePair(*this);
            return;
        case 550:
        case 551:
            UpdateChargedBurst(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
