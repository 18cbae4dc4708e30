// Zaphine's story actions, started by her story computer player: the aimed lances 710, the marked
// dive 720 and the rush along the stage 721, the vanishing barrages 730 and 731, the rise to the
// middle of the stage 740 and the hovering barrage 741 that repeats itself, and the story card's
// declaration 770; and the entrances 795, 797 and 798 that scenario codes start. The attacks grow
// with the battle's computer difficulty (0..3) instead of card levels.
//
// Fields: actionValues[0] the lance volleys thrown (710) or the opponent's x marked (720);
// actionValues[2] the lances' aim; actionCounters[0] the phase of 741 (0 waiting, 1 the gathering
// ring, 2 the release) and actionCounters[1] its frames in that phase.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighters/zaphine/zaphine.h"
#include "fighters/zaphine/zaphine_effect_ids.h"

namespace {

constexpr int16_t kStoryFall = 704;
constexpr int16_t kLanceChain = 900;
constexpr int16_t kDivePiece = 901;
constexpr int16_t kBarrageShot = 902;
constexpr int16_t kHoverPiece = 903;
constexpr float kStageMiddleX = 640.0f;
constexpr float kOffScreenY = 1280.0f;

float Dir(const Zaphine& f) {
    return static_cast<float>(f.direction);
}

float Dice(uint32_t n) {
    return static_cast<float>(RandomInt(n));
}

void Spawn(Zaphine& f, int16_t object, float dx, float dy, uint8_t layer, float p0, float p1, float p2) {
    f.SpawnObject(object, f.AheadX(dx), f.y + dy, f.direction, layer, p0, p1, p2);
}

void StopOnFloor(Zaphine& f) {
    f.ClearMotion();
    f.y = f.GetFloorHeight();
}

bool TouchesWallBehind(const Zaphine& f) {
    return f.GetWallSide() == f.direction;
}

// ---- 710 ----

// The lances of one volley by difficulty: how many volleys, the angle of lance k of them, and the
// base's angle (thrown with the first volley). Difficulties 0 and 1 keep the aim within 90 degrees
// of straight ahead.
struct LanceRow {
    float volleys;
    float spread;
    float offset;
    bool clampAim;
    bool baseAtAim;
};
constexpr LanceRow kLanceRows[4] = {
    {1.0f, 0.0f, 0.0f, true, true},
    {2.0f, 90.0f, -45.0f, true, true},
    {3.0f, 120.0f, 0.0f, false, false},
    {4.0f, 90.0f, 0.0f, false, true},
};

void ThrowLanceVolley(Zaphine& f) {
    const LanceRow& row = kLanceRows[StoryDifficulty()];
    float& thrown = f.actionValues[0];
    float& aim = f.actionValues[2];
    if (row.clampAim)
        aim = std::clamp(aim, -90.0f, 90.0f);
    if (thrown >= row.volleys)
        return;
    const float atX = f.AheadX(20.0f), atY = f.y + 100.0f;
    f.SpawnObject(kLanceChain, atX, atY, f.direction, kLayerFront, thrown * row.spread + aim + row.offset, 0.0f, 1.0f,
                  0.0f);
    if (thrown == 0.0f)
        f.SpawnObject(kLanceChain, atX, atY, f.direction, kLayerFront, row.baseAtAim ? aim : 0.0f, 0.0f, 0.0f, 0.0f);
    f.PlayCharacterSE(16);
    thrown += 1.0f;
}

void UpdateStoryLances(Zaphine& f) {
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed >= 120)
            f.NextSequence();
        else if (f.sequenceElapsed % 15 == 0)
            ThrowLanceVolley(f);
    }
    if (f.sequenceIndex == 2 && f.sequenceElapsed >= 60)
        f.NextSequence();
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.AimAtOpponent(180.0f, -180.0f);
        f.actionValues[2] = f.aimAngle;
    }
}

// ---- 720, 721 ----

// The shots 901 that fly from where she strikes: `count` of them `step` degrees apart upward
// from -first, by difficulty.
struct FanRow {
    int count;
    float step;
    float first;
};
constexpr FanRow kLandingFan[4] = {{0, 0.0f, 0.0f}, {3, 45.0f, 45.0f}, {5, 30.0f, 30.0f}, {7, 20.0f, 30.0f}};
constexpr FanRow kWallFan[4] = {{0, 0.0f, 0.0f}, {3, 45.0f, 135.0f}, {5, 30.0f, 120.0f}, {7, 20.0f, 120.0f}};

