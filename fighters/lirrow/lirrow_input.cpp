// Lirrow's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, the movement starters, cards, motion skills, normals.
#include <array>
#include <span>

#include "fighter/move_starter.h"
#include "fighters/lirrow/lirrow.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k22B = 0x20000000, k22C = 0x40000000;

constexpr float kFarDistance = 90.0f;
constexpr int16_t kNothing = 0;  // no action for this card in this position

// The skill cards 100..111: variant v of move slot k is card 100 + k + 4 v.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, 502},      {520, kNothing}, {540, 542}, {560, 562},       // 100..103
    {505, kNothing}, {525, kNothing}, {545, 547}, {565, 567},       // 104..107
    {510, kNothing}, {530, kNothing}, {550, 552}, {570, kNothing},  // 108..111
};

// Spell cards 200..212 start card + 400 on the floor; in the air only these two.
constexpr MoveStarter::CardRange kFloorSpellCards[] = {{200, 212}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{203, 653}, {206, 656}};

// A motion skill's candidate: its action starts when its skill cards allow it.
enum class Needs : uint8_t {
    kNothing,
    kLearned,           // card a learnt
    kLearnedWithOrbit,  // card a learnt and an orbiting knife out
    kNeitherLearned,    // neither card a nor card b learnt
};

struct SkillOption {
    int16_t action;
    int16_t ruleAction;  // the action whose level the cancel test reads
    Needs needs;
    int8_t a;  // skill cards as card - 100
    int8_t b;
};

struct MotionSkill {
    uint32_t command;
    std::array<SkillOption, 4> options;  // action 0 ends the list
};

// clang-format off
constexpr MotionSkill kFloorSkills[] = {
    {k623C, {{{511, 510, Needs::kLearnedWithOrbit, 8, 0}, {510, 510, Needs::kLearned, 8, 0}, {506, 506, Needs::kLearned, 4, 0}, {501, 501, Needs::kNothing, 0, 0}}}},
    {k623B, {{{510, 510, Needs::kLearned, 8, 0}, {505, 505, Needs::kLearned, 4, 0}, {500, 500, Needs::kNothing, 0, 0}, {}}}},
    {k236C, {{{551, 551, Needs::kLearned, 10, 0}, {546, 546, Needs::kLearned, 6, 0}, {541, 541, Needs::kNothing, 0, 0}, {}}}},
    {k236B, {{{550, 550, Needs::kLearned, 10, 0}, {545, 545, Needs::kLearned, 6, 0}, {540, 540, Needs::kNothing, 0, 0}, {}}}},
    {k214C, {{{531, 531, Needs::kLearned, 9, 0}, {526, 526, Needs::kLearned, 5, 0}, {521, 521, Needs::kNothing, 0, 0}, {}}}},
    {k214B, {{{530, 530, Needs::kLearned, 9, 0}, {525, 525, Needs::kLearned, 5, 0}, {520, 520, Needs::kNothing, 0, 0}, {}}}},
    {k22C,  {{{571, 571, Needs::kLearned, 11, 0}, {566, 566, Needs::kLearned, 7, 0}, {561, 561, Needs::kNothing, 0, 0}, {}}}},
    {k22B,  {{{570, 570, Needs::kLearned, 11, 0}, {565, 565, Needs::kLearned, 7, 0}, {560, 560, Needs::kNothing, 0, 0}, {}}}},
};

constexpr MotionSkill kAirSkills[] = {
    {k623C, {{{503, 503, Needs::kNeitherLearned, 4, 8}, {}, {}, {}}}},
    {k623B, {{{502, 502, Needs::kNeitherLearned, 4, 8}, {}, {}, {}}}},
    {k236C, {{{553, 553, Needs::kLearned, 10, 0}, {548, 548, Needs::kLearned, 6, 0}, {543, 543, Needs::kNothing, 0, 0}, {}}}},
    {k236B, {{{552, 552, Needs::kLearned, 10, 0}, {547, 547, Needs::kLearned, 6, 0}, {542, 542, Needs::kNothing, 0, 0}, {}}}},
    {k22C,  {{{568, 568, Needs::kLearned, 7, 0}, {563, 563, Needs::kLearned, 3, 0}, {}, {}}}},
    {k22B,  {{{567, 567, Needs::kLearned, 7, 0}, {562, 562, Needs::kLearned, 3, 0}, {}, {}}}},
};
// clang-format on

