// Hestra's strikes of button A: close 300, far 301, forward 302 (a held version plays a second
// thrust), down 303, down-forward 304 (likewise), 305 out of a dash, the far low 311, the chain
// 320..323 after a connecting hit, back 330, and in the air 306, forward 307 (a dive), down 308
// and up 309.
//
// Fields: actionFlags[0] the A button still held (302, 304); actionValues[0] the dive speed of
// 307. Object 848 is the effect that rides with 302 and 304.
#include <algorithm>

#include "fighter/attack_motion.h"
#include "fighters/hestra/hestra.h"
#include "fighters/hestra/hestra_ids.h"
#include "fighters/hestra/hestra_move_steps.h"

namespace {

constexpr int16_t kThrustEffect = 848;
constexpr int32_t kHeldFlash = 62;
constexpr float kDiveAngle = 15.0f;

// The hold flag falls for good once A is let go.
void WatchRelease(Hestra& f) {
    if (f.buttons[kButtonA] == 0)
        f.actionFlags[0] = 0;
}

// The step; true when the attack ended (into `after`), or reached its sequence 1 by itself while
// `endsAtOne` (then into 0).
bool StepInto(Hestra& f, int16_t after, bool endsAtOne = false) {
    if (f.StepAnimation()) {
        f.SetAction(after);
        return true;
    }
    if (endsAtOne && f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return true;
    }
    return false;
}

void SpawnThrustEffect(Hestra& f, float sequence) {
    f.SpawnObject(kThrustEffect, f.x, f.y, f.direction, 1, 0.0f, 0.0f, sequence);
}

// 300, 330.
void UpdateClose(Hestra& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f);
    if (StepInto(f, kActionStand))
        return;
    if (f.FrameBegins(2)) {
        f.PlaySE(28);
        f.dashMomentum = 0;
    }
}

// 301: a lunge.
void UpdateFar(Hestra& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f);
    DecayFrom(f, 4, 1.5f);
    if (StepInto(f, kActionStand))
        return;
    if (f.FrameBegins(3)) {
        f.vx = 10.0f;
        f.PlaySE(27);
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(4))
        f.vx = 5.0f;
    DecayFrom(f, 4, 1.0f);
}

// 302 and 304: a thrust whose decision frame plays the held second part (sequence 1) while A is
// still down.
struct Thrust {
    int16_t decisionFrame;
    float flashDx;
    float flashDy;
    float releasedSpeed;
    int16_t effectFrame;
    float effectSequence;
    int16_t heldLungeFrame;  // sequence 1: the lunge
    float heldSpeed;
    int16_t heldEffectFrame;  // sequence 1: the effect
};

constexpr Thrust kForwardThrust{4, 70.0f, 106.0f, 20.0f, 5, 0.0f, 2, 30.0f, 2};
constexpr Thrust kRisingThrust{5, -95.0f, 118.0f, 10.0f, 6, 1.0f, 1, 15.0f, 2};

void UpdateThrust(Hestra& f, const Thrust& t) {
    f.CheckGroundLost();
    WatchRelease(f);
    f.SlideOnMomentum(0.5f);
    if (StepInto(f, kActionStand, true))
        return;
    if (f.sequenceIndex == 0) {
        if (f.FrameBegins(0, t.decisionFrame)) {
            if (f.actionFlags[0] == 1) {
                f.NextSequence();
                f.SpawnEffect(kHeldFlash, f.AheadX(t.flashDx), f.y + t.flashDy, f.direction, 1);
                return;
            }
            f.vx = t.releasedSpeed;
            f.dashMomentum = 0;
        }
        if (f.FrameBegins(0, t.effectFrame)) {
            f.PlaySE(29);
            SpawnThrustEffect(f, t.effectSequence);
        }
        DecayFrom(f, 5, 2.0f);
        return;
    }
    if (f.FrameBegins(1, t.heldLungeFrame)) {
        f.vx = t.heldSpeed;
        f.dashMomentum = 0;
        f.PlaySE(29);
    }
    if (f.FrameBegins(1, t.heldEffectFrame))
        SpawnThrustEffect(f, t.effectSequence);
    DecayFrom(f, 2, 2.0f);
}

// 303: a low strike that ends crouched.
void UpdateLow(Hestra& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.6f);
    if (StepInto(f, kActionCrouching))
        return;
    if (f.FrameBegins(1))
        f.PlaySE(28);
}

// 305: out of a dash; a forward A early in it restarts it at its second part.
void UpdateDashStrike(Hestra& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 0 && f.frameIndex == 0 && f.sequenceElapsed == 0) {
        f.vy = 0.0f;
        f.vx = 12.5f;
        f.ay = 0.0f;
        f.dashMomentum = 0;
    }
    if (StepInto(f, kActionStand, true))
        return;
    if (f.sequenceIndex == 0) {
        if (f.FrameBegins(0, 3))
            f.PlaySE(28);
        DecayFrom(f, 4, 0.5f);
        return;
    }
    f.SlowBy(0.5f);
    if (f.FrameBegins(1, 6)) {
        f.vx = 15.0f;
        f.PlaySE(27);
    }
}

