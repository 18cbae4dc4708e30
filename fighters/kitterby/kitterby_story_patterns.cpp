// Kitterby's story patterns, the actions her story computer player starts between declarations:
//   707  the story dash: the burst at frame 3 (at 15, easing to 12), the run 1 raising dust for
//        30 frames, the stop 2;
//   708  the back hop: off at 14 back and 4 up as 1 begins, trailing dust while in the air, the
//        landing 2;
//   710  the summon barrage: the barrage 1, then a pair of tornadoes 900 on both sides of the
//        opponent as 3 begins, again every 60 frames (2, 3, 4 repeat) until the pairs of the
//        difficulty are out, then 711;
//   711  the screen-wide barrage: the barrage 1, then a pair of large tornadoes from the stage's
//        edges as 3 begins, again every 180 frames for as long as it runs;
//   720  the barrage 1, the bouncing flight 3 with the blade 910 on her hand (240 frames), the
//        barrage 5, the fan of discs 911 at frame 2 of 6 with a hop back, the fall 7 and landing 8;
//   730, 731  the hovering barrages, handing over to each other: she glides to a target (0, 1)
//        while seeds 920 gather round her (100 above her feet, or 300), they fall once she moves
//        on, she rests 3, falls 4, 5 and lands 6;
//   740  the barrage 1, a leap 2, 3 landing with a burst of bombs 930, a slide 5 turned short of
//        the stage's edges, then 741: hops with their bursts and slides, as many as the difficulty
//        gives, then the high jump slam 742.
// A floor lost under a ground sequence turns her into the story fall 704 and the frame goes on in
// it (the fall's animation steps).
//
// Fields: actionCounters[0] the barrage's (or the flight's, or the slide's) length, [1] the pairs
// left (710), the seeds left (730, 731) or the pieces of a burst (740, 741), [2], [3] the frames
// between pairs and before 711, [2] the hops left (741); actionValues[0] the tornadoes' start
// sequence, [1] 711's run per frame; 720's shots [0] and bounces [1], and its flight's drift [2],
// [3]; 730's target y [0] and x [1].
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

constexpr int16_t kScreenBarrage = 711;
constexpr int16_t kLowHoverBarrage = 730;
constexpr int16_t kHighHoverBarrage = 731;
constexpr int16_t kHopSlam = 741;
constexpr int16_t kHighSlam = 742;
constexpr int32_t kSummonSound = 105;

// ---- 707, 708 ----

void UpdateStoryDash(Kitterby& f) {
    f.CheckGroundLost();
    if (f.vx > 12.0f)
        f.vx = std::max(12.0f, f.vx - 0.5f);
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 3)) {
        f.vx = 15.0f;
        f.LaunchDashBurst(f.AheadX(80.0f), f.y + 80.0f, f.x, f.y + 80.0f, false);
    }
    if (f.sequenceIndex == 1) {
        f.RaiseDashDustEvery5(kDust, false);
        if (f.sequenceElapsed > 30)
            f.NextSequence();
    } else if (f.sequenceIndex == 2) {
        f.SlowBy(0.5f);
    }
}

