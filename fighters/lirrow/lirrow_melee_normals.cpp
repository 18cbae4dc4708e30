// Lirrow's strikes of button A: close 300, far 301, the chain 320, 321, 322 after a connecting
// hit, forward 302 (a hop), down 303, down-forward 304 (a rising strike with a held version), 305
// out of a dash, back 330, and in the air 306, forward 307, down 308 and up 309.
//
// Fields: actionFlags[0] the hold flag of 304 (A still held); knifeLaunchFlag the signal to an
// orbiting knife. Object 849 is the effect pinned to her during 304, 308 and 309.
#include <algorithm>

#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_ids.h"

namespace {

constexpr int16_t kPinnedEffect = 849;

// With the momentum flag the x speed loses `amount` a frame; below 0 it stops and the flag goes.
void MomentumFriction(Lirrow& f, float amount = 0.5f) {
    if (f.dashMomentum == 0)
        return;
    f.vx -= amount;
    if (f.vx < 0.0f) {
        f.vx = 0.0f;
        f.dashMomentum = 0;
    }
}

void Launch(Lirrow& f) {
    f.knifeLaunchFlag = 1;
}

// 300, 330.
void UpdateClose(Lirrow& f) {
    f.CheckGroundLost();
    MomentumFriction(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        f.PlaySE(27);
        f.dashMomentum = 0;
    }
}

// 301, 321: a lunge.
void UpdateLunge(Lirrow& f) {
    f.CheckGroundLost();
    MomentumFriction(f);
    if (f.frameIndex >= 4)
        f.SlowBy(1.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        f.vx = 20.0f;
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(0, 4)) {
        f.vx = 5.0f;
        f.PlaySE(28);
    }
}

void UpdateChainSecond(Lirrow& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 2)
        f.SlowBy(2.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2)) {
        f.PlaySE(28);
        f.dashMomentum = 0;
    }
}

void UpdateChainFourth(Lirrow& f) {
    f.CheckGroundLost();
    f.SlowBy(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        f.PlaySE(29);
        f.dashMomentum = 0;
        Launch(f);
    }
    if (f.FrameBegins(0, 4))
        Launch(f);
}

// 302: a hop forward that lands into its sequence 2.
void UpdateHop(Lirrow& f) {
    const int16_t sequence = f.sequenceIndex;
    if (sequence == 0 || sequence == 2 || (sequence == 1 && f.sequenceElapsed >= 25))
        f.CheckGroundLost();
    if (sequence == 1)
        f.Fall();
    if ((sequence == 0 || sequence == 1) && f.HasLanded()) {
        f.PlaySE(29);
        f.LandOnFloor();
        f.SetSequence(2);
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.vx = 15.0f;
        f.vy = 4.0f;
        f.ay = 0.85f;
    }
}

void UpdateLow(Lirrow& f) {
    f.CheckGroundLost();
    MomentumFriction(f, 0.6f);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(0, 4))
        f.PlaySE(28);
}

