// Tundrel's melee normals: near A 300 and back A 330, far A 301 and forward A 302 (held: the
// charged blow of sequence 1), down A 303, down-forward A 304 (held: the longer lunge), the dash A
// 305, the air A 306..309, the airborne barrage 310, the chain 320..322, the dash attacks 408 (B)
// and 418 (C) and the air follow-up 409. The frames' boxes do the hitting; the hand decoration 848
// shows the swing of 302, 307 and 308.
//
// Fields: actionFlags[0] the attack's button still held; actionCounters[0] the re-arm count of 310.
#include <algorithm>

#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"
#include "fighters/tundrel/tundrel_normal_steps.h"

namespace {

constexpr int32_t kSoundLight = 28;
constexpr int32_t kSoundFlurry = 27;
constexpr int32_t kVoiceSwing = 0;

// ---- The steps of an action's frame, in the order an action runs them ----

// 2. The attack's button let go ends the hold (WatchHold, tundrel_normal_steps.h).

// 3. The speed runs down toward 0 by `step`; the slide ends when it gets there.
void SlideDecay(Tundrel& f, float step) {
    f.BrakeToward0(step);
    if (f.vx == 0.0f)
        f.dashMomentum = 0;
}
// The same only while the slide runs.
void SlideDecayWhileSliding(Tundrel& f, float step) {
    if (f.dashMomentum != 0)
        SlideDecay(f, step);
}

// 4. Gravity; true when he landed (the caller runs its landing and ends the frame).
bool FallAndLand(Tundrel& f) {
    f.vy -= f.ay;
    return f.HasLanded();
}
// The usual landing of an air normal: the landing 10 on the floor, vertical motion stopped (the
// forward speed kept).
void LandKeepingPace(Tundrel& f) {
    f.SetAction(kActionStandAlt);
    f.y = f.GetFloorHeight();
    f.ay = 0.0f;
    f.vy = 0.0f;
}

// 5, 6. The step: true when the attack gave way to `then`. The charged sequence 1 is entered only
// through the hold test (StepWithoutCharge and, 7., HoldTest, tundrel_normal_steps.h).
bool StepInto(Tundrel& f, int16_t then) {
    if (!f.StepAnimation())
        return false;
    f.SetAction(then);
    return true;
}

// The hand decoration at (dx, dy) in sequence `sequence`, turned by `angle`.
void ShowHand(Tundrel& f, float dx, float dy, float angle, float sequence) {
    f.SpawnObject(kHand, f.AheadX(dx), f.y + dy, f.direction, 1, angle, 0.0f, sequence);
}

// A swing event: the system sound and the slide ended.
void Swing(Tundrel& f, int32_t sound) {
    f.PlaySE(sound);
    f.dashMomentum = 0;
}

// ---- The ground A normals ----

// 300, 330.
void UpdateCloseA(Tundrel& f) {
    f.CheckGroundLost();
    SlideDecay(f, 0.5f);
    if (StepInto(f, kActionStand))
        return;
    if (f.FrameBegins(3))
        f.vx = 4.0f;
    if (f.FrameBegins(4))
        Swing(f, kSoundLight);
}

// 301.
void UpdateFarA(Tundrel& f) {
    f.CheckGroundLost();
    WatchHold(f, kButtonA);
    SlideDecay(f, 0.5f);
    if (StepWithoutCharge(f, kActionStand) || HoldTest(f, 3, -43.0f, 150.0f))
        return;
    if (f.FrameBegins(0, 6))
        Swing(f, kSoundHeavy);
    if (f.FrameBegins(1, 2))
        f.vx = 10.0f;
    if (f.FrameBegins(1, 4))
        Swing(f, kSoundHeavy);
}

// 302.
void UpdateForwardA(Tundrel& f) {
    f.CheckGroundLost();
    WatchHold(f, kButtonA);
    if (StepWithoutCharge(f, kActionStand) || HoldTest(f, 3, -16.0f, 135.0f))
        return;
    if (f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(kVoiceSwing);
        ShowHand(f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    if (f.FrameBegins(1, 4)) {
        f.PlayCharacterSE(kVoiceSwing);
        ShowHand(f, 0.0f, 0.0f, 0.0f, 3.0f);
    }
}

// 303.
void UpdateDownA(Tundrel& f) {
    f.CheckGroundLost();
    SlideDecayWhileSliding(f, 0.6f);
    if (StepWithoutCharge(f, kActionCrouching))
        return;
    if (f.FrameBegins(0, 3)) {
        f.PlaySE(kSoundLight);
        f.vx = 8.0f;
        f.dashMomentum = 0;
    }
    if (f.sequenceIndex == 0 && f.frameIndex >= 3)
        f.SlowBy(0.8f);
}

// 304.
void UpdateDownForwardA(Tundrel& f) {
    f.CheckGroundLost();
    WatchHold(f, kButtonA);
    SlideDecayWhileSliding(f, 0.6f);
    if (StepWithoutCharge(f, kActionCrouching))
        return;
    if (f.sequenceIndex == 0 && f.frameIndex >= 6)
        f.SlowBy(0.5f);
    if (f.FrameBegins(0, 4)) {
        if (HoldTest(f, 4, 34.0f, 40.0f))
            return;
        f.vx = 15.0f;
        Swing(f, kSoundHeavy);
    }
    if (f.sequenceIndex == 1 && f.frameIndex >= 3)
        f.SlowBy(0.5f);
    if (f.FrameBegins(1, 1)) {
        f.vx = 22.5f;
        Swing(f, kSoundHeavy);
    }
}

// 305: two hits, the second armed at frame 16.
void UpdateDashA(Tundrel& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 17)
        f.SlowBy(0.6f);
    if (StepInto(f, kActionStand))
        return;
    if (f.FrameBegins(5))
        f.PlaySE(kSoundLight);
    if (f.FrameBegins(16)) {
        f.PlaySE(kSoundHeavy);
        f.hitResult = 0;
    }
}

// ---- The A chain 320..322 ----

// 320.
void UpdateChainSecond(Tundrel& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 5)
        f.SlowBy(2.0f);
    if (StepInto(f, kActionStand))
        return;
    if (f.FrameBegins(5))
        Swing(f, kSoundHeavy);
}

// 321.
void UpdateChainThird(Tundrel& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 4)
        f.SlowBy(0.5f);
    if (StepInto(f, kActionStand))
        return;
    if (f.FrameBegins(3)) {
        f.dashMomentum = 0;
        f.vx = 16.5f;
    }
    if (f.FrameBegins(6)) {
        f.vx = 0.0f;
        f.PlaySE(kSoundHeavy);
    }
}