void UpdateBackHop(Kitterby& f) {
    if (f.sequenceIndex == 0 || f.sequenceIndex == 2)
        f.CheckGroundLost();
    const int16_t s = f.sequenceIndex;
    if (s == 2)
        f.vx = std::min(0.0f, f.vx + 2.0f);
    if (!f.IsGrounded()) {
        f.RaiseDashDustEvery5(kDust, true);
        f.vy -= 0.5f;
        if (f.GetFloorHeight() >= f.y + f.vy && f.vy < 0.0f) {
            f.vy = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(2);
            return;
        }
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = -14.0f;
        f.vy = 4.0f;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

// ---- 710, 711 ----

struct SummonRow {
    int16_t barrage;
    int16_t pairs;
    float tornado;  // the pair's start sequence
};
constexpr SummonRow kSummonRows[4] = {{120, 2, 8.0f}, {90, 3, 8.0f}, {90, 4, 9.0f}, {90, 5, 9.0f}};
constexpr float kLargeTornadoSequence[4] = {10.0f, 10.0f, 11.0f, 11.0f};

void SummonPair(Kitterby& f) {
    f.ShakeCamera(8.0f);
    const float d = shared_objects::DiceF(180) + 320.0f;
    const float opponentX = f.target != nullptr ? f.target->x : f.x;
    const float side = static_cast<float>(f.direction) * d;
    const float words[] = {0.0f, d, f.actionValues[0], 40.0f};
    f.SpawnObject(kStoryTornado, opponentX - side, -300.0f, f.direction, 1, words, 4);
    f.SpawnObject(kStoryTornado, opponentX + side, -300.0f, static_cast<int8_t>(-f.direction), 1, words, 4);
    f.PlayCharacterSE(kSummonSound);
}

void UpdateSummonBarrage(Kitterby& f) {
    f.CheckGroundLost();
    int16_t& pairsLeft = f.actionCounters[1];
    if (f.sequenceIndex == 1 && f.RunBarrage(f.actionCounters[0])) {
        f.NextSequence();
    } else if (f.sequenceIndex == 3) {
        if (pairsLeft > 0 && f.sequenceElapsed >= f.actionCounters[2]) {
            --pairsLeft;
            f.NextSequence();
        } else if (pairsLeft == 0 && f.sequenceElapsed >= f.actionCounters[3]) {
            // The frame goes on: the screen-wide barrage takes its first animation step now.
            f.SetAction(kScreenBarrage);
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        const SummonRow& row = AtDifficulty(kSummonRows);
        f.actionCounters[0] = row.barrage;
        pairsLeft = row.pairs;
        f.actionValues[0] = row.tornado;
        f.actionCounters[2] = 60;
        f.actionCounters[3] = 60;
    } else if (f.SequenceBegins(3)) {
        SummonPair(f);
    } else if (f.SequenceBegins(5)) {
        f.SetSequence(2);
    }
}

void UpdateScreenBarrage(Kitterby& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 1 && f.RunBarrage(f.actionCounters[0]))
        f.NextSequence();
    else if (f.sequenceIndex == 3 && f.sequenceElapsed >= f.actionCounters[2])
        f.NextSequence();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.actionCounters[0] = 120;
        f.actionCounters[2] = 180;
        f.actionCounters[3] = 180;
        f.actionValues[0] = AtDifficulty(kLargeTornadoSequence);
        f.actionValues[1] = 10.0f;
    } else if (f.SequenceBegins(3)) {
        f.ShakeCamera(8.0f);
        const float words[] = {0.0f, 640.0f, f.actionValues[0], f.actionValues[1]};
        f.SpawnObject(kStoryTornado, 0.0f, 0.0f, f.direction, 1, words, 4);
        f.SpawnObject(kStoryTornado, 1280.0f, 0.0f, static_cast<int8_t>(-f.direction), 1, words, 4);
        f.PlayCharacterSE(kSummonSound);
    } else if (f.SequenceBegins(5)) {
        f.SetSequence(2);
    }
}

// ---- 720 ----

struct FanRow {
    float shots;
    float bounces;
};
constexpr FanRow kFanRows[4] = {{3.0f, 2.0f}, {3.0f, 6.0f}, {4.0f, 8.0f}, {5.0f, 10.0f}};

// The bouncing flight of 720's sequence 3; true when the frame ends.
bool Fly(Kitterby& f) {
    if (f.sequenceElapsed % 8 == 0)
        f.PlayCharacterSE(31);
    if (f.sequenceElapsed >= f.actionCounters[0]) {
        f.TurnTowardOpponent();
        f.NextSequence();
        return true;
    }
    f.vy = std::min(10.0f, f.vy + f.actionValues[3]);
    f.vx = std::clamp(f.vx + f.actionValues[2], -10.0f, 10.0f);
    if (f.y > 480.0f && f.vy > 0.0f)
        f.vy = -f.vy;
    if (f.HasLanded())
        f.vy *= -0.5f;
    const int32_t wall = f.GetWallSide() * f.direction;
    if ((wall > 0 && f.vx < 0.0f) || (wall < 0 && f.vx > 0.0f)) {
        f.vx = -f.vx;
        f.actionValues[2] = -f.actionValues[2];
    }
    return false;
}

void ThrowDiscFan(Kitterby& f) {
    f.AimAtOpponent(85.0f, 45.0f);
    f.PlayCharacterSE(102);
    const int shots = TruncToInt(f.actionValues[0]);
    for (int k = 0; k < shots; ++k) {
        const float a = f.aimAngle + 30.0f * (static_cast<float>(k) - (f.actionValues[0] - 1.0f) / 2.0f);
        const float words[] = {a, 7.0f, 0.0f, f.actionValues[1]};
        f.SpawnObject(kFlightDisc, f.HandX() + static_cast<float>(f.direction) * 80.0f * CosDeg(-a),
                      f.HandY() + 80.0f * SinDeg(-a), f.direction, kBehind, words, 4);
    }
    f.ay = 0.25f;
    f.vx = -3.0f;
    f.vy = 10.0f;
}

void UpdateFlightBarrage(Kitterby& f) {
    if (f.sequenceIndex <= 2 || f.sequenceIndex == 8)
        f.CheckGroundLost();
    const int16_t s = f.sequenceIndex;
    if (s == 4 || s == 5) {
        f.vx *= 0.98f;
        f.vy *= 0.98f;
    }
    if (((s == 6 && f.frameIndex >= 3) || s == 7) && f.FallToFloor()) {
        f.SetSequence(8);
        return;
    }
    if ((s == 1 || s == 5) && f.RunBarrage(f.actionCounters[0]))
        f.NextSequence();
    else if (s == 3 && Fly(f))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.actionCounters[0] = 60;
    } else if (f.SequenceBegins(3)) {
        f.actionValues[2] = shared_objects::DiceF(20) * 0.01f;
        f.actionValues[3] = shared_objects::DiceF(10) * 0.01f + 0.02f;
        f.actionCounters[0] = 240;
        f.SpawnObject(kFlightBlade, f.HandX(), f.HandY(), f.direction, kBehind, 0.0f, 0.0f, 0.0f);
    } else if (f.SequenceBegins(5)) {
        f.actionCounters[0] = 180;
        const FanRow& row = AtDifficulty(kFanRows);
        f.actionValues[0] = row.shots;
        f.actionValues[1] = row.bounces;
    } else if (f.FrameBegins(6, 2)) {
        ThrowDiscFan(f);
    }
}

