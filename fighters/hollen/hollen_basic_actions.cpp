// Hollen's standing, crouching, walking, jumping, falling and landing actions (0..10) and the
// wake-ups after a knock-down: the framework's basic actions with her speeds. The rolls 197 and 198
// leave the floor at frame 5 (forward) or 4 (back) of their sequence 0 and land into sequence 2,
// turning to the opponent at its frame 2; getting up in place (199) turns at its frame 4 and ends
// crouched.
#include "fighter/basic_actions.h"
#include "fighters/hollen/hollen.h"

namespace {

constexpr BasicActionTuning kHollenBasics = {
    .walkSpeed = 6.0f,
    .jumpSpeedX = 5.0f,
    .jumpSpeedY = 14.0f,
    .jumpGravity = 0.5f,
    .fallGravity = 0.6f,
    .rollGroundCheckLastFrame = 4,
    .rollLaunch = {0, 5},
    .rollSpeedX = 14.5f,
    .rollSpeedY = 6.0f,
    .rollGravity = 0.5f,
    .faceOpponent = {{2, 2}, {2, 2}, {0, 4}},
    .walkBackSpeed = -5.0f,
    .backRollLaunch = {0, 4},
    .backRollGroundCheckLastFrame = 3,
    // Her rolls come down only in their airborne sequence 1, and her get-up in place ends crouched.
    .rollLandingSequence = 1,
    .getUpEndsIn = kActionCrouching,
    // The jumps', the fall's and the rolls' landing go on to the landing's step.
    .landingSteps = true,
    .rollLandingSteps = true,
};

}  // namespace

void Hollen::UpdateBasicAction() {
    if (!::UpdateBasicAction(*this, kHollenBasics))
        UpdateFallback();
}
