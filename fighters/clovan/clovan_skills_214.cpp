// Clovan's skills of her fourth move slot (214 with B or C): the orb 560 / 561 on the ground and
// 562 / 563 in the air (card 103), thrown level, up (561) or down (563), which stops and charges
// while the button stays held (813; she holds her pose in sequence 1); the volleys 565 / 566 and
// 567 / 568 in the air (card 107) of homing shots (818), three volleys or, with the button held
// through frame 5, four (sequence 1); the spinning blade 570 / 571 and 572 / 573 in the air
// (card 111) that spins forward with its two balls (823). The air forms hang until their gravity
// comes back and land into their last sequence.
//
// Fields: actionFlags[0] the held button; for the volleys actionCounters[0] 1 once firing began,
// actionCounters[1] the frames since, actionCounters[2] the volleys fired.
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_move_ids.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

bool AirForm(const Clovan& f, int16_t firstAir) {
    return f.action >= firstAir;
}

// The B forms are the first of each pair (560, 562, 565, 567, 570, 572).
int FormButton(const Clovan& f) {
    switch (f.action) {
        case 560:
        case 562:
        case 565:
        case 567:
        case 570:
        case 572:
            return kButtonB;
        default:
            return kButtonC;
    }
}

// The held-button flag drops for good the first frame the form's button is up.
void DropHeldButton(Clovan& f) {
    if (f.buttons[FormButton(f)] == 0)
        f.actionFlags[0] = 0;
}

// The air forms fall by their gravity until they land into `landed`; true when they landed this
// frame (nothing more happens in it).
bool LandsInto(Clovan& f, int16_t landed) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.SetSequence(landed);
    return true;
}

// The step; at its end she stands; entering sequence 1 by the step ends the move (the air forms
// fall, and also on entering `airFallSequence`). True when the move ended.
bool StepOrEnd(Clovan& f, bool air, int16_t airFallSequence) {
    if (f.StepAnimationInto(kActionStand))
        return true;
    if (f.SequenceBegins(1) || (air && f.SequenceBegins(airFallSequence))) {
        f.SetAction(air ? kActionFall : kActionStand);
        return true;
    }
    return false;
}

// 560..563
void UpdateOrb(Clovan& f) {
    const bool air = AirForm(f, 562);
    // 1.
    if (air && f.sequenceIndex == 2)
        f.CheckGroundLost();
    // 2.
    DropHeldButton(f);
    // 3.
    if (air && f.sequenceIndex <= 1 && LandsInto(f, 2))
        return;
    // 4.
    if (StepOrEnd(f, air, 2))
        return;
    // 5.
    if (f.FrameBegins(0, 5) && f.SkillLevel(kOrbCard) >= 1) {
        f.NextFrame();
        return;
    }
    // 6. Level, up (561) or down (563); its second form from level 2.
    if (f.FrameBegins(0, 7)) {
        f.AddCardGaugeScaled(50);
        const float angle = f.action == 561 ? -45.0f : f.action == 563 ? 45.0f : 0.0f;
        const float form = f.SkillLevel(kOrbCard) >= 2 ? 6.0f : 0.0f;
        f.SpawnObject(kOrb, f.AheadX(99.0f), f.y + 145.0f, f.direction, kLayerFront, angle, 17.5f, form);
        f.hitResult = 1;
        f.PlayCharacterSE(14);
        f.ConsumeSpirit(200, 120);
    }
    // 7. Held since the start: the held pose, while the orb charges.
    if (f.FrameBegins(0, 8) && f.actionFlags[0] == 1)
        f.NextSequence();
    // 8.
    if (air && (f.FrameBegins(0, 9) || f.FrameBegins(1, 2)))
        f.ay = 0.5f;
}

// HomingVolley n: two homing shots whose spawn speeds (backward and up) are these.
struct HomingVolley {
    float first;
    float second;
    float up;
};
constexpr HomingVolley kHomingVolleys[4] = {
    {-30.0f, -15.0f, 10.0f}, {-20.0f, -10.0f, 20.0f}, {-10.0f, -5.0f, 30.0f}, {-5.0f, -2.5f, 40.0f}};

