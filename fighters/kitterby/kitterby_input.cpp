// Kitterby's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action, in this order: the card cycle, a queued story action, movement, cards,
// motion skills, normals. The posture of her frame (0, 1 or 2) picks the row of every table: her
// movement (posture 0 the framework's high jump and dash, posture 2 her own high jump from its
// fourth sequence and her hops 206, 207), her cards, her motion skills and her normals.
#include <span>

#include "engine/util/random.h"
#include "fighter/move_starter.h"
#include "fighter/movement_actions.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;
// Of the movement word: the forward and backward double taps.
constexpr uint32_t kDoubleTapRight = 0x1;
constexpr uint32_t kDoubleTapLeft = 0x2;

constexpr int16_t kNothing = MoveStarter::kNoMove;
constexpr int kButtonD = 3;
constexpr int16_t kHighJumpSequence = 4;
constexpr int16_t kBackDiveSequence = 3;
constexpr int16_t kCardLearn = 690;
constexpr int16_t kSurgeCardId = 111;
constexpr int kSurgeSlot = 3;
constexpr float kFarDistance = 90.0f;
constexpr int16_t kHighJumpCancelLevel = 10;

// A move in one posture: its action and, above 0, the sequence it starts at.
struct PostureMove {
    int16_t action = kNothing;
    int16_t sequence = 0;
};
constexpr PostureMove Seq(int16_t action, int16_t sequence) {
    return {action, sequence};
}

// The ground skill cards 100..111 by posture 0, 1, 2. Card 111 in posture 0 is the card learnt
// through the common action 690 (its own rule below).
constexpr PostureMove kGroundSkillCards[12][3] = {
    {{}, {500}, {}},                  // 100
    {{520}, Seq(520, 6), {522}},      // 101
    {{}, {540}, {}},                  // 102
    {{560}, {}, {562}},               // 103
    {{505}, {}, {507}},               // 104
    {{}, {}, {525}},                  // 105
    {{}, {545}, {}},                  // 106
    {{565}, {567}, {}},               // 107
    {{510}, {}, {512}},               // 108
    {{}, {}, {}},                     // 109
    {{}, {550}, {}},                  // 110
    {{kCardLearn}, {}, {}},           // 111
};
constexpr MoveStarter::CardAction kAirSkillCards[] = {{100, 502}, {102, 542}, {105, 527},
                                                      {106, 547}, {109, 532}, {110, 552}};

// The ground spell cards by posture 0, 1, 2; the cards from 210 on start card + 400 in any posture.
constexpr int16_t kGroundSpellCards[10][3] = {
    {600, kNothing, kNothing},  // 200
    {kNothing, kNothing, 601},  // 201
    {602, 652, kNothing},       // 202
    {kNothing, kNothing, 603},  // 203
    {604, kNothing, kNothing},  // 204
    {kNothing, 655, 605},       // 205
    {606, kNothing, 656},       // 206
    {kNothing, kNothing, kNothing},  // 207
    {608, kNothing, kNothing},  // 208
    {kNothing, kNothing, 609},  // 209
};
constexpr int16_t kFirstAnyPostureSpellCard = 210;
constexpr int16_t kLastAnyPostureSpellCard = 219;
constexpr int16_t kPosture1SpellCard = 212;
constexpr MoveStarter::CardAction kAirSpellCards[] = {{201, 651}, {203, 653}, {204, 654}, {207, 657}, {209, 659}};

// A row of the ground motion skills: the learnt levels it needs (L[k] > 0) and those it needs 0,
// the action whose slot rule it reads, and its move in each posture.
enum class Need : uint8_t { kNone, kLearnt, kNeitherLearnt, kInSlotChain };
struct GroundSkillRow {
    uint32_t command;
    Need need;
    int8_t card;       // kLearnt: this card; kNeitherLearnt: this one and `other`
    int8_t other;
    int16_t rule[3];   // the action whose slot rule the posture's move reads
    PostureMove move[3];
};

