// Kitterby under a computer's control. Her ordinary computer player is the framework's shared
// routine B. As a story opponent she reads the story card at the head of her hand:
//   0..3    she declares the card (770), then the summon barrage 710 and a story jump in turn;
//   4..7    the declaration, then the bouncing flight 720 again and again;
//   8..11   the declaration, then the hovering barrages 730 once (730 and 731 hand over to each
//           other);
//   12..15  the declaration, then the leap and slam 740 again and again;
//   16..19  the way into her final spell (773), then its reposition 759 whenever she is idle, and a
//           geyser under the opponent at intervals once her life is down to three quarters;
//   248..255 the shared computer player; every other card leaves her idle.
// Her scenario codes place her, pose her (780, 788, 795, 797, the shared poses), pin and let go of
// the camera, scroll the background back and wait; a code she does not know is done at once.
//
// Her routine's memory is the framework's story fields: fighterCounters 2 the geyser timer, 3 the
// step, 5 cleared at the first declaration of cards 0..3 (0, 1 and 4 only cleared); storyEngaged
// once she declared; storyJump the jumps' launch (x speed, y speed, gravity).
#include "battle/battle_state.h"
#include "battle/camera.h"
#include "battle/environment.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighter/story_entrances.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_action_steps.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

constexpr int kTimer = 2;
constexpr int kStep = 3;
constexpr int kCleared = 5;
constexpr int16_t kSummonBarrage = 710;
constexpr int16_t kFinalWayIn = 773;
constexpr int16_t kFinalReposition = 759;
constexpr int16_t kFinalAttack = 751;
constexpr float kStageMiddle = 640.0f;

int16_t& Step(Kitterby& f) {
    return f.fighterCounters[kStep];
}

int16_t& Timer(Kitterby& f) {
    return f.fighterCounters[kTimer];
}

bool DeclaredAndHurt(const Kitterby& f) {
    return f.storyEngaged != 0 && f.IsInHurtAction();
}

// The story jump: mostly toward the middle of the stage, 702 forward and 703 back when fast.
void Jump(Kitterby& f) {
    const auto r = static_cast<float>(RandomInt(16));
    const bool towardMiddle = f.direction > 0 ? f.x <= kStageMiddle : f.x >= kStageMiddle;
    f.storyJump[0] = towardMiddle ? r - 2.0f : 2.0f - r;
    f.storyJump[1] = static_cast<float>(RandomInt(6) + 10);
    f.storyJump[2] = static_cast<float>(RandomInt(15)) * 0.01f + 0.35f;
    const int16_t jump = f.storyJump[0] >= 5.0f ? int16_t{702} : f.storyJump[0] <= -5.0f ? int16_t{703} : int16_t{701};
    f.SetAction(jump);
}

// Cards 0..3.
void SummonAndJump(Kitterby& f) {
    int16_t& step = Step(f);
    if (DeclaredAndHurt(f)) {
        step = static_cast<int16_t>(RandomInt(2) + 1);
        Timer(f) = 600;
    }
    const bool idle = f.InStoryIdle();
    if (step == 0) {
        if (f.storyEngaged == 0 && idle) {
            f.fighterCounters[kCleared] = 0;
            Timer(f) = 600;
            f.SetAction(kDeclaration);
            step = 2;
        }
    } else if (step == 1) {
        if (f.OpponentAlive() && idle) {
            f.TurnTowardOpponent();
            Jump(f);
            step = 2;
        }
    } else if (step == 2) {
        if (!f.OpponentAlive()) {
            step = 1;
        } else if (idle) {
            f.TurnTowardOpponent();
            f.SetAction(kSummonBarrage);
            step = 1;
        }
    }
}

// Cards 4..7, 8..11 and 12..15: the declaration, then the group's pattern action.
void RepeatPattern(Kitterby& f, int16_t pattern) {
    int16_t& step = Step(f);
    if (DeclaredAndHurt(f)) {
        step = 1;
        Timer(f) = 180;
    }
    const bool idle = f.InStoryIdle();
    if (step == 0) {
        if (f.storyEngaged == 0 && idle) {
            Timer(f) = 600;
            f.SetAction(kDeclaration);
            step = 1;
        }
    } else if (step == 1 && f.OpponentAlive() && idle) {
        f.TurnTowardOpponent();
        f.SetAction(pattern);
        Timer(f) = 60;
        // 730 keeps itself going by handing over to 731 and back.
        step = pattern == 730 ? int16_t{2} : int16_t{1};
    }
}

