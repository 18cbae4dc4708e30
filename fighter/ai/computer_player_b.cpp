// Computer player B: the shared computer opponent of six fighter classes. Computer player A's
// shape (follow-ups, neutral game, movement plans) with its own follow-up table, more motion
// commands in the neutral game, the fighter's skill levels and own speed, and plan distances with
// a dead band in which no plan is chosen.

#include <initializer_list>

#include "fighter/ai/computer_player_frame.h"
#include "fighter/ai/movement_plans.h"

namespace computer_player {

namespace {

using enum StickX;
using enum StickY;

// ---- Stage 2: follow-ups of the fighter's own attacks ----

// The rows name the stick's x alone: its y stays as it was.
void DashFollowUp(Frame& f) {
    // The draw comes before the height test, so it is made whenever dX is below 220. At dX 210 and
    // dY 60 the A row draws and fails on height, then the B row draws, and if that fails the C row
    // does too.
    if (f.dX < 220 && R(1000) <= 84 && f.dY < 50)
        f.Press(kA, kForward, kUnchanged);
    else if (f.dX >= 200 && f.dX <= 500 && f.dY < 80 && R(1000) < 50)
        f.Press(kB, kForward, kUnchanged);
    else if (f.dX <= 350 && f.dY < 150 && R(1000) < 50)
        f.Press(kC, kForward, kUnchanged);
}

// Reads the front card once and compares it with each id. The follow-up rows test HasCard before
// they call it.
bool FrontCardIn(const Frame& f, std::initializer_list<int32_t> ids) {
    const int32_t card = f.FrontCard();
    for (int32_t id : ids)
        if (card == id)
            return true;
    return false;
}

// Names the same ids as the cases of AttackFollowUp, so the two change together. An id added here
// without a case would reach the default there and press nothing.
bool HasFollowUps(int32_t action) {
    return (action >= 300 && action <= 308) || (action >= 320 && action <= 322) || action == 400 || action == 401 ||
           action == 402 || (action >= 404 && action <= 406) || action == 410 || action == 411 || action == 414 ||
           action == 416;
}

// One roll picks the band, and the first row whose conditions all hold presses and returns. A row
// that fails on spirit, distance or card doesn't reroll: in action 304, a roll of 60 with 300
// spirit matches no later band and presses nothing. Where two bands name the same edge number and
// both rows hold, the earlier one wins, so the order of the rows matters.
void AttackFollowUp(Frame& f) {
    const int32_t r = f.UpdateFollowUpRoll();
    const int32_t sp = f.Spirit();
    const bool connected = f.self.hitResult == 1;
    const bool cards = f.HasCard();
    // Level 0 counts as unlearned. Only the first row of action 302 uses this, so raising skill 5
    // closes that row and leaves the others as they are.
    const bool skill5Unlearned = f.self.skillLevels[5] == 0;
    switch (f.Action()) {
        case 300:
            if (In(r, 10, 90))
                return f.Press(kA, kNeutral, kLevel);
            if (In(r, 91, 95))
                return f.Press(kA, kForward, kDown);
            // Has no upper bound, so it takes whatever the two bands above leave at the top; rolls
            // below 10 press nothing.
            if (r >= 96)
                return f.Press(kA, kForward, kLevel);
            return;
        case 301:
            if (In(r, 30, 35))
                return f.Press(kA, kForward, kLevel);
            if (In(r, 36, 65))
                return f.Press(kA, kForward, kDown);
            if (In(r, 66, 80) && sp >= 400)
                return f.Press(kB, kNeutral, kLevel);
            if (In(r, 80, 95) && sp >= 400 && f.opponentGrounded)
                return f.Press(kB, kNeutral, kDown);
            return;
        case 302:
            // The cheapest special of this attack, at 200 spirit where the others ask 400, but
            // tied to an attack that hasn't connected and an opponent nearer than 200.
            if (In(r, 0, 25) && skill5Unlearned && !connected && sp >= 200 && f.dX < 200)
                return f.Special(k623B);
            if (In(r, 25, 50) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 50, 75) && sp >= 400)
                return f.Special(k214B);
            if (In(r, 75, 85) && sp >= 400)
                return f.Special(k2N2B);
            if (In(r, 95, 100) && cards && FrontCardIn(f, {205, 206, 207, 211}))
                return f.Press(kCardButton);
            return;
        case 303:
            if (In(r, 30, 35))
                return f.Press(kA, kForward, kLevel);
            if (In(r, 36, 60))
                return f.Press(kA, kForward, kDown);
            if (In(r, 65, 75) && sp >= 400)
                return f.Press(kB, kNeutral, kLevel);
            if (In(r, 75, 95) && sp >= 400 && f.opponentGrounded)
                return f.Press(kB, kNeutral, kDown);
            if (In(r, 95, 100) && cards && f.FrontCardIs(205) && connected)
                return f.Press(kCardButton);
            return;
        case 304:
            if (In(r, 30, 55) && sp >= 400)
                return f.Press(kB, kNeutral, kLevel);
            if (In(r, 55, 65) && sp >= 400 && f.opponentGrounded)
                return f.Press(kB, kNeutral, kDown);
            if (In(r, 65, 75) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 75, 80) && sp >= 400)
                return f.Special(k214B);
            if (In(r, 80, 85) && sp >= 400)
                return f.Special(k2N2B);
            if (In(r, 95, 100) && cards && FrontCardIn(f, {205, 206, 208, 211}))
                return f.Press(kCardButton);
            return;
        case 305:
            // The roll's band is shared with no other special, so a roll of 50 presses nothing
            // unless the attack connected at less than 90 with 400 spirit.
            if (connected && f.dX < 90 && In(r, 30, 65) && sp >= 400)
                return f.Special(k623C);
            if (In(r, 65, 75) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 75, 80) && sp >= 400)
                return f.Special(k214B);
            // The card band starts at 85 here; in the other attacks that spend cards it starts at
            // 95.
            if (In(r, 85, 100) && cards && FrontCardIn(f, {205, 206, 208, 211}))
                return f.Press(kCardButton);
            return;
        case 306:
            if (In(r, 0, 15) && f.opponentHigher)
                return f.Press(kA, kForward, kLevel, 1);
            if (In(r, 15, 25) && sp >= 300)
                return f.Press(kB, kNeutral, kAim);
            if (In(r, 25, 30) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 30, 40) && sp >= 400)
                return f.Special(k214B);
            if (In(r, 40, 45) && sp >= 300)
                return f.Press(kC, kNeutral, kAim50);
            if (In(r, 95, 100) && cards && f.FrontCardIs(205) && connected)
                return f.Press(kCardButton);
            return;
        case 307:
            if (In(r, 0, 15) && sp >= 300)
                return f.Press(kB, kNeutral, kAim);
            if (In(r, 15, 40) && sp >= 400)
                return f.Press(kC, kForward, kLevel);
            if (In(r, 40, 50) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 50, 65) && sp >= 400)
                return f.Special(k214B);
            if (In(r, 95, 100) && cards && f.FrontCardIs(205) && connected)
                return f.Press(kCardButton);
            return;
        case 308:
            // Both rows ask for more spirit than the shots of 306 and 307. With 550 spirit a roll
            // of 20 presses B, while a roll of 40 does nothing.
            if (In(r, 0, 35) && sp >= 500)
                return f.Press(kB, kNeutral, kAim20);
            if (In(r, 35, 45) && sp >= 600)
                return f.Special(k2N2B);
            return;
        case 320:
            if (In(r, 0, 90))
                return f.Press(kA, kNeutral, kLevel);
            return;
        case 321:
            if (In(r, 0, 50))
                return f.Press(kA, kNeutral, kLevel);
            if (In(r, 51, 55))
                return f.Press(kA, kForward, kLevel);
            if (In(r, 56, 70))
                return f.Press(kA, kForward, kDown);
            // The spirit asked falls from 800 to 600 to 400 over these three rows. With 500 spirit
            // a roll of 78 presses nothing, but 82 presses the downward A against a grounded
            // opponent.
            if (In(r, 71, 75) && sp >= 800)
                return f.Press(kC, kNeutral, kLevel);
            if (In(r, 75, 80) && sp >= 600)
                return f.Press(kA, kNeutral, kLevel);
            if (In(r, 80, 85) && sp >= 400 && f.opponentGrounded)
                return f.Press(kA, kNeutral, kDown);
            return;
        case 322:
            if (In(r, 50, 75) && sp >= 600)
                return f.Special(k236B);
            if (In(r, 75, 85) && sp >= 400 && !connected)
                return f.Special(k214B);
            if (In(r, 95, 100) && cards && FrontCardIn(f, {200, 202, 205, 206, 208, 211}))
                return f.Press(kCardButton);
            return;
        case 400:
        case 401:
            if (In(r, 0, 10) && sp >= 400)
                return f.Press(kC, kNeutral, kLevel);
            if (In(r, 10, 15) && sp >= 600)
                return f.Press(kC, kNeutral, kDown);
            if (In(r, 15, 20) && sp >= 600)
                return f.Press(kC, kForward, kLevel);
            if (In(r, 25, 35) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 95, 100) && cards && FrontCardIn(f, {200, 205, 208, 211}))
                return f.Press(kCardButton);
            return;
        case 402:
            if (In(r, 0, 10) && sp >= 400)
                return f.Press(kC, kNeutral, kLevel);
            if (In(r, 10, 15) && sp >= 600)
                return f.Press(kC, kNeutral, kDown);
            if (In(r, 15, 20) && sp >= 600)
                return f.Press(kC, kForward, kLevel);
            if (In(r, 20, 30) && sp >= 400)
                return f.Special(k236B);
            if (In(r, 30, 35) && sp >= 600)
                return f.Special(k214B);
            if (In(r, 35, 40) && sp >= 600)
                return f.Special(k2N2B);
            return;
        case 404:
        case 405:
        case 406:
            if (In(r, 0, 15) && sp >= 400)
                return f.Press(kC, kNeutral, kDown);
            if (In(r, 15, 25) && sp >= 400 && f.dY < 150)
                return f.Special(k236B);
            if (In(r, 30, 35) && sp >= 600 && f.dY < 100)
                return f.Special(k214B);
            // Tests two heights: the gap dY must exceed 100, and the opponent's own y must be
            // under 50. A wide gap to an opponent high in the air doesn't qualify.
            if (In(r, 35, 50) && sp >= 800 && f.dY > 100 && f.OpponentY() < 50.0f)
                return f.Special(k2N2B);
            return;
        case 410:
        case 411:
            // The three specials repeat those of 404 to 406, and a card band replaces the C press.
            // A change to one group doesn't reach the other.
            if (In(r, 15, 25) && sp >= 400 && f.dY < 150)
                return f.Special(k236B);
            if (In(r, 30, 35) && sp >= 600 && f.dY < 100)
                return f.Special(k214B);
            if (In(r, 35, 50) && sp >= 800 && f.dY > 100 && f.OpponentY() < 50.0f)
                return f.Special(k2N2B);
            if (In(r, 95, 100) && cards && FrontCardIn(f, {200, 205, 208, 211}))
                return f.Press(kCardButton);
            return;
        case 414:
            if (In(r, 15, 25) && sp >= 400 && f.dY < 150)
                return f.Special(k236B);
            if (In(r, 30, 35) && sp >= 600 && f.dY < 100)
                return f.Special(k214B);
            if (In(r, 95, 100) && cards && f.FrontCardIs(207))
                return f.Press(kCardButton);
            return;
        case 416:
            // Asks 600 spirit and looks at the opponent's y alone, where the 2N2B rows of 404 to
            // 411 ask 800 and a gap as well.
            if (In(r, 20, 25) && sp >= 600 && f.OpponentY() < 50.0f)
                return f.Special(k2N2B);
            if (In(r, 95, 100) && cards && f.FrontCardIs(207))
                return f.Press(kCardButton);
            return;
        default:
            return;
    }
}

