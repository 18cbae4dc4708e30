// Morwick's melee normals: near A 300 and back A 330 (one move), far A 301 and forward A 302 (held:
// the lunge of sequence 1), crouching A 303, down-forward A 304 (held: sequence 1), the dash A 305,
// the chain 320 and 321, the air attacks 306 to 310 (307 circled by three sparks 848, 308 a dive
// that scatters eight shards 848 on landing) and the dash attacks 408 (B), 409 (in the air) and 418
// (C). The frames' boxes do the hitting.
//
// Fields: actionFlags[0] the held button of the holdable attacks; actionCounters[0] the sound
// count of 307 and 408.
//
// A landing goes on with its frame (the landing 10 of the air attacks, the dive's sequence 2 with
// its shards, the drop's sequence 2): the landing takes its first animation step in the frame it
// lands, where her jumps and dashes stop on landing.
#include <algorithm>

#include "engine/util/random.h"
#include "fighter/action_start_steps.h"
#include "fighter/attack_motion.h"
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;

namespace {

constexpr int32_t kHoldEffect = 62;
constexpr int32_t kSoundSwing = 27;
constexpr int32_t kSoundStrike = 28;
constexpr int32_t kSoundHeavy = 29;
constexpr int16_t kSpark = MorwickObject::kAuraSpark;

// The shared opening of a ground attack: the floor lost (the take-over test never takes over).
void GroundSteps(Morwick& f) {
    f.CheckGroundLost();
}

// The x speed set: the dash momentum ends with it.
void SetVx(Morwick& f, float speed) {
    f.vx = speed;
    f.dashMomentum = 0;
}

// At the hold frame, with the button still held, on into sequence 1 with the hold effect; true when
// it went on (nothing else runs that frame).
bool GoesOnHeld(Morwick& f, int16_t holdFrame) {
    if (!f.FrameBegins(0, holdFrame) || f.actionFlags[0] == 0)
        return false;
    f.NextSequence();
    f.ShowHoldEffect();
    return true;
}

// A sequence 1 the animation ran into by itself (the button was let go): the attack is over.
bool EndsUnheld(Morwick& f) {
    if (!f.SequenceBegins(1))
        return false;
    f.SetAction(kActionStand);
    return true;
}

// 300, 330
void UpdateNearA(Morwick& f) {
    GroundSteps(f);
    f.SlideOnMomentum(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        f.PlaySE(kSoundStrike);
        f.dashMomentum = 0;
    }
}

// 301: held through its frame 4 it goes on to the lunge of sequence 1.
void UpdateFarA(Morwick& f) {
    GroundSteps(f);
    f.AttackButtonHeld(kButtonA);
    f.SlideOnMomentum(0.5f);
    if (f.StepAnimationInto(kActionStand) || EndsUnheld(f))
        return;
    if (f.sequenceIndex == 0) {
        if (GoesOnHeld(f, 4))
            return;
        // The lunge's speed is set before the frame's slowing, which takes it at once.
        if (f.FrameBegins(0, 4))
            SetVx(f, 15.0f);
        if (f.FrameBegins(0, 5))
            f.PlaySE(kSoundHeavy);
        SlowFrom(f, 4, 1.0f);
        return;
    }
    SlowFrom(f, 2, 1.0f);
    if (f.FrameBegins(1, 1))
        SetVx(f, 16.5f);
    if (f.FrameBegins(1, 2))
        f.PlaySE(kSoundHeavy);
}

// 302: held through its frame 2 it goes on to the lunge of sequence 1.
void UpdateForwardA(Morwick& f) {
    const bool checksFloor = (f.sequenceIndex == 0 && (f.frameIndex <= 3 || f.frameIndex >= 8)) || f.sequenceIndex == 1;
    if (checksFloor)
        f.CheckGroundLost();
    f.AttackButtonHeld(kButtonA);
    f.SlideOnMomentum(0.5f);
    if (f.StepAnimationInto(kActionStand) || EndsUnheld(f))
        return;
    if (f.sequenceIndex == 0) {
        if (f.FrameBegins(0, 2) && f.actionFlags[0] != 0) {
            f.NextSequence();
            f.SpawnEffect(kHoldEffect, f.AheadX(-65.0f), f.y + 140.0f, f.direction, 1);
            return;
        }
        SlowFrom(f, 7, 1.0f);
        if (f.FrameBegins(0, 4))
            SetVx(f, 10.0f);
        if (f.FrameBegins(0, 7))
            f.PlaySE(kSoundHeavy);
        return;
    }
    SlowFrom(f, 3, 1.0f);
    if (f.FrameBegins(1, 2)) {
        SetVx(f, 20.0f);
        f.PlaySE(kSoundHeavy);
    }
}

// 303
void UpdateCrouchingA(Morwick& f) {
    GroundSteps(f);
    f.SlideOnMomentum(0.6f);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(0, 2))
        f.PlaySE(kSoundStrike);
}

