// Elbrin's second group of spell cards: the screen burst 604 / 654 (air), the enclosure 606, the
// spinning flight 607, the high slam 608, the gauge-lock aura 610 / 660 and the triple beam 613 /
// 663; and the card flourishes 695 (system card 0's burst) and 696 (the dash out of a guard).
//
// Fields: actionCounters[0] 604's signal to the shots in flight (1 from frame 10 of its sequence
// 2), 607's re-arm count; actionValues[0], [1] 607's flight angle and speed.
#include <algorithm>

#include "engine/util/random.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

namespace {

// The fall of an air form: SetSequence(landing) with his feet on the floor when he lands (the rest
// of the frame runs on in the landing).
void FallInto(Elbrin& f, int16_t landing) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return;
    f.y = f.GetFloorHeight();
    f.SetSequence(landing);
    f.ClearMotion();
}

// 604, 654: the charge on his effect point sprays shots; at frame 10 of sequence 2 they stop, and
// the flash, the burst and the flash over the whole view come out.
void UpdateScreenBurst(Elbrin& f) {
    const bool air = f.action == 654;
    constexpr int16_t kLanding = 4;
    if (!air || f.sequenceIndex < 3)
        f.KeepSpellBackground();
    if (!air || f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else if (f.sequenceIndex == 2 || f.sequenceIndex == 3) {
        FallInto(f, kLanding);
    }
    if (f.StepAnimationInto(air ? kActionStandUp : kActionStand))
        return;
    if (air && f.FrameBegins(2, 24))
        f.ay = 0.5f;
    if (f.FrameBegins(0, 4)) {
        f.DeclareSpellCardAt(f.x, f.y + 300.0f);
        f.SpawnObject(kScreenBurst, f.x, f.y + 300.0f, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 90)
        f.NextSequence();
    if (f.FrameBegins(2, 10)) {
        f.actionCounters[0] = 1;
        f.PlayCharacterSE(100);
        const float atX = f.AheadX(-7.0f);
        f.SpawnObject(kScreenBurst, atX, f.y + 115.0f, f.direction, kLayerFront, 0.0f, 0.0f, 12.0f);
        f.SpawnObject(kScreenBurst, atX, f.y + 115.0f, f.direction, kLayerFront, 0.0f, 0.0f, 13.0f);
        // Over the whole view, facing right whichever way he faces.
        f.SpawnObject(kScreenBurst, 320.0f, 480.0f, 1, kLayerFront, 0.0f, 0.075f, 14.0f);
        f.ShakeCamera(8.0f);
    }
}

// 606: the disc above him, from the start of sequence 3, while sequence 4 runs 150 frames.
void UpdateEnclosure(Elbrin& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex < 5)
        f.KeepSpellBackground();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.DeclareSpellCardAt(f.x, f.y + 115.0f);
    if (f.SequenceBegins(3)) {
        f.PlayCharacterSE(104);
        f.SpawnObject(kDisc, f.x, f.y + 115.0f, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    }
    if (f.sequenceIndex == 4 && f.sequenceElapsed > 149)
        f.NextSequence();
}

// An object around his effect point, at (point x + spread / 2 - a draw of spread, point y + spread
// / 2 - another), the height's draw first. The place is summed left to right, the half spread
// first: floats summed in another order can round apart.
void ShedAroundEffectPoint(Elbrin& f, int16_t object, int32_t spread, float sequence) {
    const float pointX = f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
    const float pointY = f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint));
    const auto half = static_cast<float>(spread / 2);
    const auto dy = static_cast<float>(RandomInt(static_cast<uint32_t>(spread)));
    const auto dx = static_cast<float>(RandomInt(static_cast<uint32_t>(spread)));
    f.SpawnObject(object, pointX + half - dx, pointY + half - dy, f.direction, kLayerFront, 0.0f, 0.0f, sequence);
}

// 607's sequence 1: the flight up and forward, slowing, one hit every 10 frames, a trail.
void Fly(Elbrin& f) {
    if (f.sequenceElapsed % 10 == 0)
        f.PlayCharacterSE(105);
    if (f.hitResult != 0 && ++f.actionCounters[0] > 9) {
        f.actionCounters[0] = 0;
        f.hitResult = 0;
    }
    if (f.sequenceElapsed > 47) {
        f.NextSequence();
        f.vx = f.vy = f.ay = 0.0f;
        f.SpawnObject(kFlightPiece, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 9.0f);
        return;
    }
    ShedAroundEffectPoint(f, kFlightPiece, 80, 6.0f);
    ShedAroundEffectPoint(f, kFlightPiece, 80, 3.0f);
    ShedAroundEffectPoint(f, kFlightPiece, 40, 4.0f);
}

// The fall of 607 and 608: landing, on into the next sequence with the slam's burst point where
// he lands (the rest of the frame runs on in it).
void FallsIntoSlam(Elbrin& f) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return;
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.NextSequence();
    f.SpawnObject(kSlamPoint, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
}

