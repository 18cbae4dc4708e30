// Vantor's own computer player, the frame of every call and the follow-ups: what it presses while
// its dash, a normal or a shot runs. It writes the same input fields a human's device fills and
// leaves the moves to HandleInput. Every draw comes from the shared generator in the order of the
// rules, so a replay or a network peer rebuilds the same input.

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

constexpr int16_t kActionDash = 200;
constexpr int32_t kHitConnected = 1;

// ---- The dash ----

void DashFollowUp(Frame& f) {
    const int32_t dx = f.dX;
    const int32_t dy = f.dY;
    // The order of the tests fixes how many draws leave the shared generator. dy < 50 comes after
    // the first draw, so a draw is spent below dx 220 even when dy rules the press out. At dx 210
    // a failed first test can draw again for the third, at dx 300 one draw is made if dy is below
    // 150, and at dx 380 none. Moving a test would shift the draws that follow.
    if (dx < 220 && R(1000) < 85 && dy < 50)
        f.Press(kA, kForward, kLevel);
    else if (dx >= 400 && dx <= 600 && dy < 80 && R(1000) < 50)
        f.Press(kB, kForward, kLevel);
    else if (dx >= 200 && dx <= 350 && dy < 150 && R(1000) < 50)
        f.Press(kC, kForward, kLevel);
}

// ---- The normals and shots: one row of rules per move, keyed by the move's roll ----

enum class Output : uint8_t {
    kANeutral,
    kAForward,
    kADown,
    kATapForward,  // buttonA held one frame
    kBNeutral,
    kBDown,
    kBAimed30,
    kBAimed20,
    kCNeutral,
    kCDown,
    kSpecial236B,
    kSpecial214B,
    kSpecial214C,
    kSpecial623B,
    kSpecial421B,
    kSpecial421C,
    kCard,
};

// What a rule needs besides its roll range and spirit.
enum class Need : uint8_t {
    kNothing,
    kOpponentOnFloor,
    kOpponentHigher,
    kNotConnected,         // hitResult other than 1
    kDYBelow150,
    kDYBelow100,
    kRisingFinisher,       // 623B: the rising skill unlearned, a connected hit, the wall ahead
    kSecondSlotUnblocked,  // 214C: its skill learned, hitResult other than 1
    // The head-card tests of the card rules.
    kCardRuleP,
    kCardRuleQ,
    kCard200Or201Or208,
    kCard214Connected,
    kCard208,
    kCard200Or201Or209Close,
    kCard200Or201,
    kCard200Or208,
};

struct Rule {
    int8_t low;  // the roll, both ends included
    int8_t high;
    int16_t spirit;  // at least
    Need need;
    Output output;
};

constexpr Rule Roll(int8_t low, int8_t high, Output output, int16_t spirit = 0, Need need = Need::kNothing) {
    return {low, high, spirit, need, output};
}
constexpr Rule Card(int8_t low, int8_t high, Need need) {
    return {low, high, 0, need, Output::kCard};
}

using enum Output;
using enum Need;

// Rolls 0 to 9 match nothing, so no button is pressed here; 10 to 90 press A in place and 91 to
// 100 add forward.
constexpr Rule k300[] = {Roll(10, 90, kANeutral), Roll(91, 100, kAForward)};
// Neighbouring ranges share their end, and the earlier rule gets the first say: roll 65 is forward
// with A, and roll 80 is the plain B, not the one with down.
constexpr Rule k301[] = {Roll(30, 65, kAForward), Roll(65, 80, kBNeutral, 400),
                         Roll(80, 95, kBDown, 400, kOpponentOnFloor)};
// The broad 623B range lies over the narrow rules after it, so their order matters. Roll 63 with a
// connected hit, the wall ahead and that skill unlearned gives 623B from 200 spirit up; otherwise
// it falls through to down with B if the opponent is on the floor. Rolls 51 to 59 give nothing,
// and 96 to 100 leave just the card.
constexpr Rule k302[] = {
    Roll(0, 30, kBNeutral, 300),
    Roll(30, 50, kCNeutral, 400),
    Roll(60, 95, kSpecial623B, 200, kRisingFinisher),
    Roll(60, 65, kBDown, 200, kOpponentOnFloor),
    Roll(65, 75, kSpecial236B, 400),
    Roll(75, 76, kSpecial421B, 400),
    Roll(77, 78, kSpecial421C, 400),
    Roll(79, 81, kSpecial214B, 400, kNotConnected),
    Roll(82, 84, kSpecial214C, 400, kSecondSlotUnblocked),
    Card(95, 100, kCardRuleP),
};
constexpr Rule k303[] = {Roll(30, 65, kAForward), Roll(65, 80, kBNeutral, 400),
                         Roll(80, 95, kBDown, 400, kOpponentOnFloor), Card(95, 100, kCardRuleQ)};
constexpr Rule k304[] = {Roll(65, 75, kSpecial236B, 400), Roll(75, 80, kSpecial421B, 400),
                         Roll(80, 85, kSpecial421C, 400), Card(95, 100, kCard200Or201Or208)};
