// Hestra's standing, crouching, walking, jumping, falling and landing actions (0..10) and getting
// up in place (199): the framework's basic actions with Hestra's speeds and frames. Her rolls (197
// forward, 198 back) fly through sequences 0..2 and land into a sequence 3 of their own.
#include "fighter/basic_actions.h"
#include "fighters/hestra/hestra.h"

namespace {

constexpr int16_t kRollForward = 197;
constexpr int16_t kRollBack = 198;

constexpr BasicActionTuning kHestraBasics = {
    .walkSpeed = 4.0f,
    .jumpSpeedX = 6.5f,
    .jumpSpeedY = 16.0f,
    .jumpGravity = 0.8f,
    .fallGravity = 0.6f,
    .rollGroundCheckLastFrame = 0,
    .rollLaunch = {1, 0},
    .rollSpeedX = 13.5f,
    .rollSpeedY = 8.0f,
    .rollGravity = 0.5f,
    .faceOpponent = {{3, 2}, {3, 2}, {0, 6}},
    // The jumps' and the fall's landing go on to the landing's step (only her high jumps end it).
    .landingSteps = true,
};

}  // namespace

void Hestra::UpdateBasicAction() {
    if (action == kRollForward || action == kRollBack) {
        const float speedX = action == kRollForward ? kHestraBasics.rollSpeedX : -kHestraBasics.rollSpeedX;
        // Her rolls land into sequence 3 and step it in the same frame.
        UpdateHoppingWakeUp(*this, {.speedX = speedX,
                                    .speedY = kHestraBasics.rollSpeedY,
                                    .gravity = kHestraBasics.rollGravity,
                                    .landingSteps = true});
        return;
    }
    if (!::UpdateBasicAction(*this, kHestraBasics))
        UpdateFallback();
}
