// Dorrick's computer players and scenario codes. The computer player is the framework's shared
// routine A. As the story opponent he reads the story card at the head of his hand: he declares it
// (770) at his first idle frame, then plays its group's moves whenever he is idle again: the
// scatter 710 and a jump toward the middle of the stage in turn (cards 0-3), the hover 720 (4-7),
// the declaration and glide 730 (8-11), the phase signal and jumps of cards 12-15, and nothing more
// for cards 16-19. Cards 248-255 leave him to the computer player.
//
// The story player writes no stick, button or command input of its own: it starts its moves
// directly.
//
// Cards 12..19 would also start and wait for actions 740, 751, 759 and 773 that Dorrick has no
// move for: he declares those cards with 770 and leaves their own moves out (cards 12..15 keep
// their phase signal and jumps, cards 16..19 idle in 700), so that a story that deals them neither
// leaves him stuck in a pose that never ends nor keeps its card from being broken. The object 941
// that cards 16..19 drop while he is in 751 or 759 has no behaviour and ends at once.
#include "battle/battle_state.h"
#include "battle/camera.h"
#include "battle/environment.h"
#include "engine/util/random.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_ids.h"

namespace {

constexpr int16_t kDeclaration = 770;
constexpr int16_t kScatter = 710;
constexpr int16_t kHover = 720;
constexpr int16_t kGlide = 730;
constexpr int16_t kLastCardsObject = 941;

constexpr int32_t kWeatherOne = 1;
// The story weather of codes 103 and 113 is 5; code 51 waits as 7 does; he does not answer 121.
constexpr CharacterEx::StorySceneCodes kSceneCodes{5, true, false};

// The first card of each group declares at the first idle frame; true when it did.
bool DeclareAtFirstIdle(Dorrick& f, int16_t& state) {
    if (state != 0 || f.fighterFlag != 0 || !f.InStoryIdle())
        return false;
    f.SetAction(kDeclaration);
    return true;
}

}  // namespace

void Dorrick::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Dorrick::UpdateStoryComputerInput() {
    int16_t& aiTimer = fighterCounters[kAiTimer];
    int16_t& aiState = fighterCounters[kAiState];
    int16_t& aiCounter = fighterCounters[kAiCounter];
    // 1., 2.
    --aiTimer;
    movementCommands = 0;
    specialCommands = 0;
    stickX = 0;
    stickY = 0;
    for (int32_t& button : buttons)
        button = 0;
    // 3.
    if (IsInHurtAction()) {
        aiCounter = 0;
        aiState = 0;
        fighterCounters[kAiPlan] = 0;
        aiTimer = 0;
        fighterCounters[kAiRoll] = 0;
        if (life <= 0)
            fighterFlag = 0;
    }
    // 4.
    if (action <= 199) {
        aiCounter = 0;
        fighterCounters[kAiRoll] = 0;
    }
    // 5.
    if (hand.empty())
        return;
    // 6.
    const int16_t card = hand.front().id;
    const bool enabled = fighterFlag != 0;
    if (card >= 248 && card <= 255) {
        if (action == kActionStoryIdle)
            SetAction(kActionStand);
        UpdateComputerInput();
        return;
    }
    if (card >= 0 && card <= 3) {
        if (enabled && IsInHurtAction()) {
            aiState = RollStoryStep();
            aiTimer = 300;
        }
        if (aiState == 0 && DeclareAtFirstIdle(*this, aiState)) {
            aiTimer = 600;
            aiState = RollStoryStep();
            return;
        }
        if (aiState == 1 && InStoryIdle() && OpponentAlive()) {
            aiState = 2;
            SetAction(kScatter);
            return;
        }
        if (aiState == 2 && InStoryIdle() && OpponentAlive()) {
            TurnTowardOpponent();
            const auto h = static_cast<float>(6 + RandomInt(6));
            const float v = 7.0f + 0.1f * static_cast<float>(RandomInt(50));
            aiState = 1;
            StoryJumpTowardMiddle(h, v, 0.3f);
        }
        return;
    }
    if (card >= 4 && card <= 11) {
        const bool hover = card <= 7;
        if (enabled && IsInHurtAction()) {
            aiState = 1;
            aiTimer = hover ? 300 : 180;
        }
        if (aiState == 0 && DeclareAtFirstIdle(*this, aiState)) {
            aiTimer = hover ? 600 : 0;
            aiState = 1;
            return;
        }
        // Only from the ground for the glide: 730 ends in stand in the air, where the stand's own
        // ground check would turn it into a fall, but this comes first; glide again from there and he
        // climbs another 225 every glide, out of every reach for the rest of the card.
        const bool canGlide = hover || IsGrounded();
        if (aiState == 1 && InStoryIdle() && OpponentAlive() && canGlide) {
            if (hover) {
                SetAction(kHover);
            } else {
                TurnTowardOpponent();
                SetAction(kGlide);
                aiTimer = 60;
            }
        }
        return;
    }
    if (card >= 12 && card <= 15) {
        UpdatePhaseCards();
        return;
    }
    if (card >= 16 && card <= 19) {
        UpdateLastStoryCards();
        return;
    }
    // Any other id: nothing; he idles.
}

