// Nimbel's own computer player, the frame of every call and the follow-ups: what it presses while
// his dash, a normal or a shot runs. The frame, the neutral-game opening and the movement plans are
// the framework's (fighter/ai); the rows below, the neutral rules and the plan tables of
// nimbel_computer_player_neutral.cpp are his. It writes the same input fields a human's device
// fills and leaves the moves to HandleInput, which refuses what he cannot start. Every draw comes
// from the shared generator in the order of the rules, so a replay or a network peer rebuilds the
// same input.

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

constexpr int32_t kHitConnected = 1;

// Movement commands he sends besides the framework's (his motion commands: nimbel_ids.h).
constexpr uint32_t kDashLeftCommand = 0x2;    // "NLNL"
constexpr uint32_t kHighJumpUpCommand = 0x4;  // "N08"

// ---- The dash ----

// The stick goes forward, its y stays as it was.
void DashFollowUp(Frame& f) {
    const int32_t dx = f.dX;
    const int32_t dy = f.dY;
    if (dx < 220) {
        if (R(1000) < 100 && dy < 50)
            f.Press(kA, kForward, kUnchanged);
        return;
    }
    if (dx >= 400 && dx <= 600 && dy < 80 && R(1000) < 50)
        return f.Press(kB, kForward, kUnchanged);
    if (dx >= 500 && dx <= 650 && dy == 0 && R(1000) < 30)
        f.Press(kC, kForward, kUnchanged);
}

// ---- The normals and shots: one row of windows per move, keyed by the move's roll ----

enum class Output : uint8_t {
    kANeutral,
    kAForward,
    kADown,
    kADownForward,
    kAHeldForward,  // buttonA held, not pressed
    kAHeldDown,
    kBNeutral,
    kBForward,
    kBDown,
    kBAimed30,
    kCNeutral,
    kCForward,
    kCDown,
    kCDownForward,
    k236B,
    k236C,
    k623B,
    k623C,
    k214B,
    k214C,
    kDashLeftMove,
    kHighJumpUpMove,
    kCard,
};

// What a window needs besides its roll range and spirit.
enum class Need : uint8_t {
    kNothing,
    kOpponentOnFloor,
    kNotConnected,  // hitResult other than 1
    kDXAbove250,
    kDXAbove100,
    kDXBelow180,
    kDXBelow280,
    kDYBelow150,
    kDYBelow50,
    // The head cards the card windows press for.
    kCardsOf302,
    kCardsOf304,
    kCardsOf305,
    kCardsOfShots,
};

struct Window {
    int16_t low;  // the roll, both ends included
    int16_t high;
    int16_t spirit;  // at least
    Need need;
    Output output;
};

constexpr Window Roll(int16_t low, int16_t high, Output output, int16_t spirit = 0, Need need = Need::kNothing) {
    return {low, high, spirit, need, output};
}
constexpr Window Cards(int16_t low, int16_t high, Need need) {
    return {low, high, 0, need, Output::kCard};
}

using enum Output;
using enum Need;

constexpr Window k300[] = {Roll(10, 90, kANeutral)};
constexpr Window k301[] = {
    Roll(30, 45, kAForward),      Roll(45, 55, kBNeutral, 400),
    Roll(55, 65, kBForward, 400), Roll(65, 75, kBDown, 400, kOpponentOnFloor),
    Roll(75, 80, kBNeutral, 600), Roll(80, 85, kBForward, 600),
    Roll(85, 90, kBDown, 600),
};
constexpr Window k302[] = {
    Roll(0, 5, k236B, 400),
    Roll(5, 10, k236C, 400),
    Roll(10, 15, k623B, 400),
    Roll(15, 20, k214B, 400, kNotConnected),
    Roll(20, 25, k214C, 400, kNotConnected),
    Roll(45, 55, kBNeutral, 400),
    Roll(55, 65, kBForward, 400),
    Roll(65, 75, kBDown, 400, kOpponentOnFloor),
    Roll(75, 80, kCNeutral, 600),
    Roll(80, 85, kBForward, 600),
    Roll(85, 90, kCDown, 600),
    Cards(95, 100, kCardsOf302),
};
constexpr Window k303[] = {Roll(40, 50, kAForward, 0, kDXAbove250), Roll(50, 55, kADownForward, 0, kDXAbove100),
                           Roll(55, 65, kBNeutral, 400), Roll(65, 75, kADown, 400)};
constexpr Window k304[] = {
    Roll(0, 5, k236B, 400),
    Roll(5, 10, k236C, 400),
    Roll(10, 15, k623B, 400),
    Roll(15, 20, k214B, 400, kNotConnected),
    Roll(20, 25, k214C, 400, kNotConnected),
    Roll(45, 65, kBNeutral, 400),
    Roll(65, 70, kBDown, 400, kOpponentOnFloor),
    Roll(75, 80, kBNeutral, 600),
    Roll(80, 85, kBForward, 600),
    Roll(85, 90, kBDown, 600),
    Cards(95, 100, kCardsOf304),
};
constexpr Window k305[] = {Roll(65, 75, k236B, 400), Roll(75, 80, k623B, 400), Roll(80, 85, k214B, 400),
                           Roll(85, 90, k214C, 400), Cards(90, 100, kCardsOf305)};
