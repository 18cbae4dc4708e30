// Pirrel's spirit attacks, each paying 200 spirit as it fires: the B shots 400, 401 (ground), 404
// and 406 (air) of bullets 800 aimed at the opponent, the low disc 402 (object 807), the C shots
// 410, 412, 414 and 416 of turning bullets 801, and the straight C shots 411 and 415 (object 804).
// Held through their hold frame, the B and C shots take their long form (sequence 1): three
// bullets, or two turning ones. A fired shot marks the move as connected, so she may cancel from
// it as from a hit.
//
// Fields: actionFlags[0] the button still held; aimAngle the aim (degrees, negative upward).
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/world_boxes.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_action_steps.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

constexpr int16_t kBullet = 800;
constexpr int16_t kTurningBullet = 801;
constexpr int16_t kStraightShot = 804;
constexpr int16_t kDisc = 807;
constexpr int16_t kShotCost = 200;
constexpr int16_t kLandingSequence = 2;

// Pays the shot and counts it as a contact.
void Fire(Pirrel& f, int16_t delay, int32_t gauge) {
    f.ConsumeSpirit(kShotCost, delay);
    f.hitResult = 1;
    f.AddCardGaugeScaled(gauge);
}

void Spawn(Pirrel& f, int16_t object, Offset at, float angle, float speed) {
    f.SpawnObject(object, f.AheadX(at.dx), f.y + at.dy, f.direction, 1, angle, speed, 0.0f);
}

bool AirForm(int16_t action) {
    return action == 404 || action == 406 || action >= 414;
}

// The frame every B and C shot opens with: the floor (in the air forms only once landed), the
// hold check, the air forms' fall from their frame, and the step with the ends of the forms.
// True when the frame is over.
bool ShotFrame(Pirrel& f, int button, int16_t fallAfter0, int16_t fallAfter1) {
    const bool air = AirForm(f.action);
    if (!air || f.sequenceIndex == kLandingSequence)
        f.CheckGroundLost();
    if (button >= 0 && f.sequenceIndex < 2 && f.buttons[button] == 0)
        f.actionFlags[0] = 0;
    if (air && f.sequenceIndex < kLandingSequence) {
        if ((f.sequenceIndex == 0 && f.frameIndex > fallAfter0) || (f.sequenceIndex == 1 && f.frameIndex > fallAfter1))
            f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(kLandingSequence);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            return true;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return true;
    if (f.SequenceBegins(1) || (air && f.SequenceBegins(2))) {
        f.SetAction(air ? kActionFall : kActionStand);
        return true;
    }
    return false;
}

// ---- B: 400, 401, 404, 406 ----

struct BShot {
    int16_t action;
    Offset flash;
    Offset muzzle;
    float aimMax;
    float aimMin;
};

constexpr BShot kBShots[] = {
    {400, {0.0f, 216.0f}, {83.0f, 126.0f}, 20.0f, -20.0f},
    {401, {0.0f, 216.0f}, {83.0f, 126.0f}, -30.0f, -70.0f},
    {404, {-14.0f, 226.0f}, {70.0f, 126.0f}, 20.0f, -20.0f},
    {406, {-14.0f, 226.0f}, {70.0f, 126.0f}, 60.0f, 20.0f},
};

// 401's tap shot: the angle toward the opponent, whole degrees, held between 60 and 30 upward.
float RisingAngle(const Pirrel& f) {
    if (f.target == nullptr)
        return -30.0f;
    const float toward =
        -Atan2Deg(f.target->y - f.y, (f.target->x - f.x) * static_cast<float>(f.direction));
    return static_cast<float>(std::clamp(TruncToInt(toward), -60, -30));
}

void UpdateBShot(Pirrel& f, const BShot& shot) {
    if (ShotFrame(f, kButtonB, 6, 4))
        return;
    if (f.sequenceIndex == 0) {
        if (SwitchToHeldForm(f, 3, shot.flash))
            return;
        if (f.FrameBegins(0, 4)) {
            float angle = 0.0f;
            if (f.action == 401) {
                angle = RisingAngle(f);
            } else {
                f.AimAtOpponent(shot.aimMax, shot.aimMin);
                angle = f.aimAngle;
            }
            Fire(f, 45, 10);
            Spawn(f, kBullet, shot.muzzle, angle, 20.0f);
            f.PlayCharacterSE(0);
        }
        return;
    }
    if (f.FrameBegins(1, 2)) {
        f.AimAtOpponent(shot.aimMax, shot.aimMin);
        const float b = f.aimAngle;
        Fire(f, 45, 30);
        for (const float spread : {0.0f, 15.0f, -15.0f})
            Spawn(f, kBullet, shot.muzzle, b + spread, 20.0f);
        f.PlayCharacterSE(0);
    }
}

// 402: a disc skimming the floor.
void UpdateLowDisc(Pirrel& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(0, 4)) {
        f.PlayCharacterSE(1);
        Fire(f, 45, 30);
        Spawn(f, kDisc, {100.0f, 70.0f}, 0.0f, 20.0f);
    }
}

