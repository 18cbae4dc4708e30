// Zaphine's standing, crouching, walking, jumping, falling and landing actions (0..10): the
// framework's basic actions with her speeds. All three wake-ups (197 forward, 198 back, 199 in
// place) are hops that land into a sequence 3 of their own.
//
// Her landings, here and in every move of hers, go on with the rest of their frame (the animation
// step of the sequence or action they land into, and the frame's events), except where a move
// says its landing ends the frame.
#include "fighter/basic_actions.h"
#include "fighters/zaphine/zaphine.h"

namespace {

constexpr BasicActionTuning kZaphineBasics = {
    .walkSpeed = 6.5f,
    .jumpSpeedX = 7.0f,
    .jumpSpeedY = 18.0f,
    .jumpGravity = 0.95f,
    .fallGravity = 0.6f,
    .rollGroundCheckLastFrame = 0,
    .rollLaunch = {1, 0},
    .rollSpeedX = 15.5f,
    .rollSpeedY = 8.0f,
    .rollGravity = 0.75f,
    .faceOpponent = {{3, 2}, {3, 2}, {3, 2}},
    .jumpUpSpeedY = 19.0f,
    .landingSteps = true,
};

// 197, 198, 199.
// They fall only in their airborne sequences 1 and 2 (not in the take-off), and their landing
// frame goes on into the step of sequence 3.
constexpr WakeUpHop kWakeUpHops[] = {
    {.speedX = 15.5f, .speedY = 8.0f, .gravity = 0.75f, .landingSteps = true, .takeOffFalls = false},
    {.speedX = -15.5f, .speedY = 8.0f, .gravity = 0.75f, .landingSteps = true, .takeOffFalls = false},
    {.speedX = 0.0f, .speedY = 6.0f, .gravity = 0.75f, .landingSteps = true, .takeOffFalls = false},
};

}  // namespace

void Zaphine::UpdateBasicAction() {
    if (action >= 197 && action <= 199) {
        UpdateHoppingWakeUp(*this, kWakeUpHops[action - 197]);
        return;
    }
    if (!::UpdateBasicAction(*this, kZaphineBasics))
        UpdateFallback();
}
