// Ombrel's start values: what every action of the fighter sets at the moment it begins, before
// its first frame (SetAction and SetActionSequence run OnActionStart, a restart of the running
// action included). Ids she does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_ids.h"

namespace {

constexpr float kWalkSpeed = 4.0f;
constexpr float kFlightPivotY = 95.0f;
constexpr float kFlightSpeed = 9.0f;
constexpr float kCarriedSpeed = 0.2f;

// The shots begin unfired, the button counted as held; the streams, the spread and the heavy air
// shot also begin with no shot counted (the volleys take their aim as they fire).
void ShotStart(Ombrel& f, bool countsShots) {
    f.hitResult = 0;
    f.actionCounters[0] = 0;
    f.actionCounters[1] = 0;
    if (countsShots)
        f.actionCounters[2] = 0;
    f.actionFlags[0] = 1;
}

// The air shots keep a fifth of the speed they had and take their own gravity.
void CarrySpeed(Ombrel& f, float gravity) {
    f.ay = gravity;
    KeepShareOfSpeed(f, kCarriedSpeed);
}

// The start values of an own action; false for the ids the framework starts.
bool StartOwnAction(Ombrel& f) {
    switch (f.action) {
        case kActionWalkForward:
            f.vx = kWalkSpeed;
            return true;
        case kActionWalkBack:
            f.vx = -kWalkSpeed;
            return true;
        case 214:
            BeginFlight(f, kFlightPivotY, kFlightSpeed);
            return true;
        case 300:
        case 301:
        case 303:
        case 330:
            StopUnlessSliding(f);
            StartAttack(f);
            return true;
        case 302:
            StopUnlessSliding(f);
            StartAttack(f);
            f.actionFlags[0] = 1;
            return true;
        case 304:
            f.dashMomentum = 0;
            StartAttack(f);
            f.ClearMotion();
            f.actionFlags[0] = 1;
            return true;
        case 305:
            f.vy = 0.0f;
            f.dashMomentum = 0;
            f.vx = 12.0f;
            f.ay = 0.0f;
            StartAttack(f);
            return true;
        case 306:
        case 307:
        case 309:
            StartAttack(f);
            return true;
        case 308:
            StartAttack(f, 4);
            return true;
        case 320:
            f.dashMomentum = 0;
            f.ClearMotion();
            StartAttack(f);
            return true;
        case 321:
            f.ClearMotion();
            StartAttack(f);
            return true;
        case 408:
            f.vx = 14.5f;
            f.dashMomentum = 0;
            f.vy = 0.0f;
            StartAttack(f);
            return true;
        case 418:
            f.vx = 15.0f;
            StartAttack(f);
            return true;
        case 400:
        case 411:
        case 402:
        case 410:
        case 412:
            ShotStart(f, f.action != 400 && f.action != 411);
            f.ClearMotion();
            return true;
        case 404:
        case 406:
        case 415:
            ShotStart(f, f.action == 415);
            CarrySpeed(f, 0.0f);
            return true;
        case 414:
        case 416:
            ShotStart(f, true);
            CarrySpeed(f, 0.05f);
            return true;
        default:
            return false;
    }
}

}  // namespace

void Ombrel::OnActionStart() {
    // The grey of the blades 619 ends with the card, also when something breaks it off.
    if (action != 619 && filterMode == kGreyscale)
        filterMode = 0;
    if (!StartOwnAction(*this) && !StartSkillValues() && !StartSpellCardValues() && !StartStoryValues())
        OnCommonActionStart();
}
