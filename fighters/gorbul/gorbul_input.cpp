// Gorbul's move starter: the decoded input of a frame (a player's, his computer player's or his
// story control's) becomes at most one new action: the card cycle, a story action, the movement
// starters, cards, motion skills, normals. A card or skill whose move has no code yet starts
// nothing and the card stays in the hand.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/gorbul/gorbul.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k421B = 0x2000, k421C = 0x4000;

constexpr float kFarDistance = 180.0f;
constexpr int16_t kNothing = MoveStarter::kNoMove;

// clang-format off
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k623C, {SkillWith(566, 7), Skill(561)}},
    {k623B, {SkillWith(565, 7), Skill(560)}},
    {k421C, {SkillWith(546, 6), Skill(541)}},
    {k421B, {SkillWith(545, 6), Skill(540)}},
    {k214C, {SkillWith(511, 8), SkillWith(506, 4), Skill(501)}},
    {k214B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    // The plain 236 moves only while neither variant card is learnt.
    {k236C, {SkillWith(526, 5), SkillWithout(521, 5, 9)}},
    {k236B, {SkillWith(525, 5), SkillWithout(520, 5, 9)}},
};

constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k214C, {SkillWith(513, 8), SkillWith(508, 4), Skill(503)}},
    {k214B, {SkillWith(512, 8), SkillWith(507, 4), Skill(502)}},
    {k236C, {SkillWithout(523, 5, 9)}},
    {k236B, {SkillWithout(522, 5, 9)}},
};

// The skill cards 100..108: the move each starts on the floor and in the air.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, 502},      {520, 522},      {540, kNothing}, {560, kNothing},  // 100..103
    {505, 507},      {525, kNothing}, {545, kNothing}, {565, kNothing},  // 104..107
    {510, 512},                                                          // 108
};
// clang-format on

// Spell cards 200..208 start card + 400 on the floor; in the air only these.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 208}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{201, 651}, {207, 657}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class GorbulMoveStarter : MoveStarter {
public:
    explicit GorbulMoveStarter(Gorbul& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, kAirSpellCards};
        airDashBackMinSequence_ = 1;
    }

    void Run();

private:
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);
    // Out of the dash with the stick level and forward.
    bool OutOfDash() const { return Dashing() && Level() && Forward(); }

    Gorbul& f_;
};

void GorbulMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    const bool grounded = f_.IsGrounded();
    // 4. A seal leaves him the normals only.
    if (f_.markTimer == 0) {
        if (UseCard(grounded))
            return;
        const std::span<const MotionSkill> skills =
            grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
        if (f_.CanUseSpiritMove() && StartMotionSkill(skills))
            return;
    }
    // 5. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

// An attack that has not connected blocks everything but the dash's follow-up.
bool GorbulMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    if (OutOfDash() && Start(true, 305))
        return true;
    if (Contact() && (Start(Down() && Forward(), 304) || Start(Down(), 303) || Start(Level() && Forward(), 302) ||
                      Start(f_.stickY >= 0 && Back(), 330)))
        return true;
    constexpr ChainLink kChain[] = {{300, 320}, {320, 321}};
    if (ContinueChain(kChain))
        return true;
    return StartStandingA(kFarDistance);
}

// The B fans need a spirit orb, but out of the dash.
bool GorbulMoveStarter::StartNormalB(bool grounded) {
    if (grounded && StartDashAttack(408))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 402) || Start(true, 400);
    return Start(Down(), 406) || Start(true, 404);
}

// The C streams likewise; in the air the live stick decides between the forward mine and the low
// stream.
bool GorbulMoveStarter::StartNormalC(bool grounded) {
    if (grounded && StartDashAttack(418))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 412) || Start(Level() && Forward(), 411) || Start(true, 410);
    return Start(f_.stickY <= 0 && Forward(), 415) || Start(f_.stickY > 0, 416) || Start(true, 414);
}

}  // namespace

void Gorbul::HandleInput() {
    GorbulMoveStarter(*this).Run();
}

bool Gorbul::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
