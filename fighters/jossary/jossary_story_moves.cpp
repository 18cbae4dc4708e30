// Jossary's story moves, started by her story computer player: the story dash 707 and jump 708
// (their speeds set by the player beforehand), the rush 710, the leap 711, the multi-hit rush 712,
// the airborne and ground bursts 720 and 721, and the opening 770 that declares her story card.
//
// The four attacks share an opening: colour pieces 970 converge on her while sequence 0 runs and
// the first frames of sequence 1 (which lasts actionCounters[0] frames, set by the difficulty
// table as sequence 1 begins). What each attack reads of the difficulty (the battle's computer
// difficulty 0..3) is in the tables below; a row's hitCount of -1 leaves the count as it was.
//
// Registers: actionCounters[0] the opening's length, [1] a count of objects or the burst's
// interval, [2] a speed range or the objects per burst, [3] the burst's length or 710's frames at
// its lowest speed, [4] 712's frames after a contact or the burst's extra frames; actionValues[0]
// a speed or the spread, [1] a spread or base speed, [2] a base speed or kind, [3] the spread's cap.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighters/jossary/jossary.h"
#include "fighters/jossary/jossary_ids.h"

namespace {

constexpr int16_t kStoryDash = 707;
constexpr int16_t kStoryJump = 708;
constexpr int16_t kRush = 710;
constexpr int16_t kLeap = 711;
constexpr int16_t kMultiRush = 712;
constexpr int16_t kAirBurst = 720;
constexpr int16_t kGroundBurst = 721;

constexpr int32_t kDashBurstFront = 125;
constexpr int32_t kDashBurstBack = 126;
constexpr int32_t kRushFlash = 127;
constexpr int16_t kVolley = 900;
constexpr int16_t kRushGlow = 901;
constexpr int16_t kRushShapes = 902;
constexpr int16_t kFallingShot = 910;
constexpr int16_t kConverging = 970;
constexpr int16_t kCardRing = 855;

// One difficulty row of an attack: what sequence 1 (711: sequence 5) sets.
struct AttackRow {
    int16_t opening;  // actionCounters[0]
    int16_t hits;     // hitCount, -1: unchanged
    float value0;
    int16_t counter1;
    float value1;
    float value2;
    int16_t counter2;
};

constexpr AttackRow kRushRows[4] = {
    {150, -1, 25.0f, 10, 25.0f, 10.0f, 30},
    {120, 1, 25.0f, 15, 30.0f, 8.0f, 70},
    {90, 1, 30.0f, 20, 37.5f, 6.0f, 115},
    {60, 1, 30.0f, 30, 50.0f, 4.0f, 160},
};
constexpr AttackRow kLeapRows[4] = {
    {40, -1, 15.0f, 15, 30.0f, 10.0f, 30},
    {30, 1, 20.0f, 20, 35.0f, 8.0f, 70},
    {20, 1, 20.0f, 27, 40.0f, 5.0f, 150},
    {10, 1, 30.0f, 35, 45.0f, 3.0f, 220},
};
// 712: value0 the rush speed, value2 the kind of its glow 901.
constexpr AttackRow kMultiRushRows[4] = {
    {120, 4, 15.0f, 0, 4.0f, 1.0f, 0},
    {90, 5, 25.0f, 0, 4.0f, 1.0f, 0},
    {60, 6, 30.0f, 5, 20.0f, 2.0f, 0},
    {60, 7, 30.0f, 2, 40.0f, 3.0f, 0},
};

void ApplyRow(Jossary& f, const AttackRow& row) {
    f.actionCounters[0] = row.opening;
    if (row.hits >= 0)
        f.hitCounter = row.hits;
    f.actionValues[0] = row.value0;
    f.actionCounters[1] = row.counter1;
    f.actionValues[1] = row.value1;
    f.actionValues[2] = row.value2;
    f.actionCounters[2] = row.counter2;
}

struct BurstRow {
    int16_t opening;
    int16_t interval;
    int16_t perBurst;
    int16_t length;
    int16_t extraAir;
    int16_t extraGround;
    float spread;
    float baseSpeed;
    float speedRange;
    float spreadCap;
};

constexpr BurstRow kBurstRows[4] = {
    {75, 4, 2, 180, 0, 90, 20.0f, 6.0f, 20.0f, 45.0f},
    {60, 3, 2, 210, 0, 90, 25.0f, 5.0f, 40.0f, 75.0f},
    {45, 3, 2, 210, 0, 60, 30.0f, 4.0f, 60.0f, 90.0f},
    {45, 3, 3, 240, 0, 60, 35.0f, 3.0f, 80.0f, 120.0f},
};

void ApplyBurstRow(Jossary& f) {
    const BurstRow& row = kBurstRows[StoryDifficulty()];
    f.actionCounters[0] = row.opening;
    f.actionCounters[1] = row.interval;
    f.actionCounters[2] = row.perBurst;
    f.actionCounters[3] = row.length;
    f.actionCounters[4] = f.action == kAirBurst ? row.extraAir : row.extraGround;
    f.actionValues[0] = row.spread;
    f.actionValues[1] = row.baseSpeed;
    f.actionValues[2] = row.speedRange;
    f.actionValues[3] = row.spreadCap;
}

// A point at angle a (degrees) and distance d from her effect point.
void SpawnAroundEffectPoint(Jossary& f, int16_t object, float a, float d, float p0, float p1, float p2) {
    const float atX = f.AheadX(CosDeg(-a) * d + static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
    const float atY = f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint)) + SinDeg(-a) * d;
    f.SpawnObject(object, atX, atY, f.direction, 1, p0, p1, p2);
}

