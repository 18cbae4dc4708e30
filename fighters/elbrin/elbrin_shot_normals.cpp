// Elbrin's B and C normals: the charged volleys 400 (ground) and 404 (air), the aimed bullet 401 /
// 405, the lobbed shot 402 / 406, the C spreads 410 / 414 (three shots and a ring of twelve) and
// 411 / 415, the held C 412 / 416, the dash B 408 (a stream of sparks) and its air follow-up 409.
// Every shot pays two spirit orbs and gains card gauge at its launching frame; the bullets are his
// objects 800..808.
//
// Fields: actionFlags[0] the held button; actionCounters[0] the charge (400, 401, 404, 405) or the
// re-arm count (408).
#include "engine/util/math.h"
#include "fighter/action_start_steps.h"
#include "fighter/attack_motion.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

namespace {

constexpr int16_t kAimedBullet = 801;
constexpr int16_t kLobbedShot = 802;
constexpr int16_t kHeldShot = 808;
constexpr int32_t kChargeEffect = 62;
constexpr int32_t kVoiceBShot = 0;
constexpr int32_t kVoiceCShot = 2;
constexpr int32_t kVoiceStream = 53;
constexpr float kMuzzleAhead = 71.0f;
constexpr float kMuzzleUp = 107.0f;

// The start values of one or more shots: the motion they keep, the counters they clear, the
// gravity they set, whether the button counts as held.
struct ShotStart {
    int16_t ids[2];
    bool reset;       // ClearMotion
    float share;      // > 0: the share of the speeds kept
    uint8_t counters; // bits of actionCounters cleared
    float gravity;    // < 0: unchanged
    bool holds;
};
constexpr uint8_t kCounters013 = 0b1011;
constexpr uint8_t kCounters0134 = 0b11011;
// clang-format off
constexpr ShotStart kShotStarts[] = {
    {{400, -1},  true,  0.0f, 0b1,           kKeep, true},
    {{401, -1},  true,  0.0f, kCounters013,  kKeep, true},
    {{411, -1},  true,  0.0f, kCounters013,  kKeep, false},
    {{402, -1},  true,  0.0f, 0,             kKeep, false},
    {{404, 405}, false, 0.2f, 0b1,           0.05f, true},
    {{406, 415}, false, 0.2f, kCounters013,  0.0f,  false},
    {{410, 430}, true,  0.0f, kCounters0134, kKeep, false},
    {{412, -1},  true,  0.0f, kCounters0134, kKeep, true},
    {{431, -1},  true,  0.0f, kCounters0134, kKeep, false},
    {{414, -1},  false, 0.2f, 0,             0.0f,  false},
    {{416, -1},  false, 0.2f, 0,             0.05f, true},
    {{420, 421}, true,  0.0f, kCounters013,  kKeep, false},
    {{422, -1},  false, 0.2f, kCounters013,  0.0f,  false},
    {{432, -1},  false, 0.2f, kCounters0134, 0.0f,  false},
};
// clang-format on

bool IsAir(int16_t action) {
    return action == 404 || action == 405 || action == 406 || action == 414 || action == 415 || action == 416;
}

// The shot's price, at its launching frame: his voice, two orbs of spirit, card gauge, and the
// move counts as used.
void PayShot(Elbrin& f, bool cShot) {
    f.PlayCharacterSE(cShot ? kVoiceCShot : kVoiceBShot);
    f.ConsumeSpirit(200, cShot ? 60 : 45);
    f.AddCardGaugeScaled(cShot ? 50 : 30);
    f.hitResult = 1;
}

void SpawnBullet(Elbrin& f, float angle, float speed, float sequence) {
    f.SpawnObject(kBullet, f.AheadX(kMuzzleAhead), f.y + kMuzzleUp, f.direction, 1, angle, speed, sequence);
}

// The wide group: bullet i at aim + a draw below 20 tenths + 4i - 11, 12.5 + a draw below 50
// tenths fast (the angle drawn first).
void WideVolley(Elbrin& f, int count) {
    for (int i = 0; i < count; ++i) {
        const float spread = static_cast<float>(RandomSigned(20)) * 0.1f;
        const float angle = f.aimAngle + spread + static_cast<float>(4 * i - 11);
        const float speed = 12.5f + static_cast<float>(RandomSigned(50)) * 0.1f;
        SpawnBullet(f, angle, speed, 0.0f);
    }
}

// The narrow group: four bullets at aim + a draw below 30 tenths + 5j - 9, 10 + a draw below 50
// tenths fast.
void NarrowVolley(Elbrin& f) {
    for (int j = 0; j < 4; ++j) {
        const float spread = static_cast<float>(RandomSigned(30)) * 0.1f;
        const float angle = f.aimAngle + spread + static_cast<float>(5 * j - 9);
        const float speed = 10.0f + static_cast<float>(RandomSigned(50)) * 0.1f;
        SpawnBullet(f, angle, speed, 0.0f);
    }
}

// 400, 404 at their launching frame: four bullets uncharged, six charged 15 frames, nine charged
// 60.
void LaunchVolley(Elbrin& f) {
    PayShot(f, false);
    SpawnBullet(f, 0.0f, 0.0f, 1.0f);
    f.AimAtOpponent(15.0f, -15.0f);
    const int16_t charge = f.actionCounters[0];
    if (charge >= 60) {
        WideVolley(f, 5);
        NarrowVolley(f);
    } else if (charge >= 15) {
        WideVolley(f, 6);
    } else {
        NarrowVolley(f);
    }
}

// 401, 405 at their launching frame: one bullet straight at the opponent, charged or not.
void LaunchAimedBullet(Elbrin& f) {
    PayShot(f, false);
    f.AimAtOpponent(10.0f, -10.0f);
    f.SpawnObject(kAimedBullet, f.AheadX(kMuzzleAhead), f.y + kMuzzleUp, f.direction, 1, f.aimAngle, 20.0f, 0.0f);
}

// The charge of sequence 1: entered with the button let go it is skipped; otherwise it counts
// until the button is let go after 14 frames or the longest charge is over. True when the frame is
// over (the move changed its sequence).
void RunCharge(Elbrin& f, bool held, int32_t longest) {
    if (f.sequenceIndex != 1)
        return;
    if (f.SequenceBegins(1)) {
        if (!held) {
            f.NextSequence();
            return;
        }
        f.SpawnEffect(kChargeEffect, f.x, f.y + 110.0f, f.direction, 1);
    }
    ++f.actionCounters[0];
    if ((!held && f.sequenceElapsed > 14) || f.sequenceElapsed > longest)
        f.NextSequence();
}

// The air shots 404 and 405 fall outside their landing pose 3; a landing before it puts them into
// it with the motion they had (the floor holds him up), and the rest of the frame runs on in it.
void AirShotFallsOrLands(Elbrin& f) {
    constexpr int16_t kLandingPose = 3;
    if (f.sequenceIndex == kLandingPose)
        return;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        f.SetSequence(kLandingPose);
        f.airActionCount = 0;
    }
}

