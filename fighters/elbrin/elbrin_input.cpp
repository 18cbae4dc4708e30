// Elbrin's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills, normals. Skill card 105 starts its air move only once learnt; spell card 203 in the air
// starts its move at its third sequence.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/elbrin/elbrin.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

constexpr float kFarDistance = 60.0f;
constexpr int16_t kNothing = MoveStarter::kNoMove;
// Skill card 105 (card index 5): its air move needs it learnt, the air 214 commands level 2.
constexpr int8_t kCard105 = 5;
constexpr uint8_t kCard105AtLevel2 = 1;
constexpr int16_t kAirCardFromThirdSequence = 203;

// clang-format off
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k623C, {SkillWith(571, 11), SkillWith(566, 7), Skill(561)}},
    {k623B, {SkillWith(570, 11), SkillWith(565, 7), Skill(560)}},
    {k236C, {SkillWith(510, 8), SkillWith(506, 4), Skill(501)}},
    {k236B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k214C, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k214B, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
    {k2N2C, {SkillWith(550, 10), SkillWith(546, 6), Skill(541)}},
    {k2N2B, {SkillWith(550, 10), SkillWith(545, 6), Skill(540)}},
};

// In the air a learnt variant without an air move leaves its row with nothing: the default air
// move needs both other variants of the slot unlearnt.
constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k623C, {SkillWith(573, 11), SkillWithout(563, 7, 11)}},
    {k623B, {SkillWith(572, 11), SkillWithout(562, 7, 11)}},
    {k236C, {SkillWith(512, 8), SkillWithout(503, 4, 8)}},
    {k236B, {SkillWith(512, 8), SkillWithout(502, 4, 8)}},
    {k214C, {SkillWith(533, 9), Skill(528).And(kCard105AtLevel2)}},
    {k214B, {SkillWith(532, 9), Skill(527).And(kCard105AtLevel2)}},
    {k2N2C, {SkillWith(548, 6)}},
    {k2N2B, {SkillWith(547, 6)}},
};

// The skill cards 100..111: the move each starts on the ground and in the air.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, 502},      {520, kNothing}, {540, kNothing}, {560, 562},       // 100..103
    {505, kNothing}, {525, 527},      {545, 547},      {565, kNothing},  // 104..107
    {510, 512},      {530, 532},      {550, kNothing}, {570, 572},       // 108..111
};
// clang-format on

// Spell cards 200..219 start card + 400 on the ground (a card whose move has no code starts
// nothing); in the air only these.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 219}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{200, 650}, {202, 652}, {203, 603}, {204, 654},
                                                      {205, 655}, {210, 660}, {213, 663}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class ElbrinMoveStarter : MoveStarter {
public:
    explicit ElbrinMoveStarter(Elbrin& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool UseSkillCard(bool grounded) override;
    bool UseSpellCard(bool grounded) override;
    bool OwnNeedHolds(const SkillVariant& variant) const override {
        return variant.own != kCard105AtLevel2 || f_.skillLevels[kCard105] >= 2;
    }
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);

    Elbrin& f_;
};

void ElbrinMoveStarter::Run() {
    // 1..4.
    if (!AttackStepsFollow())
        return;
    const bool grounded = f_.IsGrounded();
    // 5. A seal leaves him the normals only.
    if (f_.markTimer == 0) {
        if (UseCard(grounded))
            return;
        const std::span<const MotionSkill> skills =
            grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
        if (f_.CanUseSpiritMove() && StartMotionSkill(skills))
            return;
    }
    // 6. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

bool ElbrinMoveStarter::UseSkillCard(bool grounded) {
    if (!grounded && HeadCard() == 100 + kCard105 && f_.skillLevels[kCard105] < 1)
        return false;
    return MoveStarter::UseSkillCard(grounded);
}

bool ElbrinMoveStarter::UseSpellCard(bool grounded) {
    if (grounded || HeadCard() != kAirCardFromThirdSequence)
        return MoveStarter::UseSpellCard(grounded);
    if (!SpellCardInReach(HeadCard()) || !MoveStarter::UseSpellCard(grounded))
        return false;
    f_.SetSequence(2);
    return true;
}

bool ElbrinMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    // 1..6. While the running attack has not connected rows 2..6 are passed over.
    if (StartGroundAOpeners())
        return true;
    // 7. The chain goes on whatever the level once the running attack has connected.
    constexpr ChainLink kChain[] = {{300, 320}, {320, 321}, {321, 322}};
    if (ContinueChain(kChain))
        return true;
    // 8., 9.
    return StartStandingA(kFarDistance);
}

// The B normals need two spirit orbs, but out of the dash.
bool ElbrinMoveStarter::StartNormalB(bool grounded) {
    if (grounded && StartDashAttack(408))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 402) || Start(Level() && Forward(), 401) || Start(true, 400);
    return Start(Down(), 406) || Start(Level() && Forward(), 405) || Start(true, 404);
}

// The C normals likewise; in the air only the live stick held down gives the down C.
bool ElbrinMoveStarter::StartNormalC(bool grounded) {
    if (grounded && StartDashAttack(418))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down(), 412) || Start(Level() && Forward(), 411) || Start(true, 410);
    if (f_.stickY <= 0 && Forward() && Start(true, 415))
        return true;
    if (f_.stickY > 0 && Start(true, 416))
        return true;
    return Start(true, 414);
}

}  // namespace

void Elbrin::HandleInput() {
    ElbrinMoveStarter(*this).Run();
}

bool Elbrin::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}

bool Elbrin::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}
