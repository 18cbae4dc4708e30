// Ferrow's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills, normals. Her A chain leaves a decoy (object 848, the pose she left) and makes her vanish
// on its third and fourth hits; her air teleports (572, 573) run once per airborne stretch.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/ferrow/ferrow_ids.h"

using namespace ferrow_ids;

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

constexpr float kFarDistance = 90.0f;
constexpr int16_t kNothing = 0;

// What an air teleport needs besides its skill card: the lock clear, and card 111 at level 3 for
// the command (2 for the card itself, which is learned again as it starts).
enum OwnNeed : uint8_t {
    kTeleportByCommand = 1,
};
constexpr int16_t kTeleportCardId = 111;

// clang-format off
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k623C, {SkillWith(551, 10), SkillWith(546, 6), Skill(541)}},
    {k623B, {SkillWith(550, 10), SkillWith(545, 6), Skill(540)}},
    {k236C, {SkillWith(511, 8), SkillWith(506, 4), Skill(501)}},
    {k236B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k214C, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k214B, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
    {k2N2C, {SkillWith(571, 11), SkillWith(566, 7), Skill(561)}},
    {k2N2B, {SkillWith(570, 11), SkillWith(565, 7), Skill(560)}},
};

constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k236C, {SkillWith(508, 4)}},
    {k236B, {SkillWith(507, 4)}},
    {k214C, {SkillWith(533, 9), SkillWith(528, 5)}},
    {k214B, {SkillWith(532, 9), SkillWith(527, 5)}},
    {k2N2C, {SkillWith(573, 11).And(kTeleportByCommand), SkillWith(568, 7)}},
    {k2N2B, {SkillWith(572, 11).And(kTeleportByCommand), SkillWith(567, 7)}},
};

// The skill cards 100..111: the move each starts on the ground and in the air.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, kNothing}, {520, kNothing}, {540, kNothing}, {560, kNothing},  // 100..103
    {505, 507},      {525, 527},      {545, kNothing}, {565, 567},       // 104..107
    {510, kNothing}, {530, 532},      {550, kNothing}, {570, 572},       // 108..111
};
// clang-format on

// Spell cards 200 and 202..211 start card + 400 on the ground (201 nothing); in the air only these.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 200}, {202, 211}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{200, 650}, {202, 652}, {205, 655}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class FerrowMoveStarter : MoveStarter {
public:
    explicit FerrowMoveStarter(Ferrow& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool UseSkillCard(bool grounded) override;
    bool OwnNeedHolds(const SkillVariant& variant) const override;
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);
    // Out of the forward dash with the stick level and forward: no level test, no spirit.
    bool ContinueChainWithDecoy();
    // Also while the move itself runs at a level that would not let it start again.

    Ferrow& f_;
};

void FerrowMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    // 4..7. A seal leaves her the normals only.
    const bool grounded = f_.IsGrounded();
    const std::span<const MotionSkill> skills =
        grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
    if (f_.markTimer == 0 && (UseCard(grounded) || (f_.CanUseSpiritMove() && StartMotionSkill(skills))))
        return;
    // 8..10. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

// 6.1. The air teleport's card needs card 111 at level 2 already and the lock clear.
bool FerrowMoveStarter::UseSkillCard(bool grounded) {
    if (!grounded && HeadCard() == kTeleportCardId &&
        (f_.skillLevels[kTeleportCard] < 2 || f_.airSkillLock != 0))
        return false;
    return MoveStarter::UseSkillCard(grounded);
}

// 6.2.
bool FerrowMoveStarter::OwnNeedHolds(const SkillVariant& variant) const {
    if (variant.own == kTeleportByCommand)
        return f_.airSkillLock == 0 && f_.skillLevels[kTeleportCard] >= 3;
    return true;
}

// 8.4. The chain goes on whatever the level once the running attack has connected; its third and
// fourth hits leave the pose she was in behind as a decoy and start unseen.
bool FerrowMoveStarter::ContinueChainWithDecoy() {
    if (!Connected())
        return false;
    const int16_t next = f_.action == 321 ? 322 : f_.action == 320 ? 321 : f_.action == 300 ? 320 : kNothing;
    if (next == kNothing || !f_.HasActionCode(next))
        return false;
    if (next != 320)
        f_.SpawnObject(Ferrow::kDecoy, f_.x, f_.y, f_.direction, 1, 0.0f, static_cast<float>(f_.frameIndex),
                       next == 322 ? 2.0f : 1.0f);
    StartNormalAction(next);
    if (next != 320)
        f_.baseAlpha = 0;
    return true;
}

bool FerrowMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    // 1..3.
    if (StartGroundAOpeners())
        return true;
    // 4.
    if (ContinueChainWithDecoy())
        return true;
    // 5, 6.
    return StartStandingA(kFarDistance);
}

// 9.
bool FerrowMoveStarter::StartNormalB(bool grounded) {
    if (grounded && StartDashAttack(408))
        return true;
    if (!Contact())
        return false;
    if (grounded) {
        if (Start(Down() && HasSpirit(), 402))
            return true;
        if (Level() && Forward()) {
            if (!HasSpirit())
                return false;
            if (Start(true, 401))
                return true;
        }
        return Start(HasSpirit(), 400);
    }
    if (Down()) {
        if (!HasSpirit())
            return false;
        if (Start(true, 406))
            return true;
    }
    return Start(HasSpirit(), 404);
}

// 10.
bool FerrowMoveStarter::StartNormalC(bool grounded) {
    if (grounded && StartDashAttack(418))
        return true;
    if (!Contact())
        return false;
    if (grounded) {
        if (Start(Down() && HasSpirit(), 412))
            return true;
        if (Level() && Forward()) {
            if (!HasSpirit())
                return false;
            if (Start(true, 411))
                return true;
        }
        return Start(HasSpirit(), 410);
    }
    if (f_.stickY <= 0)
        return Start(Forward() && HasSpirit(), 415) || Start(HasSpirit(), 414);
    if (!HasSpirit())
        return false;
    return Start(true, 416) || Start(true, 414);
}

}  // namespace

void Ferrow::HandleInput() {
    FerrowMoveStarter(*this).Run();
}

bool Ferrow::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
