// Ombrel's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills, normals.
#include <array>
#include <span>

#include "fighter/move_starter.h"
#include "fighters/ombrel/ombrel.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k421B = 0x2000, k421C = 0x4000;

constexpr float kFarDistance = 180.0f;
constexpr int16_t kNothing = 0;

// The skill cards 100..111: variant v of move slot k is card 100 + k + 4 v.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, 502}, {520, 522},      {540, 542},      {560, kNothing}, {505, 507},      {525, kNothing},
    {545, kNothing}, {565, kNothing}, {510, 512}, {530, kNothing}, {550, kNothing}, {570, kNothing},
};

// Spell cards 200..209 and 219 start card + 400 on the ground; in the air only these.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 209}, {219, 219}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{201, 651}, {206, 656}, {207, 657}};

// A motion skill's variants, tried top to bottom: each needs its condition on the learnt cards;
// the level rule is tested on `rule`.
enum class Needs : uint8_t {
    kAlways,
    kCard,         // card `card` learnt
    kNeitherCard,  // neither card 105 nor card 109 learnt
};
struct SkillVariant {
    int16_t action;
    Needs needs;
    int8_t card;  // card - 100
    int16_t rule;
};
struct MotionSkill {
    uint32_t command;
    std::array<SkillVariant, 3> variants;
    int count;
};

constexpr SkillVariant Card(int16_t action, int8_t card) {
    return {action, Needs::kCard, card, action};
}
constexpr SkillVariant Always(int16_t action) {
    return {action, Needs::kAlways, -1, action};
}
constexpr SkillVariant Neither(int16_t action) {
    return {action, Needs::kNeitherCard, -1, action};
}

constexpr MotionSkill kGroundSkills[] = {
    {k623C, {{Card(571, 11), Card(566, 7), Always(561)}}, 3},
    {k623B, {{Card(570, 11), Card(565, 7), Always(560)}}, 3},
    {k421C, {{Card(551, 10), Card(546, 6), Always(541)}}, 3},
    {k421B, {{Card(550, 10), Card(545, 6), Always(540)}}, 3},
    {k214C, {{Card(511, 8), Card(506, 4), Always(501)}}, 3},
    {k214B, {{Card(510, 8), Card(505, 4), Always(500)}}, 3},
    {k236C, {{Card(531, 9), Card(526, 5), Neither(521)}}, 3},
    {k236B, {{Card(530, 9), Card(525, 5), Neither(520)}}, 3},
};

// In the air there is no 623; the 421 moves need card 102 and take the level of the ground ones.
constexpr MotionSkill kAirSkills[] = {
    {k421C, {{{543, Needs::kCard, 2, 541}}}, 1},
    {k421B, {{{542, Needs::kCard, 2, 540}}}, 1},
    {k214C, {{Card(513, 8), Card(508, 4), Always(503)}}, 3},
    {k214B, {{Card(512, 8), Card(507, 4), Always(502)}}, 3},
    {k236C, {{Neither(523)}}, 1},
    {k236B, {{Neither(522)}}, 1},
};

// The close chain of the A normals.
constexpr MoveStarter::ChainLink kCloseChain[] = {{300, 320}, {320, 321}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class OmbrelMoveStarter : MoveStarter {
public:
    explicit OmbrelMoveStarter(Ombrel& fighter) : MoveStarter(fighter), f_(fighter) {
        airDashBackMinSequence_ = 1;
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool StartMotionSkill(bool grounded);
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    void StartNormalC(bool grounded);
    bool Learned(int8_t card) const { return f_.skillLevels[card] >= 1; }
    bool Allowed(const SkillVariant& variant) const {
        switch (variant.needs) {
            case Needs::kCard:
                return Learned(variant.card);
            case Needs::kNeitherCard:
                return !Learned(5) && !Learned(9);
            case Needs::kAlways:
                break;
        }
        return true;
    }

    Ombrel& f_;
};

void OmbrelMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    // 4..6. A seal leaves her the normals only.
    const bool grounded = f_.IsGrounded();
    if (f_.markTimer == 0 && (UseCard(grounded) || (f_.CanUseSpiritMove() && StartMotionSkill(grounded))))
        return;
    // 7. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

// 6. The rows in the table's order; within a row the first allowed variant whose cancel test holds
// (a failed one hands over to the next variant, then the next row).
bool OmbrelMoveStarter::StartMotionSkill(bool grounded) {
    const std::span<const MotionSkill> skills = grounded ? std::span<const MotionSkill>(kGroundSkills)
                                                         : std::span<const MotionSkill>(kAirSkills);
    for (const MotionSkill& skill : skills) {
        if ((f_.specialCommands & skill.command) == 0)
            continue;
        for (int i = 0; i < skill.count; ++i) {
            const SkillVariant& variant = skill.variants[static_cast<size_t>(i)];
            if (!Allowed(variant) || !f_.HasActionCode(variant.action) || !SkillRule(variant.action, variant.rule))
                continue;
            StartSkill(variant.action, false);
            return true;
        }
    }
    return false;
}

// 7, A.
bool OmbrelMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    // 1. Out of the dash.
    if (Dashing() && Level() && Forward() && Start(true, 305))
        return true;
    // 2, 3.
    if (Contact() && (Start(Down() && Forward(), 304) || Start(Down(), 303) || Start(Level() && Forward(), 302) ||
                      Start(f_.stickY >= 0 && Back(), 330)))
        return true;
    // 4. The chain goes on whatever the level once the running attack has connected.
    if (ContinueChain(kCloseChain))
        return true;
    // 5, 6.
    return StartStandingA(kFarDistance);
}

// 7, B. Out of the dash the B dash attack needs neither the level nor the spirit.
bool OmbrelMoveStarter::StartNormalB(bool grounded) {
    if (grounded && Dashing() && Level() && Forward() && f_.HasAction(408)) {
        StartNormalAction(408);
        return true;
    }
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 402) || Start(true, 400);
    return Start(Down(), 406) || Start(true, 404);
}

// 7, C.
void OmbrelMoveStarter::StartNormalC(bool grounded) {
    if (grounded && Dashing() && Level() && Forward() && f_.HasAction(418)) {
        StartNormalAction(418);
        return;
    }
    if (!Contact() || !HasSpirit())
        return;
    if (grounded) {
        if (!Start(Down(), 412) && !Start(Level() && Forward(), 411))
            Start(true, 410);
        return;
    }
    if (f_.stickY > 0 && Start(true, 416))
        return;
    if (f_.stickY <= 0 && Start(Forward(), 415))
        return;
    Start(true, 414);
}

}  // namespace

void Ombrel::HandleInput() {
    OmbrelMoveStarter(*this).Run();
}

bool Ombrel::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
