// The system-card actions 695 (card 0's burst) and 696 (card 13's guard counter), and the story
// actions: the moves of Vantor as the story opponent, which the story computer player and the
// scenario commands start directly. The story moves take their timings and counts from the
// battle's difficulty; a difficulty outside 0..3 leaves those values as they were.
#include <algorithm>
#include <cstdint>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighters/vantor/vantor.h"
#include "fighters/vantor/vantor_action_steps.h"
#include "fighters/vantor/vantor_effect_ids.h"

namespace {

constexpr int32_t kEffectLayerBehind = -1;

constexpr int32_t kSoundLand = 30;

// ---- Shared pieces ----

float Dice(uint32_t n) { return static_cast<float>(RandomInt(n)); }

// The current frame's shot point.
Point ShotPoint(const Vantor& f) {
    return {f.x + static_cast<float>(f.direction) * static_cast<float>(f.FramePointX(kFrameSpawnPoint)),
            f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint))};
}

// r out from the shot point along a diagonal set by the angle: both offsets take the sine, so
// the points of a ring or fan lie on one slanting line through the hand.
Point Hand(const Vantor& f, float r, float angle) {
    const float s = SinDeg(-angle);
    const Point shot = ShotPoint(f);
    return {shot.x + static_cast<float>(f.direction) * s * r, shot.y + s * r};
}

// r out from the shot point at the angle.
Point HandPolar(const Vantor& f, float r, float angle) {
    const Point shot = ShotPoint(f);
    return {shot.x + static_cast<float>(f.direction) * CosDeg(-angle) * r, shot.y + SinDeg(-angle) * r};
}

// A float counter read as a whole count (0 when it is not a number).
int32_t WholeCount(float value) {
    return value >= 1.0f ? static_cast<int32_t>(std::min(value, 1000.0f)) : 0;
}

// 100 times the speed's whole units, within the 16-bit counter that keeps it.
int16_t WholeUnitsTimes100(float speed) {
    const float whole = static_cast<float>(static_cast<int32_t>(std::clamp(speed, -327.0f, 327.0f)));
    return static_cast<int16_t>(100.0f * whole);
}

// ---- 695, 696: the system cards ----

void UpdateGuardCounter(Vantor& f) {
    f.CheckGroundLost();
    if (f.vx > 0.0f)
        f.vx = std::max(0.0f, f.vx - 1.5f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 3))
        f.vx = 20.0f;
    if (f.FrameBegins(0, 4))
        f.PlaySE(28);
}

// ---- 710: the aimed fan ----

struct FanValues {
    int16_t wait;
    int16_t recovery;
    float shots;
    float step;  // degrees between two shots of the fan
};
constexpr FanValues kFan[4] = {{30, 60, 3, 20}, {30, 45, 4, 20}, {20, 45, 6, 15}, {10, 45, 8, 13}};

// The fan opens from a random start angle, one step further up per shot. The second value
// field holds the step until the fire and the start angle after it.
void FireFan(Vantor& f) {
    f.PlayCharacterSE(4);
    const float step = f.actionValues[1];
    const float start = 45.0f - Dice(90);
    f.actionValues[1] = start;
    const int32_t shots = WholeCount(f.actionValues[0]);
    for (int32_t i = 0; i < shots; ++i) {
        const float angle = start - static_cast<float>(i) * step;
        const Point at = Hand(f, 150.0f, angle);
        const float speed = 7.5f + 0.1f * Dice(25);
        const float life = 20.0f + Dice(20);
        f.SpawnObject(900, at.x, at.y, f.direction, kLayerFront, angle, speed, 0.0f, life);
    }
}

void UpdateAimedFan(Vantor& f) {
    f.CheckGroundLost();
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        if (const FanValues* v = ByDifficulty(kFan)) {
            f.actionCounters[0] = v->wait;
            f.actionCounters[1] = v->recovery;
            f.actionValues[0] = v->shots;
            f.actionValues[1] = v->step;
        }
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= f.actionCounters[0]) {
        f.NextSequence();
        f.TurnTowardOpponent();
        return;
    }
    if (f.FrameBegins(2, 2))
        FireFan(f);
    if (f.sequenceIndex == 3 && f.sequenceElapsed >= f.actionCounters[1])
        f.NextSequence();
}

// ---- 711: the leap and the aimed pair ----

constexpr int16_t kHoverFrames[4] = {150, 120, 90, 60};

