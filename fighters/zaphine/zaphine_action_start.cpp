// Zaphine's start values: what every action of the fighter sets at the moment it begins, before
// its first frame (SetAction and SetActionSequence run OnActionStart, a restart of the running
// action included). Ids it does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighters/zaphine/zaphine.h"

namespace {

// kZaphineBasics in zaphine_basic_actions.cpp holds its own walkSpeed of 6.5, so a change to one
// value does not reach the other.
constexpr float kWalkSpeed = 6.5f;
constexpr float kFlightPivotY = 75.0f;
constexpr float kFlightSpeed = 25.0f;
constexpr float kCarriedSpeed = 0.2f;
constexpr float kHoverGravity = 0.025f;

// The air shots: the jump's speed carried at a fifth, no gravity until the move sets its own.
void CarrySpeed(Zaphine& f, float gravity) {
    // 404 and 406 pass 0; 414 and 416 pass kHoverGravity and so begin with a slight pull. The
    // handlers subtract ay from vy, which makes a positive value pull down.
    f.ay = gravity;
    KeepShareOfSpeed(f, kCarriedSpeed);
}

// Counter 2 keeps whatever the previous action left in it, so a move started through here cannot
// count on finding it at zero.
void ClearCounters(Zaphine& f) {
    f.actionCounters[0] = 0;
    f.actionCounters[1] = 0;
    f.actionCounters[3] = 0;
    f.actionCounters[4] = 0;
}

// The special moves: the card's index, the motion stopped (a dash's slide never carries into
// them), and the values of the move.
bool StartSkill(Zaphine& f) {
    const int8_t card = Zaphine::SkillCardOf(f.action);
    // Leaves before anything is written, so the starters tried next see the fighter unchanged. 564
    // is refused here and by the other three, and ends in OnCommonActionStart.
    if (card < 0 || f.action == 564)
        return false;
    f.skillIndex = card;
    f.ClearMotion();
    // Covers 500 to 531; for 540 and up this step leaves dashMomentum alone.
    if (f.action <= 531)
        f.dashMomentum = 0;
    switch (f.action) {
        case 500:
        case 501:
            f.actionCounters[0] = 0;
            StartAttack(f);
            break;
        case 505:
        case 506:
            StartAttack(f);
            f.actionFlags[0] = 1;
            break;
        case 510:
        case 511:
            StartAttack(f);
            // The card's level shortens the wind-up: 3 from level 2, 4 from level 4.
            if (f.skillLevels[8] >= 2)
                f.SetSequence(3);
            // Both checks run in turn: level 4 sets sequence 3 and then replaces it with 4, levels
            // 2 and 3 stay at 3, and below 2 the sequence is not touched. The higher level
            // therefore has to be tested last.
            if (f.skillLevels[8] >= 4)
                f.SetSequence(4);
            break;
        case 520:
        case 521:
            f.actionFlags[0] = 1;
            // 321 re-arms its second swing by setting hitResult to 0, so a start at 1 leaves the
            // move unarmed.
            f.hitResult = 1;
            break;
        case 525:
        case 526:
        case 527:
        case 528:
            f.actionCounters[0] = 0;
            f.actionFlags[0] = 1;
            f.hitResult = 1;
            break;
        case 530:
        case 531:
            f.hitCounter = 0;
            f.hitResult = 1;
            f.actionFlags[0] = 1;
            break;
        case 540:
        case 541:
            f.actionCounters[0] = 0;
            StartAttack(f, 4);
            f.actionFlags[0] = 1;
            // Index 2 is the slot of card 102, the card that starts 540. At level 0 the field is
            // not written.
            if (f.skillLevels[2] >= 1)
                f.strikeInvulnerable = 2;
            break;
        case 545:
        case 546:
            f.hitResult = 0;
            ClearCounters(f);
            // The one skill case that starts with this flag down; the others raise it or leave it
            // alone.
            f.actionFlags[0] = 0;
            break;
        case 550:
        case 551:
            StartAttack(f, 0);
            break;
        case 560:
        case 561:
            StartAttack(f);
            // Counter 4 is not reset here, which is where this differs from ClearCounters.
            f.actionCounters[0] = 0;
            f.actionCounters[1] = 0;
            f.actionCounters[3] = 0;
            f.actionFlags[0] = 1;
            break;
        case 565:
        case 566:
            StartAttack(f);
            f.actionFlags[0] = 1;
            break;
        default:  // 570, 571
            f.hitResult = 0;
            f.actionFlags[0] = 1;
            break;
    }
    return true;
}

// The start values of an own action; false for the ids the framework starts.
bool StartOwnAction(Zaphine& f) {
    switch (f.action) {
        case kActionWalkForward:
            // vx counts along her facing, positive forward, so the walk back takes the same speed
            // negated.
            f.vx = kWalkSpeed;
            return true;
        case kActionWalkBack:
            f.vx = -kWalkSpeed;
            return true;
        case 214:
            // UpdateFlight reads the speed and angle from actionValues[0] and [1] when sequence 1
            // begins, so both must be in place by then. Speed 25 at angle 90 launches her with vx
            // 0 and vy 25.
            BeginFlight(f, kFlightPivotY, kFlightSpeed);
            return true;
        case 300:
        case 301:
        case 303:
        case 322:
        case 330:
            StartAttack(f);
            StopUnlessSliding(f);
            return true;
        case 302:
            StartAttack(f);
            // Runs while dashMomentum still has its old value; the reset has to stay below it.
            StopUnlessSliding(f);
            f.dashMomentum = 0;
            // Starts as if A were held. UpdateForwardA drops the flag on a frame with the button
            // up and never raises it again, so a release followed by a new press does not charge;
            // the flag must still be 1 when frame 5 begins.
            f.actionFlags[0] = 1;
            return true;
        case 304:
            f.dashMomentum = 0;
            StartAttack(f);
            f.ClearMotion();
            f.actionFlags[0] = 1;
            return true;
        case 306:
        case 325:
            // This case writes no speed or gravity: UpdateAirA goes on subtracting ay from vy, so
            // the jump's arc continues through the attack.
            f.actionCounters[0] = 0;
            StartAttack(f);
            return true;
        case 307:
            // The lunge gets its speed at frame 3 of UpdateAirForwardA, and sequence 0 applies no
            // gravity before frame 6, so she hangs still during the wind-up.
            f.ClearMotion();
            StartAttack(f);
            f.actionFlags[0] = 1;
            return true;
        case 308:
        case 309:
            StartAttack(f);
            f.actionFlags[0] = 1;
            return true;
        case 320:
            f.dashMomentum = 0;
            StartAttack(f);
            return true;
        case 321:
            StopUnlessSliding(f);
            StartAttack(f, 2);
            return true;
        case 400:
        case 401:
        case 402:
        case 410:
            f.hitResult = 0;
            f.ClearMotion();
            f.actionFlags[0] = 1;
            return true;
        case 404:
        case 406:
            f.hitResult = 0;
            f.actionFlags[0] = 1;
            CarrySpeed(f, 0.0f);
            return true;
        case 412:
            f.hitResult = 0;
            f.ClearMotion();
            ClearCounters(f);
            return true;
        case 414:
            f.hitResult = 0;
            ClearCounters(f);
            f.actionFlags[0] = 1;
            CarrySpeed(f, kHoverGravity);
            return true;
        case 416:
            f.hitResult = 0;
            f.actionFlags[0] = 1;
            CarrySpeed(f, kHoverGravity);
            return true;
        default:
            return false;
    }
}

// The spell cards 600-609: each starts still, armed or not as its strike needs.
bool StartSpellCard(Zaphine& f) {
    switch (f.action) {
        case 600:
            f.actionValues[0] = 240.0f;
            f.hitResult = 1;
            break;
        case 601:
        case 604:
            f.hitResult = 1;
            break;
        case 602:
        case 605:
            f.actionCounters[0] = 0;
            f.actionCounters[1] = 0;
            StartAttack(f, 20);
            break;
        case 603:
            f.hitResult = 1;
            f.actionValues[0] = 320.0f;
            break;
        case 606:
            f.actionCounters[0] = 0;
            f.actionCounters[1] = 0;
            StartAttack(f);
            break;
        case 607:
            f.hitResult = 1;
            f.actionValues[0] = 0.0f;
            f.actionValues[2] = 0.0f;
            break;
        case 608:
            f.actionCounters[0] = 0;
            f.actionCounters[1] = 0;
            f.hitResult = 1;
            break;
        case 609:
            f.actionCounters[0] = 0;
            StartAttack(f);
            break;
        default:
            // Returns ahead of the shared ClearMotion below, so an id from outside this list keeps
            // its motion.
            return false;
    }
    f.ClearMotion();
    return true;
}

// The story actions she starts with values of her own (741, 770 and 795 take the common ones).
bool StartStoryAction(Zaphine& f) {
    switch (f.action) {
        case 710:
            f.hitResult = 1;
            f.actionValues[0] = 0.0f;
            f.actionValues[2] = 0.0f;
            break;
        case 720:
        case 721:
            f.actionCounters[0] = 0;
            StartAttack(f);
            break;
        case 730:
        case 731:
        case 740:
            f.actionCounters[0] = 0;
            f.actionCounters[1] = 0;
            StartAttack(f, 0);
            break;
        case 797:
        case 798:
            f.ClearMotion();
            f.actionCounters[0] = 0;
            f.vx = 12.0f;
            f.vy = 0.0f;
            f.ay = 0.5f;
            // Must not reach the ClearMotion after the switch, which would wipe the speed just
            // set.
            return true;
        default:
            return false;
    }
    f.ClearMotion();
    return true;
}

}  // namespace

// The starters are tried in order and the first to claim the action ends the search. Each one
// refuses before writing anything, so a refusal has no side effects. A claimed action skips
// OnCommonActionStart altogether, so its case has to set every start value its handler relies on.
void Zaphine::OnActionStart() {
    if (!StartOwnAction(*this) && !StartSkill(*this) && !StartSpellCard(*this) && !StartStoryAction(*this))
        OnCommonActionStart();
}
