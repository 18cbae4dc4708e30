// Vantor's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, the movement starters, cards, motion skills, normals.
#include <array>
#include <span>

#include "fighter/move_starter.h"
#include "fighters/vantor/vantor.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k421B = 0x2000, k421C = 0x4000;

// A computer player may write a story action id into the special-command word instead of bits.

constexpr float kFarDistance = 120.0f;

constexpr int16_t kAirSkillA = 545;
constexpr int16_t kAirSkillB = 546;

constexpr int16_t kNoAction = 0;  // no action for this card in this position

// The skill cards 100..111: variant v of move slot k is card 100 + k + 4 v. The air skill's card
// (106) starts it once in an airtime.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, 502}, {520, 522},       {540, 540},       {560, kNoAction},  // 100..103
    {505, 507}, {525, 527},       {545, 545},       {565, kNoAction},  // 104..107
    {510, 512}, {530, kNoAction}, {550, kNoAction}, {570, 572},        // 108..111
};
constexpr int16_t kAirSkillCard = 106;

// Spell cards started from the hand; the others (602, 605, 612, 616) follow from other actions.
constexpr MoveStarter::CardRange kFloorSpellCards[] = {{200, 201}, {204, 204}, {206, 210}, {214, 214}, {219, 219}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{200, 650}, {201, 651}, {207, 657}, {208, 658}};

// A motion skill's option: its action starts when its skill levels allow it.
enum class Needs : uint8_t {
    kNothing,
    kLearned,         // skillLevels[a] >= 1
    kLearnedAirFree,  // skillLevels[a] >= 1 and no 545 / 546 yet in this airtime
    kNeitherLearned,  // skillLevels[a] and skillLevels[b] both 0 (a card never taken or forgotten
                      // reads 0 there): below 1, as a variant counts as learned from level 1
};

struct SkillOption {
    int16_t action;
    int16_t ruleAction;  // the action whose level the skill rule reads
    Needs needs;
    int8_t a;
    int8_t b;
};

struct MotionCommand {
    uint32_t command;
    std::array<SkillOption, 3> options;  // action 0 ends the list
};

// clang-format off
constexpr MotionCommand kFloorSkills[] = {
    {k421C, {{{551, 551, Needs::kLearned, 10, 0}, {546, 546, Needs::kLearnedAirFree, 6, 0}, {541, 541, Needs::kNeitherLearned, 6, 10}}}},
    {k421B, {{{550, 550, Needs::kLearned, 10, 0}, {545, 545, Needs::kLearnedAirFree, 6, 0}, {540, 540, Needs::kNeitherLearned, 6, 10}}}},
    {k623C, {{{571, 571, Needs::kLearned, 11, 0}, {566, 566, Needs::kLearned, 7, 0}, {561, 561, Needs::kNothing, 0, 0}}}},
    {k623B, {{{570, 570, Needs::kLearned, 11, 0}, {565, 565, Needs::kLearned, 7, 0}, {560, 560, Needs::kNothing, 0, 0}}}},
    {k214C, {{{531, 531, Needs::kLearned, 9, 0}, {526, 526, Needs::kLearned, 5, 0}, {521, 521, Needs::kNothing, 0, 0}}}},
    {k214B, {{{530, 530, Needs::kLearned, 9, 0}, {525, 525, Needs::kLearned, 5, 0}, {520, 520, Needs::kNothing, 0, 0}}}},
    {k236C, {{{511, 511, Needs::kLearned, 8, 0}, {506, 506, Needs::kLearned, 4, 0}, {501, 500, Needs::kNothing, 0, 0}}}},
    {k236B, {{{510, 510, Needs::kLearned, 8, 0}, {505, 505, Needs::kLearned, 4, 0}, {500, 500, Needs::kNothing, 0, 0}}}},
};

constexpr MotionCommand kAirSkills[] = {
    {k421C, {{{546, 546, Needs::kLearnedAirFree, 6, 0}, {541, 541, Needs::kNeitherLearned, 6, 10}, {}}}},
    {k421B, {{{545, 545, Needs::kLearnedAirFree, 6, 0}, {540, 540, Needs::kNeitherLearned, 6, 10}, {}}}},
    {k623C, {{{573, 573, Needs::kLearned, 11, 0}, {}, {}}}},
    {k623B, {{{572, 572, Needs::kLearned, 11, 0}, {}, {}}}},
    {k214C, {{{528, 528, Needs::kLearned, 5, 0}, {523, 523, Needs::kNeitherLearned, 5, 9}, {}}}},
    {k214B, {{{527, 527, Needs::kLearned, 5, 0}, {522, 522, Needs::kNeitherLearned, 5, 9}, {}}}},
    {k236C, {{{513, 513, Needs::kLearned, 8, 0}, {508, 508, Needs::kLearned, 4, 0}, {503, 502, Needs::kNeitherLearned, 4, 8}}}},
    {k236B, {{{512, 512, Needs::kLearned, 8, 0}, {507, 507, Needs::kLearned, 4, 0}, {502, 502, Needs::kNeitherLearned, 4, 8}}}},
};
// clang-format on

bool IsAirSkill(int16_t action) {
    return action == kAirSkillA || action == kAirSkillB;
}

// The close chain of the A normals.
constexpr MoveStarter::ChainLink kCloseChain[] = {{300, 320}, {320, 321}, {321, 322}};

