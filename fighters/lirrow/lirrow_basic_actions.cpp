// Lirrow's standing, crouching, walking, jumping, falling and landing actions (0..10) and the
// wake-ups after a knock-down (197 roll forward, 198 roll back, 199 get up in place): the
// framework's basic actions with Lirrow's speeds and frames.
#include "fighter/basic_actions.h"
#include "fighters/lirrow/lirrow.h"

namespace {

constexpr BasicActionTuning kLirrowBasics = {
    .walkSpeed = 6.0f,
    .jumpSpeedX = 5.0f,
    .jumpSpeedY = 15.0f,
    .jumpGravity = 0.7f,
    .fallGravity = 0.6f,
    .rollGroundCheckLastFrame = 3,
    .rollLaunch = {0, 4},
    .rollSpeedX = 12.5f,
    .rollSpeedY = 8.0f,
    .rollGravity = 0.7f,
    .faceOpponent = {{2, 1}, {2, 3}, {0, 9}},
    // Her jumps, her fall and her rolls go on to their step on the frame they land.
    .landingSteps = true,
    .rollLandingSteps = true,
};

}  // namespace

void Lirrow::UpdateBasicAction() {
    if (!::UpdateBasicAction(*this, kLirrowBasics))
        UpdateFallback();
}
