// Clovan's standing, crouching, walking, jumping, falling and landing actions (0..10) and the
// wake-ups after a knock-down: the framework's basic actions with her speeds, and the wake-ups 197
// and 198 of her own, a slide along the floor (sequence 1, at most 40 frames) that stops into
// sequence 2; getting up in place (199) turns to the opponent at its frame 5.
#include "fighter/basic_actions.h"
#include "fighters/clovan/clovan.h"

namespace {

constexpr BasicActionTuning kClovanBasics = {
    .walkSpeed = 2.5f,
    .jumpSpeedX = 3.5f,
    .jumpSpeedY = 11.0f,
    .jumpGravity = 0.35f,
    .fallGravity = 0.6f,
    // The rolls are her slides below; only the get-up's turn is read.
    .rollGroundCheckLastFrame = 0,
    .rollLaunch = {1, 0},
    .rollSpeedX = 0.0f,
    .rollSpeedY = 0.0f,
    .rollGravity = 0.0f,
    .faceOpponent = {{2, 3}, {2, 3}, {0, 5}},
    .walkBackSpeed = -3.0f,
    .jumpUpSpeedY = 12.0f,
};

constexpr int16_t kSlideForward = 197;
constexpr int16_t kSlideBack = 198;
constexpr float kSlideSpeed = 14.5f;
constexpr int32_t kLongestSlide = 40;
constexpr int16_t kSlideStop = 2;

// 197, 198: the slide of sequence 1 stops after 40 frames; she turns to the opponent at frame 3 of
// the stop.
void UpdateSlidingWakeUp(Clovan& f) {
    if (f.sequenceIndex == 0 || f.sequenceIndex == kSlideStop)
        f.CheckGroundLost();
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= kLongestSlide) {
        f.ClearMotion();
        f.SetSequence(kSlideStop);
        return;
    }
    if (f.StepAnimation()) {
        EndWakeUp(f);
        return;
    }
    if (f.FrameBegins(kSlideStop, 3))
        f.FaceOpponent();
    if (f.SequenceBegins(1))
        f.vx = f.action == kSlideForward ? kSlideSpeed : -kSlideSpeed;
}

}  // namespace

void Clovan::UpdateBasicAction() {
    if (action == kSlideForward || action == kSlideBack) {
        UpdateSlidingWakeUp(*this);
        return;
    }
    if (!::UpdateBasicAction(*this, kClovanBasics))
        UpdateFallback();
}
