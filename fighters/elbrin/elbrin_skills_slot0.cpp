// Elbrin's skills of the first move slot: the charged volley 500 (B) / 501 (C) and in the air 502
// / 503 (card 100: an orb 810 over him gathers charges in sequence 1, released as pairs of darts
// five frames apart; from level 1 the other button cancels the charge for 200 spirit), the floor
// burst 505 / 506 (card 104: a trap 811 laid 150 ahead, the C form later and longer-lived), the
// triple shot 510 / 512 (card 108: three beams 812).
//
// Fields: actionCounters[0] the charges in store, [1] the charge's frames, [2] 1 once the volley
// started, [3] the volley's frames; actionFlags[0] the held button.
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

namespace {

constexpr int8_t kCardVolley = 0;

bool IsVolley(int16_t action) {
    return action >= 500 && action <= 503;
}
bool IsAirVolley(int16_t action) {
    return action == 502 || action == 503;
}
bool IsCVolley(int16_t action) {
    return action == 501 || action == 503;
}

// The frames between two charges by the card's level.
int16_t ChargeInterval(int8_t level) {
    constexpr int16_t kIntervals[] = {15, 12, 11, 10, 8};
    return kIntervals[level < 0 ? 0 : level > 4 ? 4 : level];
}

// 500..503, sequence 1: the charge; true when the frame's work is over.
bool RunVolleyCharge(Elbrin& f, bool held) {
    const bool cForm = IsCVolley(f.action);
    const int32_t elapsed = f.sequenceElapsed;
    if ((cForm && !held && elapsed > 10) || (!cForm && !held) || elapsed > 180) {
        f.NextSequence();
        return true;
    }
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(18);
        f.SpawnObject(kOrb, f.x, f.y + 220.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    const int8_t level = f.SkillLevel(kCardVolley);
    const int16_t most = cForm ? 15 : 10;
    if (++f.actionCounters[1] % ChargeInterval(level) == 0 && f.actionCounters[0] < most) {
        ++f.actionCounters[0];
        if (f.actionCounters[0] == most) {
            f.SpawnObject(kOrb, f.x, f.y + 220.0f, f.direction, 1, 7.0f, 0.4f, 10.0f);
            f.PlayCharacterSE(15);
        }
    }
    const int otherButton = cForm ? kButtonB : kButtonC;
    if (level > 0 && f.buttons[otherButton] >= 1) {
        f.ConsumeSpirit(200, 120);
        f.AddCardGaugeScaled(20);
        if (IsAirVolley(f.action))
            f.ay = 0.5f;
        f.SetSequence(5);
        return true;
    }
    return false;
}

void UpdateVolley(Elbrin& f) {
    const bool air = IsAirVolley(f.action);
    const bool held = f.AttackButtonHeld(IsCVolley(f.action) ? kButtonC : kButtonB);
    constexpr int16_t kLanding = 6;
    if (!air) {
        f.CheckGroundLost();
    } else if (f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.SetSequence(kLanding);
            f.ClearMotion();
        }
    }
    // 1.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(5)) {
        f.SetAction(air ? kActionFall : kActionStand);
        return;
    }
    if (air && f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    // 2.
    if (f.sequenceIndex == 1 && RunVolleyCharge(f, held))
        return;
    // 3.
    if (f.FrameBegins(2, 2)) {
        f.PaySkill();
        f.hitResult = 1;
        f.actionCounters[2] = 1;
    }
    // 4.
    if (f.sequenceIndex == 3 && f.actionCounters[0] < 1)
        f.NextSequence();
    // 5.
    const bool volleying = !air || (f.sequenceIndex >= 2 && f.sequenceIndex <= 4);
    if (f.actionCounters[2] == 1 && f.actionCounters[0] >= 1 && volleying) {
        if (f.actionCounters[3] % 5 == 0) {
            f.PlayCharacterSE(5);
            --f.actionCounters[0];
            f.AimAtOpponent(10.0f, -10.0f);
            f.SpawnObject(kOrb, f.AheadX(65.0f), f.y + 117.0f, f.direction, 1, f.aimAngle, 35.0f, 5.0f);
            f.SpawnObject(kOrb, f.AheadX(65.0f), f.y + 117.0f, f.direction, 1, f.aimAngle, 35.0f, 4.0f);
        }
        ++f.actionCounters[3];
    }
    // 6.
    if (air && f.FrameBegins(4, 3))
        f.ay = 0.5f;
}

// 505, 506: the lead-in of sequence 1, then the trap 150 ahead on the floor.
void UpdateFloorBurst(Elbrin& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    const int32_t leadIn = f.action == 505 ? 12 : 32;
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= leadIn) {
        f.NextSequence();
        return;
    }
    if (f.FrameBegins(2, 2)) {
        f.PaySkill();
        f.hitResult = 1;
        f.PlayCharacterSE(6);
        const float trapX = f.AheadX(150.0f);
        const float floor = f.GetFloorHeightAt(trapX);
        const float life = f.action == 505 ? 0.0f : 120.0f;
        f.SpawnObject(kTrap, trapX, floor, f.direction, 1, 0.0f, 0.0f, 10.0f, life);
        f.SpawnObject(kTrap, trapX, floor, f.direction, 1, 0.0f, 0.0f, 4.0f, life);
    }
}

// 510, 512: three beams at frame 2 of sequence 2; the air form hangs until frame 2 of sequence 4
// and lands into sequence 5.
void UpdateTripleShot(Elbrin& f) {
    const bool air = f.action == 512;
    constexpr int16_t kLanding = 5;
    if (air) {
        if (f.sequenceIndex == kLanding) {
            f.CheckGroundLost();
        } else {
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.ClearMotion();
                f.SetSequence(kLanding);
                f.y = f.GetFloorHeight();
            }
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (air && f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(2, 2)) {
        f.PlayCharacterSE(8);
        f.PaySkill();
        f.hitResult = 1;
        for (const float angle : {0.0f, -30.0f, 30.0f})
            f.SpawnObject(kBeam, f.AheadX(86.0f), f.y + 117.0f, f.direction, 1, angle, 15.0f, 0.0f);
    }
    if (f.sequenceIndex == 3 && f.sequenceElapsed >= 8)
        f.NextSequence();
    if (air && f.FrameBegins(4, 2))
        f.ay = 0.5f;
}

}  // namespace

void Elbrin::StartSkillSlot0() {
    switch (action) {
        case 500:
        case 501:
        case 502:
        case 503: {
            const int8_t level = SkillLevel(kCardVolley);
            actionCounters[0] = static_cast<int16_t>(level > 2 ? 5 : level > 0 ? 4 : 3);
            actionCounters[1] = actionCounters[2] = actionCounters[3] = 0;
            if (IsAirVolley(action)) {
                ay = 0.05f;
                vx *= 0.15f;
                vy *= 0.15f;
            } else {
                ClearMotion();
            }
            dashMomentum = 0;
            actionFlags[0] = 1;
            return;
        }
        case 505:
        case 506:
            actionCounters[0] = 3;
            actionCounters[1] = actionCounters[2] = actionCounters[3] = 0;
            ClearMotion();
            dashMomentum = 0;
            actionFlags[0] = 1;
            return;
        default:
            ClearMotion();
            hitCounter = 0;
            dashMomentum = 0;
            return;
    }
}

void Elbrin::UpdateSkillSlot0() {
    if (IsVolley(action))
        UpdateVolley(*this);
    else if (action == 505 || action == 506)
        UpdateFloorBurst(*this);
    else if (action == 510 || action == 512)
        UpdateTripleShot(*this);
    else
        UpdateFallback();
}
