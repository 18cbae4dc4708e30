// Bellweth's start values: what every action of the fighter sets at the moment it begins, before
// its first frame (SetAction and SetActionSequence run OnActionStart, a restart of the running
// action included). Ids she does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighters/bellweth/bellweth.h"

namespace {

constexpr float kFlightPivotY = 95.0f;
constexpr float kFlightSpeed = 12.0f;
constexpr float kSlideSpeed = 17.5f;
// Share of the carried speed for the air coin sprays 404-406 and air scythe throws 414-416; the
// air skills 507 and 508 use 0.1 instead.
constexpr float kCarriedSpeed = 0.2f;

// An attack begins armed with one hit.
void Armed(Bellweth& f) {
    // hitResult 0 means nothing has connected yet. UpdateAirLunge reads it on landing: still 0
    // sends 307 into its own recovery, anything else into the usual landing.
    f.hitResult = 0;
    f.hitCounter = 1;
}

// A throw begins counted as connected (its objects do the hitting), the button counted as held.
void Thrown(Bellweth& f) {
    f.hitResult = 1;
    // TrackHeld can only clear this flag, so it has to be raised at the start. Without that, a
    // handler would see the button as let go from its first frame.
    f.actionFlags[0] = 1;
}

// The start values of an own action; false for the ids the framework starts.
bool StartOwnAction(Bellweth& f) {
    switch (f.action) {
        case kActionWalkForward:
            f.vx = 6.0f;
            return true;
        case kActionWalkBack:
            f.vx = -5.0f;
            return true;
        case 214:
        case 217:
            f.ResetRenderState();
            BeginFlight(f, kFlightPivotY, kFlightSpeed);
            return true;
        case 300:
        case 301:
        case 303:
        case 321:
        case 322:
        case 330:
            // A dash slide has to survive the start here: SlideDown brakes only while both
            // dashMomentum and vx are above zero, and it ends the slide itself.
            StopUnlessSliding(f);
            Armed(f);
            return true;
        case 302:
            // The stop comes before dashMomentum is cleared, because it depends on whether a dash
            // carries her in. UpdateLunge sets its own speed of 20 at frame 1.
            StopUnlessSliding(f);
            f.hitResult = 0;
            f.dashMomentum = 0;
            f.hitCounter = 1;
            f.actionFlags[0] = 1;
            return true;
        case 304:
            // With dashMomentum at 0, SlideDown returns at once in UpdateSweep, so the sweep
            // starts without a slide.
            f.dashMomentum = 0;
            Armed(f);
            f.ClearMotion();
            f.actionFlags[0] = 1;
            return true;
        case 305:
            f.vy = 0.0f;
            f.dashMomentum = 0;
            f.hitResult = 0;
            // UpdateDashSlide takes 0.75 off per frame from frame 2 on, so 17.5 lasts into the
            // 24th braking step if the animation runs that long.
            f.vx = kSlideSpeed;
            f.hitCounter = 1;
            f.ay = 0.0f;
            return true;
        case 306:
            // Speed and gravity stay untouched for 306-309, so the jump's arc carries on:
            // FallAndLand keeps lowering vy by the ay already in force.
            f.actionCounters[0] = 0;
            Armed(f);
            return true;
        case 307:
        case 308:
        case 309:
            Armed(f);
            f.actionFlags[0] = 1;
            return true;
        case 310:
            // Gravity is set here because UpdateLandingSlide subtracts ay from vy each frame until
            // she lands.
            f.ay = 0.5f;
            Armed(f);
            return true;
        case 320:
            // vx is left alone: UpdateStepIn skips SlideDown for 320, so any carried speed lasts
            // until the step at frame 3 sets it to 10.
            f.dashMomentum = 0;
            Armed(f);
            return true;
        case 400:
        case 401:
        case 402:
            f.hitResult = 1;
            f.ClearMotion();
            ClearActionCounters(f, 0b111);
            // actionValues[2] is where TakeAim keeps the aim, so a spray starts out aimed straight
            // ahead.
            f.actionValues[0] = f.actionValues[1] = f.actionValues[2] = 0.0f;
            f.actionFlags[0] = 1;
            return true;
        case 404:
        case 405:
        case 406:
            f.actionValues[0] = f.actionValues[1] = f.actionValues[2] = 0.0f;
            ClearActionCounters(f, 0b111);
            // Zero gravity keeps the carried fall from speeding up during the spray; the speed
            // itself is cut by KeepShareOfSpeed below.
            f.ay = 0.0f;
            Thrown(f);
            KeepShareOfSpeed(f, kCarriedSpeed);
            return true;
        case 408:
            f.vx = kSlideSpeed;
            // 408 drops the dash momentum at once, while 418 keeps it until UpdateDashAttack
            // clears it at frame 8.
            f.dashMomentum = 0;
            f.actionCounters[0] = 0;
            f.hitResult = 0;
            f.vy = 0.0f;
            f.hitCounter = 1;
            return true;
        case 409:
            f.dashMomentum = 0;
            f.ay = 0.35f;
            f.actionCounters[0] = 0;
            Armed(f);
            return true;
        case 410:
            f.hitResult = 1;
            f.ClearMotion();
            ClearActionCounters(f, 0b11011);
            f.actionFlags[0] = 1;
            return true;
        case 411:
            f.hitResult = 1;
            f.ClearMotion();
            ClearActionCounters(f, 0b1011);
            f.actionFlags[0] = 1;
            return true;
        case 412:
            f.actionFlags[0] = 1;
            // Unlike 410 and 411, the down C starts as not yet connected, so Thrown would be wrong
            // here.
            f.hitResult = 0;
            f.ClearMotion();
            ClearActionCounters(f, 0b11011);
            return true;
        case 414:
            f.ay = 0.0f;
            ClearActionCounters(f, 0b11011);
            Thrown(f);
            KeepShareOfSpeed(f, kCarriedSpeed);
            return true;
        case 415:
        case 416:
            f.ay = 0.0f;
            ClearActionCounters(f, 0b1011);
            Thrown(f);
            KeepShareOfSpeed(f, kCarriedSpeed);
            return true;
        case 418:
            // The slide speed is cleared with the rest of the motion unless a dash carries her in.
            f.vx = kSlideSpeed;
            StopUnlessSliding(f);
            Armed(f);
            return true;
        case 599:
            f.hitResult = 1;
            f.ClearMotion();
            ClearActionCounters(f, 0b11011);
            return true;
        default:
            return false;
    }
}

// The skills 500..571: each sets its skill card's index, then its own values. The air forms 562
// and 567 take the common start values alone (their frames set the index).
bool StartSkill(Bellweth& f) {
    // Both strengths and the air forms of a move share one index: 505 to 508 all give 4, the index
    // of skill card 104.
    const int8_t card = Bellweth::SkillCardOf(f.action);
    // Returning before skillIndex is written lets 562 and 567 pass through the remaining starters
    // to the common start values.
    if (card < 0 || f.action == 562 || f.action == 567)
        return false;
    f.skillIndex = card;
    switch (f.action) {
        case 500:
        case 501:
        case 510:
        case 511:
            f.ClearMotion();
            f.hitCounter = 0;
            f.dashMomentum = 0;
            f.hitResult = 1;
            return true;
        case 505:
        case 506:
            f.ClearMotion();
            f.hitCounter = 0;
            f.dashMomentum = 0;
            f.hitResult = 1;
            f.actionFlags[0] = 1;
            return true;
        case 507:
        case 508:
            // The air forms of the standing hit keep a tenth of their speed and lose gravity,
            // where the ground forms 505 and 506 stop dead.
            KeepShareOfSpeed(f, 0.1f);
            f.hitCounter = 0;
            f.dashMomentum = 0;
            f.hitResult = 1;
            f.actionFlags[0] = 1;
            f.ay = 0.0f;
            return true;
        case 520:
        case 521:
            f.ClearMotion();
            f.hitResult = 1;
            f.dashMomentum = 0;
            ClearActionCounters(f, 0b111);
            return true;
        case 525:
        case 526:
            f.ClearMotion();
            // Armed would allow a single hit; the spin needs 8 for 525 and 12 for 526, so the
            // fields are set by hand.
            f.hitCounter = f.action == 525 ? 8 : 12;
            f.hitResult = 0;
            f.dashMomentum = 0;
            f.actionCounters[0] = 0;
            return true;
        case 530:
        case 531:
            f.ClearMotion();
            Armed(f);
            f.dashMomentum = 0;
            f.actionCounters[0] = 0;
            return true;
        case 540:
        case 541:
        case 542:
        case 543:
            f.actionCounters[4] = 0;
            f.hitResult = 1;
            f.ClearMotion();
            f.actionFlags[0] = 0;
            return true;
        case 545:
        case 546:
            f.hitResult = 1;
            f.ClearMotion();
            f.actionFlags[0] = 1;
            return true;
        case 550:
        case 551:
            // Records which form is running: 0 for 550, 1 for 551.
            f.actionValues[0] = f.action == 550 ? 0.0f : 1.0f;
            Armed(f);
            f.ClearMotion();
            f.actionFlags[0] = 1;
            return true;
        case 560:
        case 561:
        case 565:
        case 566:
            // 560 and 561 begin as not connected, 565 and 566 as connected; the cases above admit
            // no other ids.
            f.hitResult = f.action <= 561 ? 0 : 1;
            f.ClearMotion();
            ClearActionCounters(f, 0b1111);
            f.actionFlags[0] = 1;
            return true;
        case 570:
        case 571:
            f.hitResult = 0;
            f.ClearMotion();
            f.actionFlags[0] = 1;
            return true;
        default:
            return false;
    }
}

// The spell cards 600..611.
bool StartSpellCard(Bellweth& f) {
    // The action id is the card number plus 400, so card 207 starts 607 and card 211 starts 611.
    // Ids 608 to 610 reach the default and are refused.
    switch (f.action) {
        case 600:
            f.actionCounters[0] = 0;
            Armed(f);
            f.ClearMotion();
            return true;
        case 601:
            Armed(f);
            f.ClearMotion();
            return true;
        case 602:
        case 605:
        case 606:
            f.ClearMotion();
            ClearActionCounters(f, 0b111);
            return true;
        case 603:
            f.actionCounters[0] = 0;
            f.hitCounter = 0;
            f.hitResult = 1;
            f.ClearMotion();
            return true;
        case 604:
            Armed(f);
            f.ClearMotion();
            ClearActionCounters(f, 0b11);
            return true;
        case 607:
            f.hitResult = 0;
            f.ClearMotion();
            f.actionFlags[0] = 1;
            return true;
        case 611:
            Armed(f);
            f.ClearMotion();
            return true;
        default:
            return false;
    }
}

}  // namespace

void Bellweth::OnActionStart() {
    // The starters run in this order and the first to return true ends the chain, so each action
    // gets one set of values. A new id belongs in just one switch: a second entry further down the
    // chain would never be reached. The common start runs only when all four refuse.
    if (!StartOwnAction(*this) && !StartSkill(*this) && !StartSpellCard(*this) && !StartStoryValues())
        OnCommonActionStart();
}
