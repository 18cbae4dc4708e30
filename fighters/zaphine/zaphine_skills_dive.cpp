// Zaphine's skills of move slot 3 (the 22 motion): the diving kick 560 (hopping back) / 561
// (hopping forward) that clings to a wall it meets and dives at the opponent with its effect 825,
// bouncing off in 564; the leap and stomp 565 / 566 of card 107 that shakes the stage and sends
// debris and two ground waves 826; and the hop and double shot 570 / 571 of card 111 with its
// spinning shots 827.
//
// Fields: actionCounters[0] the hop has begun (560, 561); actionFlags[0] B still held.
#include <algorithm>

#include "engine/util/random.h"
#include "fighters/zaphine/zaphine.h"
#include "fighters/zaphine/zaphine_commands.h"

namespace {

constexpr int16_t kBounce = 564;
constexpr int16_t kDiveEffect = 825;
constexpr int16_t kStompPiece = 826;
constexpr int16_t kSpinningShot = 827;
constexpr int32_t kOwnSoundHop = 13;
constexpr int32_t kOwnSoundDive = 14;
constexpr int32_t kOwnSoundStomp = 18;
constexpr float kDiveSpeed = 50.0f;
constexpr int32_t kDiveLongest = 45;

// ---- 560, 561 and the bounce 564 ----

void BounceOff(Zaphine& f) {
    f.ResetRenderState();
    f.SetAction(kBounce);
    f.vx = -12.5f;
    f.vy = 10.0f;
    f.ay = 0.5f;
}

}  // namespace

bool Zaphine::HopToWall() {
    if (sequenceIndex != 1 && sequenceIndex != 2)
        return false;
    vy -= ay;
    if (sequenceIndex != 2)
        return false;
    if (GetWallSide() != 0) {
        vx = 0.0f;
        vy = 0.0f;
        ay = 0.0f;
        NextSequence();
        return true;
    }
    if (HasLanded()) {
        ClearMotion();
        SetSequence(5);
        y = GetFloorHeight();
    }
    return false;
}

namespace {

// The kick steps its animation first and moves after it: the hop's fall, the wall and the landings
// are tested on the sequence the step has just made current.
void UpdateDivingKick(Zaphine& f) {
    const bool forward = f.action == 561;
    const int8_t level = f.skillLevels[3];
    // 1.
    if (f.sequenceIndex == 5)
        f.CheckGroundLost();
    if (f.buttons[kButtonB] == 0)
        f.actionFlags[0] = 0;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 2.
    if (f.SequenceBegins(1)) {
        f.actionCounters[0] = 1;
        f.ConsumeSpirit(Zaphine::kSkillCost, Zaphine::kSkillDelay);
        const float speed = 5.0f * static_cast<float>(level) + 30.0f;
        f.vx = forward ? speed : -(5.0f * static_cast<float>(level)) - 30.0f;
        f.vy = 15.0f;
        f.ay = 0.3f;
        f.PlayCharacterSE(kOwnSoundHop);
    }
    // 3.
    if (f.SequenceBegins(4)) {
        f.AimAtOpponent(70.0f, 10.0f);
        const float aim = f.aimAngle;
        f.SetVelocityByAngle(aim, kDiveSpeed);
        f.AddCardGaugeScaled(50);
        f.pivotOffsetX = 0.0f;
        f.pivotOffsetY = 80.0f;
        f.rotationZ = aim;
        f.PlayCharacterSE(kOwnSoundDive);
        f.SpawnObject(kDiveEffect, f.x, f.y, f.direction, 255, aim, 0.0f, 0.0f);
        return;
    }
    // 4.
    if (f.HopToWall())
        return;
    // 5. From level 1 of card 103 the cling is shorter.
    const int16_t cling = forward ? 16 : 2;
    if (f.sequenceIndex == 3 && f.frameIndex == 2 && f.frameTimer >= cling && level >= 1)
        f.NextFrame();
    // 6. The dive: a landing, a wall or a caught opponent ends it, and so do 45 frames of it.
    if (f.sequenceIndex == 4) {
        if (f.HasLanded()) {
            f.ResetRenderState();
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            f.NextSequence();
        }
        if (f.GetWallSide() != 0 || f.hitResult == 2 || f.hitResult == 7) {
            BounceOff(f);
            return;
        }
        if (f.sequenceIndex == 4 && f.sequenceElapsed >= kDiveLongest) {
            f.ResetRenderState();
            f.SetActionSequence(kBounce, 2);
            return;
        }
    }
    // 7.
    if (f.sequenceIndex == 5)
        f.vx = std::max(0.0f, f.vx - 5.0f);
}

// 564: the bounce after the dive (its start is the framework's).
void UpdateBounce(Zaphine& f) {
    if (f.sequenceIndex == 3) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        f.vx = std::min(f.vx + 0.5f, -2.0f);
        if (f.y + f.vy <= f.GetFloorHeight() && f.vy < 0.0f) {
            f.SetSequence(3);
            f.airActionCount = 0;
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            return;
        }
    }
    if (f.StepAnimation())
        f.SetAction(kActionStand);
}

