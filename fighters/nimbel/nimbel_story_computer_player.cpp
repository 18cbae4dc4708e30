// Nimbel as the story opponent: the computer player that picks his story moves by the story card
// at the head of his hand, and the scenario codes through which a story script places him, poses
// him and moves the camera.
//
// He declares the card at his first idle frame (770; 771 for cards 12-15 and the final card's 750
// for cards 16-19), then plays its group's moves whenever he is idle again: volleys and jumps toward
// the middle of the stage (cards 0-3), the large object while few of its strikers are out (4-7),
// the rings (8-11), the patrol under a phase signal that alternates (12-15). Cards 248-255 hand him
// to his ordinary computer player.
//
// The story player writes no stick, button or command input of its own: it starts his moves
// directly.
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighters/nimbel/nimbel.h"

namespace {

constexpr int16_t kVolley = 710;
constexpr int16_t kLongVolley = 711;
constexpr int16_t kLargeObject = 720;
constexpr int16_t kRings = 730;
constexpr int16_t kPatrol = 740;
constexpr int16_t kFinalCard = 750;
constexpr int16_t kFinalCardEnd = 752;
constexpr int16_t kDeclaration = 770;
constexpr int16_t kDeclarationWithoutGauge = 771;
constexpr int16_t kDropIn = 795;
constexpr int16_t kSceneTurn = 796;
constexpr int16_t kLeftDropIn = 797;
constexpr int16_t kRightDropIn = 798;
constexpr int16_t kScenePose = 788;

// His story weather is 4; he answers 51 as 7 and 121 as 102; his prop rests until the story
// signal, which none of his own codes sets: 190 does.
constexpr CharacterEx::StorySceneCodes kStoryScenes{
    .weather = 4, .standWait51 = true, .idleWait121 = true, .propWaitsForSignal = true};

// The strikers of the large object that may be out before he starts another, by difficulty.
constexpr int16_t kLargeObjectLimit[4] = {8, 19, 26, 36};

struct Memory {
    int16_t& timer;
    int16_t& state;
    uint8_t& declared;  // the story routine is on: the declaration has run
};

// Cards 0..3: after the declaration a volley and a jump toward the middle in turn; the volley is
// the long one once the timer has run out, which reloads it.
void Volleys(Nimbel& f, Memory m) {
    const bool idle = f.InStoryIdle();
    const bool opponentUp = f.OpponentAlive();
    if (m.declared != 0 && f.IsInHurtAction()) {
        m.state = CharacterEx::RollStoryStep();
        m.timer = 300;
    }
    if (m.state == 0 && m.declared == 0 && idle) {
        m.timer = 600;
        f.SetAction(kDeclaration);
        m.state = CharacterEx::RollStoryStep();
        return;
    }
    if (m.state == 1 && idle && opponentUp) {
        if (m.timer <= 0) {
            m.timer = static_cast<int16_t>(RandomInt(180) + 600);
            m.state = 2;
            f.SetAction(kLongVolley);
        } else {
            m.state = 2;
            f.SetAction(kVolley);
        }
        return;
    }
    if (m.state == 2 && idle && opponentUp) {
        f.TurnTowardOpponent();
        m.state = 1;
        const auto h = static_cast<float>(8 + RandomInt(8));
        const float v = 7.0f + 0.1f * static_cast<float>(RandomInt(50));
        f.StoryJumpTowardMiddle(h, v, 0.5f);
    }
}

// Cards 4..7: the large object while fewer of its strikers are out than the difficulty allows,
// else a pause; a jump toward the middle after each.
void LargeObject(Nimbel& f, Memory m) {
    const bool idle = f.InStoryIdle();
    const bool opponentUp = f.OpponentAlive();
    if (m.declared != 0 && f.IsInHurtAction()) {
        m.state = CharacterEx::RollStoryStep();
        m.timer = 0;
    }
    if (m.state == 0 && m.declared == 0 && idle) {
        m.timer = 60;
        f.SetAction(kDeclaration);
        m.state = 1;
        return;
    }
    if (m.state == 1 && idle && opponentUp && m.timer <= 0) {
        if (f.storyObjectCount < AtDifficulty(kLargeObjectLimit)) {
            m.state = 2;
            f.SetAction(kLargeObject);
        } else {
            m.timer = static_cast<int16_t>(RandomInt(120) + 60);
            m.state = 2;
        }
        return;
    }
    if (m.state == 2 && idle && opponentUp) {
        f.TurnTowardOpponent();
        m.state = 1;
        const auto h = static_cast<float>(4 + RandomInt(4));
        const float v = 8.0f + 0.1f * static_cast<float>(RandomInt(50));
        f.StoryJumpTowardMiddle(h, v, 0.3f);
    }
}

// Cards 8..11: the rings, which hand over to each other until a hit or a scenario code ends them.
void Rings(Nimbel& f, Memory m) {
    if (m.declared != 0 && f.IsInHurtAction()) {
        m.state = 1;
        m.timer = 180;
    }
    if (m.state == 0 && m.declared == 0 && f.InStoryIdle()) {
        m.timer = 0;
        f.SetAction(kDeclaration);
        m.state = 1;
        return;
    }
    if (m.state == 1 && f.OpponentAlive() && f.InStoryIdle()) {
        f.TurnTowardOpponent();
        f.SetAction(kRings);
        m.state = 1;
        m.timer = 60;
    }
}

// Cards 12..15: the patrol, then the phase signal that its strikers read and jumps toward the
// middle after pauses of 60..180 frames.
void Patrols(Nimbel& f, Memory m) {
    if (m.declared != 0 && f.IsInHurtAction()) {
        m.state = 1;
        m.timer = 60;
    }
    if (m.state == 0 && m.declared == 0 && f.InStoryIdle()) {
        m.timer = 600;
        f.SetAction(kDeclarationWithoutGauge);
        f.actionCounters[0] = 0;
        f.actionCounters[1] = 0;
        m.state = CharacterEx::RollStoryStep();
        return;
    }
    if (m.state == 1 && f.InStoryIdle()) {
        m.state = 2;
        f.SetAction(kPatrol);
        return;
    }
    f.StepStoryPhaseSignal();
    if (m.state == 2 && f.InStoryIdle() && f.OpponentAlive() && m.timer <= 0) {
        f.TurnTowardOpponent();
        m.timer = static_cast<int16_t>(RandomInt(120) + 60);
        const auto h = static_cast<float>(6 + RandomInt(3));
        const float v = 10.0f + 0.1f * static_cast<float>(RandomInt(50));
        f.StoryJumpTowardMiddle(h, v, 0.3f);
    }
}

// Cards 16..19: the final card, which runs on by itself once declared.
void FinalCard(Nimbel& f, Memory m) {
    if (m.declared != 0 && f.IsInHurtAction()) {
        m.state = 1;
        m.timer = 180;
    }
    if (m.state == 0 && m.declared == 0 && f.InStoryIdle()) {
        m.timer = 0;
        f.SetAction(kFinalCard);
        m.state = 1;
        return;
    }
    // A hit ends 751, where alone the run-out countdown ends the card, and nothing starts it again:
    // he stood idle with the countdown at 0 for the rest of the stage (never to fall where he
    // guards every blow). Idle once it has run out, he ends the card on time as 751 would.
    if (m.declared != 0 && f.InStoryIdle() && f.counterDisplayValue <= 0)
        f.SetAction(kFinalCardEnd);
}

}  // namespace

