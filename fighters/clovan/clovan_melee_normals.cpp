// Clovan's melee normals: near A 300 and back A 330 (one move), far A 301, forward A 302 (held:
// the lunge of sequence 1), crouching A 303, down-forward A 304 (held: sequence 1), the dash A 305,
// the chain 320, 321, 322 and 323, the air attacks 306 to 310 and the dash attacks 408 (B), 409 (in
// the air) and 418 (C). The frames' boxes do the hitting; her blasts (899) and spark bursts (815)
// show the strikes.
//
// A slowing "from frame n on" runs before the frame's step (her rules list it ahead of the frame's
// events), so it first bites on the frame after the step entered frame n.
//
// A landing goes on with its frame (the landing 10 of 307, 308, 309 and 409, the sequence 2 of 418):
// the landing takes its first animation step in the frame it lands. Only 306's landing says the
// frame ends there.
//
// Fields: actionFlags[0] the held button of the holdable attacks; actionCounters[0] the re-arm
// count of the multi-hit attacks; actionValues[0] the rising speed of 309.
#include <algorithm>

#include "fighter/action_start_steps.h"
#include "fighter/attack_motion.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_move_ids.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

constexpr float kSparkSpeed = 25.0f;

// 300, 301, 303, 321, 322, 323: a dash's slide carries into the attack.
void StartSlidingStrike(Clovan& f) {
    StopUnlessSliding(f);
    StartAttack(f);
}

// The hold branch of a holdable attack: a sequence 0 that runs on into sequence 1 by itself ends
// the attack instead. True when it did.
bool EndsOnNaturalEntry(Clovan& f, int16_t sequence, int16_t then) {
    if (!f.SequenceBegins(sequence))
        return false;
    f.SetAction(then);
    return true;
}

// At the hold frame, with the button still held, the effect of the held version and on into
// sequence 1; true when it went on.
bool GoesOnHeld(Clovan& f, int16_t holdFrame, float effectX, float effectY) {
    if (!f.FrameBegins(0, holdFrame) || f.actionFlags[0] != 1)
        return false;
    f.SpawnEffect(kHoldEffect, effectX, effectY, f.direction, 1);
    f.NextSequence();
    return true;
}

// A contact of a multi-hit attack re-arms it `after` frames later.
void ReArmAfter(Clovan& f, int16_t after) {
    if (f.hitResult == 0)
        return;
    if (++f.actionCounters[0] > after) {
        f.hitResult = 0;
        f.actionCounters[0] = 0;
    }
}

// 300, 330
void UpdateNearA(Clovan& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.SpawnBlast(96.0f, 129.0f, 6);
        f.PlaySE(kSoundSwing);
        f.dashMomentum = 0;
    }
}

// 301
void UpdateFarA(Clovan& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f);
    SlowFrom(f, 5, 1.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        f.vx = 10.0f;
    if (f.FrameBegins(0, 4)) {
        f.SpawnSparkBurst(155.0f, 9);
        f.PlaySE(kSoundStrike);
        f.dashMomentum = 0;
    }
}

// 302: held through its frame 3 it goes on to the lunge of sequence 1.
void UpdateForwardA(Clovan& f) {
    f.CheckGroundLost();
    f.AttackButtonHeld(kButtonA);
    if (f.sequenceIndex <= 1 && f.vx > 0.0f)
        f.SlowBy(0.6f);
    if (f.StepAnimationInto(kActionStand) || EndsOnNaturalEntry(f, 1, kActionStand))
        return;
    if (f.sequenceIndex == 0) {
        if (GoesOnHeld(f, 3, f.AheadX(11.0f), f.y + 155.0f))
            return;
        if (f.FrameBegins(0, 3))
            f.vx = 10.0f;
        if (f.FrameBegins(0, 5)) {
            f.PlaySE(kSoundHeavy);
            f.SpawnSparkBurst(125.0f, 11);
        }
        return;
    }
    if (f.FrameBegins(1, 1))
        f.vx = 12.0f;
    if (f.FrameBegins(1, 3)) {
        f.PlaySE(kSoundHeavy);
        f.SpawnSparkBurst(125.0f, 11);
    }
}

// 303
void UpdateCrouchingA(Clovan& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.6f);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(0, 5))
        f.PlaySE(kSoundStrike);
}

