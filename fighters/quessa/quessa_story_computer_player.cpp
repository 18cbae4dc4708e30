// Quessa as a computer fighter: the shared computer player B, the story computer player that
// picks her story moves by the story card at the head of her hand, and the scenario codes through
// which a story script moves her and the camera.
//
// The story player writes no stick, button or command input of its own: it starts its moves
// directly. Only an ordinary fight (head cards 248..255) hands the frame to computer player B.
#include "engine/util/random.h"
#include "fighter/story_entrances.h"
#include "fighters/quessa/quessa.h"

namespace {

constexpr int16_t kDeclaration = 770;
constexpr int16_t kStoryJump = 701;
constexpr int16_t kDeclarationTimer = 600;
constexpr float kStageMiddle = 640.0f;
// Her scenes' weather (sunny); she waits for 51 as for 7 and for 121 as for 102.
constexpr CharacterEx::StorySceneCodes kStoryScenes = {1, true, true};

// Story cards 0..11 in groups of four: A leaps and casts, B and C move about the stage.
enum class StoryGroup { kA, kB, kC };

// The story jump toward the stage centre: x speed base + RandomInt(spread), y speed
// RandomInt(50) x 0.1 + lift, gravity fall.
struct StoryLeap {
    int32_t base;
    uint32_t spread;
    float lift;
    float fall;
};
constexpr StoryLeap kLeapAC = {8, 8, 10.0f, 0.75f};
constexpr StoryLeap kLeapB = {3, 3, 5.0f, 0.25f};

// Groups B and C wait this long (RandomInt(180) + base) between their moves; A waits 600 more.
constexpr int16_t kWaitBase = 240;
constexpr int16_t kWaitBaseA = 600;

}  // namespace

void Quessa::UpdateComputerInput() {
    UpdateComputerInputB();
}

void Quessa::UpdateStoryComputerInput() {
    int16_t& word0 = fighterCounters[kStoryWord0];
    int16_t& word1 = fighterCounters[kStoryWord1];
    int16_t& word2 = fighterCounters[kStoryWord2];
    int16_t& timer = fighterCounters[kStoryTimer];
    int16_t& state = fighterCounters[kStoryState];
    uint8_t& reacting = fighterFlag;

    // 1.
    --timer;
    movementCommands = 0;
    specialCommands = 0;
    stickX = 0;
    stickY = 0;
    for (int32_t& button : buttons)
        button = 0;
    // 2.
    if (IsInHurtAction()) {
        word2 = 0;
        state = 0;
        word1 = 0;
        timer = 0;
        word0 = 0;
        if (life <= 0)
            reacting = 0;
    }
    // 3.
    if (action < 200) {
        word2 = 0;
        word0 = 0;
    }
    // 4.
    if (hand.empty())
        return;
    const int16_t headCard = hand.front().id;
    if (headCard >= 248 && headCard <= 255) {
        if (action == kActionStoryIdle)
            SetAction(kActionStand);
        UpdateComputerInput();
        return;
    }
    if (headCard < 0 || headCard > 11)
        return;
    const auto group = static_cast<StoryGroup>(headCard / 4);
    const bool idle = action == kActionStand || action == kActionStoryIdle;
    const Character* opponent = Opponent();
    const bool opponentUp = opponent != nullptr && opponent->life > 0;

    // 5a.
    if (reacting != 0 && IsInHurtAction()) {
        state = static_cast<int16_t>(1 + (RandomInt(100) > 50 ? 1 : 0));
        timer = 0;
    }
    // 5b.
    if (state == 0 && reacting == 0 && idle) {
        timer = kDeclarationTimer;
        SetAction(kDeclaration);
        state = static_cast<int16_t>(1 + (RandomInt(100) > 50 ? 1 : 0));
        return;
    }
    if (!idle || !opponentUp)
        return;
    // 6.
    if (state == 1) {
        switch (group) {
            case StoryGroup::kA:
                if (timer <= 0)
                    timer = static_cast<int16_t>(RandomInt(180) + kWaitBaseA);
                state = 2;
                SetAction(710);
                return;
            case StoryGroup::kB: {
                if (timer > 0)
                    return;
                timer = static_cast<int16_t>(RandomInt(180) + kWaitBase);
                state = 2;
                const float distance = x > opponent->x ? x - opponent->x : opponent->x - x;
                int16_t move = 720;
                if (distance <= 300.0f && RandomInt(100) <= 50)
                    move = 721;
                else if (RandomInt(100) <= 30)
                    move = 721;
                TurnTowardOpponent();
                SetAction(move);
                return;
            }
            case StoryGroup::kC:
                if (timer > 0)
                    return;
                timer = static_cast<int16_t>(RandomInt(180) + kWaitBase);
                state = 2;
                TurnTowardOpponent();
                SetAction(730);
                return;
        }
    }
    // 7.
    if (state == 2) {
        TurnTowardOpponent();
        const StoryLeap& leap = group == StoryGroup::kB ? kLeapB : kLeapAC;
        const bool towardCentre = (x < kStageMiddle && direction > 0) || (x >= kStageMiddle && direction < 0);
        const auto speedX = static_cast<float>(leap.base + static_cast<int32_t>(RandomInt(leap.spread)));
        storyJump[0] = towardCentre ? speedX : -speedX;
        storyJump[1] = static_cast<float>(RandomInt(50)) * 0.1f + leap.lift;
        storyJump[2] = leap.fall;
        state = 1;
        SetAction(kStoryJump);
    }
}

bool Quessa::HandleCharacterScenarioCommand(int32_t code) {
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
            EnterScene(*this, 797, 70.0f, 240.0f, 15.0f);
            return false;
        case 30:
            x = 800.0f;
            direction = 1;
            SetAction(kActionStoryIdle);
            return false;
        case 101:
            x = 1218.0f;
            y = 240.0f;
            SetAction(798);
            return false;
        case 107:
            actionCounters[2] = 1;
            return false;
        case 120:
            direction = 1;
            SetAction(796);
            return false;
        case 400:
            SetAction(788);
            return false;
        case 401:
            SetActionSequence(788, 2);
            TurnTowardOpponent();
            return false;
        case 402:
            SetActionSequence(788, 4);
            return false;
        case 403:
            SetActionSequence(788, 6);
            return false;
        case 404:
            SetAction(199);
            return false;
        default:
            return HandleStorySceneCode(code, kStoryScenes);
    }
}