void ThrowFan(Zaphine& f, const FanRow (&rows)[4]) {
    const FanRow& row = rows[StoryDifficulty()];
    for (int i = 0; i < row.count; ++i)
        Spawn(f, kDivePiece, 0.0f, 0.0f, kLayerFront, -(row.step * static_cast<float>(i)) - row.first, 10.0f, 7.0f);
}

// The dive lands: the quake, the debris, two ground waves either way and the fan.
void StrikeFloor(Zaphine& f) {
    f.NextSequence();
    f.ShakeCamera(8.0f);
    f.PlayCharacterSE(57);
    f.y = f.GetFloorHeight();
    f.vx = -15.0f;
    f.vy = 15.0f;
    f.ay = 0.4f;
    Spawn(f, kDivePiece, 0.0f, 0.0f, kLayerBehind, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 8; ++i) {
        const float a = Dice(30) + static_cast<float>(i * 45 + 30);
        Spawn(f, kDivePiece, 0.0f, 0.0f, a >= 0.0f && a <= 180.0f ? kLayerFront : kLayerBehind, a, 25.0f, 1.0f);
    }
    for (const int8_t facing : {f.direction, static_cast<int8_t>(-f.direction)})
        f.SpawnObject(kDivePiece, f.AheadX(50.0f), f.y, facing, kLayerFront, 0.0f, 35.0f, 4.0f);
    ThrowFan(f, kLandingFan);
}

// The mark's delay off the screen, by difficulty.
constexpr int32_t kMarkFrame[4] = {0, 15, 30, 45};

// Each step reads the sequence the step before it left: sequence 2 starts counting on the frame
// she goes off the top of the screen, the fall starts (and leaves its first trail piece) on the
// frame it leaves there, and the hop back is under way on the frame the dive strikes the floor. A
// dive that loses the floor falls and runs the rest of its frame.
void UpdateMarkedDive(Zaphine& f) {
    if (f.sequenceIndex == 0 || f.sequenceIndex == 6)
        f.CheckGroundLost();
    // Off the top of the screen: the frame goes on in sequence 2, which may mark the opponent at
    // once.
    if (f.sequenceIndex == 1 && f.y >= kOffScreenY) {
        f.y = kOffScreenY;
        f.ClearMotion();
        f.NextSequence();
    }
    if (f.sequenceIndex == 2) {
        if (f.sequenceElapsed == kMarkFrame[StoryDifficulty()] && f.target != nullptr) {
            f.x = f.actionValues[0] = f.target->x;
            f.SpawnObject(kDivePiece, f.x, 0.0f, f.direction, kLayerBehind, 0.0f, 0.0f, 6.0f);
        }
        if (f.sequenceElapsed >= 60) {
            f.NextSequence();
            Spawn(f, kDivePiece, 0.0f, 0.0f, kLayerFront, 0.0f, 0.0f, 2.0f);
            f.vy = -70.0f;
        }
    }
    if (f.sequenceIndex == 3) {
        f.x = f.actionValues[0];
        Spawn(f, kDivePiece, 0.0f, 100.0f, kLayerBehind, 0.0f, 0.0f, 3.0f);
        if (f.HasLanded())
            StrikeFloor(f);
    }
    if (f.sequenceIndex == 4 || f.sequenceIndex == 5) {
        if (StoryDifficulty() == 3 && TouchesWallBehind(f)) {
            f.ClearMotion();
            f.SetActionSequence(721, 3);
            f.hitCounter = 1;
            return;
        }
        f.vx = std::min(f.vx + 0.1f, 0.0f);
        f.vy -= f.ay;
        if (f.HasLanded()) {
            StopOnFloor(f);
            f.SetSequence(6);
            return;
        }
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(13);
        f.vx = 0.0f;
        f.vy = 40.0f;
    }
}

