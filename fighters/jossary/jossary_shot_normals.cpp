// Jossary's B and C normals: the shots 400 (800), 401 (the fan of seven 801), 402 (802), 410 (805),
// 411 (the homing 806) on the ground; 404, 405 and 406 (fans), 414, 415 and 416 in the air, with
// their charged forms in sequence 1 while the button stays held; the rising shot 412; the dash
// attacks 408 (the stamp) and 418, and 409.
//
// A shot: its object, her own sound, 200 spirit (regeneration held 45 frames for B, 60 for C) and
// card gauge 30 (B) or 50 (C). Fields: actionFlags[0] the button still held.
#include <algorithm>
#include <cstdlib>

#include "engine/util/math.h"
#include "fighter/action_start_steps.h"
#include "fighter/attack_motion.h"
#include "fighters/jossary/jossary.h"
#include "fighters/jossary/jossary_ids.h"

namespace {

constexpr int16_t kShortShot = 800;
constexpr int16_t kFanShot = 801;
constexpr int16_t kHeldShot = 802;
constexpr int16_t kHeavyShot = 805;
constexpr int16_t kHomingShot = 806;

// ---- The shots ----

enum class Shot : uint8_t { kNone, kObject, kFan, kAimed };

// One shot: what it throws, where (ahead, up from her feet), its cells and her sound.
struct ShotEvent {
    int16_t sequence = -1;  // -1: no shot
    int16_t frame = 0;
    Shot kind = Shot::kNone;
    int16_t object = 0;
    float ahead = 0.0f;
    float up = 0.0f;
    float cells[3] = {};  // angle (the fan's: its aim's range), speed, sequence; aimed: speed, kind
    int32_t sound = 0;
};

struct ShotNormal {
    int16_t action;
    bool air;
    bool usesC;
    ShotEvent plain;
    // The charge branch: at this frame of sequence 0 a held button shows the flash here and goes
    // into sequence 1 (-1: no branch).
    int16_t branchFrame;
    float flashAhead;
    float flashUp;
    ShotEvent charged;
    // Air shots: landing from sequences 0..landFrom into landInto (-1: no landing rule), whether the
    // landing counts as the air moves' reset, and the frames (sequence, frame) at which the gravity
    // becomes 0.5.
    int16_t landUpTo;
    int16_t landInto;
    bool resetsAirMoves;
    int16_t lightenAt[2][2];
    // After the plain and charged shot, the recoil (404).
    bool recoils;
};

// clang-format off
constexpr ShotNormal kShotNormals[] = {
    {400, false, false, {0, 4, Shot::kObject, kShortShot, 105, 93, {0, 0, 0}, 0}, 3, -30, 133,
     {1, 2, Shot::kObject, kShortShot, 105, 93, {0, 0, 1}, 1}, -1, -1, false, {{-1, -1}, {-1, -1}}, false},
    {401, false, false, {0, 5, Shot::kFan, kFanShot, 0, 100, {20, -20, 0}, 2}, -1, 0, 0,
     {}, -1, -1, false, {{-1, -1}, {-1, -1}}, false},
    {402, false, false, {0, 3, Shot::kObject, kHeldShot, 140, 0, {0, 0, 0}, 3}, -1, 0, 0,
     {}, -1, -1, false, {{-1, -1}, {-1, -1}}, false},
    {410, false, true, {0, 4, Shot::kObject, kHeavyShot, 0, 0, {0, 16, 0}, 4}, 2, 10, 94,
     {1, 3, Shot::kObject, kHeavyShot, 0, 0, {0, 20, 6}, 4}, -1, -1, false, {{-1, -1}, {-1, -1}}, false},
    {411, false, true, {0, 4, Shot::kAimed, kHomingShot, 123, 105, {10, 1, 0}, 5}, 2, 20, 111,
     {1, 8, Shot::kAimed, kHomingShot, 123, 105, {17.5f, 2, 0}, 5}, -1, -1, false, {{-1, -1}, {-1, -1}}, false},
    {404, true, false, {0, 4, Shot::kObject, kShortShot, 79, 121, {15, 0, 0}, 0}, 3, -23, 161,
     {1, 2, Shot::kObject, kShortShot, 79, 121, {15, 0, 1}, 1}, 1, 2, true, {{-1, -1}, {-1, -1}}, true},
    {405, true, false, {-2, 5, Shot::kFan, kFanShot, 0, 140, {20, -20, 0}, 2}, -1, 0, 0,
     {}, 0, 1, false, {{-2, 9}, {-1, -1}}, false},
    {406, true, false, {-2, 5, Shot::kFan, kFanShot, 0, 140, {50, 30, 0}, 2}, -1, 0, 0,
     {}, 0, 1, false, {{-2, 9}, {-1, -1}}, false},
    {414, true, true, {0, 3, Shot::kObject, kHeavyShot, 0, 60, {0, 16, 3}, 4}, 2, 10, 94,
     {1, 1, Shot::kObject, kHeavyShot, 0, 0, {0, 20, 9}, 4}, 1, 2, true, {{0, 7}, {1, 5}}, false},
    {415, true, true, {0, 4, Shot::kAimed, kHomingShot, 123, 105, {10, 1, 0}, 5}, 2, 20, 111,
     {1, 8, Shot::kAimed, kHomingShot, 123, 105, {17.5f, 2, 0}, 5}, 1, 2, true, {{0, 13}, {1, 18}}, false},
    {416, true, true, {0, 6, Shot::kObject, kHeavyShot, 0, 60, {45, 16, 3}, 4}, 4, 36, 95,
     {1, 3, Shot::kObject, kHeavyShot, 0, 60, {45, 16, 3}, 4}, 1, 2, true, {{0, 9}, {1, 6}}, false},
};
// clang-format on

// Any sequence: the sequence -2 of the tables above.
constexpr int16_t kAnySequence = -2;

bool At(const Jossary& f, int16_t sequence, int16_t frame) {
    return sequence == kAnySequence ? f.FrameBegins(frame) : f.FrameBegins(sequence, frame);
}

void PayShot(Jossary& f, bool usesC) {
    f.ConsumeSpirit(200, usesC ? 60 : 45);
    f.AddCardGaugeScaled(usesC ? 50 : 30);
}

// The fan: seven 801 from 30 degrees above the aim to 30 below, the middle one the fastest.
void ThrowFan(Jossary& f, float maxAim, float minAim, float up) {
    f.AimAtOpponent(maxAim, minAim);
    const float dir = static_cast<float>(f.direction);
    for (int i = 0; i < 7; ++i) {
        const float a = 30.0f - 10.0f * static_cast<float>(i) + f.aimAngle;
        const float speed = 23.0f - 2.0f * static_cast<float>(std::abs(i - 3));
        f.SpawnObject(kFanShot, f.x + dir * CosDeg(-a) * 100.0f, f.y + up + SinDeg(-a) * 100.0f, f.direction, 1, a,
                      speed, static_cast<float>(i));
    }
}

void Shoot(Jossary& f, const ShotNormal& row, const ShotEvent& shot) {
    switch (shot.kind) {
        case Shot::kObject:
            f.SpawnObject(shot.object, f.AheadX(shot.ahead), f.y + shot.up, f.direction, 1, shot.cells[0],
                          shot.cells[1], shot.cells[2]);
            f.PlayCharacterSE(shot.sound);
            PayShot(f, row.usesC);
            break;
        case Shot::kFan:
            ThrowFan(f, shot.cells[0], shot.cells[1], shot.up);
            f.PlayCharacterSE(shot.sound);
            PayShot(f, row.usesC);
            break;
        case Shot::kAimed:
            // Card gauge, aim, sound, spirit, then the shot.
            f.AddCardGaugeScaled(50);
            f.AimAtOpponent(10.0f, -10.0f);
            f.PlayCharacterSE(shot.sound);
            f.ConsumeSpirit(200, 60);
            f.SpawnObject(kHomingShot, f.AheadX(shot.ahead), f.y + shot.up, f.direction, 1, f.aimAngle, shot.cells[0],
                          0.0f, shot.cells[1]);
            break;
        case Shot::kNone:
            return;
    }
    if (row.recoils) {
        f.vy = 8.0f;
        f.vx = -6.0f;
        f.ay = 0.75f;
    }
}

void UpdateShotNormal(Jossary& f, const ShotNormal& row) {
    const int16_t sequence = f.sequenceIndex;
    if (row.air) {
        f.vy -= f.ay;
        // The landing ends nothing: the frame goes on in the landing sequence, through its
        // animation step.
        if (row.landUpTo >= 0 && sequence <= row.landUpTo && f.HasLanded()) {
            f.SetSequence(row.landInto);
            if (row.resetsAirMoves)
                f.airActionCount = 0;
            f.y = f.GetFloorHeight();
            f.ClearMotion();
        }
        if (f.sequenceIndex == row.landInto)
            f.CheckGroundLost();
    } else {
        f.CheckGroundLost();
    }
    if (f.buttons[row.usesC ? kButtonC : kButtonB] == 0)
        f.actionFlags[0] = 0;
    const int16_t fallsInto = row.air ? kActionFall : (row.action == 402 ? kActionCrouching : kActionStand);
    if (f.StepAnimation()) {
        f.SetAction(row.air ? kActionStand : fallsInto);
        return;
    }
    // The chain into sequence 1 (or, in the air, 2) by the animation itself ends the shot.
    if (f.SequenceBegins(1) || (row.air && f.SequenceBegins(2))) {
        f.SetAction(fallsInto);
        return;
    }
    if (row.branchFrame >= 0 && f.FrameBegins(0, row.branchFrame) && f.actionFlags[0] != 0) {
        f.SpawnEffect(kChargeFlash, f.AheadX(row.flashAhead), f.y + row.flashUp, f.direction, 1);
        f.NextSequence();
        return;
    }
    if (row.plain.sequence != -1 && At(f, row.plain.sequence, row.plain.frame))
        Shoot(f, row, row.plain);
    if (row.charged.sequence != -1 && At(f, row.charged.sequence, row.charged.frame))
        Shoot(f, row, row.charged);
    for (const auto& at : row.lightenAt)
        if (at[0] != -1 && At(f, at[0], at[1]))
            f.ay = 0.5f;
}

// ---- The other B and C normals ----

// 408: the dash's stamp, slowing by 0.5 a frame.
void UpdateDashStamp(Jossary& f) {
    f.CheckGroundLost();
    f.SlowBy(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.PlayCharacterSE(kOwnSoundQuake);
        f.ShakeCamera(5.0f);
        f.SpawnEffect(kQuake, f.AheadX(72.0f), f.y, f.direction, -1);
    }
}

// 409: an air strike that falls and lands.
void UpdateAirDashStrike(Jossary& f) {
    if (FallOrLand(f))
        return;
    f.StepAnimationInto(kActionFall);
}

// 412: the rising shot: off the floor as sequence 1 begins, a heavy shot at its frame 2, down into
// sequence 3.
void UpdateRisingShot(Jossary& f) {
    constexpr int16_t kLanding = 3;
    const int16_t sequence = f.sequenceIndex;
    if (sequence == 1 || sequence == 2)
        f.vy -= f.ay;
    if (sequence == 1 && f.frameIndex < 9 && f.vy < 2.0f)
        f.vy = 2.0f;
    // Landed, the frame goes on in the landing sequence.
    if (sequence <= 2 && f.HasLanded()) {
        f.SetSequence(kLanding);
        f.y = f.GetFloorHeight();
        f.ClearMotion();
    }
    if (f.sequenceIndex == kLanding)
        f.CheckGroundLost();
    if (sequence == 1 && f.vx > 2.0f)
        f.vx = std::max(2.0f, f.vx - 0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = 10.0f;
        f.vy = 15.0f;
        f.ay = 0.75f;
    }
    if (f.FrameBegins(1, 2)) {
        f.SpawnObject(kHeavyShot, f.x, f.y + 60.0f, f.direction, 1, -30.0f, 16.0f, 3.0f);
        f.PlayCharacterSE(4);
        PayShot(f, true);
    }
}

// 418: the dash's sweep, slowing from its frame 4.
void UpdateDashSweep(Jossary& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 4)
        f.SlowBy(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.PlaySE(29);
        f.dashMomentum = 0;
    }
}

