// Computer player A: the shared computer opponent of eleven fighter classes. Each call writes the
// fighter's virtual input from the attack it is in (follow-ups), the neutral game (distance,
// heights, spirit, the hand) and a movement plan kept for some frames; the fighter's HandleInput
// turns that input into moves as for a human.

#include "fighter/ai/computer_player_a.h"

#include "fighter/ai/movement_plans.h"

namespace computer_player {

namespace {

using enum StickX;
using enum StickY;

// ---- Stage 2: follow-ups of the fighter's own attacks ----

// The dash: the roll is set once per dash (far dashes roll), then a close attack out of it. Its
// rows push the stick forward and write the stick's y as given.
void DashAttacks(Frame& f, StickY stickY) {
    if (f.dX < 220 && R(1000) <= 84 && f.dY < 50)
        f.Press(kA, kForward, stickY);
    else if (f.dX >= 150 && f.dX <= 300 && f.dY < 50 && R(1000) < 50)
        f.Press(kB, kForward, stickY);
    else if (f.dX >= 250 && f.dX <= 300 && f.dY > 50 && f.dY < 150 && R(1000) < 50)
        f.Press(kC, kForward, stickY);
}

// A's rows name the stick's x alone: its y stays as it was.
void DashFollowUp(Frame& f) {
    DashAttacks(f, kUnchanged);
}

// Where "forward" is the whole stick, the rows level it.
void DashFollowUpLevel(Frame& f) {
    DashAttacks(f, kLevel);
}

bool WallAhead(const Frame& f) {
    return (f.self.direction == 1 && f.self.x > 860.0f) || (f.self.direction == -1 && f.self.x < 400.0f);
}

// The card rules: which front cards a connected attack spends.
void CardRuleP(Frame& f) {
    const int32_t card = f.FrontCard();
    if (card == 200 || card == 201 || card == 202 ||
        ((card == 205 || card == 212) && f.self.hitResult == 1 && WallAhead(f)))
        f.Press(kCardButton);
}

void CardRuleQ(Frame& f) {
    const int32_t card = f.FrontCard();
    if (card == 200 || card == 201 || card == 202 || ((card == 205 || card == 212) && f.self.hitResult == 1))
        f.Press(kCardButton);
}

void CardRuleR(Frame& f) {
    const int32_t card = f.FrontCard();
    if (card == 200 || card == 201 || card == 202 || card == 205 ||
        (card == 212 && f.self.hitResult == 1 && WallAhead(f)))
        f.Press(kCardButton);
}

bool HasFollowUps(int32_t action) {
    return (action >= 300 && action <= 308) || (action >= 320 && action <= 322) || action == 400 || action == 401 ||
           action == 402 || (action >= 404 && action <= 406) || action == 410 || action == 412 ||
           (action >= 414 && action <= 416);
}

// The bands of the attack's row, in order; the first whose conditions hold acts.
void AttackFollowUp(Frame& f) {
    const int32_t action = f.Action();
    const int32_t r = f.UpdateFollowUpRoll();
    const int32_t sp = f.Spirit();
    const bool connected = f.self.hitResult == 1;
    const bool cards = f.HasCard();
    switch (action) {
        case 300:
            if (In(r, 10, 90))
                return f.Press(kA, kNeutral, kLevel);
            if (r > 90)
                return f.Press(kA, kForward, kDown);
            return;
        case 301:
            if (In(r, 20, 65))
                return f.Press(kA, kForward, kLevel);
            if (In(r, 66, 85) && sp >= 400)
                return f.Press(kB, kNeutral, kLevel);
            if (In(r, 86, 95) && sp >= 400 && f.opponentGrounded)
                return f.Press(kB, kNeutral, kDown);
            return;
        case 302:
        case 304:
            if (In(r, 0, 30) && sp >= 300)
                return f.Press(kB, kNeutral, kLevel);
            if (In(r, 30, 50) && sp >= 400)
                return f.Press(kC, kNeutral, kLevel);
            if (In(r, 50, 60) && sp >= 400)
                return f.Press(kC, kNeutral, kDown);
            if (In(r, 60, 65) && sp >= 200 && f.opponentGrounded)
                return f.Press(kB, kNeutral, kDown);
            if (In(r, 65, 75) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 75, 85) && sp >= 400 && !connected)
                return f.Special(k214B);
            if (In(r, 95, 100) && cards)
                return action == 302 ? CardRuleP(f) : CardRuleQ(f);
            return;
        case 303:
            if (In(r, 0, 30) && f.dX < 80)
                return f.Press(kA, kNeutral, kDown);
            if (In(r, 30, 50))
                return f.Press(kA, kForward, kLevel);
            if (In(r, 51, 75))
                return f.Press(kA, kForward, kDown);
            return;
        case 305:
            if (In(r, 65, 75) && sp >= 400)
                return f.Special(k236B);
            return;
        case 306:
            if (In(r, 0, 15) && f.opponentHigher)
                return f.Press(kA, kForward, kLevel, 1);
            if (In(r, 15, 25) && sp >= 300)
                return f.Press(kB, kNeutral, kAim);
            if (In(r, 25, 30) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 30, 35) && sp >= 400 && f.dY < 80)
                return f.Special(k214B);
            if (In(r, 35, 40) && sp >= 400 && f.dY > 100 && f.opponentLower)
                return f.Special(k214C);
            return;
        case 307:
            if (In(r, 0, 30) && sp >= 300)
                return f.Press(kB, kNeutral, kAim);
            if (In(r, 30, 40) && sp >= 300)
                return f.Press(kC, kNeutral, kAim);
            if (In(r, 40, 45) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 45, 55) && sp >= 400 && connected)
                return f.Special(k214B);
            if (In(r, 95, 100) && cards && (f.FrontCardIs(211) || f.FrontCardIs(212)) && connected)
                return f.Press(kCardButton);
            return;
        case 308:
            if (In(r, 0, 25) && sp >= 300)
                return f.Press(kB, kNeutral, kAim20);
            if (In(r, 25, 35) && sp >= 300)
                return f.Press(kC, kNeutral, kDown);
            if (In(r, 95, 100) && cards && f.FrontCardIs(211) && connected)
                return f.Press(kCardButton);
            return;
        case 320:
            if (In(r, 0, 90))
                return f.Press(kA, kNeutral, kLevel);
            return;
        case 321:
            if (In(r, 0, 50))
                return f.Press(kA, kNeutral, kLevel);
            if (In(r, 51, 65))
                return f.Press(kA, kForward, kLevel);
            if (In(r, 66, 80))
                return f.Press(kA, kForward, kDown);
            if (In(r, 81, 90) && sp >= 400)
                return f.Press(kA, kNeutral, kLevel);
            if (In(r, 91, 95) && sp >= 400 && f.opponentGrounded)
                return f.Press(kA, kNeutral, kDown);
            return;
        case 322:
            if (In(r, 50, 75) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 75, 85) && sp >= 400 && !connected)
                return f.Special(k214B);
            if (In(r, 95, 100) && cards)
                return CardRuleP(f);
            return;
        case 400:
        case 401:
            if (In(r, 0, 10) && sp >= 400)
                return f.Press(kC, kNeutral, kDown);
            if (In(r, 10, 20) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 95, 100) && cards && (f.FrontCardIs(202) || f.FrontCardIs(205) || f.FrontCardIs(211)))
                return f.Press(kCardButton);
            return;
        case 402:
            if (In(r, 0, 10) && sp >= 400)
                return f.Press(kC, kNeutral, kLevel);
            if (In(r, 10, 20) && sp >= 400)
                return f.Press(kC, kNeutral, kDown);
            if (In(r, 20, 30) && sp >= 400 && f.dX < 450 && f.dY < 100)
                return f.Press(kC, kForward, kLevel);
            if (In(r, 30, 45) && sp >= 400)
                return f.Special(k236B);
            return;
        case 404:
        case 405:
        case 406:
            if (In(r, 0, 10) && sp >= 400 && f.dX < 500 && f.dY < 100)
                return f.Press(kC, kForward, kLevel);
            if (In(r, 10, 20) && sp >= 400 && f.dY < 100 && f.opponentLower)
                return f.Press(kC, kNeutral, kDown);
            if (In(r, 20, 30) && sp >= 400)
                return f.Press(kC, kNeutral, kLevel);
            if (In(r, 30, 40) && sp >= 400 && f.dY > 100 && f.opponentLower)
                return f.Special(k236B);
            if (In(r, 95, 100) && cards && f.FrontCardIs(211))
                return f.Press(kCardButton);
            return;
        case 410:
        case 412:
            if (In(r, 50, 75) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 75, 80) && sp >= 400 && !connected)
                return f.Special(k214B);
            if (In(r, 95, 100) && cards)
                return CardRuleR(f);
            return;
        case 414:
        case 415:
        case 416:
            if (In(r, 40, 45) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 45, 55) && sp >= 400 && connected)
                return f.Special(k214B);
            if (In(r, 95, 100) && cards && (f.FrontCardIs(211) || (f.FrontCardIs(212) && f.dY < 150)))
                return f.Press(kCardButton);
            return;
        default:
            return;
    }
}