void UpdateLeapAndPair(Vantor& f) {
    if (f.sequenceIndex == 0 || f.sequenceIndex == 6) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(6);
            f.PlaySE(kSoundLand);
            return;
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.vx = f.storyJump[0];
        f.vy = f.storyJump[1];
        f.ay = f.storyJump[2];
    }
    if (f.SequenceBegins(3)) {
        f.ay = 0.0f;
        f.vx *= 0.1f;
        f.vy *= 0.1f;
        if (const int16_t* hover = ByDifficulty(kHoverFrames))
            f.actionCounters[0] = *hover;
    }
    if (f.sequenceIndex == 3 && f.sequenceElapsed >= f.actionCounters[0]) {
        f.NextSequence();
        f.vx *= 0.25f;
        f.vy *= 0.25f;
        f.ay = 0.0f;
        return;
    }
    if (f.SequenceBegins(5)) {
        f.TurnTowardOpponent();
        f.PlayCharacterSE(3);
        f.vx = -6.0f;
        f.vy = 7.5f;
        f.ay = 0.2f;
        f.AimAtOpponent(75.0f, 25.0f);
        const float angle = f.aimAngle;
        const Point at = Hand(f, 100.0f, angle);
        f.SpawnObject(901, at.x, at.y, f.direction, kLayerFront, angle, 0.0f, 0.0f);
        f.SpawnObject(901, at.x, at.y, f.direction, kLayerFront, angle, 0.0f, 1.0f);
    }
}

// ---- 720 and 740: the drift and the spray they share ----

constexpr float kDriftCentreX = 640.0f;
constexpr float kDriftHeight = 150.0f;

// The speeds turn a little toward the middle of the stage and a height of 150 every frame.
void Drift(Vantor& f) {
    const bool rightward = (f.x <= kDriftCentreX && f.direction == 1) || (f.x > kDriftCentreX && f.direction == -1);
    f.vx = std::clamp(f.vx + (rightward ? 0.03f : -0.03f), -6.0f, 6.0f);
    f.vy = std::clamp(f.vy + (f.y >= kDriftHeight ? -0.0125f : 0.0125f), -2.5f, 2.5f);
}

// A spark around the hand every other frame, until 60 frames before the spray's end.
void Spray(Vantor& f) {
    if (f.sequenceElapsed % 2 != 0 || f.sequenceElapsed > f.actionCounters[0] - 60)
        return;
    const float angle = Dice(360);
    const float distance = Dice(400) + 200.0f;
    const Point at = HandPolar(f, distance, angle);
    f.SpawnObject(970, at.x, at.y, f.direction, kLayerFront, angle, distance, Dice(3));
}

// ---- 720: the drifting ring ----

struct RingValues {
    int16_t drift;
    float size;
};
constexpr RingValues kRing[4] = {{480, 6}, {480, 8}, {420, 10}, {420, 12}};

void OpenRing(Vantor& f) {
    if (const RingValues* v = ByDifficulty(kRing)) {
        f.actionCounters[0] = v->drift;
        f.actionValues[0] = v->size;
    }
    f.PlayCharacterSE(8);
    const int32_t n = WholeCount(f.actionValues[0]);
    const int32_t half = n / 2;
    for (int32_t i = 0; i < n; ++i) {
        const float angle = 360.0f / static_cast<float>(n) * static_cast<float>(i);
        const Point at = Hand(f, 100.0f, angle);
        // Each piece waits by its place in its half of the ring.
        const float delay = half > 0 ? static_cast<float>(i % half) * 480.0f / static_cast<float>(n) : 0.0f;
        f.SpawnObject(910, at.x, at.y, f.direction, kLayerFront, angle, 0.0f, static_cast<float>(i % 3) + 3.0f, delay);
    }
    f.vx = Dice(7) - 3.0f;
    f.vy = Dice(4);
}

void UpdateDriftingRing(Vantor& f) {
    switch (f.sequenceIndex) {
        case 5:
            f.CheckGroundLost();
            break;
        case 1:
            Drift(f);
            Spray(f);
            if (f.sequenceElapsed >= f.actionCounters[0]) {
                f.NextSequence();
                f.PlayCharacterSE(8);
                return;
            }
            break;
        case 2:
            f.vx *= 0.98f;
            f.vy *= 0.98f;
            if (f.sequenceElapsed > 119) {
                f.ay = 0.25f;
                f.NextSequence();
                return;
            }
            break;
        case 3:
        case 4:
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.y = f.GetFloorHeight();
                f.ClearMotion();
                f.SetSequence(5);
                return;
            }
            break;
        default:
            break;
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1))
        OpenRing(f);
}

