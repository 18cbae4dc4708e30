// Hollen under a computer's control and in the story's scenes. Her ordinary computer player is the
// framework's shared routine B. As a story opponent she reads the story card at the head of her
// hand: she opens with 770 (declaring the card), then cards 0..3 play the fan 710 or the leap 711
// by an even chance, each after a timer drawn by the difficulty; cards 4..7 play the lobs 720 and a
// story jump 701 toward the middle by turns, with the rain 721 instead of the lobs whenever its
// timer (600..779 frames) has run out; cards 248..255 hand her to the shared computer player, and
// any other card leaves her standing. A hit while engaged puts her pattern back at its first step;
// a knock-out makes her open again.
//
// Her routine's memory is the framework's story fields: fighterCounters 2 the timer, 3 the step;
// 0, 1 and 4 are only cleared.
//
// The scenario codes place her, pose her (the leaps 780, the pose 788 in its sequences, the launch
// 791, the drop 795, the walks in 797 and 798, the fall 9), pin and let go of the camera, lay her
// on the scenario's prop, hold the scene's piece 990, pull the camera down from high above (328,
// 329), bring down the quake of the falling pieces 981 (330) and wait. A code she does not know is
// done at once, so that no story script waits on her for good.
#include <cstdlib>

#include "battle/battle_state.h"
#include "battle/environment.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighter/story_entrances.h"
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"
#include "game/game_system.h"

