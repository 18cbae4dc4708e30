// Nimbel's start values: what every action of the fighter sets at the moment it begins, before
// its first frame (SetAction and SetActionSequence run OnActionStart, a restart of the running
// action included). Ids he does not list take the common start values.
#include <algorithm>

#include "fighter/action_start_steps.h"
#include "fighters/nimbel/nimbel.h"

namespace {

constexpr float kWalkSpeed = 6.0f;
constexpr float kRollSpeed = 15.0f;
constexpr float kFlightPivotY = 95.0f;
constexpr float kFlightSpeed = 12.0f;

// An attack begins: not yet connected (and, where given, with its hits).
void AttackStart(Nimbel& f) {
    f.hitResult = 0;
}
void AttackStart(Nimbel& f, int8_t hits) {
    f.hitResult = 0;
    f.hitCounter = hits;
}

// The button that started a hold-to-extend move counts as held.
void HoldButton(Nimbel& f) {
    f.actionFlags[0] = 1;
}

// The start values of the A normals; false for other ids.
bool StartMeleeNormal(Nimbel& f) {
    switch (f.action) {
        case 300:
        case 303:
        case 321:
        case 330:
            StopUnlessSliding(f);
            AttackStart(f, 1);
            return true;
        case 301:
            StopUnlessSliding(f);
            AttackStart(f);
            return true;
        case 302:
            HoldButton(f);
            StopUnlessSliding(f);
            AttackStart(f);
            return true;
        case 304:
            f.dashMomentum = 0;
            AttackStart(f, 0);
            f.ClearMotion();
            f.actionCounters[0] = 0;
            f.actionCounters[1] = 0;
            return true;
        case 305:
            f.vy = 0.0f;
            f.vx = 15.0f;
            f.ay = 0.0f;
            f.dashMomentum = 0;
            AttackStart(f, 1);
            return true;
        case 306:
            AttackStart(f, 1);
            return true;
        case 307:
            AttackStart(f);
            KeepShareOfSpeed(f, 0.25f);
            return true;
        case 308:
            AttackStart(f, 4);
            return true;
        case 309:
            KeepShareOfSpeed(f, 0.2f);
            f.ay = 0.0f;
            AttackStart(f, 4);
            return true;
        case 320:
            f.dashMomentum = 0;
            AttackStart(f, 1);
            return true;
        case 322:
            f.ClearMotion();
            f.dashMomentum = 0;
            AttackStart(f, 1);
            HoldButton(f);
            return true;
        default:
            return false;
    }
}

// The start values of the B and C normals; false for other ids.
bool StartShotNormal(Nimbel& f) {
    switch (f.action) {
        case 400:
        case 401:
        case 402:
            AttackStart(f);
            f.ClearMotion();
            return true;
        case 410:
        case 411:
        case 412:
        case 419:
            AttackStart(f);
            f.ClearMotion();
            HoldButton(f);
            return true;
        case 404:
        case 405:
        case 406:
            AttackStart(f);
            KeepShareOfSpeed(f, 0.2f);
            f.ay = 0.6f;
            return true;
        case 414:
        case 415:
        case 416:
            AttackStart(f);
            KeepShareOfSpeed(f, 0.2f);
            f.ay = 0.5f;
            HoldButton(f);
            return true;
        case 408:
            AttackStart(f);
            f.dashMomentum = 0;
            f.vx = std::max(f.vx, 7.5f);
            return true;
        case 418:
            AttackStart(f);
            f.dashMomentum = 0;
            f.vx = std::max(f.vx, 10.0f);
            return true;
        default:
            return false;
    }
}

// The start values of an own action below 300; false for the ids the framework starts.
bool StartBasicAction(Nimbel& f) {
    switch (f.action) {
        case kActionWalkForward:
            f.vx = kWalkSpeed;
            return true;
        case kActionWalkBack:
            f.vx = -kWalkSpeed;
            return true;
        case 197:
            f.ClearMotion();
            f.vx = kRollSpeed;
            return true;
        case 198:
            f.ClearMotion();
            f.vx = -kRollSpeed;
            return true;
        case 214:
        case 217:
            f.ResetRenderState();
            BeginFlight(f, kFlightPivotY, kFlightSpeed);
            return true;
        default:
            return false;
    }
}

}  // namespace

void Nimbel::OnActionStart() {
    if (!StartBasicAction(*this) && !StartMeleeNormal(*this) && !StartShotNormal(*this) && !StartSkill236And623() &&
        !StartSkill214And22() && !StartSpellCard() && !StartStoryAction())
        OnCommonActionStart();
}