// A colour piece 970 somewhere around her, converging on her effect point.
void SpawnConverging(Jossary& f) {
    const auto a = static_cast<float>(RandomInt(360));
    const auto d = static_cast<float>(RandomInt(400)) + 200.0f;
    const float kind = RandomInt(100) >= 50 ? 1.0f : 0.0f;
    SpawnAroundEffectPoint(f, kConverging, a, d, a, d, kind);
}

// The opening every attack shares; true when the update ends here (the opening just ended and she
// turned to the opponent).
bool RunOpening(Jossary& f) {
    const int32_t frames = f.sequenceElapsed;
    if (f.sequenceIndex == 0) {
        if (frames % 2 == 0)
            SpawnConverging(f);
        return false;
    }
    if (f.sequenceIndex != 1)
        return false;
    if (frames % 2 == 0 && frames <= f.actionCounters[0] - 30)
        SpawnConverging(f);
    if (frames < f.actionCounters[0])
        return false;
    f.NextSequence();
    if (f.action == kRush || f.action == kLeap || f.action == kMultiRush) {
        f.TurnTowardOpponent();
        return true;
    }
    return false;
}

// A landing in an airborne sequence: the motion cleared, on the floor, into `sequence`.
bool Lands(Jossary& f, int16_t sequence) {
    if (!f.HasLanded())
        return false;
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.SetSequence(sequence);
    return true;
}

// The falls of the airborne sequences: gravity, and on landing into `landing`.
void Fall(Jossary& f, int16_t landing) {
    f.vy -= f.ay;
    Lands(f, landing);
}

// ---- 707, 708 ----

void UpdateStoryDash(Jossary& f) {
    f.CheckGroundLost();
    if (f.vx > 12.0f)
        f.vx = std::max(12.0f, f.vx - 0.5f);
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = 15.0f;
        f.SpawnEffect(kDashBurstFront, f.AheadX(80.0f), f.y + 80.0f, f.direction, 1);
        f.SpawnEffect(kDashBurstBack, f.x, f.y + 80.0f, f.direction, 1);
        f.PlaySE(31);
    }
    if (f.sequenceIndex == 1) {
        f.RaiseDashDustEvery5(kTrail, false);
        if (f.storyMoveFrames <= 0.0f)
            f.NextSequence();
        else
            f.storyMoveFrames -= 1.0f;
    } else if (f.sequenceIndex == 2) {
        f.SlowBy(0.5f);
    }
}

