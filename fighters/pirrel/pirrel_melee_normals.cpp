// Pirrel's A normals and dash attacks: the strikes 300, 301, 303, 320..322 and 330, the lunges 302
// and 304 (held, they take their long form of sequence 1), the dash attacks 305, 408 and the dive
// 418, the air strikes 306..309 and 409, and the rush 310 that hits again and again.
//
// Fields: actionFlags[0] the button still held (302, 304); actionValues[0] the dive's speed (307,
// 418); actionCounters[0] the frames since the rush's last contact (310).
#include <algorithm>

#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_action_steps.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

constexpr float kDiveAngle = -20.0f;
constexpr float kDiveBrake = 1.5f;
constexpr float kDiveSlowest = 6.0f;

// Land to `action`: the landing pose, on the floor, the motion stopped.
void LandInto(Pirrel& f, int16_t action) {
    f.SetAction(action);
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}

// Gravity, and on landing the landing 10; true when she landed.
bool FallAndLand(Pirrel& f) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    LandInto(f, kActionStandAlt);
    return true;
}

// A held A before frame `frame` keeps the long form coming.
void CheckHeldA(Pirrel& f, int16_t frame) {
    if (f.frameIndex < frame && f.buttons[kButtonA] == 0)
        f.actionFlags[0] = 0;
}

// The dive of 307 and 418 along -20 degrees, losing 1.5 a frame down to 6.
void Dive(Pirrel& f) {
    f.SetVelocityByAngle(kDiveAngle, f.actionValues[0]);
    f.actionValues[0] = std::max(kDiveSlowest, f.actionValues[0] - kDiveBrake);
}

// ---- The strikes on the ground without a held form ----

struct GroundStrike {
    int16_t action;
    float slide;          // the attack slide (a dash's momentum), or 0
    float friction;       // the plain slowing, or 0
    int16_t endsIn;       // the action after the animation
    int16_t soundFrame;   // the frame of the sound
    int32_t sound;
    float lungeSpeed;     // the speed at the sound's frame, or 0
    bool stopsMomentum;   // the momentum ends at the sound's frame
    bool brakesAfter;     // after the sound's frame, 1 a frame slower
};

constexpr GroundStrike kGroundStrikes[] = {
    {300, 0.5f, 0.0f, kActionStand, 2, 27, 0.0f, true, false},
    {320, 0.5f, 0.0f, kActionStand, 2, 27, 0.0f, true, false},
    {330, 0.5f, 0.0f, kActionStand, 2, 27, 0.0f, true, false},
    {301, 0.5f, 0.0f, kActionStand, 3, 28, 10.0f, true, true},
    {321, 0.5f, 0.0f, kActionStand, 3, 28, 10.0f, true, true},
    {303, 0.6f, 0.0f, kActionCrouching, 2, 27, 0.0f, false, false},
    {305, 0.0f, 0.75f, kActionStand, 3, 28, 0.0f, false, false},
    {408, 0.0f, 0.5f, kActionStand, 6, 29, 0.0f, false, false},
};

bool UpdateGroundStrike(Pirrel& f) {
    const GroundStrike* row = nullptr;
    for (const GroundStrike& strike : kGroundStrikes)
        if (strike.action == f.action)
            row = &strike;
    if (row == nullptr)
        return false;
    f.CheckGroundLost();
    f.SlideOnMomentum(row->slide);
    if (row->friction > 0.0f)
        f.SlowBy(row->friction);
    if (f.StepAnimationInto(row->endsIn))
        return true;
    if (f.FrameBegins(row->soundFrame)) {
        if (row->lungeSpeed > 0.0f)
            f.vx = row->lungeSpeed;
        f.PlaySE(row->sound);
        if (row->stopsMomentum)
            f.dashMomentum = 0;
    }
    if (row->brakesAfter && f.frameIndex > row->soundFrame)
        f.SlowBy(1.0f);
    return true;
}

// 322: the last of the close chain lunges at its frame 4.
void UpdateChainFinisher(Pirrel& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 0) {
        f.SlowBy(1.5f);
        if (f.FrameBegins(0, 4))
            f.vx = 15.5f;
        if (f.FrameBegins(0, 6))
            f.PlaySE(29);
    }
    f.StepAnimationInto(kActionStand);
}

// 302: the lunge; held through frame 4 it takes the long form.
void UpdateLunge(Pirrel& f) {
    f.CheckGroundLost();
    CheckHeldA(f, 4);
    if (f.vx > 0.0f)
        f.SlowBy(1.5f);
    if (f.FrameBegins(0, 4))
        f.vx = 15.5f;
    if (f.FrameBegins(1, 1))
        f.vx = 17.5f;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.sequenceIndex == 0) {
        if (SwitchToHeldForm(f, 4, {7.0f, 180.0f}))
            return;
        if (f.FrameBegins(0, 6))
            f.PlaySE(29);
    } else if (f.FrameBegins(1, 3)) {
        f.PlaySE(29);
    }
}