// ---- Stage 3: the neutral game ----

// The card tests: each draws only when its distance holds, and the first that passes spends the
// front card. The air tests are the last two.
bool CardTests(Frame& f, bool airOnly) {
    const int32_t dX = f.dX;
    const int32_t dY = f.dY;
    bool passed = false;
    if (!airOnly) {
        passed = dX < 300 && R(1000) <= 4 && f.FrontCardIs(200);
        passed = passed || (dX < 150 && R(1000) <= 4 && f.FrontCardIs(201));
        passed = passed || (dX > 200 && R(1000) <= 2 && f.FrontCardIs(202));
        passed = passed || (dX > 150 && dY < 150 && R(1000) <= 4 && f.FrontCardIs(205));
    }
    passed = passed || (dX < 150 && R(1000) <= 1 && f.FrontCardIs(211));
    passed = passed || (dX > 150 && dY < 200 && R(1000) <= 4 && f.FrontCardIs(212));
    if (passed)
        f.Press(kCardButton);
    return passed;
}

// Step 4: grounded, the opponent in the air. With the rising line, a far opponent may draw the
// rising skill 623B (a fighter without one starts nothing, but the draw is made).
void AntiAir(Frame& f, bool risingLine) {
    const int32_t dX = f.dX;
    const int32_t dY = f.dY;
    if (dX > 240 && dX < 520 && dY < 250 && R(1000) <= 2 && f.Spirit() >= 600)
        return f.Special(k214C);
    if (risingLine && dX > 320 && R(1000) <= 2 && f.Spirit() >= 400)
        return f.Special(k623B);
    if (f.HasCard() && CardTests(f, false))
        return;
    const int32_t u = R(1000);
    if (u <= 74 && dX > 120 && dX < 200 && dY < 75)
        return f.StartDashIn();
    if (f.FrameRollWithinSpirit()) {
        if (R(1000) <= 9 && f.Spirit() >= 600 && dY < 200 && dX < 450)
            f.Press(kC, kNeutral, kLevel);
        else if (R(1000) < 10 && f.Spirit() >= 600 && dY < 200 && dX < 450)
            f.Press(kB, kForward, kLevel);
    }
}

