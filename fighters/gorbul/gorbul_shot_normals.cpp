// Gorbul's B and C normals: the fans of orbs 400, 401 (ground), 404 and 406 (air) fired in volleys
// aimed at the opponent, the rising burst 402, the streams of wave shots 410 (ground), 414 and 416
// (air), the mine 411 and 415, and the ring 412. Held past their frame 5 the fans and streams go
// on into their charged sequence 1 (more volleys, faster shots).
//
// Fields: actionFlags[0] the held button; actionCounters[0] 0 before firing, then the frames (or 1
// while firing), [1] the volleys or the frames counted, [2] the aim or the shots fired.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/held_attack.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;

namespace {

constexpr int kButtonB = Gorbul::kButtonB;
constexpr int kButtonC = Gorbul::kButtonC;
constexpr int32_t kVoiceFan = 1;
constexpr int32_t kVoiceStream = 2;
constexpr int32_t kVoiceMine = 3;

// ---- The fans 400, 401, 404, 406 ----

bool AirFan(const Gorbul& f) {
    return f.action == 404 || f.action == 406;
}

// One volley every 10 frames after the aim while volleys are left: five orbs in a fan that widens
// volley by volley (and, but for 401, a sixth piece on the last angle).
void FireVolleys(Gorbul& f) {
    int16_t& clock = f.actionCounters[0];
    int16_t& volley = f.actionCounters[1];
    if (clock <= 0)
        return;
    ++clock;
    const bool charged = f.sequenceIndex == 1;
    const int16_t limit = charged && f.action != 401 ? 4 : 3;
    if (clock % 10 != 1 || volley >= limit)
        return;
    f.hitResult = 1;
    f.AddCardGaugeScaled(10);
    const float n = static_cast<float>(volley + (charged ? 2 : 3));
    const auto aim = static_cast<float>(f.actionCounters[2]);
    const float atX = f.AheadX(60.0f);
    const float atY = f.y + 160.0f;
    for (int i = 0; i < 5; ++i)
        f.SpawnObject(kOrb, atX, atY, f.direction, 1, aim + 5.0f * n * static_cast<float>(i) - 10.0f * n, 1.0f,
                      static_cast<float>(volley));
    if (f.action != 401)
        f.SpawnObject(kOrb, atX, atY, f.direction, 1, aim + 10.0f * n, 1.0f,
                      static_cast<float>(volley + kFadingPieces));
    f.PlayCharacterSE(kVoiceFan);
    ++volley;
}

// The aim at the opponent, never more than 20 degrees up or down; the spirit is paid here.
void AimFan(Gorbul& f) {
    if (!f.FrameBegins(0, 6) && !f.FrameBegins(1, 2))
        return;
    const Character* opponent = f.Opponent();
    const float angle =
        opponent == nullptr ? 0.0f : Atan2Deg(opponent->y - f.y, static_cast<float>(f.direction) * (opponent->x - f.x));
    f.actionCounters[2] = static_cast<int16_t>(std::clamp(-TruncToInt(angle), -20, 20));
    f.actionCounters[0] = 1;
    f.ConsumeSpirit(200, 45);
}

// The air forms hang while they fire; landing before the end stops the firing. The landing goes
// on with the frame: sequence 2 takes its first step in it.
void LandAirShot(Gorbul& f) {
    const bool firing = f.sequenceIndex == 0 || f.sequenceIndex == 1;
    f.vy -= f.ay;
    if (!firing || !f.HasLanded())
        return;
    f.actionCounters[0] = 0;
    f.SetSequence(2);
    f.ay = 0.0f;
    f.airActionCount = 0;
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}

// The air forms' step: the landing sequence 2 runs out into standing; flowing by itself into
// sequence 1 (the unheld form) or 2 (in the air) is a fall. True when the frame ends there.
bool StepAirShot(Gorbul& f) {
    if (f.StepAnimationInto(kActionStand))
        return true;
    if (f.SequenceBegins(1) || f.SequenceBegins(2)) {
        f.SetAction(kActionFall);
        return true;
    }
    return false;
}

void UpdateFan(Gorbul& f) {
    const bool air = AirFan(f);
    if (!air || f.sequenceIndex == 2) {
        if (f.CheckGroundLost())
            return;
    }
    if (air || f.sequenceIndex < 2)
        f.AttackButtonHeld(kButtonB);
    if (air) {
        LandAirShot(f);
        if (StepAirShot(f))
            return;
        if (f.FrameBegins(0, 14) || f.FrameBegins(1, 12))
            f.ay = 0.6f;
    } else if (EndsUnheld(f, kActionStand)) {
        return;
    }
    FireVolleys(f);
    AimFan(f);
    HeldBranch(f, 5, 0.0f, 150.0f);
}

// ---- 402: the rising burst ----

void UpdateBurst(Gorbul& f) {
    if ((f.frameIndex < 2 || f.frameIndex > 6) && f.CheckGroundLost())
        return;
    if (f.vx < 0.0f)
        f.vx = std::min(0.0f, f.vx + 0.75f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2))
        f.vx = -15.0f;
    if (f.FrameBegins(3)) {
        f.ConsumeSpirit(200, 45);
        f.hitResult = 1;
        f.AddCardGaugeScaled(50);
        f.actionCounters[0] = 1;
        f.PlayCharacterSE(kVoiceFan);
    }
    if (f.actionCounters[0] != 1)
        return;
    int16_t& burst = f.actionCounters[2];
    if (++f.actionCounters[1] % 3 != 0 || burst >= 4)
        return;
    const auto k = static_cast<float>(burst);
    const float atY = f.y + 50.0f + 150.0f * SinDeg(20.0f * k);
    for (int j = 0; j < 3; ++j)
        f.SpawnObject(kOrb, f.x, atY, f.direction, 1, -20.0f * k, 10.0f + 10.0f * static_cast<float>(j),
                      static_cast<float>(burst + kSlowingOrbs));
    for (int j = 0; j < 4; ++j) {
        const auto angle = static_cast<float>(RandomInt(360));
        const float speed = static_cast<float>(RandomInt(50)) * 0.1f + 5.0f;
        f.SpawnObject(kOrb, f.x, atY, f.direction, 1, angle, speed, static_cast<float>(burst + kFragments));
    }
    ++burst;
}

