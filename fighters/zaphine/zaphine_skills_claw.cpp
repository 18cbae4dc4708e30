// Zaphine's skills of move slot 1 (the 214 motion): the ring shot 520 / 521 of homing carriers
// 815 (charged on its button: more of them), the claw of card 105 on its chain 816 (525 held on B
// for up to 10 + 10 x level frames, 526 thrown at the opponent and pulling her after it when it
// catches; 527 and 528 their air forms), and the fan of lances 530 / 531 of card 109 (charged: six
// of them).
//
// Fields: actionFlags[0] the button still held; actionCounters[0] the thrown claw caught (set by
// its chain); actionValues[1] the ring's count.
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/zaphine/zaphine.h"
#include "fighters/zaphine/zaphine_commands.h"
#include "fighters/zaphine/zaphine_effect_ids.h"

namespace {

constexpr int16_t kRingShot = 815;
constexpr int16_t kChain = 816;
constexpr int16_t kLance = 817;
constexpr int32_t kOwnSoundRing = 11;
constexpr int32_t kOwnSoundClaw = 16;
constexpr int32_t kOwnSoundLances = 20;

// The move's button let go clears the charge (B for the even ids, C for the odd ones).
void ChargeOnMoveButton(Zaphine& f) {
    if (f.buttons[f.action % 2 == 0 ? kButtonB : kButtonC] == 0)
        f.actionFlags[0] = 0;
}

// The charge frame: still held, the flash and the charged sequence 1; true when it charged.
bool ChargeAt(Zaphine& f, float dx, float dy) {
    if (f.actionFlags[0] != 1)
        return false;
    f.SpawnEffect(kChargeEffect, f.AheadX(dx), f.y + dy, f.direction, 1);
    f.NextSequence();
    return true;
}

// ---- 520, 521 ----

// A ring of n carriers 815 around her, each opening after 60 + 5 i frames, and the two flashes.
void Ring(Zaphine& f, bool charged) {
    const int8_t level = f.skillLevels[1];
    const int n = (level >= 4 ? 5 : level >= 1 ? 4 : 3) + (charged ? 2 : 0);
    f.actionValues[1] = static_cast<float>(n);
    const float speed = f.action == 520 ? 7.0f : 9.0f;
    const float x = f.AheadX(40.0f);
    const float y = f.y + 102.0f;
    for (int i = 0; i < n; ++i)
        f.SpawnObject(kRingShot, x, y, f.direction, 1, static_cast<float>(i * 360) / static_cast<float>(n), speed,
                      0.0f, static_cast<float>(i * 5 + 60));
    const float last = static_cast<float>((n - 1) * 360) / static_cast<float>(n);
    f.SpawnObject(kRingShot, x, y, f.direction, 1, last, speed, 2.0f);
    f.SpawnObject(kRingShot, x, y, f.direction, 1, last, speed, 3.0f);
}

void UpdateRingShot(Zaphine& f) {
    f.CheckGroundLost();
    ChargeOnMoveButton(f);
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 3) && ChargeAt(f, 0.0f, 107.0f))
        return;
    const bool charged = f.FrameBegins(1, 3);
    if (charged || f.FrameBegins(0, 5)) {
        f.PlayCharacterSE(kOwnSoundRing);
        f.hitResult = 1;
        f.PaySkill();
        Ring(f, charged);
    }
}

// ---- 525..528 ----

struct ClawForm {
    int16_t action;
    bool thrown;            // 526, 528: the chain grabs and pulls
    bool air;               // 527, 528
    int16_t landing;        // the sequence an air form lands into
    int16_t gravityFrame;   // sequence 3's frame at which the fall's gravity comes back (air forms)
    int16_t endsInto;       // the action when the chain runs out
    int16_t missedInto;     // the action as the animation enters the landing (-1: none)
};
constexpr ClawForm kClawForms[] = {
    {525, false, false, -1, -1, kActionStand, -1},
    {526, true, false, -1, -1, kActionFall, kActionStand},
    {527, false, true, 4, 4, kActionStand, kActionFall},
    {528, true, true, 7, 5, kActionStand, kActionFall},
};

const ClawForm& FormOf(int16_t action) {
    return kClawForms[std::clamp(action - 525, 0, 3)];
}

