// Clovan's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, the guard card's
// counter, cards, motion skills, normals. While the guard-card state of spell card 608 runs, a card
// press in a guard spends one card (whatever the head card) on the counter of 608.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_move_ids.h"

namespace {

constexpr float kFarDistance = 120.0f;
constexpr int16_t kNothing = MoveStarter::kNoMove;
constexpr int16_t kGuardStrike = 696;
constexpr int16_t kFirstGuard = 150;
constexpr int16_t kLastGroundGuard = 157;
constexpr int16_t kAirGuard = 158;

// clang-format off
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

constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k623C, {SkillWith(528, 5)}},
    {k623B, {SkillWith(527, 5)}},
    {k214C, {SkillWith(573, 11), SkillWith(568, 7), SkillWithout(563, 7, 11)}},
    {k214B, {SkillWith(572, 11), SkillWith(567, 7), SkillWithout(562, 7, 11)}},
};

// The skill cards 100..111: the move each starts on the ground and in the air.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, kNothing}, {520, kNothing}, {540, kNothing}, {560, 562},       // 100..103
    {505, kNothing}, {525, 527},      {545, kNothing}, {565, 567},       // 104..107
    {510, kNothing}, {530, kNothing}, {550, kNothing}, {570, 572},       // 108..111
};
// clang-format on

// Spell cards 200..203 and 206..211 start card + 400 on the ground (204 has no move; 205 would start
// 605, which has no move of its own, so it starts nothing either); in the air only these.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 203}, {206, 211}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{200, 650}, {210, 660}, {211, 661}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class ClovanMoveStarter : MoveStarter {
public:
    explicit ClovanMoveStarter(Clovan& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool StartGuardCounter(bool grounded);
    bool AirSpellCardWithoutMove() const;
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);
    Clovan& f_;
};

void ClovanMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    const bool grounded = f_.IsGrounded();
    // 4. A seal leaves her the normals only.
    if (f_.markTimer == 0) {
        // 5., 6.
        if (StartGuardCounter(grounded) || UseCard(grounded))
            return;
        if (!grounded && AirSpellCardWithoutMove())
            return;
        // 7., 8.
        const std::span<const MotionSkill> skills =
            grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
        if (f_.CanUseSpiritMove() && StartMotionSkill(skills))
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

// 5. The head card is spent on the counter whatever it is and costs; the counter declares nothing.
bool ClovanMoveStarter::StartGuardCounter(bool grounded) {
    const int16_t running = f_.action;
    const int16_t lastGuard = grounded ? kLastGroundGuard : kAirGuard;
    if (f_.guardCardTimer <= 0 || !CardPressed() || f_.cardsInHand <= 0 || running < kFirstGuard ||
        running > lastGuard || f_.GetActionLevel(kGuardStrike) < CancelLevel() || !f_.HasActionCode(kGuardCard))
        return false;
    f_.rotationZ = 0.0f;
    f_.UseCard(0, 1, 0);
    f_.ResetCommandHistory();
    f_.SetActionSequence(kGuardCard, grounded ? kGroundCounter : kAirCounter);
    return true;
}

// 6.3 in the air: a spell card the air has no move for ends the frame's input.
bool ClovanMoveStarter::AirSpellCardWithoutMove() const {
    if (!CardUsable() || !SpellCardInReach(HeadCard()))
        return false;
    for (const CardAction& row : kAirSpellCards)
        if (row.card == HeadCard())
            return false;
    return true;
}

// 9.
bool ClovanMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    // 1.
    if (Dashing() && Level() && Forward() && Start(true, 305))
        return true;
    // 2., 3.
    if (Contact() && (Start(Down() && Forward(), 304) || Start(Down(), 303) || Start(Level() && Forward(), 302) ||
                      Start(f_.stickY >= 0 && Back(), 330)))
        return true;
    // 4. The chain goes on whatever the level once the running attack has connected.
    constexpr ChainLink kChain[] = {{300, 321}, {320, 321}, {321, 322}, {322, 323}};
    if (ContinueChain(kChain))
        return true;
    // 5., 6.
    return StartStandingA(kFarDistance);
}

// 10. The B normals need a spirit orb, but out of the dash.
bool ClovanMoveStarter::StartNormalB(bool grounded) {
    if (grounded && StartDashAttack(408))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 402) || Start(Level() && Forward(), 401) || Start(true, 400);
    return Start(Down(), 406) || Start(true, 404);
}

// 11. The C normals likewise; in the air down C goes back (417) only with the live stick back.
bool ClovanMoveStarter::StartNormalC(bool grounded) {
    if (grounded && StartDashAttack(418))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 412) || Start(Level() && Forward(), 411) || Start(true, 410);
    if (f_.stickY > 0 && Start(true, f_.StickBack() ? int16_t{417} : int16_t{416}))
        return true;
    if (f_.stickY <= 0 && Forward() && Start(true, 415))
        return true;
    return Start(true, 414);
}

}  // namespace

void Clovan::HandleInput() {
    ClovanMoveStarter(*this).Run();
}

bool Clovan::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
