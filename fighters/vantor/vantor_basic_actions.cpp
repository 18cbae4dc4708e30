// Vantor's standing, crouching, walking, jumping, falling and landing actions (0..10) and the
// wake-ups after a knock-down (197 roll forward, 198 roll back, 199 stand up in place): the
// framework's basic actions with Vantor's speeds and frames.
#include "fighter/basic_actions.h"
#include "fighters/vantor/vantor.h"

namespace {

constexpr BasicActionTuning kVantorBasics = {
    .walkSpeed = 4.5f,
    .jumpSpeedX = 4.0f,
    .jumpSpeedY = 15.0f,
    .jumpGravity = 0.55f,
    .fallGravity = 0.6f,
    .rollGroundCheckLastFrame = 2,
    .rollLaunch = {0, 3},
    .rollSpeedX = 12.5f,
    .rollSpeedY = 4.5f,
    .rollGravity = 0.35f,
    .faceOpponent = {{2, 4}, {2, 4}, {2, 2}},
};

}  // namespace

void Vantor::UpdateBasicAction() {
    if (!::UpdateBasicAction(*this, kVantorBasics))
        UpdateFallback();
}