// 304: tapped it jumps from sequence 1 and lands in 3; held to its frame 4 it winds up in 4 and
// jumps higher from 5, landing in 7.
void UpdateRisingStrike(Lirrow& f) {
    const int16_t sequence = f.sequenceIndex;
    // 1.
    const bool late = f.sequenceElapsed >= 30;
    if (sequence == 0 || sequence == 3 || sequence == 4 || sequence == 7 || ((sequence == 2 || sequence == 6) && late))
        f.CheckGroundLost();
    // 2.
    if (sequence == 1 || sequence == 2 || sequence == 5 || sequence == 6) {
        const bool held = sequence >= 5;
        f.Fall();
        f.vx = std::max(held ? 7.0f : 5.0f, f.vx - 0.5f);
        if (f.HasLanded()) {
            f.LandOnFloor();
            f.SetSequence(held ? 7 : 3);
            return;
        }
    }
    // 3.
    if (f.buttons[kButtonA] == 0)
        f.actionFlags[0] = 0;
    // 4.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 5.
    if (f.SequenceBegins(1)) {
        f.vx = 13.5f;
        f.vy = 12.5f;
        f.ay = 1.0f;
    }
    if (f.SequenceBegins(4)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(5)) {
        f.vx = 15.5f;
        f.vy = 13.5f;
        f.ay = 1.0f;
    }
    // 6.
    if (f.FrameBegins(0, 4) && f.actionFlags[0] != 0) {
        f.SetSequence(4);
        f.SpawnEffect(kHeldFlash, f.AheadX(-17.0f), f.y + 72.0f, f.direction, 1);
        return;
    }
    // 7.
    if (f.sequenceIndex == 1 || f.sequenceIndex == 5) {
        if (f.FrameBegins(1))
            f.SpawnObject(kPinnedEffect, f.x, f.y, f.direction, 1, 0.0f, 1.0f, 1.0f);
        if (f.FrameBegins(2))
            f.PlaySE(29);
        if (f.FrameBegins(3))
            Launch(f);
        if (f.FrameBegins(4))
            f.hitResult = 0;
    }
}

void UpdateDashStrike(Lirrow& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 5)
        f.SlowBy(1.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        f.PlaySE(28);
}

// The air strikes' shared frame: fall, land into 10, fall (9) at the end. The landing goes on to
// the step, so the landing 10 takes its first step on the frame she lands.
bool AirStrikeFrame(Lirrow& f) {
    f.Fall();
    if (f.HasLanded()) {
        f.SetAction(kActionStandAlt);
        f.LandOnFloor();
    }
    if (f.StepAnimationInto(kActionFall))
        return false;
    return true;
}

void UpdateAirStrike(Lirrow& f) {
    if (AirStrikeFrame(f) && f.FrameBegins(0, 5))
        f.PlaySE(28);
}

// 307: dives until it touches the floor, then recovers on it.
void UpdateAirForward(Lirrow& f) {
    if (f.sequenceIndex == 0) {
        f.Fall();
        if (f.HasLanded()) {
            f.NextSequence();
            f.LandOnFloor();
            return;
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 2))
        f.PlaySE(29);
    if (f.FrameBegins(0, 4) || f.FrameBegins(0, 5))
        Launch(f);
}

void UpdateAirDown(Lirrow& f) {
    if (!AirStrikeFrame(f))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 6)) {
        f.PlaySE(28);
        f.SpawnObject(kPinnedEffect, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    if (f.FrameBegins(0, 8) || f.FrameBegins(0, 9))
        Launch(f);
    if (f.FrameBegins(0, 9))
        f.ay = 0.6f;
}

void UpdateAirUp(Lirrow& f) {
    if (!AirStrikeFrame(f))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 2)) {
        f.ay = 0.8f;
        f.vy = 12.0f;
    }
    if (f.FrameBegins(0, 4))
        f.SpawnObject(kPinnedEffect, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 1.0f);
    if (f.FrameBegins(0, 5)) {
        f.PlaySE(29);
        Launch(f);
    }
    if (f.FrameBegins(0, 6))
        Launch(f);
}

}  // namespace

void Lirrow::LandOnFloor() {
    y = GetFloorHeight();
    ClearMotion();
}

void Lirrow::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 330:
            UpdateClose(*this);
            return;
        case 301:
        case 321:
            UpdateLunge(*this);
            return;
        case 320:
            UpdateChainSecond(*this);
            return;
        case 322:
            UpdateChainFourth(*this);
            return;
        case 302:
            UpdateHop(*this);
            return;
        case 303:
            UpdateLow(*this);
            return;
        case 304:
            UpdateRisingStrike(*this);
            return;
        case 305:
            UpdateDashStrike(*this);
            return;
        case 306:
            UpdateAirStrike(*this);
            return;
        case 307:
            UpdateAirForward(*this);
            return;
        case 308:
            UpdateAirDown(*this);
            return;
        case 309:
            UpdateAirUp(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