// ---- 730, 731 ----

void NewHoverTarget(Kitterby& f) {
    f.actionValues[0] = shared_objects::DiceF(100) + 150.0f;
    f.actionValues[1] = shared_objects::DiceF(1080) + 100.0f;
    f.direction = f.x <= f.actionValues[1] ? int8_t{1} : int8_t{-1};
}

struct HoverRow {
    int16_t barrage;
    int16_t seeds[4];
    float height;
    float seedSequence;
};
constexpr HoverRow kLowHover{120, {3, 5, 8, 10}, 100.0f, 6.0f};
constexpr HoverRow kHighHover{90, {2, 3, 4, 6}, 300.0f, 7.0f};

void PlantSeed(Kitterby& f, const HoverRow& row) {
    const float a = shared_objects::DiceF(360);
    const float r = shared_objects::DiceF(150) + 100.0f;
    const uint8_t layer = SinDeg(a) > 0.0f ? kBehind : uint8_t{1};
    f.SpawnObject(kStorySeed, f.x + static_cast<float>(f.direction) * r * CosDeg(-a),
                  f.y + row.height + 0.2f * r * SinDeg(-a), f.direction, layer, a, r, row.seedSequence);
}

void UpdateHoverBarrage(Kitterby& f) {
    const bool low = f.action == kLowHoverBarrage;
    const HoverRow& row = low ? kLowHover : kHighHover;
    if (f.sequenceIndex == 0 && f.sequenceElapsed == 0 && f.frameTimer == 0 && f.frameIndex == 0)
        NewHoverTarget(f);
    if (f.sequenceIndex == 6)
        f.CheckGroundLost();
    const int16_t s = f.sequenceIndex;
    if ((s == 4 || s == 5) && f.FallToFloor()) {
        f.SetSequence(6);
        f.airActionCount = 0;
        return;
    }
    if (s == 0 || s == 1) {
        f.vx = 0.05f * (f.actionValues[1] - f.x) * static_cast<float>(f.direction);
        f.vy = 0.05f * (f.actionValues[0] - f.y);
    }
    if (s == 1) {
        const bool barrageOver = f.RunBarrage(f.actionCounters[0]);
        if (f.sequenceElapsed % 10 == 0 && f.actionCounters[1] > 0) {
            PlantSeed(f, row);
            --f.actionCounters[1];
        }
        if (barrageOver && f.OpponentAlive()) {
            f.TurnTowardOpponent();
            f.NextSequence();
        }
    } else if (s == 3 && f.sequenceElapsed > 120) {
        f.NextSequence();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.actionCounters[0] = row.barrage;
        f.actionCounters[1] = AtDifficulty(row.seeds);
    } else if (f.SequenceBegins(5)) {
        f.SetAction(low ? kHighHoverBarrage : kLowHoverBarrage);
        f.SetSequence(0);
        NewHoverTarget(f);
    }
}

