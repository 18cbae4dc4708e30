#pragma once

#include <cstdint>

#include "fighter/character_ex.h"

// What the two shared computer players have in common: the quantities one call looks at, the
// prologue, the follow-up roll and the ways they write input. Every draw goes through R and is
// made in the order the decision rules list it: replays and network peers rebuild the computer's
// input from the shared generator, so one draw more or less puts them out of step.
namespace computer_player {

// The players' memory in fighterCounters.
enum Counter : int {
    kFollowUpRoll = 0,  // drawn once per connecting attack; 0 while the attack has not connected
    kPlan = 1,          // the movement plan; 0 none
    kPlanTimer = 2,     // frames left of the plan or of the pause before the next one
    kPlanRoll = 3,      // the last roll of the plan choice (kept, never read)
    kSpareRoll = 4,     // drawn whenever it is 0 in the neutral game (kept, never read)
    kFrameRoll = 5,     // drawn every frame; some moves need it to be within the spirit
};

enum Button : int { kA = 0, kB = 1, kC = 2, kD = 3, kCardButton = 5 };
enum class StickX { kNeutral, kForward, kBack };
// Aim, Aim20 and Aim50 hold the stick down when the opponent lies 30, 20 or 50 degrees or more
// below the facing. Unchanged is a row that names the stick's x alone: its y stays as it was, since
// a row writes only the inputs it names and the stick is not cleared between frames.
enum class StickY { kLevel, kDown, kUp, kAim, kAim20, kAim50, kUnchanged };

// Motion-command bits the players send.
inline constexpr uint32_t k236B = 0x2;
inline constexpr uint32_t k214B = 0x20;
inline constexpr uint32_t k214C = 0x40;
inline constexpr uint32_t k623B = 0x200;
inline constexpr uint32_t k623C = 0x400;
inline constexpr uint32_t k421B = 0x2000;
inline constexpr uint32_t k421C = 0x4000;
inline constexpr uint32_t k2N2B = 0x20000000;

// One draw of the shared generator: 0 .. n - 1 as a signed number.
int32_t R(uint32_t n);

inline bool In(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

// One call of a computer player: the situation, computed once at its start, and the output.
class Frame {
public:
    explicit Frame(CharacterEx& fighter);

    // The prologue: clears the commands and buttons, counts the plan timer down, cancels plans
    // in hurt actions (with the hurt button mash), clears the rolls below the attacks and draws
    // the frame roll. False when the call ends there (no living opponent).
    bool RunPrologue();
    // The follow-up roll of an attack action: 0 while hitResult is 0; drawn once (R(range)) when
    // the attack has connected (not on a clash); kept while the connection lasts.
    int32_t UpdateFollowUpRoll(uint32_t range = 100);
    // True when this frame's UpdateFollowUpRoll draws the roll.
    bool FollowUpRollDue() const {
        return self.hitResult != 0 && self.hitResult != 3 && self.fighterCounters[kFollowUpRoll] == 0;
    }
    // The dash's roll, set once per dash (a far dash rolls it); true when the dash may attack.
    bool DashMayAttack();
    // The neutral game's opening: the spare roll when it is 0; then true when it goes on (the
    // fighter faces an opponent who is not lying down).
    bool OpenNeutralGame();

    int16_t& Memory(Counter counter) { return self.fighterCounters[counter]; }
    int32_t Spirit() const { return self.spirit; }
    bool FrameRollWithinSpirit() const { return self.fighterCounters[kFrameRoll] <= self.spirit; }
    bool HasCard() const { return self.cardsInHand > 0 && !self.hand.empty(); }
    // The id of the hand's first card; -1 without a card.
    int32_t FrontCard() const { return HasCard() ? self.hand.front().id : -1; }
    bool FrontCardIs(int32_t id) const { return FrontCard() == id; }
    int32_t Action() const { return self.action; }
    int32_t OpponentAction() const { return opponent != nullptr ? opponent->action : 0; }
    float OpponentY() const { return opponent != nullptr ? opponent->y : 0.0f; }

    // A button held at count (2 fires it, 1 is a first-frame press) with the stick set.
    void Press(Button button, StickX stickX, StickY stickY, int32_t count = 2);
    // A button alone; the stick keeps what it had.
    void Press(Button button) { self.buttons[button] = 2; }
    void Special(uint32_t bits) { self.specialCommands = bits; }
    void SetStick(StickX stickX, StickY stickY);
    // The dash-in plan the neutral game starts: it runs from this very call.
    void StartDashIn();

    CharacterEx& self;
    const Character* opponent;
    int32_t dX = 0;
    int32_t dY = 0;
    bool grounded = false;
    bool opponentGrounded = false;
    bool facingOpponent = false;
    bool cornered = false;  // the wall behind is near
    bool opponentHigher = false;
    bool opponentLower = false;
    int32_t angle = 0;  // toward the opponent in the facing, truncated degrees
};

struct PlanRow;

// What tells the two players apart: their follow-up rows, neutral game and plan distances.
struct PlayerRules {
    void (*dashFollowUp)(Frame& frame);  // once the dash may attack
    bool (*hasFollowUps)(int32_t action);
    void (*attackFollowUp)(Frame& frame);
    void (*neutralGame)(Frame& frame);  // once it goes on
    const PlanRow* (*chooseRow)(const Frame& frame);
    // What the back dash plan writes to the stick's y: level in the shared players' table, the
    // y left alone where a fighter's own table names the stick's x alone for it.
    StickY backDashStickY = StickY::kLevel;
};

// One call: the prologue, the follow-ups of the action, the neutral game while no plan runs and
// the movement plan, in this order (a later stage's input wins).
void RunComputerPlayer(CharacterEx& fighter, const PlayerRules& rules);

}  // namespace computer_player
