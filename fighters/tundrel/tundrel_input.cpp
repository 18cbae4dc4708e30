// Tundrel's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills, normals. His air flight skills (547, 548, card 106 in the air) wait for the air-skill
// lock to clear on the floor.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/tundrel/tundrel.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

constexpr float kFarDistance = 160.0f;
constexpr int16_t kNothing = MoveStarter::kNoMove;

// What a skill variant needs of Tundrel's own state, besides the skill cards learnt.
enum OwnNeed : uint8_t {
    kAirSkillFree = 1,  // the air-skill lock is clear
};

// clang-format off
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k623C, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k623B, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
    {k236C, {SkillWith(511, 8), SkillWith(506, 4), Skill(501)}},
    {k236B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k214C, {SkillWith(551, 10), SkillWith(546, 6), Skill(541)}},
    {k214B, {SkillWith(550, 10), SkillWith(545, 6), Skill(540)}},
    {k2N2C, {SkillWith(571, 11), SkillWith(566, 7), Skill(561)}},
    {k2N2B, {SkillWith(570, 11), SkillWith(565, 7), Skill(560)}},
};

// The air rising dive needs slot 1's other variants never learnt; 2N2 starts nothing in the air.
// "Never learnt" reads the levels in effect, where a forgotten variant stands at 0 like one never
// used: learning 101 forgets 105 and 109, and the air dive stays his.
constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k623C, {SkillWithout(523, 5, 9)}},
    {k623B, {SkillWithout(522, 5, 9)}},
    {k214C, {SkillWith(548, 6).And(kAirSkillFree), SkillWith(543, 2)}},
    {k214B, {SkillWith(547, 6).And(kAirSkillFree), SkillWith(542, 2)}},
    {k236C, {SkillWith(513, 8), SkillWith(508, 4)}},
    {k236B, {SkillWith(512, 8), SkillWith(507, 4)}},
};

// The skill cards 100..111: the move each starts on the floor and in the air.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, kNothing}, {520, 522},      {540, 542}, {560, kNothing},  // 100..103
    {505, 507},      {525, kNothing}, {545, 547}, {565, kNothing},  // 104..107
    {510, 512},      {530, kNothing}, {550, kNothing}, {570, kNothing},  // 108..111
};
// clang-format on
constexpr int16_t kAirFlightCard = 106;

// Spell cards 200..208 and 212 start card + 400 on the floor; in the air only 200, as 650.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 208}, {212, 212}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{200, 650}};

// The close chain of the A normals.
constexpr MoveStarter::ChainLink kAChain[] = {{300, 320}, {320, 321}, {321, 322}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class TundrelMoveStarter : MoveStarter {
public:
    explicit TundrelMoveStarter(Tundrel& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool UseSkillCard(bool grounded) override;
    bool OwnNeedHolds(const SkillVariant& variant) const override;
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);
    // The dash attacks: out of the dash with the stick level and forward, without the level or
    // spirit rules.
    bool StartDashAttack(int16_t action);

    Tundrel& f_;
};

void TundrelMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    // 4..6. A seal leaves him the normals only.
    const bool grounded = f_.IsGrounded();
    const std::span<const MotionSkill> skills =
        grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
    if (f_.markTimer == 0 && (UseCard(grounded) || (f_.CanUseSpiritMove() && StartMotionSkill(skills))))
        return;
    // 7. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

// 6.1. Card 106 starts its air form only while the air-skill lock is clear.
bool TundrelMoveStarter::UseSkillCard(bool grounded) {
    if (!grounded && HeadCard() == kAirFlightCard && f_.airSkillLock != 0)
        return false;
    return MoveStarter::UseSkillCard(grounded);
}

bool TundrelMoveStarter::OwnNeedHolds(const SkillVariant& variant) const {
    return variant.own != kAirSkillFree || f_.airSkillLock == 0;
}

bool TundrelMoveStarter::StartDashAttack(int16_t action) {
    if (!Dashing() || !Level() || !Forward() || !f_.HasActionCode(action))
        return false;
    StartNormalAction(action);
    return true;
}

bool TundrelMoveStarter::StartNormalA(bool grounded) {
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
    if (ContinueChain(kAChain))
        return true;
    // 5.
    return StartStandingA(kFarDistance);
}

bool TundrelMoveStarter::StartNormalB(bool grounded) {
    if (grounded && StartDashAttack(408))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 402) || Start(Level() && Forward(), 401) || Start(true, 400);
    return Start(Down(), 406) || Start(Level() && Forward(), 405) || Start(true, 404);
}

bool TundrelMoveStarter::StartNormalC(bool grounded) {
    if (grounded && StartDashAttack(418))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 412) || Start(Level() && Forward(), 411) || Start(true, 410);
    return Start(f_.stickY < 1 && Forward(), 415) || Start(true, 414);
}

}  // namespace

void Tundrel::HandleInput() {
    TundrelMoveStarter(*this).Run();
}

bool Tundrel::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
