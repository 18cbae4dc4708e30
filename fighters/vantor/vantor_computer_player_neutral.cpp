// The second half of Vantor's computer player: the neutral game (attacks, skills and cards by
// distance, heights and draws) while no movement plan runs, then the plan step, which runs the
// plan or, once the pause is over, chooses the next plan or pause from the tables below.

#include <span>

#include "fighter/ai/computer_player_frame.h"
#include "fighters/vantor/vantor.h"

namespace {

using computer_player::Frame;
using computer_player::In;
using computer_player::R;
using enum computer_player::Button;
using enum computer_player::StickX;
using enum computer_player::StickY;

constexpr int16_t kNoPlan = 0;
// No entry in the chooser's tables holds this number, since their plans run from 3 to 18 and the
// walks and dashes map to 1, 2, 9 and 10. ChoosePlan therefore never starts it.
constexpr int16_t kPlanDashIn = 100;

// Strictly below, so Draw(0) can't succeed, while DrawAtMost also accepts its own limit: a roll of
// 10 fails Draw(10) but passes DrawAtMost(10). Swapping the two shifts the odds slightly.
bool Draw(int32_t below) { return R(1000) < below; }
bool DrawAtMost(int32_t most) { return R(1000) <= most; }

// A with the stick forward and down.
void PressAForwardDown(Frame& f) { f.Press(kA, kForward, kDown); }

// ---- Neutral rules by situation ----

void BothOnTheFloor(Frame& f) {
    // The rules form a first-match list: each one returns right after its input, so a later rule
    // gets its chance only when the earlier ones failed. Reordering them changes the odds. So does
    // moving a Draw within a condition, because && skips the roll once a test to its left has
    // failed.
    const int32_t dx = f.dX;
    const int32_t spirit = f.Spirit();
    // Guards only the close 421B just below. The same command in rule 10 ignores this level and
    // asks for 600 spirit instead.
    const bool risingUnlearned = f.self.skillLevels[7] == 0;
    // 1-3.
    if (dx <= 90 && Draw(75))
        return f.Press(kA, kNeutral, kLevel);
    if (dx <= 90 && Draw(10) && risingUnlearned && spirit <= 800)
        return f.Special(computer_player::k421B);
    if (dx <= 90 && f.HasCard() && Draw(10) && f.FrontCardIs(214))
        return f.Press(kCardButton);
    // 4.
    if (Draw(75) && dx > 120 && dx < 350)
        return f.StartDashIn();
    // 5-9.
    if (dx < 280 && f.HasCard() && Draw(10) && f.FrontCardIs(206))
        return f.Press(kCardButton);
    if (dx > 240 && f.HasCard() && Draw(10) && f.FrontCardIs(210))
        return f.Press(kCardButton);
    if (dx > 240 && f.HasCard() && Draw(10) && f.FrontCardIs(201))
        return f.Press(kCardButton);
    if (dx > 180 && f.HasCard() && Draw(20) && f.FrontCardIs(200))
        return f.Press(kCardButton);
    if (dx > 320 && f.HasCard() && Draw(10) && f.FrontCardIs(208))
        return f.Press(kCardButton);
    // 10.
    if (In(dx, 90, 240)) {
        // The roll comes before the spirit test, so a fighter short of spirit still rolls and then
        // falls through. At dx 150 with spirit 500, both specials are ruled out and the three A
        // attacks follow, each with a roll of its own.
        if (Draw(20) && spirit >= 600)
            return f.Special(computer_player::k421B);
        if (Draw(20) && spirit >= 600)
            return f.Special(computer_player::k421C);
        if (Draw(100))
            return f.Press(kA, kNeutral, kLevel);
        if (Draw(125))
            return f.Press(kA, kNeutral, kDown);
        if (Draw(50))
            return f.Press(kA, kForward, kLevel);
    }
    // 11.
    if (In(dx, 120, 180) && DrawAtMost(50))
        return PressAForwardDown(f);
    // 12.
    if (dx > 180 && dx < 520) {
        if (DrawAtMost(10) && spirit >= 400)
            return f.Special(computer_player::k214B);
        if (DrawAtMost(10) && spirit >= 400)
            return f.Special(computer_player::k214C);
    }
    // 13.
    if (!f.FrameRollWithinSpirit())
        return;
    // The ranged shots open up with distance. At dx 150 only this low B can come, because the next
    // test returns below 180; at 200 the level B joins in, and from 240 the level C as well.
    if (dx >= 120 && DrawAtMost(5))
        return f.Press(kB, kNeutral, kDown);
    if (dx < 180)
        return;
    if (DrawAtMost(10))
        return f.Press(kB, kNeutral, kLevel);
    if (dx >= 240 && DrawAtMost(5))
        f.Press(kC, kNeutral, kLevel);
}

// Built like the floor list, first match wins, but many rules also limit dy. Rule 12 sits behind
// FrameRollWithinSpirit, so nothing placed after that gate can run when it refuses.
void OpponentInTheAir(Frame& f) {
    const int32_t dx = f.dX;
    const int32_t dy = f.dY;
    const int32_t spirit = f.Spirit();
    const bool risingUnlearned = f.self.skillLevels[7] == 0;
    // 1.
    if (dx > 240 && dx < 520) {
        if (DrawAtMost(5) && spirit >= 600)
            return f.Special(computer_player::k214B);
        if (DrawAtMost(5) && spirit >= 600)
            return f.Special(computer_player::k214C);
    }
    // 2-6.
    if (dx < 280 && f.HasCard() && Draw(10) && f.FrontCardIs(206))
        return f.Press(kCardButton);
    if (dx > 240 && f.HasCard() && Draw(10) && f.FrontCardIs(210))
        return f.Press(kCardButton);
    if (dx > 240 && f.HasCard() && Draw(10) && f.FrontCardIs(201))
        return f.Press(kCardButton);
    if (dx > 180 && f.HasCard() && Draw(20) && f.FrontCardIs(200) && dy < 150)
        return f.Press(kCardButton);
    if (dx > 320 && f.HasCard() && Draw(10) && f.FrontCardIs(208))
        return f.Press(kCardButton);
    // 7, 8.
    if (dx <= 90 && dy < 80 && Draw(5) && risingUnlearned)
        return f.Special(computer_player::k421B);
    // Pairs with the rule above: the B version answers a low opponent (dy below 80), the C version
    // a high one (dy above 250). Between those heights neither applies, and both need skill level
    // 7 to be zero.
    if (dx <= 150 && dy > 250 && Draw(5) && risingUnlearned)
        return f.Special(computer_player::k421C);
    // 9.
    if (Draw(75) && dx > 120 && dx < 350 && dy < 75)
        return f.StartDashIn();
    // 10.
    if (In(dx, 150, 240)) {
        if (Draw(10) && spirit >= 600)
            return f.Special(computer_player::k421B);
        if (Draw(20) && dy < 100)
            return f.Press(kA, kForward, kLevel);
    }
    // 11.
    if (In(dx, 100, 200) && dy > 50 && dy < 150 && Draw(10))
        return PressAForwardDown(f);
    // 12.
    if (!f.FrameRollWithinSpirit())
        return;
    if (dx > 480 && Draw(10) && spirit >= 600)
        return f.Special(computer_player::k421B);
    if (dx <= 150 && DrawAtMost(5))
        f.Press(kC, kNeutral, kDown);
}

// What the two air lists share: k = 1 while moving forward, the reaches that grow with it, and
// the ranged shots at the end (each may go on to the next).
struct AirMeasures {
    // A standstill or backward drift counts as 0. As a factor it stretches a reach: 120 becomes
    // 240 in CloseAirA, and 180 becomes 300 for the A with the stick down.
    int32_t k;
    int32_t mRising;   // the opponent higher while the fighter rises
    int32_t mFalling;  // the opponent lower while the fighter falls
    int32_t n;         // dy below 200