void UpdateStoryJump(Jossary& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 3)
        f.CheckGroundLost();
    if (s == 3)
        f.vx = std::min(0.0f, f.vx + 2.0f);
    if (!f.IsGrounded())
        f.RaiseDashDustEvery5(kTrail, true);
    if (s <= 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(3);
        }
    }
    if (f.StepAnimation()) {
        f.ClearMotion();
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.vx = f.storyJump[0];
        f.vy = f.storyJump[1];
        f.ay = f.storyJump[2];
        f.SpawnEffect(kDashBurstFront, f.x, f.y + 80.0f, -f.direction, 1);
        f.SpawnEffect(kDashBurstBack, f.x, f.y + 80.0f, -f.direction, 1);
        f.PlaySE(31);
    }
}

// ---- 710, 711: the sprays of volley shots ----

// actionCounters[1] volley shots 900 at her effect point, fanned round `base` by the row's spread;
// the first two cells of the last one.
void Spray(Jossary& f, float base, float cells[2]) {
    const auto spread = static_cast<uint32_t>(2 * TruncToInt(f.actionValues[1]));
    for (int i = 0; i < f.actionCounters[1]; ++i) {
        const auto r = static_cast<float>(RandomInt(spread));
        const float speed = static_cast<float>(RandomInt(static_cast<uint32_t>(f.actionCounters[2]))) * 0.1f +
                            f.actionValues[2];
        cells[0] = r + base - f.actionValues[1];
        cells[1] = speed;
        f.SpawnObject(kVolley, f.EffectPointX(), f.EffectPointY(), f.direction, 1, cells[0], cells[1],
                      static_cast<float>(i % 7 + 5));
    }
}

void UpdateStoryRush(Jossary& f) {
    const int16_t s = f.sequenceIndex;
    if (s <= 2 || s == 6)
        f.CheckGroundLost();
    else
        Fall(f, 6);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        const int32_t level = StoryDifficulty();
        ApplyRow(f, kRushRows[level]);
        if (level >= 2) {
            f.ShakeCamera(10.0f);
            f.PlayCharacterSE(15);
            f.SpawnObject(kRushShapes, f.AheadX(79.0f), f.y, f.direction, kBehind, 0.0f, 0.0f,
                          level == 3 ? 1.0f : 0.0f);
        } else {
            f.SpawnEffect(kQuake, f.AheadX(76.0f), f.y, f.direction, -1);
            f.ShakeCamera(5.0f);
            f.PlayCharacterSE(15);
        }
    }
    if (RunOpening(f))
        return;
    if (f.SequenceBegins(3)) {
        f.PlayCharacterSE(20);
        f.SetVelocityByAngle(-25.0f, f.actionValues[0]);
        float last[2] = {0.0f, 0.0f};
        Spray(f, -25.0f, last);
        f.SpawnObject(kVolley, f.x, f.y, f.direction, 1, last[0], last[1], 3.0f);
        f.SpawnObject(kVolley, f.x, f.y, f.direction, 1, last[0], last[1], 4.0f);
        for (int i = 0; i < 30; ++i) {
            const float a = 12.0f * static_cast<float>(i);
            f.SpawnObject(kCardRing, f.EffectPointX(), f.EffectPointY(), f.direction,
                          SinDeg(a) >= 0.0f ? kBehind : uint8_t{1}, a, 40.0f, 4.0f);
        }
        f.SpawnEffect(kRushFlash, f.x, f.y, f.direction, -1);
        // Her frames at the lowest speed count from 0 (the move sets no start of its own).
        f.actionCounters[3] = 0;
    }
    if (f.sequenceIndex == 3) {
        f.actionValues[0] = std::max(5.0f, f.actionValues[0] - 0.75f);
        f.SetVelocityByAngle(-25.0f, f.actionValues[0]);
        if (f.actionValues[0] <= 5.0f) {
            ++f.actionCounters[3];
            f.hitCounter = 0;
        }
        if (f.actionCounters[3] >= 60) {
            f.ay = 0.5f;
            f.NextSequence();
        }
    }
}