// 304: held through its frame 3 it goes on to the long slide of sequence 1.
void UpdateDownForwardA(Clovan& f) {
    f.CheckGroundLost();
    f.SlowBy(0.5f);
    f.AttackButtonHeld(kButtonA);
    if (f.StepAnimationInto(kActionCrouching) || EndsOnNaturalEntry(f, 1, kActionCrouching))
        return;
    if (f.sequenceIndex == 0) {
        if (GoesOnHeld(f, 3, f.AheadX(11.0f), f.y + 88.0f))
            return;
        if (f.FrameBegins(0, 4)) {
            f.vx = 15.0f;
            f.PlaySE(kSoundHeavy);
        }
        if (f.FrameBegins(0, 5)) {
            f.vx = 7.5f;
            f.SpawnBlast(0.0f, 0.0f, 10);
        }
        return;
    }
    if (f.FrameBegins(1, 2)) {
        f.vx = 25.0f;
        f.PlaySE(kSoundHeavy);
    }
    if (f.FrameBegins(1, 3)) {
        f.vx = 10.0f;
        f.SpawnSparkBurst(155.0f, 10);
    }
}

// 305
void UpdateDashA(Clovan& f) {
    f.CheckGroundLost();
    SlowFrom(f, 4, 0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.PlaySE(kSoundHeavy);
        f.SpawnSparkBurst(155.0f, 9);
    }
}

// 320, 321, 322: the chain's strikes; 321 with A held at its frame 7 goes on to 322 at once.
void UpdateChainStrike(Clovan& f) {
    f.CheckGroundLost();
    const int16_t running = f.action;
    SlowFrom(f, running == 320 ? 2 : running == 321 ? 4 : 0, running == 320 ? 2.0f : 0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (running != 322 && f.FrameBegins(0, 5)) {
        f.PlaySE(kSoundStrike);
        f.dashMomentum = 0;
    }
    if (running == 322 && f.FrameBegins(0, 3))
        f.PlaySE(kSoundHeavy);
    if (running == 321 && f.frameIndex == 7 && f.buttons[kButtonA] > 0)
        f.SetAction(322);
}

// 323: the chain's last strike lunges.
void UpdateChainFinisher(Clovan& f) {
    f.CheckGroundLost();
    SlowFrom(f, 6, 3.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 5)) {
        f.PlaySE(kSoundHeavy);
        f.vx = 15.0f;
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(0, 6))
        f.SpawnBlast(166.0f, 137.0f, 5);
    if (f.FrameBegins(0, 7))
        f.vx = 0.0f;
}

// 306: it lands with its x speed kept, and the frame ends with that landing.
void UpdateAirA(Clovan& f) {
    f.vy -= f.ay;
    if (f.HasLanded()) {
        f.SetAction(kActionStandAlt);
        f.y = f.GetFloorHeight();
        f.ay = 0.0f;
        f.vy = 0.0f;
        return;
    }
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(0, 4)) {
        f.SpawnBlast(0.0f, 0.0f, 9);
        f.PlaySE(kSoundStrike);
    }
}

// 307, 308: the forward one pushes up and ahead at its frame 2.
void UpdateAirLunge(Clovan& f) {
    f.AttackButtonHeld(kButtonA);
    FallOrLand(f);
    if (f.StepAnimationInto(kActionFall) || EndsOnNaturalEntry(f, 1, kActionFall))
        return;
    const bool forward = f.action == 307;
    if (forward && f.FrameBegins(0, 2)) {
        f.vx = 3.0f;
        f.vy = 5.0f;
        f.ay = 0.3f;
    }
    if (f.FrameBegins(0, 3))
        f.SpawnBlast(0.0f, 0.0f, forward ? 7 : 8);
    if (f.FrameBegins(0, 4))
        f.PlaySE(kSoundHeavy);
    if (f.FrameBegins(0, 7))
        f.ay = 0.6f;
}

// 309: the rising strike of sequence 1, armed again every 4 frames after a contact.
void UpdateAirRise(Clovan& f) {
    FallOrLand(f);
    if (f.sequenceIndex == 1) {
        float& speed = f.actionValues[0];
        f.vx = speed * 0.3f;
        f.vy = speed;
        speed = std::max(4.0f, speed - 1.0f);
        if (f.hitCounter > 0)
            ReArmAfter(f, 3);
        if (f.sequenceElapsed > 14) {
            f.NextSequence();
            f.ay = 0.6f;
            return;
        }
    }
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        f.actionValues[0] = 15.0f;
        f.ay = 0.0f;
        f.PlaySE(kSoundHeavy);
    }
}