// ---- Stage 3: the neutral game ----

// Each card test draws only when the conditions before its draw hold and looks at the front card
// (and what follows it) after the draw; the first that passes spends the card.
bool SpendCardIf(Frame& f, bool passed) {
    // Returns the verdict so that the caller can stop at once; otherwise a later press could
    // replace the card button's stick or buttons.
    if (passed)
        f.Press(kCardButton);
    return passed;
}

bool GroundCardTests(Frame& f) {
    const int32_t dX = f.dX;
    const int32_t dY = f.dY;
    // The || stops further draws once a test has passed. At dX 160 and dY 100 the 200 and 207
    // tests fail on distance without drawing, while 201, 205, 208 and 211 each draw, whatever card
    // is in front.
    bool passed = dX > 200 && R(1000) < 5 && f.FrontCardIs(200);
    passed = passed || (dX > 100 && R(1000) < 5 && f.FrontCardIs(201));
    passed = passed || (dX < 700 && R(1000) < 3 && f.FrontCardIs(205));
    passed = passed || (dX < 150 && R(1000) < 2 && f.FrontCardIs(207));
    passed = passed || (dX > 150 && dY < 200 && R(1000) < 5 && f.FrontCardIs(208));
    passed = passed || (dX > 150 && dY < 200 && R(1000) < 5 && f.FrontCardIs(211));
    return SpendCardIf(f, passed);
}

