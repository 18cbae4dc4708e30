// The shot normals: the button-B bursts 400, 401, 404 and 406, the button-C shots 410, 414 and
// 416, the double shots 402 and 412, and the dash kicks 408 and 418. A shot costs spirit, feeds
// the card gauge and marks the move as connected the moment it is fired, so the player may cancel
// from it as from a hit.
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/vantor/vantor.h"
#include "fighters/vantor/vantor_action_steps.h"
#include "fighters/vantor/vantor_effect_ids.h"

namespace {

constexpr int16_t kBullet = 800;
constexpr int16_t kHomingShot = 801;
constexpr int16_t kSpinningShot = 807;
constexpr int16_t kColumn = 808;
// The bursts of button B: where they aim, how long they fire, where they charge and fire from.
struct BurstForm {
    int16_t action;
    bool air;
    float aimMax;
    float aimMin;
    int32_t fireFrames;  // the firing sequences last more than this
    Offset chargePoint;
    Offset muzzle;
};

constexpr BurstForm kBursts[] = {
    {400, false, 35.0f, -35.0f, 15, {65.0f, 55.0f}, {114.0f, 96.0f}},
    {401, false, -35.0f, -70.0f, 15, {65.0f, 55.0f}, {90.0f, 158.0f}},
    {404, true, 35.0f, -35.0f, 20, {-35.0f, 135.0f}, {83.0f, 117.0f}},
    {406, true, 65.0f, 30.0f, 20, {-35.0f, 135.0f}, {67.0f, 75.0f}},
};

// The C shots: the frames of sequence 0 that charge and fire, the charged form's fire frame in
// sequence 2, and the points.
struct CShotForm {
    int16_t action;
    int16_t chargeFrame;
    Offset chargePoint;
    int16_t quickFireFrame;
    int16_t chargedFireFrame;
    Offset muzzle;
};

constexpr CShotForm kCShots[] = {
    {410, 6, {67.0f, 57.0f}, 8, 2, {48.0f, 100.0f}},
    {414, 4, {-34.0f, 128.0f}, 5, 1, {62.0f, 108.0f}},
    {416, 3, {14.0f, 197.0f}, 4, 1, {55.0f, 80.0f}},
};

const BurstForm* FindBurst(int16_t action) {
    for (const BurstForm& form : kBursts)
        if (form.action == action)
            return &form;
    return nullptr;
}

const CShotForm* FindCShot(int16_t action) {
    for (const CShotForm& form : kCShots)
        if (form.action == action)
            return &form;
    return nullptr;
}

// A shot marks the move as connected, so the player may cancel from it as from a hit.
void MarkShotFired(Vantor& f) {
    f.hitResult = 1;
}

// One burst frame: every third frame from the first, five times, one bullet fanning from -10 to
// +10 degrees around the aim, or two random ones when charged. Only the first costs spirit.
void FireBurst(Vantor& f, const BurstForm& form) {
    int16_t& clock = f.actionCounters[0];
    int16_t& fired = f.actionCounters[1];
    if (clock < 1)
        return;
    if (clock % 3 == 1 && fired < 5) {
        MarkShotFired(f);
        if (fired == 0)
            f.ConsumeSpirit(200, 45);
        f.AddCardGaugeScaled(10);
        const float atX = f.AheadX(form.muzzle.dx), atY = f.y + form.muzzle.dy;
        if (f.actionFlags[0] == 0) {
            f.SpawnObject(kBullet, atX, atY, f.direction, kLayerFront, static_cast<float>((fired - 2) * 5) + f.aimAngle,
                          15.0f, 0.0f);
        } else {
            for (int bullet = 0; bullet < 2; ++bullet) {
                // Angle first, then speed: the order of the draws is part of the replay.
                const int32_t spread = f.RandomRange(-30, 30);
                const int32_t slowdown = f.RandomRange(0, 5);
                f.SpawnObject(kBullet, atX, atY, f.direction, kLayerFront, f.aimAngle + static_cast<float>(spread),
                              static_cast<float>(15 - slowdown), 0.0f);
            }
        }
        f.PlayCharacterSE(0);
        ++fired;
    }
    ++clock;
}

// 400, 401, 404, 406: sequences 0 to 3 the quick burst, 4 to 7 the charged one, 8 the air
// forms' landing.
void UpdateBurst(Vantor& f, const BurstForm& form) {
    if (!form.air) {
        f.CheckGroundLost();
    } else {
        if (f.sequenceIndex == 8)
            f.CheckGroundLost();
        f.vy -= f.ay;
        if (f.HasLanded() && f.sequenceIndex < 8) {
            f.SetSequence(8);
            f.airActionCount = 0;
            f.airDashCount = 0;
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.actionCounters[0] = 0;
            return;
        }
    }
    if (f.sequenceIndex == 0 && f.buttons[kButtonB] == 0)
        f.actionFlags[0] = 0;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1) && f.actionFlags[0] == 1) {
        f.SetSequence(4);
        f.SpawnEffect(kChargeEffect, f.AheadX(form.chargePoint.dx), f.y + form.chargePoint.dy, f.direction, 1);
        return;
    }
    if (f.SequenceBegins(2) || f.SequenceBegins(6)) {
        f.AimAtOpponent(form.aimMax, form.aimMin);
        f.actionCounters[0] = 1;
    }
    if ((f.sequenceIndex == 2 || f.sequenceIndex == 6) && f.sequenceElapsed > form.fireFrames) {
        f.NextSequence();
        if (form.air)
            f.ay = 0.35f;
    }
    // The quick form has run out into the charged form's first sequence.
    if (f.SequenceBegins(4)) {
        f.SetAction(form.air ? kActionFall : kActionStand);
        return;
    }
    if (f.sequenceIndex == 4 && f.sequenceElapsed > 15)
        f.NextSequence();
    if (form.air && f.SequenceBegins(8)) {
        f.SetAction(kActionFall);
        return;
    }
    FireBurst(f, form);
}

