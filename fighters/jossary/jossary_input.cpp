// Jossary's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills (623, 236, 214 and 2N2, each with B or C), normals. Skills and cards whose moves have no
// code start nothing and leave the card in the hand.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/jossary/jossary.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

constexpr float kFarDistance = 110.0f;
constexpr int16_t kNothing = MoveStarter::kNoMove;

// Skill card 108 (card index 8): its air move from the card needs it learnt before, its air
// commands need its level 2.
constexpr int16_t kAirCard = 108;
constexpr int8_t kAirCardIndex = 8;
constexpr uint8_t kAirCommandLevel = 1;

// The skill cards 100..111: variant v of move slot k is card 100 + k + 4 v.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, kNothing}, {520, kNothing}, {540, kNothing}, {560, kNothing},  // 100..103
    {505, kNothing}, {525, kNothing}, {545, kNothing}, {565, kNothing},  // 104..107
    {510, 512},      {530, kNothing}, {550, kNothing}, {570, 572},       // 108..111
};

// Spell cards 200..209 and 211 start card + 400 on the ground (210 starts nothing); in the air none.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 209}, {211, 211}};

// A motion skill's variants, tried left to right (cards as card - 100).
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k623C, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k623B, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
    {k236C, {SkillWith(571, 11), SkillWith(566, 7), Skill(561)}},
    {k236B, {SkillWith(570, 11), SkillWith(565, 7), Skill(560)}},
    {k214C, {SkillWith(511, 8), SkillWith(506, 4), Skill(501)}},
    {k214B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k2N2C, {SkillWith(551, 10), SkillWith(546, 6), Skill(541)}},
    {k2N2B, {SkillWith(550, 10), SkillWith(545, 6), Skill(540)}},
};

constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k236C, {SkillWith(573, 11)}},
    {k236B, {SkillWith(572, 11)}},
    {k214C, {Skill(513).And(kAirCommandLevel)}},
    {k214B, {Skill(512).And(kAirCommandLevel)}},
};

// The close chain of the A normals; from 321 the stick picks the finisher (below).
constexpr MoveStarter::ChainLink kCloseChain[] = {{300, 320}, {320, 321}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class JossaryMoveStarter : MoveStarter {
public:
    explicit JossaryMoveStarter(Jossary& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, {}};
    }

    void Run();

private:
    bool OwnNeedHolds(const SkillVariant& variant) const override;
    bool UseSkillCard(bool grounded) override;
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    void StartNormalC(bool grounded);

    Jossary& f_;
};

void JossaryMoveStarter::Run() {
    // 1..4.
    if (!AttackStepsFollow())
        return;
    // 5. A seal leaves her the normals only.
    const bool grounded = f_.IsGrounded();
    const std::span<const MotionSkill> skills =
        grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
    if (f_.markTimer == 0 && (UseCard(grounded) || (f_.CanUseSpiritMove() && StartMotionSkill(skills))))
        return;
    // 6. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

// The air 214 commands need skill card 108 at level 2.
bool JossaryMoveStarter::OwnNeedHolds(const SkillVariant& variant) const {
    return variant.own != kAirCommandLevel || f_.skillLevels[kAirCardIndex] >= 2;
}

// Card 108 in the air starts its move only once it was learnt before this use.
bool JossaryMoveStarter::UseSkillCard(bool grounded) {
    if (!grounded && HeadCard() == kAirCard && f_.skillLevels[kAirCardIndex] < 1)
        return false;
    return MoveStarter::UseSkillCard(grounded);
}

bool JossaryMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    // 1..6.
    if (StartGroundAOpeners())
        return true;
    // 7. The chain goes on whatever the level once the running attack has connected; from 321 the
    // stick picks 324 (down), 323 (level and forward) or 322.
    if (ContinueChain(kCloseChain))
        return true;
    if (Connected() && f_.action == 321) {
        const int16_t finisher = Down() ? int16_t{324} : Level() && Forward() ? int16_t{323} : int16_t{322};
        if (f_.HasAction(finisher)) {
            StartNormalAction(finisher);
            return true;
        }
    }
    // 8, 9.
    return StartStandingA(kFarDistance);
}

// B: the dash form needs neither the level nor the spirit; the others a spirit orb.
bool JossaryMoveStarter::StartNormalB(bool grounded) {
    if (grounded && StartDashAttack(408))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 402) || Start(Level() && Forward(), 401) || Start(true, 400);
    return Start(Down(), 406) || Start(f_.stickY <= 0 && Forward(), 405) || Start(true, 404);
}

// C likewise.
void JossaryMoveStarter::StartNormalC(bool grounded) {
    if (grounded && StartDashAttack(418))
        return;
    if (!Contact() || !HasSpirit())
        return;
    if (grounded) {
        if (!Start(Down(), 412) && !Start(Level() && Forward(), 411))
            Start(true, 410);
        return;
    }
    if (!Start(f_.stickY <= 0 && Forward(), 415))
        Start(true, 414);
}

}  // namespace

void Jossary::HandleInput() {
    JossaryMoveStarter(*this).Run();
}

bool Jossary::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