// 322: a leap (sequences 1 and 2) that lands into the slide of sequence 3.
void UpdateChainFourth(Tundrel& f) {
    constexpr int16_t kSlide = 3;
    if (f.sequenceIndex == 0 || f.sequenceIndex == kSlide)
        f.CheckGroundLost();
    if (f.sequenceIndex < kSlide && FallAndLand(f)) {
        f.SetSequence(kSlide);
        f.vy = 0.0f;
        f.ay = 0.0f;
        f.y = f.GetFloorHeight();
        return;
    }
    if (f.sequenceIndex == kSlide) {
        f.vx -= 0.8f;
        if (f.vx < 0.0f) {
            f.vx = 0.0f;
            f.dashMomentum = 0;
        }
    }
    if (StepInto(f, kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.PlaySE(kSoundHeavy);
        f.vx = 15.0f;
        f.vy = 6.0f;
        f.ay = 0.9f;
    }
}

// ---- The air A normals and the barrage ----

// 306, 309: the landing keeps the forward speed.
void UpdateAirA(Tundrel& f) {
    if (FallAndLand(f)) {
        LandKeepingPace(f);
        return;
    }
    if (StepInto(f, kActionFall))
        return;
    if (f.action == 306) {
        if (f.FrameBegins(5))
            f.PlaySE(kSoundLight);
        return;
    }
    // 309 drifts up through its four hits.
    if (f.FrameBegins(0, 5)) {
        f.vy = std::max(f.vy, 0.0f);
        f.ay = -0.2f;
    }
    for (const int16_t hit : {5, 7, 9, 11})
        if (f.FrameBegins(0, hit)) {
            f.PlaySE(kSoundFlurry);
            f.hitResult = 0;
            f.hitCounter = 1;
        }
    if (f.FrameBegins(13))
        f.ay = 0.5f;
}

// 307: a kick that recoils him back; missed, it lands into its own sequence 1 on the floor.
void UpdateAirForwardA(Tundrel& f) {
    if (f.sequenceIndex == 1) {
        f.CheckGroundLost();
    } else {
        if (FallAndLand(f)) {
            if (f.hitResult == 0)
                f.SetSequence(1);
            else
                f.SetAction(kActionStandAlt);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            return;
        }
        if (f.frameIndex >= 3)
            f.vx = std::min(f.vx + 0.2f, -2.0f);
    }
    if (StepInto(f, kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 3)) {
        f.PlayCharacterSE(kVoiceSlam);
        f.ShakeCamera(5.0f);
        ShowHand(f, 154.0f, 62.0f, 0.0f, 1.0f);
        ShowHand(f, 154.0f, 62.0f, 10.0f, 2.0f);
        f.vx = -12.5f;
        f.vy = 6.0f;
        f.ay = 0.5f;
    }
}

// 308: the downward slam at frame 6.
void UpdateAirDownA(Tundrel& f) {
    if (FallAndLand(f)) {
        LandKeepingPace(f);
        return;
    }
    if (StepInto(f, kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(6)) {
        f.hitResult = 0;
        f.hitCounter = 1;
        f.vx = -4.0f;
        f.vy = 7.0f;
        f.ay = 0.5f;
        f.PlaySE(kSoundHeavy);
        f.PlayCharacterSE(kVoiceSlam);
        f.ShakeCamera(5.0f);
        ShowHand(f, 145.0f, -55.0f, 0.0f, 1.0f);
        ShowHand(f, 145.0f, -55.0f, 45.0f, 2.0f);
    }
}

// 310: a hit every 6 frames while connecting.
void RearmBarrage(Tundrel& f) {
    if (f.hitResult == 0)
        return;
    if (++f.actionCounters[0] >= 6) {
        f.hitResult = 0;
        f.actionCounters[0] = 0;
    }
}

void UpdateAirBarrage(Tundrel& f) {
    RearmBarrage(f);
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed == 0)
            f.vx = 15.0f;
        if (f.sequenceElapsed % 8 == 0)
            f.PlaySE(kSoundFlurry);
        RearmBarrage(f);
        if (f.sequenceElapsed >= 31) {
            f.NextSequence();
            f.vy = 6.0f;
            f.vx *= 0.5f;
        }
    } else if (f.sequenceIndex == 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetAction(kActionFall);
            return;
        }
    }
    StepInto(f, kActionFall);
}

