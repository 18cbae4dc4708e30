// Pirrel's skills of move slot 2: the hovering stance 540 of card 102 that leaps away while its
// shots dive the other way (object 820), the dive 545 / 546 of card 106 that bursts on landing
// (shock waves 821), and the steerable leap 550..553 of card 110 with its follow-ups 554 (the
// dive, the drop and the aimed shot 822).
//
// Sequences of 550..553: 0 crouch, 1 and 2 rising, 3 and 4 descent, 5 and 6 recoil, 7 landing. Of
// 554: 0 the dive, 3 the drop, 6 the aimed shot; 2 and 5 landings, 4 falling.
// Fields: actionCounters[0] 1 once the leap came near the opponent; actionValues[2] the aim of
// 554's shot.
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

constexpr int16_t kSpiral = 820;
constexpr int16_t kFollowShot = 822;
constexpr int8_t kCardSteerableLeap = 10;
constexpr int16_t kFollowUp = 554;

// ---- 540 ----

struct HoverLeap {
    int16_t sequence;
    float vx;
    float vy;
    // The direction shared by the first pair of shots; angle2 and angle3 serve the extra pair from
    // card level 4.
    float angle;
    float angle2;
    float angle3;
};

// Positive angles point down, so the shots mirror the leap: 12 forward and 12 up sends them at
// 135, down and back, with the extra pair 15 degrees to either side.
constexpr HoverLeap kHoverForward{2, 12.0f, 12.0f, 135.0f, 150.0f, 120.0f};
constexpr HoverLeap kHoverBack{4, -12.0f, 12.0f, 45.0f, 30.0f, 60.0f};
constexpr HoverLeap kHoverUp{3, 0.0f, 16.0f, 90.0f, 105.0f, 75.0f};

