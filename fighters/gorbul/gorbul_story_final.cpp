// Gorbul's final story phase (the last cards 16..19): a cycle of leaps and meteor rains in three
// tiers, the leap 750 and the rain 751 at first, 752 / 753 once his life falls below two thirds,
// 754 / 755 below one third (a leap moves up a tier as it takes off, never down); every attack that
// ends with ten seconds or less on the minute of the final entrance goes into the time-out 756,
// which rains rocks until the minute has run out and then knocks the opponent out: he must be
// beaten within the minute.
//
// Fields of the rains, set as their gathering's second sequence begins: actionCounters[0] the
// gathering's frames, [1] the rain's frames, [2] its spread; actionValues[2] the drops left.

#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"
#include "game/music_front.h"

using namespace gorbul_ids;
using shared_objects::DiceF;

namespace {

constexpr int16_t kTimeOut = 756;
constexpr int16_t kLeapWave = 940;
constexpr int16_t kRisingRocks = 943;
constexpr int16_t kFinalFlash = 944;
constexpr int16_t kScreenFade = 1250;
constexpr int16_t kLastSeconds = 10;
constexpr float kMiddleLeft = 400.0f;
constexpr float kMiddleRight = 880.0f;
constexpr float kSecondTier = 0.66f;
constexpr float kThirdTier = 0.33f;

struct CycleRow {
    int16_t action;
    int16_t next;        // what follows it with time left
    int16_t rainObject;  // a rain's meteors
    int32_t rainSound;   // a rain's voice as it begins
};
constexpr CycleRow kCycle[] = {
    {750, 751, 0, 0}, {751, 750, 940, 9}, {752, 753, 0, 0}, {753, 752, 941, 10}, {754, 755, 0, 0}, {755, 754, 942, 11},
};

const CycleRow& RowOf(int16_t action) {
    for (const CycleRow& row : kCycle)
        if (row.action == action)
            return row;
    return kCycle[0];
}

bool TimeRunsOut(const Gorbul& f) {
    return f.counterDisplayValue <= kLastSeconds;
}

// An attack of the cycle has run through: the time-out when the minute runs out, else the next.
void EndOfAttack(Gorbul& f) {
    if (TimeRunsOut(f)) {
        if (f.action == 751) {
            f.SpawnObject(kFinalFlash, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 1.0f);
            f.PlayCharacterSE(6);
        }
        f.SetAction(kTimeOut);
        return;
    }
    const int16_t next = RowOf(f.action).next;
    f.SetAction(next);
    if (next == 751)
        f.TurnTowardOpponent();
}

// ---- 750, 752, 754 ----

// The leap's launch toward the middle of the stage: from within it a drift of 3 - 0..5.9 along his
// facing, from outside it 2 + 0..3.9 toward the middle, turned to the opponent first. The middle
// "between 400 and 880" is taken with both ends in it.
void Launch(Gorbul& f) {
    f.vy = DiceF(30) * 0.1f + 10.0f;
    if (f.x >= kMiddleLeft && f.x <= kMiddleRight) {
        f.vx = 3.0f - DiceF(60) * 0.1f;
        return;
    }
    f.TurnTowardOpponent();
    const float speed = 2.0f + DiceF(40) * 0.1f;
    const bool facesMiddle = (f.x < kMiddleLeft) == (f.direction > 0);
    f.vx = facesMiddle ? speed : -speed;
}

// A leap that takes off below the tier's share of life moves up a tier, keeping its launch.
void MovesUpATier(Gorbul& f) {
    const float share = f.maxLife > 0 ? static_cast<float>(f.life) / static_cast<float>(f.maxLife) : 1.0f;
    int16_t next = 0;
    float flashLook = 0.0f;
    if (f.action == 750 && share < kSecondTier) {
        next = 752;
    } else if (f.action == 752 && share < kThirdTier) {
        next = 754;
        flashLook = 1.0f;
    } else {
        return;
    }
    const float vx = f.vx;
    const float vy = f.vy;
    f.SetActionSequence(next, 1);
    f.vx = vx;
    f.vy = vy;
    f.SpawnObject(kFinalFlash, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, flashLook);
    f.PlayCharacterSE(6);
    f.RingBurst(21, 18, 50, 20.0f);
}

void UpdateFinalLeap(Gorbul& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 1 || s == 2) {
        f.vy -= 0.3f;
        if (f.HasLanded()) {
            f.hitResult = 0;
            f.hitCounter = 1;
            f.SlamLands(kLeapWave);
            f.DebrisB(kLeapWave, 12);
            f.SetSequence(3);
            f.ShakeCamera(10.0f);
        }
    }
    if (f.StepAnimation()) {
        EndOfAttack(f);
        return;
    }
    if (f.SequenceBegins(1)) {
        Launch(f);
        MovesUpATier(f);  // the new tier's leap gathers on this frame too
    }
    if (f.sequenceIndex <= 2)
        f.GatherOnEvenFrames();
}

// ---- 751, 753, 755 ----

struct RainRow {
    int16_t gather;
    int16_t length;
    float drops;
    int16_t spread;
};
constexpr RainRow kRain[4] = {
    {150, 300, 10.0f, 150}, {120, 270, 16.0f, 200}, {120, 240, 22.0f, 300}, {90, 210, 30.0f, 400}};

