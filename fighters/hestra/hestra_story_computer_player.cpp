// Hestra under a computer's control. Her ordinary computer player is the framework's shared routine
// A. As the story opponent she reads the story card at the head of her hand: she declares it (770,
// at full life; a hit makes her declare again), then hops and slashes (cards 0..3), throws flowers
// (4..7), hops and runs her ground attacks (8..11), or flies to the middle of the stage for her
// companion's barrage (12..15); cards 248..255 hand her to the ordinary computer player. The scenario
// codes of her story scenes place and pose her and move the camera.
//
// The story player writes no stick, button or command input of its own: it starts its moves
// directly.
#include "engine/util/random.h"
#include "fighter/story_entrances.h"
#include "fighters/hestra/hestra.h"
#include "fighters/hestra/hestra_story_steps.h"

using namespace hestra_story;

namespace {

constexpr int16_t kHop = 701;
constexpr int16_t kSlashBeam = 710;
constexpr int16_t kFlowers = 720;
constexpr int16_t kGroundRunner = 730;
constexpr int16_t kGroundRush = 731;
constexpr int16_t kStoryFlight = 740;
constexpr int16_t kDeclaration = 770;
// Her scenes' weather; she waits for 51 as for 7 and for 121 as for 102; her prop rests until the
// story signal, which 190 sets.
constexpr CharacterEx::StorySceneCodes kStoryScenes{
    .weather = 3, .standWait51 = true, .idleWait121 = true, .propWaitsForSignal = true};

bool IsHurtAction(int16_t id) {
    return id >= 50 && id <= 149;
}

// The hop toward the opponent; the x speed is drawn before the y speed.
void Hop(Hestra& f) {
    f.TurnTowardOpponent();
    f.storyJump[0] = static_cast<float>(RandomInt(20));
    f.storyJump[1] = static_cast<float>(RandomInt(4)) + 10.0f;
    f.storyJump[2] = 0.5f;
    f.SetAction(kHop);
    f.fighterCounters[kCpuState] = 2;
}

// Cards 0..3 and 8..11: a hop, then the attack when she is idle again.
void HopThenAttack(Hestra& f, bool idle, bool opponentUp, bool ground) {
    int16_t& state = f.fighterCounters[kCpuState];
    if (state == 1) {
        if (opponentUp && idle)
            Hop(f);
        return;
    }
    if (state != 2)
        return;
    if (!opponentUp) {
        state = 1;
        return;
    }
    if (!idle)
        return;
    f.TurnTowardOpponent();
    f.SetAction(ground ? (RandomInt(100) > 50 ? kGroundRunner : kGroundRush) : kSlashBeam);
    state = 1;
}

}  // namespace

void Hestra::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Hestra::UpdateStoryComputerInput() {
    int16_t& state = fighterCounters[kCpuState];
    // 1.
    --fighterCounters[kCpuTimer];
    movementCommands = 0;
    specialCommands = 0;
    stickX = 0;
    stickY = 0;
    for (int32_t& button : buttons)
        button = 0;
    // 2.
    if (IsHurtAction(action)) {
        fighterCounters[kCpuValue] = 0;
        state = 0;
        fighterCounters[kCpuCounterB] = 0;
        fighterCounters[kCpuTimer] = 0;
        fighterCounters[kCpuCounterA] = 0;
    }
    if (action < 200) {
        fighterCounters[kCpuValue] = 0;
        fighterCounters[kCpuCounterA] = 0;
    }
    // 3.
    if (hand.empty())
        return;
    const int16_t card = hand.front().id;
    if (card >= 248 && card <= 255) {
        if (action == kActionStoryIdle)
            SetAction(kActionStand);
        UpdateComputerInput();
        return;
    }
    if (card < 0 || card > 15)
        return;
    const bool idle = action == kActionStoryIdle || action == kActionStand;
    // 4.
    if (state == 0) {
        if (idle) {
            SetAction(kDeclaration);
            state = 1;
        }
        return;
    }
    const Character* opponent = Opponent();
    const bool opponentUp = opponent != nullptr && opponent->life >= 1;
    switch (card / 4) {
        case 0:
            HopThenAttack(*this, idle, opponentUp, false);
            return;
        case 1:
            if (state == 1 && idle)
                SetAction(kFlowers);
            return;
        case 2:
            HopThenAttack(*this, idle, opponentUp, true);
            return;
        default:
            if (state == 1 && idle) {
                state = 2;
                SetAction(kStoryFlight);
            }
            return;
    }
}

bool Hestra::HandleCharacterScenarioCommand(int32_t code) {
    switch (code) {
        case 1:
            return OpenWithPinnedCamera(*this, kStoryScenes);
        case 2:
            // Pinned and snapped as code 11.
            return HandleStorySceneCode(11, kStoryScenes);
        case 9:
            EnterScene(*this, 795, 70.0f, 240.0f, 15.0f);
            return false;
        case 50:
            SetAction(797);
            x = 1218.0f;
            y = 160.0f;
            return false;
        case 101:
            x = 1218.0f;
            y = 160.0f;
            SetAction(798);
            return false;
        case 104:
            x = 100.0f;
            y = 0.0f;
            direction = 1;
            vx = 13.0f;
            vy = 15.0f;
            ay = 0.5f;
            SetAction(796);
            return false;
        case 120:
            direction = 1;
            SetAction(796);
            return false;
        default:
            return HandleStorySceneCode(code, kStoryScenes);
    }
}