// ---- C: 410..416 ----

struct CShot {
    int16_t action;
    int16_t holdFrame;  // -1: no long form
    Offset flash;
    int16_t fireFrame;
    int16_t object;
    Offset muzzle;
    float angle;
    float turn;  // the turning bullet's degrees a frame; the straight shot's speed
};

constexpr CShot kCShots[] = {
    {410, 2, {12.0f, 172.0f}, 4, kTurningBullet, {110.0f, 100.0f}, -40.0f, 4.0f},
    {412, 2, {12.0f, 172.0f}, 4, kTurningBullet, {110.0f, 50.0f}, 40.0f, -4.0f},
    {414, 4, {7.0f, 187.0f}, 6, kTurningBullet, {110.0f, 156.0f}, -50.0f, 4.0f},
    {416, 4, {7.0f, 187.0f}, 6, kTurningBullet, {110.0f, 50.0f}, 50.0f, -4.0f},
    {411, -1, {}, 4, kStraightShot, {110.0f, 0.0f}, 0.0f, 25.0f},
    {415, -1, {}, 6, kStraightShot, {110.0f, 0.0f}, 0.0f, 25.0f},
};

void UpdateCShot(Pirrel& f, const CShot& shot) {
    const bool holds = shot.holdFrame >= 0;
    if (ShotFrame(f, holds ? kButtonC : -1, 8, 5))
        return;
    if (holds && SwitchToHeldForm(f, shot.holdFrame, shot.flash))
        return;
    // 415 fires at its frame 6 in whichever sequence runs.
    const bool fires = shot.action == 415 ? f.FrameBegins(shot.fireFrame) : f.FrameBegins(0, shot.fireFrame);
    if (fires) {
        Fire(f, 60, 50);
        f.PlayCharacterSE(shot.object == kStraightShot ? 3 : 2);
        Spawn(f, shot.object, shot.muzzle, shot.angle, shot.turn);
    }
    if (holds && f.FrameBegins(1, 3)) {
        Fire(f, 60, 50);
        f.PlayCharacterSE(2);
        Spawn(f, kTurningBullet, {116.0f, 105.0f}, 50.0f, -4.0f);
        Spawn(f, kTurningBullet, {116.0f, 105.0f}, -50.0f, 4.0f);
    }
}

}  // namespace

void Pirrel::UpdateShotNormal() {
    for (const BShot& shot : kBShots) {
        if (shot.action == action) {
            UpdateBShot(*this, shot);
            return;
        }
    }
    for (const CShot& shot : kCShots) {
        if (shot.action == action) {
            UpdateCShot(*this, shot);
            return;
        }
    }
    if (action == 402) {
        UpdateLowDisc(*this);
        return;
    }
    UpdateFallback();
}
