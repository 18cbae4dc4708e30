// Ombrel's special moves of skill slot 3: the dash and strike in a trail of petals 560, 561 (card
// 103), the spin that bursts into sparks 565, 566 (card 107) and the rising strike with a hand
// flare 570, 571 (card 111). Their card's level makes the strike strong (sequence 3 of 560, 561,
// sequence 1 of 565, 566) or picks the strike's sequence (570, 571).
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_ids.h"

namespace {

constexpr int16_t kPetal = 825;
constexpr int16_t kFlare = 827;
constexpr int32_t kDashFlash = 127;
constexpr float kCloseEnough = 120.0f;

void DashFlash(Ombrel& f) {
    f.SpawnEffect(kDashFlash, f.x, f.y, f.direction, -1);
}

// The petals of the dash: params first, then the height, then the spread.
void TrailPetal(Ombrel& f) {
    const auto angle = static_cast<float>(RandomInt(360));
    const float speed = static_cast<float>(RandomInt(50)) * 0.1f + 5.0f;
    const auto up = static_cast<float>(RandomInt(200));
    const auto spread = static_cast<float>(RandomInt(100));
    f.SpawnObject(kPetal, f.x + 50.0f - spread, f.y + up, f.direction, 1, angle, speed, 1.0f);
}

// 3:2: twelve petals blown round her, those on the far side behind her.
void PetalBurst(Ombrel& f) {
    for (int i = 0; i < 12; ++i) {
        const auto r = static_cast<float>(RandomInt(360));
        const auto s = static_cast<float>(RandomInt(15));
        const float sine = SinDeg(r);
        f.SpawnObject(kPetal, f.AheadX(100.0f * CosDeg(r)), f.y + 20.0f * sine, f.direction,
                      sine > 0.0f ? kLayerBehind : 1, -r, s + 10.0f, 2.0f);
    }
}

// The dash of sequence 1; true when it ended this frame.
bool Dash(Ombrel& f) {
    const bool quick = f.action == 560;
    const bool strong = f.skillLevels[3] >= 1;
    f.vx = std::max(f.vx - 0.5f, quick ? 9.0f : 11.0f);
    const int32_t longest = quick ? 25 : 40;
    const int32_t shortest = quick ? (strong ? 0 : 4) : (strong ? 4 : 8);
    const Character* opponent = f.Opponent();
    const bool close =
        opponent != nullptr && (opponent->x - f.x) * static_cast<float>(f.direction) <= kCloseEnough;
    if (f.sequenceElapsed >= longest || (close && f.sequenceElapsed >= shortest)) {
        f.NextSequence();
        if (f.skillLevels[3] >= 3)
            f.SetSequence(3);
        return true;
    }
    if (f.sequenceElapsed % 2 == 0)
        TrailPetal(f);
    return false;
}

// 560, 561
void UpdateDashStrike(Ombrel& f) {
    f.CheckGroundLost();
    const int16_t s = f.sequenceIndex;
    if (s == 1 && Dash(f))
        return;
    if (s == 2 || s == 3) {
        f.vx = std::max(f.vx - 0.5f, 0.0f);
        const int32_t every = s == 2 ? 4 : 2;
        if (f.frameIndex < 5 && f.sequenceElapsed % every == 0)
            f.SpawnObject(kPetal, f.AheadX(56.0f), f.y + 127.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    if (f.StepAnimation() || f.SequenceBegins(3)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.vx = 15.0f;
        f.PaySkill();
        f.PlayCharacterSE(14);
        DashFlash(f);
    }
    if (f.FrameBegins(2, 2) || f.FrameBegins(3, 2))
        f.PlayCharacterSE(11);
    if (f.FrameBegins(3, 2))
        PetalBurst(f);
}

// 565, 566: the bursts at the first tick of frames 2..6, around her as she spins.
struct BurstPoint {
    int16_t frame;
    float dx;
    float dy;
};
constexpr BurstPoint kBurstPoints[] = {{2, 45.0f, 26.0f}, {3, 58.0f, 217.0f}, {4, 5.0f, 266.0f},
                                       {5, -64.0f, 234.0f}, {6, -90.0f, 132.0f}};

void UpdateSpin(Ombrel& f) {
    if (f.frameIndex >= 7)
        f.CheckGroundLost();
    f.vx = std::min(f.vx + 0.5f, 0.0f);
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(1))
        f.vx = -20.0f;
    if (f.FrameBegins(2)) {
        f.PlayCharacterSE(17);
        f.PaySkill();
    }
    const float kind = f.sequenceIndex == 1 ? 5.0f : 0.0f;
    for (const BurstPoint& point : kBurstPoints)
        if (f.FrameBegins(point.frame))
            f.SpawnObject(kSparks, f.AheadX(point.dx), f.y + point.dy, f.direction, 1,
                          static_cast<float>(RandomInt(360)), 0.0f, kind);
}

// The strike of 570, 571: the flare (strong in the first strike sequence, stronger in the last,
// plain in the middle one), the lunge.
void DashStrike(Ombrel& f, int16_t firstStrike, float speed) {
    const int16_t s = f.sequenceIndex;
    const float kind = s == firstStrike ? 2.0f : s == firstStrike + 2 ? 3.0f : 0.0f;
    f.SpawnObject(kFlare, f.x, f.y, f.direction, 1, 0.0f, 0.0f, kind);
    f.vx = speed;
    f.PaySkill();
    f.PlayCharacterSE(22);
    DashFlash(f);
}

void UpdateRisingStrike(Ombrel& f) {
    f.CheckGroundLost();
    if (f.vx > 0.0f)
        f.vx = std::max(f.vx - 0.5f, 0.0f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.action == 570) {
        if (f.SequenceBegins(1) || f.SequenceBegins(2)) {
            f.SetAction(kActionStand);
            return;
        }
        if (f.FrameBegins(8))
            DashStrike(f, 0, 8.0f);
        return;
    }
    if (f.SequenceBegins(2)) {
        const int8_t level = f.skillLevels[11];
        if (level >= 4) {
            f.SetSequence(4);
            return;
        }
        if (level >= 2) {
            f.SetSequence(3);
            return;
        }
    }
    if (f.SequenceBegins(3) || f.SequenceBegins(4)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.sequenceIndex >= 2 && f.FrameBegins(1))
        DashStrike(f, 2, 12.5f);
}

}  // namespace

void Ombrel::UpdateSkillSlot3() {
    switch (action) {
        case 560:
        case 561:
            UpdateDashStrike(*this);
            return;
        case 565:
        case 566:
            UpdateSpin(*this);
            return;
        default:
            UpdateRisingStrike(*this);
            return;
    }
}
