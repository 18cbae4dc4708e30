// Lirrow's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, the movement starters, cards, motion skills, normals.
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

// A motion skill's candidates, tried in order; 623C's first one needs an orbiting knife out.
constexpr uint8_t kKnifeOrbiting = 1;

// clang-format off
constexpr MoveStarter::MotionSkill kFloorSkills[] = {
    {k623C, {SkillWith(511, 8).And(kKnifeOrbiting).RuledBy(510), SkillWith(510, 8), SkillWith(506, 4), Skill(501)}},
    {k623B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k236C, {SkillWith(551, 10), SkillWith(546, 6), Skill(541)}},
    {k236B, {SkillWith(550, 10), SkillWith(545, 6), Skill(540)}},
    {k214C, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k214B, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
    {k22C,  {SkillWith(571, 11), SkillWith(566, 7), Skill(561)}},
    {k22B,  {SkillWith(570, 11), SkillWith(565, 7), Skill(560)}},
};

constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k623C, {SkillWithout(503, 4, 8)}},
    {k623B, {SkillWithout(502, 4, 8)}},
    {k236C, {SkillWith(553, 10), SkillWith(548, 6), Skill(543)}},
    {k236B, {SkillWith(552, 10), SkillWith(547, 6), Skill(542)}},
    {k22C,  {SkillWith(568, 7), SkillWith(563, 3)}},
    {k22B,  {SkillWith(567, 7), SkillWith(562, 3)}},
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
    bool OwnNeedHolds(const SkillVariant& variant) const override;
    bool StartNormalA(bool grounded);
    // The B and C sections; false with `stop` set when a row ends the section, or all input.
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);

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

// 6, 7.
bool LirrowMoveStarter::OwnNeedHolds(const SkillVariant& variant) const {
    return variant.own == kKnifeOrbiting && f_.orbitKnifeCount > 0;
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