constexpr Window k306[] = {
    Roll(0, 5, kAHeldForward, 0, kDYBelow50),
    Roll(5, 10, kAHeldDown),
    Roll(15, 20, kBAimed30, 300),
    Roll(20, 22, k236B, 400),
    Roll(23, 24, k236C, 400),
    Roll(25, 30, kCNeutral, 800),
    Roll(30, 35, kCForward, 800),
    Roll(35, 40, kCDown, 800),
    Roll(40, 60, k214B, 700),
};
constexpr Window k307[] = {
    Roll(0, 40, kBAimed30, 300), Roll(40, 45, kCNeutral, 800), Roll(45, 50, kCForward, 800), Roll(50, 55, kCDown, 800),
    Roll(55, 60, k236B, 400),    Roll(60, 65, k236C, 400),     Roll(65, 80, k214B, 700),
};
constexpr Window k308[] = {
    Roll(50, 70, kBAimed30, 300), Roll(70, 75, kCNeutral, 800),     Roll(75, 80, kCForward, 800),
    Roll(80, 85, kCDown, 800),    Roll(85, 90, kDashLeftMove, 400), Roll(90, 95, kHighJumpUpMove, 400),
};
constexpr Window k320[] = {Roll(0, 90, kANeutral)};
constexpr Window k321[] = {Roll(0, 50, kANeutral), Roll(50, 60, kADownForward), Roll(60, 70, kANeutral, 400),
                           Roll(70, 80, kADown, 400, kOpponentOnFloor)};
constexpr Window k400[] = {
    Roll(0, 10, kCDown, 400),
    Roll(10, 20, k236B, 400),
    Roll(20, 25, k623B, 400),
    Roll(25, 30, k623C, 400),
    Roll(30, 35, k214B, 400, kDXBelow180),
    Roll(35, 40, k214C, 400, kDXBelow280),
    Cards(95, 100, kCardsOfShots),
};
constexpr Window k404[] = {
    Roll(0, 10, kCDownForward, 600),
    Roll(10, 20, kCDown, 600),
    Roll(20, 25, k236B, 400),
    Roll(25, 30, k623B, 400),
    Roll(30, 35, k214B, 400, kDXBelow180),
    Roll(35, 40, k214C, 400, kDXBelow280),
    Cards(95, 100, kCardsOfShots),
};
constexpr Window k410[] = {Roll(0, 10, k236B, 400, kDYBelow150), Cards(98, 100, kCardsOfShots)};
constexpr Window k414[] = {Roll(0, 5, k236B, 600, kDYBelow150), Roll(5, 10, k236C, 600, kDYBelow150)};

// A move's follow-ups: its windows, the range of its roll, and whether they wait a drawn delay.
struct FollowUps {
    std::span<const Window> windows;
    uint32_t rollRange = 100;
    bool delayed = false;
};

FollowUps FollowUpsOf(int32_t action) {
    switch (action) {
        case 300:
            return {k300};
        case 301:
            return {k301, 200};
        case 302:
            return {k302};
        case 303:
            return {k303};
        case 304:
            return {k304, 200};
        case 305:
            return {k305};
        case 306:
            return {k306};
        case 307:
            return {k307};
        case 308:
            return {k308, 200};
        case 320:
            return {k320};
        case 321:
            return {k321};
        case 400:
        case 401:
            return {k400, 100, true};
        case 402:
            return {k400};
        case 404:
        case 405:
        case 406:
            return {k404, 100, true};
        case 410:
        case 411:
            return {k410};
        case 414:
        case 415:
        case 416:
            return {k414};
        default:
            return {};
    }
}

bool HasFollowUps(int32_t action) {
    return !FollowUpsOf(action).windows.empty();
}

// The cards of a card window, each with what it needs besides being the head card.
enum class CardNeed : uint8_t { kAlways, kNotConnected, kConnected, kDXBelow540, kDXAbove320 };
struct CardChoice {
    int16_t card;
    CardNeed need = CardNeed::kAlways;
};
constexpr CardChoice kCards302[] = {{200, CardNeed::kNotConnected}, {201}, {202}, {203}, {204}, {205}};
constexpr CardChoice kCards304[] = {{200, CardNeed::kNotConnected}, {201}, {203, CardNeed::kNotConnected}, {204}};
constexpr CardChoice kCards305[] = {{201}, {202, CardNeed::kConnected}, {204}, {205, CardNeed::kConnected}};
constexpr CardChoice kCardsShots[] = {
    {200}, {201}, {202}, {203}, {205}, {204, CardNeed::kDXBelow540}, {206, CardNeed::kDXAbove320}};

