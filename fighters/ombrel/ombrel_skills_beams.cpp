// Ombrel's special moves of skill slot 1: the fan of beams from her hand 520..523 (card 101), the
// growing sphere 525, 526 (card 105) and the hopping balls 530, 531 (card 109) thrown six frames
// apart.
//
// Fields of 530, 531: actionCounters[0] 1 once the throw began, [1] the balls left, [2] the frames
// since.
#include "engine/util/random.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_ids.h"

namespace {

constexpr int16_t kBeam = 815;

// The hub, then five beams swinging out to their angles; their width by the level of card 101.
void Beams(Ombrel& f) {
    const bool wide = f.action == 521 || f.action == 523;
    const int8_t level = f.skillLevels[1];
    const float kind = level >= 3 ? 3.0f : level >= 1 ? 2.0f : 1.0f;
    const float atX = f.AheadX(95.0f);
    const float atY = f.y + 150.0f;
    f.hitResult = 1;
    f.SpawnObject(kBeam, atX, atY, f.direction, 1, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 5; ++i) {
        const float angle = wide ? -16.0f + 8.0f * static_cast<float>(i) : -10.0f + 5.0f * static_cast<float>(i);
        f.SpawnObject(kBeam, atX, atY, f.direction, 1, angle, 0.0f, kind);
    }
    f.PaySkill();
    f.PlayCharacterSE(12);
}

// 520, 521, 525, 526
void UpdateGroundCast(Ombrel& f) {
    f.CheckGroundLost();
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (!f.FrameBegins(0, 6))
        return;
    if (f.action <= 521) {
        Beams(f);
        return;
    }
    f.hitResult = 1;
    f.SpawnObject(kSphere, f.AheadX(95.0f), f.y + 140.0f, f.direction, 1, 0.0f, 20.0f, 12.0f);
    f.PlayCharacterSE(16);
    f.PaySkill();
}

// 522, 523
void UpdateAirBeams(Ombrel& f) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (f.sequenceIndex <= 1) {
        f.vy -= f.ay;
        if (f.AirLanding())
            return;
    }
    if (f.AirMoveEnded())
        return;
    if (f.FrameBegins(0, 6))
        Beams(f);
    if (f.FrameBegins(0, 17))
        f.ay = 0.4f;
}

// Before the step: a ball every sixth frame from the frame after 7 while any are left.
void ThrowBalls(Ombrel& f) {
    if (f.actionCounters[0] != 1)
        return;
    if (f.actionCounters[2] % 6 == 0 && f.actionCounters[1] > 0) {
        const int8_t level = f.skillLevels[9];
        const float hops = level >= 4 ? 4.0f : level >= 2 ? 3.0f : 2.0f;
        const float along = static_cast<float>(RandomInt(30)) * 0.1f + 7.0f;
        const float up = static_cast<float>(RandomInt(30)) * 0.1f + 10.0f;
        f.SpawnObject(kBall, f.AheadX(54.0f), f.y + 162.0f, f.direction, 1, along, up, 1.0f, hops);
        --f.actionCounters[1];
        f.hitResult = 1;
    }
    ++f.actionCounters[2];
}

// 530, 531
void UpdateBalls(Ombrel& f) {
    f.CheckGroundLost();
    ThrowBalls(f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(7)) {
        f.PaySkill();
        f.PlayCharacterSE(19);
        f.actionCounters[0] = 1;
        f.actionCounters[1] = static_cast<int16_t>((f.action == 530 ? 3 : 4) + (f.skillLevels[9] >= 3 ? 1 : 0));
    }
}

}  // namespace

void Ombrel::UpdateSkillSlot1() {
    switch (action) {
        case 522:
        case 523:
            UpdateAirBeams(*this);
            return;
        case 530:
        case 531:
            UpdateBalls(*this);
            return;
        default:
            UpdateGroundCast(*this);
            return;
    }
}
