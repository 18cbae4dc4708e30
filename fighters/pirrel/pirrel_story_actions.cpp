// Pirrel's story actions: the charge across the stage on her mount 710, the ring volleys 720 and
// 721 (the latter from a hover), the spiral and tornado 730, the long barrage 740 in two phases, the
// declaration 770, the entrance pose 791, the fall 795 and the drops 797 and 798 onto their marks.
// Their patterns follow the battle's computer difficulty (0..3); another value throws nothing.
//
// Per-action registers: 710 actionCounters[0] is the command word her mount (object 900) writes
// too (1: reached the far side or ended its ride, 3: leap out), [1] the frames of the dash back
// and actionValues[0] where it was the frame before, [2] the frames waited before the second run; 740 actionCounters[1] the frames of its phase, [2] the frames to the next volley,
// [3] the volleys (and in the second phase a countdown), [4] the interval, actionValues[1] the
// turning base angle of the volleys and [0] the angle toward the opponent; 730 actionValues[0] the
// spiral's angle, which no start resets.
#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"

using shared_objects::DiceF;

namespace {

constexpr int16_t kEntranceStreak = 997;

// The 16-bit registers of the barrage run on past their range by wrapping, as its timing relies
// on.
int16_t WrappedAdd(int16_t value, int16_t delta) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint16_t>(value) + static_cast<uint16_t>(delta)));
}

// 710: the run on the mount, the second run from the far side, the leap out and the landing.
void UpdateMountCharge(Pirrel& f) {
    int16_t& command = f.actionCounters[0];
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 6)
        f.CheckGroundLost();
    if (s == 1 || s == 2) {
        if (command == 1) {
            if (f.actionCounters[2] > 60) {
                if (f.target != nullptr)
                    f.y = f.target->y;
                f.direction = static_cast<int8_t>(-f.direction);
                f.SpawnObject(kMount, 640.0f - 960.0f * static_cast<float>(f.direction), f.y, f.direction, 1, 0.0f,
                              35.0f, 0.0f);
                f.PlayCharacterSE(5);
                command = 2;
            } else {
                ++f.actionCounters[2];
            }
        }
        if (command == 3) {
            f.vx = -60.0f;
            // The wall behind her is reached, or the opponent pinned against it holds her back.
            const bool heldBack = f.actionCounters[1] > 0 && f.x == f.actionValues[0];
            f.actionValues[0] = f.x;
            ++f.actionCounters[1];
            if (f.GetWallSide() == f.direction || heldBack) {
                f.SpawnObject(kMount, f.AheadX(-300.0f), f.y + 150.0f, f.direction, 1, 0.0f, 0.0f, 5.0f);
                command = 0;
                f.SetSequence(3);
                return;
            }
        }
    }
    if (s == 3 && command == 1) {
        f.vx = 10.0f;
        f.vy = -2.0f;
        f.ay = 0.45f;
        f.SetSequence(4);
        return;
    }
    if (s == 4 || s == 5) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(6);
            f.LandSnap();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(5);
        f.SpawnObject(kMount, f.x, f.y, f.direction, 1, 0.0f, 35.0f, 0.0f);
    }
    if (f.FrameBegins(0, 2)) {
        f.SpawnObject(kShockWave, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 5.0f);
        f.SpawnObject(kShockWave, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 6.0f);
        f.SpawnShockWaveRing(8, 45.0f, 60.0f);
    }
}

// A ring of `count` arcing missiles from `first`, `step` degrees apart.
void MissileRing(Pirrel& f, int count, float first, float step, float speed, float sequence, int8_t facing) {
    for (int k = 0; k < count; ++k) {
        const float angle = first + step * static_cast<float>(k);
        f.SpawnObject(kArcingMissile, f.x, f.y + 100.0f, facing, 1, angle, speed, sequence);
    }
}

// The volley of 720 and 721: rings of arcing missiles from a random base angle, more by difficulty,
// the slower rings turned the other way.
void RingVolley(Pirrel& f) {
    const int32_t difficulty = BattleStateInstance.difficulty;
    if (difficulty >= 0 && difficulty <= 3) {
        const float base = DiceF(360);
        const auto back = static_cast<int8_t>(-f.direction);
        if (difficulty == 3) {
            MissileRing(f, 6, base, 60.0f, 10.0f, 3.0f, f.direction);
            MissileRing(f, 6, base, 60.0f, 10.0f, 0.0f, f.direction);
            MissileRing(f, 6, base + 30.0f, 60.0f, 6.0f, 0.0f, back);
        } else {
            const int count = difficulty + 3;
            const float step = 360.0f / static_cast<float>(count);
            MissileRing(f, count, base, step, 10.0f, 0.0f, f.direction);
            MissileRing(f, count, base + step / 2.0f, step, 6.0f, 0.0f, back);
        }
    }
    f.PlayCharacterSE(20);
}

// 720: the volley from the ground.
void UpdateGroundVolley(Pirrel& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(8))
        RingVolley(f);
}

