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
constexpr WakeUpHop kWakeUpHops[] = {
    {15.5f, 8.0f, 0.75f, 2, -1, true},
    {-15.5f, 8.0f, 0.75f, 2, -1, true},
    {0.0f, 6.0f, 0.75f, 2, -1, true},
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
