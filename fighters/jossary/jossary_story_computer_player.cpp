// Jossary's computer players and her scenario codes. The framework's shared computer player (B)
// plays her in versus and arcade. As a story opponent she reads the story card at the head of her
// hand: she opens with 770 (declaring the card at full life), then cards 0..3 pick by distance
// among her rush 710, leap 711 and multi-hit rush 712, or a story jump 708 or dash 707 after which
// one of the three attacks follows; cards 4..7 alternate her bursts 720 and 721, the first drawn at
// random; cards 248..255 hand her to the shared computer player. The scenario codes place her, pose
// her (788 and its sequences, the entries 795, 797 and 798, and the shared poses), pin and let go of
// the camera, and wait; a code she does not know is done at once.
//
// Her routine's memory is the framework's story fields: fighterCounters 0, 1 and 4 work values she
// only clears, 2 the timer, 3 the state, 5 the attack state she chose last (10, 11 or 12), which
// makes the same choice less likely; storyEngaged once she has opened; storyMoveFrames the length of
// the dash's run; storyJump the jumps' launch (x speed, y speed, gravity).
#include <cstdlib>

#include "engine/util/random.h"
#include "fighter/story_entrances.h"
#include "fighters/jossary/jossary.h"
#include "fighters/jossary/jossary_ids.h"

namespace {

constexpr CharacterEx::StorySceneCodes kStoryScenes = {.weather = 1, .standWait51 = true, .idleWait121 = true};
constexpr int16_t kScenarioPose = 788;
constexpr int kTimer = 2;
constexpr int kState = 3;
constexpr int kLastChoice = 5;

int16_t& State(Jossary& f) {
    return f.fighterCounters[kState];
}

int16_t Draw() {
    return static_cast<int16_t>(RandomInt(100));
}

// A choice of state: the attacks are remembered as the last choice.
void Choose(Jossary& f, int16_t state) {
    State(f) = state;
    if (state >= 10 && state <= 12)
        f.fighterCounters[kLastChoice] = state;
}

bool LastWas(const Jossary& f, int16_t state) {
    return f.fighterCounters[kLastChoice] == state;
}

// A limit of a draw, lowered by 10 when the last choice was `state`.
int16_t Limit(const Jossary& f, int16_t limit, int16_t state) {
    return LastWas(f, state) ? static_cast<int16_t>(limit - 10) : limit;
}

// The first choice, by distance. True when the choice is acted on in the same call.
bool FirstChoice(Jossary& f, int32_t d) {
    if (d <= 300) {
        if (Draw() <= 25)
            Choose(f, 20);
        else if (Draw() <= Limit(f, 35, 10))
            Choose(f, 10);
        else if (Draw() > Limit(f, 35, 12))
            Choose(f, 11);
        else
            Choose(f, 12);
        return false;
    }
    if (d <= 600) {
        if (Draw() <= 10) {
            Choose(f, 20);
        } else if (Draw() <= 20) {
            Choose(f, 21);
            f.storyMoveFrames = static_cast<float>(RandomInt(10) + 20);
        } else if (Draw() <= Limit(f, 25, 12)) {
            Choose(f, 12);
        } else if (Draw() > Limit(f, 25, 10)) {
            Choose(f, 11);
        } else {
            Choose(f, 10);
        }
        return false;
    }
    if (Draw() <= 40) {
        Choose(f, 21);
        f.storyMoveFrames = static_cast<float>(RandomInt(20) + 40);
    } else if (Draw() <= Limit(f, 25, 10)) {
        Choose(f, 10);
    } else if (Draw() <= Limit(f, 25, 11)) {
        Choose(f, 11);
    } else {
        Choose(f, 12);
        return true;
    }
    return false;
}

// The choice after a jump or dash, by distance: always one of the three attacks.
bool RepeatChoice(Jossary& f, int32_t d) {
    if (d <= 300) {
        if (Draw() <= Limit(f, 30, 10))
            Choose(f, 10);
        else if (Draw() > Limit(f, 40, 12))
            Choose(f, 11);
        else
            Choose(f, 12);
        return false;
    }
    if (d <= 600) {
        if (Draw() <= Limit(f, 30, 12))
            Choose(f, 12);
        else if (Draw() > Limit(f, 30, 10))
            Choose(f, 11);
        else
            Choose(f, 10);
        return false;
    }
    if (Draw() <= Limit(f, 30, 10)) {
        Choose(f, 10);
    } else if (Draw() <= Limit(f, 25, 11)) {
        Choose(f, 11);
    } else {
        Choose(f, 12);
        return true;
    }
    return false;
}

// The chosen state acted on once she is idle.
void ActOnChoice(Jossary& f) {
    const int16_t state = State(f);
    const bool attack = state >= 10 && state <= 12;
    if (!attack && state != 20 && state != 21)
        return;
    if (!f.OpponentAlive()) {
        State(f) = 1;
        return;
    }
    if (!f.InStoryIdle())
        return;
    f.TurnTowardOpponent();
    if (attack) {
        f.SetAction(static_cast<int16_t>(700 + state));
        State(f) = 1;
        return;
    }
    const auto sway = static_cast<float>(RandomInt(5));
    f.storyJump[0] = state == 20 ? -sway - 10.0f : sway + 10.0f;
    f.storyJump[1] = static_cast<float>(RandomInt(15)) * 0.1f + 5.0f;
    f.storyJump[2] = 0.5f;
    f.SetAction(state == 20 ? int16_t{708} : int16_t{707});
    State(f) = 2;
}

// Cards 0..3.
void PatternA(Jossary& f, int32_t d) {
    int16_t& state = State(f);
    if (f.storyEngaged != 0 && f.IsInHurtAction()) {
        state = 1;
        f.fighterCounters[kTimer] = 0;
    }
    if (state == 0 && f.storyEngaged == 0 && f.InStoryIdle()) {
        f.fighterCounters[kTimer] = 600;
        f.SetAction(kOpening);
        state = 1;
        return;
    }
    if ((state == 1 || state == 2) && f.OpponentAlive() && f.InStoryIdle()) {
        const bool goesOn = state == 1 ? FirstChoice(f, d) : RepeatChoice(f, d);
        if (!goesOn)
            return;
    }
    ActOnChoice(f);
}

// Cards 4..7.
void PatternB(Jossary& f) {
    int16_t& state = State(f);
    if (f.storyEngaged != 0 && f.IsInHurtAction()) {
        state = static_cast<int16_t>(RandomInt(2) + 1);
        f.fighterCounters[kTimer] = 180;
    }
    if (state == 0 && f.storyEngaged == 0 && f.InStoryIdle()) {
        f.fighterCounters[kTimer] = 600;
        f.SetAction(kOpening);
        state = static_cast<int16_t>(RandomInt(2) + 1);
        return;
    }
    if ((state != 1 && state != 2) || !f.OpponentAlive() || !f.InStoryIdle())
        return;
    f.TurnTowardOpponent();
    f.SetAction(state == 1 ? int16_t{720} : int16_t{721});
    f.fighterCounters[kTimer] = 60;
    state = state == 1 ? int16_t{2} : int16_t{1};
}

}  // namespace

