// Gorbul's scripted story attacks, each gathering motes toward his body before it strikes and each
// scaled by the battle's difficulty: the leap slam 710 (up, hanging over the opponent, down with
// shock rings and rocks 900), the tail sweep 730 (a charge across the stage that ends against the
// wall or after one turn of its run, fanning shots 920 up and back, and a fall onto his back), the
// stomp burst 731 (a jump straight up, a slam and a fan of shots 920 overhead), the cannonade 740
// (charges 930 about him that each launch a bouncing orb, then a ring of homing orbs). Story control
// starts them by the head card; they end standing (0).
//
// Fields, set as the gathering's second sequence begins: actionCounters[0] the gathering's frames,
// [1] .. [3] and actionValues[0] .. [4] as the rows below name them.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;
using shared_objects::DiceF;

namespace {

constexpr float kOrbCharge = 6.0f;
constexpr float kHomingOrb = 4.0f;

// The gathering of every attack: sequence 0 gathers on even frames; sequence 1 as well (while
// `until` allows) and after actionCounters[0] frames moves on, turned to the opponent when asked.
// True when the frame is done.
bool GatheringPhase(Gorbul& f, int32_t until, bool turns) {
    if (f.sequenceIndex == 0) {
        f.GatherOnEvenFrames();
        return true;
    }
    if (f.sequenceIndex != 1)
        return false;
    if (f.sequenceElapsed <= until)
        f.GatherOnEvenFrames();
    if (f.sequenceElapsed >= f.actionCounters[0]) {
        f.NextSequence();
        if (turns)
            f.TurnTowardOpponent();
    }
    return true;
}

// A fan of `count` shots 920 over him at angles `from` + `turn` x r(spread), speed (r(roll) x 0.1 +
// base) x 10 (the angle drawn first). The sweep's come from (x, y + 100), as the stomp's: where
// they leave him is not given.
void FanShots(Gorbul& f, int count, float from, float turn, uint32_t spread, uint32_t roll, float base) {
    for (int i = 0; i < count; ++i) {
        const float angle = from + turn * DiceF(spread);
        const float speed = (DiceF(roll) * 0.1f + base) * 10.0f;
        f.SpawnObject(kStoryShot, f.x, f.y + 100.0f, f.direction, kLayerFront, angle, speed, 0.0f);
    }
}

// ---- 710 ----

struct LeapSlamRow {
    int16_t gather;
    int16_t hold;
    float debris;
    uint32_t debrisSpeedRoll;
    int16_t landing;
};
constexpr LeapSlamRow kLeapSlam[4] = {
    {120, 180, 0.0f, 80, 4}, {90, 150, 3.0f, 80, 4}, {90, 150, 10.0f, 100, 7}, {60, 120, 20.0f, 120, 9}};

void UpdateLeapSlam(Gorbul& f) {
    const int16_t s = f.sequenceIndex;
    if ((s <= 2 || s == 5 || s == 6 || s == 8 || s == 10) && f.CheckGroundLost())
        return;
    const LeapSlamRow& row = AtDifficulty(kLeapSlam);
    if (s == 3) {
        f.vy -= 0.2f;
        if (f.vy < 0.0f)
            f.vx = 0.0f;
        f.vx *= 0.96f;
    } else if (s == 4 || s == 7 || s == 9) {
        f.vy -= 1.25f;
        if (f.HasLanded()) {
            f.SlamLands(kShockRings);
            f.DebrisA(kShockRings, static_cast<int>(f.actionValues[0]), row.debrisSpeedRoll);
            f.DebrisB(kShockRings, 12);
            f.SetSequence(static_cast<int16_t>(s + 1));
            f.ShakeCamera(10.0f);
        }
    }
    if (f.StepAnimation()) {
        f.SetSequence(6);
        return;
    }
    // The landings (5, 8, 10) lead into the pause 6, which ends him standing.
    if ((s == 8 || s == 10) && f.sequenceIndex != s) {
        f.SetSequence(6);
        return;
    }
    if (s == 6 && f.sequenceIndex == 7) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.actionCounters[0] = row.gather;
        f.actionCounters[1] = row.hold;
        f.actionValues[0] = row.debris;
    }
    if (f.SequenceBegins(3)) {
        f.vy = 15.0f;
        f.vx = DiceF(250) * 0.1f + 12.5f;
    }
    if (GatheringPhase(f, f.actionCounters[0] - 30, true))
        return;
    if (f.sequenceIndex == 3 && f.sequenceElapsed >= f.actionCounters[0]) {
        f.hitResult = 0;
        f.hitCounter = 1;
        f.vy = -25.0f;
        f.PlayCharacterSE(2);
        f.SetSequence(row.landing);
    } else if (f.sequenceIndex == 6 && f.sequenceElapsed > 59) {
        // "After 59 elapsed frames": once more than 59 have passed, as his story dash reads its 30.
        f.SetAction(kActionStand);
    }
}