bool AntiAirCardTests(Frame& f) {
    const int32_t dX = f.dX;
    const int32_t dY = f.dY;
    // In the first two tests the height is checked after the draw, so a wrong height rejects the
    // card but the draw is still spent. The tests below them check height first and then draw
    // nothing.
    bool passed = dX > 200 && R(1000) < 5 && f.FrontCardIs(200) && dY < 200;
    passed = passed || (dX > 100 && R(1000) < 10 && f.FrontCardIs(201) && dY > 50);
    passed = passed || (dX < 150 && dY < 600 && R(1000) < 5 && f.FrontCardIs(206));
    passed = passed || (dX < 150 && R(1000) < 2 && f.FrontCardIs(207));
    passed = passed || (dX > 150 && dY < 200 && R(1000) < 5 && f.FrontCardIs(208));
    passed = passed || (dX > 150 && dY < 200 && R(1000) < 5 && f.FrontCardIs(211));
    return SpendCardIf(f, passed);
}

bool AirCardTests(Frame& f) {
    const int32_t dX = f.dX;
    const int32_t dY = f.dY;
    // Fewer cards are tried than on the ground, and 208 and 211 need a height gap under 150
    // instead of 200.
    bool passed = dX < 150 && R(1000) < 2 && f.FrontCardIs(207);
    passed = passed || (dX > 150 && dY < 150 && R(1000) < 5 && f.FrontCardIs(208));
    passed = passed || (dX > 150 && dY < 150 && R(1000) < 5 && f.FrontCardIs(211));
    return SpendCardIf(f, passed);
}

