// Ombrel's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills, normals.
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
constexpr MoveStarter::CardMoves kSkillCardMoves[] = {
    {500, 502},      {520, 522},      {540, 542}, {560, kNothing}, {505, 507},      {525, kNothing},
    {545, kNothing}, {565, kNothing}, {510, 512}, {530, kNothing}, {550, kNothing}, {570, kNothing},
};

// Spell cards 200..209 and 219 start card + 400 on the ground; in the air only these.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 209}, {219, 219}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{201, 651}, {206, 656}, {207, 657}};

// A motion skill's variants, tried top to bottom.
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k623C, {SkillWith(571, 11), SkillWith(566, 7), Skill(561)}},
    {k623B, {SkillWith(570, 11), SkillWith(565, 7), Skill(560)}},
    {k421C, {SkillWith(551, 10), SkillWith(546, 6), Skill(541)}},
    {k421B, {SkillWith(550, 10), SkillWith(545, 6), Skill(540)}},
    {k214C, {SkillWith(511, 8), SkillWith(506, 4), Skill(501)}},
    {k214B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k236C, {SkillWith(531, 9), SkillWith(526, 5), SkillWithout(521, 5, 9)}},
    {k236B, {SkillWith(530, 9), SkillWith(525, 5), SkillWithout(520, 5, 9)}},
};

// In the air there is no 623; the 421 moves need card 102 and take the level of the ground ones.
constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k421C, {SkillWith(543, 2).RuledBy(541)}},
    {k421B, {SkillWith(542, 2).RuledBy(540)}},
    {k214C, {SkillWith(513, 8), SkillWith(508, 4), Skill(503)}},
    {k214B, {SkillWith(512, 8), SkillWith(507, 4), Skill(502)}},
    {k236C, {SkillWithout(523, 5, 9)}},
    {k236B, {SkillWithout(522, 5, 9)}},
};

// The close chain of the A normals.
constexpr MoveStarter::ChainLink kCloseChain[] = {{300, 320}, {320, 321}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class OmbrelMoveStarter : MoveStarter {
public:
    explicit OmbrelMoveStarter(Ombrel& fighter) : MoveStarter(fighter), f_(fighter) {
        airDashBackMinSequence_ = 1;
        skillCards_ = kSkillCardMoves;
        spellCards_ = {kGroundSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    void StartNormalC(bool grounded);

    Ombrel& f_;
};

void OmbrelMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    // 4..6. A seal leaves her the normals only.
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