void UpdateHover(Pirrel& f) {
    f.skillIndex = kCardSpiral;
    // 1.
    if (f.FrameBegins(0, 5)) {
        // The skill is paid for here, once; the shots thrown by the leap below cost no further
        // spirit.
        f.ShootSkill(6);
        f.SpawnObject(kSpiral, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    // 2.
    if (f.sequenceIndex == 1) {
        // Without an upward stick the stance runs out after 60 and she drops through sequence 5,
        // with a weaker pull (0.5) than the leaps get (0.75).
        if (f.sequenceElapsed > 60) {
            f.SetSequence(5);
            f.ay = 0.5f;
            return;
        }
        if (f.stickY < 0) {
            // Up alone, with neither forward nor back, gives the vertical leap. Forward is tested
            // first.
            const HoverLeap& leap = f.StickForward() ? kHoverForward : f.StickBack() ? kHoverBack : kHoverUp;
            f.SetSequence(leap.sequence);
            f.PlayCharacterSE(7);
            f.vx = leap.vx;
            f.vy = leap.vy;
            f.ay = 0.75f;
            f.SpawnObject(kSpiral, f.x, f.y, f.direction, 1, leap.angle, 20.0f, 4.0f);
            f.SpawnObject(kSpiral, f.x, f.y, f.direction, 1, leap.angle, 20.0f, 5.0f);
            if (f.SkillLevel(kCardSpiral) >= 4) {
                f.SpawnObject(kSpiral, f.x, f.y, f.direction, 1, leap.angle2, 20.0f, 6.0f);
                f.SpawnObject(kSpiral, f.x, f.y, f.direction, 1, leap.angle3, 20.0f, 6.0f);
            }
            return;
        }
    }
    // 3.
    if (f.sequenceIndex >= 2 && f.sequenceIndex <= 5) {
        // Only sequences 2 to 5 are pulled down here; 0 and 1 are left out, which lets her hover.
        // Each way into the fall sets ay beforehand.
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetAction(kActionStandAlt);
            f.LandSnap();
            return;
        }
    }
    // 4.
    if (f.StepAnimationInto(kActionFall))
        return;
    // Sequences 2, 3 and 4 are separate leaps lying side by side. Running over into the next
    // number means that her leap's animation has ended, not that another leap starts, so she goes
    // to the common fall.
    if (f.SequenceBegins(3) || f.SequenceBegins(4) || f.SequenceBegins(5))
        f.SetAction(kActionFall);
}

// ---- 545, 546 and the landing ring of 554 ----

// Six shock-wave particles round her feet.
void SpawnShockRing(Pirrel& f) {
    f.SpawnShockWaveRing(6, 30.0f, 60.0f);
}

// Called by UpdateDive on touching the floor. The light dive leaves one wave whose form changes at
// card level 2; the heavy one adds waves running both ways and counts as a contact even if it
// touched nobody.
void LandDive(Pirrel& f, bool heavy) {
    f.PlayCharacterSE(23);
    f.ShakeCamera(5.0f);
    if (!heavy) {
        const float form = f.SkillLevel(kCardDive) >= 2 ? 7.0f : 0.0f;
        f.SpawnObject(kShockWave, f.x, f.y, f.direction, 1, 0.0f, 0.0f, form);
    } else {
        f.SpawnObject(kShockWave, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 5.0f);
        f.SpawnObject(kShockWave, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 6.0f);
    }
    SpawnShockRing(f);
    if (heavy) {
        // The shock waves run along the ground from the ground's height, whatever hers.
        const int8_t back = static_cast<int8_t>(-f.direction);
        f.SpawnObject(kShockWave, f.x, 0.0f, f.direction, 1, 0.0f, 17.5f, 3.0f);
        f.SpawnObject(kShockWave, f.x, 0.0f, back, 1, 0.0f, 17.5f, 3.0f);
        // Level 4 adds a second, faster pair, so four waves run along the ground, two each way at
        // 17.5 and 30.
        if (f.SkillLevel(kCardDive) >= 4) {
            f.SpawnObject(kShockWave, f.x, 0.0f, f.direction, 1, 0.0f, 30.0f, 3.0f);
            f.SpawnObject(kShockWave, f.x, 0.0f, back, 1, 0.0f, 30.0f, 3.0f);
        }
    }
    f.SetSequence(2);
    f.LandSnap();
    if (heavy)
        f.hitResult = 1;
}

void UpdateDive(Pirrel& f) {
    const bool heavy = f.action == 546;
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    f.skillIndex = kCardDive;
    // The sequence test keeps the burst to one landing: LandDive moves her to sequence 2, where
    // this branch no longer applies.
    if (f.HasLanded() && f.sequenceIndex < 2) {
        LandDive(f, heavy);
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.SpendSkill();
        f.PlayCharacterSE(15);
        // 70 degrees at speed 25 is about 8.6 forward and 23.5 down. No gravity is added in this
        // function, so the path stays straight.
        f.SetVelocityByAngle(70.0f, 25.0f);
        f.SpawnObject(kShockWave, f.AheadX(20.0f), f.y, f.direction, 1, 70.0f, 0.0f, 2.0f);
    }
}

// ---- 550..553 ----

struct SteerableLeap {
    int16_t action;
    bool ground;
    // Horizontal distance to the opponent at which the braking of the rise sets in.
    float near;
    float topSpeed;
    float vx;
    float vy;
    float gravity;
};

// Vertical speed over gravity gives the length of an undisturbed rise: 25 / 1.25 is 20 frames for
// 550, and 25 / 1 is 25 frames for 551.
constexpr SteerableLeap kSteerableLeaps[] = {
    {550, true, 100.0f, 10.0f, 10.0f, 25.0f, 1.25f},
    {551, true, 300.0f, 25.0f, 25.0f, 25.0f, 1.0f},
    {552, false, 100.0f, 25.0f, 10.0f, 12.5f, 0.75f},
    {553, false, 300.0f, 25.0f, 25.0f, 12.5f, 0.75f},
};

// Negative vx is backward from her facing. At 0.4 a frame the upward 6 is used up after 15 frames.
void Recoil(Pirrel& f) {
    f.vx = -6.0f;
    f.vy = 6.0f;
    f.ay = 0.4f;
}

// The follow-ups from the recoil, by the button held and the card's level.
bool StartFollowUp(Pirrel& f, int8_t level) {
    // A button whose level is missing falls through to the next one: at level 2, C and B held
    // together give the dive, while C alone gives nothing.
    if (f.buttons[kButtonC] != 0 && level >= 3) {
        f.SetActionSequence(kFollowUp, 6);
        return true;
    }
    if (f.buttons[kButtonB] != 0 && level >= 2) {
        f.SetAction(kFollowUp);
        return true;
    }
    if (f.buttons[kButtonA] != 0) {
        f.SetActionSequence(kFollowUp, 3);
        return true;
    }
    return false;
}

void UpdateSteerableLeap(Pirrel& f, const SteerableLeap& leap) {
    const int16_t s = f.sequenceIndex;
    const int8_t level = f.SkillLevel(kCardSteerableLeap);
    // 1.
    if ((leap.ground && s == 0) || s == 7)
        f.CheckGroundLost();
    f.skillIndex = kCardSteerableLeap;
    // 2.
    if (s <= 2 && f.hitResult != 0) {
        // A contact before the descent cancels the leap's speed and moves on one sequence.
        // Returning here keeps gravity and steering from acting on the cleared motion in the same
        // frame.
        f.NextSequence();
        f.ClearMotion();
        return;
    }
    // 3.
    if (s >= 1 && s <= 6)
        f.vy -= f.ay;
    if (s <= 6 && f.HasLanded()) {
        f.SetSequence(7);
        f.LandSnap();
        return;
    }
    // 4. Steering.
    const float steer = 0.25f + 0.1f * static_cast<float>(level);
    // The steering per frame grows with the card, from 0.25 at level 0 to 0.65 at level 4.
    if (s == 1 || s == 2) {
        if (f.target != nullptr && AbsF(f.x - f.target->x) <= leap.near)
            f.actionCounters[0] = 1;
        // The counter stays set for the rest of the rise, so she keeps braking even if the gap
        // widens again. A vx of 25 drops to 23, then to about 21.2, before the stick is added.
        // Without a target it is never set here.
        if (f.actionCounters[0] == 1)
            f.vx *= 0.92f;
        if (f.StickForward())
            f.vx += steer;
        else if (f.StickBack())
            f.vx -= steer;
        // The cap decides how much the stick can add: 550 starts at its limit of 10 and can only
        // be slowed, while 552 also starts at 10 but can build up to 25.
        f.vx = std::clamp(f.vx, -12.0f, leap.topSpeed);
    }
    // 5.
    if (s == 4 && f.hitResult == 2 && f.sequenceElapsed >= 7) {
        // The return skips the Recoil at the end of this function, which serves a sequence 5
        // reached by the animation, so it has to be called here as well.
        f.NextSequence();
        Recoil(f);
        return;
    }
    // 6.
    if (s == 5 || s == 6) {
        if (f.StickForward())
            f.vx += 0.25f;
        else if (f.StickBack())
            f.vx -= 0.25f;
        // In the recoil the steering is a fixed 0.25 whatever the card's level, and the limits are
        // narrower than in the rise.
        f.vx = std::clamp(f.vx, -6.0f, 10.0f);
        // Level 0 has no follow-ups. In sequence 5 they open from frame 2, in sequence 6 at once.
        if (level >= 1 && (s == 6 || f.frameIndex >= 2) && StartFollowUp(f, level))
            return;
    }
    // 7.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 8.
    if (f.SequenceBegins(1)) {
        // Spirit is spent as sequence 1 begins, together with the take-off speeds, not during the
        // crouch.
        f.SpendSkill();
        f.PlayCharacterSE(15);
        f.vx = leap.vx;
        f.vy = leap.vy;
        f.ay = leap.gravity;
        f.SpawnObject(kDust, f.x, f.y, f.direction, 1, nullptr, 0);
        if (leap.ground)
            f.SpawnEffect(128, f.AheadX(200.0f), f.y, f.direction, -1);
    }
    // 9.
    if (f.SequenceBegins(5))
        Recoil(f);
}

// ---- 554 ----

void UpdateFollowUp(Pirrel& f) {
    const int16_t s = f.sequenceIndex;
    // 1.
    if (s == 2 || s == 5)
        f.CheckGroundLost();
    // 2.
    const bool justBegun = f.sequenceElapsed == 0 && f.frameTimer == 0 && f.frameIndex == 0;
    if (justBegun && s == 0) {
        f.ClearMotion();
        f.dashMomentum = 0;
        f.actionCounters[0] = 0;
    } else if (justBegun && s == 3) {
        f.dashMomentum = 0;
        f.actionCounters[0] = 0;
    } else if (justBegun && s == 6) {
        f.vx *= 0.25f;
        f.vy *= 0.25f;
        f.ay = 0.0f;
    }
    f.skillIndex = kCardSteerableLeap;
    // 3.
    if (f.HasLanded() && s < 2) {
        f.ShakeCamera(5.0f);
        SpawnShockRing(f);
        f.SetSequence(2);
        f.LandSnap();
        return;
    }
    // 4.
    if (s == 3 || s == 4 || s == 6) {
        // The dive's sequences 0 and 1 are left out, so it keeps a straight line. In sequence 6
        // this subtracts nothing until the shot sets ay to 0.5.
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(5);
            f.LandSnap();
            return;
        }
    }
    // 5. After its last sequence she keeps falling until she lands.
    if (f.StepAnimation()) {
        f.SetSequence(4);
        return;
    }
    // The landings 2 and 5 lie just before the entries 3 and 6, so running over into those means
    // that the landing has finished, not that a drop or shot begins.
    if (f.SequenceBegins(3) || f.SequenceBegins(6)) {
        f.SetAction(kActionStand);
        return;
    }
    // 6.
    if (f.FrameBegins(0, 4)) {
        f.PlayCharacterSE(15);
        f.SetVelocityByAngle(70.0f, 25.0f);
        f.AddCardGaugeScaled(25);
    }
    // 7.
    if (f.FrameBegins(3, 4)) {
        f.PlayCharacterSE(15);
        f.AddCardGaugeScaled(25);
    }
    // 8.
    if (f.FrameBegins(6, 3)) {
        float aim = 0.0f;
        // Multiplying by direction makes ahead positive, and the minus makes downward positive. An
        // opponent 100 ahead and 100 below gives 45; one 100 ahead and 100 above gives -45, which
        // the clamp below holds at -30. Without a target the shot goes level.
        if (f.target != nullptr)
            aim = -Atan2Deg(f.target->y - f.y, (f.target->x - f.x) * static_cast<float>(f.direction));
        f.actionValues[2] = std::clamp(aim, -30.0f, 75.0f);
        f.SpawnObject(kFollowShot, f.AheadX(47.0f), f.y + 106.0f, f.direction, 1, f.actionValues[2], 15.0f, 0.0f);
        // Of the three follow-ups only the shot pays spirit; the dive and the drop just add gauge.
        f.ConsumeSpirit(200, 120);
        f.AddCardGaugeScaled(25);
        f.PlayCharacterSE(19);
        f.hitResult = 1;
        // The shot throws her back and up and restores the gravity switched off on entry, so she
        // can come down to the landing check above.
        f.vx = -7.5f;
        f.vy = 7.5f;
        f.ay = 0.5f;
    }
}

}  // namespace

void Pirrel::UpdateSkillAir() {
    switch (action) {
        case 540:
            UpdateHover(*this);
            return;
        case 545:
        case 546:
            UpdateDive(*this);
            return;
        case kFollowUp:
            UpdateFollowUp(*this);
            return;
        default:
            break;
    }
    // Numbers that UpdateSkill lets through but no row holds, such as 541 or 547, end in the
    // fallback.
    for (const SteerableLeap& leap : kSteerableLeaps) {
        if (leap.action == action) {
            UpdateSteerableLeap(*this, leap);
            return;
        }
    }
    UpdateFallback();
}
