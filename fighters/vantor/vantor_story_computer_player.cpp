// Vantor as the story opponent: the computer player that picks his story moves by the story card
// at the head of his hand, and the scenario codes through which a story script moves him, the
// camera and his follower.
//
// The story player writes no stick, button or command input of its own: it starts its moves
// directly. Only an ordinary fight (head cards 248..255) hands the frame to the ordinary computer
// player, whose input then stands.
#include "engine/util/random.h"
#include "fighter/story_entrances.h"
#include "fighters/vantor/vantor.h"

namespace {

constexpr int16_t kDeclaration = 770;
constexpr int16_t kLeapShort = 701;
constexpr int16_t kLeapForward = 702;
constexpr int16_t kLeapBack = 703;
constexpr int16_t kAimedFan = 710;
constexpr int16_t kLeapAndPair = 711;
constexpr int16_t kFallAndBounce = 780;
constexpr int16_t kStomp = 788;

constexpr int16_t kDeclarationTimer = 600;
constexpr int16_t kFollowUpsBeforePair = 3;  // aimed fans before the leap with the aimed pair
constexpr float kStageMiddle = 640.0f;

// Story cards 4..15: one move per group of four, and the timer set when it starts.
struct StoryMove {
    int16_t action;
    int16_t timer;
};
constexpr StoryMove kStoryMoves[3] = {
    {720, 60},   // cards 4..7: the drifting ring
    {730, 60},   // cards 8..11: the wrapping dash
    {740, 480},  // cards 12..15: the drifting barrage
};

// His scenes' weather (none); he answers 51 at once and waits for 121 as for 102; his prop rests
// until the story signal, which 190 sets.
constexpr CharacterEx::StorySceneCodes kStoryScenes{
    .weather = 0, .standWait51 = false, .idleWait121 = true, .propWaitsForSignal = true};
constexpr int32_t kSoundStompStart = 25;

bool IsHurtAction(int16_t action) { return action >= 50 && action <= 149; }

}  // namespace