void Dorrick::UpdateLastStoryCards() {
    int16_t& aiTimer = fighterCounters[kAiTimer];
    int16_t& aiState = fighterCounters[kAiState];
    // 1.
    if (fighterFlag != 0 && IsInHurtAction()) {
        aiState = static_cast<int16_t>(RandomInt(2) + 1);
        aiTimer = 180;
    }
    // 2. Declared with 770: he has no 773.
    if (aiState == 0 && DeclareAtFirstIdle(*this, aiState)) {
        aiState = 1;
        return;
    }
    // 3. Only while he is in 751 or 759, which nothing of his starts; a card without life has no
    // ratio to go by.
    if ((action == 751 || action == 759) && OpponentAlive() && maxLife > 0 && aiTimer <= 0) {
        const float ratio = static_cast<float>(life) / static_cast<float>(maxLife);
        if (ratio <= 0.75f) {
            const Character* opponent = Opponent();
            SpawnObject(kLastCardsObject, opponent->x, -200.0f, direction, 1, 0.0f, 0.0f, 3.0f);
            constexpr int16_t kDelays[] = {600, 360, 270, 180};
            const int32_t difficulty = BattleStateInstance.difficulty;
            if (difficulty >= 0 && difficulty <= 3)
                aiTimer = kDelays[difficulty];
            if (ratio <= 0.25f)
                aiTimer = static_cast<int16_t>(static_cast<float>(aiTimer) * 0.33f);
            else if (ratio <= 0.5f)
                aiTimer = static_cast<int16_t>(static_cast<float>(aiTimer) * 0.66f);
        }
    }
    // 4. His 759 is not his either: he idles.
}

void Dorrick::UpdatePhaseCards() {
    int16_t& aiTimer = fighterCounters[kAiTimer];
    int16_t& aiState = fighterCounters[kAiState];
    int16_t& signal = actionCounters[0];
    int16_t& phase = actionCounters[1];
    // 1.
    if (fighterFlag != 0 && IsInHurtAction()) {
        aiState = 1;
        aiTimer = 60;
    }
    // 2.
    if (aiState == 0 && DeclareAtFirstIdle(*this, aiState)) {
        aiTimer = 600;
        signal = 0;
        phase = 0;
        aiState = RollStoryStep();
        return;
    }
    // 3. The card's own move (740) is not his: he goes straight on to the jumps.
    if (aiState == 1 && InStoryIdle()) {
        aiState = 2;
        return;
    }
    // 4.
    StepStoryPhaseSignal();
    if (aiState == 2 && InStoryIdle() && OpponentAlive() && aiTimer <= 0) {
        TurnTowardOpponent();
        aiTimer = static_cast<int16_t>(RandomInt(120) + 60);
        const auto h = static_cast<float>(6 + RandomInt(3));
        const float v = 10.0f + 0.1f * static_cast<float>(RandomInt(50));
        StoryJumpTowardMiddle(h, v, 0.3f);
    }
}

bool Dorrick::HandleCharacterScenarioCommand(int32_t code) {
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
            x = 100.0f;
            y = 2.0f;
            direction = 1;
            SetAction(797);
            return false;
        case 30:
            x = 800.0f;
            direction = 1;
            SetAction(kActionStoryIdle);
            return false;
        case 50:
            x = 480.0f;
            y = 900.0f;
            SetAction(797);
            return false;
        case 101:
            x = 800.0f;
            y = 900.0f;
            SetAction(798);
            return false;
        case 104:
            Environment::ShowWeather(kWeatherOne);
            return false;
        case 400:
            SetAction(788);
            return false;
        case 401:
            SetActionSequence(788, 2);
            return false;
        default:
            // The codes every story fighter answers alike; any other code is done, so no script
            // waits on it.
            return HandleStorySceneCode(code, kSceneCodes);
    }
}