std::span<const CardChoice> CardsOf(Need cards) {
    switch (cards) {
        case kCardsOf302:
            return kCards302;
        case kCardsOf304:
            return kCards304;
        case kCardsOf305:
            return kCards305;
        default:
            return kCardsShots;
    }
}

// The hand is not empty and its head card is one of the window's.
bool CardFits(const Frame& f, Need cards) {
    if (!f.HasCard())
        return false;
    const bool connected = f.self.hitResult == kHitConnected;
    for (const CardChoice& choice : CardsOf(cards)) {
        if (choice.card != f.FrontCard())
            continue;
        switch (choice.need) {
            case CardNeed::kAlways:
                return true;
            case CardNeed::kNotConnected:
                return !connected;
            case CardNeed::kConnected:
                return connected;
            case CardNeed::kDXBelow540:
                return f.dX < 540;
            case CardNeed::kDXAbove320:
                return f.dX > 320;
        }
    }
    return false;
}

bool Holds(const Frame& f, Need need) {
    switch (need) {
        case kNothing:
            return true;
        case kOpponentOnFloor:
            return f.opponentGrounded;
        case kNotConnected:
            return f.self.hitResult != kHitConnected;
        case kDXAbove250:
            return f.dX > 250;
        case kDXAbove100:
            return f.dX > 100;
        case kDXBelow180:
            return f.dX < 180;
        case kDXBelow280:
            return f.dX < 280;
        case kDYBelow150:
            return f.dY < 150;
        case kDYBelow50:
            return f.dY < 50;
        case kCardsOf302:
        case kCardsOf304:
        case kCardsOf305:
        case kCardsOfShots:
            return CardFits(f, need);
    }
    return false;
}

void Write(Frame& f, Output output) {
    switch (output) {
        case kANeutral:
            return f.Press(kA, kNeutral, kLevel);
        case kAForward:
            return f.Press(kA, kForward, kLevel);
        case kADown:
            return f.Press(kA, kNeutral, kDown);
        case kADownForward:
            return f.Press(kA, kForward, kDown);
        case kAHeldForward:
            return f.Press(kA, kForward, kLevel, 1);
        case kAHeldDown:
            return f.Press(kA, kNeutral, kDown, 1);
        case kBNeutral:
            return f.Press(kB, kNeutral, kLevel);
        case kBForward:
            return f.Press(kB, kForward, kLevel);
        case kBDown:
            return f.Press(kB, kNeutral, kDown);
        case kBAimed30:
            return f.Press(kB, kNeutral, kAim);
        case kCNeutral:
            return f.Press(kC, kNeutral, kLevel);
        case kCForward:
            return f.Press(kC, kForward, kLevel);
        case kCDown:
            return f.Press(kC, kNeutral, kDown);
        case kCDownForward:
            return f.Press(kC, kForward, kDown);
        case k236B:
            return f.Special(computer_player::k236B);
        case k236C:
            return f.Special(k236CCommand);
        case k623B:
            return f.Special(computer_player::k623B);
        case k623C:
            return f.Special(computer_player::k623C);
        case k214B:
            return f.Special(computer_player::k214B);
        case k214C:
            return f.Special(computer_player::k214C);
        case kDashLeftMove:
            f.self.movementCommands = kDashLeftCommand;
            return;
        case kHighJumpUpMove:
            f.self.movementCommands = kHighJumpUpCommand;
            return;
        case kCard:
            return f.Press(kCardButton);
    }
}

// The roll of the move (drawn once it connects), the delay of the delayed moves, then at most one
// window.
void AttackFollowUp(Frame& f) {
    const FollowUps followUps = FollowUpsOf(f.Action());
    int16_t& delay = f.Memory(computer_player::kPlanRoll);
    int16_t& waited = f.Memory(computer_player::kSpareRoll);
    const bool rolls = f.FollowUpRollDue();
    const int32_t roll = f.UpdateFollowUpRoll(followUps.rollRange);
    if (followUps.delayed) {
        if (rolls) {
            delay = static_cast<int16_t>(R(30));
            waited = 0;
        }
        if (f.self.hitResult == kHitConnected)
            ++waited;
        if (waited < delay)
            return;
    }
    for (const Window& window : followUps.windows) {
        if (In(roll, window.low, window.high) && f.Spirit() >= window.spirit && Holds(f, window.need)) {
            Write(f, window.output);
            return;
        }
    }
}

}  // namespace

void Nimbel::UpdateComputerInput() {
    static constexpr computer_player::PlayerRules kRules = {
        DashFollowUp, HasFollowUps, AttackFollowUp, RunComputerNeutralGame, ChooseComputerPlanRow,
    };
    computer_player::RunComputerPlayer(*this, kRules);
}