void Jossary::UpdateComputerInput() {
    UpdateComputerInputB();
}

void Jossary::UpdateStoryComputerInput() {
    const int32_t d = target != nullptr ? std::abs(TruncToInt(target->x - x)) : 0;
    const int32_t card = BeginStoryComputerFrame();
    if (IsInHurtAction() && life <= 0)
        storyEngaged = 0;
    if (card >= 0 && card <= 3)
        PatternA(*this, d);
    else if (card >= 4 && card <= 7)
        PatternB(*this);
}

// The pose 788 in that sequence, facing that way (0: as she faces), walking to `mark`.
void Jossary::Pose(int16_t sequence, int8_t facing, int16_t mark) {
    SetActionSequence(kScenarioPose, sequence);
    if (facing != 0)
        direction = facing;
    actionCounters[0] = mark;
}

bool Jossary::InPose(int16_t sequence) const {
    return action == kScenarioPose && sequenceIndex == sequence;
}

bool Jossary::HandleCharacterScenarioCommand(int32_t code) {
    switch (code) {
        case 1:
            return OpenWithPinnedCamera(*this, kStoryScenes);
        case 2:
            return HandleStorySceneCode(11, kStoryScenes);
        case 9:
            EnterScene(*this, 795, 70.0f, 240.0f, 15.0f);
            return false;
        case 20:
            x = 480.0f;
            y = 0.0f;
            ClearMotion();
            SetAction(kActionStand);
            return false;
        case 50:
            EnterScene(*this, 797, 70.0f, 240.0f, 15.0f);
            return false;
        case 101:
            x = 1218.0f;
            y = 240.0f;
            SetAction(798);
            return false;
        case 105:
            // 250 in front of the opponent, high above, facing it.
            if (target != nullptr) {
                y = 960.0f;
                x = target->x + 250.0f * static_cast<float>(target->direction);
                direction = static_cast<int8_t>(-target->direction);
            }
            SetAction(795);
            return false;
        case 107:
            actionCounters[2] = 1;
            return false;
        case 120:
            direction = 1;
            SetAction(796);
            return false;
        case 300:
            Pose(9, 0, actionCounters[0]);
            return false;
        case 301:
            Pose(11, 1, 30);
            return false;
        case 302:
        case 304:
        case 409:
        case 411:
            return !InPose(2);
        case 303:
            Pose(12, -1, 480);
            return false;
        case 305:
            direction = 1;
            Pose(5, 0, actionCounters[0]);
            return false;
        case 306:
        case 307:
        case 401:
        case 402:
        case 403:
        case 405:
        case 406: {
            constexpr struct {
                int32_t code;
                int16_t sequence;
            } kPoses[] = {{306, 13}, {307, 15}, {401, 0}, {402, 1}, {403, 3}, {405, 4}, {406, 5}};
            for (const auto& row : kPoses)
                if (row.code == code)
                    Pose(row.sequence, code == 401 ? int8_t{1} : int8_t{0}, actionCounters[0]);
            return false;
        }
        case 400:
            SetAction(kActionStoryIdle);
            x = 800.0f;
            return false;
        case 404:
            if (action != kActionStoryIdle)
                return true;
            direction = -1;
            return false;
        case 407:
            return !InPose(6);
        case 408:
            Pose(8, -1, 30);
            return false;
        case 410:
            Pose(7, 1, 800);
            return false;
        default:
            // The shared scene codes (the camera, the shared poses, the weather, the waits); any
            // other code is done.
            return HandleStorySceneCode(code, kStoryScenes);
    }
}