void BeginFiring(Clovan& f) {
    f.actionCounters[0] = 1;
    f.ConsumeSpirit(200, 120);
    f.AddCardGaugeScaled(50);
    f.hitResult = 1;
    f.PlayCharacterSE(18);
}

// 565..568
void UpdateVolleys(Clovan& f) {
    const bool air = AirForm(f, 567);
    // 1.
    if (air) {
        if (f.sequenceIndex == 2)
            f.CheckGroundLost();
        else if (LandsInto(f, 2))
            return;
    }
    // 2.
    DropHeldButton(f);
    // 3. A volley every 6 frames from the update after firing began: three, four when held.
    int16_t& fired = f.actionCounters[2];
    if (f.actionCounters[0] == 1 && f.sequenceIndex <= 1) {
        const int16_t volleys = f.sequenceIndex == 0 ? 3 : 4;
        if (f.actionCounters[1] % 6 == 0 && fired < volleys) {
            const HomingVolley& v = kHomingVolleys[fired];
            const float atX = f.AheadX(99.0f);
            f.SpawnObject(kHomingShot, atX, f.y + 145.0f, f.direction, kLayerFront, v.first, v.up, 0.0f);
            f.SpawnObject(kHomingShot, atX, f.y + 145.0f, f.direction, kLayerFront, v.second, v.up, 0.0f);
            ++fired;
        }
        ++f.actionCounters[1];
    }
    // 4.
    if (StepOrEnd(f, air, 2))
        return;
    // 5. Held through frame 5: the flash and the held form.
    if (f.FrameBegins(0, 5) && f.actionFlags[0] == 1) {
        f.SpawnEffect(kHoldEffect, f.x, f.y + 150.0f, f.direction, 1);
        f.NextSequence();
        return;
    }
    // 6.
    if (f.FrameBegins(0, 6))
        BeginFiring(f);
    // 7.
    if (air && f.FrameBegins(0, 10))
        f.ay = 0.6f;
    // 8.
    if (f.FrameBegins(1, 2))
        BeginFiring(f);
    if (air && f.FrameBegins(1, 6))
        f.ay = 0.6f;
}

// 570..573
void UpdateBlade(Clovan& f) {
    const bool air = AirForm(f, 572);
    // 1.
    if (air) {
        if (f.sequenceIndex == 1)
            f.CheckGroundLost();
        else if (f.sequenceIndex == 0 && LandsInto(f, 1))
            return;
    }
    // 2.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (air && f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    // 3. The blade spins one way for B, the other for C.
    if (f.FrameBegins(0, 7)) {
        const float spin = FormButton(f) == kButtonB ? 2.0f : -2.0f;
        f.SpawnObject(kBlade, f.AheadX(99.0f), f.y + 145.0f, f.direction, kLayerFront, spin, 0.0f, 2.0f);
        f.hitResult = 1;
        f.AddCardGaugeScaled(50);
        f.PlayCharacterSE(22);
        f.ConsumeSpirit(200, 120);
    }
    // 4.
    if (air && f.FrameBegins(0, 9))
        f.ay = 0.5f;
}

}  // namespace

void Clovan::StartSkill214() {
    hitResult = 0;
    actionFlags[0] = 1;
    if (action == 567 || action == 568) {
        actionCounters[2] = 0;
        ay = 0.0f;
        vx *= 0.2f;
        actionCounters[1] = actionCounters[0] = 0;
        vy *= 0.2f;
        return;
    }
    ClearMotion();
    if (action == 565 || action == 566)
        actionCounters[2] = actionCounters[1] = actionCounters[0] = 0;
}

void Clovan::UpdateSkill214() {
    const int16_t running = action;
    const bool ground = running == 560 || running == 561 || running == 565 || running == 566 || running == 570 ||
                        running == 571;
    // The ground moves' floor check: a fall it starts lets the rest of the move's frame run on the
    // fall's state (so do the air forms' checks in their landing sequence).
    if (ground)
        CheckGroundLost();
    switch (running) {
        case 560:
        case 561:
        case 562:
        case 563:
            UpdateOrb(*this);
            return;
        case 565:
        case 566:
        case 567:
        case 568:
            UpdateVolleys(*this);
            return;
        case 570:
        case 571:
        case 572:
        case 573:
            UpdateBlade(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
