// Drummel's start values: what his actions set at the moment they begin, before their first frame
// (SetAction and SetActionSequence run OnActionStart, a restart of the running action included).
// Every action keeps to the stage walls; ids he does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighter/movement_actions.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_start_rows.h"

namespace {

constexpr float kFlightPivotY = 95.0f;

constexpr uint8_t kC013 = kC0 | kC1 | kC3;
constexpr uint8_t kC0134 = kC0 | kC1 | kC3 | kC4;

// clang-format off
constexpr ActionStartRow kActionStarts[] = {
    // ids                  xSpeed  ySpeed gravity motion                 hit hits slide counters held
    {{4},                   6.0f,   k_,    k_,     M::kKeep,              K,  K,   K,    0,       K},
    {{5},                   -5.0f,  k_,    k_,     M::kKeep,              K,  K,   K,    0,       K},
    // The A normals: on the floor they stop him unless a dash's slide carries him on.
    {{300, 303, 330},       k_,     k_,    k_,     M::kStopUnlessSliding, 0,  1,   K,    0,       K},
    {{301, 302},            k_,     k_,    k_,     M::kStopUnlessSliding, 0,  1,   K,    0,       1},
    {{304},                 k_,     k_,    k_,     M::kStop,              0,  1,   0,    0,       1},
    {{305},                 15.0f,  0.0f,  0.0f,   M::kKeep,              0,  1,   0,    0,       K},
    {{306},                 k_,     k_,    k_,     M::kKeep,              0,  1,   K,    kC0,     K},
    {{307, 308},            k_,     k_,    0.0f,   M::kScale,             0,  1,   K,    0,       1},
    {{309},                 k_,     k_,    k_,     M::kKeep,              0,  1,   K,    0,       1},
    {{310},                 k_,     k_,    0.5f,   M::kKeep,              0,  1,   K,    kC0,     K},
    {{320},                 k_,     k_,    k_,     M::kStop,              0,  1,   0,    0,       K},
    {{321, 322},            k_,     k_,    k_,     M::kStop,              0,  1,   K,    0,       K},
    // The B and C normals: a shot attack counts as connected from its start.
    {{400, 402},            k_,     k_,    k_,     M::kStop,              1,  K,   K,    kC013,   1},
    {{401},                 k_,     k_,    k_,     M::kStop,              1,  K,   K,    kC013,   0},
    {{404, 406, 415, 416},  k_,     k_,    0.0f,   M::kScale,             1,  K,   K,    kC013,   1},
    {{405},                 k_,     k_,    0.0f,   M::kScale,             1,  K,   K,    kC013,   0},
    {{408},                 15.0f,  0.0f,  k_,     M::kKeep,              0,  1,   0,    kC0,     K},
    {{409},                 k_,     k_,    0.35f,  M::kKeep,              0,  1,   0,    kC0,     K},
    {{410},                 k_,     k_,    k_,     M::kStop,              1,  K,   K,    kC0134,  1},
    {{411},                 k_,     k_,    k_,     M::kStop,              1,  K,   K,    kC013,   1},
    {{412},                 k_,     k_,    k_,     M::kStop,              1,  K,   K,    kC0134,  0},
    {{414},                 k_,     k_,    0.0f,   M::kScale,             1,  K,   K,    kC0134,  1},
    {{418},                 15.0f,  k_,    k_,     M::kKeep,              0,  2,   0,    0,       K},
};
// clang-format on

// The charged shots' starts let go of any shot still waiting for its release.
bool ClearsReleasedShot(int16_t action) {
    switch (action) {
        case 400:
        case 402:
        case 404:
        case 406:
            return true;
        default:
            return false;
    }
}

// The flights take off still, turning about the point 95 above his feet, at their start speed.
float FlightStartSpeed(int16_t action) {
    switch (action) {
        case movement_action::kFlight:
            return 12.0f;
        case movement_action::kHomingFlight:
            return 13.5f;
        default:
            return 14.0f;  // 216, the second homing flight
    }
}

}  // namespace

void Drummel::OnActionStart() {
    clampToStage = 1;
    if (action == movement_action::kFlight || action == Drummel::kSecondHomingFlight ||
        action == movement_action::kHomingFlight) {
        ResetRenderState();
        BeginFlight(*this, kFlightPivotY, FlightStartSpeed(action));
        return;
    }
    if (StartSkillValues() || StartSpellCardValues() || StartStorySceneValues() ||
        StartStoryAttackValues())
        return;
    if (const ActionStartRow* row = FindStartRow(kActionStarts, action)) {
        ApplyActionStartRow(*this, *row);
        if (ClearsReleasedShot(action))
            releaseShot = 0;
        return;
    }
    OnCommonActionStart();
}