// ---- The streams 410, 414, 416, the mines 411, 415 and the ring 412 ----

// A wave shot and its puff at the stream's mouth.
void FireWave(Gorbul& f, float angle, float atX, float atY) {
    f.SpawnObject(kWave, atX, atY, f.direction, 1, angle, 8.0f, static_cast<float>(kWaveShot));
    f.SpawnObject(kWave, atX, atY, f.direction, 1, 0.0f, 0.0f, 0.0f);
}

float StreamAngle(const Gorbul& f, int16_t k) {
    const auto shot = static_cast<float>(k);
    if (f.action == 416)
        return f.sequenceIndex == 0 ? (shot + 12.0f) * 10.0f : (-30.0f - shot) * 7.0f;
    return f.sequenceIndex == 0 ? -135.0f - 10.0f * shot : -120.0f - 7.0f * shot;
}

// A shot every 5 frames (6 of them), held every 3 (9 on the floor, 11 in the air).
void FireStream(Gorbul& f) {
    if (f.actionCounters[0] != 1)
        return;
    int16_t& shots = f.actionCounters[2];
    const int16_t frames = ++f.actionCounters[1];
    const bool charged = f.sequenceIndex == 1;
    const int16_t limit = !charged ? 6 : f.action == 410 ? 9 : 11;
    if (f.sequenceIndex > 1 || frames % (charged ? 3 : 5) != 0 || shots >= limit)
        return;
    f.PlayCharacterSE(kVoiceStream);
    f.AddCardGaugeScaled(10);
    f.hitResult = 1;
    FireWave(f, StreamAngle(f, shots), f.AheadX(57.0f), f.y + 200.0f);
    ++shots;
}

