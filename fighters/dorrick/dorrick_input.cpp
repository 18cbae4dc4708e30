// Dorrick's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, the movement starters, cards, motion skills, normals.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/dorrick/dorrick.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k421B = 0x2000, k421C = 0x4000;
constexpr uint32_t k22B = 0x20000000, k22C = 0x40000000;

constexpr float kFarDistance = 120.0f;

constexpr int16_t kNothing = 0;

// Five move slots of three variants: card 100 + slot + 5 x variant.
constexpr int kSlots = 5;

// The skill cards 100..114: the move each starts on the ground and in the air.
// clang-format off
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, 502}, {520, kNothing}, {540, kNothing}, {560, kNothing}, {580, kNothing},  // 100..104
    {505, 507}, {525, 527},      {545, 547},      {565, 567},      {585, kNothing},  // 105..109
    {510, kNothing}, {530, 532}, {550, kNothing}, {570, kNothing}, {590, kNothing},  // 110..114
};
// clang-format on

// Spell cards 200..207 and 210..213 start card + 400 on the ground; in the air only these.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 207}, {210, 213}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{201, 651}, {211, 661}};

// A motion command on the ground: the slot's variants from the second down to the base, the
// variants each with its card (100 + slot + 5 x variant) learnt.
// clang-format off
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k623C, {SkillWith(551, 12), SkillWith(546, 7), Skill(541)}},
    {k623B, {SkillWith(550, 12), SkillWith(545, 7), Skill(540)}},
    {k421C, {SkillWith(591, 14), SkillWith(585, 9), Skill(581)}},
    {k421B, {SkillWith(590, 14), SkillWith(585, 9), Skill(580)}},
    {k236C, {SkillWith(511, 10), SkillWith(506, 5), Skill(501)}},
    {k236B, {SkillWith(510, 10), SkillWith(505, 5), Skill(500)}},
    {k214C, {SkillWith(571, 13), SkillWith(566, 8), Skill(561)}},
    {k214B, {SkillWith(570, 13), SkillWith(565, 8), Skill(560)}},
    {k22C,  {SkillWith(531, 11), SkillWith(526, 6), Skill(521)}},
    {k22B,  {SkillWith(530, 11), SkillWith(525, 6), Skill(520)}},
};

// In the air the base's own move needs the slot's two variants at level 0 (not merely unlearnt).
constexpr uint8_t kVariantsAtZero = 1;

constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k623C, {SkillWith(548, 7)}},
    {k623B, {SkillWith(547, 7)}},
    {k236C, {SkillWith(508, 5), Skill(503).And(kVariantsAtZero)}},
    {k236B, {SkillWith(507, 5), Skill(502).And(kVariantsAtZero)}},
    {k214C, {SkillWith(568, 8)}},
    {k214B, {SkillWith(567, 8)}},
    {k22C,  {SkillWith(533, 11), SkillWith(528, 6)}},
    {k22B,  {SkillWith(532, 11), SkillWith(527, 6)}},
};
// clang-format on

// The close chain of the A normals.
constexpr MoveStarter::ChainLink kCloseChain[] = {{300, 320}, {320, 321}};

// One call of Dorrick's move starter over the framework's frame tests.
class DorrickMoveStarter : public MoveStarter {
public:
    explicit DorrickMoveStarter(Dorrick& fighter) : MoveStarter(fighter), f_(fighter) {
        threeVariantCards_ = true;
        takesStoryCommands_ = false;
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool OwnNeedHolds(const SkillVariant& variant) const override;
    bool StartNormal(bool grounded);
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);

    Dorrick& f_;
};

void DorrickMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    // 4. A seal leaves the fighter its normals only.
    const bool grounded = f_.IsGrounded();
    // 5..8
    const std::span<const MotionSkill> skills =
        grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
    if (f_.markTimer == 0 && (UseCard(grounded) || (f_.CanUseSpiritMove() && StartMotionSkill(skills))))
        return;
    // 9.
    StartNormal(grounded);
}

// 6, 8.
bool DorrickMoveStarter::OwnNeedHolds(const SkillVariant& variant) const {
    const int slot = SkillSlot(variant.action);
    return variant.own == kVariantsAtZero && f_.skillLevels[slot + kSlots] == 0 &&
           f_.skillLevels[slot + 2 * kSlots] == 0;
}

// 9. A pressed button whose tree starts nothing hands over to the next one.
bool DorrickMoveStarter::StartNormal(bool grounded) {
    return (Pressed(kButtonA) && StartNormalA(grounded)) || (Pressed(kButtonB) && StartNormalB(grounded)) ||
           (Pressed(kButtonC) && StartNormalC(grounded));
}

bool DorrickMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    // 1.
    if (Start(Dashing() && Level() && Forward(), 305))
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

bool DorrickMoveStarter::StartNormalB(bool grounded) {
    if (!grounded) {
        if (!Contact())
            return false;
        if (Down() && HasSpirit() && Start(true, 406))
            return true;
        if (Level() && Back())
            return HasSpirit() ? Start(true, 409) : false;
        return HasSpirit() && Start(true, 404);
    }
    // 1.
    if (Dashing() && Level() && Forward() && f_.HasAction(408)) {
        StartNormalAction(408);
        return true;
    }
    if (!Contact())
        return false;
    // 2.
    if (HasSpirit() && (Start(Down() && Forward(), 402) || Start(Down(), 402) || Start(Level() && Back(), 407)))
        return true;
    // 3, 4. Without the spirit the press goes on to C.
    if (!HasSpirit())
        return false;
    return Start(Level() && Forward(), 401) || Start(true, 400);
}

bool DorrickMoveStarter::StartNormalC(bool grounded) {
    if (!grounded) {
        if (!Contact())
            return false;
        if (f_.stickY > 0)
            return HasSpirit() && Start(true, 416);
        return HasSpirit() && (Start(Forward(), 415) || Start(true, 414));
    }
    // 1.
    if (Dashing() && Level() && Forward() && f_.HasAction(418)) {
        StartNormalAction(418);
        return true;
    }
    if (!Contact())
        return false;
    // 2.
    if (HasSpirit() && (Start(Down() && Forward(), 412) || Start(Down(), 412)))
        return true;
    // 3, 4.
    if (!HasSpirit())
        return false;
    return Start(Level() && Forward(), 411) || Start(true, 410);
}

}  // namespace

void Dorrick::HandleInput() {
    DorrickMoveStarter(*this).Run();
}

bool Dorrick::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
