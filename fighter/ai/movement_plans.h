#pragma once

#include <cstdint>
#include <span>

#include "fighter/ai/computer_player_frame.h"

// The movement plans both computer players keep for a number of frames (walks, jumps, dashes,
// flights and the dash-in attack), and the tables from which a new plan is chosen.
namespace computer_player {

enum class PlanPlace : uint8_t { kAnywhere, kCornered, kRoomBehind };
enum class PlanHeight : uint8_t { kAny, kOpponentHigher, kOpponentLower };

// What else a band of a plan table needs besides its roll.
struct PlanCondition {
    PlanPlace place = PlanPlace::kAnywhere;
    int16_t minDY = 0;  // dY at least this
    PlanHeight height = PlanHeight::kAny;
};

// Where a band leads. The walks are toward or away from the facing; the dashes toward
// increasing (right) or decreasing (left) x, whatever the facing.
enum class PlanMove : uint8_t { kPlan, kWalkForward, kWalkBack, kDashRight, kDashLeft };

struct PlanBand {
    int8_t low;  // the plan roll, inclusive
    int8_t high;
    PlanCondition when;
    PlanMove move;
    int8_t plan = 0;        // for PlanMove::kPlan
    int8_t timerRange = 0;  // timer = R(timerRange) + timerBase; 0 keeps the timer (the jumps)
    int8_t timerBase = 0;
};

// The bands of one situation and distance, tested in order; when none matches, no plan and a
// rest of R(restRange) frames.
struct PlanRow {
    std::span<const PlanBand> bands;
    int8_t restRange;
};

// ---- Builders of the plan tables (a fighter with a player of its own writes its rows with them) ----

inline constexpr PlanCondition kAlways{};
inline constexpr PlanCondition kCornered{PlanPlace::kCornered};
inline constexpr PlanCondition kRoomBehind{PlanPlace::kRoomBehind};
constexpr PlanCondition DYAtLeast(int16_t dY, PlanPlace place = PlanPlace::kAnywhere) {
    return {place, dY};
}
constexpr PlanCondition DYAbove(int16_t dY, PlanPlace place = PlanPlace::kAnywhere) {
    return {place, static_cast<int16_t>(dY + 1)};
}
inline constexpr PlanCondition CorneredOpponentLower{PlanPlace::kCornered, 0, PlanHeight::kOpponentLower};
inline constexpr PlanCondition HighOpponentHigher{PlanPlace::kAnywhere, 321, PlanHeight::kOpponentHigher};  // dY > 320
inline constexpr PlanCondition HighOpponentLower{PlanPlace::kAnywhere, 321, PlanHeight::kOpponentLower};

// The jumps keep the timer and end once in the air.
constexpr PlanBand Jump(int8_t low, int8_t high, int8_t plan, PlanCondition when = kAlways) {
    return {low, high, when, PlanMove::kPlan, plan};
}
constexpr PlanBand Plan(int8_t low, int8_t high, int8_t plan, int8_t range, int8_t base, PlanCondition when = kAlways) {
    return {low, high, when, PlanMove::kPlan, plan, range, base};
}
constexpr PlanBand WalkForward(int8_t low, int8_t high, int8_t range, int8_t base, PlanCondition when = kAlways) {
    return {low, high, when, PlanMove::kWalkForward, 0, range, base};
}
constexpr PlanBand WalkBack(int8_t low, int8_t high, int8_t range, int8_t base, PlanCondition when = kAlways) {
    return {low, high, when, PlanMove::kWalkBack, 0, range, base};
}
constexpr PlanBand DashRight(int8_t low, int8_t high, int8_t range, int8_t base, PlanCondition when = kAlways) {
    return {low, high, when, PlanMove::kDashRight, 0, range, base};
}
constexpr PlanBand DashLeft(int8_t low, int8_t high, int8_t range, int8_t base, PlanCondition when = kAlways) {
    return {low, high, when, PlanMove::kDashLeft, 0, range, base};
}

enum class PlanSituation : uint8_t { kBothGrounded, kOpponentAirborne, kSelfAirborne, kBothAirborne };
// The distance columns of a situation, near to far.
enum class PlanDistance : uint8_t { kClose, kNear, kMiddle, kFar };

PlanSituation SituationOf(const Frame& frame);
// Computer player A's rows (computer player B reaches them through distances of its own).
const PlanRow& PlanRowFor(PlanSituation situation, PlanDistance distance);
// Computer player B's own row for both fighters grounded at a middle distance.
extern const PlanRow kBothGroundedMiddleRowB;

// The row a new plan is chosen from; null when none is chosen at this distance.
using PlanRowChooser = const PlanRow* (*)(const Frame& frame);

// The last stage of every call: runs the current plan, ends it, or chooses a new one.
void RunMovementPlan(Frame& frame, const PlayerRules& rules);

}  // namespace computer_player