// a = -(whole degrees toward the opponent), within -10..10; negative points upward.
int16_t AimAngleC(const Vantor& f) {
    const Character* opponent = f.Opponent();
    if (opponent == nullptr)
        return 0;
    const float toward = Atan2Deg(opponent->y - f.y, static_cast<float>(f.direction) * (opponent->x - f.x));
    return static_cast<int16_t>(std::clamp(-static_cast<int32_t>(toward), -10, 10));
}

void FireCShot(Vantor& f, const CShotForm& form, bool charged) {
    float angle = 0.0f;
    if (f.action == 416) {
        f.vx = -5.0f;
        f.vy = 6.5f;
        f.ay = 0.6f;
        f.actionValues[2] = 45.0f;
        angle = f.actionValues[2];
    } else {
        f.actionCounters[2] = AimAngleC(f);
        angle = static_cast<float>(f.actionCounters[2]);
    }
    if (f.action == 414)
        f.AddCardGaugeScaled(50);
    f.PlayCharacterSE(2);
    f.ConsumeSpirit(200, 60);
    MarkShotFired(f);
    if (f.action != 414)
        f.AddCardGaugeScaled(50);
    f.SpawnObject(kHomingShot, f.AheadX(form.muzzle.dx), f.y + form.muzzle.dy, f.direction, kLayerFront, angle, 10.0f,
                  1.0f, charged ? 1.0f : 0.0f);
}

// The air C shots fall from these frames on: 414 from frame 8 of the quick shot or frame 4 of
// the charged one, 416 from frame 4 or frame 1.
bool CShotFalling(const Vantor& f) {
    if (f.action == 414)
        return (f.sequenceIndex == 0 && f.frameIndex >= 8) || (f.sequenceIndex == 2 && f.frameIndex >= 4);
    return (f.sequenceIndex == 0 && f.frameIndex >= 4) || (f.sequenceIndex == 2 && f.frameIndex >= 1);
}

