// Drummel's standing, crouching, walking, jumping, falling and landing actions (0..10) and the
// get-ups after a knock-down: the framework's basic actions with his speeds, and get-ups 197 and
// 198 of his own, a slide along the floor (15 forward or back from sequence 1) that stops as
// sequence 2 begins, turned toward the opponent; getting up in place (199) turns at frame 3.
#include "fighter/basic_actions.h"
#include "fighters/drummel/drummel.h"

namespace {

constexpr BasicActionTuning kDrummelBasics = {
    .walkSpeed = 3.0f,
    .jumpSpeedX = 3.0f,
    .jumpSpeedY = 13.0f,
    .jumpGravity = 0.3f,
    .fallGravity = 0.6f,
    // The get-ups 197 and 198 are his slides below; only the in-place get-up's turn is read.
    .rollGroundCheckLastFrame = 0,
    .rollLaunch = {1, 0},
    .rollSpeedX = 0.0f,
    .rollSpeedY = 0.0f,
    .rollGravity = 0.0f,
    .faceOpponent = {{2, 0}, {2, 0}, {0, 3}},
    // A dash's slide in the stand and the crouches ends as its speed reaches 0.
    .slideEndsAtZero = true,
    // The jumps' and the fall's landing go on to the landing's step.
    .landingSteps = true,
};

constexpr int16_t kSlideForward = 197;
constexpr int16_t kSlideBack = 198;
constexpr float kSlideSpeed = 15.0f;

// 197, 198.
void UpdateSlidingGetUp(Drummel& f) {
    f.CheckGroundLost();
    // Only the in-place get-up hands a story opponent to its idle; the slides stand (or crouch).
    if (f.StepAnimation()) {
        f.SetAction(f.stickY > 0 ? kActionCrouchDown : kActionStand);
        return;
    }
    if (f.SequenceBegins(1))
        f.vx = f.action == kSlideForward ? kSlideSpeed : -kSlideSpeed;
    if (f.SequenceBegins(2)) {
        f.vx = 0.0f;
        f.FaceOpponent();
    }
}

}  // namespace

void Drummel::UpdateBasicAction() {
    if (action == kSlideForward || action == kSlideBack) {
        UpdateSlidingGetUp(*this);
        return;
    }
    if (!::UpdateBasicAction(*this, kDrummelBasics))
        UpdateFallback();
}