// ---- 730: the wrapping dash ----

struct DashValues {
    int16_t pause;    // frames of the volley before the next dash
    float shotSpeed;  // of the cross
    int16_t shotLife;
    float sprayFirst;  // pieces of the first volley
    float sprayAgain;  // and of every later one
};
constexpr DashValues kDash[4] = {
    {120, 10, 180, 25, 0}, {90, 15, 240, 50, 20}, {60, 20, 300, 50, 40}, {40, 30, 360, 60, 60}};

constexpr float kDashTopSpeed = 60.0f;
constexpr float kWrapLeft = -100.0f;   // facing right, beyond this he comes back in at kWrapRight
constexpr float kWrapRight = 1380.0f;  // facing left, beyond this he comes back in at kWrapInLeft
constexpr float kWrapInLeft = 100.0f;  // inside the stage: he reappears in view at the left

// A new dash: its length, the volley's values, and an angle backward, a little down from high up
// and a little up from low down.
void DrawDash(Vantor& f, bool again) {
    f.actionCounters[0] = static_cast<int16_t>(40 + RandomInt(20));
    if (const DashValues* v = ByDifficulty(kDash)) {
        f.actionCounters[1] = v->pause;
        f.actionValues[2] = v->shotSpeed;
        f.actionCounters[2] = v->shotLife;
        f.actionValues[3] = again ? v->sprayAgain : v->sprayFirst;
    }
    const float angle = again ? Dice(5) + 174.0f : Dice(6) + 172.0f;
    f.actionValues[0] = f.y > 240.0f ? angle : -angle;
}

// The dash goes off one side of the stage and comes back in at the other: out of sight on the
// right, but 100 inside the left end.
void Wrap(Vantor& f) {
    if (f.direction == 1 && f.x < kWrapLeft)
        f.x = kWrapRight;
    else if (f.direction == -1 && f.x > kWrapRight)
        f.x = kWrapInLeft;
}

// Out of sight behind, or past the middle of the stage.
bool DashMayStop(const Vantor& f) {
    if (f.direction == 1)
        return f.x < 0.0f || f.x > 640.0f;
    return f.x > 1280.0f || f.x < 640.0f;
}

Point VolleyPoint(const Vantor& f) { return {f.x + 18.0f * static_cast<float>(f.direction), f.y + 120.0f}; }

void FireCross(Vantor& f) {
    const Point at = VolleyPoint(f);
    for (int i = 0; i < 4; ++i) {
        const float angle = 90.0f * static_cast<float>(i) + Dice(360);
        f.SpawnObject(920, at.x, at.y, f.direction, kLayerFront, angle, f.actionValues[2], 0.0f,
                      static_cast<float>(f.actionCounters[2]));
    }
}

void FireSpray(Vantor& f) {
    const Point at = VolleyPoint(f);
    const int32_t pieces = WholeCount(f.actionValues[3]);
    for (int32_t i = 0; i < pieces; ++i) {
        const float angle = Dice(360);
        const float speed = Dice(26) + 4.0f;
        f.SpawnObject(922, at.x, at.y, f.direction, kLayerFront, angle, speed, Dice(4));
    }
}

// The first volley of a run of 710 follow-ups opens with the cross; later ones spray first, and
// on the lowest difficulty they spray only.
void FireDashVolley(Vantor& f) {
    f.PlayCharacterSE(23);
    int16_t& volleys = f.fighterCounters[Vantor::kAiCounter];
    if (volleys == 0) {
        FireCross(f);
        FireSpray(f);
        volleys = 1;
    } else {
        FireSpray(f);
        if (BattleStateInstance.difficulty > 0)
            FireCross(f);
    }
}

