// Zaphine under a computer's control. Her ordinary computer player is the framework's shared
// routine A. As the story opponent she reads the story card at the head of her hand: she declares
// it (770, at full life; a hit makes her declare again), then hops and throws her lances (cards
// 0..3), dives at a marked spot and rushes along the stage (4..7), vanishes in a barrage (8..11),
// or rises to the middle of the stage for her hovering barrage, which declares as it begins
// (12..15); cards 248..255 hand her to the ordinary computer player. The scenario codes of her
// story scenes place and pose her and move the camera.
//
// The story player writes no stick, button or command input of its own: it starts its moves
// directly.
#include "engine/util/random.h"
#include "fighter/story_entrances.h"
#include "fighters/zaphine/zaphine.h"

namespace {

constexpr int16_t kHop = 701;
constexpr int16_t kLances = 710;
constexpr int16_t kMarkedDive = 720;
constexpr int16_t kStoryRush = 721;
constexpr int16_t kHighBarrage = 730;
constexpr int16_t kLowBarrage = 731;
constexpr int16_t kRiseToMiddle = 740;
constexpr int16_t kDeclaration = 770;
// Her scenes' weather; she waits for code 51 as for 7, and answers 121 at once.
constexpr CharacterEx::StorySceneCodes kStoryScenes = {6, true, false};

enum CardGroup { kLanceGroup = 0, kDiveGroup = 1, kBarrageGroup = 2, kHoverGroup = 3 };

// The hop toward the opponent; the x speed is drawn before the y speed.
void Hop(Zaphine& f) {
    f.TurnTowardOpponent();
    f.storyJump[0] = 15.0f - static_cast<float>(RandomInt(30));
    f.storyJump[1] = static_cast<float>(RandomInt(4)) + 15.0f;
    f.storyJump[2] = 0.75f;
    f.SetAction(kHop);
}

void Attack(Zaphine& f, int16_t move) {
    f.TurnTowardOpponent();
    f.SetAction(move);
}

// One frame of the phase the head card's group runs; the declaration (state 0) comes first.
void RunGroup(Zaphine& f, int group) {
    int16_t& state = f.fighterCounters[Zaphine::kCpuState];
    const bool idle = f.action == kActionStoryIdle || f.action == kActionStand;
    const bool opponentUp = f.Opponent() != nullptr && f.Opponent()->life > 0;
    if (state == 0) {
        if (idle) {
            f.SetAction(group == kHoverGroup ? kRiseToMiddle : kDeclaration);
            state = 1;
        }
        return;
    }
    switch (group) {
        case kLanceGroup:
            if (state == 1 && opponentUp && idle) {
                Hop(f);
                state = 2;
            } else if (state == 2 && !opponentUp) {
                state = 1;
            } else if (state == 2 && idle) {
                Attack(f, kLances);
                state = 1;
            }
            return;
        case kDiveGroup:
            if (state == 1 && idle) {
                Attack(f, kMarkedDive);
                state = 3;
            } else if (state == 2 && opponentUp && idle) {
                Hop(f);
                state = 3;
            } else if (state == 3 && idle) {
                Attack(f, kStoryRush);
                state = 1;
            }
            return;
        case kBarrageGroup:
            if (state == 1) {
                f.TurnTowardOpponent();
                if (idle)
                    f.SetAction(RandomInt(100) > 50 ? kHighBarrage : kLowBarrage);
            }
            return;
        default:
            return;
    }
}

}  // namespace

void Zaphine::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Zaphine::UpdateStoryComputerInput() {
    // 1.
    --fighterCounters[kCpuTimer];
    movementCommands = 0;
    specialCommands = 0;
    stickX = 0;
    stickY = 0;
    for (int32_t& button : buttons)
        button = 0;
    // 2.
    if (IsInHurtAction()) {
        fighterCounters[kCpuValue] = 0;
        fighterCounters[kCpuState] = 0;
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
    // 4.
    const int16_t card = hand.front().id;
    if (card >= 248 && card <= 255) {
        if (action == kActionStoryIdle)
            SetAction(kActionStand);
        UpdateComputerInput();
        return;
    }
    if (card >= 0 && card <= 15)
        RunGroup(*this, card / 4);
}

bool Zaphine::HandleCharacterScenarioCommand(int32_t code) {
    switch (code) {
        case 1:
            StartCameraPan();
            return false;
        case 2:
            return StepCameraPan();
        case 9:
            LeapInFromTheLeft(*this, 797);
            return false;
        case 50:
            x = 70.0f;
            y = 240.0f;
            SetAction(797);
            return false;
        case 101:
            x = 1218.0f;
            y = 240.0f;
            SetAction(798);
            return false;
        default:
            return HandleStorySceneCode(code, kStoryScenes);
    }
}