// 410, 414, 416: sequence 0 the quick shot; held C through the charge frame goes on to
// sequences 1 (charge) and 2 (the charged shot); 3 the air forms' landing.
void UpdateCShot(Vantor& f, const CShotForm& form) {
    const bool air = f.action != 410;
    if (!air) {
        f.CheckGroundLost();
    } else {
        if (f.sequenceIndex == 3)
            f.CheckGroundLost();
        if (CShotFalling(f)) {
            f.ay = 0.6f;
            f.vy -= 0.6f;
            if (f.HasLanded()) {
                f.ClearMotion();
                f.y = f.GetFloorHeight();
                f.SetSequence(3);
                return;
            }
        }
    }
    if (f.buttons[kButtonC] == 0)
        f.actionFlags[0] = 0;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetAction(air ? kActionFall : kActionStand);
        return;
    }
    if (air && f.SequenceBegins(3)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.sequenceIndex == 0 && f.FrameBegins(form.chargeFrame) && f.actionFlags[0] != 0) {
        f.SpawnEffect(kChargeEffect, f.AheadX(form.chargePoint.dx), f.y + form.chargePoint.dy, f.direction, 1);
        f.NextSequence();
        return;
    }
    if (f.sequenceIndex == 0 && f.FrameBegins(form.quickFireFrame))
        FireCShot(f, form, false);
    else if (f.sequenceIndex == 2 && f.FrameBegins(form.chargedFireFrame))
        FireCShot(f, form, true);
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 25) {
        f.NextSequence();
        return;
    }
}

// 402: two spinning shots low in front, behind the fighter's layer; ends crouching.
void UpdateLowDouble(Vantor& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 2 && f.sequenceElapsed > 10) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionCrouching);
        return;
    }
    if (f.SequenceBegins(2)) {
        MarkShotFired(f);
        f.AddCardGaugeScaled(30);
        const float atX = f.AheadX(94.0f);
        f.SpawnObject(kSpinningShot, atX, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(kSpinningShot, atX, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 1.0f);
        f.PlayCharacterSE(1);
        f.ConsumeSpirit(200, 45);
    }
    if (f.SequenceBegins(4))
        f.SetAction(kActionCrouching);
}

// 412: the rising column.
void UpdateColumn(Vantor& f) {
    f.CheckGroundLost();
    if (f.buttons[kButtonC] == 0)
        f.actionFlags[0] = 0;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 5)) {
        f.ConsumeSpirit(200, 60);
        MarkShotFired(f);
        f.AddCardGaugeScaled(50);
        f.PlayCharacterSE(3);
        f.SpawnObject(kColumn, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(kColumn, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 1.0f);
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 20)
        f.NextSequence();
}

// 408: the hop kick out of a dash.
void UpdateHopKick(Vantor& f) {
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (f.sequenceIndex == 0 && f.frameIndex == 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ay = 0.0f;
            f.vy = 0.0f;
            f.NextSequence();
            f.PlaySE(kSoundHeavy);
        }
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 10)
        f.NextSequence();
    if (f.sequenceIndex == 2)
        f.SlowBy(1.0f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 2)) {
        f.vy = 3.5f;
        f.ay = 0.75f;
    }
    if (f.SequenceBegins(1))
        f.PlaySE(kSoundThrust);
}

// 418: the rising kick out of a dash.
void UpdateRisingKick(Vantor& f) {
    if ((f.sequenceIndex == 0 && f.frameIndex < 3) || f.sequenceIndex == 2)
        f.CheckGroundLost();
    f.vy -= f.ay;
    if (f.HasLanded() && (f.sequenceIndex == 0 || f.sequenceIndex == 1)) {
        f.y = f.GetFloorHeight();
        f.ay = 0.0f;
        f.vy = 0.0f;
        f.SetSequence(2);
    }
    if (f.sequenceIndex == 2)
        f.SlowBy(1.0f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 3)) {
        f.vy = 20.0f;
        f.ay = 1.75f;
        f.PlaySE(kSoundHeavy);
    }
}

}  // namespace

void Vantor::UpdateShotNormal() {
    if (const BurstForm* burst = FindBurst(action)) {
        UpdateBurst(*this, *burst);
        return;
    }
    if (const CShotForm* shot = FindCShot(action)) {
        UpdateCShot(*this, *shot);
        return;
    }
    switch (action) {
        case 402:
            UpdateLowDouble(*this);
            return;
        case 408:
            UpdateHopKick(*this);
            return;
        case 412:
            UpdateColumn(*this);
            return;
        case 418:
            UpdateRisingKick(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
