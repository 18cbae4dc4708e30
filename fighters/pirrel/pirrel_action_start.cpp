// Pirrel's start values: what every action of the fighter sets at the moment it begins, before
// its first frame (SetAction and SetActionSequence run OnActionStart, a restart of the running
// action included). Ids she does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighter/movement_actions.h"
#include "fighters/pirrel/pirrel.h"

namespace {

constexpr float kWalkSpeed = 5.5f;
constexpr float kFlightPivotY = 95.0f;
constexpr float kDiveSpeed = 25.0f;
constexpr float kAirCarry = 0.25f;

// A shot begins unfired, its button counted as held (or not, for those without a long form).
void ShotStart(Pirrel& f, bool holds) {
    f.hitResult = 0;
    ClearActionCounters(f, 0b1011);
    f.actionFlags[0] = holds ? 1 : 0;
}

// A skill of move slot 0 begins: its card, unthrown, standing still (the air fan keeping a
// quarter of its speed).
void ShotSkillStart(Pirrel& f, int8_t card, bool air) {
    f.skillIndex = card;
    f.hitResult = 0;
    if (air)
        KeepShareOfSpeed(f, kAirCarry);
    else
        f.ClearMotion();
    ClearActionCounters(f, 0b11011);
}

// A rush of move slot 1 begins: its card, still, one hit.
void RushStart(Pirrel& f, int8_t card) {
    f.skillIndex = card;
    f.ClearMotion();
    f.hitResult = 0;
    f.dashMomentum = 0;
    f.hitCounter = 1;
}

// The start values of a normal; false for other ids.
bool StartNormal(Pirrel& f) {
    switch (f.action) {
        case 300:
        case 301:
        case 303:
        case 320:
        case 321:
        case 330:
            StopUnlessSliding(f);
            StartAttack(f);
            return true;
        case 302:
        case 322:
            StopUnlessSliding(f);
            StartAttack(f);
            f.dashMomentum = 0;
            f.vx = 0.0f;
            if (f.action == 302)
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
            f.vx = 17.5f;
            f.ay = 0.0f;
            f.dashMomentum = 0;
            StartAttack(f);
            return true;
        case 306:
            f.actionCounters[0] = 0;
            StartAttack(f);
            return true;
        case 307:
            f.vx = 0.0f;
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.actionCounters[0] = 0;
            StartAttack(f);
            f.actionValues[0] = kDiveSpeed;
            return true;
        case 308:
            StartAttack(f);
            f.vx = 0.0f;
            f.vy = 0.0f;
            return true;
        case 309:
            StartAttack(f);
            return true;
        case 310:
            f.vx = 0.0f;
            f.vy = 0.0f;
            f.actionCounters[0] = 0;
            StartAttack(f, 99);
            f.ay = 0.5f;
            return true;
        case 400:
        case 401:
        case 410:
        case 412:
        case 411:
            ShotStart(f, f.action != 411);
            f.ClearMotion();
            return true;
        case 402:
            f.hitResult = 0;
            f.ClearMotion();
            ClearActionCounters(f, 0b11011);
            return true;
        case 404:
        case 406:
        case 414:
        case 416:
        case 415:
            ShotStart(f, f.action != 415);
            f.vx *= kAirCarry;
            f.vy *= kAirCarry;
            f.ay = 0.5f;
            return true;
        case 408:
            // The dash attack takes one frame of its motion and its animation at once.
            if (f.sequenceIndex == 0 && f.frameIndex == 0) {
                f.vx = 17.5f;
                f.dashMomentum = 0;
                f.actionCounters[0] = 0;
                f.vy = 0.0f;
                StartAttack(f);
                f.SlowBy(0.5f);
                f.StepAnimationInto(kActionStand);
            }
            return true;
        case 409:
            f.ay = 0.35f;
            f.dashMomentum = 0;
            f.actionCounters[0] = 0;
            StartAttack(f);
            return true;
        case 418:
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.actionValues[0] = kDiveSpeed;
            f.dashMomentum = 0;
            StartAttack(f);
            return true;
        default:
            return false;
    }
}

// The start values of a skill; false for other ids.
bool StartSkill(Pirrel& f) {
    switch (f.action) {
        case 500:
        case 502:
            ShotSkillStart(f, 0, false);
            return true;
        case 505:
        case 506:
            ShotSkillStart(f, 4, false);
            return true;
        case 507:
        case 508:
            ShotSkillStart(f, 4, true);
            return true;
        case 510:
        case 511:
            ShotSkillStart(f, 8, false);
            return true;
        case 520:
        case 521:
        case 522:
        case 523:
            RushStart(f, 1);
            f.actionCounters[0] = 0;
            return true;
        case 525:
        case 526:
        case 527:
        case 528:
            RushStart(f, 5);
            f.actionCounters[0] = 0;
            f.actionCounters[4] = 0;
            return true;
        case 529:
            // The redirect's code and count carry over.
            RushStart(f, 5);
            return true;
        case 530:
        case 531:
        case 532:
        case 533:
            f.skillIndex = 9;
            f.ClearMotion();
            f.hitResult = 1;
            f.dashMomentum = 0;
            return true;
        case 540:
            f.skillIndex = 2;
            f.hitResult = 0;
            f.ClearMotion();
            f.ay = 0.0f;
            ClearActionCounters(f, 0b11011);
            KeepShareOfSpeed(f, 0.25f);
            return true;
        case 545:
        case 546:
            // The heavy dive hits with its objects only.
            f.skillIndex = 6;
            f.hitCounter = f.action == 545 ? 1 : 0;
            f.vx = 0.0f;
            f.vy = 0.0f;
            f.hitResult = 0;
            return true;
        case 550:
        case 551:
        case 552:
        case 553:
            f.skillIndex = 10;
            f.actionCounters[0] = 0;
            StartAttack(f);
            f.ClearMotion();
            return true;
        case 554:
            f.skillIndex = 10;
            StartAttack(f);
            return true;
        case 560:
        case 561:
        case 565:
        case 567:
            f.skillIndex = f.action <= 561 ? 3 : 7;
            ClearActionCounters(f, 0b11);
            f.ClearMotion();
            f.hitResult = 0;
            return true;
        case 562:
        case 563:
            f.skillIndex = 3;
            f.ay = 0.0f;
            ClearActionCounters(f, 0b11);
            KeepShareOfSpeed(f, 0.1f);
            f.hitResult = 0;
            return true;
        case 570:
        case 571:
            f.skillIndex = 11;
            f.ClearMotion();
            f.hitResult = 0;
            return true;
        case 573:
            f.skillIndex = 11;
            f.ay = 0.0f;
            f.hitResult = 0;
            KeepShareOfSpeed(f, 0.15f);
            return true;
        default:
            return false;
    }
}

// The start values of an own action; false for the ids the framework starts.
bool StartOwnAction(Pirrel& f) {
    switch (f.action) {
        case kActionWalkForward:
            f.vx = kWalkSpeed;
            return true;
        case kActionWalkBack:
            f.vx = -kWalkSpeed;
            return true;
        case movement_action::kFlight:
        case movement_action::kHomingFlight:
            f.ResetRenderState();
            BeginFlight(f, kFlightPivotY, Pirrel::kFlightSpeed);
            return true;
        default:
            return StartNormal(f) || StartSkill(f);
    }
}

}  // namespace

void Pirrel::OnActionStart() {
    if (!StartOwnAction(*this) && !StartSpellCardValues() && !StartStoryActionValues())
        OnCommonActionStart();
}