void Nimbel::UpdateStoryComputerInput() {
    // 1.-6. and the hand-over of cards 248..255.
    const int32_t card = BeginStoryComputerFrame();
    if (IsInHurtAction() && life <= 0)
        fighterFlag = 0;
    const Memory memory{fighterCounters[kAiTimer], fighterCounters[kAiState], fighterFlag};
    if (card >= 0 && card <= 3)
        Volleys(*this, memory);
    else if (card >= 4 && card <= 7)
        LargeObject(*this, memory);
    else if (card >= 8 && card <= 11)
        Rings(*this, memory);
    else if (card >= 12 && card <= 15)
        Patrols(*this, memory);
    else if (card >= 16 && card <= 19)
        FinalCard(*this, memory);
    // Any other head card: nothing; he stays in what he does.
}

bool Nimbel::HandleCharacterScenarioCommand(int32_t code) {
    switch (code) {
        case 1:
            x = 100.0f;
            StartCameraPan();
            return false;
        case 2:
            return StepCameraPan();
        case 9:
        case 50:
            x = 70.0f;
            y = 240.0f;
            SetAction(code == 9 ? kDropIn : kLeftDropIn);
            return false;
        case 30:
            x = 800.0f;
            direction = 1;
            SetAction(kActionStoryIdle);
            return false;
        case 101:
            x = 1218.0f;
            y = 240.0f;
            SetAction(kRightDropIn);
            return false;
        case 120:
            direction = 1;
            x = 100.0f;
            y = 0.0f;
            vx = 13.0f;
            vy = 15.0f;
            ay = 0.5f;
            SetAction(kSceneTurn);
            return false;
        case 400:
            SetAction(kScenePose);
            return false;
        case 401:
        case 402:
        case 403:
            SetActionSequence(kScenePose, static_cast<int16_t>(2 * (code - 400)));
            return false;
        default:
            // The codes every story fighter answers alike; any other code is done, so no script
            // waits on him.
            return HandleStorySceneCode(code, kStoryScenes);
    }
}
