// Quessa's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, the movement starters, cards, motion skills, normals.
// While the orbit of spell card 615 runs, the B and C normals command the orbiting objects
// through their orbit variants.
#include <array>
#include <span>

#include "fighter/move_starter.h"
#include "fighters/quessa/quessa.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k22B = 0x20000000, k22C = 0x40000000;

constexpr float kFarDistance = 90.0f;
constexpr int16_t kNothing = 0;  // no action for this card in this position

// The skill cards 100..111 (variant v of move slot s is card 100 + s + 4 v) and what they start
// on the floor and in the air; in the air 106 and 110 only once the card has been learned.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, 500}, {520, kNothing}, {540, 542}, {560, 562},  // 100..103
    {505, 505}, {525, kNothing}, {545, 547}, {565, 567},  // 104..107
    {510, 512}, {530, kNothing}, {550, 552}, {570, 572},  // 108..111
};
constexpr int16_t kFirstSkillCard = 100;
constexpr int16_t kAirLearnedCards[] = {106, 110};

// The floor starts card id + 400 for 200..219 (the orbit card 215 not while its orbit runs); the
// air only these.
constexpr int16_t kOrbitCard = 215;
constexpr MoveStarter::CardRange kFloorSpellCards[] = {{200, 219}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{203, 603}, {205, 605}, {207, 607}, {208, 658}, {211, 611}};

// A command skill's variant: its action starts when the skill card it needs is learned at the
// level given (0: the variant needs nothing; -1: both cards of the row unlearned).
struct SkillVariant {
    int16_t action;
    int8_t card;      // skill-card index (card id - 100)
    int8_t minLevel;  // the card's level at least this
};
constexpr int8_t kNeitherLearned = -1;

struct CommandSkill {
    uint32_t command;
    std::array<SkillVariant, 3> floor;  // variant 2, 1, 0; action 0: none
    std::array<SkillVariant, 3> air;
};

// clang-format off
constexpr CommandSkill kCommandSkills[] = {
    {k623C, {{{531, 9, 1}, {526, 5, 1}, {521, 0, 0}}}, {{}}},
    {k623B, {{{530, 9, 1}, {525, 5, 1}, {520, 0, 0}}}, {{}}},
    {k236C, {{{571, 11, 1}, {566, 7, 1}, {561, 0, 0}}}, {{{573, 11, 1}, {568, 7, 1}, {563, 0, 0}}}},
    {k236B, {{{570, 11, 1}, {565, 7, 1}, {560, 0, 0}}}, {{{572, 11, 1}, {567, 7, 1}, {562, 0, 0}}}},
    {k214C, {{{511, 8, 1}, {506, 4, 1}, {500, 0, 0}}}, {{{513, 8, 1}, {506, 4, 1}, {500, 0, 0}}}},
    {k214B, {{{510, 8, 1}, {505, 4, 1}, {500, 0, 0}}}, {{{512, 8, 1}, {505, 4, 1}, {500, 0, 0}}}},
    {k22C,  {{{551, 10, 1}, {546, 6, 1}, {541, 0, 0}}}, {{{553, 10, 2}, {548, 6, 2}, {543, kNeitherLearned, 0}}}},
    {k22B,  {{{550, 10, 1}, {545, 6, 1}, {540, 0, 0}}}, {{{552, 10, 2}, {547, 6, 2}, {542, kNeitherLearned, 0}}}},
};
// clang-format on
// The pair of cards the airborne 22 skills' variant 0 needs unlearned.
constexpr int8_t kAir22Cards[2] = {6, 10};

// The close chain of the A normals.
constexpr MoveStarter::ChainLink kCloseChain[] = {{300, 320}, {320, 321}, {321, 322}};