// ---- 740, 741, 742 ----

void ThrowSlamPieces(Kitterby& f, int count, float angleBase, uint32_t angleSpread, float speedBase,
                     uint32_t speedSpread, float sequence) {
    for (int i = 0; i < count; ++i) {
        const float angle = -shared_objects::DiceF(angleSpread) - angleBase;
        const float speed = shared_objects::DiceF(speedSpread) + speedBase;
        const float atY = f.y + 10.0f - shared_objects::DiceF(20);
        const float atX = f.x + 10.0f - shared_objects::DiceF(20);
        f.SpawnObject(kSlam, atX, atY, f.direction, 1, angle, speed, sequence);
    }
}

void RaiseColumnFlash(Kitterby& f) {
    const float floor = f.GetFloorHeight();
    f.SpawnObject(kSlam, f.x, floor, f.direction, kBehind, 0.0f, 0.0f, 3.0f);
    f.SpawnObject(kSlam, f.x, floor, f.direction, kBehind, 0.0f, 0.0f, 4.0f);
}

void LandingBurst(Kitterby& f) {
    f.PlayCharacterSE(150);
    f.ShakeCamera(5.0f);
    f.SpawnObject(kSlam, f.x, f.GetFloorHeight(), f.direction, kBehind, 0.0f, 0.0f, 0.0f);
    RaiseColumnFlash(f);
    ThrowSlamPieces(f, 4, 0.0f, 180, 5.0f, 3, 2.0f);
    ThrowSlamPieces(f, f.actionCounters[1] - 4, 60.0f, 60, 10.0f, 7, 1.0f);
    const int32_t difficulty = BattleStateInstance.difficulty;
    if (difficulty == 2)
        ThrowSlamPieces(f, 1, 85.0f, 11, 14.0f, 3, 5.0f);
    else if (difficulty == 3)
        ThrowSlamPieces(f, 1, 85.0f, 11, 20.0f, 8, 5.0f);
}

// The slide after a landing: slower by 0.25, turned round short of the stage's edges.
void SlideBetween(Kitterby& f, float right, float left) {
    f.vx -= 0.25f;
    if (f.vx * static_cast<float>(f.direction) > 0.0f && f.x > right)
        f.direction = static_cast<int8_t>(-f.direction);
    if (f.vx * static_cast<float>(f.direction) < 0.0f && f.x < left)
        f.direction = static_cast<int8_t>(-f.direction);
    f.vx = std::max(0.0f, f.vx);
}

struct HopRow {
    int16_t slide;
    int16_t pieces;
    int16_t hops;
};
constexpr HopRow kHopRows[4] = {{75, 0, 1}, {60, 4, 2}, {50, 6, 3}, {40, 8, 4}};
constexpr int16_t kLeapPieces[4] = {3, 4, 6, 8};

