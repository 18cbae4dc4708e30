// Tundrel's story giant form 730 (story cards 8..11): he grows (sequence 0) and then stands (1),
// walks (2), jumps (3 its start, 4 rising, 5 falling, 6 landing) and strikes with the wave 7, the
// ground wave 8 and the bombardment 9, or from the air 10 (11 its landing) and 12 (13 its landing);
// 14 shrinks him. His story computer player steers him between them by setting the sequences; the
// strikes throw the debris 920 and, by the difficulty, the homing shock waves 921.
//
// Fields: actionValues[0] the part of the growth still to come, then the jump's way (+1 forward,
// -1 back, 0 up).
#include <algorithm>

#include "engine/util/random.h"
#include "fighter/button_taken.h"
#include "fighter/difficulty_table.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

// The stamps' debris and the ground waves fall in front or behind by their angle, the last piece's
// side kept in actionCounters[0].
constexpr Tundrel::Ring kStompDebris{kGiantDebris, 8, -20, 45, 40, 30, 0, 2.0f};
// The wave's debris far ahead stays in front of him whatever its angle.
constexpr Tundrel::Ring kWaveDebris{kGiantDebris, 8, -20, 45, 40, 30, 0, 2.0f, false};
// The footfalls' debris stays in front of him whatever its angle.
constexpr Tundrel::Ring kStepDebris{kGiantDebris, 6, -20, 60, 40, 20, 0, 2.0f, false};
constexpr Tundrel::Ring kGroundWaves{kGroundWave, 8, -20, 45, 40, 30, 0, 2.0f};

int32_t Difficulty() {
    return BattleStateInstance.difficulty;
}

void Arm(Tundrel& f) {
    f.hitCounter = 1;
    f.hitResult = 0;
}

void Fall(Tundrel& f) {
    f.ClearMotion();
    f.SetSequence(5);
}

void Land(Tundrel& f, int16_t sequence) {
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.SetSequence(sequence);
}

void Stomp(Tundrel& f) {
    Arm(f);
    f.PlayCharacterSE(kVoiceStomp);
    f.ShakeCamera(10.0f);
    f.actionCounters[0] = f.ThrowRing(kStompDebris, 0.0f, 0.0f);
}

// Sequence 1. True when the frame's code ends here.
bool Stand(Tundrel& f) {
    f.vx = 0.0f;
    if (f.GiantOffTheFloor()) {
        Fall(f);
        return true;
    }
    f.y = f.GetFloorHeight();
    constexpr int16_t kStrikes[3] = {7, 8, 9};
    for (int button = 0; button < 3; ++button) {
        if (ButtonTaken(f, button)) {
            f.SetSequence(kStrikes[button]);
            return true;
        }
    }
    if (f.fighterCounters[4] == 3) {
        f.TurnTowardOpponent();
        f.vx = 4.0f;
        f.SetSequence(2);
        return true;
    }
    if (f.stickY < 0) {
        f.vx = f.vy = 0.0f;
        const int32_t forward = f.stickX * f.direction;
        f.actionValues[0] = forward > 0 ? 1.0f : forward < 0 ? -1.0f : 0.0f;
        f.SetSequence(3);
        return true;
    }
    return false;
}

void Walk(Tundrel& f) {
    static constexpr float kSpeeds[4] = {3.0f, 4.0f, 4.5f, 5.0f};
    if (const float* speed = ByDifficulty(kSpeeds))
        f.vx = *speed;
    const int8_t wall = f.GetWallSide();
    if (wall == 1 && f.direction < 0)
        f.direction = 1;
    else if (wall == -1 && f.direction > 0)
        f.direction = -1;
}

// Before the animation step; true when the frame's code ends here.
bool BeforeStep(Tundrel& f) {
    switch (f.sequenceIndex) {
        case 0:
            if (f.frameIndex >= 6 && f.frameIndex <= 15) {
                f.pivotOffsetX = 0.0f;
                f.pivotOffsetY = 0.0f;
                f.scaleX = f.scaleY = 3.0f - f.actionValues[0];
                f.actionValues[0] *= 0.75f;
            }
            return false;
        case 1:
            return Stand(f);
        case 2:
            Walk(f);
            return false;
        case 4:
        case 5:
            f.vy -= f.ay;
            if (!f.HasLanded())
                return false;
            Land(f, 6);
            Stomp(f);
            return true;
        case 6:
        case 7:
        case 8:
        case 9:
        case 11:
        case 13:
            if (!f.GiantOffTheFloor())
                return false;
            Fall(f);
            return true;
        case 10:
            f.vy -= f.ay;
            if (!f.HasLanded())
                return false;
            Land(f, 11);
            return true;
        case 12:
            f.vy -= f.ay;
            if (f.HasLanded()) {
                Land(f, 13);
                Stomp(f);
            }
            return false;
        case 14:
            return f.ShrinkGiant();
        default:
            return false;
    }
}

