#pragma once

// The ids of the movement techniques, the same in every fighter that has them: the move starters
// start them by these ids, and a fighter's movement file runs those it has.

#include <cstdint>

namespace movement_action {

enum : int16_t {
    kDash = 200,
    kBackDash = 201,
    kAirDashForward = 202,
    kAirDashBack = 203,
    kDashStop = 204,
    kBackDashStop = 205,
    kHighJumpUp = 208,
    kHighJumpForward = 209,
    kHighJumpBack = 210,
    kDashJump = 211,
    kDashJumpForward = 212,
    kFlight = 214,
    kFlightLanding = 215,
    kHomingFlight = 217,
    kEscapeUp = 220,
    kEscapeForward = 221,
    kEscapeBack = 222,
    kEscapeDash = 223,
    kEscapeBackDash = 224,
    kAirEscapeBack = 225,
    kAirEscapeForward = 226,
};

}  // namespace movement_action