    // The flags are 0 or 1 so that the rules can multiply by them instead of branching. They are
    // taken once, when the list begins, and don't follow later changes to the frame.
    explicit AirMeasures(const Frame& f)
        : k(f.self.vx > 0.0f ? 1 : 0),
          mRising(f.opponentHigher && f.self.vy > 0.0f ? 1 : 0),
          mFalling(f.self.vy < 0.0f && f.opponentLower ? 1 : 0),
          n(f.dY < 200 ? 1 : 0) {}
};

// The card rules that open both air lists; card 200 is used from `reach200` on. True when the card
// button is pressed.
bool AirCards(Frame& f, int32_t reach200) {
    const int32_t dx = f.dX;
    const int32_t dy = f.dY;
    // The three alternatives are tried left to right and stop at the first that holds, so the card
    // button is pressed at most once. With dx 150 and dy 100, card 200 can be used when both are
    // in the air (reach 120) but not over the floor (reach 180).
    const bool use = (dx > 240 && dy < 100 && f.HasCard() && Draw(10) && f.FrontCardIs(201)) ||
                     (dx > reach200 && f.HasCard() && Draw(20) && f.FrontCardIs(200) && dy < 150) ||
                     (dx > 320 && f.HasCard() && Draw(10) && f.FrontCardIs(208));
    if (use)
        f.Press(kCardButton);
    return use;
}

// Returns true when A was pressed, which tells the caller to leave its list. Without movement the
// limits are dx 120 and dy below 100; moving forward and rising toward a higher opponent widens
// them to dx 240 and dy below 250.
bool CloseAirA(Frame& f, const AirMeasures& m) {
    if (f.dX <= 120 * (m.k + 1) && f.dY < 100 + 150 * m.mRising && Draw(50)) {
        f.Press(kA, kNeutral, kLevel);
        return true;
    }
    return false;
}

// The aimed B and the level C go on; the final C down ends the list anyway.
void RangedAirShots(Frame& f, const AirMeasures& m) {
    // The minimum distance depends on height: 300 when dy is below 200, only 120 from 200 up. With
    // dx 200 and dy 250 a lower opponent can therefore draw this B and the C down in the same
    // call.
    if (f.dX > 120 + 180 * m.n && Draw(50))
        f.Press(kB, kNeutral, kAim);
    // This C and the next exclude each other by height, one needing dy below 200 and the other
    // above it. At exactly 200 neither is tried.
    if (f.dX > 250 && f.dY < 200 && Draw(20))
        f.Press(kC, kNeutral, kLevel);
    if (f.dX < 300 && f.dY > 200 && f.opponentLower && Draw(25))
        f.Press(kC, kNeutral, kDown);
}

void InTheAirOverTheFloor(Frame& f) {
    const int32_t dx = f.dX;
    const int32_t dy = f.dY;
    const int32_t spirit = f.Spirit();
    const AirMeasures m(f);
    // 1-3.
    if (AirCards(f, 180))
        return;
    // 4.
    if (dx > 180 && dx < 520) {
        if (DrawAtMost(5) && spirit >= 600)
            return f.Special(computer_player::k214B);
        if (DrawAtMost(5) && spirit >= 600)
            return f.Special(computer_player::k214C);
    }
    // 5, 6.
    if (CloseAirA(f, m))
        return;
    // The height limit is 150, or 200 when falling toward a lower opponent. The matching rule in
    // BothInTheAir starts from 100 and reaches 150.
    if (dx <= 180 + 120 * m.k && dy < 50 * (3 + m.mFalling) && Draw(75))
        return f.Press(kA, kNeutral, kDown);
    // 7.
    if (f.FrameRollWithinSpirit())
        RangedAirShots(f, m);
}

// Differs from the list over the floor in order and in gates: the two specials come before the
// close A and have no distance limit, and the ranged shots are tried without asking
// FrameRollWithinSpirit.
void BothInTheAir(Frame& f) {
    const int32_t dx = f.dX;
    const int32_t dy = f.dY;
    const int32_t spirit = f.Spirit();
    const AirMeasures m(f);
    // 1-3.
    if (AirCards(f, 120))
        return;
    // 4, 5.
    if (Draw(10) && spirit >= 600)
        return f.Special(computer_player::k421B);
    if (Draw(10) && spirit >= 600)
        return f.Special(computer_player::k421C);
    // 6-8.
    if (CloseAirA(f, m))
        return;
    if (dx <= 180 + 120 * m.k && dy < 50 * (2 + m.mFalling) && Draw(75))
        return f.Press(kA, kNeutral, kDown);
    if (In(dx, 90, 210) && dy < 100 && f.opponentHigher && Draw(75))
        return f.Press(kA, kForward, kLevel);
    // 9-11.
    RangedAirShots(f, m);
}

// ---- The chooser's tables ----

enum class Place : uint8_t { kAnywhere, kOpen, kCornered };
enum class Height : uint8_t { kAny, kOpponentHigher, kOpponentLower };

// Every part must hold. The defaults ask for nothing as long as dy isn't negative. The constants
// below fill the fields by position, so their order matters.
struct Condition {
    Place place = Place::kAnywhere;
    int16_t minDY = 0;  // dy at least this
    Height height = Height::kAny;
};

// Walks and dashes are named by meaning here and turned into plan numbers by PlanOf, because a
// walk's number depends on the side the fighter faces when it is chosen.
enum class Move : uint8_t { kPlan, kWalkForward, kWalkBack, kForwardDash, kBackDash };

// An entry applies when the roll lies in its range and its condition holds. Ranges may leave gaps,
// which end in the row's wait, and where they overlap the earlier entry wins.
struct Choice {
    int8_t low;  // aiStep, both ends included
    int8_t high;
    Condition when;
    Move move;
    int8_t plan = 0;        // for Move::kPlan
    int8_t timerRange = 0;  // aiTimer = base + R(range); 0 leaves aiTimer alone (the jumps)
    int8_t timerBase = 0;
};

// The choices of a situation and distance band, tried in order; when none holds, a wait of
// R(waitRange).
struct ChoiceRow {
    // A span doesn't own its entries, so it must view an array that outlives it, as the constexpr
    // arrays below do.
    std::span<const Choice> choices;
    int8_t waitRange;
};

constexpr Condition kNoCondition{};
constexpr Condition kCornered{Place::kCornered};
constexpr Condition kOpen{Place::kOpen};
constexpr Condition DYAtLeast(int16_t dy, Place place = Place::kAnywhere) { return {place, dy}; }
// minDY is inclusive and compared with whole numbers, so "above 100" is stored as 101. The sum is
// an int, and the cast keeps the braces from rejecting a narrowing conversion.
constexpr Condition DYAbove(int16_t dy, Place place = Place::kAnywhere) {
    return {place, static_cast<int16_t>(dy + 1)};
}

// Leaves both timer fields at 0, so choosing a jump doesn't touch the plan timer. The jump plans
// end on leaving the floor, not on time.
constexpr Choice Jump(int8_t low, int8_t high, int8_t plan, Condition when = kNoCondition) {
    return {low, high, when, Move::kPlan, plan};
}
constexpr Choice Flight(int8_t low, int8_t high, int8_t plan, int8_t range, int8_t base,
                        Condition when = kNoCondition) {
    return {low, high, when, Move::kPlan, plan, range, base};
}
constexpr Choice WalkForward(int8_t low, int8_t high, int8_t range, int8_t base) {
    return {low, high, kNoCondition, Move::kWalkForward, 0, range, base};
}
constexpr Choice WalkBack(int8_t low, int8_t high, int8_t range, int8_t base, Condition when = kNoCondition) {
    return {low, high, when, Move::kWalkBack, 0, range, base};
}
constexpr Choice ForwardDash(int8_t low, int8_t high, int8_t range, int8_t base, Condition when = kNoCondition) {
    return {low, high, when, Move::kForwardDash, 0, range, base};
}
constexpr Choice BackDash(int8_t low, int8_t high, int8_t range, int8_t base, Condition when = kNoCondition) {
    return {low, high, when, Move::kBackDash, 0, range, base};
}

// Both on the floor.
constexpr Choice kFloorClose[] = {
    Jump(0, 9, 4),        Jump(10, 14, 7),           Jump(15, 29, 5),
    Jump(30, 39, 8),      Jump(40, 44, 3, kCornered), Jump(45, 49, 6, kCornered),
    WalkBack(50, 74, 30, 15), BackDash(75, 89, 30, 0, kOpen),
};
// Rolls 18, 19 and 90 to 99 belong to no entry. Rolls 20 to 29 count only in the corner: a roll of
// 22 in the open matches nothing further down and ends in the short wait.
constexpr Choice kFloorNear[] = {
    Jump(0, 2, 4),   Jump(3, 5, 7),   Jump(6, 8, 5),
    Jump(9, 11, 8),  Jump(12, 14, 3), Jump(15, 17, 6),
    Jump(20, 24, 3, kCornered), Jump(25, 29, 6, kCornered), WalkForward(30, 39, 30, 15),
    ForwardDash(40, 54, 30, 15), WalkBack(55, 69, 30, 15), BackDash(70, 89, 30, 0),
};
constexpr Choice kFloorMiddle[] = {
    Jump(0, 2, 4),   Jump(3, 5, 7),   Jump(6, 8, 5),
    Jump(9, 11, 8),  Jump(12, 15, 3), Jump(16, 18, 6),
    Jump(20, 29, 3, kCornered), Jump(30, 39, 6, kCornered), WalkForward(40, 54, 30, 10),
    ForwardDash(55, 79, 30, 0), WalkBack(80, 84, 30, 10), BackDash(85, 99, 30, 0),
};
// Rolls 80 to 89 count only in the open, so a cornered fighter waits on them as on 90 to 99.
constexpr Choice kFloorFar[] = {
    Jump(0, 4, 4),    Jump(5, 9, 7),    Jump(10, 14, 5),
    Jump(15, 17, 8),  Jump(18, 24, 3),  Jump(25, 29, 6),
    WalkForward(30, 44, 30, 30), ForwardDash(45, 79, 30, 60), WalkBack(80, 82, 30, 15, kOpen),
    BackDash(83, 89, 30, 0, kOpen),
};

// On the floor, the opponent in the air. Of the entries after "cornered with dy ...", only the
// forward dash needs the corner and the height: the walk back and the back dash after it hold for
// every fighter.
constexpr Choice kAntiAirClose[] = {
    Jump(0, 6, 4, DYAbove(100)),  Jump(11, 18, 5, DYAbove(100)),
    Jump(7, 10, 7, DYAtLeast(200)), Jump(19, 24, 8, DYAtLeast(200)),
    ForwardDash(25, 49, 30, 15, DYAtLeast(250, Place::kCornered)),
    WalkBack(50, 69, 30, 15),      BackDash(70, 74, 30, 0),
};
// Roll 50 lies in two ranges. A cornered fighter with dy of at least 400 takes the forward dash,
// since it is listed first; otherwise the search goes on and finds the walk back.
constexpr Choice kAntiAirNear[] = {
    Jump(0, 6, 4),  Jump(7, 10, 7, DYAtLeast(200)), Jump(11, 18, 5), Jump(19, 24, 8, DYAtLeast(200)),
    ForwardDash(35, 50, 30, 15, DYAtLeast(400, Place::kCornered)),
    WalkBack(50, 69, 30, 15), BackDash(70, 74, 30, 0),
};
constexpr Choice kAntiAirMiddle[] = {
    Jump(0, 6, 4),   Jump(7, 12, 7),   Jump(13, 20, 5),
    Jump(21, 30, 8), Jump(40, 49, 3, kCornered), Jump(50, 59, 6, kCornered),
    WalkForward(60, 64, 30, 10), ForwardDash(65, 79, 30, 20), WalkBack(80, 89, 40, 10),
    BackDash(90, 99, 10, 0),
};
// No entry has a condition, so the roll alone decides; 96 to 99 wait.
constexpr Choice kAntiAirFar[] = {
    Jump(0, 9, 4),   Jump(10, 19, 7), Jump(20, 24, 5), Jump(25, 29, 8),
    Jump(30, 39, 3), Jump(40, 49, 6), WalkForward(50, 54, 30, 15), ForwardDash(55, 95, 30, 45),
};

// In the air, the opponent on the floor.
constexpr Choice kAirClose[] = {
    ForwardDash(0, 29, 30, 15, DYAbove(200, Place::kCornered)),
    Flight(30, 44, 11, 30, 15, kCornered),
    BackDash(45, 59, 30, 0, DYAbove(150)),
};
constexpr Choice kAirNear[] = {
    ForwardDash(0, 29, 30, 0, DYAbove(100, Place::kCornered)),
    Flight(30, 44, 11, 30, 15, kCornered),
    ForwardDash(45, 54, 30, 20),
    BackDash(55, 64, 30, 0),
};
// Rolls 25 to 44 and 65 to 99 match nothing, so more than half of the rolls end in the wait.
constexpr Choice kAirMiddle[] = {
    ForwardDash(0, 9, 15, 15), Flight(10, 19, 11, 30, 30), Flight(20, 24, 12, 30, 20),
    ForwardDash(45, 54, 30, 0), BackDash(55, 64, 20, 15),
};
constexpr Choice kAirFar[] = {
    ForwardDash(0, 34, 30, 20),
    BackDash(35, 39, 30, 10),
};

// Both in the air.
constexpr Condition kHighOpponentHigher{Place::kAnywhere, 321, Height::kOpponentHigher};  // dy > 320
constexpr Condition kHighOpponentLower{Place::kAnywhere, 321, Height::kOpponentLower};
constexpr Condition kCorneredOpponentLower{Place::kCornered, 0, Height::kOpponentLower};

// Only the first back dash is unconditional. The rest need dy above 320, with rolls 6 to 24 for a
// higher opponent and 25 to 39 for a lower one; every other case waits.
constexpr Choice kBothAirClose[] = {
    BackDash(0, 5, 30, 0),
    Flight(6, 9, 12, 30, 15, kHighOpponentHigher),
    Flight(10, 14, 11, 30, 15, kHighOpponentHigher),
    ForwardDash(15, 24, 30, 0, kHighOpponentHigher),
    Flight(25, 27, 17, 20, 5, kHighOpponentLower),
    Flight(28, 31, 16, 20, 5, kHighOpponentLower),
    Flight(32, 35, 18, 20, 5, kHighOpponentLower),
    BackDash(36, 39, 30, 0, kHighOpponentLower),
};
constexpr Choice kBothAirNear[] = {
    Flight(0, 14, 11, 30, 15, kCorneredOpponentLower),
    ForwardDash(15, 29, 30, 0, DYAbove(150, Place::kCornered)),
    ForwardDash(30, 34, 30, 0),
    BackDash(35, 44, 30, 0),
    Flight(45, 47, 17, 20, 5),
    Flight(48, 50, 16, 20, 5),
    Flight(51, 54, 18, 20, 5),
};
constexpr Choice kBothAirMiddle[] = {
    ForwardDash(0, 4, 30, 0), BackDash(5, 9, 30, 0),  Flight(45, 47, 17, 20, 5),
    Flight(48, 50, 16, 20, 5), Flight(51, 54, 18, 20, 5),
};
// Only rolls 0 to 5 start anything, which makes waiting the usual result at this distance.
constexpr Choice kBothAirFar[] = {
    ForwardDash(0, 3, 30, 0),
    BackDash(4, 5, 30, 0),
};

// [situation][distance band]: both on the floor, on the floor with the opponent in the air, in
// the air over the floor, both in the air; the bands <= 90, to 240, below 520, from 520.
const ChoiceRow kChoiceRows[4][4] = {
    {{kFloorClose, 10}, {kFloorNear, 10}, {kFloorMiddle, 10}, {kFloorFar, 10}},
    {{kAntiAirClose, 10}, {kAntiAirNear, 10}, {kAntiAirMiddle, 10}, {kAntiAirFar, 10}},
    {{kAirClose, 60}, {kAirNear, 40}, {kAirMiddle, 10}, {kAirFar, 10}},
    {{kBothAirClose, 60}, {kBothAirNear, 60}, {kBothAirMiddle, 40}, {kBothAirFar, 30}},
};

// The result is the first index into kChoiceRows, so the numbering must keep the order of its
// rows.
int SituationOf(const Frame& f) {
    if (f.grounded)
        return f.opponentGrounded ? 0 : 1;
    return f.opponentGrounded ? 2 : 3;
}

// Second index into kChoiceRows. The edges fall so that 90 gives 0, 240 gives 1, 519 gives 2 and
// 520 gives 3.
int BandOf(int32_t dx) {
    if (dx <= 90)
        return 0;
    if (dx <= 240)
        return 1;
    return dx < 520 ? 2 : 3;
}

bool Holds(const Frame& f, const Condition& when) {
    if (when.place == Place::kCornered && !f.cornered)
        return false;
    if (when.place == Place::kOpen && f.cornered)
        return false;
    if (f.dY < when.minDY)
        return false;
    if (when.height == Height::kOpponentHigher && !f.opponentHigher)
        return false;
    if (when.height == Height::kOpponentLower && !f.opponentLower)
        return false;
    return true;
}

// Walk plans name a side of the screen, 1 for stickX = 1 and 2 for -1, so the facing is settled
// here and a turn during the walk doesn't alter it. Dash plans stay relative, and DashCommand
// looks at the facing on every call.
int16_t PlanOf(const Frame& f, const Choice& choice) {
    const bool facingRight = f.self.direction == 1;
    switch (choice.move) {
        case Move::kWalkForward:
            return facingRight ? 1 : 2;
        case Move::kWalkBack:
            return facingRight ? 2 : 1;
        case Move::kForwardDash:
            return 9;
        case Move::kBackDash:
            return 10;
        case Move::kPlan:
            break;
    }
    return choice.plan;
}

// One roll serves the whole row: the first entry that accepts it sets the plan, and usually the
// timer. RunComputerPlan calls this only with no plan set and the timer run out.
void ChoosePlan(Frame& f) {
    const int32_t step = R(100);
    f.Memory(computer_player::kPlanRoll) = static_cast<int16_t>(step);
    const ChoiceRow& row = kChoiceRows[SituationOf(f)][BandOf(f.dX)];
    for (const Choice& choice : row.choices) {
        // A failed condition only skips this entry; a later one covering the same roll can still
        // be taken.
        if (!In(step, choice.low, choice.high) || !Holds(f, choice.when))
            continue;
        f.Memory(computer_player::kPlan) = PlanOf(f, choice);
        // For example, a walk back with range 30 and base 15 gets 15 + R(30). For a jump the timer
        // keeps the run-out value it had on entry.
        if (choice.timerRange != 0)
            f.Memory(computer_player::kPlanTimer) =
                static_cast<int16_t>(choice.timerBase + R(static_cast<uint32_t>(choice.timerRange)));
        return;
    }
    // The plan stays kNoPlan, so this timer is purely a pause, and a new roll follows once it is
    // down to zero.
    f.Memory(computer_player::kPlanTimer) = static_cast<int16_t>(R(static_cast<uint32_t>(row.waitRange)));
}

// ---- Running a plan ----

constexpr int16_t kActionDashForward = 200;
constexpr int16_t kActionDashBack = 201;
constexpr int16_t kActionAirDashForward = 202;
constexpr int16_t kActionAirDashBack = 203;
constexpr int16_t kActionFlight = 214;
constexpr int32_t kDashInReach = 220;

constexpr uint32_t kDashRight = 0x1;
constexpr uint32_t kDashLeft = 0x2;
constexpr uint32_t kHighJumpCommands[3] = {0x10, 0x4, 0x8};  // plans 6, 7, 8: forward, up, back

// The flights' sticks, plans 11 to 18.
constexpr computer_player::StickX kFlightX[8] = {kForward, kNeutral, kBack, kForward, kBack, kForward, kNeutral, kBack};
// Read together with kFlightX at index plan - 11: plan 11 is forward and up, plan 14 forward and
// level, plan 17 straight down. Both arrays must keep the same order and length.
constexpr computer_player::StickY kFlightY[8] = {kUp, kUp, kUp, kLevel, kLevel, kDown, kDown, kDown};

// The same timer measures a running plan and the pause after it, so clearing the plan and setting
// the timer belong together: with kNoPlan stored, the new value delays the next choice.
void EndWithPause(Frame& f) {
    f.Memory(computer_player::kPlan) = kNoPlan;
    f.Memory(computer_player::kPlanTimer) = static_cast<int16_t>(R(60));
}

void EndWhenTimedOut(Frame& f) {
    if (f.Memory(computer_player::kPlanTimer) <= 0)
        EndWithPause(f);
}

// The jump plans write their input again on each call until y rises above zero. The pause
// therefore starts in the air, not on landing.
void EndWhenAirborne(Frame& f) {
    if (f.self.y > 0.0f)
        EndWithPause(f);
}

// The dashes and flights last while the fighter is in the move they asked for.
void EndUnlessIn(Frame& f, int16_t action, int16_t otherAction) {
    // Two actions are accepted because a dash has a floor and an air form; flights pass the same
    // one twice. Leaving them clears the plan but not the timer, so whatever time is left becomes
    // the wait before the next choice.
    if (f.self.action != action && f.self.action != otherAction) {
        f.Memory(computer_player::kPlan) = kNoPlan;
        return;
    }
    EndWhenTimedOut(f);
}

// Turns forward or back into a side. Facing left, forward compares false with true and gives
// kDashLeft, while back compares false with false and gives kDashRight.
uint32_t DashCommand(const Frame& f, bool forward) {
    return (f.self.direction == 1) == forward ? kDashRight : kDashLeft;
}

}  // namespace

