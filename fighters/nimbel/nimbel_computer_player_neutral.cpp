// The second half of Nimbel's computer player: the attack rules while no movement plan runs (both
// on the ground, the opponent in the air, Nimbel in the air), and the rows the framework's plan
// step chooses his next plan from. In the air his rows are those of the shared computer player A,
// over distances of his own.

#include <climits>
#include <span>

#include "fighter/ai/computer_player_frame.h"
#include "fighter/ai/movement_plans.h"
#include "fighters/nimbel/nimbel.h"
#include "fighters/nimbel/nimbel_ids.h"

namespace {

using computer_player::Frame;
using computer_player::In;
using computer_player::R;
using enum computer_player::Button;
using enum computer_player::StickX;
using enum computer_player::StickY;

// One draw of 1000 below `below`.
bool Draw(int32_t below) {
    return R(1000) < below;
}

// A rule "D > 400: draw < 11 ...: command 236B; else draw < 11 ...: command 236C" reads as "only when
// D > 400, draw" for both draws: the else is the first draw's (it missed, or a condition written
// after it failed) and stays under the rule's distance, as the items "D > 600: draw < 2, card 202
// and H < 50, else draw < 2, card 205 and H < 150" and "D <= 110: ...; else, when D > 80: ..." have it.
// Out of the distance the rule draws nothing.

void PressCard(Frame& f) {
    f.Press(kCardButton);
}

// ---- Both on the ground ----

// The card rules: only above `above` and below `below` (both excluded), a draw, then the head card.
struct CardRule {
    int32_t above;
    int32_t below;
    int32_t chance;  // of 1000
    int16_t card;
};
constexpr CardRule kGroundCards[] = {
    {200, INT_MAX, 5, 200}, {300, 960, 5, 201},     {600, INT_MAX, 2, 202}, {200, INT_MAX, 5, 203},
    {200, 600, 3, 204},     {600, INT_MAX, 2, 205}, {300, INT_MAX, 3, 206},
};

void BothOnTheGround(Frame& f) {
    const int32_t d = f.dX;
    const int32_t spirit = f.Spirit();
    // 1.
    if (f.HasCard()) {
        for (const CardRule& rule : kGroundCards) {
            if (d > rule.above && d < rule.below && Draw(rule.chance) && f.FrontCardIs(rule.card))
                return PressCard(f);
        }
    }
    // 2.
    if (d > 120 && d < 540) {
        if (Draw(11) && spirit >= 800)
            return f.Special(computer_player::k214B);
        if (Draw(11) && spirit >= 800)
            return f.Special(computer_player::k214C);
    }
    // 3.
    if (d > 400) {
        if (Draw(11) && spirit >= 600)
            return f.Special(computer_player::k236B);
        if (Draw(11) && spirit >= 600)
            return f.Special(k236CCommand);
    }
    // 4.
    if (In(d, 400, 800) && Draw(15) && spirit >= 600)
        return f.Special(computer_player::k623C);
    // 5.
    if (static_cast<const Nimbel&>(f.self).placedCount >= 1 && Draw(15) && spirit >= 400)
        return f.Special(k22CCommand);
    // 6. Only from 81 to 110 may the A down follow.
    if (d <= 110) {
        if (Draw(60))
            return f.Press(kA, kNeutral, kLevel);
        if (d > 80 && Draw(40))
            return f.Press(kA, kNeutral, kDown);
    }
    // 7.
    if (Draw(75) && d > 80 && d < 350)
        return f.StartDashIn();
    // 8. The A down-forward from 60 to 209.
    if (In(d, 60, 300)) {
        if (Draw(20) && spirit >= 600)
            return f.Special(computer_player::k623B);
        if (d < 210 && Draw(50))
            return f.Press(kA, kForward, kDown);
    }
    // 9, 10.
    if (In(d, 250, 500) && Draw(70))
        return f.Press(kA, kNeutral, kLevel);
    if (In(d, 250, 400) && Draw(30))
        return f.Press(kA, kForward, kLevel);
    // 11.
    if (!f.FrameRollWithinSpirit())
        return;
    // 12-14.
    if (d >= 120 && Draw(6))
        return f.Press(kB, kNeutral, kLevel);
    if (d >= 200 && Draw(6))
        return f.Press(kB, kForward, kLevel);
    if (d < 400)
        return;
    if (Draw(6))
        return f.Press(kB, kNeutral, kLevel);
    if (Draw(6))
        return f.Press(kB, kForward, kLevel);
    if (Draw(6))
        f.Press(kB, kNeutral, kDown);
}

// ---- On the ground, the opponent in the air ----

bool AntiAirCard(Frame& f) {
    const int32_t d = f.dX;
    const int32_t h = f.dY;
    return (d > 300 && Draw(10) && f.FrontCardIs(203)) ||
           (d > 240 && d < 720 && h < 250 && Draw(10) && f.FrontCardIs(201)) ||
           (d > 200 && d < 520 && h < 300 && Draw(10) && f.FrontCardIs(204)) ||
           (d > 600 && ((Draw(2) && f.FrontCardIs(202) && h < 50) || (Draw(2) && f.FrontCardIs(205) && h < 150))) ||
           (d > 300 && Draw(3) && f.FrontCardIs(206) && h < 400);
}

void OpponentInTheAir(Frame& f) {
    const int32_t d = f.dX;
    const int32_t h = f.dY;
    const int32_t spirit = f.Spirit();
    // 1.
    if (d > 240 && d < 520) {
        if (Draw(6) && spirit >= 900)
            return f.Special(computer_player::k214B);
        if (Draw(6) && spirit >= 900)
            return f.Special(computer_player::k214C);
    }
    // 2.
    if (d > 500) {
        if (Draw(11) && spirit >= 600)
            return f.Special(computer_player::k236B);
        if (Draw(11) && spirit >= 600)
            return f.Special(k236CCommand);
    }
    // 3.
    if (f.HasCard() && AntiAirCard(f))
        return PressCard(f);
    // 4.
    if (In(d, 100, 300) && h > 50 && h < 150 && Draw(10))
        return f.Press(kA, kForward, kDown);
    // 5.
    if (Draw(75) && d > 80 && d < 350 && h < 75)
        return f.StartDashIn();
    // 6.
    if (!f.FrameRollWithinSpirit())
        return;
    // 7, 8.
    if (d >= 400 && h < 200 && Draw(6))
        return f.Press(kB, kNeutral, kLevel);
    if (d < 250)
        return;
    if (Draw(6))
        return f.Press(kC, kNeutral, kLevel);
    if (Draw(6))
        f.Press(kC, kNeutral, kDown);
}

// ---- Nimbel in the air ----

void InTheAir(Frame& f) {
    const int32_t d = f.dX;
    const int32_t h = f.dY;
    const int32_t spirit = f.Spirit();
    const bool movingForward = f.self.vx > 0.0f;
    // 1.
    if (d > 120 && d < 240 && h < 80) {
        if (Draw(6) && spirit >= 600)
            return f.Special(computer_player::k214B);
        if (Draw(6) && spirit >= 600)
            return f.Special(computer_player::k214C);
    }
    // 2.
    if (d <= (movingForward ? 240 : 120)) {
        const bool risingBelow = f.opponentHigher && f.self.vy > 0.0f;
        if (h < (risingBelow ? 250 : 100) && Draw(20))
            return f.Press(kA, kNeutral, kLevel);
    }
    // 3.
    if (d <= 150 && h < 80 && Draw(10))
        return f.Press(kA, kForward, kLevel);
    // 4.
    if (d <= (movingForward ? 300 : 180)) {
        const bool fallingAbove = f.self.vy < 0.0f && f.opponentLower;
        if (h < (fallingAbove ? 200 : 150) && Draw(75))
            return f.Press(kA, kNeutral, kDown);
    }
    // 5.
    if (!f.FrameRollWithinSpirit())
        return;
    // 6. B aimed at 40 degrees; the rules go on, and a C below takes over the stick.
    if ((h < 200 ? d > 300 : d > 120) && Draw(50)) {
        f.Press(kB, kNeutral, kLevel);
        f.self.stickY = f.angle <= -40 ? 1 : 0;
    }
    // 7.
    if (d <= 250)
        return;
    if (Draw(5))
        f.Press(kC, kNeutral, kLevel);
    if (Draw(5) && d > 480)
        f.Press(kC, kForward, kLevel);
    if (Draw(25) && h > 100 && d > 300)
        f.Press(kC, kNeutral, kDown);
}

// ---- The chooser's rows on the ground ----

using computer_player::DashLeft;
using computer_player::DashRight;
using computer_player::DYAbove;
using computer_player::DYAtLeast;
using computer_player::Jump;
using computer_player::kCornered;
using computer_player::kRoomBehind;
using computer_player::Plan;
using computer_player::PlanBand;
using computer_player::PlanDistance;
using computer_player::PlanRow;
using computer_player::PlanSituation;
using computer_player::WalkBack;
using computer_player::WalkForward;

constexpr PlanBand kGroundClose[] = {
    Jump(0, 2, 4),
    Jump(3, 5, 7),
    Jump(6, 8, 5),
    Jump(9, 11, 8),
    Jump(40, 44, 3, kCornered),
    Jump(45, 49, 6, kCornered),
    WalkBack(50, 74, 30, 30),
    DashLeft(75, 89, 30, 0, kRoomBehind),
};
constexpr PlanBand kGroundNear[] = {
    Jump(0, 2, 4),
    Jump(3, 5, 7),
    Jump(6, 8, 5),
    Jump(9, 11, 8),
    Jump(12, 14, 3),
    Jump(15, 16, 6),
    Jump(20, 24, 3, kCornered),
    Jump(25, 29, 6, kCornered),
    WalkForward(30, 39, 30, 15),
    DashRight(40, 54, 30, 15),
    WalkBack(55, 69, 30, 15),
    DashLeft(70, 89, 30, 0),
};
constexpr PlanBand kGroundMiddle[] = {
    Jump(0, 2, 4),
    Jump(3, 5, 7),
    Jump(6, 8, 5),
    Jump(9, 11, 8),
    Jump(12, 14, 3),
    Jump(15, 17, 6),
    Jump(20, 29, 3, kCornered),
    Jump(30, 39, 6, kCornered),
    WalkForward(30, 54, 30, 10),
    DashRight(55, 84, 30, 0),
    WalkBack(85, 88, 30, 30),
    DashLeft(89, 99, 30, 0),
};
constexpr PlanBand kGroundFar[] = {
    Jump(0, 2, 4),
    Jump(3, 12, 7),
    Jump(13, 14, 5),
    Jump(15, 17, 8),
    Jump(18, 26, 3),
    Jump(27, 35, 6),
    WalkForward(36, 44, 30, 30),
    Plan(45, 84, 9, 30, 60),
    WalkBack(85, 86, 30, 15, kRoomBehind),
    DashLeft(87, 89, 30, 0, kRoomBehind),
};

constexpr PlanBand kAntiAirClose[] = {
    Jump(0, 1, 4, DYAbove(100)),
    Jump(2, 3, 7, DYAtLeast(200)),
    Jump(4, 5, 5, DYAbove(100)),
    Jump(6, 10, 8, DYAtLeast(200)),
    DashRight(25, 49, 30, 15, DYAtLeast(250, computer_player::PlanPlace::kCornered)),
    WalkBack(50, 69, 30, 20),
    DashLeft(70, 79, 30, 0),
};
constexpr PlanBand kAntiAirNear[] = {
    Jump(0, 2, 4),
    Jump(3, 6, 7, DYAtLeast(200)),
    Jump(7, 10, 5),
    Jump(11, 16, 8, DYAtLeast(200)),
    DashRight(35, 50, 30, 15, DYAtLeast(400, computer_player::PlanPlace::kCornered)),
    WalkBack(50, 69, 30, 15),
    WalkForward(70, 84, 30, 15),
    DashLeft(85, 94, 30, 0),
};
constexpr PlanBand kAntiAirMiddle[] = {
    Jump(0, 1, 4),
    Jump(2, 3, 7),
    Jump(4, 7, 5),
    Jump(8, 13, 8),
    Jump(40, 49, 3, kCornered),
    Jump(50, 59, 6, kCornered),
    WalkForward(50, 54, 30, 10),
    DashRight(55, 79, 30, 20),
    WalkBack(80, 94, 40, 30),
    DashLeft(95, 99, 10, 0),
};
constexpr PlanBand kAntiAirFar[] = {
    Jump(0, 3, 4),
    Jump(4, 9, 7),
    Jump(10, 11, 5),
    Jump(12, 13, 8),
    Jump(14, 20, 3),
    Jump(21, 25, 6),
    WalkForward(40, 54, 30, 20),
    DashRight(55, 95, 30, 45),
};

// [opponent on the ground / in the air][distance]
const PlanRow kGroundRows[2][4] = {
    {{kGroundClose, 10}, {kGroundNear, 10}, {kGroundMiddle, 10}, {kGroundFar, 10}},
    {{kAntiAirClose, 10}, {kAntiAirNear, 10}, {kAntiAirMiddle, 10}, {kAntiAirFar, 10}},
};

// His distance columns: to 110, to 480, then to the situation's far edge.
PlanDistance DistanceOf(int32_t d, int32_t farFrom) {
    if (d <= 110)
        return PlanDistance::kClose;
    if (d <= 480)
        return PlanDistance::kNear;
    return d < farFrom ? PlanDistance::kMiddle : PlanDistance::kFar;
}

}  // namespace

void Nimbel::RunComputerNeutralGame(Frame& frame) {
    if (!frame.grounded)
        InTheAir(frame);
    else if (!frame.opponentGrounded)
        OpponentInTheAir(frame);
    else
        BothOnTheGround(frame);
}

const PlanRow* Nimbel::ChooseComputerPlanRow(const Frame& frame) {
    const PlanSituation situation = computer_player::SituationOf(frame);
    switch (situation) {
        case PlanSituation::kBothGrounded:
            return &kGroundRows[0][static_cast<int>(DistanceOf(frame.dX, 650))];
        case PlanSituation::kOpponentAirborne:
            return &kGroundRows[1][static_cast<int>(DistanceOf(frame.dX, 580))];
        case PlanSituation::kSelfAirborne:
        case PlanSituation::kBothAirborne:
            break;
    }
    return &computer_player::PlanRowFor(situation, DistanceOf(frame.dX, 600));
}