// One call of the move starter.
class QuessaMoveStarter : public MoveStarter {
public:
    explicit QuessaMoveStarter(Quessa& fighter) : MoveStarter(fighter), f_(fighter) {
        takesStoryCommands_ = false;
        skillCards_ = kSkillCards;
        spellCards_ = {kFloorSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool UseSkillCard(bool grounded) override;
    bool UseSpellCard(bool grounded) override;
    bool StartCommandSkill(bool grounded);
    bool VariantAllowed(const SkillVariant& variant) const;
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);
    // A B or C row: its condition and the level test of the base action; with the orbit active,
    // the orbit variant after (replacesBase: instead of) the base.
    bool StartShot(bool condition, int16_t base, int16_t variant, bool replacesBase);

    Quessa& f_;
};

void QuessaMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    // 4. A seal leaves the fighter its normals only.
    const bool grounded = f_.IsGrounded();
    if (f_.markTimer == 0) {
        if (UseCard(grounded))
            return;
        if (f_.CanUseSpiritMove() && StartCommandSkill(grounded))
            return;
    }
    // 5. A button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

// 4a.
bool QuessaMoveStarter::UseSkillCard(bool grounded) {
    const int16_t card = HeadCard();
    if (!grounded)
        for (const int16_t learnedCard : kAirLearnedCards)
            if (card == learnedCard && f_.skillLevels[card - kFirstSkillCard] <= 0)
                return false;
    return MoveStarter::UseSkillCard(grounded);
}

bool QuessaMoveStarter::UseSpellCard(bool grounded) {
    if (grounded && HeadCard() == kOrbitCard && f_.orbitOrbActive != 0)
        return false;
    return MoveStarter::UseSpellCard(grounded);
}

bool QuessaMoveStarter::VariantAllowed(const SkillVariant& variant) const {
    if (variant.card == kNeitherLearned)
        return f_.skillLevels[kAir22Cards[0]] <= 0 && f_.skillLevels[kAir22Cards[1]] <= 0;
    return variant.minLevel == 0 || f_.skillLevels[variant.card] >= variant.minLevel;
}

// 4b: the commands in the table's order, within a command the first variant allowed.
bool QuessaMoveStarter::StartCommandSkill(bool grounded) {
    for (const CommandSkill& skill : kCommandSkills) {
        if ((f_.specialCommands & skill.command) == 0)
            continue;
        for (const SkillVariant& variant : grounded ? skill.floor : skill.air) {
            if (variant.action == kNothing)
                break;
            if (!VariantAllowed(variant) || !SkillRule(variant.action, variant.action) ||
                !f_.HasActionCode(variant.action))
                continue;
            StartSkill(variant.action, false);
            return true;
        }
    }
    return false;
}

bool QuessaMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    if (Start(Dashing() && Level() && Forward(), 305))
        return true;
    if (!Contact())
        return false;
    if (Start(Down() && Forward(), 304) || Start(Down(), 303) || Start(Level() && Forward(), 302))
        return true;
    if (f_.stickY >= 0 && Back() && f_.HasAction(330) && (LevelRule(330) || f_.action == 330)) {
        StartNormalAction(330);
        return true;
    }
    // The chain goes on whatever the level once the running hit has connected.
    if (ContinueChain(kCloseChain))
        return true;
    return StartStandingA(kFarDistance);
}

bool QuessaMoveStarter::StartShot(bool condition, int16_t base, int16_t variant, bool replacesBase) {
    if (!condition || !LevelRule(base))
        return false;
    if (!f_.OrbitActive() || !f_.HasAction(variant)) {
        StartNormalAction(base);
        return true;
    }
    if (!replacesBase)
        f_.SetAction(base);
    StartNormalAction(variant);
    return true;
}

bool QuessaMoveStarter::StartNormalB(bool grounded) {
    if (!grounded) {
        if (!Contact() || !HasSpirit())
            return false;
        return StartShot(Down(), 406, 422, false) || StartShot(true, 404, 422, false);
    }
    if (Dashing() && Level() && Forward() && f_.HasAction(408)) {
        StartNormalAction(408);
        return true;
    }
    if (!Contact())
        return false;
    if (StartShot(Down() && HasSpirit(), 402, 421, false))
        return true;
    if (Level() && Forward())
        return HasSpirit() && StartShot(true, 401, 420, false);
    return HasSpirit() && StartShot(true, 400, 420, false);
}

bool QuessaMoveStarter::StartNormalC(bool grounded) {
    if (!grounded) {
        if (!Contact() || !HasSpirit())
            return false;
        if (StartShot(f_.stickY <= 0 && Forward(), 415, 432, true))
            return true;
        if (f_.stickY > 0 && StartShot(true, 416, 432, true))
            return true;
        return StartShot(true, 414, 432, true);
    }
    if (Dashing() && Level() && Forward() && f_.HasAction(418)) {
        StartNormalAction(418);
        return true;
    }
    if (!Contact())
        return false;
    if (StartShot(Down() && HasSpirit(), 412, 431, true))
        return true;
    if (Level() && Forward())
        return HasSpirit() && StartShot(true, 411, 430, true);
    return HasSpirit() && StartShot(true, 410, 430, true);
}

}  // namespace

void Quessa::HandleInput() {
    QuessaMoveStarter(*this).Run();
}

bool Quessa::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