// The geyser's interval: the difficulty's base, shorter as her life runs down.
int16_t GeyserInterval(float ratio) {
    static constexpr int16_t kBase[4] = {600, 360, 270, 180};
    const float base = AtDifficulty(kBase);
    const float factor = ratio <= 0.25f ? 0.33f : ratio <= 0.5f ? 0.66f : 1.0f;
    return static_cast<int16_t>(TruncToInt(base * factor));
}

// Cards 16..19.
void FinalSpell(Kitterby& f) {
    int16_t& step = Step(f);
    if (DeclaredAndHurt(f)) {
        step = static_cast<int16_t>(RandomInt(2) + 1);
        Timer(f) = 180;
    }
    const bool idle = f.InStoryIdle();
    if (step == 0 && f.storyEngaged == 0 && idle) {
        f.SetAction(kFinalWayIn);
        step = 1;
        return;
    }
    const float ratio = LifeRatio(f);
    if ((f.action == kFinalAttack || f.action == kFinalReposition) && f.OpponentAlive() && ratio <= 0.75f &&
        Timer(f) <= 0 && f.life > 0 && f.counterDisplayValue > 0) {
        f.SpawnObject(kGeyser, f.target->x, -200.0f, f.direction, 1, 0.0f, 0.0f, 3.0f);
        Timer(f) = GeyserInterval(ratio);
    }
    if (step == 1 && idle)
        f.SetAction(kFinalReposition);
}

}  // namespace

void Kitterby::UpdateComputerInput() {
    UpdateComputerInputB();
}

void Kitterby::UpdateStoryComputerInput() {
    const int32_t card = BeginStoryComputerFrame();
    if (IsInHurtAction() && life <= 0)
        storyEngaged = 0;
    if (card >= 0 && card <= 3)
        SummonAndJump(*this);
    else if (card >= 4 && card <= 7)
        RepeatPattern(*this, 720);
    else if (card >= 8 && card <= 11)
        RepeatPattern(*this, 730);
    else if (card >= 12 && card <= 15)
        RepeatPattern(*this, 740);
    else if (card >= 16 && card <= 19)
        FinalSpell(*this);
}

void Kitterby::SetScenePose(int16_t sceneAction, int16_t sequence) {
    SetAction(sceneAction);
    SetSequence(sequence);
}

bool Kitterby::HandleCharacterScenarioCommand(int32_t code) {
    constexpr StorySceneCodes kScenes = {.weather = 1, .standWait51 = true, .idleWait121 = true};
    switch (code) {
        case 1:
            return OpenWithPinnedCamera(*this, kScenes);
        case 2:
            return HandleStorySceneCode(11, kScenes);
        case 3:
            clampToStage = 1;
            return HandleStorySceneCode(3, kScenes);
        case 9:
            EnterScene(*this, 795, 70.0f, 240.0f, 15.0f);
            return false;
        case 50:
            EnterScene(*this, 797, 70.0f, 240.0f, 15.0f);
            return false;
        case 101:
            x = 640.0f;
            y = 600.0f;
            SetAction(780);
            return false;
        case 107:
            actionCounters[2] = 1;
            return false;
        case 120:
            direction = 1;
            SetAction(796);
            return false;
        case 400:
            x = 560.0f;
            y = 1000.0f;
            direction = -1;
            SetScenePose(780, 1);
            return false;
        case 401:
        case 407:
        case 410:
            direction = -1;
            SetScenePose(780, code == 401 ? int16_t{3} : code == 407 ? int16_t{11} : int16_t{16});
            return false;
        case 402:
            SetAction(788);
            return false;
        case 403:
        case 404:
        case 408:
            SetScenePose(788, code == 403 ? int16_t{2} : code == 404 ? int16_t{4} : int16_t{6});
            return false;
        case 405:
        case 406:
            SetScenePose(780, code == 405 ? int16_t{4} : int16_t{8});
            return false;
        case 409:
            return !(action == 788 && sequenceIndex == 7);
        case 499:
            Environment::SetBackgroundOffset(0.0f, 0.0f);
            return false;
        default:
            // The shared scene codes (the camera, the shared poses, the weather, the waits); any
            // other code is done.
            return HandleStorySceneCode(code, kScenes);
    }
}
