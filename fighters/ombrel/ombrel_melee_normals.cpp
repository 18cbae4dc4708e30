// Ombrel's melee normals: near A 300 and back A 330, far A 301, forward A 302 (held: the longer
// lunge of sequence 1), crouching A 303, down-forward A 304 (held: a second strike), the dash A
// 305, the chain 320 and 321, the air attacks 306 to 309 and the dash attacks 408 (B) and 418 (C).
// The frames' boxes do the hitting; each strike shows its visual 848, which follows her while the
// attack runs.
//
// Fields: actionFlags[0] the held A of 302 and 304.
#include <algorithm>

#include "fighter/attack_motion.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_ids.h"

namespace {

constexpr int16_t kStrike = 848;
constexpr int32_t kSoundSwing = 28;
constexpr int32_t kSoundHeavy = 29;
constexpr int32_t kVoiceStrike = 0;

// Strike visual k at her feet (its sequence).
void Strike(Ombrel& f, int16_t k) {
    f.SpawnObject(kStrike, f.x, f.y, f.direction, 1, 0.0f, 0.0f, static_cast<float>(k));
}

// From frame `from` on, the speed falls by d a frame, not below 0.
void DecayFrom(Ombrel& f, int16_t from, float d) {
    if (f.frameIndex >= from)
        f.SlowBy(d);
}

// A released A ends the charge for good.
void TrackHeldA(Ombrel& f) {
    if (f.buttons[kButtonA] == 0)
        f.actionFlags[0] = 0;
}

// 300, 330
void UpdateNearA(Ombrel& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2))
        Strike(f, 1);
    if (f.FrameBegins(3)) {
        f.PlaySE(kSoundSwing);
        f.dashMomentum = 0;
    }
}

// 301, 320
void UpdateFarA(Ombrel& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f);
    DecayFrom(f, 5, 0.15f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2)) {
        f.vx = 4.0f;
        f.dashMomentum = 0;
        Strike(f, 3);
    }
    if (f.FrameBegins(3)) {
        f.PlayCharacterSE(kVoiceStrike);
        f.dashMomentum = 0;
    }
}

// 302: held through frame 4 it lunges from sequence 1.
void UpdateForwardA(Ombrel& f) {
    f.CheckGroundLost();
    TrackHeldA(f);
    f.SlideOnMomentum(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.sequenceIndex == 0) {
        if (f.FrameBegins(0, 4)) {
            if (f.actionFlags[0] == 1) {
                f.NextSequence();
                f.SpawnEffect(kChargeEffect, f.AheadX(-43.0f), f.y + 162.0f, f.direction, 1);
                return;
            }
            Strike(f, 4);
            f.vx = 10.0f;
            f.dashMomentum = 0;
        }
        if (f.FrameBegins(0, 5))
            f.PlayCharacterSE(kVoiceStrike);
        DecayFrom(f, 6, 1.2f);
        return;
    }
    if (f.FrameBegins(1, 1)) {
        f.vx = 10.0f;
        f.dashMomentum = 0;
        Strike(f, 4);
    }
    if (f.FrameBegins(1, 2))
        f.PlayCharacterSE(kVoiceStrike);
    DecayFrom(f, 3, 1.2f);
}

// 303
void UpdateCrouchingA(Ombrel& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.6f);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(1)) {
        f.PlaySE(kSoundSwing);
        Strike(f, 2);
    }
}

// 304: held through frame 3 it strikes a second time from sequence 1.
void UpdateSweepA(Ombrel& f) {
    f.CheckGroundLost();
    TrackHeldA(f);
    f.SlideOnMomentum(0.6f);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionCrouching);
        return;
    }
    if (f.sequenceIndex == 0) {
        if (f.FrameBegins(0, 3)) {
            Strike(f, 5);
            if (f.actionFlags[0] == 1) {
                f.NextSequence();
                f.SpawnEffect(kChargeEffect, f.AheadX(-20.0f), f.y + 50.0f, f.direction, 1);
                return;
            }
            f.vx = 2.0f;
            f.PlaySE(kSoundHeavy);
        }
        DecayFrom(f, 5, 0.15f);
        return;
    }
    if (f.FrameBegins(1, 1)) {
        f.vx = 2.0f;
        f.PlaySE(kSoundHeavy);
        Strike(f, 5);
    }
    DecayFrom(f, 3, 0.15f);
}

