// Gorbul's standing, crouching, walking, jumping, falling and landing actions (0..10): the
// framework's basic actions with his speeds. The jump straight up (6) takes its speeds from the
// story-jump fields that his story control fills before it jumps; where nothing filled them (a
// player or another controller drives him) it jumps as his forward jump does, straight up, instead
// of hanging in the air for ever.
#include "fighter/basic_actions.h"
#include "fighters/gorbul/gorbul.h"

namespace {

constexpr BasicActionTuning kGorbulBasics = {
    .walkSpeed = 4.0f,
    .jumpSpeedX = 4.0f,
    .jumpSpeedY = 12.0f,
    .jumpGravity = 0.4f,
    .fallGravity = 0.6f,
    // He has no rolls; only the tables' shape is filled.
    .rollGroundCheckLastFrame = 0,
    .rollLaunch = {1, 0},
    .rollSpeedX = 0.0f,
    .rollSpeedY = 0.0f,
    .rollGravity = 0.0f,
    .faceOpponent = {{0, 0}, {0, 0}, {0, 0}},
    .slideEndsAtZero = true,
    .landingEndsStanding = true,
    // The jumps' landing goes on to the landing's step; the fall's ends its frame.
    .landingSteps = true,
    .fallLandingEndsFrame = true,
};

bool StoryJumpGiven(const Gorbul& f) {
    return f.storyJump[0] != 0.0f || f.storyJump[1] != 0.0f || f.storyJump[2] != 0.0f;
}

}  // namespace

void Gorbul::UpdateBasicAction() {
    const uint8_t sliding = dashMomentum;
    if (!::UpdateBasicAction(*this, kGorbulBasics)) {
        UpdateFallback();
        return;
    }
    if (action != kActionJumpUp || !SequenceBegins(1))
        return;
    // Only the jumps forward and back drop a dash's slide flag as they leave the floor.
    dashMomentum = sliding;
    if (StoryJumpGiven(*this)) {
        vx = storyJump[0];
        vy = storyJump[1];
        ay = storyJump[2];
    }
}