// 400, 401, 404, 405
void UpdateChargedShot(Elbrin& f) {
    const bool air = IsAir(f.action);
    const bool aimed = f.action == 401 || f.action == 405;
    const bool held = f.AttackButtonHeld(kButtonB);
    if (air)
        AirShotFallsOrLands(f);
    else
        f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (air && f.SequenceBegins(3)) {
        f.SetAction(kActionFall);
        return;
    }
    RunCharge(f, held, aimed ? 59 : 74);
    if (f.FrameBegins(2, 1)) {
        if (aimed)
            LaunchAimedBullet(f);
        else
            LaunchVolley(f);
    }
    if (air && f.FrameBegins(2, 6))
        f.ay = 0.5f;
}

// 402, 406: the lobbed shot at frame 5.
void UpdateLobbedShot(Elbrin& f) {
    const bool air = f.action == 406;
    if (air) {
        if (f.sequenceIndex != 1) {
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.SetSequence(1);
                f.airActionCount = 0;
            }
        }
    } else {
        f.CheckGroundLost();
    }
    const bool landingPose = air && f.sequenceIndex == 1;
    if (f.StepAnimation()) {
        f.SetAction(!air || landingPose ? kActionStand : kActionFall);
        return;
    }
    if (air && f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 5)) {
        PayShot(f, false);
        const float ahead = air ? 43.0f : 51.0f;
        const float up = air ? 96.0f : 36.0f;
        f.SpawnObject(kLobbedShot, f.AheadX(ahead), f.y + up, f.direction, 1, 60.0f, 27.5f, 7.0f);
    }
}

// 410, 411, 414, 415 at frame 3: the lead shots, then a ring of twelve whose speeds swing with the
// angle.
void LaunchSpread(Elbrin& f) {
    const bool ring = f.action == 411 || f.action == 415;
    const int16_t shot = ring ? kHomingEmitter : kEmitter;
    const float ahead = ring ? 68.0f : 30.0f;
    const float up = ring ? 108.0f : 120.0f;
    const auto spawn = [&](float angle, float speed, float sequence) {
        f.SpawnObject(shot, f.AheadX(ahead), f.y + up, f.direction, 1, angle, speed, sequence);
    };
    if (ring) {
        PayShot(f, true);
        spawn(0.0f, 40.0f, 0.0f);
    } else {
        spawn(0.0f, 27.5f, 0.0f);
        spawn(40.0f, 27.5f, 0.0f);
        spawn(-40.0f, 27.5f, 0.0f);
        PayShot(f, true);
    }
    for (int i = 0; i < 12; ++i) {
        const auto angle = static_cast<float>(30 * i);
        spawn(angle, 20.0f * SinDeg(-angle) + 7.0f, 4.0f);
    }
}

