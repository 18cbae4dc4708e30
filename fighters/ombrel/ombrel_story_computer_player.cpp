// Ombrel under a computer's control. Her ordinary computer player is the framework's shared routine
// A. As the story opponent she reads the story card at the head of her hand: she declares it (770,
// at full life; a hit makes her declare again), then hops and throws her rings of orbs (cards
// 0..3), blossoms orbs and teleports (4..7), or jumps to the middle of the stage, declares there and
// hovers while waves of closing rings fall (8..11); cards 248..255 hand her to the ordinary
// computer player. The scenario codes of her story scenes place and pose her and move the camera; the
// codes every story fighter answers alike are the framework's.
//
// The story player writes no stick, button or command input of its own: it starts its moves
// directly.
#include <algorithm>

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "engine/util/random.h"
#include "fighter/story_entrances.h"
#include "fighters/ombrel/ombrel.h"

namespace {

constexpr int16_t kHop = 701;
constexpr int16_t kRings = 710;
constexpr int16_t kBlossom = 720;
constexpr int16_t kTeleportAhead = 725;
constexpr int16_t kTeleportBack = 726;
constexpr int16_t kToTheMiddle = 730;
constexpr int16_t kHover = 731;
constexpr int16_t kDeclaration = 770;
constexpr int16_t kWaveRing = 920;
// Her story weather; she answers 51 as 7 and 121 as 102.
constexpr CharacterEx::StorySceneCodes kStoryScenes{.weather = 7, .standWait51 = true, .idleWait121 = true};
constexpr float kNearLeft = 320.0f;
constexpr float kNearRight = 960.0f;

// Toward the middle of the stage from near a side, anywhere from the middle; x drawn first.
void Hop(Ombrel& f) {
    f.TurnTowardOpponent();
    const bool right = f.direction > 0;
    if (f.x < kNearLeft || f.x > kNearRight) {
        const bool forward = (f.x < kNearLeft) == right;
        const auto step = static_cast<float>(RandomInt(5));
        f.storyJump[0] = forward ? step + 5.0f : -5.0f - step;
        f.storyJump[1] = static_cast<float>(RandomInt(4)) + 12.0f;
    } else {
        f.storyJump[0] = 5.0f - static_cast<float>(RandomInt(10));
        f.storyJump[1] = static_cast<float>(RandomInt(4)) + 10.0f;
    }
    f.storyJump[2] = 0.3f;
    f.SetAction(kHop);
    f.fighterCounters[Ombrel::kCpuState] = 2;
}

// Toward the middle of the stage from near a side, a coin toss from the middle.
void Teleport(Ombrel& f) {
    f.TurnTowardOpponent();
    const bool right = f.direction > 0;
    bool ahead = false;
    if (f.x < kNearLeft)
        ahead = right;
    else if (f.x > kNearRight)
        ahead = !right;
    else
        ahead = RandomInt(100) <= 50;
    f.SetAction(ahead ? kTeleportAhead : kTeleportBack);
    f.fighterCounters[Ombrel::kCpuState] = 1;
}

// 731, sequence 2: after every pause of 180 frames a series of rings 30 frames apart, more of them
// the harder the battle.
void Waves(Ombrel& f) {
    static constexpr int32_t kRingsByDifficulty[] = {1, 3, 4, 6};
    --f.storyWaveTimer;
    if (f.storyWaveTimer > 0 || f.storyWaveTimer % 30 != 0)
        return;
    const int32_t difficulty = std::clamp(static_cast<int32_t>(BattleStateInstance.difficulty), 0, 3);
    if (f.storyWaveCount >= kRingsByDifficulty[difficulty]) {
        f.storyWaveCount = 0;
        f.storyWaveTimer = 180;
        return;
    }
    const auto px = static_cast<float>(RandomInt(800) + 240);
    const auto py = static_cast<float>(RandomInt(400) + 100);
    const auto speed = static_cast<float>(RandomInt(100) + 650);
    for (int k = 0; k < 12; ++k)
        f.SpawnObject(kWaveRing, px, py, f.direction, 1, static_cast<float>(30 * k), speed, 0.0f);
    ++f.storyWaveCount;
    f.PlayCharacterSE(13);
}

}  // namespace

void Ombrel::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Ombrel::UpdateStoryComputerInput() {
    const int32_t card = BeginStoryComputerFrame();
    if (card < 0 || card > 11)
        return;
    int16_t& state = fighterCounters[kCpuState];
    const bool idle = action == kActionStoryIdle || action == kActionStand;
    const Character* opponent = Opponent();
    const bool opponentUp = opponent != nullptr && opponent->life >= 1;
    if (card >= 8) {
        if (state == 0 && idle) {
            SetAction(kToTheMiddle);
            state = 1;
        }
        if (action == kHover && sequenceIndex == 2)
            Waves(*this);
        return;
    }
    if (state == 0) {
        if (idle) {
            SetAction(kDeclaration);
            state = 1;
        }
        return;
    }
    if (card >= 4) {
        if (state == 1 && idle) {
            SetAction(kBlossom);
            state = 2;
        } else if (state == 2 && opponentUp && idle) {
            Teleport(*this);
        }
        return;
    }
    if (state == 1) {
        if (opponentUp && idle)
            Hop(*this);
        return;
    }
    if (state != 2)
        return;
    if (!opponentUp) {
        state = 1;
    } else if (idle) {
        TurnTowardOpponent();
        SetAction(kRings);
        state = 1;
    }
}

bool Ombrel::HandleCharacterScenarioCommand(int32_t code) {
    switch (code) {
        case 1:
            actionCounters[0] = 640;
            x = 100.0f;
            actionCounters[1] = 0;
            [[fallthrough]];
        case 2:
            PinStoryCamera(true, 0.0f);
            CCameraInstance.Snap();
            return false;
        case 9:
            EnterScene(*this, 795, 70.0f, 240.0f, 15.0f);
            return false;
        case 50:
        case 101:
            x = code == 50 ? 480.0f : 800.0f;
            y = 960.0f;
            ay = 0.1f;
            SetAction(code == 50 ? 797 : 798);
            return false;
        case 120:
            SetAction(796);
            x = 100.0f;
            direction = 1;
            y = 0.0f;
            vx = 7.0f;
            vy = 15.0f;
            ay = 0.3f;
            return false;
        default:
            return HandleStorySceneCode(code, kStoryScenes);
    }
}