// Step 5: both grounded, apart (and what close range falls through to).
void GroundedApart(Frame& f) {
    const int32_t dX = f.dX;
    const int32_t sp = f.Spirit();
    // Three chances at the dash-in, each over a distance of its own.
    int32_t u = R(1000);
    // The roll is made before the distance is looked at, so up to three draws are spent even out
    // of dash range. The open ranges overlap: dX 270 gets the second and third chance, dX 220 the
    // first and third, and dX 250 exactly the third alone.
    if (u < 50 && dX > 120 && dX < 250)
        return f.StartDashIn();
    u = R(1000);
    if (u < 50 && dX > 250 && dX < 400)
        return f.StartDashIn();
    u = R(1000);
    if (u < 50 && dX > 200 && dX < 300)
        return f.StartDashIn();
    if (f.HasCard() && GroundCardTests(f))
        return;
    // The three A presses overlap in distance and each has a draw of its own. At dX 100 all three
    // are tried in this order; below 60 only the first can act.
    if (dX <= 150 && R(1000) < 50)
        return f.Press(kA, kNeutral, kLevel);
    if (dX >= 90 && dX <= 200 && R(1000) < 70)
        return f.Press(kA, kForward, kDown);
    if (dX >= 60 && dX <= 180 && R(1000) <= 50)
        return f.Press(kA, kNeutral, kDown);
    // Spirit is tested after each draw, so both draws are made in this range even with less than
    // 400 spirit. The 214C draw follows only when 214B didn't start.
    if (dX > 180 && dX < 520) {
        if (R(1000) <= 10 && sp >= 400)
            return f.Special(k214B);
        if (R(1000) <= 10 && sp >= 400)
            return f.Special(k214C);
    }
    // Gates the B and C presses that follow; the dash, card, A and special rows above don't depend
    // on it.
    if (!f.FrameRollWithinSpirit())
        return;
    if (dX >= 120 && R(1000) <= 5)
        return f.Press(kB, kNeutral, kDown);
    // Between 120 and 179 the downward B just tried is the one ranged press there is.
    if (dX < 180)
        return;
    // A single chain, so at most one of these presses happens. Each distance is tested before its
    // draw: at dX 270 the first three rows may draw, while at dX 450 the downward C is skipped and
    // the forward C gets the last draw.
    if (R(1000) <= 10)
        f.Press(kB, kNeutral, kLevel);
    else if (dX >= 240 && R(1000) <= 5)
        f.Press(kC, kNeutral, kLevel);
    else if (dX <= 300 && R(1000) <= 5)
        f.Press(kC, kNeutral, kDown);
    else if (dX >= 400 && R(1000) <= 5)
        f.Press(kC, kForward, kLevel);
}