void Vantor::UpdateStoryComputerInput() {
    int16_t& aiRoll = fighterCounters[kAiRoll];
    int16_t& aiPlan = fighterCounters[kAiPlan];
    int16_t& aiTimer = fighterCounters[kAiTimer];
    int16_t& aiStep = fighterCounters[kAiStep];
    int16_t& aiIdleRoll = fighterCounters[kAiIdleRoll];
    int16_t& aiCounter = fighterCounters[kAiCounter];
    uint8_t& storyAiActive = fighterFlag;

    // 1.
    --aiTimer;
    movementCommands = 0;
    specialCommands = 0;
    stickX = 0;
    stickY = 0;
    for (int32_t& button : buttons)
        button = 0;
    // 2.
    if (IsHurtAction(action)) {
        aiRoll = 0;
        aiPlan = 0;
        aiTimer = 0;
        aiStep = 0;
        aiIdleRoll = 0;
        if (life <= 0)
            storyAiActive = 0;
    }
    // 3.
    if (action < 200) {
        aiRoll = 0;
        aiIdleRoll = 0;
    }
    // 4.
    if (hand.empty())
        return;
    // 5.
    const int32_t headCard = hand.front().id;
    const bool idle = action == kActionStoryIdle || action == kActionStand;
    const Character* opponent = Opponent();
    const bool opponentUp = opponent != nullptr && opponent->life > 0;

    if (headCard >= 0 && headCard <= 3) {
        // The leaping pattern: leap, then an aimed fan, three times; the fourth follow-up is the
        // leap with the aimed pair.
        if (storyAiActive != 0 && IsInHurtAction()) {
            aiStep = static_cast<int16_t>(1 + RandomInt(2));
            aiTimer = kDeclarationTimer;
        }
        if (aiStep == 0 && storyAiActive == 0 && idle) {
            aiCounter = 0;
            aiTimer = kDeclarationTimer;
            SetAction(kDeclaration);
            aiStep = 1;
        } else if (aiStep == 1 && opponentUp && idle) {
            TurnTowardOpponent();
            const auto r = static_cast<float>(RandomInt(12));
            // The larger leaps carry him toward the middle of the stage.
            const bool middleAhead = (direction == 1 && x <= kStageMiddle) || (direction == -1 && x >= kStageMiddle);
            const float speed = middleAhead ? r - 2.0f : 2.0f - r;
            storyJump[0] = speed;
            storyJump[1] = static_cast<float>(RandomInt(6)) + 10.0f;
            storyJump[2] = static_cast<float>(RandomInt(15)) * 0.01f + 0.35f;
            SetAction(speed >= 5.0f ? kLeapForward : speed <= -5.0f ? kLeapBack : kLeapShort);
            aiStep = 2;
        } else if (aiStep == 2) {
            if (!opponentUp) {
                aiStep = 1;
            } else if (idle) {
                if (aiCounter < kFollowUpsBeforePair) {
                    ++aiCounter;
                    TurnTowardOpponent();
                    SetAction(kAimedFan);
                } else {
                    aiCounter = 0;
                    storyJump[0] = 2.0f - static_cast<float>(RandomInt(4));
                    storyJump[1] = 20.0f;
                    storyJump[2] = 0.5f;
                    TurnTowardOpponent();
                    SetAction(kLeapAndPair);
                }
                aiStep = 1;
            }
        }
        return;
    }

    if (headCard >= 4 && headCard <= 15) {
        const StoryMove& move = kStoryMoves[headCard / 4 - 1];
        if (storyAiActive != 0 && IsInHurtAction()) {
            aiStep = 1;
            aiTimer = 180;
        }
        if (aiStep == 0 && storyAiActive == 0 && idle) {
            aiTimer = kDeclarationTimer;
            SetAction(kDeclaration);
            aiStep = 1;
        } else if (aiStep == 1 && idle) {
            TurnTowardOpponent();
            SetAction(move.action);
            aiStep = 1;
            aiTimer = move.timer;
        }
        return;
    }

    if (headCard >= 248 && headCard <= 255) {
        // An ordinary fight.
        if (action == kActionStoryIdle)
            SetAction(kActionStand);
        UpdateComputerInput();
    }
}

bool Vantor::HandleCharacterScenarioCommand(int32_t code) {
    switch (code) {
        case 1:
            StartCameraPan();
            return false;
        case 2:
            return StepCameraPan();
        case 9:
            LeapInFromTheLeft(*this, 795);
            return false;
        case 101:
            x = 1218.0f;
            y = 240.0f;
            SetAction(798);
            return false;
        case 120:
            direction = 1;
            x = 100.0f;
            y = 0.0f;
            vx = 13.0f;
            vy = 15.0f;
            ay = 0.5f;
            SetAction(796);
            return false;
        case 400:
            x = 800.0f;
            y = 960.0f;
            direction = -1;
            vy = -15.0f;
            ay = 0.5f;
            SetAction(kFallAndBounce);
            ShakeCamera(10.0f);
            if (followerObjectActive == 0) {
                followerObjectActive = 1;
                SpawnObject(kFollower, x, y, direction, 1, nullptr, 0);
            }
            return false;
        case 401:
            return !(action == kFallAndBounce && sequenceIndex == 7);
        case 402:
            SetAction(kFallAndBounce);
            SetSequence(8);
            return false;
        case 403:
            return action == kFallAndBounce;
        case 404:
            SetAction(kStomp);
            return false;
        case 405:
            SetAction(kStomp);
            SetSequence(2);
            return false;
        case 406:
            return !(action == kStomp && sequenceIndex == 3);
        case 407:
            SetAction(kStomp);
            SetSequence(4);
            return false;
        case 408:
            SetAction(kFallAndBounce);
            SetSequence(6);
            return false;
        case 409:
            SetActionSequence(kStomp, 6);
            return false;
        case 410:
            SetActionSequence(kStomp, 7);
            return false;
        case 411:
            PlayCharacterSE(kSoundStompStart);
            SetActionSequence(kStomp, 9);
            return false;
        default:
            return HandleStorySceneCode(code, kStoryScenes);
    }
}