void Vantor::RunComputerNeutralGame(Frame& frame) {
    // A running plan owns the input, so this returns before OpenNeutralGame and the neutral roll
    // isn't made.
    if (frame.Memory(computer_player::kPlan) != kNoPlan)
        return;
    // The neutral roll, then only facing an opponent who is not reeling.
    if (!frame.OpenNeutralGame())
        return;
    if (!frame.grounded && frame.opponentGrounded)
        InTheAirOverTheFloor(frame);
    else if (!frame.grounded)
        BothInTheAir(frame);
    else if (!frame.opponentGrounded)
        OpponentInTheAir(frame);
    else
        BothOnTheFloor(frame);
}

// One step of a state machine kept in the frame's memory. A plan is picked in one call and first
// acts in the next, because the kNoPlan case returns right after choosing.
void Vantor::RunComputerPlan(Frame& frame) {
    const int16_t plan = frame.Memory(computer_player::kPlan);
    switch (plan) {
        case kNoPlan:
            if (frame.Memory(computer_player::kPlanTimer) <= 0)
                ChoosePlan(frame);
            return;
        case 1:
        case 2:
            // Written directly instead of through SetStick, since plans 1 and 2 already stand for
            // fixed sides and not for forward and back.
            stickX = plan == 1 ? 1 : -1;
            if (frame.Memory(computer_player::kPlanTimer) > 0)
                return;
            frame.Memory(computer_player::kPlan) = kNoPlan;
            // The timer has run out here, so without a pause the next call may choose again at
            // once. The comparison includes 10, and only those low rolls add a wait.
            if (R(100) <= 10)
                frame.Memory(computer_player::kPlanTimer) = static_cast<int16_t>(R(60));
            return;
        case 3:
            frame.SetStick(kForward, kUp);
            return EndWhenAirborne(frame);
        case 4:
            frame.SetStick(kNeutral, kUp);
            return EndWhenAirborne(frame);
        case 5:
            frame.SetStick(kBack, kUp);
            return EndWhenAirborne(frame);
        case 6:
        case 7:
        case 8:
            // The index assumes exactly plans 6 to 8; another case label here would read past the
            // three commands.
            movementCommands = kHighJumpCommands[plan - 6];
            return EndWhenAirborne(frame);
        case 9:
            frame.SetStick(kForward, kLevel);
            // The command is written before EndUnlessIn checks the action, so it goes out even in
            // the call that finds the fighter in another move and drops the plan.
            movementCommands = DashCommand(frame, true);
            return EndUnlessIn(frame, kActionDashForward, kActionAirDashForward);
        case 10:
            frame.SetStick(kBack, kLevel);
            movementCommands = DashCommand(frame, false);
            return EndUnlessIn(frame, kActionDashBack, kActionAirDashBack);
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
            frame.SetStick(kFlightX[plan - 11], kFlightY[plan - 11]);
            buttons[kD] = 1;
            return EndUnlessIn(frame, kActionFlight, kActionFlight);
        case kPlanDashIn:
            frame.SetStick(kForward, kLevel);
            // Clears A through D first, so nothing pressed earlier in the frame survives the dash.
            // It must stay ahead of the A written below, or that press would be wiped.
            for (int button = kA; button <= kD; ++button)
                buttons[button] = 0;
            movementCommands = DashCommand(frame, true);
            // A is added only while the timer runs, the floor dash is really under way and the
            // opponent is nearer than 220. At exactly 220 the dash goes on without it.
            if (frame.Memory(computer_player::kPlanTimer) > 0 && action == kActionDashForward &&
                frame.dX < kDashInReach)
                buttons[kA] = 2;
            // Unlike plan 9, this one isn't dropped when the fighter leaves the dash action. Only
            // the timer ends it, followed by a pause of R(60).
            return EndWhenTimedOut(frame);
        default:
            // A value no chooser picks (the story player may leave one): nothing is written, and
            // the plan lasts until a hurt action clears it.
            return;
    }
}