// 304: the low lunge; held at frame 3 it takes the long form.
void UpdateLowLunge(Pirrel& f) {
    f.CheckGroundLost();
    CheckHeldA(f, 4);
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionCrouching);
        return;
    }
    if (f.sequenceIndex == 0) {
        if (f.FrameBegins(0, 3)) {
            if (SwitchToHeldForm(f, 3, {64.0f, 108.0f}))
                return;
            f.vx = 10.0f;
            f.PlaySE(29);
        }
        if (f.FrameBegins(0, 5))
            f.vx = 5.0f;
        if (f.frameIndex >= 5)
            f.SlowBy(0.75f);
        return;
    }
    if (f.FrameBegins(1, 1)) {
        f.vx = 15.0f;
        f.PlaySE(29);
    }
    if (f.FrameBegins(1, 3))
        f.vx = 10.0f;
    if (f.frameIndex >= 3)
        f.SlowBy(0.75f);
}

// ---- Air strikes ----

void UpdateAirStrike(Pirrel& f) {
    if (FallAndLand(f))
        return;
    f.StepAnimationInto(kActionFall);
    if (f.action == 306 && f.FrameBegins(2))
        f.PlaySE(28);
}

// 307: a dive forward along -20 degrees from frame 3 to 7.
void UpdateForwardDive(Pirrel& f) {
    if (FallAndLand(f))
        return;
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.frameIndex >= 3 && f.frameIndex <= 7)
        Dive(f);
    if (f.FrameBegins(3))
        f.PlaySE(29);
    if (f.FrameBegins(8))
        f.ay = 0.6f;
}

// 308: the drop at -18 without gravity, down into its sequence 2.
void UpdateDrop(Pirrel& f) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (f.HasLanded() && f.sequenceIndex < 2) {
        f.SetSequence(2);
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.PlayCharacterSE(14);
        f.vx = 6.0f;
        f.vy = -18.0f;
    }
}

// 309: a hop up at frame 3.
void UpdateRisingStrike(Pirrel& f) {
    if (f.sequenceIndex == 0 && FallAndLand(f))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 3)) {
        f.PlaySE(29);
        f.vy = 7.5f;
        f.ay = 0.75f;
    }
    if (f.FrameBegins(0, 7))
        f.ay = 0.5f;
}

// ---- The rush 310 and the dive 418 ----

// The rush is armed again once 5 frames passed since its contact.
void RearmRush(Pirrel& f) {
    if (f.hitResult == 0)
        return;
    if (++f.actionCounters[0] > 5) {
        f.hitResult = 0;
        f.actionCounters[0] = 0;
    }
}

void UpdateRush(Pirrel& f) {
    RearmRush(f);
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed == 0)
            f.vx = 15.0f;
        if (f.sequenceElapsed % 8 == 0)
            f.PlaySE(27);
        RearmRush(f);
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

void UpdateDashDive(Pirrel& f) {
    if ((f.sequenceIndex == 0 && f.frameIndex <= 2) || f.sequenceIndex == 2)
        f.CheckGroundLost();
    // The dive's end stops the frame: run on, its fall and landing would put the standing pose
    // into a sequence 2 it does not have.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.sequenceIndex == 0) {
        if (f.frameIndex < 3)
            f.SlowBy(1.0f);
        if (f.frameIndex >= 3 && f.frameIndex <= 8)
            Dive(f);
        if (f.FrameBegins(0, 4))
            f.PlaySE(29);
        if (f.FrameBegins(0, 9))
            f.ay = 0.5f;
    }
    if (f.sequenceIndex <= 1) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(2);
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
        }
    }
    if (f.sequenceIndex == 2)
        f.SlowBy(2.0f);
}

}  // namespace

void Pirrel::UpdateMeleeNormal() {
    if (UpdateGroundStrike(*this))
        return;
    switch (action) {
        case 302:
            UpdateLunge(*this);
            return;
        case 304:
            UpdateLowLunge(*this);
            return;
        case 306:
        case 409:
            UpdateAirStrike(*this);
            return;
        case 307:
            UpdateForwardDive(*this);
            return;
        case 308:
            UpdateDrop(*this);
            return;
        case 309:
            UpdateRisingStrike(*this);
            return;
        case 310:
            UpdateRush(*this);
            return;
        case 322:
            UpdateChainFinisher(*this);
            return;
        case 418:
            UpdateDashDive(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