// Step 4: both grounded and close; then as apart.
void GroundedClose(Frame& f) {
    if (R(1000) < 75)
        return f.Press(kA, kNeutral, kLevel);
    // Spirit is a ceiling here, unlike the floors of the other rows: above 800 the special isn't
    // started. The draw is made first, whatever the skill level or spirit.
    if (R(1000) < 10 && f.self.skillLevels[7] == 0 && f.Spirit() <= 800)
        return f.Special(k421B);
    // Card 206 needs its own test because GroundCardTests doesn't look for it.
    if (f.HasCard() && R(1000) < 10 && f.FrontCardIs(206))
        return f.Press(kCardButton);
    // At 90 or less no dash-in can start, but its three draws are still made. The A presses there
    // give the attack further chances.
    GroundedApart(f);
}

// Step 6: grounded, the opponent in the air.
void AntiAir(Frame& f) {
    const int32_t dX = f.dX;
    const int32_t dY = f.dY;
    const bool skill5Unlearned = f.self.skillLevels[5] == 0;
    if (f.HasCard() && AntiAirCardTests(f))
        return;
    // Neither 421 row asks for spirit. The skill level is read after the draw, so a fighter with
    // skill 5 learned makes the same draws and then goes on to the rows below.
    if (dX <= 90 && dY < 80 && R(1000) < 5 && skill5Unlearned)
        return f.Special(k421B);
    if (dX <= 300 && dY > 100 && dY < 500 && R(1000) < 5 && skill5Unlearned)
        return f.Special(k421C);
    const int32_t u = R(1000);
    if (u < 75 && dX > 120 && dX < 350 && dY < 100)
        return f.StartDashIn();
    if (!f.FrameRollWithinSpirit())
        return;
    // Beyond 280 the height gap picks the stick: over 200 presses B forward, under 200 B neutral,
    // and exactly 200 neither. From 151 to 280 nothing below the gate can act.
    if (dX > 280) {
        if (dY > 200 && R(1000) < 10 && f.Spirit() >= 600)
            return f.Press(kB, kForward, kLevel);
        if (dY < 200 && R(1000) < 10 && f.Spirit() >= 600)
            return f.Press(kB, kNeutral, kLevel);
    }
    if (dX <= 150 && dY < 200 && R(1000) <= 5)
        f.Press(kC, kNeutral, kDown);
}

// Steps 7.4 and 7.5 (8.4 and 8.5 with the lower limits of both fighters in the air); true when
// one acted.
bool CloseAirAttacks(Frame& f, int32_t fallingLimit, int32_t otherLimit) {
    const int32_t dX = f.dX;
    const int32_t dY = f.dY;
    const float vx = f.self.vx;
    const float vy = f.self.vy;
    // The reach doubles to 240 while vx is positive, and the height limit grows from 100 to 250
    // only when the opponent is higher and vy is positive. At dX 200 and dY 120 the draw therefore
    // needs both speeds positive and a higher opponent.
    if (dX <= (vx > 0.0f ? 240 : 120) && dY < (f.opponentHigher && vy > 0.0f ? 250 : 100) && R(1000) < 50) {
        f.Press(kA, kNeutral, kLevel);
        return true;
    }
    // fallingLimit counts only while vy is negative and the opponent is lower. At dY 170 such a
    // fighter may attack through AirToGround, which passes 200, but not through AirToAir, which
    // passes 150.
    if (dX <= (vx > 0.0f ? 300 : 180) && dY < (vy < 0.0f && f.opponentLower ? fallingLimit : otherLimit) &&
        R(1000) < 75) {
        f.Press(kA, kNeutral, kDown);
        return true;
    }
    return false;
}

// The ranged air attacks, each tested on its own (a later one overwrites the stick); the last
// one holds the stick down only against a grounded opponent.
void RangedAirAttacks(Frame& f, StickY lastStickY) {
    const int32_t dX = f.dX;
    const int32_t dY = f.dY;
    // The B shot needs more than 300 of distance when the height gap is under 200, and more than
    // 120 otherwise. At dX 250 and dY 220 over a lower opponent, both this row and the last one
    // can press in the same call.
    if (dX > (dY < 200 ? 300 : 120) && R(1000) < 50)
        f.Press(kB, kNeutral, kAim);
    if (dX > 250 && dY < 200 && R(1000) < 20)
        f.Press(kC, kNeutral, kLevel);
    if (dX < 300 && dY > 200 && f.opponentLower && R(1000) < 25)
        f.Press(kC, kNeutral, lastStickY);
}