// One call of the move starter. The level is the running sequence's cancel level: an action
// starts only when its own level reaches it (the level rule).
class VantorMoveStarter : public MoveStarter {
public:
    explicit VantorMoveStarter(Vantor& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kFloorSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool UseSkillCard(bool grounded) override;
    bool UseSpellCard(bool grounded) override;
    bool StartMotionSkill(std::span<const MotionCommand> skills);
    bool StartNormal(bool grounded);
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);
    bool OptionAllowed(const SkillOption& option) const;

    Vantor& f_;
};

void VantorMoveStarter::Run() {
    // 2..4.
    if (!AttackStepsFollow())
        return;
    // 5. A seal (another fighter's move) leaves the fighter its normals only.
    const bool grounded = f_.IsGrounded();
    if (f_.markTimer == 0) {
        if (UseCard(grounded))
            return;
        if (f_.CanUseSpiritMove()) {
            if (StartMotionSkill(grounded ? std::span<const MotionCommand>(kFloorSkills) : kAirSkills))
                return;
        }
    }
    // 10.
    StartNormal(grounded);
}

// 6 and 8.
bool VantorMoveStarter::UseSkillCard(bool grounded) {
    if (HeadCard() != kAirSkillCard)
        return MoveStarter::UseSkillCard(grounded);
    if (f_.airSkillUsed != 0 || !MoveStarter::UseSkillCard(grounded))
        return false;
    f_.airSkillUsed = 1;
    return true;
}

// A spell card in reach on the floor clears the command history, whether it starts or not.
bool VantorMoveStarter::UseSpellCard(bool grounded) {
    if (grounded && SpellCardInReach(HeadCard()))
        f_.ResetCommandHistory();
    return MoveStarter::UseSpellCard(grounded);
}

bool VantorMoveStarter::OptionAllowed(const SkillOption& option) const {
    const int8_t* levels = f_.skillLevels;
    switch (option.needs) {
        case Needs::kNothing:
            return true;
        case Needs::kLearned:
            return levels[option.a] >= 1;
        case Needs::kLearnedAirFree:
            return levels[option.a] >= 1 && f_.airSkillUsed == 0;
        case Needs::kNeitherLearned:
            return levels[option.a] < 1 && levels[option.b] < 1;
    }
    return false;
}

// 7 and 9: the commands in the table's order, within a command the first option allowed.
bool VantorMoveStarter::StartMotionSkill(std::span<const MotionCommand> skills) {
    for (const MotionCommand& skill : skills) {
        if ((f_.specialCommands & skill.command) == 0)
            continue;
        for (const SkillOption& option : skill.options) {
            if (option.action == 0)
                break;
            if (!OptionAllowed(option) || !SkillRule(option.action, option.ruleAction))
                continue;
            if (IsAirSkill(option.action))
                f_.airSkillUsed = 1;
            StartSkill(option.action, false);
            return true;
        }
    }
    return false;
}

// 10. A pressed button whose rows all fail hands over to the next one.
bool VantorMoveStarter::StartNormal(bool grounded) {
    return (Pressed(kButtonA) && StartNormalA(grounded)) || (Pressed(kButtonB) && StartNormalB(grounded)) ||
           (Pressed(kButtonC) && StartNormalC(grounded));
}

bool VantorMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    if (Start(Dashing() && Level() && Forward(), 305))
        return true;
    if (Contact()) {
        if (Start(Down() && Forward(), 304) || Start(Down(), 303) || Start(Level() && Forward(), 302))
            return true;
        if (f_.stickY >= 0 && Back() && f_.HasAction(330) && (LevelRule(330) || f_.action == 330)) {
            StartNormalAction(330);
            return true;
        }
    }
    // The close chain goes on whatever the level once the running hit has touched.
    if (ContinueChain(kCloseChain))
        return true;
    return StartStandingA(kFarDistance);
}

bool VantorMoveStarter::StartNormalB(bool grounded) {
    if (grounded && Start(Dashing() && Level() && Forward(), 408))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (!grounded)
        return Start(Down(), 406) || Start(true, 404);
    return Start(Down(), 402) || Start(Level() && Forward(), 401) || Start(true, 400);
}

bool VantorMoveStarter::StartNormalC(bool grounded) {
    if (grounded && Start(Dashing() && Level() && Forward(), 418))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (!grounded)
        return Start(Down(), 416) || Start(true, 414);
    // Forward or not, the standing C is 410.
    return Start(Down(), 412) || Start(true, 410);
}

}  // namespace

void Vantor::HandleInput() {
    VantorMoveStarter(*this).Run();
}

bool Vantor::HasActionCode(int16_t id) const {
    if (!HasAction(id))
        return false;
    switch (FamilyOf(id)) {
        case HandlerFamily::kFanSkill:
            return CodesFanSkill(id);
        case HandlerFamily::kSpreadSkill:
            return CodesSpreadSkill(id);
        case HandlerFamily::kTeleportSkill:
            return CodesTeleportSkill(id);
        case HandlerFamily::kRisingSkill:
            return CodesRisingSkill(id);
        case HandlerFamily::kSpellCard:
            return CodesSpellCard(id);
        case HandlerFamily::kWindowOrAirSpellCard:
            return CodesWindowOrAirSpellCard(id);
        case HandlerFamily::kStoryAction:
            // Of these only the system cards are started by cards.
            return CodesSystemCardAction(id);
        case HandlerFamily::kCommon:
            return false;
        default:
            return true;
    }
}
