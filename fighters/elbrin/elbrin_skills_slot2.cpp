// Elbrin's skills of the third move slot: the held field 540 (B) / 541 (C) and its air hop 542
// (card 102: a block 820 raised on his effect point and thrown), the fan volley 545 / 546 and in
// the air 547 / 548 (card 106: a mine 821 and a ring of twelve emitters 805), the counter burst 550
// (card 110: three encasing shots 822; one that catches the opponent while he still winds up
// brings a fourth down on the opponent). 551 has code but nothing starts it.
//
// Fields: actionCounters[0] the catch of 822 (550, 551); actionFlags[0] the held button.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

namespace {

constexpr int16_t kEncasingShot = 822;
constexpr int8_t kCardBurst = 10;

// 540, 541
void UpdateHeldField(Elbrin& f) {
    f.CheckGroundLost();
    const bool held = f.AttackButtonHeld(f.action == 541 ? kButtonC : kButtonB);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2)) {
        f.PlayCharacterSE(18);
        f.SpawnAtEffectPoint(kBlock, 0.0f, 0.0f, 5.0f);
    }
    if (f.sequenceIndex == 1) {
        const bool firstTick = f.frameIndex == 0 && f.frameTimer == 0 && f.sequenceElapsed == 0;
        if ((!held && (firstTick || f.sequenceElapsed > 6)) || f.sequenceElapsed > 59) {
            f.NextSequence();
            return;
        }
    }
    if (f.FrameBegins(2, 1)) {
        f.PlayCharacterSE(13);
        f.PaySkill();
        f.hitResult = 1;
    }
}

// 542: a hop back that throws the block at frame 6, landing into sequence 2.
void UpdateAirField(Elbrin& f) {
    constexpr int16_t kLanding = 2;
    if (f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.SetSequence(kLanding);
            f.y = f.GetFloorHeight();
        }
    }
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(7);
        f.vx = -4.0f;
        f.vy = 8.0f;
        f.ay = 0.5f;
        f.hitResult = 1;
        f.SpawnObject(kBlock, f.AheadX(30.0f), f.y + 62.0f, f.direction, 1, 0.0f, 0.0f, 1.0f);
        f.PaySkill();
    }
}

// 545..548: the mine and the ring of twelve emitters at frame 3.
void UpdateFanVolley(Elbrin& f) {
    const bool air = f.action >= 547;
    constexpr int16_t kLanding = 2;
    if (air) {
        if (f.sequenceIndex == kLanding)
            f.CheckGroundLost();
        f.vy -= f.ay;
        if (f.sequenceIndex < kLanding && f.HasLanded()) {
            f.SetSequence(kLanding);
            f.airActionCount = 0;
            f.y = f.GetFloorHeight();
            f.ClearMotion();
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1) || (air && f.SequenceBegins(kLanding))) {
        f.SetAction(air ? kActionFall : kActionStand);
        return;
    }
    if (f.FrameBegins(0, 3)) {
        f.PlayCharacterSE(14);
        const float angle = f.action == 546 ? -45.0f : f.action == 548 ? 45.0f : 0.0f;
        const float atX = f.AheadX(30.0f);
        const float atY = f.y + 120.0f;
        f.SpawnObject(kMine, atX, atY, f.direction, 1, angle, 6.0f, 0.0f);
        f.PaySkill();
        f.hitResult = 1;
        for (int i = 0; i < 12; ++i) {
            const auto a = static_cast<float>(30 * i);
            f.SpawnObject(kEmitter, atX, atY, f.direction, 1, a, 20.0f * SinDeg(-a) + 7.0f, 4.0f);
        }
    }
    if (air && f.FrameBegins(0, 12))
        f.ay = 0.5f;
}

// 550: three encasing shots at frame 5; a catch while he still winds up brings a fourth down on the
// opponent and moves on to the strike, whose rush starts at frame 6 of sequence 2.
void UpdateCounterBurst(Elbrin& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStandUp))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStandUp);
        return;
    }
    if (f.sequenceIndex == 0 && f.frameIndex == 3 && f.frameTimer >= 15 && f.SkillLevel(kCardBurst) >= 4) {
        f.NextFrame();
        return;
    }
    // The catch stays marked for the rest of the move: only the wind-up (sequence 0) answers it,
    // or every later frame would skip a sequence and bring down one more shot.
    if (f.actionCounters[0] == 1 && f.sequenceIndex == 0) {
        f.NextSequence();
        if (f.target != nullptr)
            f.SpawnObject(kEncasingShot, f.target->x, f.target->y, static_cast<int8_t>(-f.direction), 1, 0.0f, 0.0f,
                          5.0f);
        f.PlayCharacterSE(19);
        return;
    }
    if (f.FrameBegins(0, 5)) {
        f.PlayCharacterSE(16);
        for (const float angle : {0.0f, -45.0f, 45.0f})
            f.SpawnObject(kEncasingShot, f.AheadX(30.0f), f.y + 55.0f, f.direction, 1, angle, 15.0f, 0.0f);
        f.PaySkill();
    }
    if (f.sequenceIndex == 2 && f.frameIndex >= 6) {
        if (f.FrameBegins(2, 6))
            f.vx = 20.0f;
        f.vx = std::max(0.0f, f.vx - 0.75f);
    }
}

// 551 (nothing starts it): a shot of a random sequence at frame 5 of every sequence. The drawn
// sequence stays within the six the shot's pattern gives this form.
void UpdateRandomBurst(Elbrin& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(5)) {
        const auto sequence = static_cast<float>(RandomSigned(6));
        f.SpawnObject(kEncasingShot, f.AheadX(53.0f), f.y + 124.0f, f.direction, 1, 180.0f, 20.0f, sequence);
    }
}

}  // namespace

void Elbrin::StartSkillSlot2() {
    switch (action) {
        case 542:
            actionFlags[0] = 0;
            hitCounter = 1;
            return;
        case 547:
        case 548:
            actionFlags[0] = 1;
            vx *= 0.1f;
            vy *= 0.1f;
            ay = 0.0f;
            return;
        case 550:
        case 551:
            ClearMotion();
            actionCounters[0] = 0;
            return;
        default:
            ClearMotion();
            actionFlags[0] = 1;
            return;
    }
}

void Elbrin::UpdateSkillSlot2() {
    switch (action) {
        case 540:
        case 541:
            UpdateHeldField(*this);
            return;
        case 542:
            UpdateAirField(*this);
            return;
        case 545:
        case 546:
        case 547:
        case 548:
            UpdateFanVolley(*this);
            return;
        case 550:
            UpdateCounterBurst(*this);
            return;
        case 551:
            UpdateRandomBurst(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
