// Elbrin's computer players and his scenario codes. The framework's shared computer player (B)
// plays him in versus and arcade. As a story opponent he reads the story card at the head of his
// hand and, whenever he is free (standing or in the story idle), takes the next step of its
// pattern after the declaration 770: cards 0..3 the choosing hover 715 after a jump back, then the
// barrage 710 and a jump toward the middle, again and again; cards 4..7 the drifting hover 725 and,
// once it has drifted 60 frames, the ring volley 721 from the air; cards 8..11 a jump back, then
// the attack 730 or 732 and a jump toward the middle; cards 248..255 hand him to the shared
// computer player. The scenario codes place and pose him, pin, lift and let go of the camera,
// darken the screen and wait; a code he does not know is done at once.
//
// His routine's memory is the framework's story fields: fighterCounters 0, 1 and 4 work values he
// only clears, 2 the timer (it stops at its lowest value instead of wrapping), 3 the state;
// storyEngaged once he has declared; storyJump the jumps' launch (x speed, y speed, gravity).
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighter/story_entrances.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"
#include "game/game_system.h"

using namespace elbrin_ids;

namespace {

using shared_objects::DiceF;

constexpr CharacterEx::StorySceneCodes kStoryScenes = {.weather = 1, .standWait51 = true, .idleWait121 = true};
constexpr int16_t kJumpForward = 702;
constexpr int16_t kJumpBack = 703;

int16_t& State(Elbrin& f) {
    return f.fighterCounters[kStoryState];
}

int16_t& Timer(Elbrin& f) {
    return f.fighterCounters[kStoryTimer];
}

void Jump(Elbrin& f, int16_t jump, float speedX, float speedY, float gravity) {
    f.storyJump[0] = speedX;
    f.storyJump[1] = speedY;
    f.storyJump[2] = gravity;
    f.SetAction(jump);
}

void FaceTheMiddle(Elbrin& f) {
    f.direction = f.x > 640.0f ? int8_t{-1} : int8_t{1};
}

// The opening of patterns A and B: the declaration once he is free and not yet engaged. True when
// it started.
bool Declares(Elbrin& f) {
    if (State(f) != 0 || f.storyEngaged != 0 || !f.InStoryIdle())
        return false;
    Timer(f) = 600;
    f.SetAction(kDeclaration);
    State(f) = 1;
    return true;
}

// Cards 0..3.
void PatternA(Elbrin& f) {
    int16_t& state = State(f);
    if (f.storyEngaged != 0 && f.IsInHurtAction()) {
        state = static_cast<int16_t>(RandomInt(3) + 1);
        Timer(f) = 600;
    }
    if (Declares(f))
        return;
    if (state == 1) {
        if (!f.OpponentAlive() || !f.InStoryIdle())
            return;
        f.TurnTowardOpponent();
        f.storyJump[0] = -DiceF(10) - 10.0f;
        f.SetAction(715);
        state = 2;
    } else if (state == 2) {
        if (!f.OpponentAlive()) {
            state = 1;
        } else if (f.InStoryIdle()) {
            f.SetAction(710);
            state = 3;
        }
    } else if (state == 3) {
        if (!f.OpponentAlive() || !f.InStoryIdle())
            return;
        FaceTheMiddle(f);
        Jump(f, kJumpForward, DiceF(8) + 5.0f, 12.5f, 0.4f);
        state = 2;
    }
}

// Cards 4..7.
void PatternB(Elbrin& f) {
    int16_t& state = State(f);
    if (f.storyEngaged != 0 && f.IsInHurtAction()) {
        state = 1;
        Timer(f) = 180;
    }
    if (Declares(f))
        return;
    if (state == 1) {
        if (f.action == 725) {
            state = 2;
        } else if (f.InStoryIdle()) {
            f.TurnTowardOpponent();
            f.SetAction(725);
            state = 2;
            Timer(f) = 60;
            return;
        }
    }
    if (state == 2 && f.OpponentAlive() && f.action == 725 && Timer(f) <= 0)
        f.SetAction(721);
}

// Cards 8..11.
void PatternC(Elbrin& f) {
    int16_t& state = State(f);
    if (state == 0) {
        if (f.InStoryIdle()) {
            f.SetAction(kDeclaration);
            state = 1;
        }
        return;
    }
    if (state == 1) {
        if (!f.OpponentAlive() || !f.InStoryIdle())
            return;
        f.TurnTowardOpponent();
        Jump(f, kJumpBack, -DiceF(10) - 10.0f, 12.0f, 0.5f);
        state = 2;
    } else if (state == 2) {
        if (!f.OpponentAlive()) {
            state = 1;
        } else if (f.InStoryIdle()) {
            f.TurnTowardOpponent();
            f.SetAction(RandomInt(100) < 50 ? int16_t{730} : int16_t{732});
            state = 3;
        }
    } else if (state == 3) {
        if (!f.OpponentAlive() || !f.InStoryIdle())
            return;
        FaceTheMiddle(f);
        Jump(f, kJumpForward, DiceF(5) + 5.0f, 12.5f, 0.4f);
        state = 2;
    }
}

}  // namespace

