// Jossary's standing, crouching, walking, jumping, falling and landing actions (0..10) and the
// wake-ups after a knock-down: the framework's basic actions with her speeds; the rolls 197 and
// 198 hop off the floor as sequence 1 begins and come down into sequence 3, turning toward the
// opponent at its frame 1; getting up in place (199) turns at frame 7.
#include "fighter/basic_actions.h"
#include "fighters/jossary/jossary.h"

namespace {

constexpr BasicActionTuning kJossaryBasics = {
    .walkSpeed = 7.0f,
    .jumpSpeedX = 6.0f,
    .jumpSpeedY = 17.5f,
    .jumpGravity = 0.85f,
    .fallGravity = 0.6f,
    // The rolls are the hops below; only the get-up's turn is read.
    .rollGroundCheckLastFrame = 0,
    .rollLaunch = {1, 0},
    .rollSpeedX = 0.0f,
    .rollSpeedY = 0.0f,
    .rollGravity = 0.0f,
    .faceOpponent = {{3, 1}, {3, 1}, {0, 7}},
};

constexpr int16_t kRollForward = 197;
constexpr int16_t kRollBack = 198;
constexpr float kRollSpeedX = 14.5f;
constexpr float kRollSpeedY = 6.0f;
constexpr float kRollGravity = 0.5f;
constexpr int16_t kRollFaceFrame = 1;

}  // namespace

void Jossary::UpdateBasicAction() {
    if (action == kRollForward || action == kRollBack) {
        const float speedX = action == kRollForward ? kRollSpeedX : -kRollSpeedX;
        // Gravity only in the air, in sequences 1 and 2: the take-off on the floor does not fall.
        UpdateHoppingWakeUp(*this, {.speedX = speedX,
                                    .speedY = kRollSpeedY,
                                    .gravity = kRollGravity,
                                    .faceFrame = kRollFaceFrame,
                                    .takeOffFalls = false});
        return;
    }
    if (!::UpdateBasicAction(*this, kJossaryBasics))
        UpdateFallback();
}
