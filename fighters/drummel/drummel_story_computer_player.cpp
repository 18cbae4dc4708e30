// Drummel's computer players and his scenario codes. The framework's shared computer player (B)
// plays him in versus and arcade. As a story opponent he reads the story card at the head of his
// hand and, whenever he is free (standing or in the story idle), takes the next step of its group's
// pattern: cards 0..3 declare (770), then a story jump about the stage and the star barrage 710 by
// turns; cards 4..7 declare, then the screen-crossing rush 720 again and again; cards 8..11
// declare, then the hop 731 into the blade ring 730 (which glides 732 and rings again by itself);
// cards 12..15 the boss orbit attack 740, which declares the card on its first start. Cards
// 248..255 hand him to the shared computer player; any other card leaves him standing. Hit once he
// has declared, he takes the pattern up again without a new declaration; knocked out, he declares
// again.
//
// His routine's memory is the framework's story fields: fighterCounters 2 the timer (it stops at its
// lowest value instead of wrapping), 3 the step, 5 cleared by the first declaration of cards 0..3
// (0, 1 and 4 only cleared); storyEngaged once he has declared; storyJump the story jumps' launch.
#include "engine/util/random.h"
#include "fighter/battle_link.h"
#include "fighter/story_entrances.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"

namespace {

constexpr CharacterEx::StorySceneCodes kStoryScenes = {.weather = 1, .standWait51 = true, .idleWait121 = true};
constexpr int kTimer = 2;
constexpr int kStep = 3;
constexpr int kFirstDeclaration = 5;
constexpr int16_t kStoryJump = 701;
constexpr int16_t kStoryJumpForward = 702;
constexpr int16_t kStoryJumpBack = 703;
constexpr int16_t kSceneOrbThrow = 780;
constexpr int16_t kSceneExit = 791;
constexpr int16_t kSceneEntrance = 795;
constexpr int16_t kSceneLandingLeft = 797;
constexpr int16_t kSceneLandingRight = 798;
constexpr int16_t kSceneTurn = 796;
constexpr int16_t kLyingPose = 99;
constexpr float kStageMiddle = 640.0f;

int16_t& Step(Drummel& f) {
    return f.fighterCounters[kStep];
}

int16_t& Timer(Drummel& f) {
    return f.fighterCounters[kTimer];
}

bool Free(const Drummel& f) {
    return f.InStoryIdle();
}

// The hurt rule of a group: once he has declared, a hit puts the pattern at `step`.
bool HitWhileEngaged(const Drummel& f) {
    return f.storyEngaged != 0 && f.IsInHurtAction();
}

// The opening of cards 0..11: the entrance 770 once he is free and has not declared.
bool Enters(Drummel& f, int16_t nextStep, bool clearsFirstDeclaration = false) {
    if (Step(f) != 0 || f.storyEngaged != 0 || !Free(f))
        return false;
    if (clearsFirstDeclaration)
        f.fighterCounters[kFirstDeclaration] = 0;
    Timer(f) = 600;
    f.SetAction(kEntrance);
    Step(f) = nextStep;
    return true;
}

// Cards 0..3.
void StarPattern(Drummel& f) {
    if (HitWhileEngaged(f)) {
        Step(f) = static_cast<int16_t>(RandomInt(2) + 1);
        Timer(f) = 600;
    }
    if (Enters(f, 2, true))
        return;
    if (Step(f) == 1) {
        if (f.OpponentAlive() && Free(f)) {
            f.TurnTowardOpponent();
            f.StoryJump();
            Step(f) = 2;
        }
    } else if (Step(f) == 2) {
        if (!f.OpponentAlive()) {
            Step(f) = 1;
        } else if (Free(f)) {
            f.TurnTowardOpponent();
            f.SetAction(kStarBarrage);
            Step(f) = 1;
        }
    }
}

// Cards 4..7.
void RushPattern(Drummel& f) {
    if (HitWhileEngaged(f)) {
        Step(f) = 1;
        Timer(f) = 180;
    }
    if (Enters(f, 1))
        return;
    if (Step(f) == 1 && f.OpponentAlive() && Free(f)) {
        f.TurnTowardOpponent();
        f.SetAction(kScreenRush);
        Timer(f) = 60;
    }
}

// Cards 8..11.
void BladePattern(Drummel& f) {
    if (HitWhileEngaged(f)) {
        Step(f) = static_cast<int16_t>(RandomInt(2) + 1);
        Timer(f) = 180;
    }
    if (Enters(f, 1))
        return;
    const int16_t step = Step(f);
    if ((step == 1 || step == 2) && f.OpponentAlive() && Free(f)) {
        f.TurnTowardOpponent();
        f.SetAction(step == 1 ? kHop : kGlide);
        Step(f) = 2;
        Timer(f) = 60;
    }
}

// Cards 12..15: 740 declares itself.
void BossPattern(Drummel& f) {
    if (HitWhileEngaged(f)) {
        Step(f) = 1;
        Timer(f) = 180;
    }
    Step(f) = 1;
    if (f.OpponentAlive() && Free(f)) {
        f.TurnTowardOpponent();
        f.SetAction(kBossOrbit);
        Timer(f) = 60;
    }
}

}  // namespace