// The jump's start: up and toward the opponent, as far as the difficulty lets him.
void TakeOff(Tundrel& f) {
    static constexpr float kFarthest[4] = {6.0f, 8.0f, 10.0f, 12.0f};
    f.vy = 15.0f;
    f.ay = 0.5f;
    const float toward = f.target != nullptr ? static_cast<float>(f.direction) * (f.target->x - f.x) / 60.0f : 0.0f;
    f.vx = std::clamp(toward, 0.0f, AtDifficulty(kFarthest));
    f.actionCounters[0] = f.ThrowRing(kStompDebris, 0.0f, 0.0f);
}

// The aims of the homing shock waves after the first: c - 0..n-1 (the wave 7) or 0..n-1 + c (the
// bombardment 9), wider at difficulty 3.
struct WaveAims {
    float first;
    int32_t c, wideC;
    uint32_t n, wideN;
    bool drawAdded;
};
constexpr WaveAims kWaveAims{0.0f, 15, 35, 30, 70, false};
constexpr WaveAims kBombardmentAims{-65.0f, -80, -100, 30, 70, true};

// One homing shock wave from difficulty 1, ten more at 2 and twenty more at 3.
void ShockWaves(Tundrel& f, const WaveAims& aims) {
    const int32_t level = Difficulty();
    if (level < 1 || level > 3)
        return;
    const float atX = f.AheadX(420.0f);
    const float atY = f.y + 200.0f;
    f.SpawnObject(kHomingWave, atX, atY, f.direction, 1, aims.first, 20.0f, 0.0f, 180.0f);
    const int more = level == 2 ? 10 : level == 3 ? 20 : 0;
    const int32_t c = level == 3 ? aims.wideC : aims.c;
    const uint32_t n = level == 3 ? aims.wideN : aims.n;
    for (int i = 0; i < more; ++i) {
        const int32_t drawn = RandomSigned(n);
        const auto angle = static_cast<float>(aims.drawAdded ? drawn + c : c - drawn);
        const float speed = static_cast<float>(RandomSigned(60)) * 0.1f + 6.0f;
        f.SpawnObject(kHomingWave, atX, atY, f.direction, 1, angle, speed, 4.0f, 0.0f);
    }
}

// The events on the first tick of a frame.
void Events(Tundrel& f) {
    if (f.FrameBegins(0, 6)) {
        f.SpawnObject(kGiantDebris, f.x, f.y, f.direction, 255, 0.0f, 0.0f, 0.0f);
        f.actionCounters[0] = f.ThrowRing(kStompDebris, 40.0f, 0.0f);
        f.PlayCharacterSE(kVoiceGrow);
    }
    if (f.FrameBegins(0, 16))
        f.scaleX = f.scaleY = 1.0f;
    if (f.FrameBegins(2, 2) || f.FrameBegins(2, 6))
        Arm(f);
    if (f.FrameBegins(2, 3) || f.FrameBegins(2, 7)) {
        f.PlayCharacterSE(kVoiceStep);
        f.ShakeCamera(2.0f);
        f.ThrowRing(kStepDebris, 70.0f, 0.0f);
    }
    if (f.FrameBegins(7, 10)) {
        Arm(f);
        f.PlayCharacterSE(kVoiceGiantSwing);
        f.ShakeCamera(10.0f);
        f.ThrowRing(kWaveDebris, 420.0f, 0.0f);
        ShockWaves(f, kWaveAims);
    }
    if (f.FrameBegins(8, 6)) {
        Arm(f);
        f.PlayCharacterSE(kVoiceStomp);
        f.ShakeCamera(10.0f);
        f.actionCounters[0] = f.ThrowRing(kGroundWaves, 310.0f, 0.0f);
    }
    if (f.FrameBegins(9, 7)) {
        Arm(f);
        f.PlayCharacterSE(kVoiceGiantSwing);
        f.ShakeCamera(10.0f);
        f.actionCounters[0] = f.ThrowRing(kGroundWaves, 240.0f, 0.0f);
        ShockWaves(f, kBombardmentAims);
    }
    if (f.FrameBegins(10, 4)) {
        Arm(f);
        f.PlayCharacterSE(kVoiceGiantSwing);
    }
}

}  // namespace

void Tundrel::UpdateStoryGiant() {
    if (BeforeStep(*this))
        return;
    if (StepAnimation()) {
        SetAction(kActionStoryIdle);
        scaleX = scaleY = 1.0f;
        return;
    }
    if (SequenceBegins(1))
        scaleX = scaleY = 1.0f;
    if (SequenceBegins(4))
        TakeOff(*this);
    for (const int16_t s : {7, 8, 9, 10, 12, 14}) {
        if (SequenceBegins(s)) {
            SetSequence(1);
            return;
        }
    }
    Events(*this);
}
