// Ombrel's standing, crouching, walking, jumping, falling and landing actions (0..10): the
// framework's basic actions with her speeds. The rolls 197 and 198 hop and land into a sequence 3
// of their own; getting up in place (199) ends crouched.
#include "fighter/basic_actions.h"
#include "fighters/ombrel/ombrel.h"

namespace {

constexpr BasicActionTuning kOmbrelBasics = {
    .walkSpeed = 4.0f,
    .jumpSpeedX = 4.0f,
    .jumpSpeedY = 12.0f,
    .jumpGravity = 0.4f,
    .fallGravity = 0.6f,
    .rollGroundCheckLastFrame = 0,
    .rollLaunch = {1, 0},
    .rollSpeedX = 11.5f,
    .rollSpeedY = 8.0f,
    .rollGravity = 0.5f,
    .faceOpponent = {{3, 2}, {3, 2}, {0, 3}},
    .landingSteps = true,
};

// 197, 198.
// The rolls land into sequence 3 and step it in the same frame.
constexpr WakeUpHop kRolls[] = {
    {.speedX = 11.5f, .speedY = 8.0f, .gravity = 0.5f, .landingSteps = true},
    {.speedX = -11.5f, .speedY = 8.0f, .gravity = 0.5f, .landingSteps = true},
};

constexpr int16_t kGetUp = 199;

// 199: on the floor, turned toward the opponent at its frame 3; a story opponent idles as after
// every wake-up, anyone else ends crouched (crouching down with the stick down).
void UpdateGetUp(Ombrel& f) {
    f.CheckGroundLost();
    if (f.action != kGetUp)
        return;
    if (f.StepAnimation()) {
        EndWakeUp(f, kActionCrouching);
        return;
    }
    if (f.FrameBegins(0, 3))
        f.FaceOpponent();
}

}  // namespace

void Ombrel::UpdateBasicAction() {
    if (action == 197 || action == 198) {
        UpdateHoppingWakeUp(*this, kRolls[action - 197]);
        return;
    }
    if (action == kGetUp) {
        UpdateGetUp(*this);
        return;
    }
    if (!::UpdateBasicAction(*this, kOmbrelBasics))
        UpdateFallback();
}
