// Lirrow's start values: what every action of the fighter sets at the moment it begins, before its
// first frame (SetAction and SetActionSequence run OnActionStart, a restart of the running action
// included). Ids it does not list take the common start values.
#include <algorithm>
#include <array>

#include "fighter/action_start_steps.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_start_table.h"

namespace {

constexpr float kCarriedSpeed = 0.2f;

// One row of the normals' start values; the ids of a row share every value.
struct AttackStart {
    std::array<int16_t, 6> ids;  // 0 ends the list
    bool launch;                 // knifeLaunchFlag 1: an orbiting knife flies off
    float xSpeed;
    float minXSpeed;  // x speed raised to at least this
    float ySpeed;
    float gravity;
    StartMotion motion;
    int8_t hitCounter;
    int8_t sliding;  // the momentum flag
    uint8_t counters;
    int8_t holdFlag;      // actionFlags[0]: the button is still held
    bool clearAngleStep;  // actionValues[0] = 0
};

using M = StartMotion;
constexpr float k_ = kStartSame;

// clang-format off
constexpr AttackStart kAttackStarts[] = {
    // ids                          launch xSpeed minX   ySpeed gravity motion                 hits slide counters              hold angle
    {{300, 301, 303, 321, 322, 330}, true,  k_,    k_,    k_,    k_,     M::kStopUnlessSliding, 1,   K,    0,                    K,   false},
    {{302},                          true,  k_,    k_,    k_,    k_,     M::kStop,              1,   0,    0,                    1,   false},
    {{304},                          true,  k_,    k_,    k_,    k_,     M::kStop,              2,   0,    0,                    1,   false},
    {{305},                          true,  k_,    12.5f, 0.0f,  0.0f,   M::kKeep,              1,   0,    0,                    K,   false},
    {{306},                          true,  k_,    k_,    k_,    k_,     M::kKeep,              1,   K,    kC0,                  K,   false},
    {{307, 309},                     true,  k_,    k_,    k_,    k_,     M::kKeep,              1,   K,    0,                    1,   false},
    {{308},                          true,  k_,    k_,    k_,    0.0f,   M::kScale,             1,   K,    0,                    1,   false},
    {{320},                          true,  k_,    k_,    k_,    k_,     M::kKeep,              1,   0,    0,                    K,   false},
    {{400, 401, 402},                false, k_,    k_,    k_,    k_,     M::kStop,              K,   K,    kC0 | kC1 | kC2,      1,   false},
    {{404, 406},                     false, k_,    k_,    k_,    0.0f,   M::kScale,             K,   K,    kC0 | kC1 | kC2,      1,   false},
    {{408},                          true,  12.5f, k_,    0.0f,  k_,     M::kKeep,              3,   0,    kC0,                  K,   false},
    {{410},                          false, k_,    k_,    k_,    k_,     M::kStop,              K,   K,    kC0 | kC1 | kC2,      1,   true},
    {{411},                          false, k_,    k_,    k_,    k_,     M::kStop,              K,   K,    kC0 | kC1 | kC3,      1,   false},
    {{412},                          false, k_,    k_,    k_,    k_,     M::kStop,              K,   K,    kC0 | kC1 | kC3 | kC4, K,  false},
    {{414},                          false, k_,    k_,    k_,    0.0f,   M::kScale,             K,   K,    kC0 | kC1 | kC2,      1,   true},
    {{415, 416},                     false, k_,    k_,    k_,    0.0f,   M::kScale,             K,   K,    kC0 | kC1 | kC2,      1,   false},
    {{418},                          true,  k_,    12.5f, k_,    k_,     M::kStopUnlessSliding, 1,   K,    0,                    K,   false},
};
// clang-format on

void ApplyAttackStart(Lirrow& f, const AttackStart& row) {
    if (row.launch)
        f.knifeLaunchFlag = 1;
    if (row.xSpeed != kStartSame)
        f.vx = row.xSpeed;
    if (row.minXSpeed != kStartSame)
        f.vx = std::max(f.vx, row.minXSpeed);
    if (row.ySpeed != kStartSame)
        f.vy = row.ySpeed;
    if (row.gravity != kStartSame)
        f.ay = row.gravity;
    ApplyStartMotion(f, row.motion, kCarriedSpeed);
    f.hitResult = 0;
    if (row.hitCounter != kStartKeep)
        f.hitCounter = row.hitCounter;
    if (row.sliding != kStartKeep)
        f.dashMomentum = static_cast<uint8_t>(row.sliding);
    ClearActionCounters(f, row.counters);
    if (row.holdFlag != kStartKeep)
        f.actionFlags[0] = static_cast<uint8_t>(row.holdFlag);
    if (row.clearAngleStep)
        f.actionValues[0] = 0.0f;
}

constexpr float kWalkSpeed = 6.0f;
constexpr float kFlightPivotY = 75.0f;
constexpr float kFlightStartSpeed = 10.5f;

}  // namespace

void Lirrow::OnActionStart() {
    if (StartSkillValues() || StartSpellCardValues() || StartStoryValues())
        return;
    if (const AttackStart* row = FindStartRow(kAttackStarts, action)) {
        ApplyAttackStart(*this, *row);
        return;
    }
    switch (action) {
        case kActionWalkForward:
            vx = kWalkSpeed;
            return;
        case kActionWalkBack:
            vx = -kWalkSpeed;
            return;
        case 214:
            BeginFlight(*this, kFlightPivotY, kFlightStartSpeed);
            return;
        default:
            OnCommonActionStart();
            return;
    }
}
