// The melee normals: the ground attacks 300 to 305, the chain 320 to 322 and 330, and the air
// attacks 306 to 310. The frames' boxes do the hitting; these handlers move the fighter, time its
// sounds and the follow effect 848, and pick the follow-up when the animation runs out.
#include <algorithm>

#include "fighters/vantor/vantor.h"
#include "fighters/vantor/vantor_action_steps.h"
#include "fighters/vantor/vantor_effect_ids.h"

namespace {

constexpr int16_t kFollowEffect = 848;
constexpr int32_t kSoundSwing = 27;

// The ground normals' one-sided slide step.
void SlideStep(Vantor& f) {
    f.SlideOnMomentum(0.5f);
}

void SpawnFollowEffect(Vantor& f, float atX, float atY, float startSequence) {
    f.SpawnObject(kFollowEffect, atX, atY, f.direction, 1, 0.0f, 0.0f, startSequence);
}

// The usual landing of an air attack.
void Land(Vantor& f, int16_t landing) {
    f.SetAction(landing);
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}

// 300, 320 and 330, 301, 305, 321 and 322: a step forward and a swing.
void UpdateGroundSwing(Vantor& f) {
    // The move's own rules run on even when the ground check has turned it into a fall.
    const int16_t move = f.action;
    f.CheckGroundLost();
    switch (move) {
        case 301:
            SlideStep(f);
            if (f.frameIndex >= 5)
                f.SlowBy(1.5f);
            break;
        case 305:
            if (f.frameIndex >= 5 && f.vx > 0.0f)
                f.SlowBy(1.0f);
            break;
        case 321:
            if (f.frameIndex >= 2)
                f.SlowBy(2.0f);
            break;
        case 322:
            if (f.vx > 0.0f)
                f.SlowBy(0.75f);
            break;
        default:
            SlideStep(f);
            break;
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    switch (move) {
        case 301:
            if (f.FrameBegins(4)) {
                f.PlaySE(kSoundSwing);
                f.vx = 5.0f;
                f.dashMomentum = 0;
            }
            break;
        case 305:
            if (f.FrameBegins(3))
                f.vx = 10.0f;
            if (f.FrameBegins(4))
                f.PlaySE(kSoundSwing);
            break;
        case 321:
            if (f.FrameBegins(2)) {
                f.vx = 0.0f;
                f.PlaySE(kSoundThrust);
                f.dashMomentum = 0;
            }
            break;
        case 322:
            if (f.SequenceBegins(1)) {
                f.SetAction(kActionStand);
                return;
            }
            if (f.FrameBegins(0, 3))
                f.vx = 17.5f;
            if (f.FrameBegins(0, 5))
                f.PlaySE(kSoundThrust);
            break;
        default:
            if (f.FrameBegins(3)) {
                f.PlaySE(kSoundSwing);
                f.dashMomentum = 0;
            }
            break;
    }
}

// 303: the jab repeats; each of its first twelve frames may hit again.
void UpdateRapidJab(Vantor& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.6f);
    if (f.StepAnimation()) {
        f.SetAction(kActionCrouching);
        return;
    }
    if (f.frameTimer == 0 && f.frameIndex < 12)
        f.hitResult = 0;
    if (f.FrameBegins(3) || f.FrameBegins(5) || f.FrameBegins(7) || f.FrameBegins(9))
        f.PlaySE(kSoundSwing);
}

// 302: held A through frame 3 of the first sequence charges the thrust into sequence 1.
void UpdateThrust(Vantor& f) {
    f.CheckGroundLost();
    if (f.frameIndex < 4 && f.buttons[kButtonA] == 0)
        f.actionFlags[0] = 0;
    if (f.vx > 0.0f)
        f.SlowBy(1.5f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // The short form ends when its first sequence runs out.
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.sequenceIndex == 0) {
        if (f.FrameBegins(3)) {
            if (f.actionFlags[0] == 1) {
                f.NextSequence();
                f.SpawnEffect(kChargeEffect, f.AheadX(40.0f), f.y + 70.0f, f.direction, 1);
                return;
            }
            f.vx = 20.0f;
        }
        if (f.FrameBegins(4)) {
            f.PlaySE(kSoundThrust);
            SpawnFollowEffect(f, f.AheadX(130.0f), f.y + 80.0f, 1.0f);
        }
    } else if (f.sequenceIndex == 1 && f.FrameBegins(1)) {
        f.vx = 20.0f;
        f.PlaySE(kSoundThrust);
        SpawnFollowEffect(f, f.AheadX(130.0f), f.y + 80.0f, 1.0f);
    }
}

// 304: a short hop when A is let go before the hop, else the charge and the long leap.
void UpdateRush(Vantor& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 2 || s == 5 || s == 6)
        f.CheckGroundLost();
    if (f.buttons[kButtonA] == 0)
        f.actionFlags[0] = 0;
    if (f.sequenceIndex == 1) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(2);
        }
    }
    if (f.sequenceIndex == 2)
        f.SlowBy(1.5f);
    if (f.sequenceIndex == 4) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(5);
            f.PlaySE(kSoundHeavy);
        }
    }
    if (f.sequenceIndex == 5 && f.sequenceElapsed >= 12) {
        f.NextSequence();
        return;
    }
    if (f.sequenceIndex == 6) {
        f.vx -= 1.0f;
        if (f.vx < 0.0f) {
            f.vx = 0.0f;
            f.dashMomentum = 0;
        }
    }
    if (f.vx > 14.0f)
        f.vx -= 0.5f;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        if (f.actionFlags[0] == 1) {
            f.SetSequence(3);
            f.SpawnEffect(kChargeEffect, f.x, f.y + 50.0f, f.direction, 1);
            return;
        }
        f.PlaySE(kSoundThrust);
        f.dashMomentum = 0;
        f.vx = 10.0f;
        f.vy = 12.0f;
        f.ay = 0.75f;
    }
    // Reached by the animation only: the charge enters sequence 3 and ends the frame.
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(4)) {
        f.vx = 18.0f;
        f.vy = 5.0f;
        f.ay = 1.0f;
    }
}