void UpdateStream(Gorbul& f) {
    const bool air = f.action != 410;
    if ((!air || f.sequenceIndex == 2) && f.CheckGroundLost())
        return;
    f.AttackButtonHeld(kButtonC);
    if (air) {
        LandAirShot(f);
        if (StepAirShot(f))
            return;
        if (f.FrameBegins(0, 15) || f.FrameBegins(1, 13))
            f.ay = 0.5f;
    } else if (EndsUnheld(f, kActionStand)) {
        return;
    }
    FireStream(f);
    if (f.FrameBegins(0, 7) || f.FrameBegins(1, 3)) {
        f.ConsumeSpirit(200, 60);
        f.actionCounters[0] = 1;
        if (f.action == 416)
            f.AddCardGaugeScaled(30);
    }
    HeldBranch(f, 5, 0.0f, 155.0f);
}

// The mine thrown ahead (411 on the floor, 415 in the air) at frame 6.
void UpdateMineThrow(Gorbul& f) {
    const bool air = f.action == 415;
    if ((!air || f.sequenceIndex == 2) && f.CheckGroundLost())
        return;
    if (air) {
        LandAirShot(f);
        if (f.StepAnimationInto(kActionStand))
            return;
        if (f.SequenceBegins(1)) {
            f.SetAction(kActionFall);
            return;
        }
        if (f.FrameBegins(0, 15))
            f.ay = 0.5f;
    } else if (EndsUnheld(f, kActionStand)) {
        return;
    }
    if (!f.FrameBegins(0, 6))
        return;
    f.AddCardGaugeScaled(50);
    f.PlayCharacterSE(kVoiceMine);
    f.hitResult = 1;
    f.ConsumeSpirit(200, 60);
    const float atX = f.AheadX(120.0f);
    f.SpawnObject(kWave, atX, f.y + 150.0f, f.direction, 1, 0.0f, 15.0f, static_cast<float>(kMine));
    f.SpawnObject(kWave, atX, f.y + 150.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
}

// 412: a hop, six wave shots in a ring as sequence 2 begins while he hangs, then down.
void UpdateRing(Gorbul& f) {
    const int16_t s = f.sequenceIndex;
    if ((s == 0 || s == 5) && f.CheckGroundLost())
        return;
    if (s >= 1 && s <= 4) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(5);
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.vy = 10.0f;
        f.ay = 0.3f;
    }
    if (f.SequenceBegins(2)) {
        for (int k = 0; k < 6; ++k) {
            const auto angle = static_cast<float>(60 * k);
            f.SpawnObject(kWave, f.AheadX(100.0f * CosDeg(-angle)), f.y + 100.0f + 100.0f * SinDeg(angle), f.direction,
                          1, angle, 6.0f, static_cast<float>(kWaveShot));
            f.SpawnObject(kWave, f.AheadX(100.0f), f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
        }
        f.vy *= 0.25f;
        f.ConsumeSpirit(200, 60);
        f.AddCardGaugeScaled(30);
        f.PlayCharacterSE(kVoiceMine);
        f.ay = 0.0f;
        f.hitResult = 1;
    }
    if (f.SequenceBegins(3))
        f.ay = 0.3f;
}

}  // namespace

void Gorbul::UpdateShotNormal() {
    switch (action) {
        case 400:
        case 401:
        case 404:
        case 406:
            UpdateFan(*this);
            return;
        case 402:
            UpdateBurst(*this);
            return;
        case 410:
        case 414:
        case 416:
            UpdateStream(*this);
            return;
        case 411:
        case 415:
            UpdateMineThrow(*this);
            return;
        case 412:
            UpdateRing(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
