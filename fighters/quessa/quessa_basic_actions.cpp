// Quessa's standing, crouching, walking, jumping, falling and landing actions (0..10) and the
// recoveries after a knock-down (197 forward, 198 backward, 199 in place): the framework's basic
// actions with Quessa's speeds and frames.
#include "fighter/basic_actions.h"
#include "fighters/quessa/quessa.h"

namespace {

constexpr BasicActionTuning kQuessaBasics = {
    .walkSpeed = 6.0f,
    .jumpSpeedX = 5.0f,
    .jumpSpeedY = 16.0f,
    .jumpGravity = 0.75f,
    .fallGravity = 0.6f,
    .rollGroundCheckLastFrame = 4,
    .rollLaunch = {0, 5},
    .rollSpeedX = 14.5f,
    .rollSpeedY = 6.0f,
    .rollGravity = 0.5f,
    .faceOpponent = {{2, 3}, {2, 3}, {0, 12}},
    .walkBackSpeed = -5.0f,
    .jumpBackSpeedX = -4.0f,
    .backRollLaunch = {0, 4},
    .backRollGroundCheckLastFrame = 3,
    // Her slide out of a dash ends on the frame its speed comes to 0, not the frame after.
    .slideEndsAtZero = true,
    // A jump's landing goes on in its frame to the landing's first step; the fall's ends its frame.
    .landingSteps = true,
    .fallLandingEndsFrame = true,
};

}  // namespace

// A roll that lands ends its frame there: its landing sequence first steps on the next frame.
void Quessa::UpdateBasicAction() {
    if (!::UpdateBasicAction(*this, kQuessaBasics))
        UpdateFallback();
}

void Quessa::LandingTail() {
    SetAction(kActionStandAlt);
    y = GetFloorHeight();
    ClearMotion();
}