namespace {

constexpr CharacterEx::StorySceneCodes kStoryScenes = {.weather = 1, .standWait51 = true, .idleWait121 = true};
// The camera's pull down of codes 328 and 329: from this height, by a tenth a call, until 10.
constexpr float kPullStart = 800.0f;
constexpr float kPullEnd = 10.0f;

void Pose(Hollen& f, int16_t sequence) {
    f.SetActionSequence(kScenarioPose, sequence);
}

bool InPose(const Hollen& f, int16_t sequence) {
    return f.action == kScenarioPose && f.sequenceIndex == sequence;
}

// The walk of the leaps' sequence 5 the way she faces; it stops (the story idle, no speed) once
// `walking` no longer holds. True while she walks.
bool Walks(Hollen& f, bool walking) {
    if (walking)
        return true;
    f.SetAction(kActionStoryIdle);
    f.vx = 0.0f;
    return false;
}

void WalkFrom(Hollen& f, int8_t facing, int16_t sequence) {
    f.direction = facing;
    f.SetActionSequence(kScenarioLeaps, sequence);
}

// Code 330, asked every frame: the two falling pieces once, the camera held down and shaken every
// fourth frame while they quake, and a last blow once they have landed.
bool RunQuake(Hollen& f) {
    constexpr int16_t kFall = HollenObject::kScenarioFall;
    if (f.scenarioSpawned == 0) {
        f.PlayCharacterSE(201);
        f.SpawnObject(kFall, 640.0f, 3000.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
        f.scenarioSpawned = 1;
        f.SpawnObject(kFall, 640.0f, 1000.0f, f.direction, 1, 0.0f, 0.0f, 1.0f);
    }
    if (f.scenarioQuake != 0) {
        CharacterEx::ForceCameraY(true, 0.0f);
        if ((static_cast<uint8_t>(BattleStateInstance.frameCount) & 3u) == 0)
            f.ShakeCamera(5.0f);
    }
    if (f.scenarioDone == 0)
        return true;
    f.ShakeCamera(20.0f);
    f.PlayCharacterSE(202);
    return false;
}

constexpr int kTimer = 2;
constexpr int kState = 3;
// The difficulty timer's range by the battle's difficulty.
constexpr uint32_t kTimerRange[4] = {240, 180, 120, 90};

int16_t& State(Hollen& f) {
    return f.fighterCounters[kState];
}

int16_t& Timer(Hollen& f) {
    return f.fighterCounters[kTimer];
}

// The difficulty timer: 60 and a draw below the range; outside 0..3 the timer keeps its value.
void DifficultyTimer(Hollen& f) {
    if (const uint32_t* range = ByDifficulty(kTimerRange))
        Timer(f) = static_cast<int16_t>(RandomInt(*range) + 60);
}

bool Free(const Hollen& f) {
    return f.InStoryIdle() && f.OpponentAlive();
}

// Cards 0..3: the fan 710 or the leap 711, an even chance, each after a difficulty timer.
void PatternA(Hollen& f) {
    int16_t& state = State(f);
    if (f.storyEngaged != 0 && f.IsInHurtAction()) {
        state = 1;
        Timer(f) = 0;
    }
    if (state == 0 && f.storyEngaged == 0 && f.InStoryIdle()) {
        Timer(f) = 0;
        f.SetAction(kOpening);
        state = 3;
        return;
    }
    if (state == 1 || state == 2) {
        if (state == 2)
            Timer(f) = static_cast<int16_t>(RandomInt(240) + 60);
        if (Free(f)) {
            DifficultyTimer(f);
            f.SetAction(state == 1 ? int16_t{710} : int16_t{711});
            state = 3;
        }
        return;
    }
    if (state == 3 && Free(f) && Timer(f) <= 0)
        state = RandomInt(100) < 50 ? int16_t{1} : int16_t{2};
}

// Cards 4..7: the lobs 720 and the story jump 701 by turns; the rain 721 instead of the lobs
// whenever the timer has run out, which rearms it to 600..779 frames.
void PatternB(Hollen& f) {
    int16_t& state = State(f);
    if (f.storyEngaged != 0 && f.IsInHurtAction()) {
        state = CharacterEx::RollStoryStep();
        Timer(f) = 0;
    }
    if (state == 0 && f.storyEngaged == 0 && f.InStoryIdle()) {
        Timer(f) = 600;
        f.SetAction(kOpening);
        state = CharacterEx::RollStoryStep();
        return;
    }
    if (!Free(f))
        return;
    if (state == 1) {
        if (Timer(f) <= 0) {
            Timer(f) = static_cast<int16_t>(RandomInt(180) + 600);
            f.SetAction(721);
        } else {
            f.SetAction(720);
        }
        state = 2;
    } else if (state == 2) {
        f.TurnTowardOpponent();
        const auto h = static_cast<float>(RandomInt(8)) + 3.0f;
        const float v = static_cast<float>(RandomInt(80)) * 0.1f + 8.0f;
        state = 1;
        f.StoryJumpTowardMiddle(h, v, 0.5f);
    }
}

// The codes that only set the pose 788 in a sequence.
struct PoseCode {
    int32_t code;
    int16_t sequence;
};
constexpr PoseCode kPoseCodes[] = {
    {300, 0},  {303, 3},  {305, 4},  {307, 6},  {309, 8},  {311, 10}, {312, 12}, {317, 10},
    {318, 16}, {326, 20}, {327, 22}, {333, 24}, {334, 27}, {335, 29},
};
// The waits on the pose 788 reaching a sequence.
constexpr PoseCode kPoseWaits[] = {{302, 2}, {308, 7}, {310, 9}};

}  // namespace

void Hollen::UpdateComputerInput() {
    UpdateComputerInputB();
}

void Hollen::UpdateStoryComputerInput() {
    const int32_t card = BeginStoryComputerFrame();
    if (IsInHurtAction() && life <= 0)
        storyEngaged = 0;
    if (card >= 0 && card <= 3)
        PatternA(*this);
    else if (card >= 4 && card <= 7)
        PatternB(*this);
}

bool Hollen::HandleCharacterScenarioCommand(int32_t code) {
    for (const PoseCode& row : kPoseCodes) {
        if (row.code == code) {
            Pose(*this, row.sequence);
            return false;
        }
    }
    for (const PoseCode& row : kPoseWaits)
        if (row.code == code)
            return !InPose(*this, row.sequence);
    switch (code) {
        case 1:
            return OpenWithPinnedCamera(*this, kStoryScenes);
        case 2:
            return HandleStorySceneCode(11, kStoryScenes);
        case 3:
            HandleStorySceneCode(3, kStoryScenes);
            scenarioAirFlag = 1;
            return false;
        case 53:
        case 102:
            return action != kActionStand;
        case 9:
            EnterScene(*this, 795, 70.0f, 240.0f, 15.0f);
            return false;
        case 20:
            x = 480.0f;
            y = 0.0f;
            ClearMotion();
            SetAction(kActionStand);
            return false;
        case 50:
            EnterScene(*this, 797, 0.0f, 240.0f, 13.0f);
            return false;
        case 52:
            SetAction(kActionFall);
            y = 800.0f;
            ay = 0.5f;
            x = 480.0f;
            vx = 0.0f;
            vy = 0.0f;
            return false;
        case 101:
            EnterScene(*this, 798, 1218.0f, 240.0f, 13.0f);
            return false;
        case 107:
            actionCounters[2] = 1;
            return false;
        case 120:
            direction = 1;
            SetAction(796);
            return false;
        case 301:
            TurnTowardOpponent();
            Pose(*this, 1);
            return false;
        case 304:
            SetAction(791);
            return false;
        case 306:
            Environment::ShowWeather(6);
            return false;
        case 313:
            SetAction(kScenarioLeaps);
            return false;
        case 314:
            return action == kScenarioLeaps;
        case 315:
            SpawnObject(HollenObject::kScenarioHold, 640.0f, 960.0f, direction, 2, 0.0f, 0.0f, 1.0f);
            scenarioObjectHold = 1;
            return false;
        case 316:
            scenarioObjectHold = 0;
            return false;
        case 319:
            x = 200.0f;
            WalkFrom(*this, 1, 5);
            return false;
        case 320:
            return Walks(*this, x <= 850.0f);
        case 321:
            WalkFrom(*this, -1, 5);
            return false;
        case 322:
            return Walks(*this, x >= 560.0f);
        case 323:
            direction = 1;
            Pose(*this, 18);
            return false;
        case 324:
        case 325:
            ShakeCamera(code == 324 ? 6.0f : 10.0f);
            PlayCharacterSE(200);
            return false;
        case 328:
            actionValues[0] = kPullStart;
            return false;
        case 329:
            PinStoryCamera(true, 900.0f);
            actionValues[0] *= 0.9f;
            return actionValues[0] > kPullEnd;
        case 330:
            return RunQuake(*this);
        case 331:
            ShakeCamera(20.0f);
            return false;
        case 332:
            FadeScreenToColour(0xFFFFFFFFu, 6);
            return false;
        case 336:
            WalkFrom(*this, 1, 5);
            return false;
        case 337:
            return Walks(*this, target != nullptr && std::abs(target->x - x) > 150.0f);
        case 338:
            WalkFrom(*this, -1, 6);
            return false;
        default:
            // The scene codes every story fighter answers alike (the camera, the prop, the weather
            // 1 with its sparkles, the drop behind the opponent, the turn 796, the waits on her
            // standing or idling); any other code is done.
            return HandleStorySceneCode(code, kStoryScenes);
    }
}