void Drummel::UpdateComputerInput() {
    UpdateComputerInputB();
}

void Drummel::UpdateStoryComputerInput() {
    const int32_t card = BeginStoryComputerFrame();
    if (IsInHurtAction() && life < 1)
        storyEngaged = 0;
    if (card >= 0 && card <= 3)
        StarPattern(*this);
    else if (card >= 4 && card <= 7)
        RushPattern(*this);
    else if (card >= 8 && card <= 11)
        BladePattern(*this);
    else if (card >= 12 && card <= 15)
        BossPattern(*this);
}

void Drummel::StoryJump() {
    // Mostly toward the middle of the stage, whichever way he faces.
    const auto r = static_cast<float>(static_cast<int32_t>(RandomInt(16)));
    const bool towardMiddle = direction > 0 ? x <= kStageMiddle : x >= kStageMiddle;
    storyJump[0] = towardMiddle ? r - 2.0f : 2.0f - r;
    storyJump[1] = static_cast<float>(static_cast<int32_t>(RandomInt(6))) + 10.0f;
    storyJump[2] = static_cast<float>(static_cast<int32_t>(RandomInt(15))) * 0.01f + 0.35f;
    if (storyJump[0] >= 5.0f)
        SetAction(kStoryJumpForward);
    else if (storyJump[0] <= -5.0f)
        SetAction(kStoryJumpBack);
    else
        SetAction(kStoryJump);
}

// The camera of codes 130 and 131: pinned 360 high, then sinking by one unit a call.
bool Drummel::SinkCamera() {
    ForceCameraX(true, kStageMiddle);
    ForceCameraY(true, static_cast<float>(actionCounters[0]));
    battle_link::SnapCamera();
    --actionCounters[0];
    return actionCounters[0] > 0;
}

bool Drummel::HandleCharacterScenarioCommand(int32_t code) {
    switch (code) {
        case 1:
            return OpenWithPinnedCamera(*this, kStoryScenes);
        case 2:
            return HandleStorySceneCode(11, kStoryScenes);
        case 9:
            EnterScene(*this, kSceneEntrance, 70.0f, 240.0f, 15.0f);
            return false;
        case 50:
            EnterScene(*this, kSceneLandingLeft, 70.0f, 240.0f, 15.0f);
            return false;
        case 101:
            x = 1218.0f;
            y = 240.0f;
            SetAction(kSceneLandingRight);
            return false;
        case 107:
            actionCounters[2] = 1;
            return false;
        case 120:
            direction = 1;
            SetAction(kSceneTurn);
            return false;
        case 130:
            actionCounters[0] = 360;
            actionCounters[1] = 0;
            PinStoryCamera(true, 360.0f);
            battle_link::SnapCamera();
            return false;
        case 131:
            return SinkCamera();
        case 312:
            return HandleStorySceneCode(4, kStoryScenes);
        case 400:
            SetAction(kSceneOrbThrow);
            x = 1000.0f;
            direction = -1;
            y = 400.0f;
            ay = 0.5f;
            vx = 8.0f;
            return false;
        case 401:
            return action == kSceneOrbThrow;
        case 402:
            SetAction(kScenePose);
            return false;
        case 403:
        case 404:
        case 405:
            SetAction(kScenePose);
            SetSequence(static_cast<int16_t>(2 * (code - 403) + 1));
            return false;
        case 406:
            return !(action == kScenePose && sequenceIndex == 6);
        case 407:
            SetAction(kLyingPose);
            SetSequence(2);
            return false;
        case 408:
            x = 800.0f;
            y = 560.0f;
            SetActionSequence(kSceneOrbThrow, 2);
            vx = 0.0f;
            direction = -1;
            actionCounters[0] = 0;
            vy = -6.0f;
            ay = 0.0f;
            return false;
        case 409:
            ForceCameraX(true, kStageMiddle);
            ForceCameraY(true, y);
            ForceCameraZoom(true, 1.0f);
            return false;
        case 410:
            ay = 0.0f;
            SetActionSequence(kSceneOrbThrow, 5);
            direction = -1;
            return false;
        case 411:
            clampToStage = 0;
            ClearMotion();
            SetAction(kSceneExit);
            return false;
        default:
            // The camera's pins, the placing and posing codes, the drops, the waits and the weather
            // every story fighter answers alike; any other code is done, so that no script waits on
            // it for good.
            return HandleStorySceneCode(code, kStoryScenes);
    }
}
