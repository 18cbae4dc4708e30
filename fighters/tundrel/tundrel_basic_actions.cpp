// Tundrel's standing, crouching, walking, jumping, falling and landing actions (0..10): the
// framework's basic actions with his speeds. His wake-ups walk: 197 and 198 stride forward or back
// at 15 through their sequence 1 and stop as sequence 2 begins; 199 gets up in place.
#include "fighter/basic_actions.h"
#include "fighters/tundrel/tundrel.h"

namespace {

constexpr BasicActionTuning kTundrelBasics = {
    .walkSpeed = 5.5f,
    .jumpSpeedX = 8.0f,
    .jumpSpeedY = 16.0f,
    .jumpGravity = 0.75f,
    .fallGravity = 0.6f,
    .rollGroundCheckLastFrame = 0,
    .rollLaunch = {1, 0},
    .rollSpeedX = 0.0f,
    .rollSpeedY = 0.0f,
    .rollGravity = 0.0f,
    .faceOpponent = {{2, 5}, {2, 5}, {0, 11}},
};

constexpr int16_t kStrideForward = 197;
constexpr int16_t kGetUp = 199;
constexpr float kStrideSpeed = 15.0f;

// 197, 198, 199.
void UpdateWakeUp(Tundrel& f) {
    f.CheckGroundLost();
    if (f.StepAnimation()) {
        EndWakeUp(f);
        return;
    }
    if (f.action == kGetUp) {
        if (f.FrameBegins(11))
            f.FaceOpponent();
        return;
    }
    if (f.SequenceBegins(1))
        f.vx = f.action == kStrideForward ? kStrideSpeed : -kStrideSpeed;
    if (f.SequenceBegins(2))
        f.ClearMotion();
    if (f.FrameBegins(2, 5))
        f.FaceOpponent();
}

}  // namespace

void Tundrel::UpdateBasicAction() {
    if (action >= kStrideForward && action <= kGetUp) {
        UpdateWakeUp(*this);
        return;
    }
    if (!::UpdateBasicAction(*this, kTundrelBasics))
        UpdateFallback();
}
