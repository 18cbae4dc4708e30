// Morwick's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills, normals. Her summoning family (525..529) turns into orders to the summoned bodies while
// summonTimer runs, her air skills 570..573 are one per jump (airSkillUsed), and her air skills
// need their skill card learnt.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/morwick/morwick.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

constexpr float kFarDistance = 140.0f;
constexpr int16_t kNothing = MoveStarter::kNoMove;

// Her own needs of a skill variant: the summoned bodies stay, or no air skill 570..573 yet in this
// jump.
constexpr uint8_t kSummoned = 1;
constexpr uint8_t kAirSkillFree = 2;

// The air 236 of card 102 needs 106 and 110 unlearnt.
constexpr MoveStarter::SkillVariant PlainAirBolt(int16_t action) {
    return {action, 2, 6, 10};
}

// clang-format off
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k623C, {SkillWith(571, 11), SkillWith(566, 7), Skill(561)}},
    {k623B, {SkillWith(570, 11), SkillWith(565, 7), Skill(560)}},
    {k236C, {SkillWith(551, 10), SkillWith(546, 6), Skill(541)}},
    {k236B, {SkillWith(550, 10), SkillWith(545, 6), Skill(540)}},
    {k214C, {SkillWith(511, 8), SkillWith(506, 4), Skill(501)}},
    {k214B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k2N2C, {SkillWith(531, 9), SkillWith(527, 5).And(kSummoned), SkillWith(525, 5), Skill(521)}},
    {k2N2B, {SkillWith(530, 9), SkillWith(526, 5).And(kSummoned), SkillWith(525, 5), Skill(520)}},
};

constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k623C, {SkillWith(573, 11).And(kAirSkillFree)}},
    {k623B, {SkillWith(572, 11).And(kAirSkillFree)}},
    {k236C, {SkillWith(548, 6), PlainAirBolt(543)}},
    {k236B, {SkillWith(547, 6), PlainAirBolt(542)}},
    {k214C, {SkillWith(503, 0)}},
    {k214B, {SkillWith(502, 0)}},
    {k2N2C, {SkillWith(529, 5).And(kSummoned), SkillWith(523, 1)}},
    {k2N2B, {SkillWith(528, 5).And(kSummoned), SkillWith(522, 1)}},
};

// The skill cards 100..111: the move each starts on the ground and in the air. Cards 105 and 111
// have conditions of their own (UseSkillCard).
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, 502},      {520, 522},      {540, 542},      {560, kNothing},  // 100..103
    {505, kNothing}, {525, 528},      {545, 547},      {565, kNothing},  // 104..107
    {510, kNothing}, {530, kNothing}, {550, kNothing}, {570, 572},       // 108..111
};
// clang-format on

constexpr int16_t kSummonCardId = 105;
constexpr int16_t kAirSkillCardId = 111;

// Spell cards 200..209 start card + 400 on the ground; in the air only these.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 209}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{207, 657}, {209, 659}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class MorwickMoveStarter : MoveStarter {
public:
    explicit MorwickMoveStarter(Morwick& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool OwnNeedHolds(const SkillVariant& variant) const override;
    bool UseSkillCard(bool grounded) override;
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);
    Morwick& f_;
};

void MorwickMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    const bool grounded = f_.IsGrounded();
    // 4. A seal leaves her the normals only.
    if (f_.markTimer == 0) {
        // 5.
        if (UseCard(grounded))
            return;
        // 6., 7.
        const std::span<const MotionSkill> skills =
            grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
        if (f_.CanUseSpiritMove() && StartMotionSkill(skills))
            return;
    }
    // 8..10. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

bool MorwickMoveStarter::OwnNeedHolds(const SkillVariant& variant) const {
    switch (variant.own) {
        case kSummoned:
            return f_.summonTimer > 0;
        case kAirSkillFree:
            return f_.airSkillUsed == 0;
        default:
            return true;
    }
}

// 5.2. Card 105 orders the summoned bodies while they stay (in the air only then); card 111 in the
// air only once a jump.
bool MorwickMoveStarter::UseSkillCard(bool grounded) {
    const int16_t card = HeadCard();
    if (card == kSummonCardId && SkillCardInReach(card, card)) {
        if (grounded)
            return StartSkillCard(f_.summonTimer > 0 ? int16_t{527} : int16_t{525});
        return f_.summonTimer != 0 && StartSkillCard(528);
    }
    if (card == kAirSkillCardId && !grounded && f_.airSkillUsed != 0)
        return false;
    return MoveStarter::UseSkillCard(grounded);
}

// 8.
bool MorwickMoveStarter::StartNormalA(bool grounded) {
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
    constexpr ChainLink kChain[] = {{300, 320}, {320, 321}};
    if (ContinueChain(kChain))
        return true;
    // 5., 6.
    return StartStandingA(kFarDistance);
}

// 9. The B normals need a spirit orb, but out of the dash.
bool MorwickMoveStarter::StartNormalB(bool grounded) {
    if (grounded && StartDashAttack(408))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 402) || Start(Level() && Forward(), 401) || Start(true, 400);
    return Start(Down(), 406) || Start(Level() && Forward(), 405) || Start(true, 404);
}

// 10. The C normals likewise.
bool MorwickMoveStarter::StartNormalC(bool grounded) {
    if (grounded && StartDashAttack(418))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 412) || Start(Level() && Forward(), 411) || Start(true, 410);
    if (f_.stickY > 0 && Start(true, 416))
        return true;
    if (f_.stickY <= 0 && Forward() && Start(true, 415))
        return true;
    return Start(true, 414);
}

}  // namespace

void Morwick::HandleInput() {
    MorwickMoveStarter(*this).Run();
}

bool Morwick::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