// 304: a slide that brakes hard in sequence 0; held through its frame 3 it goes on to the longer
// slide of sequence 1.
void UpdateLowSlide(Morwick& f) {
    GroundSteps(f);
    f.AttackButtonHeld(kButtonA);
    if (f.vx > 0.0f)
        f.SlowBy(f.sequenceIndex == 0 ? 2.0f : 0.75f);
    if (f.StepAnimationInto(kActionStand) || EndsUnheld(f))
        return;
    // Each slide's speed is set before the frame's slowing, which takes it at once.
    if (f.sequenceIndex == 0) {
        if (f.FrameBegins(0, 4)) {
            f.PlaySE(kSoundHeavy);
            f.vx = 5.0f;
        }
        if (GoesOnHeld(f, 3))
            return;
        SlowFrom(f, 4, 0.2f);
        return;
    }
    if (f.FrameBegins(1, 2)) {
        f.PlaySE(kSoundHeavy);
        f.vx = 10.0f;
    }
    SlowFrom(f, 2, 0.2f);
}

// 305
void UpdateDashA(Morwick& f) {
    GroundSteps(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    SlowFrom(f, 5, 1.0f);
    if (f.FrameBegins(0, 3))
        f.PlaySE(kSoundStrike);
}

// 320, the first link of the chain: a long step in.
void UpdateChainStep(Morwick& f) {
    GroundSteps(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    SlowFrom(f, 2, 3.0f);
    if (f.FrameBegins(0, 1))
        f.PlaySE(kSoundStrike);
    if (f.FrameBegins(0, 2))
        SetVx(f, 17.5f);
}

// 321, the last link.
void UpdateChainEnd(Morwick& f) {
    GroundSteps(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    SlowFrom(f, 3, 1.0f);
    if (f.FrameBegins(0, 3)) {
        SetVx(f, 15.0f);
        f.PlaySE(kSoundHeavy);
    }
    if (f.FrameBegins(0, 5))
        f.vx = 0.0f;
}

// 408: the dash B, a rushing spin of up to four hits over sequences 1 and 2.
void UpdateDashSpin(Morwick& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 3)
        f.vx -= 0.5f;
    f.vx = std::max(0.0f, f.vx);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2) {
        if (f.sequenceElapsed % 14 == 0)
            f.PlaySE(kSoundStrike);
        ++f.actionCounters[0];
        if (f.FrameBegins(f.sequenceIndex, 0) || f.FrameBegins(f.sequenceIndex, 4))
            f.hitResult = 0;
    }
}

// 418: the dash C, a slide that carries the dash.
void UpdateDashSlide(Morwick& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    SlowFrom(f, 5, 0.4f);
    if (f.FrameBegins(0, 4)) {
        f.PlaySE(kSoundHeavy);
        f.dashMomentum = 0;
    }
}

// 306, 309, 409: an air strike (309 rises at its frame 2).
void UpdateAirStrike(Morwick& f) {
    FallOrLand(f);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.action == 306 && f.FrameBegins(0, 2))
        f.PlaySE(kSoundSwing);
    if (f.action == 309 && f.FrameBegins(0, 2)) {
        f.PlaySE(kSoundHeavy);
        f.vy = 8.5f;
        f.ay = 0.5f;
    }
}

// 307: three sparks circle her as she lunges forward and up.
void UpdateAirLunge(Morwick& f) {
    f.AttackButtonHeld(kButtonA);
    FallOrLand(f);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    int16_t& sounds = f.actionCounters[0];
    if (f.sequenceIndex == 0 && f.frameIndex >= 3) {
        f.vx = std::max(2.0f, f.vx - 0.5f);
        if (f.frameIndex < 7 && sounds >= 1) {
            if (sounds % 10 == 1)
                f.PlaySE(kSoundHeavy);
            ++sounds;
        }
        if (f.frameIndex < 10)
            f.vy = std::max(-3.0f, f.vy);
    }
    if (f.FrameBegins(0, 3)) {
        for (float angle : {0.0f, 120.0f, 240.0f})
            f.SpawnObject(kSpark, f.x, f.y, f.direction, 1, angle, 150.0f, 0.0f, 0.0f);
        f.vx = 15.0f;
        f.vy = 8.0f;
        f.ay = 0.5f;
        sounds = 1;
    }
}