// Step 6: both grounded, apart (and what close range falls through to). With the rising line, the
// rising skill 623C after the 236B line.
void GroundedApart(Frame& f, bool risingLine) {
    const int32_t dX = f.dX;
    const int32_t sp = f.Spirit();
    const int32_t u = R(1000);
    if (u <= 74 && dX > 120 && dX < 350)
        return f.StartDashIn();
    if (f.HasCard() && CardTests(f, false))
        return;
    if (dX <= 180) {
        if (dX >= 90 && R(1000) < 50)
            return f.Press(kA, kNeutral, kLevel);
        if (dX >= 120 && R(1000) < 51)
            return f.Press(kA, kForward, kDown);
    }
    if (dX >= 90 && dX <= 250 && R(1000) <= 50)
        return f.Press(kA, kForward, kLevel);
    if (dX > 350 && dX < 640 && R(1000) <= 5 && sp >= 400)
        return f.Special(k214B);
    if (dX > 90 && R(1000) <= 15 && sp >= 400)
        return f.Special(k236B);
    if (risingLine && dX > 320 && R(1000) <= 20 && sp >= 400)
        return f.Special(k623C);
    if (!f.FrameRollWithinSpirit())
        return;
    // The ranged presses are one chain: a B press ends it as a C press does, and the forward C
    // is drawn for only when none of the others was pressed.
    if (dX >= 120 && R(1000) <= 5) {
        f.Press(kB, kNeutral, kDown);
    } else if (dX >= 180) {
        if (R(1000) < 11)
            f.Press(kB, kNeutral, kLevel);
        else if (dX < 240 && R(1000) < 6)
            f.Press(kC, kNeutral, kDown);
        else if (dX >= 240 && R(1000) < 6)
            f.Press(kC, kNeutral, kLevel);
        else if (dX <= 600 && R(1000) < 6)
            f.Press(kC, kForward, kLevel);
    }
}

