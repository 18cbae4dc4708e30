// Ferrow's standing, crouching, walking, jumping, falling and landing actions (0..11; the fall 11
// runs as 9) and the wake-ups after a knock-down: the hops 197 (forward) and 198 (back), which
// land into their sequence 3, and 199 in place. The framework's basic actions with her speeds.
#include "fighter/basic_actions.h"
#include "fighters/ferrow/ferrow.h"

namespace {

constexpr int16_t kFallAlt = 11;
constexpr int16_t kHopForward = 197;
constexpr int16_t kHopBack = 198;

constexpr BasicActionTuning kFerrowBasics = {
    .walkSpeed = 4.0f,
    .jumpSpeedX = 5.0f,
    .jumpSpeedY = 15.0f,
    .jumpGravity = 0.6f,
    .fallGravity = 0.6f,
    .rollGroundCheckLastFrame = 2,
    .rollLaunch = {1, 0},
    .rollSpeedX = 12.5f,
    .rollSpeedY = 4.5f,
    .rollGravity = 0.35f,
    .faceOpponent = {{3, 2}, {3, 2}, {0, 11}},
    // The jumps' landing goes on to the landing's step; the fall's ends its frame.
    .landingSteps = true,
    .fallLandingEndsFrame = true,
};

// Her hops check for the ground in sequence 0 only before its frame 3; landed, the landing pose
// takes its first step in the same frame, as her back dash's does.
constexpr WakeUpHop kHopForwardSpeeds = {12.5f, 4.5f, 0.35f, 2, 3, true};
constexpr WakeUpHop kHopBackSpeeds = {-12.5f, 4.5f, 0.35f, 2, 3, true};

}  // namespace

void Ferrow::UpdateBasicAction() {
    if (action == kHopForward || action == kHopBack) {
        UpdateHoppingWakeUp(*this, action == kHopForward ? kHopForwardSpeeds : kHopBackSpeeds);
        return;
    }
    if (action == kFallAlt) {
        if (ay == 0.0f)
            ay = kFerrowBasics.fallGravity;
        vy -= ay;
        if (HasLanded()) {
            SetAction(kActionStandAlt);
            y = GetFloorHeight();
            ClearMotion();
            return;
        }
        StepAnimation();
        return;
    }
    if (!::UpdateBasicAction(*this, kFerrowBasics))
        UpdateFallback();
}