// ---- 730, 731 ----

struct SweepRow {
    int16_t gather;
    int16_t rest;
    float shots;
    float shotBase;
    int16_t shotRoll;
    float charge;  // 730: the charge's least speed (actionValues[4]); 731: the jump's speed ([1])
    int8_t hits;
};
constexpr SweepRow kTailSweep[4] = {{150, 180, 10.0f, 4.0f, 40, 27.5f, 2},
                                    {90, 120, 20.0f, 3.0f, 100, 30.0f, 4},
                                    {60, 90, 30.0f, 2.0f, 160, 32.5f, 5},
                                    {40, 60, 40.0f, 1.0f, 180, 35.0f, 6}};
constexpr SweepRow kStompBurst[4] = {{120, 180, 15.0f, 4.0f, 40, 45.0f, 0},
                                     {90, 150, 25.0f, 3.0f, 100, 45.0f, 0},
                                     {90, 150, 40.0f, 2.0f, 160, 45.0f, 1},
                                     {60, 120, 50.0f, 1.0f, 180, 45.0f, 1}};

// The sweep's row; the stomp keeps its jump's speed in actionValues[1] and re-arms its hit.
void EnterSweepRow(Gorbul& f, const SweepRow& row) {
    const bool stomp = f.action == 731;
    f.actionCounters[0] = row.gather;
    f.actionCounters[1] = row.rest;
    f.actionValues[2] = row.shots;
    f.actionValues[3] = row.shotBase;
    f.actionCounters[3] = row.shotRoll;
    f.actionValues[stomp ? 1 : 4] = row.charge;
    f.hitCounter = row.hits;
    if (stomp)
        f.hitResult = 0;
}

// The fall of the sequence 6 that ends the sweep and the cannonade: a fifth of the kept speeds (the
// sweep's small bounce starts as the cannonade's does).
void FallWithKeptSpeeds(Gorbul& f) {
    f.vx = f.actionValues[0] * 0.2f;
    f.vy = -f.actionValues[1] * 0.2f;
    f.ay = 0.2f;
}

bool PressedAgainstFacedWall(const Gorbul& f) {
    return (f.direction > 0 && f.x >= kStageMaxX) || (f.direction < 0 && f.x <= kStageMinX);
}