// The card range begins at 85 here, not at 95: roll 85 gives 421C from 400 spirit up, and below
// that the card may still be played.
constexpr Rule k305[] = {Roll(65, 75, kSpecial236B, 400), Roll(75, 80, kSpecial421B, 400),
                         Roll(80, 85, kSpecial421C, 400), Card(85, 100, kCard214Connected)};
constexpr Rule k306[] = {Roll(0, 15, kATapForward, 0, kOpponentHigher),
                         Roll(15, 25, kBAimed30, 300),
                         Roll(25, 30, kSpecial236B, 400),
                         Roll(30, 40, kSpecial421B, 400),
                         Roll(40, 45, kSpecial421C, 400),
                         Card(95, 100, kCard208)};
constexpr Rule k307[] = {Roll(0, 30, kBAimed30, 300), Roll(35, 40, kSpecial236B, 400), Roll(40, 42, kSpecial421B, 400),
                         Roll(42, 44, kSpecial421C, 400), Card(95, 100, kCard208)};
constexpr Rule k308[] = {Roll(0, 25, kBAimed20, 300), Roll(25, 35, kCDown, 300), Roll(40, 45, kSpecial421B, 400),
                         Roll(45, 50, kSpecial421C, 400)};
constexpr Rule k320[] = {Roll(0, 90, kANeutral)};
constexpr Rule k321[] = {Roll(0, 50, kANeutral), Roll(50, 75, kAForward), Roll(75, 80, kANeutral, 400),
                         Roll(80, 85, kADown, 400, kOpponentOnFloor)};
constexpr Rule k400[] = {Roll(0, 10, kCDown, 400), Roll(10, 20, kSpecial236B, 400), Roll(20, 25, kSpecial421B, 400),
                         Roll(25, 30, kSpecial421C, 400), Card(95, 100, kCard200Or201Or209Close)};
constexpr Rule k402[] = {Roll(0, 10, kCDown, 400), Roll(10, 20, kSpecial236B, 400), Roll(20, 25, kSpecial421B, 400),
                         Roll(25, 30, kSpecial421C, 400)};
// At roll 20 an opponent at a dY of 150 or more fails the 236B rule, and the next one, 421B, takes
// the same roll.
constexpr Rule k404[] = {Roll(0, 5, kCDown, 400),
                         Roll(5, 20, kSpecial236B, 400, kDYBelow150),
                         Roll(20, 25, kSpecial421B, 400),
                         Roll(25, 30, kSpecial421C, 400),
                         Roll(30, 32, kSpecial214B, 400, kDYBelow100),
                         Roll(32, 34, kSpecial214C, 400, kDYBelow100),
                         Card(95, 100, kCard200Or201)};
constexpr Rule k410[] = {Roll(0, 10, kSpecial236B, 400, kDYBelow150), Roll(10, 15, kSpecial421B, 400),
                         Roll(15, 20, kSpecial421C, 400), Card(95, 100, kCard200Or208)};
// Here and in the row of 416 the specials ask for 600 spirit, against 400 at most in the other
// rows. Rolls 16 to 19 match nothing.
constexpr Rule k414[] = {Roll(0, 15, kSpecial236B, 600, kDYBelow150), Roll(20, 25, kSpecial421B, 600),
                         Roll(25, 30, kSpecial421C, 600), Card(95, 100, kCard200Or208)};
constexpr Rule k416[] = {Roll(20, 25, kSpecial421B, 600), Roll(25, 30, kSpecial421C, 600)};

// The moves with follow-ups and their rows; an empty row for every other action.
std::span<const Rule> RowOf(int32_t action) {
    // The arrays have static storage, so a span returned from here stays valid. 401 shares the row
    // of 400, 405 and 406 that of 404, and 411 that of 410; an action such as 310 or 408 has none
    // and gets the empty span.
    switch (action) {
        case 300: return k300;
        case 301: return k301;
        case 302: return k302;
        case 303: return k303;
        case 304: return k304;
        case 305: return k305;
        case 306: return k306;
        case 307: return k307;
        case 308: return k308;
        case 320: return k320;
        case 321: return k321;
        case 400:
        case 401: return k400;
        case 402: return k402;
        case 404:
        case 405:
        case 406: return k404;
        case 410:
        case 411: return k410;
        case 414: return k414;
        case 416: return k416;
        default: return {};
    }
}

// Facing right beyond `right`, or facing left before `left`: the wall it faces is near.
bool WallAhead(const Frame& f, float right, float left) {
    // Looks at the wall in front, not the nearest one: with limits 880 and 300, x 900 passes
    // facing right but fails facing left. The limits themselves do not pass.
    return (f.self.direction == 1 && f.self.x > right) || (f.self.direction == -1 && f.self.x < left);
}

bool CardRuleP(const Frame& f) {
    switch (f.FrontCard()) {
        case 200:
        case 201:
        case 202:
        case 204:
        case 205:
        case 206:
        case 209:
        case 210:
        case 212:
            return true;
        case 214:
            return f.self.hitResult == kHitConnected && WallAhead(f, 980.0f, 200.0f);
        default:
            return false;
    }
}

