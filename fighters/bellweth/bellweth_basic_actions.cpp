// Bellweth's standing, crouching, walking, jumping, falling and landing actions (0..10): the
// framework's basic actions with her speeds. The wake-ups 197 and 198 hop and land into a sequence
// 3 of their own, where she turns toward the opponent at its frame 1; getting up in place (199)
// turns at frame 12.
#include "fighter/basic_actions.h"
#include "fighters/bellweth/bellweth.h"

namespace {

constexpr BasicActionTuning kBellwethBasics = {
    .walkSpeed = 4.5f,
    .jumpSpeedX = 4.5f,
    .jumpSpeedY = 15.0f,
    .jumpGravity = 0.6f,
    .fallGravity = 0.6f,
    .rollGroundCheckLastFrame = 0,
    .rollLaunch = {1, 0},
    .rollSpeedX = 12.5f,
    .rollSpeedY = 6.0f,
    .rollGravity = 0.35f,
    .faceOpponent = {{3, 1}, {3, 1}, {0, 12}},
    // The landings of her jumps and of her fall go on in their frame to the landing's first step.
    .landingSteps = true,
};

// 197, 198: they fall only in the air, in sequences 1 and 2; the landing goes on to the step.
constexpr WakeUpHop kHops[] = {
    {.speedX = 12.5f, .speedY = 6.0f, .gravity = 0.35f, .faceFrame = 1, .landingSteps = true, .takeOffFalls = false},
    {.speedX = -12.5f, .speedY = 6.0f, .gravity = 0.35f, .faceFrame = 1, .landingSteps = true, .takeOffFalls = false},
};

}  // namespace

void Bellweth::UpdateBasicAction() {
    if (action == 197 || action == 198) {
        UpdateHoppingWakeUp(*this, kHops[action - 197]);
        return;
    }
    if (!::UpdateBasicAction(*this, kBellwethBasics))
        UpdateFallback();
}