bool Grounded(const Zaphine& f, const ClawForm& form) {
    if (!form.air)
        return !form.thrown || f.sequenceIndex < 4;
    return f.sequenceIndex == form.landing;
}

// The chain leaves her hand as sequence 1 begins: the plain claw straight ahead, the thrown one
// at the opponent (within 30 degrees).
void ThrowChain(Zaphine& f, const ClawForm& form) {
    float angle = 0.0f;
    if (form.thrown) {
        f.AimAtOpponent(30.0f, -30.0f);
        angle = f.aimAngle;
    }
    const float x = f.AheadX(20.0f);
    const float y = f.y + 100.0f;
    f.SpawnObject(kChain, x, y, f.direction, 1, angle, 0.0f, 0.0f, 0.0f);
    f.SpawnObject(kChain, x, y, f.direction, 1, angle, 0.0f, form.thrown ? 5.0f : 1.0f, 0.0f);
    f.PlayCharacterSE(kOwnSoundClaw);
    f.PaySkill();
}

void UpdateClaw(Zaphine& f) {
    const ClawForm& form = FormOf(f.action);
    if (!form.thrown && f.buttons[kButtonB] == 0)
        f.actionFlags[0] = 0;
    if (Grounded(f, form))
        f.CheckGroundLost();
    const bool airborne = form.air && (form.thrown ? f.sequenceIndex < 4 : f.sequenceIndex != form.landing);
    if (airborne) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(form.landing);
            return;
        }
    }
    // The hold of sequence 2: the plain claw as long as B is held and the card's level allows,
    // the thrown one until its chain has caught.
    bool stepped = false;
    if (f.sequenceIndex == 2) {
        if (!form.thrown) {
            const int32_t longest = 10 * f.skillLevels[5] + 10;
            if (f.sequenceElapsed >= longest || f.actionFlags[0] == 0) {
                f.NextSequence();
                if (form.air)
                    f.ay = 0.5f;
                stepped = true;
            }
        } else if (f.actionCounters[0] == 1) {
            f.SetSequence(4);
        }
    }
    if (!stepped && f.StepAnimation()) {
        f.SetAction(form.endsInto);
        return;
    }
    if (form.missedInto >= 0 && (f.SequenceBegins(4) || (f.action == 528 && f.SequenceBegins(7)))) {
        f.SetAction(form.missedInto);
        return;
    }
    if (f.SequenceBegins(1))
        ThrowChain(f, form);
    if (form.air && f.FrameBegins(3, form.gravityFrame))
        f.ay = 0.5f;
}

// ---- 530, 531 ----

// m lances 817 fanned out from the aim (within -15..0), each placed 200 along its line, 120 back
// and 100 up.
void Lances(Zaphine& f, int m) {
    f.hitResult = 1;
    f.ConsumeSpirit(Zaphine::kSkillCost, Zaphine::kSkillDelay);
    f.PlayCharacterSE(kOwnSoundLances);
    f.AddCardGaugeScaled(50);
    f.AimAtOpponent(0.0f, -15.0f);
    const float turn = f.action == 531 ? 20.0f : 0.0f;
    const auto dir = static_cast<float>(f.direction);
    for (int i = 0; i < m; ++i) {
        const float a = f.aimAngle - 6.0f * static_cast<float>(i) - turn;
        const float x = f.x + (CosDeg(-a) * 200.0f - 120.0f) * dir;
        const float y = f.y + SinDeg(-a) * 200.0f + 100.0f;
        f.SpawnObject(kLance, x, y, f.direction, 1, a, 42.0f, 0.0f, 0.0f);
    }
}

void UpdateLanceFan(Zaphine& f) {
    f.CheckGroundLost();
    ChargeOnMoveButton(f);
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 10) && ChargeAt(f, -140.0f, 160.0f))
        return;
    if (f.FrameBegins(0, 12))
        Lances(f, f.skillLevels[9] + 1);
    if (f.FrameBegins(1, 3))
        Lances(f, 6);
}

}  // namespace

void Zaphine::UpdateClawSkill() {
    switch (action) {
        case 520:
        case 521:
            UpdateRingShot(*this);
            return;
        case 525:
        case 526:
        case 527:
        case 528:
            UpdateClaw(*this);
            return;
        case 530:
        case 531:
            UpdateLanceFan(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