// 607
void UpdateSpinningFlight(Elbrin& f) {
    constexpr int16_t kFlight = 1;
    constexpr int16_t kLanding = 4;
    if (f.sequenceIndex < 3)
        f.KeepSpellBackground();
    if (f.sequenceIndex == kLanding)
        f.CheckGroundLost();
    // 1.
    if (f.sequenceIndex == kFlight) {
        f.actionValues[1] = std::max(1.0f, f.actionValues[1] * 0.92f);
        f.SetVelocityByAngle(f.actionValues[0], f.actionValues[1]);
    }
    // 2.
    if (f.sequenceIndex == 2 || f.sequenceIndex == 3)
        FallsIntoSlam(f);
    // 3.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 4.
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCardAt(f.AheadX(-30.0f), f.y + 130.0f);
    // 5.
    if (f.SequenceBegins(kFlight)) {
        f.actionValues[0] = -60.0f;
        f.actionValues[1] = 30.0f;
        f.SetVelocityByAngle(-60.0f, 30.0f);
        f.SpawnObject(kFlightPiece, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 7.0f);
    }
    // 6.
    if (f.sequenceIndex == kFlight) {
        Fly(f);
        return;
    }
    // 7.
    if (f.FrameBegins(2, 1)) {
        f.PlayCharacterSE(106);
        f.ShakeCamera(10.0f);
        f.hitResult = 0;
        f.hitCounter = 1;
    }
    if (f.FrameBegins(2, 11))
        f.ay = 0.5f;
}

// 608: a short steep leap shedding sparks, and the burst point where he lands.
void UpdateHighSlam(Elbrin& f) {
    constexpr int16_t kLanding = 2;
    f.KeepSpellBackground();
    if (f.sequenceIndex == kLanding)
        f.CheckGroundLost();
    // 1.
    if (f.sequenceIndex == 1)
        FallsIntoSlam(f);
    // 2.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 3.
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCardAt(f.AheadX(-30.0f), f.y + 130.0f);
    // 4.
    if (f.SequenceBegins(1)) {
        f.vx = 4.0f;
        f.vy = 40.0f;
        f.ay = 5.0f;
    }
    // 5.
    if (f.sequenceIndex == 1) {
        ShedAroundEffectPoint(f, kSlamPoint, 80, 6.0f);
        ShedAroundEffectPoint(f, kSlamPoint, 80, 3.0f);
    }
    // 6.
    if (f.FrameBegins(2, 1)) {
        f.PlayCharacterSE(107);
        f.ShakeCamera(10.0f);
    }
}

// 610, 660: the aura 860 and the gauge lock, held at 180 frames while the card runs.
void UpdateGaugeLock(Elbrin& f) {
    const bool air = f.action == 660;
    f.KeepSpellBackground();
    if (f.cardSpellTimer != 0)
        f.cardSpellTimer = Elbrin::kCardSpellFrames;
    if (!air)
        f.CheckGroundLost();
    if (f.StepAnimationInto(air ? kActionFall : kActionStand)) {
        if (air)
            f.ay = 0.5f;
        return;
    }
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCardAt(f.x, f.y + 125.0f);
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(108);
        f.cardSpellTimer = Elbrin::kCardSpellFrames;
        f.SpawnObject(kAura, f.x, f.y + 110.0f, f.direction, kLayerBehindByte, 0.0f, 0.0f, 0.0f);
    }
}

// 613, 663: three beams from his effect point, steered by his stick while he holds them. The
// reading taken: both forms throw the same three cells, level and 30 up and down, flying off at 35
// once let go (the level one is not steered), not beams at 35, -30 and 30 that stay where they are
// let go, two of them in the air.
void UpdateTripleBeam(Elbrin& f) {
    const bool air = f.action == 663;
    f.KeepSpellBackground();
    if (!air)
        f.CheckGroundLost();
    if (f.StepAnimationInto(air ? kActionFall : kActionStand)) {
        if (air)
            f.ay = 0.5f;
        return;
    }
    if (f.SequenceBegins(1))
        f.DeclareSpellCardAt(f.x, f.y + 215.0f);
    if (f.FrameBegins(2, 2)) {
        f.PlayCharacterSE(109);
        const float pointX = f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
        const float pointY = f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint));
        for (const float angle : {0.0f, -30.0f, 30.0f})
            f.SpawnObject(kTripleBeam, pointX, pointY, f.direction, kLayerFront, angle, 35.0f, 0.0f);
    }
    if (f.sequenceIndex == 3 && f.sequenceElapsed > 59)
        f.NextSequence();
}

// 696: a dash forward out of the guard, his strike glow at frame 6.
void UpdateCardDash(Elbrin& f) {
    f.CheckGroundLost();
    if (f.frameIndex > 5)
        f.vx = std::max(0.0f, f.vx - 3.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(4))
        f.vx = 15.0f;
    if (f.FrameBegins(5)) {
        f.PlaySpellCardSystemSound(29);
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(6)) {
        const float pointX = f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
        const float pointY = f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint));
        f.SpawnObject(kStrikeGlow, pointX, pointY, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    }
}

}  // namespace

bool Elbrin::StartSecondSpellCardValues() {
    switch (action) {
        case 606:
            dashMomentum = 0;
            hitResult = 0;
            ClearMotion();
            return true;
        case 607:
            ClearMotion();
            dashMomentum = 0;
            hitResult = 0;
            actionCounters[0] = 0;
            hitCounter = 4;
            return true;
        case 608:
        case 610:
        case 613:
        case 660:
        case 663:
            hitResult = 0;
            ClearMotion();
            return true;
        case 695:
        case 696:
            OnCommonActionStart();
            return true;
        default:
            return false;
    }
}

bool Elbrin::UpdateSecondSpellCard() {
    switch (action) {
        case 604:
        case 654:
            UpdateScreenBurst(*this);
            return true;
        case 606:
            UpdateEnclosure(*this);
            return true;
        case 607:
            UpdateSpinningFlight(*this);
            return true;
        case 608:
            UpdateHighSlam(*this);
            return true;
        case 610:
        case 660:
            UpdateGaugeLock(*this);
            return true;
        case 613:
        case 663:
            UpdateTripleBeam(*this);
            return true;
        case 695:
            UpdateCardBurstAction(3);
            return true;
        case 696:
            UpdateCardDash(*this);
            return true;
        default:
            return false;
    }
}