// One meteor thrown up out of the ground about him, two sparks (debris 971) and a small shake.
void Drop(Gorbul& f, int16_t meteor) {
    const float look = DiceF(100) >= 50.0f ? 5.0f : 4.0f;
    const auto spread = static_cast<uint32_t>(f.actionCounters[2]);
    const float offset = static_cast<float>(f.actionCounters[2]) - 2.0f * DiceF(spread);
    f.SpawnObject(meteor, f.x + offset, f.y - 100.0f, f.direction, kLayerFront, -90.0f, 40.0f, look);
    f.actionValues[2] -= 1.0f;
    for (int i = 0; i < 2; ++i) {
        const float angle = DiceF(360);
        const float speed = DiceF(50) * 0.1f + 15.0f;
        f.SpawnObject(kDebris, f.AheadX(100.0f * CosDeg(-angle)), f.y + 20.0f * SinDeg(-angle), f.direction,
                      kLayerFront, angle, speed, 0.0f);
    }
    f.ShakeCamera(3.0f);
}

void UpdateRain(Gorbul& f) {
    const CycleRow& cycle = RowOf(f.action);
    if (f.StepAnimation()) {
        EndOfAttack(f);
        return;
    }
    if (f.SequenceBegins(1)) {
        const RainRow& row = AtDifficulty(kRain);
        f.actionCounters[0] = row.gather;
        f.actionCounters[1] = row.length;
        f.actionValues[2] = row.drops;
        f.actionCounters[2] = row.spread;
    }
    if (f.SequenceBegins(3)) {
        f.ShakeCamera(15.0f);
        f.PlayCharacterSE(cycle.rainSound);
    }
    const int32_t t = f.sequenceElapsed;
    if (f.sequenceIndex == 0) {
        f.GatherOnEvenFrames();
    } else if (f.sequenceIndex == 1) {
        f.GatherOnEvenFrames();
        if (t >= f.actionCounters[0])
            f.NextSequence();
    } else if (f.sequenceIndex == 3) {
        if (t % 6 == 0 && f.actionValues[2] > 0.0f)
            Drop(f, cycle.rainObject);
        if (t >= f.actionCounters[1])
            f.NextSequence();
    }
}

// ---- 756 ----

void FallingRocks(Gorbul& f) {
    f.ShakeCamera(2.0f);
    for (int i = 0; i < 12; ++i) {
        const float angle = -10.0f - DiceF(160);
        const float speed = DiceF(50) * 0.1f + 4.0f;
        const float look = DiceF(100) >= 50.0f ? 3.0f : 2.0f;
        const float atX = f.x + 400.0f - DiceF(800);
        f.SpawnObject(kLeapWave, atX, f.y + 20.0f * SinDeg(-angle), f.direction, kLayerFront, angle, speed, look);
    }
}

// The minute is over: the screen fades out, the music with it, and the opponent falls knocked out
// under a burst of rings and rocks.
void KnockOutOpponent(Gorbul& f) {
    f.SpawnObject(kScreenFade, 0.0f, 0.0f, 1, kLayerScreenTop, 2.0f, 0.0f, 0.0f);
    FadeBgm(3000, 0);
    if (Character* opponent = f.target) {
        opponent->roundWins = 0;
        opponent->knockedOut = 3;
        opponent->life = 0;
        opponent->knockbackX = 2.0f;
        opponent->knockbackY = 80.0f;
        opponent->SetAction(77);
        opponent->airRecoveryDelay = 6000;
    }
    f.ShakeCamera(30.0f);
    f.PlayCharacterSE(8);
    f.WavePair(kRisingRocks, f.RingBurst(20, 18, 50, 30.0f));
    for (int i = 0; i < 15; ++i) {
        const float atX = DiceF(40) + 85.0f * static_cast<float>(i);
        const float atY = f.y - DiceF(200);
        const float angle = -20.0f - DiceF(70);
        const float speed = DiceF(80) * 0.1f + 10.0f;
        const float look = DiceF(100) >= 50.0f ? 5.0f : 4.0f;
        f.SpawnObject(kShockRings, atX, atY, f.direction, kLayerFront, angle, speed, look);
    }
    // The debris of the slams that bring him in: six pieces of the first kind, twelve of the second.
    f.DebrisA(kRisingRocks, 6);
    f.DebrisB(kRisingRocks, 12);
}

void UpdateTimeOut(Gorbul& f) {
    if (f.StepAnimation()) {
        f.SetAction(752);
        return;
    }
    if (f.SequenceBegins(3))
        KnockOutOpponent(f);
    const int32_t t = f.sequenceElapsed;
    if (f.sequenceIndex == 0) {
        f.GatherOnEvenFrames();
    } else if (f.sequenceIndex == 1) {
        if (t % 180 == 0)
            f.PlayCharacterSE(7);
        if (DiceF(100) <= 10.0f)
            FallingRocks(f);
        f.GatherOnEvenFrames();
        if (f.counterDisplayValue <= 0) {
            f.storyCardDeclared = 0;
            f.NextSequence();
        }
    } else if (f.sequenceIndex == 3) {
        if (f.target != nullptr)
            f.target->hitStop = 10;
        if (t % 20 == 0) {
            f.ShakeCamera(30.0f);
            f.RingBurst();
        }
    }
}

}  // namespace

void Gorbul::UpdateFinalPhase() {
    if (action == kTimeOut)
        UpdateTimeOut(*this);
    else if (action == 750 || action == 752 || action == 754)
        UpdateFinalLeap(*this);
    else
        UpdateRain(*this);
}
