/*
 * Chooses and runs the movement plans, the part of the computer's play that lasts over several
 * frames. With no plan and no pause left, RunMovementPlan draws a roll, asks the rules for a row
 * and takes the first band that contains the roll and whose condition holds; the plan number goes
 * into the fighter's memory. Later calls read that number, write the plan's stick, buttons or
 * command, and then test whether it ends. The timer is only read and set here, so the prologue has
 * to count it down first. The number and order of draws are part of the behaviour, even where a
 * result is discarded.
 */
#include "fighter/ai/movement_plans.h"

namespace computer_player {

namespace {

// ---- Both grounded ----

constexpr PlanBand kBothGroundedClose[] = {
    Jump(0, 9, 4),
    Jump(10, 14, 7),
    Jump(15, 29, 5),
    Jump(30, 39, 8),
    Jump(40, 44, 3, kCornered),
    Jump(45, 49, 6, kCornered),
    WalkBack(50, 74, 30, 15),
    DashLeft(75, 89, 30, 0, kRoomBehind),
};
// No band takes rolls 18, 19 or 90 to 99, and 20 to 29 fail away from a corner; such a roll leaves
// no plan and sets a short pause.
constexpr PlanBand kBothGroundedNear[] = {
    Jump(0, 2, 4),
    Jump(3, 5, 7),
    Jump(6, 8, 5),
    Jump(9, 11, 8),
    Jump(12, 14, 3),
    Jump(15, 17, 6),
    Jump(20, 24, 3, kCornered),
    Jump(25, 29, 6, kCornered),
    WalkForward(30, 39, 30, 15),
    DashRight(40, 54, 30, 15),
    WalkBack(55, 69, 30, 15),
    DashLeft(70, 89, 30, 0),
};
constexpr PlanBand kBothGroundedMiddle[] = {
    Jump(0, 2, 4),
    Jump(3, 5, 7),
    Jump(6, 8, 5),
    Jump(9, 11, 8),
    Jump(12, 15, 3),
    Jump(16, 18, 6),
    Jump(20, 29, 3, kCornered),
    Jump(30, 39, 6, kCornered),
    WalkForward(40, 54, 30, 10),
    DashRight(55, 79, 30, 0),
    WalkBack(80, 84, 30, 10),
    DashLeft(85, 99, 30, 0),
};
// Differs from kBothGroundedMiddle only in where the walk gives way to the dash: rolls 45 to 54
// dash here and walk there.
constexpr PlanBand kBothGroundedMiddleB[] = {
    Jump(0, 2, 4),
    Jump(3, 5, 7),
    Jump(6, 8, 5),
    Jump(9, 11, 8),
    Jump(12, 15, 3),
    Jump(16, 18, 6),
    Jump(20, 29, 3, kCornered),
    Jump(30, 39, 6, kCornered),
    WalkForward(40, 44, 30, 10),
    DashRight(45, 79, 30, 0),
    WalkBack(80, 84, 30, 10),
    DashLeft(85, 99, 30, 0),
};
// Rolls 45 to 79 name plan 9 directly, which is the forward dash on either side; DashRight would
// become a back dash for a fighter facing left.
constexpr PlanBand kBothGroundedFar[] = {
    Jump(0, 4, 4),
    Jump(5, 9, 7),
    Jump(10, 14, 5),
    Jump(15, 17, 8),
    Jump(18, 24, 3),
    Jump(25, 29, 6),
    WalkForward(30, 44, 30, 30),
    Plan(45, 79, 9, 30, 60),
    WalkBack(80, 82, 30, 15, kRoomBehind),
    DashLeft(83, 89, 30, 0, kRoomBehind),
};

// ---- Grounded, the opponent in the air ----

constexpr PlanBand kOpponentAirborneClose[] = {
    Jump(0, 6, 4, DYAbove(100)),
    Jump(7, 10, 7, DYAtLeast(200)),
    Jump(11, 18, 5, DYAbove(100)),
    Jump(19, 24, 8, DYAtLeast(200)),
    DashRight(25, 49, 30, 15, DYAtLeast(250, PlanPlace::kCornered)),
    WalkBack(50, 69, 30, 15),
    DashLeft(70, 74, 30, 0),
};
// Roll 50 lies in two bands. The earlier dash wins when its condition holds, otherwise the search
// goes on and the walk back takes it, so the order of these rows matters.
constexpr PlanBand kOpponentAirborneNear[] = {
    Jump(0, 6, 4),
    Jump(7, 10, 7, DYAtLeast(200)),
    Jump(11, 18, 5),
    Jump(19, 24, 8, DYAtLeast(200)),
    DashRight(35, 50, 30, 15, DYAtLeast(400, PlanPlace::kCornered)),
    WalkBack(50, 69, 30, 15),
    DashLeft(70, 74, 30, 0),
};
constexpr PlanBand kOpponentAirborneMiddle[] = {
    Jump(0, 6, 4),
    Jump(7, 12, 7),
    Jump(13, 20, 5),
    Jump(21, 30, 8),
    Jump(40, 49, 3, kCornered),
    Jump(50, 59, 6, kCornered),
    WalkForward(60, 64, 30, 10),
    DashRight(65, 79, 30, 20),
    WalkBack(80, 89, 40, 10),
    DashLeft(90, 99, 10, 0),
};
constexpr PlanBand kOpponentAirborneFar[] = {
    Jump(0, 9, 4),
    Jump(10, 19, 7),
    Jump(20, 24, 5),
    Jump(25, 29, 8),
    Jump(30, 39, 3),
    Jump(40, 49, 6),
    WalkForward(50, 54, 30, 15),
    DashRight(55, 95, 30, 45),
};

// ---- In the air, the opponent grounded ----

constexpr PlanBand kSelfAirborneClose[] = {
    DashRight(0, 29, 30, 15, DYAbove(200, PlanPlace::kCornered)),
    Plan(30, 44, 11, 30, 15, kCornered),
    DashLeft(45, 59, 30, 0, DYAbove(150)),
};
constexpr PlanBand kSelfAirborneNear[] = {
    DashRight(0, 29, 30, 0, DYAbove(100, PlanPlace::kCornered)),
    Plan(30, 44, 11, 30, 15, kCornered),
    DashRight(45, 54, 30, 20),
    DashLeft(55, 64, 30, 0),
};
constexpr PlanBand kSelfAirborneMiddle[] = {
    DashRight(0, 9, 15, 15),  Plan(10, 19, 11, 30, 30), Plan(20, 24, 12, 30, 20),
    DashRight(45, 54, 30, 0), DashLeft(55, 64, 20, 15),
};
constexpr PlanBand kSelfAirborneFar[] = {
    DashRight(0, 34, 30, 20),
    DashLeft(35, 39, 30, 10),
};

// ---- Both in the air ----

constexpr PlanBand kBothAirborneClose[] = {
    DashLeft(0, 5, 30, 0),
    Plan(6, 9, 12, 30, 15, HighOpponentHigher),
    Plan(10, 14, 11, 30, 15, HighOpponentHigher),
    DashRight(15, 24, 30, 0, HighOpponentHigher),
    Plan(25, 27, 17, 20, 5, HighOpponentLower),
    Plan(28, 31, 16, 20, 5, HighOpponentLower),
    Plan(32, 35, 18, 20, 5, HighOpponentLower),
    DashLeft(36, 39, 30, 0, HighOpponentLower),
};
constexpr PlanBand kBothAirborneNear[] = {
    Plan(0, 14, 11, 30, 15, CorneredOpponentLower),
    DashRight(15, 29, 30, 0, DYAbove(150, PlanPlace::kCornered)),
    DashRight(30, 34, 30, 0),
    DashLeft(35, 44, 30, 0),
    Plan(45, 47, 17, 20, 5),
    Plan(48, 50, 16, 20, 5),
    Plan(51, 54, 18, 20, 5),
};
constexpr PlanBand kBothAirborneMiddle[] = {
    DashRight(0, 4, 30, 0),  DashLeft(5, 9, 30, 0),   Plan(45, 47, 17, 20, 5),
    Plan(48, 50, 16, 20, 5), Plan(51, 54, 18, 20, 5),
};
// Only rolls 0 to 5 start a plan; the other 94 of 100 rest, for up to 29 frames by this row's
// range.
constexpr PlanBand kBothAirborneFar[] = {
    DashRight(0, 3, 30, 0),
    DashLeft(4, 5, 30, 0),
};

// [situation][distance]
const PlanRow kPlanRows[4][4] = {
    {{kBothGroundedClose, 10}, {kBothGroundedNear, 10}, {kBothGroundedMiddle, 10}, {kBothGroundedFar, 10}},
    {{kOpponentAirborneClose, 10},
     {kOpponentAirborneNear, 10},
     {kOpponentAirborneMiddle, 10},
     {kOpponentAirborneFar, 10}},
    {{kSelfAirborneClose, 60}, {kSelfAirborneNear, 40}, {kSelfAirborneMiddle, 10}, {kSelfAirborneFar, 10}},
    {{kBothAirborneClose, 60}, {kBothAirborneNear, 60}, {kBothAirborneMiddle, 40}, {kBothAirborneFar, 30}},
};

// ---- Running a plan ----

constexpr int16_t kPlanNone = 0;
constexpr int16_t kPlanDashIn = 100;
constexpr int16_t kActionDashForward = 200;
constexpr int16_t kActionDashBack = 201;
constexpr int16_t kActionAirDashForward = 202;
constexpr int16_t kActionAirDashBack = 203;
constexpr int16_t kActionFlight = 214;
constexpr int32_t kDashInReach = 220;

constexpr uint32_t kDashRightCommand = 0x1;
constexpr uint32_t kDashLeftCommand = 0x2;
constexpr uint32_t kHighJumpCommands[3] = {0x10, 0x4, 0x8};  // plans 6, 7, 8

// dY is an absolute distance, so minDY alone accepts an opponent above or below; the height test
// is what picks the side.
bool Holds(const Frame& frame, const PlanCondition& when) {
    if (when.place == PlanPlace::kCornered && !frame.cornered)
        return false;
    if (when.place == PlanPlace::kRoomBehind && frame.cornered)
        return false;
    if (frame.dY < when.minDY)
        return false;
    if (when.height == PlanHeight::kOpponentHigher && !frame.opponentHigher)
        return false;
    if (when.height == PlanHeight::kOpponentLower && !frame.opponentLower)
        return false;
    return true;
}

// Walk plans 1 and 2 are fixed screen directions, while dash plans 9 and 10 are relative to the
// facing, so the two kinds convert differently. A fighter facing left turns kWalkForward into 2,
// which holds the stick at -1, and kDashRight into 10, the back dash, which DashCommand then sends
// as a dash to the right.
int16_t PlanOf(const Frame& frame, const PlanBand& band) {
    const bool facingRight = frame.self.direction == 1;
    switch (band.move) {
        case PlanMove::kWalkForward:
            return facingRight ? 1 : 2;
        case PlanMove::kWalkBack:
            return facingRight ? 2 : 1;
        case PlanMove::kDashRight:
            return facingRight ? 9 : 10;
        case PlanMove::kDashLeft:
            return facingRight ? 10 : 9;
        case PlanMove::kPlan:
            break;
    }
    return band.plan;
}

void ChoosePlan(Frame& frame, PlanRowChooser chooseRow) {
    // Drawn before the row is looked up, so a chooser that returns null still costs one draw; plan
    // and timer then stay as they are and the next call without a plan tries again.
    const int32_t roll = R(100);
    frame.Memory(kPlanRoll) = static_cast<int16_t>(roll);
    const PlanRow* row = chooseRow(frame);
    if (row == nullptr)
        return;
    for (const PlanBand& band : row->bands) {
        if (!In(roll, band.low, band.high) || !Holds(frame, band.when))
            continue;
        frame.Memory(kPlan) = PlanOf(frame, band);
        // A band without a range leaves the timer at 0 or below, where it was when the choice
        // began; plans 3 to 8 can do without one because they end by height.
        if (band.timerRange != 0)
            frame.Memory(kPlanTimer) = static_cast<int16_t>(R(static_cast<uint32_t>(band.timerRange)) + band.timerBase);
        return;
    }
    // No band matched: the plan stays 0 and only a pause is set. A range of 10 gives 0 to 9; a 9
    // is counted down before each look, so if nothing intervenes the next choice comes on the
    // ninth call after this one.
    frame.Memory(kPlanTimer) = static_cast<int16_t>(R(static_cast<uint32_t>(row->restRange)));
}

// Back to no plan with a pause; the first draw is made and thrown away.
void EndPlan(Frame& frame) {
    frame.Memory(kPlan) = kPlanNone;
    // The result is unused, but the draw moves the shared generator; removing it would shift the
    // draws that follow.
    R(100);
    frame.Memory(kPlanTimer) = static_cast<int16_t>(R(60));
}

void EndPlanWhenTimedOut(Frame& frame) {
    if (frame.Memory(kPlanTimer) > 0)
        return;
    EndPlan(frame);
}

// Jump plans do not end by the timer: they repeat their input until a call finds the fighter above
// the ground, and that last call has already written its input.
void EndJumpWhenAirborne(Frame& frame) {
    if (frame.self.y <= 0.0f)
        return;
    EndPlan(frame);
}

// The dashes and flights last while the fighter is in the move they asked for.
void EndUnlessIn(Frame& frame, int16_t action, int16_t otherAction) {
    if (frame.self.action != action && frame.self.action != otherAction) {
        // Leaving the move early draws nothing and keeps the timer, so the frames left over become
        // the pause before the next choice.
        frame.Memory(kPlan) = kPlanNone;
        return;
    }
    EndPlanWhenTimedOut(frame);
}

uint32_t DashCommand(const Frame& frame, bool forward) {
    const bool right = (frame.self.direction == 1) == forward;
    return right ? kDashRightCommand : kDashLeftCommand;
}

}  // namespace

PlanSituation SituationOf(const Frame& frame) {
    if (frame.grounded)
        return frame.opponentGrounded ? PlanSituation::kBothGrounded : PlanSituation::kOpponentAirborne;
    return frame.opponentGrounded ? PlanSituation::kSelfAirborne : PlanSituation::kBothAirborne;
}

// The enum values index the table directly, so their order must match kPlanRows: situation first,
// then distance.
const PlanRow& PlanRowFor(PlanSituation situation, PlanDistance distance) {
    return kPlanRows[static_cast<int>(situation)][static_cast<int>(distance)];
}

// PlanRowFor never returns this row; a rules chooser has to name it itself to use it in place of
// the usual middle row.
const PlanRow kBothGroundedMiddleRowB = {kBothGroundedMiddleB, 10};

void RunMovementPlan(Frame& frame, const PlayerRules& rules) {
    CharacterEx& self = frame.self;
    const int16_t plan = frame.Memory(kPlan);
    switch (plan) {
        case kPlanNone:
            if (frame.Memory(kPlanTimer) > 0)
                return;
            // Choosing is this call's work for no plan; the chosen plan writes its input from the
            // next call on, as each plan's row is the frame of that plan.
            ChoosePlan(frame, rules.chooseRow);
            return;
        case 1:
        case 2:
            self.stickX = plan == 1 ? 1 : -1;
            if (frame.Memory(kPlanTimer) > 0)
                return;
            frame.Memory(kPlan) = kPlanNone;
            // Draws 0 to 10, 11 in 100, add a pause of 0 to 59; otherwise the timer stays spent
            // and the next call can choose again at once.
            if (R(100) <= 10)
                frame.Memory(kPlanTimer) = static_cast<int16_t>(R(60));
            return;
        case 3:
            frame.SetStick(StickX::kForward, StickY::kUp);
            EndJumpWhenAirborne(frame);
            return;
        case 4:
            frame.SetStick(StickX::kNeutral, StickY::kUp);
            EndJumpWhenAirborne(frame);
            return;
        case 5:
            self.stickX = 1;
            self.stickY = -1;
            EndJumpWhenAirborne(frame);
            return;
        case 6:
        case 7:
        case 8:
            self.movementCommands = kHighJumpCommands[plan - 6];
            EndJumpWhenAirborne(frame);
            return;
        case 9:
            frame.SetStick(StickX::kForward, StickY::kLevel);
            self.movementCommands = DashCommand(frame, true);
            EndUnlessIn(frame, kActionDashForward, kActionAirDashForward);
            return;
        case 10:
            frame.SetStick(StickX::kBack, rules.backDashStickY);
            self.movementCommands = DashCommand(frame, false);
            EndUnlessIn(frame, kActionDashBack, kActionAirDashBack);
            return;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18: {
            // Flights: the stick of each plan, with D held.
            static constexpr StickX kFlightX[8] = {StickX::kForward, StickX::kNeutral, StickX::kBack,
                                                   StickX::kForward, StickX::kBack,    StickX::kForward,
                                                   StickX::kNeutral, StickX::kBack};
            static constexpr StickY kFlightY[8] = {StickY::kUp,    StickY::kUp,   StickY::kUp,   StickY::kLevel,
                                                   StickY::kLevel, StickY::kDown, StickY::kDown, StickY::kDown};
            // The tables start at plan 11: plan 16 reads index 5, forward and down.
            frame.SetStick(kFlightX[plan - 11], kFlightY[plan - 11]);
            self.buttons[kD] = 1;
            EndUnlessIn(frame, kActionFlight, kActionFlight);
            return;
        }
        case kPlanDashIn:
            frame.SetStick(StickX::kForward, StickY::kLevel);
            self.movementCommands = DashCommand(frame, true);
            // Clears what the neutral game or a follow-up pressed on A to D in this call, so only
            // the dash's own A can remain of the four; the card button and specialCommands pass
            // through.
            for (int button = kA; button <= kD; ++button)
                self.buttons[button] = 0;
            // The attack needs the ground dash to be under way already and dX at 219 or less; the
            // air dash, 202, does not count.
            if (frame.Memory(kPlanTimer) > 0 && self.action == kActionDashForward && frame.dX < kDashInReach)
                self.buttons[kA] = 2;
            EndPlanWhenTimedOut(frame);
            return;
        default:
            // A plan the players never choose (the fighter's own routine may leave one): it
            // writes nothing and lasts until a hurt action clears it.
            return;
    }
}

}  // namespace computer_player