void UpdateWrappingDash(Vantor& f) {
    float& speed = f.actionValues[1];
    const int16_t sequence = f.sequenceIndex;
    if (sequence == 1 || sequence == 2) {
        speed = std::min(speed + 2.0f, kDashTopSpeed);
        f.SetVelocityByAngle(f.actionValues[0], speed);
    } else if (sequence == 3 || sequence == 4) {
        speed *= 0.9f;
        f.SetVelocityByAngle(f.actionValues[0], speed);
    }
    if (sequence == 2) {
        f.clampToStage = 0;
        if (f.sequenceElapsed % 2 == 0)
            f.SpawnObject(921, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    }
    if (sequence >= 2 && sequence <= 4)
        Wrap(f);
    // Each sequence it leaves before the step ends the update, as 740's do.
    if (sequence == 2 && f.sequenceElapsed >= f.actionCounters[0] && DashMayStop(f)) {
        f.NextSequence();
        return;
    }
    if (sequence == 4 && f.sequenceElapsed >= f.actionCounters[1]) {
        f.NextSequence();
        return;
    }
    // The move never ends by itself: after its last sequence it dashes again.
    if (f.StepAnimation()) {
        f.SetSequence(1);
        DrawDash(f, true);
        return;
    }
    if (f.SequenceBegins(1)) {
        // The first dash starts from rest, whatever speed the last move left in the field.
        speed = 0.0f;
        DrawDash(f, false);
    }
    if (f.SequenceBegins(4))
        FireDashVolley(f);
    if (f.sequenceIndex == 4 && f.sequenceElapsed == 40 && BattleStateInstance.difficulty == 3)
        FireCross(f);
}

// ---- 740: the drifting barrage ----

struct StrikeValues {
    int16_t spray;
    float strikes;
    int16_t pause;
    int16_t lastPause;
};
constexpr StrikeValues kStrikes[4] = {{180, 3, 14, 210}, {180, 3, 14, 180}, {120, 3, 9, 120}, {120, 4, 4, 120}};

struct BarrageValues {
    int16_t spray;
    int16_t lastPause;
};
// The first barrage (difficulty 0 always strikes first) and every later one.
constexpr BarrageValues kFirstBarrage[4] = {{0, 0}, {240, 150}, {210, 120}, {180, 120}};
constexpr BarrageValues kBarrage[4] = {{270, 180}, {240, 150}, {210, 120}, {180, 120}};
constexpr int16_t kBarrageObject[4] = {931, 931, 932, 933};
constexpr int16_t kBarrageRest = 480;

void Strike(Vantor& f) {
    const Point at = ShotPoint(f);
    f.SpawnObject(930, at.x, at.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    f.actionValues[0] -= 1.0f;
}

void FireBarrage(Vantor& f) {
    const Point at = ShotPoint(f);
    if (const int16_t* object = ByDifficulty(kBarrageObject))
        f.SpawnObject(*object, at.x, at.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    f.fighterCounters[Vantor::kAiTimer] = kBarrageRest;
}

void ArmStrikes(Vantor& f) {
    if (const StrikeValues* v = ByDifficulty(kStrikes)) {
        f.actionCounters[0] = v->spray;
        f.actionValues[0] = v->strikes;
        f.actionCounters[1] = v->pause;
        f.actionCounters[2] = v->lastPause;
    }
}

void StartBarrage(Vantor& f, const BarrageValues (&table)[4]) {
    if (const BarrageValues* v = ByDifficulty(table)) {
        f.actionCounters[0] = v->spray;
        f.actionCounters[2] = v->lastPause;
    }
    f.SetSequence(2);
    FireBarrage(f);
}

void UpdateDriftingBarrage(Vantor& f) {
    Drift(f);
    const int16_t sequence = f.sequenceIndex;
    if (sequence == 1 || sequence == 2) {
        Spray(f);
        if (f.sequenceElapsed >= f.actionCounters[0]) {
            f.SetSequence(3);
            return;
        }
    }
    if (sequence == 4) {
        const int16_t pause = f.actionValues[0] > 0.0f ? f.actionCounters[1] : f.actionCounters[2];
        if (f.sequenceElapsed >= pause) {
            f.NextSequence();
            return;
        }
    }
    const bool rested = f.fighterCounters[Vantor::kAiTimer] > 0;
    // The move never ends by itself: strikes while they last, a barrage whenever the rest after
    // the last one has run out.
    if (f.StepAnimation()) {
        f.SetSequence(1);
        if (f.actionValues[0] > 0.0f) {
            Strike(f);
        } else if (rested) {
            ArmStrikes(f);
            Strike(f);
        } else {
            StartBarrage(f, kBarrage);
        }
        return;
    }
    if (f.SequenceBegins(1)) {
        if (rested || BattleStateInstance.difficulty == 0) {
            ArmStrikes(f);
            Strike(f);
        } else {
            // No strikes are due after this barrage, whatever the last move left in the count.
            f.actionValues[0] = 0.0f;
            StartBarrage(f, kFirstBarrage);
        }
    }
}

// ---- 770: the story spell card's declaration ----

void UpdateDeclaration(Vantor& f) {
    if (f.StepAnimation()) {
        f.SetAction(kActionStoryIdle);
        return;
    }
    if (f.FrameBegins(0, 7))
        f.DeclareStoryCardWithGauge();
}

// ---- 780: the fall and bounce ----

void UpdateFallAndBounce(Vantor& f) {
    if (f.sequenceIndex == 0) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.actionCounters[0] = WholeUnitsTimes100(f.vx);
            f.actionCounters[1] = WholeUnitsTimes100(f.vy);
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(1);
            f.ShakeCamera(2.0f);
            f.PlaySE(22);
            f.SpawnEffect(58, f.x, f.y, f.direction, kEffectLayerBehind);
            return;
        }
    } else if (f.sequenceIndex == 2 || f.sequenceIndex == 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = 0.0f;
            f.ClearMotion();
            f.SetSequence(4);
            return;
        }
    }
    // The scenario moves the poses on from sequence 4; the last one hands back to the stand.
    if (f.StepAnimation() || f.SequenceBegins(10)) {
        f.SetAction(kActionStoryIdle);
        return;
    }
    if (f.SequenceBegins(2)) {
        f.vx = 0.005f * static_cast<float>(f.actionCounters[0]);
        f.vy = -0.005f * static_cast<float>(f.actionCounters[1]);
        f.ay = 2.0f;
    }
}