// 310: the air dash strike of sequence 1, armed again every 6 frames after a contact (twice as
// fast while it dashes), then the drop of sequence 2.
void UpdateAirRush(Clovan& f) {
    ReArmAfter(f, 5);
    if (f.sequenceIndex == 1) {
        ReArmAfter(f, 5);
        if (f.sequenceElapsed == 0)
            f.vx = 15.0f;
        if (f.sequenceElapsed % 8 == 0)
            f.PlaySE(kSoundSwing);
        if (f.sequenceElapsed > 30) {
            f.NextSequence();
            f.vy = 6.0f;
            f.vx *= 0.5f;
        }
    }
    if (f.sequenceIndex == 2) {
        f.vy -= f.ay;
        const float floor = f.GetFloorHeight();
        if (floor >= f.y + f.vy && f.vy < 0.0f) {
            f.vy = 0.0f;
            f.y = floor;
            f.SetAction(kActionFall);
            return;
        }
    }
    f.StepAnimationInto(kActionFall);
}

// 408, 409: the dash strike on the floor and in the air.
void UpdateDashStrike(Clovan& f) {
    if (f.action == 409) {
        FallOrLand(f);
        f.StepAnimationInto(kActionFall);
        return;
    }
    if (f.frameIndex >= 7)
        f.vx -= 0.75f;
    f.vx = std::max(0.0f, f.vx);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 6)) {
        f.SpawnBlast(166.0f, 137.0f, 4);
        f.PlaySE(kSoundHeavy);
        f.dashMomentum = 0;
    }
}

// 418: a leap out of the dash that lands into sequence 2. On the floor (before the leap at frame 2
// as after the landing) the slide loses 0.5 a frame.
void UpdateDashLeap(Clovan& f) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (f.IsGrounded())
        f.vx -= 0.5f;
    f.vx = std::max(0.0f, f.vx);
    if (f.sequenceIndex < 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(2);
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2)) {
        f.vx = 7.5f;
        f.vy = 5.0f;
        f.ay = 0.3f;
    }
    if (f.FrameBegins(0, 8))
        f.SpawnBlast(0.0f, 0.0f, 8);
    if (f.FrameBegins(0, 9))
        f.PlaySE(kSoundHeavy);
}

}  // namespace

void Clovan::SpawnBlast(float dx, float dy, int16_t sequence) {
    SpawnObject(kBlast, AheadX(dx), y + dy, direction, kLayerFront, 0.0f, 0.0f, static_cast<float>(sequence));
}

void Clovan::SpawnSparkBurst(float ahead, int16_t blastSequence) {
    SpawnSparkRing(ahead, 0.0f, kSparkSpeed);
    SpawnObject(kBlast, x, y, direction, kLayerFront, 0.0f, 0.0f, static_cast<float>(blastSequence));
}

bool Clovan::StartMeleeValues() {
    switch (action) {
        case 300:
        case 330:
        case 301:
        case 303:
        case 321:
        case 322:
        case 323:
            StartSlidingStrike(*this);
            return true;
        case 302:
            StartSlidingStrike(*this);
            dashMomentum = 0;
            actionFlags[0] = 1;
            return true;
        case 304:
            dashMomentum = 0;
            StartAttack(*this);
            ClearMotion();
            actionFlags[0] = 1;
            return true;
        case 305:
            vy = 0.0f;
            vx = 8.5f;
            ay = 0.0f;
            dashMomentum = 0;
            StartAttack(*this);
            return true;
        case 320:
            dashMomentum = 0;
            StartAttack(*this);
            return true;
        case 306:
            StartAttack(*this);
            actionCounters[0] = 0;
            return true;
        case 307:
        case 308:
            StartAttack(*this);
            actionFlags[0] = 1;
            return true;
        case 309:
            StartAttack(*this, 4);
            actionFlags[0] = 1;
            return true;
        case 310:
            vx = 0.0f;
            vy = 0.0f;
            ay = 0.5f;
            StartAttack(*this, 99);
            actionCounters[0] = 0;
            return true;
        case 408:
            vx = 12.5f;
            [[fallthrough]];
        case 409:
            vy = 0.0f;
            if (action == 409)
                ay = 0.35f;
            dashMomentum = 0;
            StartAttack(*this);
            actionCounters[0] = 0;
            return true;
        case 418:
            vx = 10.5f;
            StartAttack(*this);
            return true;
        default:
            return false;
    }
}

void Clovan::UpdateMeleeNormal() {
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
        case 320:
        case 321:
        case 322:
            UpdateChainStrike(*this);
            return;
        case 323:
            UpdateChainFinisher(*this);
            return;
        case 306:
            UpdateAirA(*this);
            return;
        case 307:
        case 308:
            UpdateAirLunge(*this);
            return;
        case 309:
            UpdateAirRise(*this);
            return;
        case 310:
            UpdateAirRush(*this);
            return;
        case 408:
        case 409:
            UpdateDashStrike(*this);
            return;
        case 418:
            UpdateDashLeap(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