// The close chain of the A normals.
constexpr MoveStarter::ChainLink kCloseChain[] = {{300, 320}, {320, 321}, {321, 322}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class LirrowMoveStarter : MoveStarter {
public:
    explicit LirrowMoveStarter(Lirrow& fighter) : MoveStarter(fighter), f_(fighter) {
        takesStoryCommands_ = false;
        skillCards_ = kSkillCards;
        spellCards_ = {kFloorSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool StartMotionSkill(std::span<const MotionSkill> skills);
    bool OptionAllowed(const SkillOption& option) const;
    bool StartNormalA(bool grounded);
    // The B and C sections; false with `stop` set when a row ends the section, or all input.
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);
    bool Learned(int8_t card) const { return f_.skillLevels[card] >= 1; }

    Lirrow& f_;
};

void LirrowMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    // 4..8. A seal leaves the fighter her normals only.
    const bool grounded = f_.IsGrounded();
    if (f_.markTimer == 0) {
        if (UseCard(grounded))
            return;
        if (f_.CanUseSpiritMove() &&
            StartMotionSkill(grounded ? std::span<const MotionSkill>(kFloorSkills) : kAirSkills))
            return;
    }
    // 9..11. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

bool LirrowMoveStarter::OptionAllowed(const SkillOption& option) const {
    switch (option.needs) {
        case Needs::kNothing:
            return true;
        case Needs::kLearned:
            return Learned(option.a);
        case Needs::kLearnedWithOrbit:
            return Learned(option.a) && f_.orbitKnifeCount > 0;
        case Needs::kNeitherLearned:
            return !Learned(option.a) && !Learned(option.b);
    }
    return false;
}

// 6, 7: the commands in the table's order; within a command the first candidate allowed whose
// cancel test holds (a failed one hands over to the next candidate, then the next command).
bool LirrowMoveStarter::StartMotionSkill(std::span<const MotionSkill> skills) {
    for (const MotionSkill& skill : skills) {
        if ((f_.specialCommands & skill.command) == 0)
            continue;
        for (const SkillOption& option : skill.options) {
            if (option.action == kNothing)
                break;
            if (!OptionAllowed(option) || !f_.HasActionCode(option.action) ||
                !SkillRule(option.action, option.ruleAction))
                continue;
            StartSkill(option.action, false);
            return true;
        }
    }
    return false;
}

// 9.
bool LirrowMoveStarter::StartNormalA(bool grounded) {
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
    // The close chain goes on whatever the level once the running hit has connected.
    if (ContinueChain(kCloseChain))
        return true;
    return StartStandingA(kFarDistance);
}

// 10.
bool LirrowMoveStarter::StartNormalB(bool grounded) {
    if (grounded) {
        if (Dashing() && Level() && Forward() && f_.HasAction(408)) {
            StartNormalAction(408);
            return true;
        }
        if (!Contact())
            return false;
        if (Start(Down() && Forward() && HasSpirit(), 402) || Start(Down() && HasSpirit(), 402))
            return true;
        if (Level() && Forward()) {
            if (!HasSpirit())
                return false;
            if (Start(true, 401))
                return true;
        }
        return Start(HasSpirit(), 400);
    }
    if (!Contact())
        return false;
    if (Start(Level() && Forward() && HasSpirit(), 404))
        return true;
    if (Down()) {
        if (!HasSpirit())
            return false;
        if (Start(true, 406))
            return true;
    }
    return Start(HasSpirit(), 404);
}

// 11.
bool LirrowMoveStarter::StartNormalC(bool grounded) {
    if (grounded) {
        if (Dashing() && Level() && Forward() && f_.HasAction(418)) {
            StartNormalAction(418);
            return true;
        }
        if (!Contact())
            return false;
        if (Start(Down() && Forward() && HasSpirit(), 412) || Start(Down() && HasSpirit(), 412))
            return true;
        if (Level() && Forward()) {
            if (!HasSpirit())
                return false;
            if (Start(true, 411))
                return true;
        }
        return Start(HasSpirit(), 410);
    }
    if (!Contact())
        return false;
    if (Start(f_.stickY <= 0 && Forward() && HasSpirit(), 415))
        return true;
    if (f_.stickY > 0) {
        if (!HasSpirit())
            return false;
        if (Start(true, 416))
            return true;
    }
    return Start(HasSpirit(), 414);
}

}  // namespace

void Lirrow::HandleInput() {
    LirrowMoveStarter(*this).Run();
}

bool Lirrow::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
