// Quessa's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, the movement starters, cards, motion skills, normals.
// While the orbit of spell card 615 runs, the B and C normals command the orbiting objects
// through their orbit variants.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/quessa/quessa.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k22B = 0x20000000, k22C = 0x40000000;

constexpr float kFarDistance = 90.0f;
constexpr int16_t kNothing = 0;  // no action for this card in this position

// The skill cards 100..111 (variant v of move slot s is card 100 + s + 4 v) and what they start
// on the floor and in the air; in the air 106 and 110 only once the card has been learned.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, 500}, {520, kNothing}, {540, 542}, {560, 562},  // 100..103
    {505, 505}, {525, kNothing}, {545, 547}, {565, 567},  // 104..107
    {510, 512}, {530, kNothing}, {550, 552}, {570, 572},  // 108..111
};
constexpr int16_t kFirstSkillCard = 100;
constexpr int16_t kAirLearnedCards[] = {106, 110};

// The floor starts card id + 400 for 200..219 (the orbit card 215 not while its orbit runs); the
// air only these.
constexpr int16_t kOrbitCard = 215;
constexpr MoveStarter::CardRange kFloorSpellCards[] = {{200, 219}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{203, 603}, {205, 605}, {207, 607}, {208, 658}, {211, 611}};

// The command skills' variants, tried in order; in the air the 22 variants with a card need it
// at level 2.
constexpr uint8_t kSecondLevel = 1;

// clang-format off
constexpr MoveStarter::MotionSkill kFloorSkills[] = {
    {k623C, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k623B, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
    {k236C, {SkillWith(571, 11), SkillWith(566, 7), Skill(561)}},
    {k236B, {SkillWith(570, 11), SkillWith(565, 7), Skill(560)}},
    {k214C, {SkillWith(511, 8), SkillWith(506, 4), Skill(500)}},
    {k214B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k22C,  {SkillWith(551, 10), SkillWith(546, 6), Skill(541)}},
    {k22B,  {SkillWith(550, 10), SkillWith(545, 6), Skill(540)}},
};

constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k236C, {SkillWith(573, 11), SkillWith(568, 7), Skill(563)}},
    {k236B, {SkillWith(572, 11), SkillWith(567, 7), Skill(562)}},
    {k214C, {SkillWith(513, 8), SkillWith(506, 4), Skill(500)}},
    {k214B, {SkillWith(512, 8), SkillWith(505, 4), Skill(500)}},
    {k22C,  {SkillWith(553, 10).And(kSecondLevel), SkillWith(548, 6).And(kSecondLevel), SkillWithout(543, 6, 10)}},
    {k22B,  {SkillWith(552, 10).And(kSecondLevel), SkillWith(547, 6).And(kSecondLevel), SkillWithout(542, 6, 10)}},
};
// clang-format on

// The close chain of the A normals.
constexpr MoveStarter::ChainLink kCloseChain[] = {{300, 320}, {320, 321}, {321, 322}};

// One call of the move starter.
class QuessaMoveStarter : public MoveStarter {
public:
    explicit QuessaMoveStarter(Quessa& fighter) : MoveStarter(fighter), f_(fighter) {
        takesStoryCommands_ = false;
        skillCards_ = kSkillCards;
        spellCards_ = {kFloorSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool UseSkillCard(bool grounded) override;
    bool UseSpellCard(bool grounded) override;
    bool OwnNeedHolds(const SkillVariant& variant) const override;
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);
    // A B or C row: its condition and the level test of the base action; with the orbit active,
    // the orbit variant after (replacesBase: instead of) the base.
    bool StartShot(bool condition, int16_t base, int16_t variant, bool replacesBase);

    Quessa& f_;
};

void QuessaMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    // 4. A seal leaves the fighter its normals only.
    const bool grounded = f_.IsGrounded();
    if (f_.markTimer == 0) {
        if (UseCard(grounded))
            return;
        if (f_.CanUseSpiritMove() && StartMotionSkill(grounded ? std::span<const MotionSkill>(kFloorSkills)
                                                               : std::span<const MotionSkill>(kAirSkills)))
            return;
    }
    // 5. A button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

// 4a.
bool QuessaMoveStarter::UseSkillCard(bool grounded) {
    const int16_t card = HeadCard();
    if (!grounded)
        for (const int16_t learnedCard : kAirLearnedCards)
            if (card == learnedCard && f_.skillLevels[card - kFirstSkillCard] <= 0)
                return false;
    return MoveStarter::UseSkillCard(grounded);
}

bool QuessaMoveStarter::UseSpellCard(bool grounded) {
    if (grounded && HeadCard() == kOrbitCard && f_.orbitOrbActive != 0)
        return false;
    return MoveStarter::UseSpellCard(grounded);
}

// 4b.
bool QuessaMoveStarter::OwnNeedHolds(const SkillVariant& variant) const {
    return variant.own == kSecondLevel && f_.skillLevels[variant.learnt] >= 2;
}

bool QuessaMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    if (Start(Dashing() && Level() && Forward(), 305))
        return true;
    if (!Contact())
        return false;
    if (Start(Down() && Forward(), 304) || Start(Down(), 303) || Start(Level() && Forward(), 302))
        return true;
    if (f_.stickY >= 0 && Back() && f_.HasAction(330) && (LevelRule(330) || f_.action == 330)) {
        StartNormalAction(330);
        return true;
    }
    // The chain goes on whatever the level once the running hit has connected.
    if (ContinueChain(kCloseChain))
        return true;
    return StartStandingA(kFarDistance);
}

bool QuessaMoveStarter::StartShot(bool condition, int16_t base, int16_t variant, bool replacesBase) {
    if (!condition || !LevelRule(base))
        return false;
    if (!f_.OrbitActive() || !f_.HasAction(variant)) {
        StartNormalAction(base);
        return true;
    }
    if (!replacesBase)
        f_.SetAction(base);
    StartNormalAction(variant);
    return true;
}

bool QuessaMoveStarter::StartNormalB(bool grounded) {
    if (!grounded) {
        if (!Contact() || !HasSpirit())
            return false;
        return StartShot(Down(), 406, 422, false) || StartShot(true, 404, 422, false);
    }
    if (Dashing() && Level() && Forward() && f_.HasAction(408)) {
        StartNormalAction(408);
        return true;
    }
    if (!Contact())
        return false;
    if (StartShot(Down() && HasSpirit(), 402, 421, false))
        return true;
    if (Level() && Forward())
        return HasSpirit() && StartShot(true, 401, 420, false);
    return HasSpirit() && StartShot(true, 400, 420, false);
}

bool QuessaMoveStarter::StartNormalC(bool grounded) {
    if (!grounded) {
        if (!Contact() || !HasSpirit())
            return false;
        if (StartShot(f_.stickY <= 0 && Forward(), 415, 432, true))
            return true;
        if (f_.stickY > 0 && StartShot(true, 416, 432, true))
            return true;
        return StartShot(true, 414, 432, true);
    }
    if (Dashing() && Level() && Forward() && f_.HasAction(418)) {
        StartNormalAction(418);
        return true;
    }
    if (!Contact())
        return false;
    if (StartShot(Down() && HasSpirit(), 412, 431, true))
        return true;
    if (Level() && Forward())
        return HasSpirit() && StartShot(true, 411, 430, true);
    return HasSpirit() && StartShot(true, 410, 430, true);
}

}  // namespace

void Quessa::HandleInput() {
    QuessaMoveStarter(*this).Run();
}

bool Quessa::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
