// Morwick under a computer's control: her ordinary computer player is the framework's shared
// routine A; the story computer player drives a story-controlled Morwick by the head story card
// (the taunt and its jumps 0..3, the leap and quake 4..7, the falling stones 8..11, the eruption
// and its jumps 12..15, the final battle 16..19 with its boss stages and attack modes; 248..255
// hand over to the ordinary computer player); and her scenario codes.
//
// Story memory (fighterCounters): 0 storyValue0, 1 storyValue1, 2 the countdown, 3 the phase, 4
// storyMode, 5 cpuRoll. The final battle's boss stage is actionCounters[3] of 750 and the attack
// mode its actionCounters[4] (its commander 940 reads them; actionCounters[1] 0 until the commander
// started the mode).
#include <algorithm>

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighter/story_entrances.h"
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;
using shared_objects::Dice;

namespace {

bool Idle(const Morwick& f) {
    return f.action == kActionStand || f.action == kStoryIdle;
}

// Cards 0..3: the taunt, then a jump about the stage.
void TauntAndJump(Morwick& f) {
    int16_t& phase = f.fighterCounters[kPhase];
    if (!Idle(f))
        return;
    if (phase == 1) {
        f.TurnTowardOpponent();
        phase = 2;
        f.SetAction(710);
    } else if (phase == 2) {
        f.TurnTowardOpponent();
        const auto h = static_cast<float>(Dice(12));
        const float vx = (f.x <= 640.0f ? h : -h) * static_cast<float>(f.direction);
        const auto vy = static_cast<float>(Dice(4) + 12);
        f.StoryJump(vx, vy, 0.35f);
        phase = 1;
    }
}

// Cards 8..11: boulders fall on a timetable by difficulty; standing, she raises her turret.
void FallingStones(Morwick& f) {
    static constexpr int32_t kPeriods[4] = {120, 80, 60, 50};
    if (f.fighterCounters[kPhase] != 1)
        return;
    if (f.storyFrameCount % kPeriods[StoryDifficulty()] == 0) {
        const auto angle = static_cast<float>(Dice(40) + 70);
        const auto atX = static_cast<float>(Dice(1000) + 120);
        f.SpawnObject(MorwickObject::kPillarField, atX, 900.0f, f.direction, 1, angle, 6.0f, 9.0f);
    }
    if (!Idle(f))
        ++f.storyFrameCount;
    else
        f.SetAction(731);
}

// Cards 12..15: the eruption, then a jump.
void EruptionAndJump(Morwick& f) {
    int16_t& phase = f.fighterCounters[kPhase];
    if (!Idle(f))
        return;
    if (phase == 1) {
        phase = 2;
        f.SetAction(740);
    } else if (phase == 2) {
        f.TurnTowardOpponent();
        const auto vx = static_cast<float>(Dice(8) + 5);
        const auto vy = static_cast<float>(Dice(4) + 12);
        f.StoryJump(vx, vy, 0.5f);
        phase = 1;
    }
}

// The final battle's boss stages: at 7500, 5000 and 2500 life the attacks pause, she is out of
// reach for 180 frames and her commander flashes.
void RaiseBossStage(Morwick& f) {
    static constexpr int16_t kLives[3] = {7500, 5000, 2500};
    int16_t& stage = f.actionCounters[3];
    for (int i = 0; i < 3; ++i) {
        if (stage != i + 1 || f.life > kLives[i])
            continue;
        f.actionValues[4] = 2.0f;
        f.fighterCounters[kPhase] = 1;
        ++stage;
        f.strikeInvulnerable = 180;
        f.projectileInvulnerable = 180;
        f.fighterCounters[kCountdown] = 180;
        f.SpawnObject(MorwickObject::kCommander, f.AheadX(30.0f), f.y + 120.0f, f.direction, 1, 0.0f, 0.0f, 18.0f);
    }
}

// Phase 1 due: the next attack by her life.
void ChooseAttack(Morwick& f, int16_t& phase, int16_t& mode, int16_t& countdown) {
    int16_t& storyMode = f.fighterCounters[kMode];
    int16_t& roll = f.fighterCounters[kRoll];
    if (f.life >= 7500) {
        phase = 2;
        mode = 2;
        countdown = 120;
    } else if (f.life >= 5000) {
        if (storyMode == 0) {
            phase = 2;
            mode = 2;
            countdown = 120;
            storyMode = 1;
        } else {
            phase = 3;
            mode = 3;
            countdown = 60;
            storyMode = 0;
        }
    } else if (f.life >= 2500) {
        if (roll == 0) {
            phase = 4;
            countdown = 180;
            roll = 1;
            storyMode = 1;
        } else if (storyMode % 3 == 0) {
            phase = 4;
            countdown = 180;
            ++storyMode;
        } else {
            const bool fan = Dice(100) < 50;
            phase = fan ? 2 : 3;
            mode = fan ? 2 : 3;
            countdown = 240;
            ++storyMode;
        }
    } else {
        phase = 7;
        mode = 4;
        countdown = static_cast<int16_t>(StoryDifficulty() == 0 ? 120 : 60);
    }
}

// The mode routine: each phase holds its attack mode until its countdown runs out.
void RunAttackModes(Morwick& f) {
    struct Phase {
        int16_t mode;      // while in the phase
        int16_t next;      // when due (-1: chosen by her life)
        int16_t nextMode;  // mode set with it
        int16_t countdown;
    };
    static constexpr Phase kPhases[9] = {
        {0, 0, 0, 240}, {1, -1, 1, 0}, {2, 6, 0, 60}, {3, 6, 0, 60}, {4, 5, 5, 180},
        {5, 6, 0, 60},  {0, 1, 1, 120}, {4, 8, 6, 60}, {5, 1, 0, 30},
    };
    int16_t& phase = f.fighterCounters[kPhase];
    int16_t& countdown = f.fighterCounters[kCountdown];
    if (phase < 0 || phase > 8)
        return;
    int16_t mode = kPhases[phase].mode;
    if (phase == 0) {
        countdown = 240;
    } else if (countdown <= 0) {
        if (kPhases[phase].next < 0) {
            ChooseAttack(f, phase, mode, countdown);
        } else {
            const Phase& row = kPhases[phase];
            mode = row.nextMode;
            countdown = row.countdown;
            phase = row.next;
        }
    }
    if (mode != f.actionCounters[4])
        f.actionCounters[1] = 0;
    f.actionCounters[4] = mode;
}

// The boss stages count in the final battle's sequence 1 only; the mode routine runs in every
// action but the idle ones (its phase is held at 0 while she is hurt, and 750 starts it afresh).
void FinalBattle(Morwick& f) {
    if (Idle(f)) {
        f.SetAction(771);
        return;
    }
    if (f.action == kFinalBattle && f.sequenceIndex == 1)
        RaiseBossStage(f);
    RunAttackModes(f);
}

}  // namespace