// clang-format off
// 214 + C with card 108 learnt reads the level of 510 for her standing 511 and of 513 for 513 in
// posture 2: each move by the level of its own pair.
constexpr GroundSkillRow kGroundSkills[] = {
    {k623C, Need::kLearnt,        5,  -1, {526, 526, 526}, {{},       {},           {526}}},
    {k623C, Need::kNeitherLearnt, 5,  9,  {520, 520, 520}, {{520},    Seq(522, 6),  {522}}},
    {k623B, Need::kLearnt,        5,  -1, {525, 525, 525}, {{},       {},           {525}}},
    {k623B, Need::kNeitherLearnt, 5,  9,  {520, 520, 520}, {{520},    Seq(520, 6),  {522}}},
    {k214C, Need::kLearnt,        8,  -1, {510, 510, 513}, {{511},    {},           {513}}},
    {k214C, Need::kLearnt,        4,  -1, {506, 506, 506}, {{506},    {},           {508}}},
    {k214C, Need::kNeitherLearnt, 4,  8,  {501, 501, 501}, {{},       {501},        {}}},
    {k214B, Need::kLearnt,        8,  -1, {510, 510, 510}, {{510},    {},           {512}}},
    {k214B, Need::kLearnt,        4,  -1, {505, 505, 505}, {{505},    {},           {507}}},
    {k214B, Need::kNeitherLearnt, 4,  8,  {500, 500, 500}, {{},       {500},        {}}},
    {k236C, Need::kLearnt,        10, -1, {550, 550, 550}, {{},       {551},        {}}},
    {k236C, Need::kLearnt,        6,  -1, {545, 545, 545}, {{},       {546},        {}}},
    {k236C, Need::kInSlotChain,   -1, -1, {540, 540, 540}, {{},       {541},        {}}},
    {k236B, Need::kLearnt,        10, -1, {550, 550, 550}, {{},       {550},        {}}},
    {k236B, Need::kLearnt,        6,  -1, {545, 545, 545}, {{},       {545},        {}}},
    {k236B, Need::kInSlotChain,   -1, -1, {540, 540, 540}, {{},       {540},        {}}},
    {k2N2C, Need::kLearnt,        7,  -1, {566, 566, 566}, {{566},    {568},        {}}},
    {k2N2C, Need::kNeitherLearnt, 7,  11, {561, 561, 561}, {{561},    {},           {563}}},
    {k2N2B, Need::kLearnt,        7,  -1, {565, 565, 565}, {{565},    {567},        {}}},
    {k2N2B, Need::kNeitherLearnt, 7,  11, {560, 560, 560}, {{560},    {},           {562}}},
};

// The air motion skills, the first variant whose needs hold.
constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k623C, {SkillWith(533, 9), SkillWith(528, 5)}},
    {k623B, {SkillWith(532, 9), SkillWith(527, 5)}},
    {k236C, {SkillWith(553, 10), SkillWith(548, 6), SkillWithout(543, 10, 6).RuledBy(542)}},
    {k236B, {SkillWith(552, 10), SkillWith(547, 6), SkillWithout(542, 10, 6)}},
    {k214C, {SkillWithout(503, 4, 8)}},
    {k214B, {SkillWithout(502, 4, 8).RuledBy(500)}},
};
// clang-format on

// One call of the move starter; the order of its steps is the order in which they are tried.
class KitterbyMoveStarter : MoveStarter {
public:
    explicit KitterbyMoveStarter(Kitterby& fighter)
        : MoveStarter(fighter), f_(fighter), posture_(fighter.Posture()),
          free_(fighter.TestFrameFlags(kFrameForcesMovement) != 0) {}

    void Run();

private:
    // Movement start: rotation 0, the command history reset, the action (from the sequence).
    void StartMovementAction(int16_t action, int16_t sequence = -1);
    bool MovementLevel(int16_t action) const { return (LevelRule(action) || free_) && Contact(); }
    bool StartGroundMovement();
    bool StartPostureHighJump();
    bool StartHop();
    bool StartAirMovement();
    bool StartFlightOrDive();

    bool UseGroundCard();
    bool UseGroundSkillCard();
    bool UseGroundSpellCard();
    bool UseAirCard();
    bool StartGroundSkill();
    // The special start of the move of a card or command: its slot's chain, the weather, the card
    // learnt when a card started it, then the action (at the sequence when one is named).
    void StartSpecial(const PostureMove& move, bool learnCard);
    bool NeedHolds(const GroundSkillRow& row) const;

    bool StartNormalA(bool grounded);
    // False hands over to the next button.
    bool StartNormalB(bool grounded);
    void StartNormalC(bool grounded);
    bool FromDash(int16_t action) {
        return f_.action == 200 && f_.sequenceIndex == 1 && f_.stickY == 0 && Forward() && Start(true, action);
    }
    int8_t Level(int card) const { return f_.skillLevels[card]; }

