// Drummel's body blows: near A 300 and back A 330 (one move), far A 301 (held: the lunge of
// sequence 1), forward A 302 (held: a second stamp), crouching A 303, down-forward A 304 (held:
// a second step), the dash A 305, the chain 320, 321, 322, the air attacks 306 to 309, the drop
// 310 (no input of his starts it) and the dash attacks 408 (B: a leap back), 409 and 418 (C: a
// leap that hits twice). The frames' boxes do the hitting; the attack glow 848 rides on his body
// for 306, 307, 308 and 408.
//
// Fields: actionFlags[0] the held button of the chargeable attacks; dashMomentum the dash's slide
// carried into an attack.
//
// A landing does not end its frame: the rows say only where it leads (307's and the dash leaps'
// landing sequence 3, the drop's slide 2, the landing 10 of the air attacks and of 409), and the
// step that follows is the landing's first, in the frame he lands.
#include <algorithm>

#include "fighter/attack_motion.h"
#include "fighter/held_attack.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

constexpr int kButtonA = Drummel::kButtonA;
constexpr int32_t kHeldEffect = 62;
constexpr int32_t kSoundSwing = 28;
constexpr int32_t kSoundHeavy = 29;
constexpr int32_t kVoiceShout = 10;
constexpr int32_t kVoiceStamp = 11;
constexpr int32_t kVoiceDive = 12;

// Effect 58 under the front foot and the camera shaken: the stamp of 302 and 321.
void Stamp(Drummel& f, float shake) {
    f.PlayCharacterSE(kVoiceStamp);
    f.SpawnEffect(kStampEffect, f.AheadX(57.0f), f.y, f.direction, DrummelObject::kLayerBehind);
    f.ShakeCamera(shake);
}

// 300, 330
void UpdateNearA(Drummel& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f);
    if (f.vx > 0.0f && f.frameIndex > 1)
        f.SlowBy(0.75f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2)) {
        f.PlaySE(kSoundSwing);
        f.vx = 10.0f;
        f.dashMomentum = 0;
    }
}

// 301: held through its frame 2 it goes on to the lunge of sequence 1.
void UpdateFarA(Drummel& f) {
    f.CheckGroundLost();
    f.AttackButtonHeld(kButtonA);
    f.SlideOnMomentum(0.5f);
    if (f.frameIndex > 4)
        f.SlowBy(1.5f);
    if (f.sequenceIndex == 0)
        SlowFrom(f, 4, 0.5f);
    else
        SlowFrom(f, 3, 0.5f);
    if (EndsUnheld(f, kActionStand))
        return;
    if (f.FrameBegins(0, 2) && !HeldBranch(f, 2, -55.0f, 97.0f))
        f.vx = 15.0f;
    if (f.FrameBegins(0, 4)) {
        f.vx = 10.0f;
        f.PlayCharacterSE(kVoiceShout);
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(1, 1))
        f.vx = 17.5f;
    if (f.FrameBegins(1, 3)) {
        f.vx = 10.0f;
        f.PlaySE(kSoundHeavy);
        f.dashMomentum = 0;
    }
}

// 302: held through its frame 3 it stamps twice.
void UpdateForwardA(Drummel& f) {
    f.CheckGroundLost();
    f.AttackButtonHeld(kButtonA);
    f.SlideOnMomentum(0.5f);
    if (EndsUnheld(f, kActionStand))
        return;
    if (f.FrameBegins(0, 3) && !HeldBranch(f, 3, 42.0f, 84.0f))
        f.vx = 15.0f;
    if (f.FrameBegins(0, 4)) {
        Stamp(f, 4.0f);
        f.dashMomentum = 0;
        f.vx = 0.0f;
    }
    if (f.FrameBegins(1, 1))
        f.vx = 15.0f;
    if (f.FrameBegins(1, 2)) {
        Stamp(f, 8.0f);
        f.dashMomentum = 0;
        f.vx = 0.0f;
    }
}

// 303
void UpdateCrouchingA(Drummel& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.6f);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(2))
        f.PlaySE(kSoundSwing);
}

