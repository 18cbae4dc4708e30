// Pirrel's spell card 606, the storm grab: she shows the card and calls up a beam (0), dashes up
// and forward ringed by shock waves (1); a dash that misses falls (2, 3) and lands (4); one that
// catches the opponent pins the camera on it with a close zoom (5), holds it for 60 frames and then
// blows a storm of beams at it for 300 frames (6) from both sides of the stage while she rides
// along (the stick waggled left and right lifts her), rises with it (7) and falls back (8, 9).
//
// Fields: actionCounters[0] stream A's countdown, [1] its count, [2] stream B's countdown, [3] its
// count, [4] the count of streams C and D; actionValues[0] the side of the last stick push in the
// storm (0 none). A count's parity picks the side a stream's beam comes from.
//
// The catch marks a hold: a storm left before the rise lets go of the camera (and lets the opponent
// fall) instead of keeping the camera pinned on it.
#include <algorithm>

#include "fighter/hit_result.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

constexpr int16_t kBeam = 856;
constexpr int16_t kStormFrames = 300;
constexpr float kCatchZoom = 0.5f;
// Above these heights the storm's streams stop: B at the lower, A, C and D at the higher.
constexpr float kStreamBCeiling = 960.0f;
constexpr float kStreamCeiling = 1280.0f;

// The beams' sides: the right edge facing left on an even count, the left edge facing right on an
// odd one.
void BeamFromSide(Pirrel& f, int16_t count, float height, float p0, float p1, float form) {
    const bool right = count % 2 == 0;
    f.SpawnObject(kBeam, right ? 1380.0f : -100.0f, height, right ? int8_t{-1} : int8_t{1}, 1, p0, p1, form);
}

float OpponentX(const Pirrel& f) {
    return f.target != nullptr ? f.target->x : f.x;
}

float OpponentY(const Pirrel& f) {
    return f.target != nullptr ? f.target->y : f.y;
}

void PinCameraOnOpponent(const Pirrel& f) {
    CharacterEx::ForceCameraX(true, OpponentX(f));
    CharacterEx::ForceCameraY(true, OpponentY(f));
}

void RideWithOpponent(Pirrel& f) {
    f.x = OpponentX(f);
    f.y = OpponentY(f);
}