// ---- 788: the stomp ----

void ThrowDebris(Vantor& f) {
    const float angle = -45.0f - Dice(90);
    const float speed = 6.0f + Dice(10);
    const uint8_t layer = RandomInt(100) < 76 ? kLayerBehind : kLayerFront;
    const float atY = f.y - 25.0f + Dice(50);
    const float atX = f.x - 75.0f + Dice(150);
    f.SpawnObject(971, atX, atY, f.direction, layer, angle, speed, 0.0f);
    const float angle2 = -Dice(360);
    const float speed2 = 6.0f + Dice(10);
    const float atX2 = f.x - 75.0f + Dice(150);
    f.SpawnObject(971, atX2, f.y, f.direction, kLayerFront, angle2, speed2, 1.0f);
}

void UpdateStomp(Vantor& f) {
    if (f.sequenceIndex == 9) {
        f.ShakeCamera(2.0f);
        if (f.sequenceElapsed % 2 == 0)
            ThrowDebris(f);
    }
    if (f.StepAnimation() || f.SequenceBegins(5))
        f.SetAction(kActionStoryIdle);
}

// ---- 795, 797, 798: the story landings ----

struct Landing {
    int16_t action;
    bool ownGravity;  // falls by its gravity, else by 0.3 a frame
    bool placed;      // lands at landingX with a sound
    float landingX;
    int16_t next;
};
constexpr Landing kLandings[] = {
    {795, false, false, 0.0f, kActionStoryIdle},
    {797, true, true, 480.0f, kActionStand},
    {798, true, true, 800.0f, kActionStoryIdle},
};

void UpdateLanding(Vantor& f, const Landing& landing) {
    if (f.sequenceIndex == 0) {
        f.vy -= landing.ownGravity ? f.ay : 0.3f;
        // The landing ends the update, as the usual landing does.
        if (f.HasLanded()) {
            f.SetSequence(1);
            if (landing.placed) {
                f.PlaySE(kSoundLand);
                f.x = landing.landingX;
            }
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            return;
        }
    }
    if (f.StepAnimation())
        f.SetAction(landing.next);
}

}  // namespace

void Vantor::UpdateStoryAction() {
    switch (action) {
        case 695:
            UpdateCardBurstAction(6);
            return;
        case 696:
            UpdateGuardCounter(*this);
            return;
        case 710:
            UpdateAimedFan(*this);
            return;
        case 711:
            UpdateLeapAndPair(*this);
            return;
        case 720:
            UpdateDriftingRing(*this);
            return;
        case 730:
            UpdateWrappingDash(*this);
            return;
        case 740:
            UpdateDriftingBarrage(*this);
            return;
        case 770:
            UpdateDeclaration(*this);
            return;
        case 780:
            UpdateFallAndBounce(*this);
            return;
        case 788:
            UpdateStomp(*this);
            return;
        default:
            break;
    }
    for (const Landing& landing : kLandings) {
        if (landing.action == action) {
            UpdateLanding(*this, landing);
            return;
        }
    }
    UpdateFallback();
}

bool Vantor::CodesSystemCardAction(int16_t id) const { return id == 695 || id == 696; }