void Elbrin::UpdateComputerInput() {
    UpdateComputerInputB();
}

void Elbrin::UpdateStoryComputerInput() {
    const int32_t card = BeginStoryComputerFrame();
    if (IsInHurtAction() && life <= 0)
        storyEngaged = 0;
    if (card >= 0 && card <= 3)
        PatternA(*this);
    else if (card >= 4 && card <= 7)
        PatternB(*this);
    else if (card >= 8 && card <= 11)
        PatternC(*this);
}

void Elbrin::Pose(int16_t sequence) {
    SetActionSequence(kScenarioPose, sequence);
}

// The rising camera of codes 307 and 308: a speed primed at 4 that lifts the pinned camera by
// itself each call and runs down by 0.05, busy until it has run out.
bool Elbrin::LiftCamera() {
    ForceCameraX(true, 640.0f);
    actionValues[1] += actionValues[0];
    actionValues[0] -= 0.05f;
    ForceCameraY(true, actionValues[1]);
    ForceCameraZoom(true, 1.0f);
    return actionValues[0] > 0.0f;
}

void Elbrin::StandAt(float atX, int16_t idle, int8_t facing) {
    vx = 0.0f;
    SetAction(idle);
    x = atX;
    direction = facing;
}

bool Elbrin::HandleCharacterScenarioCommand(int32_t code) {
    // The poses of 788 that the codes only choose.
    constexpr struct {
        int32_t code;
        int16_t sequence;
    } kPoses[] = {{303, 9},  {305, 11}, {309, 13}, {312, 22}, {314, 26}, {315, 28},
                  {402, 7},  {403, 1},  {404, 3},  {406, 5},  {407, 6}};
    for (const auto& row : kPoses) {
        if (row.code == code) {
            Pose(row.sequence);
            return false;
        }
    }
    switch (code) {
        case 1:
            return OpenWithPinnedCamera(*this, kStoryScenes);
        case 2:
            return HandleStorySceneCode(11, kStoryScenes);
        case 3:
            scenarioAirFlag = 1;
            return HandleStorySceneCode(3, kStoryScenes);
        case 9:
            EnterScene(*this, 795, 70.0f, 240.0f, 15.0f);
            return false;
        case 20:
            x = 100.0f;
            y = 0.0f;
            ClearMotion();
            SetAction(kActionStand);
            return false;
        case 50:
            EnterScene(*this, 797, 0.0f, 240.0f, 13.0f);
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
        case 300:
            x = 480.0f;
            direction = 1;
            SetAction(780);
            return false;
        case 301:
            StandAt(480.0f, kActionStoryIdle, -1);
            return false;
        case 302:
            Pose(1);
            direction = 1;
            return false;
        case 304:
            SetAction(791);
            return false;
        case 306:
            FadeScreenToColour(0xFF000000u, 60);
            return false;
        case 307:
            actionValues[0] = 4.0f;
            actionValues[1] = 0.0f;
            return false;
        case 308:
            return LiftCamera();
        case 310:
            Pose(15);
            x = 480.0f;
            direction = 1;
            y = 960.0f;
            vy = -15.0f;
            ay = 0.5f;
            return false;
        case 311:
            return !(action == kScenarioPose && sequenceIndex == 6);
        case 313:
            return action == kScenarioPose;
        case 400:
            x = 800.0f;
            direction = -1;
            SetAction(780);
            return false;
        case 401:
            StandAt(800.0f, kActionStoryIdle, 1);
            return false;
        case 405:
            Pose(1);
            direction = -1;
            return false;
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
        case 110:
        case 111:
        case 113:
        case 121:
            // The shared scene codes he answers: the camera, the shared poses, the weather, the
            // waits.
            return HandleStorySceneCode(code, kStoryScenes);
        default:
            // Any other code does nothing and is done, so that it never holds the script.
            return false;
    }
}