void UpdateLeapAndSlam(Kitterby& f) {
    if (f.sequenceIndex <= 1 || f.sequenceIndex == 6)
        f.CheckGroundLost();
    const int16_t s = f.sequenceIndex;
    if ((s == 2 || s == 3) && f.FallToFloor()) {
        f.SetSequence(4);
        f.airActionCount = 0;
        LandingBurst(f);
        return;
    }
    if (s == 1 && f.RunBarrage(f.actionCounters[0])) {
        f.vx = 10.0f;
        f.vy = 7.5f;
        f.ay = 0.75f;
        f.NextSequence();
    } else if (s == 5) {
        SlideBetween(f, 1200.0f, 80.0f);
        // The frame goes on: the hop-slam takes its first animation step now.
        if (f.sequenceElapsed >= f.actionCounters[0]) {
            f.SetAction(kHopSlam);
            const HopRow& row = AtDifficulty(kHopRows);
            f.actionCounters[0] = row.slide;
            f.actionCounters[1] = row.pieces;
            f.actionCounters[2] = row.hops;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.actionCounters[0] = 60;
        f.actionCounters[1] = AtDifficulty(kLeapPieces);
        if (BattleStateInstance.difficulty >= 2) {
            f.hitCounter = 1;
            f.hitResult = 0;
        }
    } else if (f.SequenceBegins(5)) {
        f.actionCounters[0] = 30;
    }
}

void UpdateHopSlam(Kitterby& f) {
    if (f.sequenceIndex == 0 || f.sequenceIndex == 6)
        f.CheckGroundLost();
    const int16_t s = f.sequenceIndex;
    if ((s == 1 || s == 2) && f.FallToFloor()) {
        f.SetSequence(3);
        LandingBurst(f);
        return;
    }
    if (s == 4) {
        SlideBetween(f, 1100.0f, 180.0f);
        if (f.sequenceElapsed >= f.actionCounters[0]) {
            f.vx = 0.0f;
            if (f.actionCounters[2] > 0 && f.OpponentAlive()) {
                --f.actionCounters[2];
                f.SetSequence(0);
            } else {
                // The frame goes on: the high slam takes its first animation step now.
                f.SetAction(kHighSlam);
            }
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(40);
        f.vx = shared_objects::DiceF(75) * 0.1f + 10.0f;
        f.vy = 7.5f;
        f.ay = 0.75f;
        RaiseColumnFlash(f);
    } else if (f.SequenceBegins(4)) {
        f.vx = shared_objects::DiceF(100) * 0.1f + 10.0f;
    }
}

void UpdateHighSlam(Kitterby& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 1 || (s == 0 && f.frameIndex >= 3)) {
        if (f.FallToFloor()) {
            f.SetSequence(2);
            return;
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        f.PlayCharacterSE(40);
        f.vx = 0.0f;
        f.vy = 15.0f;
        f.ay = 0.3f;
        RaiseColumnFlash(f);
        ThrowSlamPieces(f, 4, 0.0f, 180, 5.0f, 3, 2.0f);
    }
}

}  // namespace

bool Kitterby::UpdateStoryPattern() {
    switch (action) {
        case 707:
            UpdateStoryDash(*this);
            return true;
        case 708:
            UpdateBackHop(*this);
            return true;
        case 710:
            UpdateSummonBarrage(*this);
            return true;
        case kScreenBarrage:
            UpdateScreenBarrage(*this);
            return true;
        case 720:
            UpdateFlightBarrage(*this);
            return true;
        case kLowHoverBarrage:
        case kHighHoverBarrage:
            UpdateHoverBarrage(*this);
            return true;
        case 740:
            UpdateLeapAndSlam(*this);
            return true;
        case kHopSlam:
            UpdateHopSlam(*this);
            return true;
        case kHighSlam:
            UpdateHighSlam(*this);
            return true;
        default:
            return false;
    }
}