// 306 to 309: gravity, the landing, then the animation and its time points.
void UpdateAirAttack(Vantor& f) {
    const int16_t move = f.action;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        Land(f, kActionStandAlt);
        return;
    }
    if (move == 307 && f.frameIndex >= 3)
        f.vx = std::max(6.0f, f.vx - 0.5f);
    if (f.StepAnimation()) {
        f.SetAction(kActionFall);
        return;
    }
    switch (move) {
        case 306:
            if (f.FrameBegins(0, 2)) {
                f.PlaySE(kSoundSwing);
                SpawnFollowEffect(f, f.AheadX(150.0f), f.y + 65.0f, 3.0f);
            }
            break;
        case 307:
            if (f.FrameBegins(2)) {
                f.PlaySE(kSoundHeavy);
                f.vx = 15.0f;
                f.vy = 5.0f;
                f.ay = 0.35f;
            }
            break;
        case 308:
            if (f.FrameBegins(4)) {
                f.PlaySE(kSoundHeavy);
                SpawnFollowEffect(f, f.x, f.y, 5.0f);
            }
            if (f.sequenceIndex == 1 && f.sequenceElapsed >= 11) {
                f.NextSequence();
                return;
            }
            break;
        default:
            if (f.FrameBegins(2)) {
                f.PlaySE(kSoundHeavy);
                f.vx = 5.0f;
                f.vy = 15.0f;
                f.ay = 0.9f;
            }
            break;
    }
}

// 310: spins down, may hit again six frames after each contact, slides out on landing.
void UpdateSpinningDive(Vantor& f) {
    if (f.hitResult != 0) {
        ++f.actionCounters[0];
        if (f.actionCounters[0] > 5) {
            f.hitResult = 0;
            f.actionCounters[0] = 0;
        }
    }
    if (f.sequenceIndex == 1) {
        f.vy -= f.ay * 0.5f;
        f.rotationZ += 40.0f;
        if (f.sequenceElapsed % 15 == 0)
            f.PlaySE(kSoundSwing);
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.y = f.GetFloorHeight();
            f.NextSequence();
            f.rotationZ = 0.0f;
            return;
        }
    }
    if (f.sequenceIndex == 2)
        f.SlowBy(1.0f);
    if (f.StepAnimation())
        f.SetAction(kActionStand);
}

}  // namespace

void Vantor::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 301:
        case 305:
        case 320:
        case 321:
        case 322:
        case 330:
            UpdateGroundSwing(*this);
            return;
        case 302:
            UpdateThrust(*this);
            return;
        case 303:
            UpdateRapidJab(*this);
            return;
        case 304:
            UpdateRush(*this);
            return;
        case 306:
        case 307:
        case 308:
        case 309:
            UpdateAirAttack(*this);
            return;
        case 310:
            UpdateSpinningDive(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
