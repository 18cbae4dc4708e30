// Gessamy's start values: what her actions set at the moment they begin, before their first frame
// (SetAction and SetActionSequence run OnActionStart, a restart of the running action included).
// Ids she does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighters/gessamy/gessamy.h"

namespace {

constexpr float kWalkSpeed = 4.5f;
constexpr float kFlightPivotY = 115.0f;
constexpr float kFlightSpeed = 10.0f;

// An attack begins: not yet connected, with one hit.
void Arm(Gessamy& f) {
    f.hitResult = 0;
    f.hitCounter = 1;
}

// 300 and 330 play their first step at once: their first frame lasts one frame less.
void StartNearA(Gessamy& f) {
    if (f.frameIndex == 0 && f.frameTimer == 0) {
        StopUnlessSliding(f);
        Arm(f);
    }
    if (f.dashMomentum != 0) {
        f.vx -= 0.5f;
        if (f.vx < 0.0f) {
            f.vx = 0.0f;
            f.dashMomentum = 0;
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(3)) {
        f.PlaySE(27);
        f.dashMomentum = 0;
    }
}

// A dash attack: her own speed, no slide, no fall.
void StartDashAttack(Gessamy& f, float speed) {
    f.vx = speed;
    f.vy = 0.0f;
    f.ay = 0.0f;
    f.dashMomentum = 0;
    Arm(f);
}

// The start values of an own action; false for the ids the framework starts.
bool StartOwnAction(Gessamy& f) {
    switch (f.action) {
        case kActionWalkForward:
            f.vx = kWalkSpeed;
            return true;
        case kActionWalkBack:
            f.vx = -kWalkSpeed;
            return true;
        case 214:
            f.ResetRenderState();
            BeginFlight(f, kFlightPivotY, kFlightSpeed);
            return true;
        case 300:
        case 330:
            StartNearA(f);
            return true;
        case 301:
        case 303:
        case 320:
            StopUnlessSliding(f);
            Arm(f);
            return true;
        case 302:
            StopUnlessSliding(f);
            Arm(f);
            f.actionFlags[0] = 1;
            return true;
        case 304:
            f.vy = 0.0f;
            f.ay = 0.0f;
            Arm(f);
            f.ClearMotion();
            f.dashMomentum = 0;
            f.actionFlags[0] = 1;
            return true;
        case 305:
            f.vx = 10.0f;
            f.hitResult = 0;
            f.dashMomentum = 0;
            f.actionCounters[4] = 0;
            f.hitCounter = 1;
            return true;
        case 306:
        case 307:
        case 309:
            f.actionCounters[0] = 0;
            Arm(f);
            return true;
        case 308:
            Arm(f);
            f.ClearMotion();
            return true;
        case 321:
            f.dashMomentum = 0;
            Arm(f);
            return true;
        case 322:
            f.ClearMotion();
            Arm(f);
            return true;
        case 408:
        case 418:
            StartDashAttack(f, 12.5f);
            return true;
        default:
            return false;
    }
}

}  // namespace

void Gessamy::OnActionStart() {
    if (!StartOwnAction(*this) && !StartHurtValues() && !StartShotValues() && !StartSkillValues() &&
        !StartSpellCardValues() && !StartStoryValues())
        OnCommonActionStart();
}
