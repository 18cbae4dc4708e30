/*
 * Turns one fighter's situation into one frame of computer input. Each call builds a fresh Frame
 * that measures the opponent, while the plan, its timer and the rolls survive between calls in the
 * fighter's fighterCounters. RunComputerPlayer needs the prologue first, since it clears the
 * buttons and commands that later stages write; the rules' callbacks and the movement plan then
 * write over one another. A callback may start a plan, which the movement stage runs in the same
 * call.
 */
#include "fighter/ai/computer_player_frame.h"

#include <cstdlib>
#include <limits>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/ai/movement_plans.h"

namespace computer_player {

namespace {

constexpr int32_t kHurtMashChance = 10;  // of 100, inclusive
constexpr int32_t kCorneredLeft = 240;
constexpr int32_t kCorneredRight = 1040;

}  // namespace

int32_t R(uint32_t n) {
    return static_cast<int32_t>(RandomInt(n));
}

Frame::Frame(CharacterEx& fighter) : self(fighter), opponent(fighter.Opponent()) {
    grounded = self.y == 0.0f;
    // Both limits are strict and concern only the wall behind: facing right at x 239 is cornered,
    // at 240 it is not.
    cornered = (self.direction == 1 && self.x < static_cast<float>(kCorneredLeft)) ||
               (self.direction == -1 && self.x > static_cast<float>(kCorneredRight));
    if (opponent == nullptr)
        return;
    dX = std::abs(static_cast<int32_t>(opponent->x - self.x));
    dY = std::abs(static_cast<int32_t>(opponent->y - self.y));
    opponentGrounded = opponent->y == 0.0f;
    facingOpponent = (opponent->x < self.x && self.direction == -1) || (opponent->x > self.x && self.direction == 1);
    opponentHigher = opponent->y > self.y;
    opponentLower = opponent->y < self.y;
    // The x difference is multiplied by the facing, so an opponent in front counts as positive on
    // either side: 100 ahead and 100 below gives about -45, which satisfies kAim and kAim20 but
    // not kAim50.
    angle = static_cast<int32_t>(
        Atan2Deg(opponent->y - self.y, static_cast<float>(self.direction) * (opponent->x - self.x)));
}

bool Frame::RunPrologue() {
    // 1.
    self.movementCommands = 0;
    self.specialCommands = 0;
    // 2. Mend: held at the floor of its range rather than wrapping: a plan that never ends by
    // itself (a jump that cannot leave the ground, a long stay in a distance with no plan) must
    // not wrap into a pause of 32,767 frames.
    int16_t& timer = Memory(kPlanTimer);
    if (timer > std::numeric_limits<int16_t>::min())
        --timer;
    // 3.
    for (int32_t& button : self.buttons)
        button = 0;
    // 4.
    if (self.IsInHurtAction()) {
        Memory(kSpareRoll) = 0;
        Memory(kPlanRoll) = 0;
        Memory(kPlan) = 0;
        Memory(kPlanTimer) = 0;
        Memory(kFollowUpRoll) = 0;
        if (static_cast<int32_t>(RandomU32() % 100u) <= kHurtMashChance) {
            self.buttons[kA] = 1;
            self.stickX = R(3) - 1;
        }
    }
    // 5.
    if (self.action < 200) {
        // Dropping below 200 also resets the dash's roll, so the next dash decides afresh.
        Memory(kSpareRoll) = 0;
        Memory(kFollowUpRoll) = 0;
    }
    // 6.
    Memory(kFrameRoll) = static_cast<int16_t>(R(1000));
    // 7. Without an opponent there is nobody to play against either.
    return opponent != nullptr && opponent->life > 0;
}

int32_t Frame::UpdateFollowUpRoll(uint32_t range) {
    // 0 doubles as the mark for not drawn, so a draw that yields 0 is repeated on the next update
    // while the attack still connects.
    int16_t& roll = Memory(kFollowUpRoll);
    if (self.hitResult == 0)
        roll = 0;
    else if (FollowUpRollDue())
        roll = static_cast<int16_t>(R(range));
    return roll;
}

bool Frame::DashMayAttack() {
    int16_t& roll = Memory(kFollowUpRoll);
    if (roll == 0) {
        roll = 100;
        // A near dash keeps 100 and passes. From 700 on the roll is 1 to 100 and passes from 50
        // up, 51 in 100; the added 1 keeps it from reading as unset.
        if (dX >= 700)
            roll = static_cast<int16_t>(R(100) + 1);
    }
    return facingOpponent && roll > 49;
}

bool Frame::OpenNeutralGame() {
    if (Memory(kSpareRoll) == 0)
        Memory(kSpareRoll) = static_cast<int16_t>(R(100));
    const int32_t opponentAction = OpponentAction();
    return facingOpponent && (opponentAction < 96 || opponentAction > 139);
}

void Frame::SetStick(StickX stickX, StickY stickY) {
    switch (stickX) {
        case StickX::kNeutral:
            self.stickX = 0;
            break;
        case StickX::kForward:
            self.stickX = self.direction;
            break;
        case StickX::kBack:
            self.stickX = -self.direction;
            break;
    }
    switch (stickY) {
        case StickY::kLevel:
            self.stickY = 0;
            break;
        case StickY::kDown:
            self.stickY = 1;
            break;
        case StickY::kUp:
            self.stickY = -1;
            break;
        case StickY::kAim:
            self.stickY = angle <= -30 ? 1 : 0;
            break;
        case StickY::kAim20:
            self.stickY = angle <= -20 ? 1 : 0;
            break;
        case StickY::kAim50:
            self.stickY = angle <= -50 ? 1 : 0;
            break;
        case StickY::kUnchanged:
            break;
    }
}

void Frame::Press(Button button, StickX stickX, StickY stickY, int32_t count) {
    self.buttons[button] = count;
    SetStick(stickX, stickY);
}

void Frame::StartDashIn() {
    Memory(kPlan) = 100;
    Memory(kPlanTimer) = static_cast<int16_t>(R(20) + 10);
}

void RunComputerPlayer(CharacterEx& fighter, const PlayerRules& rules) {
    Frame frame(fighter);
    if (!frame.RunPrologue())
        return;
    if (frame.Action() == 200) {
        if (frame.DashMayAttack())
            rules.dashFollowUp(frame);
    } else if (rules.hasFollowUps(frame.Action())) {
        rules.attackFollowUp(frame);
    }
    // The timer is not asked, so the neutral game also runs in the pause between plans. It must
    // come before the movement plan for a plan it starts to act in this call.
    if (frame.Memory(kPlan) == 0 && frame.OpenNeutralGame())
        rules.neutralGame(frame);
    RunMovementPlan(frame, rules);
}

}  // namespace computer_player