// Steps 7.1 and 7.2 (the close air attacks); true when one acted. Airborne against a grounded
// opponent the downward attack needs no height.
bool CloseAirAttacks(Frame& f, bool needHeight) {
    const int32_t dX = f.dX;
    const int32_t dY = f.dY;
    const int32_t reach = f.self.vx > 0.0f ? 240 : 120;
    const int32_t height = f.opponentHigher && f.self.vy > 0.0f ? 250 : 100;
    if (dX <= reach && dY < height && R(1000) < 50) {
        f.Press(kA, kNeutral, kLevel);
        return true;
    }
    if (dX <= 180 && f.opponentLower && (!needHeight || dY > 60) && R(1000) < 75) {
        f.Press(kA, kNeutral, kDown);
        return true;
    }
    return false;
}

// The ranged air attacks, each tested on its own (a later one overwrites the stick).
void AimedShot(Frame& f) {
    if (f.dX > (f.dY < 200 ? 300 : 120) && R(1000) < 50)
        f.Press(kB, kNeutral, kAim);
}

// Step 7: both in the air.
void AirToAir(Frame& f) {
    if (f.HasCard() && CardTests(f, true))
        return;
    const int32_t dX = f.dX;
    const int32_t dY = f.dY;
    if (CloseAirAttacks(f, true))
        return;
    if (dX >= 90 && dX <= 280 && dY < 100 && f.opponentHigher && R(1000) <= 74)
        return f.Press(kA, kForward, kLevel);
    AimedShot(f);
    if (dX > 250 && dY < 200 && R(1000) < 20)
        f.Press(kC, kNeutral, kLevel);
    if (dX > 150 && dX < 500 && dY < 100 && R(1000) < 20)
        f.Press(kC, kForward, kLevel);
    if (dX < 300 && dY > 200 && f.opponentLower && R(1000) < 25)
        f.Press(kC, kNeutral, kLevel);
}

// Step 8: in the air, the opponent grounded.
void AirToGround(Frame& f) {
    if (f.HasCard() && CardTests(f, true))
        return;
    const int32_t dX = f.dX;
    const int32_t dY = f.dY;
    if (dX > 90 && dX < 450 && R(1000) <= 5 && f.Spirit() >= 600)
        return f.Special(k214C);
    if (dX < 450 && f.opponentLower && R(1000) <= 7 && f.Spirit() >= 800)
        return f.Special(k236B);
    if (CloseAirAttacks(f, false))
        return;
    if (!f.FrameRollWithinSpirit())
        return;
    AimedShot(f);
    if (dX > 250 && dY < 200 && R(1000) < 20)
        f.Press(kC, kNeutral, kLevel);
    if (dX < 300 && dY > 200 && f.opponentLower && R(1000) < 25)
        f.Press(kC, kNeutral, kDown);
}

void PlayNeutralGame(Frame& f, bool risingLines) {
    if (f.grounded && !f.opponentGrounded)
        return AntiAir(f, risingLines);
    if (f.grounded) {
        if (f.dX <= 90) {
            if (R(1000) <= 69)
                return f.Press(kA, kNeutral, kLevel);
            if (R(1000) < 70)
                return f.Press(kA, kNeutral, kDown);
        }
        return GroundedApart(f, risingLines);
    }
    if (!f.opponentGrounded)
        return AirToAir(f);
    AirToGround(f);
}

void NeutralGame(Frame& f) {
    PlayNeutralGame(f, false);
}

void NeutralGameWithRisingLines(Frame& f) {
    PlayNeutralGame(f, true);
}

// ---- Stage 4: the plan table of the situation and distance ----

const PlanRow* ChooseRow(const Frame& f) {
    PlanDistance distance = PlanDistance::kMiddle;
    if (f.dX <= 90)
        distance = PlanDistance::kClose;
    else if (f.dX <= 240)
        distance = PlanDistance::kNear;
    else if (f.dX >= 520)
        distance = PlanDistance::kFar;
    return &PlanRowFor(SituationOf(f), distance);
}

}  // namespace

const PlayerRules& RulesA() {
    static constexpr PlayerRules kRules = {DashFollowUp, HasFollowUps, AttackFollowUp, NeutralGame, ChooseRow};
    return kRules;
}

const PlayerRules& RulesAWithRisingLines() {
    static constexpr PlayerRules kRules = {
        DashFollowUpLevel, HasFollowUps, AttackFollowUp, NeutralGameWithRisingLines, ChooseRow, kUnchanged,
    };
    return kRules;
}

}  // namespace computer_player

void CharacterEx::UpdateComputerInputA() {
    computer_player::RunComputerPlayer(*this, computer_player::RulesA());
}