// 721: up, hovering, the volley, down.
void UpdateHoverVolley(Pirrel& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 5)
        f.CheckGroundLost();
    if (s == 1 || s == 2) {
        f.vy -= f.ay;
        f.vx *= 0.98f;
        if (f.vy < 0.0f)
            f.vy = 0.0f;
    }
    if (s == 4) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(5);
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.vy = 17.5f;
        f.vx = DiceF(10) - 5.0f;
        f.ay = 0.5f;
        return;
    }
    if (f.SequenceBegins(3)) {
        f.ClearMotion();
        return;
    }
    if (f.FrameBegins(3, 8))
        RingVolley(f);
    if (f.FrameBegins(3, 15))
        f.ay = 0.5f;
}

// 730: a spiral of shock waves, then the tornado.
void UpdateSpiral(Pirrel& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 60) {
        f.NextSequence();
        return;
    }
    f.StepAnimationInto(kActionStoryIdle);
    float& angle = f.actionValues[0];
    if (f.sequenceIndex == 0 && f.frameIndex <= 4 && f.sequenceElapsed % 3 == 0) {
        angle -= 16.0f;
        if (angle <= -180.0f)
            angle += 360.0f;
        const uint8_t layer = angle >= 0.0f && angle <= 180.0f ? 1 : kLayerBehind;
        f.SpawnObject(kShockWave, f.x, f.y, f.direction, layer, angle, 15.0f, 1.0f);
    }
    if (f.FrameBegins(0, 6)) {
        f.SpawnObject(kTornado, f.AheadX(80.0f), f.y, f.direction, 1, 0.0f, 15.0f, 0.0f);
        f.PlayCharacterSE(10);
    }
}

// A bombardment object of 740 coming in from distance `far` along angle q, scattered by `spread`
// (the height's draw before the width's).
void Bombard(Pirrel& f, float far, uint32_t spread, float q, float speed, float sequence) {
    const float half = static_cast<float>(spread / 2);
    const float dy = DiceF(spread) - half;
    const float dx = DiceF(spread) - half;
    const float atX = f.x + static_cast<float>(f.direction) * far * CosDeg(180.0f - q) + dx;
    const float atY = f.y + 100.0f + far * SinDeg(180.0f - q) + dy;
    f.SpawnObject(kBombardment, atX, atY, f.direction, 1, q, speed, sequence);
}

// The angle of a heavy volley: its base or the opposite side by a draw of 100, then the jitter.
float HeavyVolleyAngle(const Pirrel& f) {
    const bool near = RandomInt(100) < 50;
    const float jitter = 0.1f * DiceF(40) - 2.0f;
    return f.actionValues[1] + (near ? 0.0f : 180.0f) + jitter;
}

// 740, sequence 1: volleys at shrinking intervals while she drifts to the centre; after ten the
// second phase.
bool RunBarrageFirstPhase(Pirrel& f) {
    int16_t* c = f.actionCounters;
    c[1] = WrappedAdd(c[1], 1);
    c[2] = WrappedAdd(c[2], -1);
    if (c[2] < 1) {
        c[4] = static_cast<int16_t>(c[4] - 5 < 10 ? 10 : c[4] - 5);
        c[2] = c[4];
        const float speed = 60.0f + DiceF(30);
        f.PlayCharacterSE(22);
        c[3] = WrappedAdd(c[3], 1);
        const float jitter = 0.1f * DiceF(40) - 2.0f;
        const float q = f.actionValues[1] + (c[3] % 2 == 0 ? 0.0f : 180.0f) + jitter;
        Bombard(f, 1680.0f, 100, q, speed, 1.0f);
        if (c[3] % 3 == 0)
            Bombard(f, 1680.0f, 300, HeavyVolleyAngle(f), 100.0f, 2.0f);
    }
    if (c[0] == 0) {
        f.vx = 0.2f * (640.0f - f.x) * static_cast<float>(f.direction);
        f.vy = 0.2f * (250.0f - f.y);
    }
    if (c[4] == 10) {
        f.NextSequence();
        c[3] = 0;
        c[4] = 60;
        return true;
    }
    return false;
}

