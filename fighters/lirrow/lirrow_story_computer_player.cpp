// Lirrow as the story opponent: the computer player that picks her story moves by the story card
// at the head of her hand, and the scenario codes through which a story script moves her and the
// camera. Her ordinary computer player is the framework's shared routine A.
//
// The story player presses nothing itself: it starts its moves directly. Only an ordinary fight
// (head cards 248..255) hands the frame to the ordinary computer player. Its memory is kept in
// fighterCounters (timer, step and three words); the story walks and jumps read storyWalkSpeeds
// and storyJump.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/random.h"
#include "fighter/story_entrances.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_ids.h"

namespace {

constexpr int16_t kDeclaration = 770;
constexpr int16_t kKnifeRing = 710;
constexpr int16_t kStoryJump = 711;
constexpr int16_t kWalkForward = 705;
constexpr int16_t kWalkBack = 706;
constexpr int16_t kTeleportToMiddle = 722;
constexpr float kStoryWalkSpeed = 6.0f;
// Her scenes' weather; she waits for 51 as for 7 and for 121 as for 102; her prop rests until the
// story signal, which 190 sets.
constexpr CharacterEx::StorySceneCodes kStoryScenes{
    .weather = 2, .standWait51 = true, .idleWait121 = true, .propWaitsForSignal = true};

// Cards 4..15 in groups of four: the move of the second idle step, and whether it is followed by a
// jump (721) before the wait.
struct StoryCardGroup {
    int16_t move;
    int16_t jump;  // 0: none
};
constexpr StoryCardGroup kStoryGroups[3] = {{720, 721}, {730, 0}, {740, 0}};

// The wait before the teleport, by difficulty 0..3.
constexpr int16_t kWaitByDifficulty[4] = {30, 20, 15, 10};

bool IsIdle(const Lirrow& f) {
    return f.action == kActionStoryIdle || f.action == kActionStand;
}

void SetJumpValues(Lirrow& f) {
    f.storyJump[0] = static_cast<float>(RandomSigned(6) - 3);
    f.storyJump[1] = static_cast<float>(RandomSigned(3) + 12);
    f.storyJump[2] = 0.5f;
}

// A difficulty outside 0..3 leaves the timer as it was.
void WaitByDifficulty(Lirrow& f) {
    const int32_t difficulty = BattleStateInstance.difficulty;
    if (difficulty >= 0 && difficulty <= 3)
        f.fighterCounters[kStoryTimer] = kWaitByDifficulty[difficulty];
}

void Walk(Lirrow& f, bool forward, int16_t minimumFrames) {
    if (forward) {
        f.storyWalkSpeeds[0] = kStoryWalkSpeed;
        f.SetAction(kWalkForward);
    } else {
        f.storyWalkSpeeds[1] = -kStoryWalkSpeed;
        f.SetAction(kWalkBack);
    }
    f.fighterCounters[kStoryTimer] = static_cast<int16_t>(RandomSigned(60) + minimumFrames);
}

// Cards 0..3: the declaration, then knife rings or jumps, then walks.
void RunJumpingPattern(Lirrow& f) {
    int16_t& step = f.fighterCounters[kStoryStep];
    const bool opponentUp = f.target != nullptr && f.target->life > 0;
    const bool idle = IsIdle(f);
    if (step == 0 && idle) {
        f.SetAction(kDeclaration);
        step = 1;
        return;
    }
    if (step == 1 && idle && opponentUp) {
        f.TurnTowardOpponent();
        if (RandomInt(100) <= 50) {
            f.SetAction(kKnifeRing);
        } else {
            SetJumpValues(f);
            f.SetAction(kStoryJump);
        }
        step = 2;
        return;
    }
    if (step == 2 && idle && opponentUp) {
        f.TurnTowardOpponent();
        const bool wallBehind = f.direction > 0 ? f.x < 180.0f : f.x > 1100.0f;
        if (wallBehind)
            Walk(f, true, 60);
        else
            Walk(f, RandomInt(100) > 50, 90);
        return;
    }
    if (f.action != kWalkForward && f.action != kWalkBack)
        return;
    // Turning round near the edge she walks on forward, away from it: the facing alone turns (her
    // walk keeps its forward speed).
    const bool nearEdge = f.direction > 0 ? f.x > 1220.0f : f.x < 60.0f;
    if (f.vx > 0.0f && nearEdge)
        f.direction = static_cast<int8_t>(-f.direction);
    if (f.fighterCounters[kStoryTimer] <= 0) {
        step = 1;
        f.SetAction(kActionStoryIdle);
    }
}

// Cards 4..15: the declaration, the group's move (and jump), a wait, the teleport, and round.
void RunGroupPattern(Lirrow& f, const StoryCardGroup& group) {
    int16_t& step = f.fighterCounters[kStoryStep];
    const bool idle = IsIdle(f);
    const int16_t waitStep = group.jump != 0 ? 3 : 2;
    if (step == 0 && idle) {
        f.SetAction(kDeclaration);
        step = 1;
    } else if (step == 1 && idle) {
        f.SetAction(group.move);
        step = 2;
        f.TurnTowardOpponent();
    } else if (group.jump != 0 && step == 2 && idle) {
        SetJumpValues(f);
        f.SetAction(group.jump);
        step = 3;
        f.TurnTowardOpponent();
    } else if (step == waitStep && idle) {
        WaitByDifficulty(f);
        step = static_cast<int16_t>(waitStep + 1);
    } else if (step == waitStep + 1 && f.fighterCounters[kStoryTimer] <= 0 && idle) {
        f.SetAction(kTeleportToMiddle);
        f.TurnTowardOpponent();
        step = 1;
    }
}

}  // namespace

void Lirrow::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Lirrow::UpdateStoryComputerInput() {
    // 1.
    --fighterCounters[kStoryTimer];
    // 2.
    movementCommands = 0;
    specialCommands = 0;
    stickX = 0;
    stickY = 0;
    std::fill(std::begin(buttons), std::end(buttons), 0);
    // 3.
    if (IsInHurtAction()) {
        fighterCounters[kStoryStep] = 0;
        fighterCounters[kStoryTimer] = 0;
        fighterCounters[kStoryWord0] = 0;
        fighterCounters[kStoryWord1] = 0;
        fighterCounters[kStoryWord2] = 0;
    }
    if (action <= 199) {
        fighterCounters[kStoryWord0] = 0;
        fighterCounters[kStoryWord2] = 0;
    }
    // 4.
    if (hand.empty())
        return;
    const int16_t head = hand.front().id;
    if (head >= 0 && head <= 3) {
        RunJumpingPattern(*this);
    } else if (head >= 4 && head <= 15) {
        RunGroupPattern(*this, kStoryGroups[(head - 4) / 4]);
    } else if (head >= 248 && head <= 255) {
        if (action == kActionStoryIdle)
            SetAction(kActionStand);
        UpdateComputerInput();
    }
}

bool Lirrow::HandleCharacterScenarioCommand(int32_t code) {
    switch (code) {
        case 1:
            return OpenWithPinnedCamera(*this, kStoryScenes);
        case 2:
            // Pinned and snapped as code 11.
            return HandleStorySceneCode(11, kStoryScenes);
        case 9:
        case 50:
            EnterScene(*this, code == 9 ? 795 : 797, 70.0f, 240.0f, 15.0f);
            return false;
        case 101:
            x = 800.0f;
            y = 0.0f;
            SetAction(798);
            return false;
        case 120:
            direction = 1;
            SetAction(796);
            return false;
        default:
            return HandleStorySceneCode(code, kStoryScenes);
    }
}