// Step 7: in the air, the opponent grounded.
void AirToGround(Frame& f) {
    const int32_t dX = f.dX;
    const int32_t dY = f.dY;
    if (f.HasCard() && AirCardTests(f))
        return;
    // Distance and height come before the draw and spirit after it, so too little spirit still
    // costs the draw.
    if (dX > 180 && dX < 520 && dY < 50 && R(1000) <= 5 && f.Spirit() >= 600)
        return f.Special(k214B);
    if (dX > 150 && dX < 200 && dY > 150 && R(1000) <= 5 && f.Spirit() >= 600)
        return f.Special(k2N2B);
    if (CloseAirAttacks(f, 200, 150))
        return;
    // The frame roll gates the ranged attacks against a grounded opponent; AirToAir calls them
    // without it.
    if (f.FrameRollWithinSpirit())
        RangedAirAttacks(f, kDown);
}

// Step 8: both in the air.
void AirToAir(Frame& f) {
    const int32_t dX = f.dX;
    const int32_t dY = f.dY;
    if (f.HasCard() && AirCardTests(f))
        return;
    if (dX > 180 && dX < 520 && dY < 50 && R(1000) <= 5 && f.Spirit() >= 600)
        return f.Special(k214B);
    if (dX > 50 && dX < 200 && dY > 150 && R(1000) <= 5 && f.Spirit() >= 600)
        return f.Special(k2N2B);
    if (CloseAirAttacks(f, 150, 100))
        return;
    // Reached when neither close attack acted, so within 90 to 210 this is a further chance at an
    // A press, with the stick forward.
    if (dX >= 90 && dX <= 210 && dY < 80 && R(1000) < 75)
        return f.Press(kA, kForward, kLevel);
    RangedAirAttacks(f, kLevel);
}

void NeutralGame(Frame& f) {
    // The grounded flags of both fighters lead to one branch per call. A distance of exactly 90
    // still counts as close.
    if (f.grounded && f.opponentGrounded)
        return f.dX <= 90 ? GroundedClose(f) : GroundedApart(f);
    if (f.grounded)
        return AntiAir(f);
    if (f.opponentGrounded)
        return AirToGround(f);
    AirToAir(f);
}

// ---- Stage 4: A's plan rows through B's own distances ----

// The upper bounds of the close and near distances of each situation; from the near bound up to
// 300 no plan is chosen.
struct DistanceClasses {
    // Both bounds are inclusive.
    int32_t closeUpTo;
    int32_t nearUpTo;
};
// ChooseRow indexes this with the PlanSituation cast to int, so the rows must stay in the order of
// that enum's values.
constexpr DistanceClasses kDistanceClasses[4] = {
    {80, 150},   // both grounded
    {90, 180},   // grounded, the opponent in the air
    {120, 240},  // in the air, the opponent grounded
    {100, 240},  // both in the air
};
constexpr int32_t kDeadBandEnd = 300;
constexpr int32_t kFarFrom = 520;

// The tests run from near to far and each relies on the ones before it. With both grounded, 80 is
// close, 150 near, 151 to 299 gives nullptr, 300 to 519 is middle and 520 far. A's ChooseRow has
// no such gap, so a caller of this one must accept nullptr.
const PlanRow* ChooseRow(const Frame& f) {
    const PlanSituation situation = SituationOf(f);
    const DistanceClasses& classes = kDistanceClasses[static_cast<int>(situation)];
    if (f.dX <= classes.closeUpTo)
        return &PlanRowFor(situation, PlanDistance::kClose);
    if (f.dX <= classes.nearUpTo)
        return &PlanRowFor(situation, PlanDistance::kNear);
    if (f.dX < kDeadBandEnd)
        return nullptr;
    if (f.dX >= kFarFrom)
        return &PlanRowFor(situation, PlanDistance::kFar);
    // The middle distance with both grounded is the one case with a row of B's own; the others
    // come from the table shared with A.
    if (situation == PlanSituation::kBothGrounded)
        return &kBothGroundedMiddleRowB;
    return &PlanRowFor(situation, PlanDistance::kMiddle);
}

}  // namespace

}  // namespace computer_player

void CharacterEx::UpdateComputerInputB() {
    // The entries are positional, and the dash, attack and neutral functions share one signature,
    // so swapping them would still compile. The sixth rule, which RulesAWithRisingLines sets to
    // kUnchanged, keeps its default here.
    static constexpr computer_player::PlayerRules kRules = {
        computer_player::DashFollowUp, computer_player::HasFollowUps, computer_player::AttackFollowUp,
        computer_player::NeutralGame,  computer_player::ChooseRow,
    };
    computer_player::RunComputerPlayer(*this, kRules);
}