// 721 runs after its step: the leap back to the wall (1, 2), the cling (3), the rush along the
// stage (4), the bounce off the far wall (5, 6) and the landing (7).
void UpdateStoryRush(Zaphine& f) {
    if (f.sequenceIndex == 7)
        f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.actionCounters[0] = 1;
        f.vx = -30.0f;
        f.vy = Dice(12) + 10.0f;
        f.ay = 0.3f;
        f.PlayCharacterSE(13);
        return;
    }
    if (f.SequenceBegins(4)) {
        f.actionValues[2] = 0.0f;
        f.SetVelocityByAngle(0.0f, 50.0f);
        f.pivotOffsetX = 0.0f;
        f.pivotOffsetY = 80.0f;
        f.rotationZ = 0.0f;
        f.PlayCharacterSE(14);
        Spawn(f, kDivePiece, 0.0f, 0.0f, kLayerFront, 0.0f, 0.0f, 9.0f);
        return;
    }
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2)
        f.vy -= f.ay;
    if (f.sequenceIndex == 2) {
        // The wall takes her into the cling, whose sequence is no longer the one that tests for
        // the floor: a landing in that same frame is not one of sequence 2.
        if (TouchesWallBehind(f)) {
            f.ClearMotion();
            f.NextSequence();
            return;
        }
        if (f.HasLanded()) {
            StopOnFloor(f);
            f.SetSequence(7);
            return;
        }
    }
    if (f.sequenceIndex == 4) {
        Spawn(f, kDivePiece, 50.0f, 80.0f, kLayerBehind, 0.0f, 0.0f, 10.0f);
        if (f.HasLanded()) {
            f.ResetRenderState();
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            f.SetSequence(7);
        }
        if (f.GetWallSide() == -f.direction) {
            f.ResetRenderState();
            f.SetSequence(5);
            f.vx = -15.0f;
            f.vy = 12.0f;
            f.ay = 0.5f;
            f.ShakeCamera(8.0f);
            f.PlayCharacterSE(57);
            ThrowFan(f, kWallFan);
            return;
        }
    }
    if (f.sequenceIndex == 5 || f.sequenceIndex == 6) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            StopOnFloor(f);
            f.SetSequence(7);
        } else {
            f.vx = std::min(f.vx + 0.1f, 0.0f);
        }
    }
}

// ---- 730, 731 ----

// The stream of shots while she rises: every `every` frames a shot at speed 4 + R(m) / 10.
struct StreamRow {
    int32_t every;
    uint32_t m;
};
struct Stream {
    StreamRow rows[2];
    int count;
};
constexpr Stream kStreams[4] = {
    {{{10, 40}, {0, 0}}, 1},
    {{{6, 60}, {10, 40}}, 2},
    {{{4, 80}, {0, 0}}, 1},
    {{{3, 100}, {0, 0}}, 1},
};
// The shots that close in on the opponent where she comes back, and the burst there.
constexpr int kClosingShots[4] = {10, 10, 15, 20};
struct BurstRow {
    int count;
    uint32_t speedRange;
    float speedBase;
};
constexpr BurstRow kBurstRows[4] = {{0, 0, 0.0f}, {12, 10, 2.0f}, {18, 10, 2.0f}, {25, 10, 1.0f}};

void Stream(Zaphine& f) {
    const struct Stream& stream = kStreams[StoryDifficulty()];
    for (int i = 0; i < stream.count; ++i) {
        const StreamRow& row = stream.rows[i];
        if (f.sequenceElapsed % row.every != 0)
            continue;
        const float a = Dice(360);
        const float speed = Dice(row.m) * 0.1f + 4.0f;
        Spawn(f, kBarrageShot, 30.0f, 90.0f, kLayerFront, a, speed, 0.0f);
        f.PlayCharacterSE(58);
    }
}

// True when she has faded out of sight (and waits, opaque again, out of play).
bool FadeAway(Zaphine& f) {
    const uint32_t alpha = f.colour >> 24;
    const uint32_t faded = alpha >= 10 ? alpha - 10 : 0;
    f.colour = (f.colour & 0x00FFFFFFu) | faded << 24;
    if (faded >= 10)
        return false;
    f.SetSequence(3);
    f.colour |= 0xFF000000u;
    f.ClearMotion();
    return true;
}