void UpdateLeap(Jossary& f) {
    const int16_t s = f.sequenceIndex;
    if (s <= 1 || s == 6)
        f.CheckGroundLost();
    else
        Fall(f, 6);
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (RunOpening(f))
        return;
    if (f.FrameBegins(2, 2)) {
        f.PlayCharacterSE(9);
        const auto drift = static_cast<float>(RandomInt(50)) * 0.1f;
        const float toward = f.target != nullptr ? (f.target->x - f.x) * static_cast<float>(f.direction) / 100.0f : 0.0f;
        const bool short_hop = RandomInt(100) < 51;
        f.vx = short_hop ? 2.0f : drift + toward;
        f.vy = 22.5f;
        f.ay = 0.75f;
        f.SpawnObject(kVolley, f.EffectPointX(), f.EffectPointY(), f.direction, 1, 0.0f, 0.0f, 1.0f);
    }
    if (f.sequenceIndex == 3 && f.vy < 0.0f) {
        f.PlayCharacterSE(10);
        f.NextSequence();
    }
    if (f.SequenceBegins(5)) {
        ApplyRow(f, kLeapRows[StoryDifficulty()]);
        float last[2] = {0.0f, 0.0f};
        Spray(f, 45.0f, last);
    }
}

// ---- 712 ----

