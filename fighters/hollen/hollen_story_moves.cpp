// Hollen's story moves, which only her story computer player starts: the story dash 707 and back
// dash 708, her four story attacks and the opening 770 that declares her story card. Each attack gathers first (points 970 appearing round her
// hand and closing in on it, every second frame of its opening) and then fires: 710 on the ground
// and 711 from a leap toward the middle of the stage fan out shots 900 that lock on to the
// opponent; 720 on the ground lobs a shot 910 every third frame, and 721 from a leap rains a fan of
// them down. The battle's computer difficulty (0..3) sets each attack's opening, shots and pause.
//
// Registers: actionCounters[0] the length of the running phase; actionValues[0] the shots 720 has
// left to lob, [1] the shots of a fan, [2] the fan's step in degrees.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighter/story_dashes.h"
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

constexpr int16_t kStoryDash = 707;
constexpr int16_t kStoryBackDash = 708;
constexpr int16_t kFan = 710;
constexpr int16_t kAirFan = 711;
constexpr int16_t kLob = 720;
constexpr int16_t kAirRain = 721;

// What an attack's opening sets by the difficulty: the phase's length, the shots and the step.
struct Opening {
    int16_t length;
    float shots;
    float step;
};
constexpr Opening kFanOpening[4] = {{90, 5, 30}, {60, 7, 20}, {45, 12, 15}, {30, 24, 15}};
constexpr Opening kAirFanOpening[4] = {{120, 5, 30}, {90, 7, 20}, {75, 12, 15}, {60, 24, 15}};
constexpr Opening kLobOpening[4] = {{90, 3, 0}, {60, 4, 0}, {45, 5, 0}, {30, 6, 0}};
constexpr Opening kAirRainOpening[4] = {{120, 5, 30}, {120, 7, 30}, {90, 9, 25}, {90, 11, 25}};
// The pause after the shots.
constexpr int16_t kFanPause[4] = {120, 60, 50, 40};
constexpr int16_t kAirFanPause[4] = {60, 50, 40, 30};
constexpr int16_t kLobPause[4] = {120, 60, 60, 60};
constexpr int16_t kAirRainPause[4] = {90, 90, 60, 60};

void Open(Hollen& f, const Opening (&rows)[4]) {
    const Opening& row = AtDifficulty(rows);
    f.actionCounters[0] = row.length;
    if (f.action == kLob) {
        f.actionValues[0] = row.shots;
    } else {
        f.actionValues[1] = row.shots;
        f.actionValues[2] = row.step;
    }
}

// A gathering point 970 somewhere round her hand: its angle, distance and look drawn in that order.
void Scatter(Hollen& f) {
    const auto a = static_cast<float>(RandomInt(360));
    const auto r = static_cast<float>(RandomInt(400)) + 200.0f;
    const float k = RandomInt(100) > 49 ? 1.0f : 0.0f;
    f.SpawnObject(HollenObject::kStoryScatter, f.EffectPointXAt(a, r), f.EffectPointYAt(a, r), f.direction, 1, a, r,
                  k);
}

// The fan of actionValues[1] shots 900, actionValues[2] apart round `centre`, `radius` out from her
// hand, flying at 15.
void Fan(Hollen& f, float centre, float radius) {
    const auto n = static_cast<int32_t>(f.actionValues[1]);
    const float d = f.actionValues[2];
    for (int32_t i = 0; i < n; ++i) {
        const float b = centre + static_cast<float>(i) * d - d * static_cast<float>(n) * 0.5f;
        f.SpawnObject(HollenObject::kStoryFanShot, f.EffectPointXAt(b, radius), f.EffectPointYAt(b, radius),
                      f.direction, 1, b, 15.0f, 0.0f);
    }
}

// The gathering of the sequence the opening holds (`holding`): points every second frame while
// more than 30 of its frames are left; when it has run, on into the next sequence, turned to the
// opponent. True when it moved on.
bool Gather(Hollen& f, int16_t holding) {
    if (f.sequenceIndex != holding)
        return false;
    const int32_t frames = f.sequenceElapsed;
    if (frames % 2 == 0 && frames <= f.actionCounters[0] - 30)
        Scatter(f);
    if (frames < f.actionCounters[0])
        return false;
    f.NextSequence();
    f.TurnTowardOpponent();
    return true;
}

// The firing sequence runs until more than actionCounters[0] of its frames have passed.
void Pause(Hollen& f, int16_t firing) {
    if (f.sequenceIndex == firing && f.sequenceElapsed > f.actionCounters[0])
        f.NextSequence();
}

// The leap of the air attacks as their sequence 1 begins: turned to the opponent, up and toward the
// middle of the stage (its x speed drawn first).
void Leap(Hollen& f) {
    f.TurnTowardOpponent();
    auto speed = static_cast<float>(RandomInt(18));
    if ((f.x <= 640.0f && f.direction < 0) || (f.x > 640.0f && f.direction > 0))
        speed = -speed;
    f.vx = speed;
    f.vy = static_cast<float>(RandomInt(50)) * 0.1f + 12.5f;
    f.ay = 0.2f;
}

// The air attacks' motion: on the floor in 0 and 9, a slowing rise in 1..6, falling in 7 and 8
// and landing into 9; the landing frame runs on into the step of sequence 9.
void AirMotion(Hollen& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 9) {
        f.CheckGroundLost();
    } else if (s <= 6) {
        f.vy = std::max(0.5f, f.vy - 0.35f);
        f.vx *= 0.98f;
    } else {
        f.FallAndLand(9);
    }
}