void CloseIn(Zaphine& f) {
    if (f.target != nullptr) {
        f.x = f.target->x;
        f.y = f.target->y;
    }
    f.PlayCharacterSE(59);
    for (int i = 0; i < kClosingShots[StoryDifficulty()]; ++i) {
        const float a = Dice(360);
        const float s = Dice(12) + 18.0f;
        f.SpawnObject(kBarrageShot, f.x + CosDeg(180.0f - a) * s * 60.0f * Dir(f), f.y + 100.0f + SinDeg(180.0f - a) * s * 60.0f,
                      f.direction, kLayerFront, a, s, 1.0f);
    }
}

void Burst(Zaphine& f) {
    f.PlayCharacterSE(60);
    const BurstRow& row = kBurstRows[StoryDifficulty()];
    for (int i = 0; i < row.count; ++i) {
        const float a = Dice(360);
        Spawn(f, kBarrageShot, 0.0f, 100.0f, kLayerFront, a, Dice(row.speedRange) + row.speedBase, 5.0f);
    }
    for (int i = 0; i < 3; ++i)
        Spawn(f, kBarrageShot, 0.0f, 100.0f, kLayerFront, 0.0f, 0.0f, 2.0f);
    Spawn(f, kBarrageShot, 0.0f, 100.0f, kLayerFront, 0.0f, 0.0f, 4.0f);
    for (int i = 0; i < 8; ++i) {
        const float a = Dice(360);
        Spawn(f, kBarrageShot, 0.0f, 100.0f, kLayerFront, a, Dice(22) + 8.0f, 3.0f);
    }
    f.SetSequence(4);
}

void UpdateVanishingBarrage(Zaphine& f) {
    const int16_t seq = f.sequenceIndex;
    if (seq == 1 || seq == 2) {
        if (f.sequenceElapsed < 61)
            Stream(f);
        if (f.sequenceElapsed >= 50 && FadeAway(f))
            return;
    }
    if (seq == 3 && f.sequenceElapsed == 45)
        CloseIn(f);
    if (seq == 3 && f.sequenceElapsed == 85) {
        Burst(f);
        return;
    }
    if (f.StepAnimation()) {
        const bool landed = f.HasLanded();
        f.SetAction(landed ? int16_t{kActionStoryIdle} : kStoryFall);
        if (!landed)
            f.ay = 0.3f;
        return;
    }
    if (f.SequenceBegins(1)) {
        const bool high = f.action == 730;
        f.vx = high ? 12.0f : 20.0f;
        f.vy = high ? 18.0f : 12.0f;
    }
}

// ---- 740, 741 ----

// The fall of 740 and 741 (sequences 1 to 3) onto the floor, where both land in 4.
void FallToLanding(Zaphine& f) {
    f.vy -= f.ay;
    if (f.HasLanded()) {
        f.SetSequence(4);
        StopOnFloor(f);
    }
}

void UpdateRiseToMiddle(Zaphine& f) {
    if (f.sequenceIndex >= 1 && f.sequenceIndex <= 3) {
        FallToLanding(f);
        if (f.sequenceIndex == 1 && f.vy < 4.0f)
            f.NextSequence();
    }
    if (f.StepAnimation()) {
        f.direction = -1;
        f.SetAction(741);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.vx = (kStageMiddleX - f.x) / 30.0f * Dir(f);
        f.vy = 15.0f;
        f.ay = 1.0f;
        f.DeclareStoryCard(Zaphine::kCpuState);
    }
}

struct HoverRow {
    int ring;
    float ringStep;
    int shots;
    float shotSpeed;
};
constexpr HoverRow kHoverRows[4] = {{6, 60.0f, 8, 3.0f}, {8, 45.0f, 12, 3.0f}, {10, 36.0f, 20, 3.0f}, {12, 30.0f, 30, 2.0f}};
constexpr int16_t kPhaseFrames[3] = {60, 90, 30};

// Phase 1 opens: the light above her and the ring of gathering shots.
void Gather(Zaphine& f, const HoverRow& row) {
    f.PlayCharacterSE(61);
    Spawn(f, kHoverPiece, 0.0f, 230.0f, kLayerFront, 0.0f, 0.0f, 7.0f);
    const float b = Dice(360);
    for (int i = 0; i < row.ring; ++i)
        Spawn(f, kHoverPiece, 0.0f, 230.0f, kLayerFront, b + static_cast<float>(i) * row.ringStep, 0.0f, 0.0f);
}

