// Gorbul under story control: the head story card picks his pattern whenever he idles (700 or 0):
// the entrance 770 (771 for the final cards 16..19), then the group's attack: the leap slam 710
// (cards 0..3), the dive 720 (4..7), the tail sweep 730 or the stomp burst 731 (8..11: the sweep
// when the opponent is far, else by chance), the cannonade 740 and a jump toward the middle of the
// stage by turns (12..15), the final leap 750 (16..19); cards 248..255 hand him to his own computer
// player. A hit while he has entered resumes his attacks without a new entrance. And his scenario
// codes.
//
// Story memory (fighterCounters): 2 a timer (300 after a hit), 3 the step of the pattern; 0, 1, 4
// cleared with them. fighterFlag is set once his entrance has declared the card.
#include <cstdlib>

#include "fighter/shared_object_conventions.h"
#include "fighter/story_entrances.h"
#include "fighters/gorbul/gorbul.h"

namespace {

constexpr int kStep = 3;
constexpr int16_t kTimerAfterHit = 300;
constexpr int16_t kEntrance = 770;
constexpr int16_t kFinalEntrance = 771;
constexpr int16_t kStoryJump = kActionJumpUp;
constexpr float kStageMiddle = 640.0f;
constexpr float kFar = 400.0f;
constexpr int32_t kStoryWeather = 7;

// Step 0 of every pattern: the entrance once he idles. True while the step is 0.
bool Enters(Gorbul& f, int16_t entrance) {
    int16_t& step = f.fighterCounters[kStep];
    if (step != 0)
        return false;
    if (f.InStoryIdle()) {
        f.SetAction(entrance);
        step = 1;
    }
    return true;
}

// Step 1 and idle: the attack (the step stays 1).
bool ReadyToAttack(const Gorbul& f) {
    return f.fighterCounters[kStep] == 1 && f.InStoryIdle();
}

// Cards 8..11: the tail sweep when the opponent is far, else the sweep or the stomp by chance.
int16_t SweepOrStomp(const Gorbul& f) {
    const float opponentX = f.target != nullptr ? f.target->x : f.x;
    const int32_t distance = std::abs(static_cast<int32_t>(opponentX - f.x));
    if (distance > kFar)
        return 730;
    return shared_objects::Dice(100) <= 50 ? 730 : 731;
}

// Cards 12..15: the entrance, then the cannonade and a jump toward the middle by turns.
void CannonadeAndJump(Gorbul& f) {
    int16_t& step = f.fighterCounters[kStep];
    if (Enters(f, kEntrance) || !f.InStoryIdle())
        return;
    if (step == 1) {
        f.SetAction(740);
        step = 2;
    } else if (step == 2 && f.OpponentAlive()) {
        f.TurnTowardOpponent();
        const bool towardMiddle = (f.x >= kStageMiddle) == (f.direction < 0);
        const auto speed = static_cast<float>(2 + shared_objects::Dice(3));
        f.storyJump[0] = towardMiddle ? speed : -speed;
        f.storyJump[1] = static_cast<float>(shared_objects::Dice(40)) * 0.1f + 4.0f;
        f.storyJump[2] = 0.2f;
        step = 1;
        f.SetAction(kStoryJump);
    }
}

}  // namespace

void Gorbul::UpdateStoryComputerInput() {
    if (IsInHurtAction() && life <= 0)
        fighterFlag = 0;
    const int32_t card = BeginStoryComputerFrame();
    if (card < 0)
        return;
    const bool resumes = fighterFlag != 0 && IsInHurtAction();
    if (card <= 11 || (card >= 16 && card <= 19)) {
        if (resumes) {
            fighterCounters[kStep] = 1;
            fighterCounters[kStoryTimer] = kTimerAfterHit;
        }
    } else if (card <= 15 && resumes) {
        fighterCounters[kStep] = static_cast<int16_t>(shared_objects::Dice(2) + 1);
        fighterCounters[kStoryTimer] = kTimerAfterHit;
    }
    if (card <= 11) {
        if (!Enters(*this, kEntrance) && ReadyToAttack(*this))
            SetAction(card <= 3 ? int16_t{710} : card <= 7 ? int16_t{720} : SweepOrStomp(*this));
    } else if (card <= 15) {
        CannonadeAndJump(*this);
    } else if (card <= 19) {
        if (!Enters(*this, kFinalEntrance) && ReadyToAttack(*this))
            SetAction(750);
    }
}

// His own codes first; the scene codes every story fighter answers alike after them (3, 4 and 11
// the camera, 5 and 6 the stage's origin and the scene pose, 7 and 51 the wait until he stands, 8
// the lying pose on the scenario's prop, 102, 106, 111 and 121 the wait until he idles, 103 and 113
// his weather, 105 the drop behind the opponent, 110 the scene pose 796). An unknown code is done,
// so that no story script waits on him for good.
bool Gorbul::HandleCharacterScenarioCommand(int32_t code) {
    constexpr StorySceneCodes kScenes{kStoryWeather, true, true};
    switch (code) {
        case 1:
            return OpenWithPinnedCamera(*this, kScenes);
        case 2:
            return HandleStorySceneCode(11, kScenes);
        case 9:
            EnterScene(*this, 795, 70.0f, 240.0f, 15.0f);
            return false;
        case 50:
            x = 480.0f;
            y = 960.0f;
            ay = 0.1f;
            SetAction(797);
            return false;
        case 101:
            x = 800.0f;
            y = 960.0f;
            ay = 0.1f;
            SetAction(798);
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
        case 400:
            PlayCharacterSE(2);
            x = 800.0f;
            y = 960.0f;
            SetAction(780);
            vy = -15.0f;
            return false;
        case 401:
            return action != kActionStoryIdle;
        default:
            return HandleStorySceneCode(code, kScenes);
    }
}