// ---- 707, 708 ----

// The landing frame runs on: the slide takes its first step in the frame she lands.
void UpdateStoryBackDash(Hollen& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 2)
        f.CheckGroundLost();
    if (s == 2)
        f.vx = std::min(0.0f, f.vx + 2.0f);
    if (!f.IsOnFloor()) {
        f.RaiseDashDustEvery5(kDashDust, true);
        f.vy -= 0.5f;
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(2);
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

// ---- 710, 720 ----

void UpdateGroundAttack(Hollen& f) {
    const bool lob = f.action == kLob;
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.sequenceIndex == 0 && f.sequenceElapsed % 2 == 0)
        Scatter(f);
    if (f.SequenceBegins(1))
        Open(f, lob ? kLobOpening : kFanOpening);
    if (Gather(f, 1))
        return;
    if (f.SequenceBegins(3)) {
        if (lob) {
            f.TurnTowardOpponent();
            f.PlayCharacterSE(30);
            f.actionCounters[0] = AtDifficulty(kLobPause);
        } else {
            f.PlayCharacterSE(35);
            f.AimAtOpponent(45.0f, -45.0f);
            Fan(f, f.aimAngle, 25.0f);
            f.actionCounters[0] = AtDifficulty(kFanPause);
        }
    }
    if (lob && f.sequenceIndex == 3 && f.sequenceElapsed % 3 == 0 && f.actionValues[0] > 0.0f) {
        const float a = -60.0f - static_cast<float>(RandomInt(25));
        const float speed = static_cast<float>(RandomInt(8)) + 7.5f;
        f.SpawnObject(HollenObject::kStoryLobbedShot, f.EffectPointXAt(a, 100.0f), f.EffectPointYAt(a, 100.0f),
                      f.direction, 1, a, speed, 0.0f);
        f.actionValues[0] -= 1.0f;
    }
    Pause(f, 3);
}

// ---- 711, 721 ----

void UpdateAirAttack(Hollen& f) {
    const bool rain = f.action == kAirRain;
    AirMotion(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        Leap(f);
        Open(f, rain ? kAirRainOpening : kAirFanOpening);
    }
    if (f.sequenceIndex == 3 && f.sequenceElapsed % 2 == 0)
        Scatter(f);
    if (Gather(f, 4))
        return;
    if (!rain && f.SequenceBegins(6)) {
        f.PlayCharacterSE(35);
        f.AimAtOpponent(90.0f, -90.0f);
        Fan(f, f.aimAngle, 100.0f);
        f.actionCounters[0] = AtDifficulty(kAirFanPause);
    }
    if (rain && f.FrameBegins(5, 2)) {
        f.PlayCharacterSE(30);
        const auto n = static_cast<int32_t>(f.actionValues[1]);
        const float d = f.actionValues[2];
        for (int32_t i = 0; i < n; ++i) {
            const float b =
                static_cast<float>(i) * d + 90.0f - d * static_cast<float>(n) * 0.5f + 10.0f - static_cast<float>(RandomInt(20));
            f.SpawnObject(HollenObject::kStoryLobbedShot, f.EffectPointXAt(b, 100.0f), f.EffectPointYAt(b, 100.0f),
                          f.direction, 1, b, 6.0f, 0.0f);
        }
        f.actionCounters[0] = AtDifficulty(kAirRainPause);
    }
    Pause(f, 6);
}

// ---- 770 ----

// Her story routine starts the opening 770 as one of the story actions every fighter shares, but the
// common actions have none: this one fills in for it until the framework has one. It declares her
// story card at frame 3 (life restored, the card's gauge shown). Her story routine keeps its step
// and timer through it: pattern A's first attack follows at once, pattern
// B's first rain waits the 600 frames the opening set.
void UpdateOpening(Hollen& f) {
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (!f.FrameBegins(0, 3))
        return;
    int16_t memory[5];
    std::copy_n(f.fighterCounters, 5, memory);
    f.DeclareStoryCardWithGauge();
    std::copy_n(memory, 5, f.fighterCounters);
    f.storyEngaged = 1;
}

}  // namespace

bool Hollen::StartStoryMoveValues() {
    switch (action) {
        case kStoryDash:
        case 722:
            ClearMotion();
            return true;
        case kStoryBackDash:
            ClearMotion();
            actionCounters[0] = 0;
            return true;
        case kFan:
        case kAirFan:
        case kLob:
        case kAirRain:
            ClearMotion();
            hitResult = 0;
            dashMomentum = 0;
            return true;
        case 730:
        case 732:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            ClearMotion();
            return true;
        case 731:
        case 733:
            actionCounters[0] = 0;
            actionValues[0] = 0.0f;
            actionCounters[1] = 0;
            ClearMotion();
            return true;
        default:
            return false;
    }
}

bool Hollen::UpdateStoryMove() {
    switch (action) {
        case kStoryDash:
            story_dashes::UpdateStoryDash(*this, kDashDust, true, story_dashes::DashSwitch::kRunsOn);
            return true;
        case kStoryBackDash:
            UpdateStoryBackDash(*this);
            return true;
        case kFan:
        case kLob:
            UpdateGroundAttack(*this);
            return true;
        case kAirFan:
        case kAirRain:
            UpdateAirAttack(*this);
            return true;
        case kOpening:
            UpdateOpening(*this);
            return true;
        default:
            return false;
    }
}