// Body off, the motion stopped, the button counted as held.
void GroundShotStart(Jossary& f) {
    f.hitResult = 1;
    f.ClearMotion();
    f.actionFlags[0] = 1;
}

// Body off, the button held, nearly stopped in the air.
void AirShotStart(Jossary& f) {
    f.hitResult = 1;
    f.actionFlags[0] = 1;
    f.ay = 0.0f;
    f.vx *= 0.2f;
    f.vy *= 0.2f;
}

}  // namespace

bool Jossary::StartShotValues() {
    switch (action) {
        case 400:
        case 401:
        case 410:
        case 411:
            GroundShotStart(*this);
            return true;
        case 402:
            GroundShotStart(*this);
            ClearActionCounters(*this, 0b1011);
            return true;
        case 404:
            hitResult = 1;
            actionFlags[0] = 1;
            return true;
        case 405:
        case 406:
        case 414:
        case 415:
        case 416:
            AirShotStart(*this);
            return true;
        case 408:
            vx = 15.0f;
            vy = 0.0f;
            dashMomentum = 0;
            actionCounters[0] = 0;
            StartAttack(*this);
            return true;
        case 409:
            dashMomentum = 0;
            ay = 0.35f;
            actionCounters[0] = 0;
            StartAttack(*this);
            return true;
        case 412:
            hitResult = 1;
            ClearMotion();
            return true;
        case 418:
            vx = 15.0f;
            StopUnlessSliding(*this);
            StartAttack(*this);
            return true;
        default:
            return false;
    }
}

void Jossary::UpdateShotNormal() {
    for (const ShotNormal& row : kShotNormals) {
        if (row.action == action) {
            ::UpdateShotNormal(*this, row);
            return;
        }
    }
    switch (action) {
        case 408:
            UpdateDashStamp(*this);
            return;
        case 409:
            UpdateAirDashStrike(*this);
            return;
        case 412:
            UpdateRisingShot(*this);
            return;
        case 418:
            UpdateDashSweep(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