void UpdateTailSweep(Gorbul& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 4 || s == 6) {
        f.vy -= s == 4 ? f.ay : 0.2f;
        if (s == 6)
            f.vx = std::min(f.vx + 0.1f, 0.0f);
        if (f.HasLanded()) {
            if (s == 4) {
                f.LandHard();
            } else {
                f.y = f.GetFloorHeight();
                f.PlayCharacterSE(0);
                f.ClearMotion();
                f.ShakeCamera(2.0f);
            }
            f.SetSequence(static_cast<int16_t>(s + 1));
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        EnterSweepRow(f, AtDifficulty(kTailSweep));
    if (f.SequenceBegins(3))
        f.vx = DiceF(50) * 0.1f + f.actionValues[4];
    if (f.SequenceBegins(6))
        FallWithKeptSpeeds(f);
    if (GatheringPhase(f, f.actionCounters[0], false))
        return;
    // Its frame 0 come round again: the charge has run once through (as it begins it has only started).
    const bool turnedOnce = f.FrameBegins(3, 0) && f.sequenceElapsed > 0;
    if (f.sequenceIndex == 3 && (turnedOnce || PressedAgainstFacedWall(f))) {
        f.hitResult = 0;
        f.PlayCharacterSE(1);
        f.ShakeCamera(10.0f);
        f.vx = -3.0f;
        f.vy = 10.0f;
        f.ay = 0.2f;
        f.NextSequence();
        FanShots(f, static_cast<int>(f.actionValues[2]), -190.0f, 1.0f, 110, static_cast<uint32_t>(f.actionCounters[3]),
                 f.actionValues[3]);
    } else if (f.sequenceIndex == 8 && f.sequenceElapsed >= f.actionCounters[1]) {
        f.SetAction(kActionStand);
    }
}

void UpdateStompBurst(Gorbul& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 3 || s == 4) {
        // The rise of sequence 3 runs under the jump's gravity until it stops; the fall of 4 takes
        // over there, from the next frame.
        f.vy -= f.ay;
        if (s == 3 && f.vy <= 0.0f)
            f.NextSequence();
        if (s == 4 && f.HasLanded()) {
            f.SlamLands(kShockRings);
            FanShots(f, static_cast<int>(f.actionValues[2]), 0.0f, -1.0f, 180,
                     static_cast<uint32_t>(f.actionCounters[3]), f.actionValues[3]);
            f.NextSequence();
            f.ShakeCamera(10.0f);
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        EnterSweepRow(f, AtDifficulty(kStompBurst));
    if (f.SequenceBegins(3)) {
        f.vy = f.actionValues[1];
        f.vx = 0.0f;
        f.ay = 1.0f;
    }
    if (GatheringPhase(f, f.actionCounters[0], true))
        return;
    if (f.sequenceIndex == 6 && f.sequenceElapsed >= 60)
        f.SetAction(kActionStand);
}

// ---- 740 ----

struct CannonadeRow {
    int16_t gather;
    float fallX;
    int16_t length;
    float orbLife;
    int16_t shotEvery;
    float ring;
    int16_t rest;
};
constexpr CannonadeRow kCannonade[4] = {{120, 8.0f, 300, 120.0f, 40, 0.0f, 240},
                                        {120, 9.0f, 300, 180.0f, 35, 6.0f, 210},
                                        {90, 12.0f, 360, 210.0f, 28, 8.0f, 180},
                                        {60, 15.0f, 360, 240.0f, 22, 10.0f, 180}};

// A charge 930 on the ellipse about him, 300 to either side and 100 above his feet.
void ChargeOrb(Gorbul& f) {
    const float angle = DiceF(360);
    const float atX = f.x + static_cast<float>(f.direction) * 300.0f * CosDeg(-angle);
    const float atY = f.y + 100.0f + 300.0f * SinDeg(-angle);
    f.SpawnObject(kStoryOrb, atX, atY, f.direction, kLayerFront, angle, 7.5f, kOrbCharge, f.actionValues[1]);
}

// The closing ring of homing orbs, one angle drawn for the ring; the ring's angle is drawn even when
// the difficulty gives it no orbs (a ring of none still is a ring).
void HomingRing(Gorbul& f) {
    const int count = static_cast<int>(f.actionValues[2]);
    const float first = DiceF(360);
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) * 360.0f / f.actionValues[2] + first;
        const float atX = f.x + static_cast<float>(f.direction) * 100.0f * CosDeg(-angle);
        const float atY = f.y + 100.0f + 100.0f * SinDeg(-angle);
        f.SpawnObject(kStoryOrb, atX, atY, f.direction, kLayerFront, angle, 17.5f, kHomingOrb, f.actionValues[1]);
        f.PlayCharacterSE(4);
    }
}

void UpdateCannonade(Gorbul& f) {
    // The chance of his voice is the frame's first draw, by the sequence the frame begins in.
    if (f.sequenceIndex <= 3 && DiceF(100) <= 4.0f)
        f.PlayCharacterSE(5);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        const CannonadeRow& row = AtDifficulty(kCannonade);
        f.actionCounters[0] = row.gather;
        f.actionValues[0] = row.fallX;
        f.actionCounters[1] = row.length;
        f.actionValues[1] = row.orbLife;
        f.actionCounters[2] = row.shotEvery;
        f.actionValues[2] = row.ring;
        f.actionCounters[3] = row.rest;
    }
    if (f.SequenceBegins(3)) {
        f.TurnTowardOpponent();
        f.vx = DiceF(30) * 0.1f;
    }
    if (f.SequenceBegins(6))
        FallWithKeptSpeeds(f);
    if (GatheringPhase(f, f.actionCounters[0], true))
        return;
    const int32_t t = f.sequenceElapsed;
    if (f.sequenceIndex == 3) {
        const int32_t length = f.actionCounters[1];
        if (t >= length) {
            HomingRing(f);
            f.SetSequence(5);
        } else if (t <= length - 120) {
            if (f.actionCounters[2] > 0 && t % f.actionCounters[2] == 0)
                ChargeOrb(f);
        } else {
            f.GatherOnEvenFrames();
        }
    } else if (f.sequenceIndex == 5 && t >= f.actionCounters[3]) {
        f.SetAction(kActionStand);
    }
}

}  // namespace

void Gorbul::UpdateStoryAttack() {
    switch (action) {
        case 710:
            UpdateLeapSlam(*this);
            return;
        case 720:
            UpdateDive();
            return;
        case 730:
            UpdateTailSweep(*this);
            return;
        case 731:
            UpdateStompBurst(*this);
            return;
        case 740:
            UpdateCannonade(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