// 304: held through its frame 3 it steps in again.
void UpdateDownForwardA(Drummel& f) {
    f.CheckGroundLost();
    f.AttackButtonHeld(kButtonA);
    f.SlowBy(2.0f);
    if (EndsUnheld(f, kActionStand))
        return;
    const bool stepIn = (f.FrameBegins(0, 3) && !HeldBranch(f, 3, 0.0f, 95.0f)) || f.FrameBegins(1, 1);
    if (stepIn) {
        f.vx = 8.0f;
        f.PlaySE(kSoundHeavy);
    }
}

// 305
void UpdateDashA(Drummel& f) {
    f.CheckGroundLost();
    SlowFrom(f, 4, 1.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(4))
        f.PlaySE(kSoundHeavy);
}

// 306
void UpdateAirA(Drummel& f) {
    FallOrLand(f, CharacterEx::LandingOrder::kStopFirst);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(3)) {
        f.PlayCharacterSE(kVoiceShout);
        f.SpawnGlow(1);
    }
}

// 307: a dive forward that lands into sequence 3. Only a sequence 3 that the animation reaches in
// the air turns into the fall: the landing's step has already moved on from its start.
void UpdateAirForwardA(Drummel& f) {
    constexpr int16_t kLanding = 3;
    if (f.sequenceIndex == 1 && f.vx > 12.5f)
        f.vx = std::max(12.5f, f.vx - 0.5f);
    if (f.sequenceIndex <= 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(kLanding);
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2))
        f.ClearMotion();
    if (f.SequenceBegins(1)) {
        f.vx = 20.0f;
        f.vy = 0.0f;
        f.PlayCharacterSE(kVoiceDive);
        f.SpawnGlow(3);
    }
    if (f.SequenceBegins(2)) {
        f.vx *= 0.5f;
        f.ay = 0.5f;
    }
    if (f.SequenceBegins(kLanding))
        f.SetAction(kActionFall);
}

// 308: held through its frame 3 it winds up (sequence 3 on) into a stamp from above.
void UpdateAirDownA(Drummel& f) {
    f.AttackButtonHeld(kButtonA);
    if (f.sequenceIndex == 2 || f.sequenceIndex == 6)
        FallOrLand(f, CharacterEx::LandingOrder::kStopFirst);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1))
        f.PlaySE(kSoundHeavy);
    if (f.SequenceBegins(2))
        f.ay = 0.5f;
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 3) && f.actionFlags[0] == 1) {
        f.SpawnEffect(kHeldEffect, f.AheadX(-79.0f), f.y + 178.0f, f.direction, 1);
        f.SetSequence(3);
        return;
    }
    if (f.SequenceBegins(4))
        f.PlayCharacterSE(kVoiceShout);
    if (f.SequenceBegins(5)) {
        f.SpawnGlow(4);
        f.ShakeCamera(5.0f);
        f.PlayCharacterSE(kVoiceShout);
        f.vx = -4.0f;
        f.vy = 10.0f;
        f.ay = 0.75f;
    }
}

// 309: a rising blow.
void UpdateAirUpA(Drummel& f) {
    FallOrLand(f, CharacterEx::LandingOrder::kStopFirst);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(2)) {
        f.PlaySE(kSoundHeavy);
        f.vy = 12.5f;
        f.ay = 0.6f;
    }
}

// 310: a drop that lands into its sequence 2 and slides out. The landing frame runs on: the slide
// takes its first step in the frame it lands.
void UpdateDrop(Drummel& f) {
    constexpr int16_t kSlide = 2;
    if (f.sequenceIndex == kSlide) {
        f.SlowBy(1.0f);
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.hitResult = 1;
            f.SetSequence(kSlide);
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(f.stickY < 1 ? kActionStandUp : kActionCrouching);
        return;
    }
    if (f.FrameBegins(0, 7))
        f.PlaySE(kSoundHeavy);
}

