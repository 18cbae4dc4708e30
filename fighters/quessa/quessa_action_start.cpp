// Quessa's start values: what every action of the fighter sets at the moment it begins, before
// its first frame (SetAction and SetActionSequence run OnActionStart, a restart of the running
// action included). Ids it does not list take the common start values.
#include <array>

#include "fighter/action_start_steps.h"
#include "fighters/quessa/quessa.h"

namespace {

constexpr int8_t kKeep = -1;       // a byte field the row leaves as it was
constexpr float kSame = -1000.0f;  // a speed the row leaves as it was
constexpr float kAirScale = 0.2f;

// Per-action scratch a row clears: bit n is actionCounters[n].
enum Counters : uint8_t {
    kC0 = 0x01,
    kC1 = 0x02,
    kC3 = 0x08,
    kC4 = 0x10,
    kShots = kC0 | kC1 | kC3,
};

// One row of the attack table; the ids of a row share every value. Every row also clears the
// hit result.
struct AttackStart {
    std::array<int16_t, 4> ids;  // 0 ends the list
    StartMotion motion;
    float xSpeed;
    float ySpeed;
    float gravity;
    int8_t hitCounter;
    int8_t sliding;     // dashMomentum
    int8_t held;        // actionFlags[0]: the button is still held
    int8_t skillIndex;  // the skill card whose level scales the damage
    uint8_t counters;
    bool clearsCharge;  // actionValues[0] = 0
    bool clearsOrbit;   // orbitModeTimer and orbitMode 0
};

using M = StartMotion;
constexpr float k_ = kSame;
constexpr int8_t K = kKeep;

// clang-format off
constexpr AttackStart kAttackStarts[] = {
    // ids                  motion                 xSpeed ySpeed gravity hits slide held skill counters      charge orbit
    {{300, 301, 303, 321},  M::kStopUnlessSliding, k_,    k_,    k_,     1,   K,    K,   K,    0,            false, false},
    {{322, 330, 418},       M::kStopUnlessSliding, k_,    k_,    k_,     1,   K,    K,   K,    0,            false, false},
    {{302},                 M::kStopUnlessSliding, k_,    k_,    k_,     1,   0,    1,   K,    0,            false, false},
    {{304},                 M::kStop,              k_,    k_,    k_,     1,   0,    1,   K,    0,            false, false},
    {{305},                 M::kKeep,              17.5f, 0.0f,  0.0f,   1,   0,    K,   K,    0,            false, false},
    {{306},                 M::kKeep,              k_,    k_,    k_,     1,   K,    K,   K,    kC0,          false, false},
    {{307, 308, 309},       M::kKeep,              k_,    k_,    k_,     1,   K,    1,   K,    0,            false, false},
    {{320},                 M::kKeep,              k_,    k_,    k_,     1,   0,    K,   K,    0,            false, false},
    {{400, 401, 402, 411},  M::kStop,              k_,    k_,    k_,     K,   K,    1,   K,    kShots,       false, false},
    {{404, 406, 415},       M::kScale,             k_,    k_,    0.0f,   K,   K,    1,   K,    kShots,       false, false},
    {{408},                 M::kKeep,              17.5f, 0.0f,  k_,     1,   0,    K,   K,    kC0,          false, false},
    {{410},                 M::kStop,              k_,    k_,    k_,     K,   K,    1,   K,    kShots | kC4, false, false},
    {{412},                 M::kStop,              k_,    k_,    k_,     K,   K,    1,   K,    kShots | kC4, true,  false},
    {{414},                 M::kScale,             k_,    k_,    0.0f,   K,   K,    1,   K,    kShots | kC4, false, false},
    {{416},                 M::kKeep,              k_,    k_,    k_,     1,   K,    K,   K,    kC4,          false, false},
    {{420, 421},            M::kStop,              k_,    k_,    k_,     K,   K,    K,   K,    kShots,       false, true},
    {{422},                 M::kScale,             k_,    k_,    0.0f,   K,   K,    K,   K,    kShots,       false, true},
    {{430, 431},            M::kStop,              k_,    k_,    k_,     K,   K,    K,   K,    kShots | kC4, false, true},
    {{432},                 M::kScale,             k_,    k_,    0.0f,   K,   K,    K,   K,    kShots | kC4, false, true},
    {{500},                 M::kStop,              k_,    k_,    0.55f,  1,   0,    K,   0,    kC0,          false, false},
    {{504},                 M::kStop,              10.0f, 10.0f, 0.55f,  1,   0,    K,   0,    kC0,          false, false},
};
// clang-format on

constexpr float kWalkForwardSpeed = 6.0f;
constexpr float kWalkBackSpeed = -5.0f;
constexpr float kFlightPivotY = 95.0f;
constexpr float kFlightStartSpeed = 12.0f;
constexpr float kDashAttackSpeed = 17.5f;

void ApplyAttackStart(Quessa& f, const AttackStart& row) {
    ApplyStartMotion(f, row.motion, kAirScale);
    if (row.xSpeed != kSame)
        f.vx = row.xSpeed;
    if (row.ySpeed != kSame)
        f.vy = row.ySpeed;
    if (row.gravity != kSame)
        f.ay = row.gravity;
    f.hitResult = 0;
    if (row.hitCounter != kKeep)
        f.hitCounter = row.hitCounter;
    if (row.sliding != kKeep)
        f.dashMomentum = static_cast<uint8_t>(row.sliding);
    if (row.held != kKeep)
        f.actionFlags[0] = static_cast<uint8_t>(row.held);
    if (row.skillIndex != kKeep)
        f.skillIndex = row.skillIndex;
    ClearActionCounters(f, row.counters);
    if (row.clearsCharge)
        f.actionValues[0] = 0.0f;
    if (row.clearsOrbit) {
        f.orbitModeTimer = 0;
        f.orbitMode = Quessa::kOrbitIdle;
    }
}

}  // namespace

void Quessa::OnActionStart() {
    switch (action) {
        case kActionWalkForward:
            vx = kWalkForwardSpeed;
            return;
        case kActionWalkBack:
            vx = kWalkBackSpeed;
            return;
        case 214:
            ResetRenderState();
            BeginFlight(*this, kFlightPivotY, kFlightStartSpeed);
            return;
        default:
            break;
    }
    if (StartRisingSkill() || StartHeldShot() || StartSpellCard() || StartStoryAction())
        return;
    if (const AttackStart* row = FindStartRow(kAttackStarts, action)) {
        ApplyAttackStart(*this, *row);
        // The dash C keeps the dash's speed only from the dash (x speed 17.5, then as 300).
        if (action == 418 && dashMomentum != 0)
            vx = kDashAttackSpeed;
        // With card 100 learned the follow-up of the dash skill does not hit.
        if (action == 504 && skillLevels[0] >= 1)
            hitResult = 1;
        return;
    }
    OnCommonActionStart();
}
