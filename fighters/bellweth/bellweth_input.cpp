// Bellweth's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills, normals.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/bellweth/bellweth.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

constexpr float kFarDistance = 140.0f;
constexpr int16_t kNothing = MoveStarter::kNoMove;

// The skill cards 100..111: variant v of move slot k is card 100 + k + 4 v. In the air only the
// exchange of places (102) and the standing hit (104) have a move.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, kNothing}, {520, kNothing}, {540, 542},      {560, kNothing}, {505, 507},      {525, kNothing},
    {545, kNothing}, {565, kNothing}, {510, kNothing}, {530, kNothing}, {550, kNothing}, {570, kNothing},
};

// Spell cards 200..207 and 211 start card + 400 on the ground; none is declared in the air.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 207}, {211, 211}};

// A motion skill's variants, tried top to bottom: variant 2 with its card learnt, variant 1 with
// its card learnt, variant 0.
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k623C, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k623B, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
    {k236C, {SkillWith(511, 8), SkillWith(506, 4), Skill(501)}},
    {k236B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k214C, {SkillWith(571, 11), SkillWith(566, 7), Skill(561)}},
    {k214B, {SkillWith(570, 11), SkillWith(565, 7), Skill(560)}},
    {k2N2C, {SkillWith(551, 10), SkillWith(546, 6), Skill(541)}},
    {k2N2B, {SkillWith(550, 10), SkillWith(545, 6), Skill(540)}},
};

// In the air: the standing hit with card 104 learnt, and the exchange of places while neither
// other card of its slot (106, 110) is learnt.
constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k236C, {SkillWith(508, 4)}},
    {k236B, {SkillWith(507, 4)}},
    {k2N2C, {SkillWithout(543, 6, 10)}},
    {k2N2B, {SkillWithout(542, 6, 10)}},
};

// The chain of the A normals.
constexpr MoveStarter::ChainLink kChain[] = {{300, 320}, {320, 321}, {321, 322}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class BellwethMoveStarter : MoveStarter {
public:
    explicit BellwethMoveStarter(Bellweth& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, {}};
    }

    void Run();

private:
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    void StartNormalC(bool grounded);
    bool OutOfTheDash() const { return Dashing() && Level() && Forward(); }

    Bellweth& f_;
};

void BellwethMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    // 4. A seal leaves her the normals only.
    const bool grounded = f_.IsGrounded();
    const std::span<const MotionSkill> skills =
        grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
    if (f_.markTimer == 0 && (UseCard(grounded) || (f_.CanUseSpiritMove() && StartMotionSkill(skills))))
        return;
    // 5. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

// 5, A.
bool BellwethMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    // 1. Out of the dash.
    if (OutOfTheDash() && Start(true, 305))
        return true;
    // 2. The crouching A also restarts itself whatever its level.
    if (Contact()) {
        if (Start(Down() && Forward(), 304))
            return true;
        if (Down() && (LevelRule(303) || (f_.action == 303 && f_.HasAction(303)))) {
            StartNormalAction(303);
            return true;
        }
        if (Start(Level() && Forward(), 302) || Start(f_.stickY >= 0 && Back(), 330))
            return true;
    }
    // 3. The chain goes on whatever the level once the running attack has connected.
    if (ContinueChain(kChain))
        return true;
    // 4.
    return StartStandingA(kFarDistance);
}

// 5, B. Out of the dash the B dash attack needs neither the level nor the spirit.
bool BellwethMoveStarter::StartNormalB(bool grounded) {
    if (grounded && OutOfTheDash() && f_.HasAction(408)) {
        StartNormalAction(408);
        return true;
    }
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 402) || Start(Level() && Forward(), 401) || Start(true, 400);
    return Start(Down(), 406) || Start(Level() && Forward(), 405) || Start(true, 404);
}

// 5, C.
void BellwethMoveStarter::StartNormalC(bool grounded) {
    if (grounded && OutOfTheDash() && f_.HasAction(418)) {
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
    // The air throws read the held stick only.
    if (f_.stickY <= 0 && Start(Forward(), 415))
        return;
    if (f_.stickY > 0 && Start(true, 416))
        return;
    Start(true, 414);
}

}  // namespace

void Bellweth::HandleInput() {
    BellwethMoveStarter(*this).Run();
}

bool Bellweth::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