// 320, 321, 322: the chain after a connected 300.
void UpdateChain(Drummel& f) {
    f.CheckGroundLost();
    switch (f.action) {
        case 320:
            SlowFrom(f, 4, 0.75f);
            break;
        case 321:
            SlowFrom(f, 4, 0.5f);
            break;
        default:
            f.SlowBy(2.0f);
            break;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.action == 320 && f.FrameBegins(2)) {
        f.vx = 10.0f;
        f.dashMomentum = 0;
    }
    if (f.action == 320 && f.FrameBegins(3))
        f.PlayCharacterSE(kVoiceShout);
    if (f.action == 321 && f.FrameBegins(3)) {
        f.vx = 15.0f;
        f.dashMomentum = 0;
    }
    if (f.action == 321 && f.FrameBegins(4)) {
        f.vx = 0.0f;
        Stamp(f, 8.0f);
    }
    if (f.action == 322) {
        if (f.SequenceBegins(1)) {
            f.SetAction(kActionStand);
            return;
        }
        if (f.FrameBegins(0, 3)) {
            f.vx = 8.0f;
            f.PlaySE(kSoundHeavy);
        }
    }
}

// The dash attacks' leaps (408 back, 418 forward): sequence 0 braking on the floor, the leap of
// sequences 1 and 2 landing into sequence 3. The landing frame runs on into the step of sequence 3.
void LeapOrLand(Drummel& f, float brake) {
    constexpr int16_t kLanding = 3;
    if (f.sequenceIndex == 0 || f.sequenceIndex == kLanding)
        f.CheckGroundLost();
    if (f.sequenceIndex == 0)
        f.SlowBy(brake);
    if (f.sequenceIndex != 1 && f.sequenceIndex != 2)
        return;
    f.vy -= f.ay;
    if (f.action == 408) {
        f.vx += 0.75f;
        if (f.vx > -3.0f)
            f.vx = -3.0f;
    }
    if (!f.HasLanded())
        return;
    f.y = f.GetFloorHeight();
    f.ClearMotion();
    f.SetSequence(kLanding);
}

// 408: B out of the dash, a leap back.
void UpdateDashB(Drummel& f) {
    LeapOrLand(f, 0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(1, 0)) {
        f.vx = -17.5f;
        f.vy = 6.0f;
        f.ay = 0.3f;
    }
    if (f.FrameBegins(1, 1)) {
        f.PlayCharacterSE(kVoiceShout);
        f.SpawnGlow(1);
    }
}

// 409: its air form (no input of his starts it).
void UpdateAirDashB(Drummel& f) {
    FallOrLand(f, CharacterEx::LandingOrder::kStopFirst);
    f.StepAnimationInto(kActionFall);
}

// 418: C out of the dash, a leap forward armed again for a second hit.
void UpdateDashC(Drummel& f) {
    LeapOrLand(f, 0.75f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(1, 0)) {
        f.PlaySE(kSoundHeavy);
        f.vx = 12.5f;
        f.vy = 15.0f;
        f.ay = 0.5f;
    }
    if (f.FrameBegins(1, 6)) {
        f.PlaySE(kSoundHeavy);
        f.hitResult = 0;
        f.hitCounter = 1;
    }
}

}  // namespace

bool Drummel::AttackButtonHeld(int button) {
    if (buttons[button] == 0)
        actionFlags[0] = 0;
    return actionFlags[0] == 1;
}

void Drummel::SpawnGlow(int16_t sequence) {
    SpawnObject(kGlow, x, y, direction, 1, 0.0f, 0.0f, static_cast<float>(sequence));
}

void Drummel::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 330:
            UpdateNearA(*this);
            return;
        case 301:
            UpdateFarA(*this);
            return;
        case 302:
            UpdateForwardA(*this);
            return;
        case 303:
            UpdateCrouchingA(*this);
            return;
        case 304:
            UpdateDownForwardA(*this);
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
        case 310:
            UpdateDrop(*this);
            return;
        case 320:
        case 321:
        case 322:
            UpdateChain(*this);
            return;
        case 408:
            UpdateDashB(*this);
            return;
        case 409:
            UpdateAirDashB(*this);
            return;
        case 418:
            UpdateDashC(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
