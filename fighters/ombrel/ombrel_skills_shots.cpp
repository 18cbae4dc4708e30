// Ombrel's special moves of skill slot 0: the fan of shots 500..503 (card 100) whose carrier
// splits at the edge of the view, the tethered shots 505..508 (card 104) dropped from a node there,
// and the streams of slow blasting shots 510, 512 (card 108) and 511, 513 (a leap back while they
// stream out).
//
// Fields: actionCounters[0] 1 while the stream runs; actionValues[1] the stream's counter.
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_ids.h"

namespace {

constexpr int16_t kFanShot = 810;
constexpr int32_t kStreamLength = 30;

bool Backward(const Ombrel& f) {
    return f.action == 501 || f.action == 503;
}

// 500..503: four shots (five from level 1 of card 100, six from level 4) on one carrier each,
// 10 degrees apart.
void Fan(Ombrel& f) {
    const int8_t level = f.skillLevels[0];
    const int n = level >= 4 ? 6 : level >= 1 ? 5 : 4;
    const float first = Backward(f) ? -110.0f : -20.0f;
    for (int i = 0; i < n; ++i)
        f.SpawnObject(kFanShot, f.AheadX(38.0f), f.y + 177.0f, f.direction, 1, first - 10.0f * static_cast<float>(i),
                      6.0f, 12.0f, i % 4);
}

// 505..508: one carrier whose node drops the tethered shots.
void TetherCarrier(Ombrel& f) {
    const bool steep = f.action == 505 || f.action == 507;
    f.SpawnObject(kTetherShot, f.AheadX(38.0f), f.y + 177.0f, f.direction, 1, steep ? -60.0f : -45.0f, 20.0f, 12.0f);
}

void Throw(Ombrel& f) {
    const bool fan = f.action <= 503;
    if (fan)
        Fan(f);
    else
        TetherCarrier(f);
    f.PaySkill();
    f.PlayCharacterSE(fan ? 10 : 6);
}

// Stream A (510, 512) and B (511, 513): one shot a frame while the counter is below 30; the
// counter runs on either way.
void Stream(Ombrel& f) {
    if (f.actionCounters[0] != 1)
        return;
    const float c = f.actionValues[1];
    if (c < static_cast<float>(kStreamLength)) {
        const float wave = SinDeg(10.0f * c);
        if (f.action == 510 || f.action == 512) {
            const float p = 80.0f - 9.0f * c;
            f.SpawnObject(kStreamShot, f.AheadX(100.0f * CosDeg(-p) + 5.0f * c - 85.0f),
                          f.y + 120.0f + 40.0f * SinDeg(-p), f.direction, 1, p, 20.0f * wave + 2.0f, 0.0f, c);
        } else {
            const float p = f.action == 511 ? -9.0f * c - 20.0f : 20.0f - 9.0f * c;
            f.SpawnObject(kStreamShot, f.AheadX(50.0f * CosDeg(-p)), f.y + 135.0f + 50.0f * SinDeg(-p), f.direction,
                          1, p, 10.0f * wave + 3.0f, 6.0f, c);
        }
    }
    f.actionValues[1] = c + 1.0f;
}

// 500, 501, 505, 506
void UpdateGroundThrow(Ombrel& f) {
    f.CheckGroundLost();
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 4))
        Throw(f);
}

// 502, 503, 507, 508: the landing counts only from frame 11 on.
void UpdateAirThrow(Ombrel& f) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (f.sequenceIndex <= 1) {
        f.vy -= f.ay;
        if (f.frameIndex >= 11 && f.AirLanding())
            return;
    }
    if (f.AirMoveEnded())
        return;
    if (f.FrameBegins(0, 4))
        Throw(f);
    if (f.FrameBegins(0, 11))
        f.ay = 0.4f;
}

void StartStream(Ombrel& f) {
    f.PaySkill();
    f.PlayCharacterSE(10);
    f.actionCounters[0] = 1;
}

// 510
void UpdateGroundStreamSkill(Ombrel& f) {
    f.CheckGroundLost();
    Stream(f);
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 3))
        StartStream(f);
}

// 512: it hangs where it started; a landing in 0 goes on in the landing pose 1.
void UpdateAirStreamSkill(Ombrel& f) {
    if (f.sequenceIndex == 1)
        f.CheckGroundLost();
    if (f.sequenceIndex == 0 && f.HasLanded()) {
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        f.NextSequence();
        f.actionCounters[0] = 0;
    }
    Stream(f);
    if (f.AirMoveEnded(false))
        return;
    if (f.FrameBegins(0, 3))
        StartStream(f);
    if (f.FrameBegins(0, 11))
        f.ay = 0.5f;
}

// 511, 513: the leap back from the start of 1, the stream on the way, the landing 10.
void UpdateLeapStream(Ombrel& f) {
    const bool ground = f.action == 511;
    if (ground && f.sequenceIndex == 0)
        f.CheckGroundLost();
    if (!ground || f.sequenceIndex > 0) {
        f.vy -= f.ay;
        f.vx = std::min(f.vx + 0.25f, -2.0f);
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetAction(kActionStandAlt);
        }
    }
    if (f.sequenceIndex == 1)
        Stream(f);
    if (f.StepAnimation()) {
        f.SetAction(ground ? kActionStand : kActionFall);
        return;
    }
    if (f.SequenceBegins(1)) {
        StartStream(f);
        f.vx = -15.0f;
        f.vy = ground ? 10.0f : 7.5f;
        f.ay = 0.35f;
    }
}

}  // namespace

void Ombrel::UpdateSkillSlot0() {
    switch (action) {
        case 500:
        case 501:
        case 505:
        case 506:
            UpdateGroundThrow(*this);
            return;
        case 502:
        case 503:
        case 507:
        case 508:
            UpdateAirThrow(*this);
            return;
        case 510:
            UpdateGroundStreamSkill(*this);
            return;
        case 512:
            UpdateAirStreamSkill(*this);
            return;
        default:
            UpdateLeapStream(*this);
            return;
    }
}
