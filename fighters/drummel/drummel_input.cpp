// Drummel's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills, normals. A card or skill whose move has no code starts nothing and the card stays in the
// hand (spell cards 215 and 217..219 among them: a card with no move of its own is not playable,
// where a move would otherwise stand in the common action).
#include <span>

#include "fighter/move_starter.h"
#include "fighters/drummel/drummel.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

constexpr float kFarDistance = 180.0f;
constexpr int16_t kNothing = MoveStarter::kNoMove;

// clang-format off
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k623C, {SkillWith(510, 8), SkillWith(506, 4), Skill(501)}},
    {k623B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k236C, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k236B, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
    {k214C, {SkillWith(571, 11), SkillWith(566, 7), Skill(561)}},
    {k214B, {SkillWith(570, 11), SkillWith(565, 7), Skill(560)}},
    {k2N2C, {SkillWith(551, 10), SkillWith(546, 6), Skill(541)}},
    {k2N2B, {SkillWith(550, 10), SkillWith(545, 6), Skill(540)}},
};

constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k623C, {SkillWith(506, 4)}},
    {k623B, {SkillWith(505, 4)}},
    {k236C, {SkillWithout(523, 5, 9)}},
    {k236B, {SkillWithout(522, 5, 9)}},
    {k214C, {SkillWith(573, 11), SkillWith(568, 7), SkillWithout(563, 7, 11)}},
    {k214B, {SkillWith(572, 11), SkillWith(567, 7), SkillWithout(562, 7, 11)}},
    {k2N2C, {SkillWith(553, 10), SkillWithout(543, 6, 10)}},
    {k2N2B, {SkillWith(552, 10), SkillWithout(542, 6, 10)}},
};

// The skill cards 100..111: the move each starts on the floor and in the air.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, kNothing}, {520, 522},      {540, 542},      {560, 562},  // 100..103
    {505, 505},      {525, kNothing}, {545, kNothing}, {565, 567},  // 104..107
    {510, kNothing}, {530, kNothing}, {550, 552},      {570, 572},  // 108..111
};
// clang-format on

// Spell cards 200..219 start card + 400 on the floor; in the air only these.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 219}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{200, 650}, {203, 653}, {205, 655},
                                                      {209, 659}, {210, 610}, {212, 662}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class DrummelMoveStarter : MoveStarter {
public:
    explicit DrummelMoveStarter(Drummel& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);
    // Out of the dash with the stick level and forward.
    bool OutOfDash() const { return Dashing() && Level() && Forward(); }

    Drummel& f_;
};

void DrummelMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    const bool grounded = f_.IsGrounded();
    // 4. A seal leaves him the normals only.
    if (f_.markTimer == 0) {
        // 5.
        if (UseCard(grounded))
            return;
        // 6.
        const std::span<const MotionSkill> skills =
            grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
        if (f_.CanUseSpiritMove() && StartMotionSkill(skills))
            return;
    }
    // 7. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

// An attack that has not connected blocks everything but the dash's follow-up.
bool DrummelMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    if (OutOfDash() && Start(true, 305))
        return true;
    if (Contact() && (Start(Down() && Forward(), 304) || Start(Down(), 303) || Start(Level() && Forward(), 302) ||
                      Start(f_.stickY >= 0 && Back(), 330)))
        return true;
    constexpr ChainLink kChain[] = {{300, 320}, {320, 321}, {321, 322}};
    if (ContinueChain(kChain))
        return true;
    return StartStandingA(kFarDistance);
}

// The B shots need a spirit orb, but out of the dash.
bool DrummelMoveStarter::StartNormalB(bool grounded) {
    if (grounded && OutOfDash() && f_.HasActionCode(408)) {
        StartNormalAction(408);
        return true;
    }
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 402) || Start(Level() && Forward(), 401) || Start(true, 400);
    return Start(Down(), 406) || Start(Level() && Forward(), 405) || Start(true, 404);
}

// The C throws likewise; in the air the live stick decides between the forward and the low throw.
bool DrummelMoveStarter::StartNormalC(bool grounded) {
    if (grounded && OutOfDash() && f_.HasActionCode(418)) {
        StartNormalAction(418);
        return true;
    }
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 412) || Start(Level() && Forward(), 411) || Start(true, 410);
    return Start(f_.stickY < 1 && Forward(), 415) || Start(f_.stickY >= 1, 416) || Start(true, 414);
}

}  // namespace

void Drummel::HandleInput() {
    DrummelMoveStarter(*this).Run();
}

bool Drummel::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