// 740, sequence 2: she closes in on the opponent under a turning bombardment.
void RunBarrageSecondPhase(Pirrel& f) {
    constexpr float kClosingSpeed[4] = {0.75f, 0.75f, 1.0f, 1.5f};
    int16_t* c = f.actionCounters;
    const int32_t difficulty = BattleStateInstance.difficulty;
    if (c[1] % 60 == 0)
        f.PlayCharacterSE(10);
    c[1] = WrappedAdd(c[1], 1);
    c[2] = WrappedAdd(c[2], -1);
    c[3] = WrappedAdd(c[3], -1);
    if (f.target != nullptr)
        f.actionValues[0] =
            -Atan2Deg(f.target->y - f.y, (f.target->x - f.x) * static_cast<float>(f.direction));
    f.actionValues[1] += 1.0f;
    if (difficulty >= 0 && difficulty <= 3)
        f.SetVelocityByAngle(f.actionValues[0], kClosingSpeed[difficulty]);
    if (c[1] % 20 == 0) {
        const float q = f.actionValues[1] + 0.1f * DiceF(40) - 2.0f;
        const float speed = 60.0f + DiceF(30);
        Bombard(f, 1680.0f, 100, q, speed, 6.0f);
    }
    const int16_t bombPeriod = difficulty == 3 ? 180 : difficulty == 2 ? 360 : 0;
    if (bombPeriod != 0) {
        const int16_t at = static_cast<int16_t>(c[1] % bombPeriod);
        if (at == 0 || at == bombPeriod / 2) {
            f.PlayCharacterSE(0);
            const float q = f.actionValues[1] + (at == 0 ? 0.0f : 180.0f) + DiceF(30) - 15.0f;
            Bombard(f, 600.0f, 100, q, 30.0f, 9.0f);
        }
    }
    if (c[2] < 1) {
        c[2] = 10;
        f.PlayCharacterSE(22);
        const float speed = 120.0f + DiceF(30);
        Bombard(f, 1680.0f, 300, HeavyVolleyAngle(f), speed, 3.0f);
    }
    // The countdown of the heavy volley reaches 0 again only once it has wrapped round.
    if (c[3] == 0) {
        c[4] = static_cast<int16_t>(c[4] - 10 < 5 ? 5 : c[4] - 10);
        c[3] = c[4];
        const float speed = 2.0f * static_cast<float>(c[4]) + 100.0f;
        Bombard(f, 1680.0f, 300, HeavyVolleyAngle(f), speed > 180.0f ? 180.0f : speed, 2.0f);
    }
}

void UpdateBarrage(Pirrel& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 5)
        f.CheckGroundLost();
    if (s == 1 && RunBarrageFirstPhase(f))
        return;
    if (s == 2)
        RunBarrageSecondPhase(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.actionCounters[2] = 60;
        f.actionCounters[3] = 60;
        f.actionCounters[4] = 60;
        f.actionValues[1] = 0.0f;
        f.SpawnObject(kBombardment, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(kBombardment, f.x, f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 4.0f);
        f.SpawnObject(kBombardment, f.x, f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 5.0f);
        f.direction = -1;
        f.PlayCharacterSE(21);
    }
}

// 770: the head story card declared at frame 7, with full life.
void UpdateDeclaration(Pirrel& f) {
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 7))
        f.DeclareStoryCard(Pirrel::kStoryPhase);
}

// 791: the entrance pose, looping until a scenario code moves her on.
void UpdateEntrancePose(Pirrel& f) {
    f.StepAnimation();
    if (f.FrameBegins(0, 5))
        f.SpawnObject(kDust, f.x, f.y, f.direction, 1, nullptr, 0);
    if (f.SequenceBegins(1) && f.target != nullptr)
        f.direction = f.target->direction;
    if (f.SequenceBegins(2)) {
        f.SpawnObject(kEntranceStreak, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
        f.SpawnShockWaveRing(6, 30.0f, 60.0f);
        f.PlayCharacterSE(5);
    }
}

// 795: dropped in, landing into its sequence 1.
void UpdateDropIn(Pirrel& f) {
    f.LandFromScenarioDrop();
    f.StepAnimationInto(kActionStoryIdle);
}

// 797, 798: straight down onto the mark, a ring of shock waves where she lands.
void UpdateDropOntoMark(Pirrel& f, float mark, int16_t next) {
    if (f.HasLanded() && f.sequenceIndex < 2) {
        f.x = mark;
        f.ShakeCamera(5.0f);
        f.SpawnObject(kShockWave, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(15);
        f.SpawnShockWaveRing(6, 30.0f, 60.0f);
        f.SetSequence(2);
        f.LandSnap();
        return;
    }
    f.StepAnimationInto(next);
}

}  // namespace

bool Pirrel::StartStoryActionValues() {
    switch (action) {
        case 710:
        case 720:
        case 721:
        case 730:
            actionCounters[0] = actionCounters[1] = actionCounters[2] = 0;
            ClearMotion();
            return true;
        case 740:
            for (int i = 0; i < 5; ++i) {
                actionValues[i] = 0.0f;
                actionCounters[i] = 0;
            }
            ClearMotion();
            return true;
        case 791:
            ClearMotion();
            return true;
        case 797:
        case 798:
            ClearMotion();
            vx = 6.0f;
            vy = -30.0f;
            actionCounters[0] = 0;
            PlayCharacterSE(14);
            return true;
        default:
            return false;
    }
}

void Pirrel::UpdateStoryAction() {
    switch (action) {
        case 710:
            UpdateMountCharge(*this);
            return;
        case 720:
            UpdateGroundVolley(*this);
            return;
        case 721:
            UpdateHoverVolley(*this);
            return;
        case 730:
            UpdateSpiral(*this);
            return;
        case 740:
            UpdateBarrage(*this);
            return;
        case 770:
            UpdateDeclaration(*this);
            return;
        case 791:
            UpdateEntrancePose(*this);
            return;
        case 795:
            UpdateDropIn(*this);
            return;
        case 797:
            UpdateDropOntoMark(*this, 480.0f, kActionStand);
            return;
        case 798:
            UpdateDropOntoMark(*this, 800.0f, kActionStoryIdle);
            return;
        default:
            UpdateFallback();
            return;
    }
}