// A piece drawn in from up to 700 away toward the light.
void DrawInPiece(Zaphine& f) {
    const float a = Dice(360);
    const float r = Dice(600) + 100.0f;
    f.SpawnObject(kHoverPiece, f.x + CosDeg(-a) * r * Dir(f), f.y + 230.0f + SinDeg(-a) * r, f.direction, kLayerFront,
                  a, r, 5.0f);
}

// Phase 2 opens: the quake, the flash and the scattered shots.
void Release(Zaphine& f, const HoverRow& row) {
    f.ShakeCamera(10.0f);
    f.PlayCharacterSE(62);
    for (int i = 0; i < 3; ++i)
        Spawn(f, kHoverPiece, 0.0f, 230.0f, kLayerFront, 0.0f, 0.0f, 6.0f);
    for (int i = 0; i < row.shots; ++i) {
        const float a = Dice(360);
        Spawn(f, kHoverPiece, 0.0f, 230.0f, kLayerFront, a, Dice(40) * 0.1f + row.shotSpeed, 3.0f);
    }
}

void RunHoverPhases(Zaphine& f) {
    const HoverRow& row = kHoverRows[StoryDifficulty()];
    int16_t& phase = f.actionCounters[0];
    int16_t& frames = f.actionCounters[1];
    if (phase == 1) {
        if (frames == 0)
            Gather(f, row);
        if (f.sequenceElapsed % 6 == 0)
            DrawInPiece(f);
    } else if (phase == 2 && frames == 0) {
        Release(f, row);
    }
    if (++frames >= kPhaseFrames[phase]) {
        frames = 0;
        phase = static_cast<int16_t>((phase + 1) % 3);
    }
}

void UpdateHoveringBarrage(Zaphine& f) {
    const int16_t seq = f.sequenceIndex;
    if (seq >= 1 && seq <= 3)
        FallToLanding(f);
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2) {
        f.vy = std::max(f.vy - f.ay, 0.0f);
        f.vx = (kStageMiddleX - f.x) / 20.0f * Dir(f);
    }
    if (f.sequenceIndex == 2)
        RunHoverPhases(f);
    if (f.StepAnimation()) {
        f.SetAction(741);
        f.TurnTowardOpponent();
        return;
    }
    if (f.SequenceBegins(1)) {
        f.vx = 0.0f;
        f.vy = 15.0f;
        f.ay = 0.3f;
    }
}

// ---- 770 ----

void UpdateStoryDeclaration(Zaphine& f) {
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 7))
        f.DeclareStoryCard(Zaphine::kCpuState);
}

// ---- 795, 797, 798 ----

void UpdateDropIn(Zaphine& f) {
    if (f.sequenceIndex == 0) {
        f.vy -= 0.3f;
        if (f.HasLanded()) {
            f.PlaySE(30);
            f.SetSequence(1);
            StopOnFloor(f);
            return;
        }
    }
    f.StepAnimationInto(kActionStoryIdle);
}

// The walk-ins from the left (797, to x 480) and the right (798, to x 800).
void UpdateWalkIn(Zaphine& f) {
    const bool left = f.action == 797;
    const float stop = left ? 480.0f : 800.0f;
    if (f.sequenceIndex < 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.PlaySE(30);
            f.SetSequence(3);
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            return;
        }
    } else if (f.sequenceIndex == 3) {
        f.vx -= 0.75f;
        if (f.vx < 0.0f) {
            f.vx = 0.0f;
            f.x = stop;
        }
        f.x = left ? std::min(f.x, stop) : std::max(f.x, stop);
    }
    f.StepAnimationInto(left ? kActionStand : kActionStoryIdle);
}

}  // namespace


void Zaphine::UpdateStoryAction() {
    switch (action) {
        case 710:
            UpdateStoryLances(*this);
            return;
        case 720:
            UpdateMarkedDive(*this);
            return;
        case 721:
            UpdateStoryRush(*this);
            return;
        case 730:
        case 731:
            UpdateVanishingBarrage(*this);
            return;
        case 740:
            UpdateRiseToMiddle(*this);
            return;
        case 741:
            UpdateHoveringBarrage(*this);
            return;
        case 770:
            UpdateStoryDeclaration(*this);
            return;
        case 795:
            UpdateDropIn(*this);
            return;
        case 797:
        case 798:
            UpdateWalkIn(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
