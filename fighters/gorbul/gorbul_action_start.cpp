// Gorbul's start values: what his actions set at the moment they begin, before their first frame
// (SetAction and SetActionSequence run OnActionStart, a restart of the running action included).
// Ids he does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighter/movement_actions.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_start_rows.h"

using namespace gorbul_start_rows;

namespace {

constexpr uint8_t kC013 = kC0 | kC1 | kC3;
constexpr uint8_t kC012 = kC0 | kC1 | kC2;

// clang-format off
constexpr ActionStartRow kAttackStarts[] = {
    // ids                  xSpeed  ySpeed gravity motion                 hit hits slide counters held
    // The A normals: on the floor they stop him unless a dash's slide carries him on.
    {{300, 301, 303, 330},  k_,     k_,    k_,     M::kStopUnlessSliding, 0,  1,   K,    0,       K},
    {{322},                 k_,     k_,    k_,     M::kStopUnlessSliding, 0,  1,   K,    0,       K},
    {{302},                 k_,     k_,    k_,     M::kStopUnlessSliding, 0,  1,   K,    0,       1},
    {{304},                 k_,     k_,    k_,     M::kStop,              0,  1,   0,    0,       1},
    {{305},                 12.0f,  0.0f,  0.0f,   M::kKeep,              0,  1,   0,    0,       K},
    {{306},                 k_,     k_,    k_,     M::kKeep,              0,  1,   K,    kC0,     K},
    {{307, 309},            k_,     k_,    k_,     M::kKeep,              0,  1,   K,    0,       1},
    {{308},                 k_,     k_,    k_,     M::kKeep,              0,  4,   K,    0,       1},
    {{310},                 0.0f,   0.0f,  0.5f,   M::kKeep,              0,  99,  K,    kC0,     K},
    {{320},                 k_,     k_,    k_,     M::kStop,              0,  1,   0,    0,       K},
    {{321},                 k_,     k_,    k_,     M::kStop,              0,  1,   K,    0,       K},
    // The B and C normals.
    {{400, 401, 411},       k_,     k_,    k_,     M::kStop,              0,  K,   K,    kC013,   1},
    {{402, 410, 412},       k_,     k_,    k_,     M::kStop,              0,  K,   K,    kC012,   1},
    {{404, 406},            k_,     k_,    0.0f,   M::kScale,             0,  K,   K,    kC013,   1},
    {{414, 415, 416},       k_,     k_,    0.0f,   M::kScale,             0,  K,   K,    kC012,   1},
    {{408},                 14.5f,  0.0f,  k_,     M::kKeep,              0,  1,   0,    kC0,     K},
    {{409},                 k_,     k_,    0.35f,  M::kKeep,              0,  1,   0,    kC0,     K},
    {{418},                 15.0f,  k_,    k_,     M::kKeep,              0,  1,   K,    0,       K},
};
// clang-format on

constexpr float kWalkSpeed = 4.0f;
constexpr float kFlightPivotY = 95.0f;
constexpr float kFlightSpeed = 9.0f;

// 50..67: he is thrown back and up off his feet, whatever the hit's knock-back.
void StartHurtSlide(Gorbul& f) {
    f.knockbackX = 0.0f;
    f.knockbackY = 0.0f;
    f.actionCounters[0] = 0;
    f.actionCounters[1] = 0;
    f.rotationZ = 0.0f;
    f.clampToStage = 1;
    f.snapToFloor = 1;
    f.vx = -6.0f;
    f.vy = 6.0f;
    f.ay = 0.2f;
}

// 70..79, 88, 89: the hit's knock-back, half of it upward.
void StartAirHurt(Gorbul& f) {
    f.clampToStage = 1;
    f.snapToFloor = 1;
    f.vx = -f.knockbackX;
    f.vy = f.knockbackY * 0.5f;
    f.ay = 0.2f;
    f.actionCounters[0] = static_cast<int16_t>(f.vx > 0.0f ? 1 : f.vx < 0.0f ? -1 : 0);
    f.rotationZ = 0.0f;
}

}  // namespace

void Gorbul::OnActionStart() {
    const int16_t a = action;
    if (a == kActionWalkForward || a == kActionWalkBack) {
        vx = a == kActionWalkForward ? kWalkSpeed : -kWalkSpeed;
        return;
    }
    if (a >= 50 && a <= 67) {
        StartHurtSlide(*this);
        return;
    }
    if ((a >= 70 && a <= 79) || a == 88 || a == 89) {
        StartAirHurt(*this);
        return;
    }
    if (a == movement_action::kFlight) {
        BeginFlight(*this, kFlightPivotY, kFlightSpeed);
        return;
    }
    if (a == movement_action::kHomingFlight) {
        ResetRenderState();
        return;
    }
    if (StartSkillValues())
        return;
    if (StartSpellCardValues())
        return;
    if (const ActionStartRow* row = FindStartRow(kAttackStarts, a)) {
        ApplyActionStartRow(*this, *row);
        return;
    }
    if (StartStoryAction())
        return;
    OnCommonActionStart();
}
