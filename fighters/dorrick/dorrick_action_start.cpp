// Dorrick's start values: what every action of the fighter sets at the moment it begins, before
// its first frame (SetAction and SetActionSequence run OnActionStart, a restart of the running
// action included). Ids it does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_start_table.h"

namespace {

constexpr float kFlightSpeed = 9.0f;
constexpr float kHomingFlightPivotY = 95.0f;

constexpr float k_ = kStartSame;

// clang-format off
constexpr ActionStartRow kActionStarts[] = {
    // ids                  xSpeed ySpeed gravity motion                 hit hits slide counters             held
    {{4},                   4.0f,  k_,    k_,     M::kKeep,              K,  K,   K,    0,                   K},
    {{5},                   -4.0f, k_,    k_,     M::kKeep,              K,  K,   K,    0,                   K},
    {{197},                 11.0f, k_,    k_,     M::kKeep,              K,  K,   K,    0,                   K},
    {{198},                 -11.0f, k_,   k_,     M::kKeep,              K,  K,   K,    0,                   K},
    // The A normals.
    {{300, 301, 330},       k_,    k_,    k_,     M::kStopUnlessSliding, 0,  1,   K,    0,                   1},
    {{302},                 k_,    k_,    k_,     M::kStopUnlessSliding, 0,  1,   0,    0,                   1},
    {{303, 321, 322},       k_,    k_,    k_,     M::kStopUnlessSliding, 0,  1,   K,    0,                   K},
    {{304},                 k_,    k_,    k_,     M::kStop,              0,  1,   0,    0,                   1},
    {{305},                 10.0f, k_,    k_,     M::kKeep,              0,  1,   0,    0,                   K},
    {{306},                 k_,    k_,    k_,     M::kKeep,              0,  3,   K,    kC0,                 K},
    {{307},                 k_,    k_,    0.0f,   M::kScale,             0,  1,   K,    0,                   1},
    {{308},                 k_,    k_,    k_,     M::kKeep,              0,  1,   K,    0,                   1},
    {{309},                 k_,    k_,    k_,     M::kKeep,              0,  0,   K,    0,                   1},
    {{310},                 0.0f,  0.0f,  0.5f,   M::kKeep,              0,  99,  K,    kC0,                 K},
    {{320},                 k_,    k_,    k_,     M::kStop,              0,  3,   0,    kC0,                 K},
    // The B and C normals.
    {{400, 401, 402, 407},  k_,    k_,    k_,     M::kStop,              0,  K,   K,    kC0 | kC1 | kC3,     1},
    {{404, 406, 409, 415},  k_,    k_,    0.0f,   M::kScale,             0,  K,   K,    kC0 | kC1 | kC3,     1},
    {{408},                 10.0f, 0.0f,  0.0f,   M::kKeep,              0,  3,   0,    kC0,                 K},
    {{410},                 k_,    k_,    k_,     M::kStop,              0,  K,   K,    kC0 | kC1 | kC3 | kC4, 1},
    {{411},                 k_,    k_,    k_,     M::kStop,              0,  K,   K,    kC0 | kC1,           1},
    {{412},                 k_,    k_,    k_,     M::kStop,              1,  K,   K,    kC0 | kC1 | kC3 | kC4, K},
    {{414},                 k_,    k_,    0.0f,   M::kScale,             0,  K,   K,    kC0 | kC1 | kC3 | kC4, 1},
    {{416},                 k_,    k_,    k_,     M::kKeep,              0,  1,   K,    kC4,                 K},
    // 8.5 survives only out of a dash.
    {{418},                 8.5f,  k_,    k_,     M::kStopUnlessSliding, 0,  1,   K,    0,                   K},
    // The spell cards (601 and 651 also start the spray's width at 10).
    {{600, 604},            k_,    k_,    k_,     M::kStop,              0,  K,   K,    0,                   K},
    {{601, 603, 611, 651},  k_,    k_,    k_,     M::kStop,              0,  K,   K,    kC0 | kC1,           K},
    {{661},                 k_,    k_,    k_,     M::kStop,              0,  K,   K,    kC0 | kC1,           K},
    {{602},                 k_,    k_,    k_,     M::kStop,              0,  99,  K,    kC0,                 K},
    {{605, 606},            k_,    k_,    k_,     M::kStop,              0,  K,   0,    0,                   K},
    {{607},                 k_,    k_,    k_,     M::kStop,              K,  K,   0,    0,                   K},
    {{610, 612, 613},       k_,    k_,    k_,     M::kStop,              1,  K,   K,    0,                   K},
};
// clang-format on

// The flights at speed 9.0; the homing flight turns about its body centre, the other about its
// feet (where the reset of the render state leaves the pivot).
void StartFlight(Dorrick& f, bool homing) {
    f.ResetRenderState();
    BeginFlight(f, homing ? kHomingFlightPivotY : 0.0f, kFlightSpeed);
}

// Taking up the head skill card: the card's flash, then the card learned (five slots of three
// variants).
void StartLearnSkill(Dorrick& f) {
    constexpr int32_t kCardFlash = 71;
    f.SpawnEffect(kCardFlash, f.x, f.y + 100.0f, f.direction, 1);
    f.actionCounters[0] = 0;
    f.actionCounters[1] = 0;
    f.hitResult = 1;
    f.ClearMotion();
    if (!f.hand.empty())
        f.LearnSkillCard3();
}

}  // namespace

void Dorrick::OnActionStart() {
    if (action == 214 || action == 217) {
        StartFlight(*this, action == 217);
        return;
    }
    if (StartSkillValues())
        return;
    if (action == 690) {
        StartLearnSkill(*this);
        return;
    }
    if (StartStoryValues())
        return;
    if (const ActionStartRow* row = FindStartRow(kActionStarts, action)) {
        ApplyActionStartRow(*this, *row);
        if (action == 601 || action == 651)
            actionValues[0] = 10.0f;
        return;
    }
    OnCommonActionStart();
}