// 306. Her air normals' landing goes on: the step that follows is the landing 10's first (only
// the drop's landing out of its dive, and the high jumps', stop there).
void UpdateAirStrike(Hestra& f) {
    FallOrLand(f);
    if (StepInto(f, kActionFall))
        return;
    if (f.FrameBegins(3))
        f.PlaySE(27);
}

// 307: a dive at 15 degrees whose speed falls off, landing into its sequence 1.
void UpdateDive(Hestra& f) {
    float& speed = f.actionValues[0];
    if (f.sequenceIndex == 1) {
        f.CheckGroundLost();
        f.vx = std::max(0.0f, f.vx - 0.7f);
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(1);
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.vx *= 0.5f;
        }
    }
    // The landing frame still steps the animation (in sequence 1, set directly: no start event).
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.sequenceIndex != 0)
        return;
    if (f.frameIndex >= 3 && f.frameIndex <= 5) {
        f.SetVelocityByAngle(kDiveAngle, speed);
        speed -= 2.5f;
        if (speed <= 2.0f)
            speed = 2.0f;
    }
    if (f.FrameBegins(0, 3)) {
        f.PlaySE(29);
        speed = 30.0f;
    }
    if (f.FrameBegins(0, 6))
        f.ay = 0.4f;
}

// 308: a drop straight down; a connected drop lands a frame further on.
void UpdateDrop(Hestra& f) {
    if (f.sequenceIndex == 0) {
        FallOrLand(f);
    } else if (f.sequenceIndex == 1 && f.HasLanded()) {
        f.SetSequence(2);
        if (f.hitResult != 0)
            f.NextFrame();
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        return;
    }
    if (StepInto(f, kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.PlaySE(29);
        f.vy = -40.0f;
        f.vx = 0.0f;
    }
}

// 309: a rising strike.
void UpdateRisingStrike(Hestra& f) {
    FallOrLand(f);
    if (StepInto(f, kActionFall))
        return;
    if (f.FrameBegins(3)) {
        f.PlaySE(29);
        f.vy = 16.0f;
        f.vx = 3.0f;
        f.ay = 0.75f;
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 15)
        f.SetAction(kActionFall);
}

// 311: the far low strike.
void UpdateFarLow(Hestra& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.6f);
    if (StepInto(f, kActionCrouching))
        return;
    if (f.FrameBegins(2)) {
        f.PlaySE(29);
        f.vx = 10.0f;
    }
    DecayFrom(f, 3, 2.0f);
}

// 320..323: the chain after a connecting hit.
struct ChainStrike {
    int16_t action;
    int16_t decayFrom;
    float decay;
    int16_t soundFrame;
    int32_t sound;
    int16_t lungeFrame;  // -1 none
    float lungeSpeed;
};

constexpr ChainStrike kChain[] = {
    {320, 2, 2.0f, 2, 28, -1, 0.0f},
    {321, 4, 0.5f, 3, 28, 3, 7.5f},
    {322, 6, 3.0f, 6, 29, 5, 15.0f},
    {323, 4, 3.0f, 2, 29, 3, 15.0f},
};

void UpdateChain(Hestra& f, const ChainStrike& strike) {
    f.CheckGroundLost();
    DecayFrom(f, strike.decayFrom, strike.decay);
    if (StepInto(f, kActionStand))
        return;
    if (f.FrameBegins(strike.soundFrame)) {
        f.PlaySE(strike.sound);
        f.dashMomentum = 0;
    }
    if (strike.lungeFrame >= 0 && f.FrameBegins(strike.lungeFrame))
        f.vx = strike.lungeSpeed;
}

}  // namespace

void Hestra::UpdateMeleeNormal() {
    for (const ChainStrike& strike : kChain) {
        if (strike.action == action) {
            UpdateChain(*this, strike);
            return;
        }
    }
    switch (action) {
        case 300:
        case 330:
            UpdateClose(*this);
            return;
        case 301:
            UpdateFar(*this);
            return;
        case 302:
            UpdateThrust(*this, kForwardThrust);
            return;
        case 303:
            UpdateLow(*this);
            return;
        case 304:
            UpdateThrust(*this, kRisingThrust);
            return;
        case 305:
            UpdateDashStrike(*this);
            return;
        case 306:
            UpdateAirStrike(*this);
            return;
        case 307:
            UpdateDive(*this);
            return;
        case 308:
            UpdateDrop(*this);
            return;
        case 309:
            UpdateRisingStrike(*this);
            return;
        case 311:
            UpdateFarLow(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