// 305: the dash A, a streak behind her.
void UpdateDashA(Ombrel& f) {
    f.CheckGroundLost();
    f.SlowBy(0.2f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(1))
        f.SpawnObject(kStrike, f.AheadX(-40.0f), f.y + 120.0f, f.direction, 1, 0.0f, 0.0f, 10.0f);
    if (f.FrameBegins(2))
        f.PlaySE(kSoundSwing);
}

// 306
void UpdateAirA(Ombrel& f) {
    FallOrLand(f);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(2)) {
        f.PlaySE(kSoundSwing);
        Strike(f, 6);
    }
}

// 307: a lunge forward and up. The brake holds her speed at 2 at least, so a slower jump (or one
// going back) is carried forward at 2 from the first frame.
void UpdateAirForwardA(Ombrel& f) {
    f.vx = std::max(2.0f, f.vx - 0.5f);
    FallOrLand(f);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(1)) {
        f.vx = 12.5f;
        f.vy = 10.0f;
        f.ay = 0.5f;
    }
    if (f.FrameBegins(2))
        Strike(f, 7);
    if (f.FrameBegins(3))
        f.PlayCharacterSE(kVoiceStrike);
    if (f.FrameBegins(8))
        f.ay = 0.6f;
}

// 308: up to four hits, re-armed at frames 6, 7 and 8.
void UpdateAirDownA(Ombrel& f) {
    FallOrLand(f);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(4))
        Strike(f, 8);
    if (f.FrameBegins(5))
        f.PlaySE(kSoundHeavy);
    if (f.FrameBegins(6) || f.FrameBegins(7) || f.FrameBegins(8))
        f.hitResult = 0;
}

// 309: a hop upward.
void UpdateAirUpA(Ombrel& f) {
    FallOrLand(f);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(2)) {
        f.vx *= 0.5f;
        f.vy = 5.0f;
        f.ay = 0.5f;
        f.PlaySE(kSoundHeavy);
    }
    if (f.FrameBegins(7))
        f.ay = 0.5f;
}

// 321: the chain's last strike.
void UpdateChainEnd(Ombrel& f) {
    f.CheckGroundLost();
    DecayFrom(f, 4, 0.3f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2))
        f.vx = 4.5f;
    if (f.FrameBegins(3)) {
        f.PlayCharacterSE(kVoiceStrike);
        f.dashMomentum = 0;
        Strike(f, 12);
    }
}

// 408: the B dash attack, a sliding strike.
void UpdateDashB(Ombrel& f) {
    f.CheckGroundLost();
    f.SlowBy(0.5f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.dashMomentum = 0;
        return;
    }
    if (f.sequenceIndex != 0)
        return;
    if (f.FrameBegins(0, 4)) {
        Strike(f, 4);
        f.dashMomentum = 0;
        f.PlayCharacterSE(kVoiceStrike);
    }
    DecayFrom(f, 6, 1.0f);
}

// 418: the C dash attack, a leap from the run that lands into sequence 2.
void UpdateDashC(Ombrel& f) {
    const bool airborne = f.sequenceIndex == 1 || (f.sequenceIndex == 0 && f.frameIndex >= 3);
    if (airborne) {
        f.vy -= f.ay;
        f.SlowBy(0.5f);
        if (f.HasLanded()) {
            f.SetSequence(2);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(0, 3)) {
        f.vx = 15.0f;
        f.vy = 10.0f;
        f.ay = 0.5f;
        f.PlayCharacterSE(kVoiceStrike);
    }
    if (f.FrameBegins(0, 4))
        Strike(f, 7);
}

}  // namespace

void Ombrel::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 330:
            UpdateNearA(*this);
            return;
        case 301:
        case 320:
            UpdateFarA(*this);
            return;
        case 302:
            UpdateForwardA(*this);
            return;
        case 303:
            UpdateCrouchingA(*this);
            return;
        case 304:
            UpdateSweepA(*this);
            return;
        case 305:
            UpdateDashA(*this);
            return;
        case 306:
            UpdateAirA(*this);
            return;
        case 307:
            UpdateAirForwardA(*this);
            return;
        case 308:
            UpdateAirDownA(*this);
            return;
        case 309:
            UpdateAirUpA(*this);
            return;
        case 321:
            UpdateChainEnd(*this);
            return;
        case 408:
            UpdateDashB(*this);
            return;
        case 418:
            UpdateDashC(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
