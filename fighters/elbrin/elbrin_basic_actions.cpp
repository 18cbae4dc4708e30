// Elbrin's standing, crouching, walking, jumping, falling and landing actions (0..11) and the
// wake-ups after a knock-down: the framework's basic actions with his speeds, his jumps floating
// through the glide, the drop 11 that down on the stick turns a glide into, and the wake-up rolls
// 197 and 198 that hop along the floor (landing into sequence 3, turned to the opponent at its
// frame 2); getting up in place (199) turns at frame 8.
#include "fighter/attack_motion.h"
#include "fighter/basic_actions.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

namespace {

constexpr float kGlideSink = -1.5f;
constexpr float kGlideSteer = 7.0f;
constexpr float kGlideDrift = 0.95f;
constexpr float kDropGravity = 0.6f;

constexpr BasicActionTuning kElbrinBasics = {
    .walkSpeed = 6.5f,
    .jumpSpeedX = 5.0f,
    .jumpSpeedY = 16.0f,
    .jumpGravity = 0.75f,
    .fallGravity = 0.6f,
    // The rolls are the hops below; only the get-up's turn is read.
    .rollGroundCheckLastFrame = 0,
    .rollLaunch = {1, 0},
    .rollSpeedX = 0.0f,
    .rollSpeedY = 0.0f,
    .rollGravity = 0.0f,
    .faceOpponent = {{3, 2}, {3, 2}, {0, 8}},
    .afterJumpFall = Elbrin::Glide,
    .stillEndsMomentumWhenCrouched = true,
    // A jump's landing frame steps the landing; the fall's (and the drop's) ends there.
    .landingSteps = true,
    .fallLandingEndsFrame = true,
};

constexpr int16_t kRollForward = 197;
constexpr int16_t kRollBack = 198;
// They fall only in the air, in sequences 1 and 2. Their landing frame runs on in sequence 3. The
// landing puts him on the floor and stops him, as every landing does: a bare move to sequence 3
// would leave him sliding on at 15.5 a frame through the landing pose.
constexpr WakeUpHop kRollForwardHop = {
    .speedX = 15.5f, .speedY = 6.0f, .gravity = 0.4f, .landingSteps = true, .takeOffFalls = false};
constexpr WakeUpHop kRollBackHop = {
    .speedX = -15.5f, .speedY = 6.0f, .gravity = 0.4f, .landingSteps = true, .takeOffFalls = false};

// 11: the glide let go: a plain fall at gravity 0.6 onto the landing.
void UpdateDrop(Elbrin& f) {
    if (f.ay == 0.0f)
        f.ay = kDropGravity;
    if (FallOrLand(f))
        return;
    f.StepAnimation();
}

}  // namespace

void Elbrin::Glide(CharacterEx& f) {
    static_cast<Elbrin&>(f).UpdateGlide();
}

void Elbrin::UpdateGlide() {
    if (vy <= 0.0f && stickY > 0) {
        SetAction(kActionDrop);
        return;
    }
    if (vy >= kGlideSink)
        return;
    vy = kGlideSink;
    if (StickForward()) {
        if (vx < kGlideSteer)
            vx = kGlideSteer;
    } else if (StickBack()) {
        if (vx > -kGlideSteer)
            vx = -kGlideSteer;
    } else {
        vx *= kGlideDrift;
    }
}

void Elbrin::UpdateBasicAction() {
    switch (action) {
        case kActionDrop:
            UpdateDrop(*this);
            return;
        case kRollForward:
            UpdateHoppingWakeUp(*this, kRollForwardHop);
            return;
        case kRollBack:
            UpdateHoppingWakeUp(*this, kRollBackHop);
            return;
        default:
            if (!::UpdateBasicAction(*this, kElbrinBasics))
                UpdateFallback();
            return;
    }
}