// ---- The dash attacks and the air follow-up ----

// 408: three hits while braking to 10, then faster.
void UpdateDashB(Tundrel& f) {
    f.CheckGroundLost();
    if (f.frameIndex < 9)
        f.vx = std::max(f.vx - 0.5f, 10.0f);
    else
        f.vx -= 0.7f;
    f.vx = std::max(f.vx, 0.0f);
    if (StepInto(f, kActionStand))
        return;
    if (f.FrameBegins(4))
        f.vx = 15.0f;
    if (f.FrameBegins(6))
        f.PlaySE(kSoundHeavy);
    for (const int16_t hit : {7, 8, 9})
        if (f.FrameBegins(hit))
            f.hitResult = 0;
}

// 409.
void UpdateAirFollowUp(Tundrel& f) {
    if (FallAndLand(f)) {
        f.LandOnFeet(CharacterEx::LandingOrder::kStopFirst);
        return;
    }
    StepInto(f, kActionFall);
}

// 418: a leap that bounces back off what it struck (sequence 3) and lands into sequence 5.
void UpdateDashC(Tundrel& f) {
    constexpr int16_t kBounce = 3;
    constexpr int16_t kLanded = 5;
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == kLanded)
        f.CheckGroundLost();
    if (s == 0)
        f.SlowBy(0.5f);
    if (s == 2 && f.sequenceElapsed % 15 == 0)
        f.PlaySE(kSoundLight);
    if (s < kLanded)
        f.vy -= f.ay;
    const bool connected = f.hitResult != 0 && f.hitResult != 3;
    if ((s == 1 || s == 2) && connected) {
        f.SetSequence(kBounce);
        f.vx = -3.0f;
        f.vy = 13.0f;
        f.ay = 0.75f;
        f.hitResult = 1;
        return;
    }
    if (s < kLanded && f.HasLanded()) {
        f.vy = 0.0f;
        f.ay = 0.0f;
        f.y = f.GetFloorHeight();
        f.SetSequence(kLanded);
        return;
    }
    if (s == kLanded)
        f.BrakeToward0(1.0f);
    if (StepInto(f, kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = 12.0f;
        f.vy = 9.0f;
        f.ay = 0.5f;
    }
}

}  // namespace

void Tundrel::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 330:
            UpdateCloseA(*this);
            return;
        case 301:
            UpdateFarA(*this);
            return;
        case 302:
            UpdateForwardA(*this);
            return;
        case 303:
            UpdateDownA(*this);
            return;
        case 304:
            UpdateDownForwardA(*this);
            return;
        case 305:
            UpdateDashA(*this);
            return;
        case 306:
        case 309:
            UpdateAirA(*this);
            return;
        case 307:
            UpdateAirForwardA(*this);
            return;
        case 308:
            UpdateAirDownA(*this);
            return;
        case 310:
            UpdateAirBarrage(*this);
            return;
        case 320:
            UpdateChainSecond(*this);
            return;
        case 321:
            UpdateChainThird(*this);
            return;
        case 322:
            UpdateChainFourth(*this);
            return;
        case 408:
            UpdateDashB(*this);
            return;
        case 409:
            UpdateAirFollowUp(*this);
            return;
        case 418:
            UpdateDashC(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
