// Jossary's computer players and her scenario codes. The framework's shared computer player (B)
// plays her in versus and arcade, and as a story opponent too. The scenario codes place her, pose
// her (788 and its sequences, the entries 795, 797 and 798, and the shared poses), pin and let go
// of the camera, and wait; a code she does not know is done at once.
#include "fighters/jossary/jossary.h"

namespace {

constexpr CharacterEx::StorySceneCodes kStoryScenes = {.weather = 1, .standWait51 = true, .idleWait121 = true};
constexpr int16_t kScenarioPose = 788;

}  // namespace

void Jossary::UpdateComputerInput() {
    UpdateComputerInputB();
}

// Her own story patterns are not built yet: the shared computer player fights her story fights,
// out of the story idle (as it does for the hand-over cards 248..255).
void Jossary::UpdateStoryComputerInput() {
    if (action == kActionStoryIdle)
        SetAction(kActionStand);
    UpdateComputerInputB();
}

// A scenario entry: on at (atX, atY) with the fall's speeds.
void Jossary::EnterScene(int16_t entry, float atX, float atY) {
    SetAction(entry);
    x = atX;
    y = atY;
    ClearMotion();
    vx = 15.0f;
    vy = 0.0f;
    ay = 0.5f;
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
            x = 100.0f;
            actionCounters[0] = 640;
            actionCounters[1] = 0;
            return HandleStorySceneCode(11, kStoryScenes);
        case 2:
            return HandleStorySceneCode(11, kStoryScenes);
        case 9:
            EnterScene(795, 70.0f, 240.0f);
            return false;
        case 20:
            x = 480.0f;
            y = 0.0f;
            ClearMotion();
            SetAction(kActionStand);
            return false;
        case 50:
            EnterScene(797, 70.0f, 240.0f);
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