bool CardRuleQ(const Frame& f) {
    switch (f.FrontCard()) {
        case 200:
        case 201:
            return true;
        // Stricter than in CardRuleP, where 209 needs neither a hit nor the wall.
        case 209:
            return f.self.hitResult == kHitConnected && WallAhead(f, 880.0f, 300.0f);
        case 214:
            return f.self.hitResult == kHitConnected && WallAhead(f, 980.0f, 200.0f);
        default:
            return false;
    }
}

bool NeedHolds(const Frame& f, Need need) {
    const CharacterEx& self = f.self;
    // The -1 matches none of the card numbers tested below, so having no card fails the card needs
    // without a check of its own.
    const int32_t card = f.FrontCard();  // -1 without a card
    switch (need) {
        case kNothing:
            return true;
        case kOpponentOnFloor:
            return f.opponentGrounded;
        case kOpponentHigher:
            return f.opponentHigher;
        case kNotConnected:
            return self.hitResult != kHitConnected;
        case kDYBelow150:
            return f.dY < 150;
        case kDYBelow100:
            return f.dY < 100;
        case kRisingFinisher:
            // Index 7 is the one the start rows of 565 and 566 use. Once that skill is learned
            // this rule is off, and the roll goes on to the later rules.
            return self.skillLevels[7] == 0 && self.hitResult == kHitConnected && WallAhead(f, 880.0f, 300.0f);
        case kSecondSlotUnblocked:
            return self.skillLevels[5] >= 1 && self.hitResult != kHitConnected;
        case kCardRuleP:
            return CardRuleP(f);
        case kCardRuleQ:
            return CardRuleQ(f);
        case kCard200Or201Or208:
            return card == 200 || card == 201 || card == 208;
        case kCard214Connected:
            return card == 214 && self.hitResult == kHitConnected;
        case kCard208:
            return card == 208;
        case kCard200Or201Or209Close:
            return card == 200 || card == 201 || (card == 209 && self.hitResult == kHitConnected && f.dX < 300);
        case kCard200Or201:
            return card == 200 || card == 201;
        case kCard200Or208:
            return card == 200 || card == 208;
    }
    // Each Need above returns, so this is reached by a value outside the enumeration; a new need
    // without a case would silently turn its rules off.
    return false;
}

void Write(Frame& f, Output output) {
    switch (output) {
        case kANeutral: return f.Press(kA, kNeutral, kLevel);
        case kAForward: return f.Press(kA, kForward, kLevel);
        case kADown: return f.Press(kA, kNeutral, kDown);
        case kATapForward: return f.Press(kA, kForward, kLevel, 1);
        case kBNeutral: return f.Press(kB, kNeutral, kLevel);
        case kBDown: return f.Press(kB, kNeutral, kDown);
        case kBAimed30: return f.Press(kB, kNeutral, kAim);
        case kBAimed20: return f.Press(kB, kNeutral, kAim20);
        case kCNeutral: return f.Press(kC, kNeutral, kLevel);
        case kCDown: return f.Press(kC, kNeutral, kDown);
        case kSpecial236B: return f.Special(computer_player::k236B);
        case kSpecial214B: return f.Special(computer_player::k214B);
        case kSpecial214C: return f.Special(computer_player::k214C);
        case kSpecial623B: return f.Special(computer_player::k623B);
        case kSpecial421B: return f.Special(computer_player::k421B);
        case kSpecial421C: return f.Special(computer_player::k421C);
        case kCard: return f.Press(kCardButton);
    }
}

}  // namespace

void Vantor::UpdateComputerInput() {
    Frame frame(*this);
    // Steps 1 to 5: the clearing, the hurt rule, the rolls, this frame's spirit draw; nothing more
    // against a knocked-out opponent.
    if (!frame.RunPrologue())
        return;
    // The three steps share one Frame. An early return in the follow-ups ends that step alone, and
    // the neutral game and the plan still run after it. Since draws come from the shared
    // generator, swapping the steps could change the input a replay rebuilds.
    RunComputerFollowUps(frame);
    RunComputerNeutralGame(frame);
    RunComputerPlan(frame);
}

void Vantor::RunComputerFollowUps(Frame& frame) {
    // The dash returns before the follow-up roll is touched; its chances are drawn anew on each
    // call inside DashFollowUp.
    if (action == kActionDash) {
        if (frame.DashMayAttack())
            DashFollowUp(frame);
        return;
    }
    const std::span<const Rule> row = RowOf(action);
    // Returning here leaves the follow-up roll alone while an action without a row runs.
    if (row.empty())
        return;
    // A move that has not touched plays its row with roll 0; a clash keeps the roll.
    const int32_t roll = frame.UpdateFollowUpRoll();
    // The first rule whose range, spirit and need all hold writes its press and ends the search,
    // so a call gives at most one output. An untouched move shows what roll 0 does: 300 presses
    // nothing, 320 presses A, and 302 presses B from 300 spirit up.
    for (const Rule& rule : row) {
        if (In(roll, rule.low, rule.high) && spirit >= rule.spirit && NeedHolds(frame, rule.need)) {
            Write(frame, rule.output);
            return;
        }
    }
}