// 2.
void Catch(Pirrel& f) {
    f.SpawnObject(kBeam, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    f.SetSequence(5);
    f.ClearMotion();
    f.StartHold();
    CharacterEx::ForceCameraX(true, OpponentX(f));
    CharacterEx::ForceCameraY(true, f.y);
    CharacterEx::ForceCameraZoom(true, kCatchZoom);
    RideWithOpponent(f);
}

// 5.1. Each push of the stick to the other side lifts her a little; she sinks by 0.1 a frame.
void Waggle(Pirrel& f) {
    float& lastPush = f.actionValues[0];
    const int32_t stick = f.stickX;
    if ((lastPush == 0.0f && stick != 0) || (lastPush > 0.0f && stick < 0) || (lastPush < 0.0f && stick > 0)) {
        lastPush = static_cast<float>(stick);
        f.vy += 1.0f;
    }
    f.vy = std::min(f.vy, 15.0f);
    f.vy -= 0.1f;
    f.vx = std::max(f.vx, -6.0f);
    if (f.HasLanded())
        f.vy = 0.0f;
}

// 5.3. Stream A: homing beams at her height, first from the side away from the opponent's half.
void StreamA(Pirrel& f) {
    int16_t& countdown = f.actionCounters[0];
    int16_t& count = f.actionCounters[1];
    --countdown;
    if (countdown > 0)
        return;
    if (count == 0 && OpponentX(f) < 640.0f) {
        count = 1;
        f.actionCounters[3] = 1;
        f.actionCounters[4] = 1;
    }
    if (f.y >= kStreamCeiling)
        return;
    f.PlayCharacterSE(22);
    const float height = f.y - 100.0f + static_cast<float>(RandomSigned(200));
    BeamFromSide(f, count, height, 0.0f, 180.0f, 1.0f);
    ++count;
    countdown = static_cast<int16_t>(std::max(9, 45 - 4 * count));
}

// 5.4. Stream B: slow wide beams, ever faster.
void StreamB(Pirrel& f) {
    int16_t& countdown = f.actionCounters[2];
    int16_t& count = f.actionCounters[3];
    --countdown;
    if (countdown > 0 || f.y >= kStreamBCeiling)
        return;
    const float angle = 4.0f - static_cast<float>(RandomSigned(8));
    const float height = f.y - 150.0f + static_cast<float>(RandomSigned(300));
    BeamFromSide(f, count, height, angle, static_cast<float>(count) + 150.0f, 3.0f);
    ++count;
    countdown = static_cast<int16_t>(std::max(10, 25 - 2 * count));
}

// 5.5, 5.6. Streams C and D: beams every 14 and 16 frames, spread wider about her height.
void StreamEvery(Pirrel& f, int16_t from, int16_t every, int32_t speedBase, float spread) {
    if (f.sequenceElapsed < from || f.sequenceElapsed % every != 0 || f.y >= kStreamCeiling)
        return;
    int16_t& count = f.actionCounters[4];
    const float angle = 4.0f - static_cast<float>(RandomSigned(8));
    const float speed = static_cast<float>(speedBase + RandomSigned(50));
    const float height = f.y - spread + static_cast<float>(RandomSigned(static_cast<uint32_t>(2.0f * spread)));
    BeamFromSide(f, count, height, angle, speed, 2.0f);
    ++count;
}

// 5.7. The storm's end: two streaks up and down the middle and a flash under the opponent.
void EndStorm(Pirrel& f) {
    const float under = f.y + 100.0f;
    f.SpawnObject(kBeam, 640.0f, under, 1, 1, 90.0f, 30.0f, 5.0f);
    f.SpawnObject(kBeam, 640.0f, under, 1, 1, -90.0f, 30.0f, 5.0f);
    f.SpawnObject(kBeam, OpponentX(f), under, 1, 1, -90.0f, 30.0f, 4.0f);
    f.NextSequence();
}

// 5.
void Storm(Pirrel& f) {
    Waggle(f);
    PinCameraOnOpponent(f);
    f.x = OpponentX(f);
    StreamA(f);
    if (f.sequenceElapsed >= 30)
        StreamB(f);
    StreamEvery(f, 60, 14, 180, 250.0f);
    StreamEvery(f, 90, 16, 200, 400.0f);
    if (f.sequenceElapsed >= kStormFrames)
        EndStorm(f);
}

// 6. The rise ends the hold: the camera is let go as she starts to fall.
void Rise(Pirrel& f) {
    f.x = OpponentX(f);
    f.vy = 40.0f;
    f.y = std::min(f.y, kStreamCeiling);
    if (f.sequenceElapsed < 40)
        return;
    f.vy = -30.0f;
    f.ay = 0.5f;
    f.NextSequence();
    f.ReleaseHold();
    CharacterEx::ForceCameraX(false, OpponentX(f));
    CharacterEx::ForceCameraY(false, f.y);
    CharacterEx::ForceCameraZoom(false, kCatchZoom);
}

// 9. The dash: up and forward, ten shock waves round her.
void Dash(Pirrel& f) {
    f.PlayCharacterSE(21);
    f.vx = 60.0f;
    f.vy = 16.0f;
    f.ay = 0.15f;
    f.SpawnShockWaveRing(10, 30.0f, 36.0f);
}

// 12. The card shown at frame 2 (its beam with it), the declaration's freeze and flash at frame 4.
void ShowCard(Pirrel& f) {
    f.PlayCharacterSE(22);
    f.SpawnObject(kBeam, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 6.0f);
    f.UseCard(0, 0, 60);
    f.ApplySpellCardWeather();
    CharacterEx::AdvanceWeatherForecast();
}

void FreezeAndFlash(Pirrel& f) {
    f.FreezeOpponent(40);
    f.PlaySpellCardSystemSound(23);
    f.SpawnEffect(115, f.AheadX(-80.0f), f.y + 130.0f, f.direction, 1);
}

}  // namespace

void Pirrel::UpdateStormGrab() {
    const int16_t s = sequenceIndex;
    // 1.
    if (s == 0 || s == 4 || s == 9)
        CheckGroundLost();
    SetSpellBackground(kSpellPicture, 2);
    // 2.
    if (s == 1 && hitResult == kHitLanded) {
        Catch(*this);
        return;
    }
    // 3. The missed dash falls.
    if (s == 2 || s == 3) {
        vx = std::max(5.0f, vx - 0.5f);
        vy -= ay;
        if (HasLanded()) {
            SetSequence(4);
            ClearMotion();
            y = GetFloorHeight();
            PlaySE(30);
            return;
        }
    }
    // 4. The catch: 60 frames on the opponent.
    if (s == 5) {
        PinCameraOnOpponent(*this);
        RideWithOpponent(*this);
        if (sequenceElapsed >= 60) {
            NextSequence();
            return;
        }
    }
    // 5.
    if (s == 6) {
        Storm(*this);
        if (sequenceIndex != s)
            return;
    }
    // 6.
    if (s == 7) {
        Rise(*this);
        if (sequenceIndex != s)
            return;
    }
    // 7.
    if (s == 8) {
        vy -= ay;
        if (HasLanded()) {
            NextSequence();
            LandSnap();
            return;
        }
    }
    // 8.
    if (StepAnimation()) {
        SetAction(kActionStand);
        SetSpellBackground(kSpellPicture, 60);
        return;
    }
    // 9.
    if (SequenceBegins(1))
        Dash(*this);
    // 10.
    if (SequenceBegins(2)) {
        vx *= 0.25f;
        vy = 2.0f;
    }
    // 11. The miss landing has run out.
    if (SequenceBegins(5)) {
        SetAction(kActionStand);
        return;
    }
    // 12.
    if (FrameBegins(0, 2))
        ShowCard(*this);
    if (FrameBegins(0, 4))
        FreezeAndFlash(*this);
}
