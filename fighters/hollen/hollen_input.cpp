// Hollen's move starter: the decoded input of a frame (a player's or a computer player's) becomes at
// most one new action: the card cycle, a story action, the movement starters, cards, motion skills,
// normals. While cooldown A runs, her third move slot (540..554, by command and by card 102, 106,
// 110) and the C normals 411 and 415 are refused; cooldown B likewise refuses her fourth slot
// (560..574, cards 103, 107, 111) and 413 and 417.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/hollen/hollen.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

constexpr float kFarDistance = 120.0f;
constexpr int16_t kNothing = MoveStarter::kNoMove;

// The skills' own needs: no cooldown of their move slot running.
constexpr uint8_t kNoCooldownA = 1;
constexpr uint8_t kNoCooldownB = 2;

// clang-format off
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k623C, {SkillWith(551, 10).And(kNoCooldownA), SkillWith(546, 6).And(kNoCooldownA), Skill(541).And(kNoCooldownA)}},
    {k623B, {SkillWith(550, 10).And(kNoCooldownA), SkillWith(545, 6).And(kNoCooldownA), Skill(540).And(kNoCooldownA)}},
    {k214C, {SkillWith(571, 11).And(kNoCooldownB), SkillWith(566, 7).And(kNoCooldownB), Skill(561).And(kNoCooldownB)}},
    {k214B, {SkillWith(570, 11).And(kNoCooldownB), SkillWith(565, 7).And(kNoCooldownB), Skill(560).And(kNoCooldownB)}},
    {k236C, {SkillWith(511, 8), SkillWith(506, 4), Skill(501)}},
    {k236B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k2N2C, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k2N2B, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
};

// In the air a variant whose card is learnt but whose level fails falls back to nothing.
constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k623C, {SkillWith(553, 10).And(kNoCooldownA), SkillWith(548, 6).And(kNoCooldownA),
             SkillWithout(543, 6, 10).And(kNoCooldownA)}},
    {k623B, {SkillWith(552, 10).And(kNoCooldownA), SkillWith(547, 6).And(kNoCooldownA),
             SkillWithout(542, 6, 10).And(kNoCooldownA)}},
    {k236C, {SkillWith(513, 8)}},
    {k236B, {SkillWith(512, 8)}},
    {k214C, {SkillWithout(563, 7, 11).And(kNoCooldownB)}},
    {k214B, {SkillWithout(562, 7, 11).And(kNoCooldownB)}},
    {k2N2C, {SkillWith(528, 5)}},
    {k2N2B, {SkillWith(527, 5)}},
};

// The skill cards 100..111: the move each starts on the ground and in the air.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, kNothing}, {520, kNothing}, {540, 542},      {560, 562},       // 100..103
    {505, kNothing}, {525, 527},      {545, 547},      {565, kNothing},  // 104..107
    {510, 512},      {530, kNothing}, {550, 552},      {570, kNothing},  // 108..111
};
// clang-format on

// Spell cards 200..219 start card + 400 on the ground (a card whose move has no code starts
// nothing); in the air only card 201.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 219}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{201, 651}};

// The skill cards of the third and fourth move slots (102, 106, 110 and 103, 107, 111).
bool BlockedByCooldown(const Hollen& f, int16_t card) {
    const int slot = (card - 100) % 4;
    return (slot == 2 && f.cooldownA > 0) || (slot == 3 && f.cooldownB > 0);
}

// One call of the move starter; the order of its steps is the order in which they are tried.
class HollenMoveStarter : MoveStarter {
public:
    explicit HollenMoveStarter(Hollen& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool UseSkillCard(bool grounded) override {
        if (f_.hand.empty() || BlockedByCooldown(f_, HeadCard()))
            return false;
        return MoveStarter::UseSkillCard(grounded);
    }
    bool OwnNeedHolds(const SkillVariant& variant) const override {
        return variant.own == kNoCooldownA ? f_.cooldownA == 0 : f_.cooldownB == 0;
    }
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    void StartNormalC(bool grounded);
    // Out of the dash with the stick level and forward: no level rule, no spirit.
    bool StartDashAttack(int16_t action) {
        if (!Dashing() || !Level() || !Forward() || !f_.HasAction(action))
            return false;
        StartNormalAction(action);
        return true;
    }

    Hollen& f_;
};

void HollenMoveStarter::Run() {
    // 1., 2.
    if (!AttackStepsFollow())
        return;
    const bool grounded = f_.IsGrounded();
    // 3. A seal leaves her the normals only.
    if (f_.markTimer == 0) {
        // 4., 5.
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

bool HollenMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    // 1.
    if (Dashing() && Level() && Forward() && Start(true, 305))
        return true;
    // 2..5. The back A goes on from a running back A whatever the level.
    if (Contact()) {
        if (Start(Down() && Forward(), 304) || Start(Down(), 303) || Start(Level() && Forward(), 302))
            return true;
        if (f_.stickY >= 0 && Back() && f_.HasAction(330) && (LevelRule(330) || f_.action == 330)) {
            StartNormalAction(330);
            return true;
        }
    }
    // 6. The chain goes on whatever the level once the running attack has connected.
    constexpr ChainLink kChain[] = {{300, 320}, {320, 321}, {321, 322}};
    if (ContinueChain(kChain))
        return true;
    // 7., 8.
    return StartStandingA(kFarDistance);
}

// The B normals: a spirit orb, but out of the dash; without one the press goes on to C.
bool HollenMoveStarter::StartNormalB(bool grounded) {
    if (!grounded) {
        if (!Contact())
            return false;
        if (Down())
            return HasSpirit() && Start(true, 406);
        return HasSpirit() && Start(true, 404);
    }
    // 1.
    if (StartDashAttack(408))
        return true;
    // 2..4.
    if (!Contact())
        return false;
    if (Down() && HasSpirit() && Start(true, 402))
        return true;
    if (Level() && Forward()) {
        if (!HasSpirit())
            return false;
        if (Start(true, 401))
            return true;
    }
    return HasSpirit() && Start(true, 400);
}

// The C normals: the cooldowns close 411, 413 (A, B) on the floor and 415, 417 in the air; the
// height tests in the air read the held stick only.
void HollenMoveStarter::StartNormalC(bool grounded) {
    if (!grounded) {
        if (!Contact())
            return;
        if (f_.cooldownA <= 0 && f_.stickY <= 0 && Forward() && HasSpirit() && Start(true, 415))
            return;
        if (f_.stickY == 0 && Back() && f_.cooldownB <= 0 && HasSpirit() && Start(true, 417))
            return;
        if (f_.stickY > 0) {
            if (HasSpirit())
                Start(true, 416);
            return;
        }
        if (HasSpirit())
            Start(true, 414);
        return;
    }
    // 1.
    if (StartDashAttack(418))
        return;
    // 2.
    if (!Contact())
        return;
    if (Down() && HasSpirit() && Start(true, 412))
        return;
    // 3.
    if (Level() && Forward() && f_.cooldownA <= 0 && HasSpirit() && Start(true, 411))
        return;
    // 4.
    if (Level() && Back() && f_.cooldownB <= 0) {
        if (!HasSpirit())
            return;
        if (Start(true, 413))
            return;
    }
    // 5.
    if (HasSpirit())
        Start(true, 410);
}

}  // namespace

void Hollen::HandleInput() {
    HollenMoveStarter(*this).Run();
}

bool Hollen::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
