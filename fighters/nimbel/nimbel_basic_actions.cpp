// Nimbel's standing, crouching, walking, jumping, falling and landing actions (0..10): the
// framework's basic actions with his speeds. The rolls 197 and 198 slide along the floor on the
// speed their start gives, stop at frame 8 and turn toward the opponent at frame 13; getting up in
// place (199) turns at frame 5.
#include "fighter/basic_actions.h"
#include "fighters/nimbel/nimbel.h"

namespace {

constexpr BasicActionTuning kNimbelBasics = {
    .walkSpeed = 6.0f,
    .jumpSpeedX = 5.0f,
    .jumpSpeedY = 15.0f,
    .jumpGravity = 0.65f,
    .fallGravity = 0.6f,
    .rollGroundCheckLastFrame = 0,
    .rollLaunch = {-1, -1},
    .rollSpeedX = 0.0f,
    .rollSpeedY = 0.0f,
    .rollGravity = 0.0f,
    .faceOpponent = {{0, 13}, {0, 13}, {0, 5}},
    // The jumps' landing goes on to the landing's step; the fall's ends its frame.
    .landingSteps = true,
    .fallLandingEndsFrame = true,
};

constexpr int16_t kRollForward = 197;
constexpr int16_t kRollBack = 198;
constexpr int16_t kRollStopFrame = 8;
constexpr int16_t kRollTurnFrame = 13;

void UpdateGroundRoll(Nimbel& f) {
    f.CheckGroundLost();
    if (f.StepAnimation()) {
        EndWakeUp(f);
        return;
    }
    if (f.FrameBegins(kRollStopFrame))
        f.ClearMotion();
    if (f.FrameBegins(kRollTurnFrame))
        f.FaceOpponent();
}

}  // namespace

void Nimbel::UpdateBasicAction() {
    if (action == kRollForward || action == kRollBack) {
        UpdateGroundRoll(*this);
        return;
    }
    if (!::UpdateBasicAction(*this, kNimbelBasics))
        UpdateFallback();
}
