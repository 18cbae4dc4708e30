// Pirrel's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills (236, 214, 421 and 2N2, each with B or C), normals.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/pirrel/pirrel.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k421B = 0x2000, k421C = 0x4000;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

constexpr float kFarDistance = 90.0f;
constexpr int16_t kNothing = MoveStarter::kNoMove;

// The spiral 540 starts only up to this height.
constexpr float kSpiralCeiling = 480.0f;
constexpr uint8_t kBelowSpiralCeiling = 1;
constexpr int16_t kSpiralCard = 102;

// The skill cards 100..111: variant v of move slot k is card 100 + k + 4 v.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, 502}, {520, 522}, {kNothing, 540}, {560, 562}, {505, 507},      {525, 527},
    {kNothing, 545}, {565, 567}, {510, kNothing}, {530, 532}, {550, 552}, {570, 573},
};

// Spell cards start card + 400 on the ground; in the air only these.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 202}, {205, 208}, {211, 212}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{203, 603}, {207, 657}, {208, 658}, {211, 661}, {212, 662}};

// A motion skill's variants, tried top to bottom (cards as card - 100).
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k421C, {SkillWith(571, 11), SkillWith(565, 7), Skill(561)}},
    {k421B, {SkillWith(570, 11), SkillWith(565, 7), Skill(560)}},
    {k236C, {SkillWith(511, 8), SkillWith(506, 4), Skill(500)}},
    {k236B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k214C, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k214B, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
    {k2N2C, {SkillWith(551, 10)}},
    {k2N2B, {SkillWith(550, 10)}},
};

constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k421C, {SkillWith(573, 11), SkillWith(567, 7), MoveStarter::SkillVariant{563, 3, 11}}},
    {k421B, {SkillWith(573, 11), SkillWith(567, 7), SkillWith(562, 3)}},
    {k236C, {SkillWith(508, 4), SkillWithout(502, 4, 8)}},
    {k236B, {SkillWith(507, 4), SkillWithout(502, 4, 8)}},
    {k214C, {SkillWith(533, 9), SkillWith(528, 5), SkillWithout(523, 5, 9)}},
    {k214B, {SkillWith(532, 9), SkillWith(527, 5), SkillWithout(522, 5, 9)}},
    {k2N2C, {SkillWith(553, 10), SkillWith(546, 6), Skill(540).And(kBelowSpiralCeiling)}},
    {k2N2B, {SkillWith(552, 10), SkillWith(545, 6), Skill(540).And(kBelowSpiralCeiling)}},
};

// The close chain of the A normals.
constexpr MoveStarter::ChainLink kCloseChain[] = {{300, 320}, {320, 321}, {321, 322}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class PirrelMoveStarter : MoveStarter {
public:
    explicit PirrelMoveStarter(Pirrel& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool OwnNeedHolds(const SkillVariant& variant) const override;
    bool UseSkillCard(bool grounded) override;
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    void StartNormalC(bool grounded);

    Pirrel& f_;
};

void PirrelMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    // 4..7. A seal leaves her the normals only.
    const bool grounded = f_.IsGrounded();
    const std::span<const MotionSkill> skills =
        grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
    if (f_.markTimer == 0 && (UseCard(grounded) || (f_.CanUseSpiritMove() && StartMotionSkill(skills))))
        return;
    // 8..10. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

bool PirrelMoveStarter::OwnNeedHolds(const SkillVariant& variant) const {
    return variant.own != kBelowSpiralCeiling || f_.y <= kSpiralCeiling;
}

// Card 102's spiral, her only air-only card move, starts up to the same height as its motion.
bool PirrelMoveStarter::UseSkillCard(bool grounded) {
    if (!grounded && HeadCard() == kSpiralCard && f_.y > kSpiralCeiling)
        return false;
    return MoveStarter::UseSkillCard(grounded);
}

// 8.
bool PirrelMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    // 1..3.
    if (StartGroundAOpeners())
        return true;
    // 4. The chain goes on whatever the level once the running attack has connected.
    if (ContinueChain(kCloseChain))
        return true;
    // 5, 6.
    return StartStandingA(kFarDistance);
}

// 9. Out of the dash the B dash attack needs neither the level nor the spirit.
bool PirrelMoveStarter::StartNormalB(bool grounded) {
    if (grounded && StartDashAttack(408))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 402) || Start(Level() && Forward(), 401) || Start(true, 400);
    return Start(Down(), 406) || Start(true, 404);
}

// 10. Out of the dash the C dash attack needs its level but no spirit.
void PirrelMoveStarter::StartNormalC(bool grounded) {
    if (grounded && Dashing() && Level() && Forward() && Start(true, 418))
        return;
    if (!Contact() || !HasSpirit())
        return;
    if (grounded) {
        if (!Start(Down(), 412) && !Start(Level() && Forward(), 411))
            Start(true, 410);
        return;
    }
    if (!Start(Down(), 416) && !Start(Level() && Forward(), 415))
        Start(true, 414);
}

}  // namespace

void Pirrel::HandleInput() {
    PirrelMoveStarter(*this).Run();
}

bool Pirrel::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