// ---- 565, 566 ----

// The landing of the stomp: the camera shakes, a flash, six pieces of debris, and two ground
// waves, one each way, as fast as the card's level makes them.
void Stomp(Zaphine& f) {
    f.ShakeCamera(8.0f);
    f.PlayCharacterSE(kOwnSoundStomp);
    f.y = f.GetFloorHeight();
    f.vx = -15.0f;
    f.vy = 12.5f;
    f.ay = 0.5f;
    f.SpawnObject(kStompPiece, f.x, f.y, f.direction, 255, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(RandomSigned(30) + i * 60 + 30);
        const uint8_t layer = a >= 0.0f && a <= 180.0f ? 1 : 255;
        f.SpawnObject(kStompPiece, f.x, f.y, f.direction, layer, a, 15.0f, 1.0f);
    }
    const int8_t level = f.skillLevels[7];
    const float speed = level >= 4 ? 50.0f : level >= 2 ? 42.5f : 35.0f;
    const float form = level >= 4 ? 6.0f : 4.0f;
    f.SpawnObject(kStompPiece, f.AheadX(50.0f), f.y, f.direction, 1, 0.0f, speed, form);
    f.SpawnObject(kStompPiece, f.AheadX(50.0f), f.y, static_cast<int8_t>(-f.direction), 1, 0.0f, speed, form);
}

void UpdateLeapAndStomp(Zaphine& f) {
    const int16_t s = f.sequenceIndex;
    // 1.
    if (s == 6)
        f.CheckGroundLost();
    // 2.
    if (s == 3) {
        if (f.sequenceElapsed % 2 == 0)
            f.SpawnObject(kStompPiece, f.x, f.y + 100.0f, f.direction, 255, 0.0f, 0.0f, 3.0f);
        if (f.HasLanded()) {
            f.NextSequence();
            Stomp(f);
        }
    }
    // 3. On the frame it lands from its fall the stomp's hop back is already under way.
    if (f.sequenceIndex == 4 || f.sequenceIndex == 5) {
        f.vx = std::min(0.0f, f.vx + 0.3f);
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(6);
            return;
        }
    }
    // 4.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.ConsumeSpirit(Zaphine::kSkillCost, Zaphine::kSkillDelay);
        f.PlayCharacterSE(kOwnSoundHop);
        f.vx = f.action == 565 ? 20.0f : 40.0f;
        f.vy = (700.0f - f.y) * 0.05f;
    }
    if (f.SequenceBegins(2))
        f.ClearMotion();
    if (f.SequenceBegins(3)) {
        f.SpawnObject(kStompPiece, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 2.0f);
        f.vy = -50.0f;
        f.AddCardGaugeScaled(50);
    }
}

// ---- 570, 571 ----

void UpdateHopAndShot(Zaphine& f) {
    const int16_t s = f.sequenceIndex;
    // 1.
    if (s == 0 || s == 3)
        f.CheckGroundLost();
    if (s == 1 || s == 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(3);
            return;
        }
    }
    // 2.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(kOwnSoundHop);
        f.vx = f.action == 570 ? -4.0f : -6.0f;
        f.vy = 17.5f;
        f.ay = 0.5f;
    }
    // 3. Two spinning shots down at the opponent, then a second hop.
    if (f.FrameBegins(1, 11)) {
        f.ConsumeSpirit(Zaphine::kSkillCost, Zaphine::kSkillDelay);
        f.AddCardGaugeScaled(50);
        f.hitResult = 1;
        const float angle = f.action == 570 ? 45.0f : 30.0f;
        const float form = f.skillLevels[11] >= 3 ? 0.0f : 5.0f;
        f.SpawnObject(kSpinningShot, f.AheadX(60.0f), f.y + 20.0f, f.direction, 1, angle, 20.0f, form);
        f.SpawnObject(kSpinningShot, f.AheadX(60.0f), f.y + 20.0f, f.direction, 1, angle, 0.3f, 4.0f);
        f.vy = 10.0f;
        f.vx = -7.5f;
        f.ay = 0.75f;
    }
}

}  // namespace

void Zaphine::UpdateDiveSkill() {
    switch (action) {
        case 560:
        case 561:
            UpdateDivingKick(*this);
            return;
        case kBounce:
            UpdateBounce(*this);
            return;
        case 565:
        case 566:
            UpdateLeapAndStomp(*this);
            return;
        case 570:
        case 571:
            UpdateHopAndShot(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
