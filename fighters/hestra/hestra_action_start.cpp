// Hestra's start values: what every action of the fighter sets at the moment it begins, before its
// first frame (SetAction and SetActionSequence run OnActionStart, a restart of the running action
// included). The first start after a reset also brings the companion out. Ids it does not list
// take the common start values.
#include "fighter/action_start_steps.h"
#include "fighters/hestra/hestra.h"
#include "fighters/hestra/hestra_ids.h"

namespace {

constexpr float kWalkSpeed = 4.0f;
constexpr float kCompanionBehind = 600.0f;
constexpr float kCompanionAbove = 100.0f;

constexpr float kFlightPivotY = 95.0f;
constexpr float kFlightSpeed = 14.5f;
constexpr float kDashAttackSpeed = 14.0f;
constexpr float kCarriedSpeed = 0.2f;
constexpr float kAirSkillCarriedSpeed = 0.1f;

// An attack begins: not yet connected, one hit, and the companion's replay learns of it.
void AttackStart(Hestra& f) {
    f.hitResult = 0;
    f.hitCounter = 1;
    f.MarkAttackEvent(1);
}

// The shots and orders: counted as connected at once (so they cancel freely), the scratch values
// cleared, the button held.
void BulletStart(Hestra& f) {
    f.hitResult = 1;
    for (int16_t& counter : f.actionCounters)
        counter = 0;
    f.actionFlags[0] = 1;
}

void DashAttackStart(Hestra& f) {
    f.vx = kDashAttackSpeed;
    f.dashMomentum = 0;
    f.actionCounters[0] = 0;
    f.vy = 0.0f;
    AttackStart(f);
}

// The start values of an own action; false for the ids the framework starts.
bool StartOwnAction(Hestra& f) {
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
        case 311:
        case 321:
        case 322:
        case 323:
        case 330:
            StopUnlessSliding(f);
            AttackStart(f);
            return true;
        case 302:
            StopUnlessSliding(f);
            AttackStart(f);
            f.actionCounters[4] = 0;
            f.actionFlags[0] = 1;
            return true;
        case 304:
            f.dashMomentum = 0;
            AttackStart(f);
            f.actionFlags[0] = 1;
            f.ClearMotion();
            return true;
        case 305:
            AttackStart(f);
            return true;
        case 306:
        case 309:
            AttackStart(f);
            f.actionCounters[0] = 0;
            return true;
        case 307:
            f.ClearMotion();
            AttackStart(f);
            f.actionValues[0] = 0.0f;
            f.actionCounters[0] = 0;
            return true;
        case 308:
            f.ClearMotion();
            AttackStart(f);
            return true;
        case 320:
            f.dashMomentum = 0;
            AttackStart(f);
            return true;
        case 400:
        case 401:
        case 402:
        case 410:
        case 411:
        case 412:
            f.ClearMotion();
            BulletStart(f);
            return true;
        case 404:
        case 406:
            BulletStart(f);
            return true;
        case 408:
            DashAttackStart(f);
            f.ay = 0.0f;
            return true;
        case 414:
        case 415:
        case 416:
            BulletStart(f);
            f.ay = 0.0f;
            KeepShareOfSpeed(f, kCarriedSpeed);
            return true;
        case 418:
            DashAttackStart(f);
            return true;
        case 500:
        case 510:
        case 511:
            f.ClearMotion();
            f.hitResult = 0;
            f.actionFlags[0] = 1;
            return true;
        case 520:
        case 521:
            AttackStart(f);
            f.ClearMotion();
            if (f.skillLevels[1] >= 1)
                f.strikeInvulnerable = 2;
            f.actionFlags[0] = 1;
            return true;
        case 525:
        case 526:
            AttackStart(f);
            f.ClearMotion();
            f.actionFlags[0] = 1;
            // From level 2 of card 105 the grab starts in the quicker sequence of that number.
            if (f.skillLevels[5] >= 2)
                f.SetSequence(f.skillLevels[5]);
            return true;
        case 529:
            f.dashMomentum = 0;
            AttackStart(f);
            f.actionFlags[0] = 1;
            f.ClearMotion();
            return true;
        case 530:
        case 531:
            f.hitResult = 0;
            f.hitCounter = 0;
            f.ClearMotion();
            f.actionFlags[0] = 1;
            return true;
        case 540:
        case 541:
        case 545:
        case 550:
        case 551:
            AttackStart(f);
            f.ClearMotion();
            f.actionFlags[0] = 1;
            return true;
        case 546:
            f.hitResult = 0;
            f.hitCounter = 3;
            f.MarkAttackEvent(3);
            f.ClearMotion();
            f.actionCounters[0] = 0;
            f.actionFlags[0] = 1;
            return true;
        case 600:
        case 603:
        case 612:
            AttackStart(f);
            f.ClearMotion();
            f.actionCounters[0] = 0;
            return true;
        case 601:
        case 604:
            // Five (six) hits, and the companion's replay knows of them all.
            f.hitCounter = f.action == 601 ? 5 : 6;
            f.MarkAttackEvent(static_cast<uint8_t>(f.hitCounter));
            f.ClearMotion();
            f.hitResult = 0;
            f.actionCounters[0] = 0;
            return true;
        case 602:
        case 605:
        case 606:
        case 607:
            f.ClearMotion();
            f.hitResult = 0;
            f.actionCounters[0] = 0;
            return true;
        case 608:
            f.ClearMotion();
            f.hitResult = 0;
            f.actionCounters[0] = 0;
            // The blades' cue starts afresh: one left from an earlier counter would end their
            // spin at once.
            f.actionCounters[1] = 0;
            // The counter spends its card as it starts.
            f.UseCard(0, 0, 60);
            f.ApplySpellCardWeather();
            f.AdvanceWeatherForecast();
            return true;
        case 695:
        case 696:
            f.OnCommonActionStart();
            return true;
        case 710:
            f.ClearMotion();
            f.hitResult = 0;
            f.actionCounters[0] = 0;
            return true;
        case 720:
        case 730:
            f.ClearMotion();
            f.hitResult = 0;
            f.actionCounters[1] = 0;
            f.actionCounters[2] = 0;
            f.actionCounters[0] = 0;
            return true;
        case 797:
        case 798:
            f.ClearMotion();
            f.PlaySE(31);
            f.vx = 17.5f;
            f.actionCounters[0] = 0;
            f.vy = 0.0f;
            f.ay = 1.2f;
            return true;
        case 505:
        case 506:
        case 560:
        case 561:
        case 565:
        case 566:
        case 570:
        case 571:
            f.ClearMotion();
            f.hitResult = 0;
            f.actionCounters[0] = 0;
            f.actionFlags[0] = 1;
            return true;
        case 572:
        case 573:
            f.ay = 0.0f;
            f.hitResult = 0;
            KeepShareOfSpeed(f, kAirSkillCarriedSpeed);
            f.actionCounters[0] = 0;
            f.actionFlags[0] = 1;
            return true;
        default:
            return false;
    }
}

}  // namespace

void Hestra::OnActionStart() {
    // 1. The first start after a reset brings the companion out, behind her and above.
    if (companionSpawned == 0) {
        SpawnObject(kCompanion, x - static_cast<float>(direction) * kCompanionBehind, y + kCompanionAbove, direction,
                    kLayerBehind, 0.0f, 0.0f, 0.0f);
        companionSpawned = 1;
    }
    // 2.
    if (!StartOwnAction(*this))
        OnCommonActionStart();
}