    Kitterby& f_;
    const int16_t posture_;
    const bool free_;
};

void KitterbyMoveStarter::Run() {
    // 1.
    if (f_.HandleCardCycleButton())
        return;
    // 2.
    if (!AcceptsMovement())
        return;
    // 3.
    if (StartStoryCommand())
        return;
    const bool grounded = f_.IsGrounded();
    // 4., 5.
    if (grounded ? StartGroundMovement() : StartAirMovement())
        return;
    // 6.
    if (f_.timeStopTimer != 0 || !AcceptsAttack())
        return;
    // 7. A seal leaves her the normals only. 8., 9.
    if (f_.markTimer == 0) {
        if (grounded ? UseGroundCard() : UseAirCard())
            return;
        if (f_.CanUseSpiritMove() &&
            (grounded ? StartGroundSkill() : StartMotionSkill(std::span<const MotionSkill>(kAirSkills))))
            return;
    }
    // 10. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

void KitterbyMoveStarter::StartMovementAction(int16_t action, int16_t sequence) {
    f_.rotationZ = 0.0f;
    f_.ResetCommandHistory();
    if (sequence >= 0)
        f_.SetActionSequence(action, sequence);
    else
        f_.SetAction(action);
}

// 4.
bool KitterbyMoveStarter::StartGroundMovement() {
    if (free_ && CancelLevel() >= kHighJumpCancelLevel && posture_ == 0 && f_.TryHighJumpCancel())
        return true;
    if (f_.TryGuardEscape())
        return true;
    if (posture_ == 0 && f_.TryHighJump(CancelLevel(), free_))
        return true;
    if (posture_ == 2 && (StartPostureHighJump() || StartHop()))
        return true;
    return posture_ == 0 && f_.TryGroundDash(CancelLevel(), free_);
}

// 4.4: posture 2 leaves the ground from the fourth sequence of the high jump.
bool KitterbyMoveStarter::StartPostureHighJump() {
    if (f_.stickY >= 0)
        return false;
    const int16_t action = f_.StickForward() ? int16_t{209} : f_.StickBack() ? int16_t{210} : int16_t{208};
    if (!f_.HasActionCode(action) || !MovementLevel(action))
        return false;
    StartMovementAction(action, kHighJumpSequence);
    return true;
}

// 4.5: the hops, by a double tap or D with the stick level.
bool KitterbyMoveStarter::StartHop() {
    const bool right = f_.direction > 0;
    const uint32_t taps = f_.movementCommands;
    const bool dLevel = f_.buttons[kButtonD] > 0 && f_.stickY == 0;
    const bool forward = (taps & (right ? kDoubleTapRight : kDoubleTapLeft)) != 0 || (dLevel && f_.StickForward());
    const bool back = (taps & (right ? kDoubleTapLeft : kDoubleTapRight)) != 0 || (dLevel && f_.StickBack());
    for (const auto& [wanted, hop] : {std::pair{forward, kHopForward}, std::pair{back, kHopBack}}) {
        if (wanted && f_.action != hop && f_.HasActionCode(hop) && MovementLevel(hop)) {
            StartMovementAction(hop);
            return true;
        }
    }
    return false;
}

// 5.
bool KitterbyMoveStarter::StartAirMovement() {
    if (f_.TryAirGuardEscape())
        return true;
    const int8_t airMoves = f_.weather == 10 ? 3 : 2;
    if (f_.TryAirDashForward(CancelLevel(), free_, airMoves, 2) || f_.TryAirDashBack(CancelLevel(), free_, airMoves, 2))
        return true;
    return StartFlightOrDive();
}

// 5.3: D with the stick held flies toward it, or dives with the stick down.
bool KitterbyMoveStarter::StartFlightOrDive() {
    const bool stickNeutral = f_.stickX == 0 && f_.stickY == 0;
    if (f_.buttons[kButtonD] < 1 || !(f_.vy <= 0.0f || f_.y > 100.0f) || f_.spirit < Character::kSpiritPerOrb ||
        !MovementLevel(movement_action::kFlight) || stickNeutral)
        return false;
    if (f_.stickY <= 0) {
        if (!f_.HasActionCode(movement_action::kFlight))
            return false;
        f_.TurnTowardOpponent();
        f_.rotationZ = 0.0f;
        f_.actionValues[1] = f_.StickForward() ? 1.0f : f_.StickBack() ? -1.0f : 0.0f;
        f_.ResetCommandHistory();
        f_.SetAction(movement_action::kFlight);
        return true;
    }
    const int16_t action = f_.StickForward() || f_.StickBack() ? kDive : kDiveDown;
    if (!f_.HasActionCode(action))
        return false;
    if (f_.StickBack())
        f_.SetActionSequence(kDive, kBackDiveSequence);
    else
        f_.SetAction(action);
    return true;
}

void KitterbyMoveStarter::StartSpecial(const PostureMove& move, bool learnCard) {
    const int slot = SkillSlot(move.action);
    if (f_.skillSlotUsed[slot] == 0) {
        ++f_.skillChainCount;
        f_.skillSlotUsed[slot] = 1;
    }
    f_.ApplySkillCardWeather();
    if (learnCard)
        f_.LearnSkillCard();
    if (move.sequence > 0)
        f_.StartSkillActionSequence(move.action, move.sequence, CancelLevel());
    else
        f_.StartSkillAction(move.action, CancelLevel());
}

// 8.1.
bool KitterbyMoveStarter::UseGroundCard() {
    if (!CardUsable())
        return false;
    if (f_.stickY > 0 && LevelRule(kCardLearn) && HeadCard() == kSurgeCardId && Contact())
        f_.surgeTrigger = static_cast<int32_t>(RandomInt(4)) + 1;
    if ((posture_ == 0 || posture_ == 2) && f_.TryUseSystemCard(CancelLevel()))
        return true;
    return UseGroundSkillCard() || UseGroundSpellCard();
}

bool KitterbyMoveStarter::UseGroundSkillCard() {
    const int16_t card = HeadCard();
    if (!SkillCardInReach(card, 111))
        return false;
    const PostureMove& move = kGroundSkillCards[card - 100][posture_];
    if (move.action == kNothing)
        return false;
    // Card 111: the common card action 690 with the fourth slot's bookkeeping and no learning of
    // its own, then the surge's trigger drawn.
    if (move.action == kCardLearn) {
        if (!f_.HasAction(kCardLearn))
            return false;
        if (f_.skillSlotUsed[kSurgeSlot] == 0) {
            ++f_.skillChainCount;
            f_.skillSlotUsed[kSurgeSlot] = 1;
        }
        f_.ApplySkillCardWeather();
        f_.StartSkillAction(kCardLearn, CancelLevel());
        f_.surgeTrigger = static_cast<int32_t>(RandomInt(4)) + 1;
        return true;
    }
    // 102 in posture 1 is not thrown again while its throw runs.
    if (move.action == 540 && (f_.action == 540 || f_.action == 541))
        return false;
    if (!f_.HasActionCode(move.action))
        return false;
    StartSpecial(move, true);
    return true;
}

bool KitterbyMoveStarter::UseGroundSpellCard() {
    const int16_t card = HeadCard();
    if (!SpellCardInReach(card))
        return false;
    int16_t action = kNothing;
    if (card < kFirstAnyPostureSpellCard)
        action = kGroundSpellCards[card - 200][posture_];
    else if (card == kPosture1SpellCard)
        action = posture_ == 1 ? int16_t{612} : kNothing;
    else if (card <= kLastAnyPostureSpellCard)
        action = static_cast<int16_t>(card + 400);
    // A spell card in reach ends the frame's input even without a move in this posture (207 has
    // none on the floor): unlike a skill card, it does not go on to the command moves and normals.
    StartSpellCard(action);
    return true;
}

// 9.1.
bool KitterbyMoveStarter::UseAirCard() {
    if (!CardUsable())
        return false;
    const int16_t card = HeadCard();
    if (SkillCardInReach(card, 199)) {
        for (const CardAction& row : kAirSkillCards)
            if (row.card == card && f_.HasActionCode(row.action)) {
                StartSpecial({row.action}, true);
                return true;
            }
        return false;
    }
    if (!SpellCardInReach(card))
        return false;
    for (const CardAction& row : kAirSpellCards)
        if (row.card == card)
            return StartSpellCard(row.action);
    return false;
}

bool KitterbyMoveStarter::NeedHolds(const GroundSkillRow& row) const {
    switch (row.need) {
        case Need::kNone:
            return true;
        case Need::kLearnt:
            return Level(row.card) > 0;
        case Need::kNeitherLearnt:
            return Level(row.card) == 0 && Level(row.other) == 0;
        case Need::kInSlotChain:
            return true;
    }
    return false;
}

// 8.2: the rows of each command top to bottom, the commands in the table's order.
bool KitterbyMoveStarter::StartGroundSkill() {
    for (const GroundSkillRow& row : kGroundSkills) {
        if ((f_.specialCommands & row.command) == 0 || !NeedHolds(row))
            continue;
        const PostureMove& move = row.move[posture_];
        if (move.action == kNothing || !f_.HasActionCode(move.action))
            continue;
        const int16_t rule = row.rule[posture_];
        bool slotOk = SkillRule(move.action, rule);
        if (row.need == Need::kInSlotChain) {
            // The throw 540 goes on from its own moves 540..544, but is not thrown again while it runs.
            if (f_.action == 540 || f_.action == 541)
                continue;
            slotOk = slotOk || (f_.action >= 540 && f_.action <= 544);
        }
        if (!slotOk)
            continue;
        StartSpecial(move, false);
        return true;
    }
    return false;
}

// 10, button A.
bool KitterbyMoveStarter::StartNormalA(bool grounded) {
    if (!grounded) {
        if (!Contact())
            return false;
        return Start(Up() && f_.stickX == 0, 309) || Start(Down(), 308) || Start(f_.stickY == 0 && Forward(), 307) ||
               Start(Connected() && f_.action == 321, 322) || Start(true, 306);
    }
    // 1.
    if (FromDash(305))
        return true;
    // 2.
    if (Contact() && posture_ == 2) {
        if (Forward())
            return Start(f_.stickY == 0, 332) || Start(true, 304) || Start(true, 303);
        return Start(true, 303);
    }
    // 3.
    if (Contact() && posture_ == 0 && Forward() && (Start(Down(), 331) || Start(true, 302)))
        return true;
    // 4.
    if (StartOrRepeat(Contact() && !Up() && Back() && posture_ == 0, 330))
        return true;
    // 5. The chain ignores the level once the running attack connected.
    if (Connected() && posture_ == 0) {
        const int16_t next = f_.action == 320 ? int16_t{321} : f_.action == 300 ? int16_t{320} : kNothing;
        if (next != kNothing && f_.HasAction(next)) {
            StartNormalAction(next);
            return true;
        }
    }
    // 6.
    return posture_ == 0 && Contact() && (Start(Distance() > kFarDistance, 301) || Start(true, 300));
}

// 10, button B: the shots need a spirit orb.
bool KitterbyMoveStarter::StartNormalB(bool grounded) {
    if (!Contact())
        return false;
    if (!grounded) {
        if (Start(Down() && HasSpirit(), 406))
            return true;
        if (Forward() && !HasSpirit())
            return false;
        return Start(Forward(), 405) || Start(HasSpirit(), 404);
    }
    if (FromDash(408))
        return true;
    // Her posture-0 rows are no fallback for posture 2: a posture-2 press whose 403 and 402 both
    // fail starts no 401 or 400; only forward without the spirit passes to them (and so to C).
    if (posture_ == 2 && !(Forward() && !HasSpirit()))
        return Start(Forward(), 403) || Start(HasSpirit(), 402);
    // Posture 0, and posture 2 pressing forward without the spirit, which skips to C here too.
    if (posture_ == 1 || (Forward() && !HasSpirit()))
        return false;
    return Start(Forward(), 401) || Start(HasSpirit(), 400);
}

// 10, button C.
void KitterbyMoveStarter::StartNormalC(bool grounded) {
    if (!grounded) {
        if (Contact() && !Down() && Start(Forward() && HasSpirit(), 415))
            return;
        if (Contact() && Down()) {
            if (!HasSpirit() || Start(true, 416))
                return;
        }
        Start(HasSpirit() && Contact(), 414);
        return;
    }
    if (!Contact() || FromDash(418))
        return;
    if (posture_ == 2) {
        Start(HasSpirit(), 412);
        return;
    }
    if (posture_ != 0)
        return;
    if (Forward()) {
        if (!HasSpirit())
            return;
        if (Start(true, 411))
            return;
    }
    Start(HasSpirit(), 410);
}

}  // namespace

void Kitterby::HandleInput() {
    KitterbyMoveStarter(*this).Run();
}

bool Kitterby::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