// 410, 411 (ground) and 414, 415 (air, landing into sequence 2).
void UpdateSpread(Elbrin& f) {
    const bool air = IsAir(f.action);
    constexpr int16_t kLandingPose = 2;
    if (air) {
        if (f.sequenceIndex == kLandingPose)
            f.CheckGroundLost();
        f.vy -= f.ay;
        if (f.sequenceIndex < kLandingPose && f.HasLanded()) {
            f.SetSequence(kLandingPose);
            f.airActionCount = 0;
            f.y = f.GetFloorHeight();
            f.ClearMotion();
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (!air && f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (air && (f.SequenceBegins(1) || f.SequenceBegins(kLandingPose))) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 3))
        LaunchSpread(f);
    if (air && f.FrameBegins(0, 12))
        f.ay = 0.5f;
}

// 412, 416: the held shot 808 at frame 1, the hold of sequence 1 (up to 40 frames while C is
// held), the release paid at frame 1 of sequence 2.
void UpdateHeldShot(Elbrin& f) {
    const bool air = f.action == 416;
    const bool held = f.AttackButtonHeld(kButtonC);
    constexpr int16_t kLandingPose = 3;
    if (air) {
        if (f.sequenceIndex != kLandingPose) {
            if (f.LandsAndSteps())
                return;
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(air ? kActionFall : kActionStand))
        return;
    if (f.FrameBegins(0, 1))
        f.SpawnAtEffectPoint(kHeldShot, 0.0f, 0.0f, 0.0f);
    if (f.sequenceIndex == 1 && (!held || f.sequenceElapsed >= 40)) {
        f.NextSequence();
        return;
    }
    // Its release pays as the other C shots do, but without their voice: the held shot 808 has
    // already gone out at frame 1.
    if (f.FrameBegins(2, 1)) {
        f.hitResult = 1;
        f.ConsumeSpirit(200, 60);
        f.AddCardGaugeScaled(50);
    }
    if (air && f.FrameBegins(2, 6))
        f.ay = 0.5f;
}

// 408: the dash B, a stream of sparks (848) while it slows; it hits again 5 frames after each
// contact.
void UpdateSparkStream(Elbrin& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex >= 1)
        f.SlowBy(0.35f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.sequenceIndex != 1)
        return;
    if (f.sequenceElapsed % 3 == 0) {
        const auto angle = static_cast<float>(RandomSigned(90) - 45);
        const auto speed = static_cast<float>(RandomSigned(5) + 20);
        f.SpawnObject(kSparks, f.AheadX(58.0f), f.y + 107.0f, f.direction, 1, angle, speed, 1.0f);
    }
    if (f.sequenceElapsed % 6 == 0)
        f.PlayCharacterSE(kVoiceStream);
    if (f.hitResult != 0 && ++f.actionCounters[0] > 4 && f.hitCounter > 0) {
        f.actionCounters[0] = 0;
        f.hitResult = 0;
    }
}

// 409
void UpdateAirFollowUp(Elbrin& f) {
    if (f.LandsAndSteps())
        return;
    f.StepAnimationInto(kActionFall);
}

}  // namespace

bool Elbrin::StartShotValues() {
    switch (action) {
        case 408:
            vx = 12.0f;
            dashMomentum = 0;
            actionCounters[0] = 0;
            vy = 0.0f;
            StartAttack(*this, 6);
            return true;
        case 409:
            dashMomentum = 0;
            ay = 0.35f;
            actionCounters[0] = 0;
            StartAttack(*this);
            return true;
        default:
            break;
    }
    const ShotStart* row = FindStartRow(kShotStarts, action);
    if (row == nullptr)
        return false;
    hitResult = 0;
    if (row->reset)
        ClearMotion();
    if (row->gravity >= 0.0f)
        ay = row->gravity;
    if (row->share > 0.0f)
        KeepShareOfSpeed(*this, row->share);
    ClearActionCounters(*this, row->counters);
    if (row->holds)
        actionFlags[0] = 1;
    return true;
}

void Elbrin::UpdateShotNormal() {
    switch (action) {
        case 400:
        case 401:
        case 404:
        case 405:
            UpdateChargedShot(*this);
            return;
        case 402:
        case 406:
            UpdateLobbedShot(*this);
            return;
        case 410:
        case 411:
        case 414:
        case 415:
            UpdateSpread(*this);
            return;
        case 412:
        case 416:
            UpdateHeldShot(*this);
            return;
        case 408:
            UpdateSparkStream(*this);
            return;
        case 409:
            UpdateAirFollowUp(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
