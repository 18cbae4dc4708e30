// Kitterby's spell cards of orbs:
//   609, 659  the homing orbs 859: two aimed at points of the stage 350 ahead of and behind her,
//             which rest, hit, and hunt the opponent again while the card lasts; pulses under her
//             every 40 frames and the aura on her. 659 works from the air and falls where it ends.
//   657       from the air: four arms of hue orbs 857 swinging up and down round her, out of reach
//             of strikes and shots for the first 20 frames, and a glow on her every 30 frames.
//
// Fields: actionCounters[0] the rounds of arms thrown (657); actionValues[0], [1] a fifth of the
// speeds she had as 657 began.
#include "engine/util/math.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_action_steps.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

constexpr int16_t kAirLanding = 10;

// ---- 609, 659 ----

void UpdateHomingOrbCard(Kitterby& f) {
    const bool air = f.action == 659;
    f.ShowSpellBackground();
    if (air) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetAction(kAirLanding);
            return;
        }
    } else {
        f.CheckGroundLost();
    }
    // 1., 2.
    if (f.sequenceIndex == 3) {
        if (f.sequenceElapsed % 40 == 0)
            f.SpawnObject(kHomingOrb, f.x, f.HandY(), f.direction, Layer(-1), 0.0f, 0.0f, 5.0f);
        if (f.sequenceElapsed >= 180) {
            f.NextSequence();
            return;
        }
    }
    if (f.sequenceIndex == 4 && f.sequenceElapsed >= 40) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(air ? kActionFall : kActionCrouching))
        return;
    // 3., 4.
    if (f.SequenceBegins(1)) {
        f.ClearMotion();
        f.DeclareCard();
        f.SpawnObject(kHomingOrb, f.x, f.HandY(), f.direction, Layer(-1), 0.0f, 0.15f, 6.0f);
    }
    if (f.FrameBegins(2, 1)) {
        f.PlayCharacterSE(108);
        const float ahead = f.AheadX(350.0f);
        const float behind = f.AheadX(-350.0f);
        f.SpawnObject(kHomingOrb, f.HandX(), f.HandY(), f.direction, Layer(1), ahead, f.y + 187.0f, 0.0f, -10.0f);
        f.SpawnObject(kHomingOrb, f.HandX(), f.HandY(), f.direction, Layer(1), behind, f.y + 187.0f, 0.0f, 20.0f);
    }
}

// ---- 657 ----

// An orb at the arm's angle p, 100 from her hand point.
void ThrowFromArm(Kitterby& f, float p, float speed, float sequence, int32_t layer) {
    const float a = -p;
    const float atX = f.HandX() + static_cast<float>(f.direction) * 100.0f * CosDeg(a);
    const float atY = f.HandY() + 100.0f * SinDeg(a);
    f.SpawnObject(kHueOrb, atX, atY, f.direction, Layer(layer), p, speed, sequence,
                  6.0f * static_cast<float>(f.sequenceElapsed));
}

void ThrowArms(Kitterby& f) {
    const auto t = static_cast<float>(f.sequenceElapsed);
    if (f.sequenceElapsed % 6 == 0)
        f.PlayCharacterSE(103);
    const float first = 20.0f * SinDeg(6.0f * t) - 30.0f + Kitterby::Roll(5) - 2.0f;
    const float speed = Kitterby::Roll(20) * 0.1f + 8.0f;
    const float second = 20.0f * SinDeg(-6.0f * t) - 150.0f + Kitterby::Roll(5) - 2.0f;
    const float third = 20.0f * SinDeg(6.0f * t) + 60.0f + Kitterby::Roll(5) - 2.0f;
    const float fourth = 20.0f * SinDeg(-6.0f * t) + 120.0f + Kitterby::Roll(5) - 2.0f;
    for (const float p : {first, second, third, fourth})
        ThrowFromArm(f, p, speed, 0.0f, 1);
    if (f.sequenceElapsed % 30 == 0)
        ThrowFromArm(f, Kitterby::Roll(360), 0.0f, 3.0f, -1);
    ++f.actionCounters[0];
}

void UpdateHueOrbCard(Kitterby& f) {
    constexpr int16_t kLanding = 4;
    f.ShowSpellBackground();
    if (f.sequenceIndex == kLanding)
        f.CheckGroundLost();
    else if (f.LandInto(kLanding, true))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        f.ClearMotion();
        f.DeclareCard();
    }
    if (f.FrameBegins(0, 4)) {
        f.vx = f.actionValues[0];
        f.vy = f.actionValues[1];
    }
    if (f.sequenceIndex != 1)
        return;
    if (f.sequenceElapsed <= 20) {
        f.strikeInvulnerable = 1;
        f.projectileInvulnerable = 1;
    }
    if (f.sequenceElapsed % 3 == 0 && f.actionCounters[0] <= 40)
        ThrowArms(f);
    if (f.sequenceElapsed >= 130) {
        f.ay = 0.5f;
        f.NextSequence();
    }
}

}  // namespace

bool Kitterby::UpdateOrbCard() {
    switch (action) {
        case 609:
        case 659:
            UpdateHomingOrbCard(*this);
            return true;
        case 657:
            UpdateHueOrbCard(*this);
            return true;
        default:
            return false;
    }
}