void UpdateMultiRush(Jossary& f) {
    if (f.sequenceIndex == 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(4);
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        ApplyRow(f, kMultiRushRows[StoryDifficulty()]);
    if (RunOpening(f))
        return;
    if (f.FrameBegins(2, 2)) {
        const float cells[] = {0.0f, 0.0f, 0.0f, f.actionValues[2]};
        f.SpawnObject(kRushGlow, f.EffectPointX(), f.EffectPointY(), f.direction, 1, cells, 4);
    }
    if (f.SequenceBegins(3)) {
        f.PlayCharacterSE(6);
        f.vx = f.actionValues[0];
        f.vy = 4.0f;
        f.ay = 0.4f;
        f.SpawnObject(kRushGlow, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 9.0f);
        f.SpawnEffect(kRushFlash, f.x, f.y, f.direction, -1);
    }
    if (f.sequenceIndex == 3 && f.hitResult != 0 && ++f.actionCounters[4] >= 4) {
        f.actionCounters[4] = 0;
        f.hitResult = 0;
    }
    if (f.sequenceIndex == 4)
        f.SlowBy(1.0f);
}

// ---- 720, 721 ----

// A falling shot 910 at angle a and speed s from her effect point, drawn a, s, then its kind.
void DropShot(Jossary& f, float a, float s) {
    const auto kind = static_cast<float>(RandomInt(7));
    SpawnAroundEffectPoint(f, kFallingShot, a, s * 8.0f, a, s, kind);
}

// The ring of 30 that closes the burst: angles 12 apart with a draw of 6, speeds from a draw.
void DropRing(Jossary& f, uint32_t speedRange, float baseSpeed) {
    for (int i = 0; i < 30; ++i) {
        const float a = static_cast<float>(RandomInt(6)) + 12.0f * static_cast<float>(i);
        const float s = static_cast<float>(RandomInt(speedRange)) * 0.1f + baseSpeed;
        SpawnAroundEffectPoint(f, kFallingShot, a, s * 8.0f, a, s, static_cast<float>(i % 7));
    }
}

void UpdateStoryBurst(Jossary& f) {
    const bool air = f.action == kAirBurst;
    const int16_t s = f.sequenceIndex;
    if (!air) {
        f.CheckGroundLost();
    } else if (s <= 2 || s == 6) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (s < 4)
            f.vy = std::max(f.vy, 1.0f);
        Lands(f, 6);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        ApplyBurstRow(f);
    if (RunOpening(f))
        return;
    if (f.SequenceBegins(3)) {
        f.TurnTowardOpponent();
        f.PlayCharacterSE(102);
        f.vx = static_cast<float>(RandomInt(air ? 30 : 50)) * 0.1f + 2.0f;
        if (air) {
            f.vy = 7.5f;
            f.ay = 0.5f;
        }
    }
    if (f.sequenceIndex == 3) {
        const int8_t wall = f.GetWallSide();
        if ((wall > 0 && f.vx * static_cast<float>(f.direction) > 0.0f) ||
            (wall < 0 && f.vx * static_cast<float>(f.direction) < 0.0f))
            f.vx = -f.vx;
        f.actionValues[0] = std::min(f.actionValues[0] + 1.0f, f.actionValues[3]);
        const int32_t frames = f.sequenceElapsed;
        if (frames <= f.actionCounters[3] && f.actionCounters[1] > 0 && frames % f.actionCounters[1] == 0) {
            for (int i = 0; i < f.actionCounters[2]; ++i) {
                const float spread = f.actionValues[0];
                const float a = static_cast<float>(RandomInt(static_cast<uint32_t>(2 * TruncToInt(spread)))) - spread +
                                (air ? 90.0f : -90.0f);
                const float speed = static_cast<float>(RandomInt(static_cast<uint32_t>(TruncToInt(f.actionValues[2])))) *
                                        0.1f +
                                    f.actionValues[1];
                DropShot(f, a, speed);
            }
        }
        if (frames == f.actionCounters[3]) {
            const int32_t level = StoryDifficulty();
            if (level == 3)
                DropRing(f, 20, 2.0f);
            if (level >= 2)
                DropRing(f, 45, 9.0f);
        }
        if (frames >= f.actionCounters[3] + f.actionCounters[4]) {
            f.NextSequence();
            f.ay = 0.15f;
        }
    }
    if (!air && f.sequenceIndex == 4)
        f.vx = f.vx > 0.0f ? std::max(0.0f, f.vx - 0.25f) : std::min(0.0f, f.vx + 0.25f);
}

// ---- 770 ----

void UpdateOpening(Jossary& f) {
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 3)) {
        f.DeclareStoryCardWithGauge(kSpellPicture);
        f.storyEngaged = 1;
    }
}

}  // namespace


bool Jossary::StartStoryMoveValues() {
    switch (action) {
        case kLeap:
            // Her opening's length before the leap: the row's, as the move itself sets none.
            actionCounters[0] = kLeapRows[StoryDifficulty()].opening;
            [[fallthrough]];
        case kRush:
        case kAirBurst:
        case kGroundBurst:
            hitResult = 0;
            ClearMotion();
            hitCounter = 0;
            return true;
        case kMultiRush:
            ClearMotion();
            hitResult = 0;
            dashMomentum = 0;
            actionCounters[4] = 0;
            return true;
        default:
            return false;
    }
}

bool Jossary::UpdateStoryMove() {
    switch (action) {
        case kStoryDash:
            UpdateStoryDash(*this);
            return true;
        case kStoryJump:
            UpdateStoryJump(*this);
            return true;
        case kRush:
            UpdateStoryRush(*this);
            return true;
        case kLeap:
            UpdateLeap(*this);
            return true;
        case kMultiRush:
            UpdateMultiRush(*this);
            return true;
        case kAirBurst:
        case kGroundBurst:
            UpdateStoryBurst(*this);
            return true;
        case kOpening:
            UpdateOpening(*this);
            return true;
        default:
            return false;
    }
}