// 308: a dive that scatters eight shards where it lands.
void UpdateDive(Morwick& f) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    f.AttackButtonHeld(kButtonA);
    if (f.sequenceIndex == 1 && f.HasLanded()) {
        f.NextSequence();
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        f.ShakeCamera(5.0f);
        for (int i = 0; i < 8; ++i) {
            const int32_t angle = static_cast<int32_t>(RandomInt(30)) + 45 * i;
            const auto layer = static_cast<uint8_t>(angle >= 0 && angle <= 180 ? 1 : -1);
            f.SpawnObject(kSpark, f.x, f.y, f.direction, layer, static_cast<float>(angle), 20.0f, 1.0f);
        }
        f.PlayCharacterSE(2);
    }
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = 0.0f;
        f.vy = -25.0f;
    }
}

// 310: a drop of up to four hits, re-armed each time frame 0 of sequence 1 shows.
void UpdateAirDrop(Morwick& f) {
    if (f.sequenceIndex <= 1) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(2);
        }
    }
    if (f.sequenceIndex == 2)
        f.vx = std::max(0.0f, f.vx - 0.5f);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(1, 0) && f.hitCounter >= 1) {
        f.hitResult = 0;
        f.PlaySE(kSoundStrike);
    }
}

// 409: the air dash attack.
void UpdateAirDashAttack(Morwick& f) {
    FallOrLand(f);
    f.StepAnimationInto(kActionFall);
}

// The start of an attack that a dash slide carries into: it stops unless it slides. Only the
// chargeable ones raise the held flag; the others leave it as it was.
void StartSliding(Morwick& f, bool held) {
    StopUnlessSliding(f);
    StartAttack(f);
    if (held)
        f.actionFlags[0] = 1;
}

}  // namespace

void Morwick::ShowHoldEffect() {
    SpawnEffect(kHoldEffect, AheadX(static_cast<float>(FramePointX(kFrameSpawnPoint))),
                y - static_cast<float>(FramePointY(kFrameSpawnPoint)), direction, 1);
}

bool Morwick::StartMeleeValues() {
    switch (action) {
        case 300:
        case 301:
        case 302:
        case 330:
            StartSliding(*this, true);
            return true;
        case 303:
            StartSliding(*this, false);
            return true;
        case 418:
            vx = 12.0f;
            StartSliding(*this, false);
            return true;
        case 304:
            dashMomentum = 0;
            StartAttack(*this);
            ClearMotion();
            actionFlags[0] = 1;
            return true;
        case 305:
            vy = 0.0f;
            dashMomentum = 0;
            vx = 13.5f;
            StartAttack(*this);
            ay = 0.0f;
            return true;
        case 306:
            actionCounters[0] = 0;
            StartAttack(*this);
            return true;
        case 307:
            StartAttack(*this);
            actionCounters[0] = 0;
            actionFlags[0] = 1;
            return true;
        case 308:
            ClearMotion();
            StartAttack(*this);
            actionFlags[0] = 1;
            return true;
        case 309:
            StartAttack(*this);
            actionFlags[0] = 1;
            return true;
        case 310:
            actionCounters[0] = 0;
            ay = 0.5f;
            StartAttack(*this, 4);
            return true;
        case 320:
            dashMomentum = 0;
            StartAttack(*this);
            ClearMotion();
            return true;
        case 321:
            ClearMotion();
            StartAttack(*this);
            return true;
        case 408:
            vx = 13.5f;
            dashMomentum = 0;
            actionCounters[0] = 0;
            vy = 0.0f;
            StartAttack(*this, 4);
            return true;
        case 409:
            dashMomentum = 0;
            ay = 0.35f;
            actionCounters[0] = 0;
            StartAttack(*this);
            return true;
        default:
            return false;
    }
}

void Morwick::UpdateMeleeNormal() {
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
            UpdateLowSlide(*this);
            return;
        case 305:
            UpdateDashA(*this);
            return;
        case 306:
        case 309:
            UpdateAirStrike(*this);
            return;
        case 307:
            UpdateAirLunge(*this);
            return;
        case 308:
            UpdateDive(*this);
            return;
        case 310:
            UpdateAirDrop(*this);
            return;
        case 320:
            UpdateChainStep(*this);
            return;
        case 321:
            UpdateChainEnd(*this);
            return;
        case 408:
            UpdateDashSpin(*this);
            return;
        case 409:
            UpdateAirDashAttack(*this);
            return;
        case 418:
            UpdateDashSlide(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