void Morwick::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Morwick::UpdateStoryComputerInput() {
    // 1.
    --fighterCounters[kCountdown];
    movementCommands = 0;
    specialCommands = 0;
    stickX = 0;
    stickY = 0;
    for (int32_t& button : buttons)
        button = 0;
    // 2.
    if (IsInHurtAction())
        for (int i = kValue0; i <= kMode; ++i)
            fighterCounters[i] = 0;
    if (action <= 199) {
        fighterCounters[kMode] = 0;
        fighterCounters[kValue0] = 0;
    }
    // 3.
    if (!OpponentAlive())
        return;
    if (action >= 50 && action <= 199) {
        fighterCounters[kPhase] = 0;
        fighterCounters[kMode] = 0;
    }
    if (hand.empty())
        return;
    // 4.
    const int32_t card = hand.front().id;
    // Declared from the stand as well as from story idle: a hit leaves him standing with the
    // pattern's phase cleared, and with the declaration waiting for story idle alone nothing started
    // again for the rest of the card (at the higher difficulties, where he guards every blow, the
    // card then never fell).
    if (card <= 15 && fighterCounters[kPhase] == 0 && Idle(*this)) {
        SetAction(770);
        fighterCounters[kPhase] = 1;
        return;
    }
    if (card <= 3) {
        TauntAndJump(*this);
    } else if (card <= 7) {
        if (fighterCounters[kPhase] == 1 && Idle(*this))
            SetAction(720);
    } else if (card <= 11) {
        FallingStones(*this);
    } else if (card <= 15) {
        EruptionAndJump(*this);
    } else if (card <= 19) {
        FinalBattle(*this);
    } else if (card >= 248 && card <= 255) {
        if (action == kStoryIdle)
            SetAction(kActionStand);
        UpdateComputerInput();
    }
}

bool Morwick::HandleCharacterScenarioCommand(int32_t code) {
    constexpr StorySceneCodes kScenes{19, true, false};
    switch (code) {
        case 1:
            x = 100.0f;
            StartCameraPan();
            return false;
        case 2:
            return StepCameraPan();
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 11:
        case 51:
        case 102:
        case 103:
        case 105:
        case 106:
        case 111:
        case 113:
            return HandleStorySceneCode(code, kScenes);
        case 136:
        case 138:
            return action != kStoryIdle;
        case 9:
            LeapInFromTheLeft(*this, 797);
            return false;
        case 50:
            x = 480.0f;
            y = 960.0f;
            SetAction(797);
            return false;
        case 101:
            x = 800.0f;
            y = 960.0f;
            SetAction(798);
            return false;
        case 110:
            SetAction(796);
            return false;
        case 130:
            actionCounters[0] = 180;
            actionCounters[1] = 0;
            PinStoryCamera(true, 180.0f);
            CCameraInstance.Snap();
            return false;
        case 131:
            ForceCameraX(true, 640.0f);
            ForceCameraY(true, static_cast<float>(actionCounters[0]));
            CCameraInstance.Snap();
            --actionCounters[0];
            return actionCounters[0] > 0;
        case 132:
            SetAction(788);
            return false;
        case 133:
            ShakeCamera(6.0f);
            return false;
        case 134:
            SetAction(780);
            x = 800.0f;
            y = 100.0f;
            ForceCameraX(true, 640.0f);
            ForceCameraY(true, 0.0f);
            ShakeCamera(25.0f);
            return false;
        case 135:
            SetAction(781);
            return false;
        case 137:
            SetAction(782);
            return false;
        case 139:
            storySignal = 1;
            return false;
        default:
            // A code she does not know must never hold the script.
            return false;
    }
}
