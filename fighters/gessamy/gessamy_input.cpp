// Gessamy's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills, normals. Two of her skill families depend on what she has left on the stage: the pair
// (545-548) takes at most two ends, the marks (570, 572) as many as card 111's level allows and the
// recall (571, 573) needs one.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/gessamy/gessamy.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k421B = 0x2000, k421C = 0x4000;

constexpr float kFarDistance = 120.0f;
constexpr int16_t kNothing = 0;

// What a skill variant needs of what she has placed, besides the skill cards learnt.
enum OwnNeed : uint8_t {
    kPairRoom = 1,  // at most one end of the pair placed
    kMarkRoom,      // fewer marks than card 111 allows
    kMarkStored,    // a mark stored
};

// clang-format off
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k421C, {SkillWith(571, 11).And(kMarkStored), SkillWith(566, 7), SkillWithout(561, 7, 11)}},
    {k421B, {SkillWith(570, 11).And(kMarkRoom), SkillWith(565, 7), SkillWithout(560, 7, 11)}},
    {k623C, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k623B, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
    {k214C, {SkillWith(551, 10), SkillWith(546, 6).And(kPairRoom), SkillWithout(541, 6, 10)}},
    {k214B, {SkillWith(550, 10), SkillWith(545, 6).And(kPairRoom), SkillWithout(540, 6, 10)}},
    {k236C, {SkillWith(511, 8), SkillWith(506, 4), Skill(501).RuledBy(500)}},
    {k236B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
};

// The air 214B base needs card 102 learnt besides 106 and 110 unlearnt.
constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k623C, {SkillWith(528, 5)}},
    {k623B, {SkillWith(527, 5)}},
    {k421C, {SkillWith(573, 11).And(kMarkStored), SkillWithout(563, 7, 11)}},
    {k421B, {SkillWith(572, 11).And(kMarkRoom), SkillWithout(562, 7, 11)}},
    {k214C, {SkillWith(553, 10), SkillWith(548, 6).And(kPairRoom)}},
    {k214B, {SkillWith(552, 10), SkillWith(547, 6).And(kPairRoom), {542, 2, 6, 10}}},
    {k236C, {SkillWith(513, 8), SkillWithout(503, 4, 8).RuledBy(500)}},
    {k236B, {SkillWith(512, 8), SkillWithout(502, 4, 8)}},
};

// The skill cards 100..111: the move each starts on the ground and in the air. The pair's card
// (106) needs room for an end, the marks' card (111) a free mark slot.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, 502},      {520, kNothing}, {540, 542}, {560, 562},       // 100..103
    {505, kNothing}, {525, 527},      {545, 547}, {565, kNothing},  // 104..107
    {510, 512},      {530, kNothing}, {550, 552}, {570, 572},       // 108..111
};
// clang-format on
constexpr int16_t kPairCardId = 106;
constexpr int16_t kMarkCardId = 111;

// Spell cards 200..208 and 215 start card + 400 on the ground; in the air only these.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 208}, {215, 215}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{206, 656}, {207, 657}, {208, 658}};

// The pair holds two ends.
constexpr int16_t kPairEnds = 2;
constexpr int8_t kMarkCard = 11;

// One call of the move starter; the order of its steps is the order in which they are tried.
class GessamyMoveStarter : MoveStarter {
public:
    explicit GessamyMoveStarter(Gessamy& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kGroundSpellCards, kAirSpellCards};
        // With the wall right behind her, her back dash goes into it (its sequence 4).
        backDashTurnsAtWall_ = true;
    }

    void Run();

private:
    bool UseSkillCard(bool grounded) override;
    bool OwnNeedHolds(const SkillVariant& variant) const override;
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);
    bool StartDashAttack(int16_t action);
    // A B or C normal: only a move with code starts.
    bool StartShot(bool condition, int16_t action) { return f_.HasActionCode(action) && Start(condition, action); }

    // Card 111 keeps one mark, two from level 2, three from level 4.
    int16_t MarkLimit() const {
        const int8_t level = f_.skillLevels[kMarkCard];
        return level >= 4 ? 3 : level >= 2 ? 2 : 1;
    }
    // Also while the move itself runs at a level that would not let it start again.
    bool StartOrRepeat(bool condition, int16_t action) {
        if (!condition)
            return false;
        if (f_.action == action && f_.HasActionCode(action)) {
            StartNormalAction(action);
            return true;
        }
        return Start(true, action);
    }

    Gessamy& f_;
};

void GessamyMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    // 4..6. A seal leaves her the normals only.
    const bool grounded = f_.IsGrounded();
    const std::span<const MotionSkill> skills =
        grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
    if (f_.markTimer == 0 && (UseCard(grounded) || (f_.CanUseSpiritMove() && StartMotionSkill(skills))))
        return;
    // 8. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

// 5.
bool GessamyMoveStarter::UseSkillCard(bool grounded) {
    const int16_t card = HeadCard();
    if ((card == kPairCardId && f_.pairCount >= kPairEnds) ||
        (card == kMarkCardId && f_.markCount >= Gessamy::kMaxMarks))
        return false;
    return MoveStarter::UseSkillCard(grounded);
}

// 6.
bool GessamyMoveStarter::OwnNeedHolds(const SkillVariant& variant) const {
    switch (variant.own) {
        case kPairRoom:
            return f_.pairCount < kPairEnds;
        case kMarkRoom:
            return f_.markCount < MarkLimit();
        case kMarkStored:
            return f_.markCount > 0;
    }
    return false;
}

bool GessamyMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    // 1. Out of the dash.
    if (Dashing() && Level() && Forward() && Start(true, 305))
        return true;
    // 2, 3.
    if (Contact() && (Start(Down() && Forward(), 304) || StartOrRepeat(Down(), 303) ||
                      Start(Level() && Forward(), 302) || StartOrRepeat(f_.stickY >= 0 && Back(), 330)))
        return true;
    // 4. The chain goes on whatever the level once the running attack has connected.
    if (f_.action >= 300 && Connected()) {
        const int16_t chained = f_.action == 321 ? 322 : f_.action == 320 ? 321 : f_.action == 300 ? 320 : kNothing;
        if (chained != kNothing && f_.HasActionCode(chained)) {
            StartNormalAction(chained);
            return true;
        }
    }
    // 5, 6.
    return StartStandingA(kFarDistance);
}

// Out of the forward dash, with the stick level and forward held; no spirit needed.
bool GessamyMoveStarter::StartDashAttack(int16_t action) {
    return Dashing() && Level() && Forward() && Start(true, action);
}

// 8, B. Forward B is the plain B.
bool GessamyMoveStarter::StartNormalB(bool grounded) {
    if (grounded && StartDashAttack(408))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return StartShot(Down(), 402) || StartShot(true, 400);
    return StartShot(Down(), 406) || StartShot(true, 404);
}

// 8, C.
bool GessamyMoveStarter::StartNormalC(bool grounded) {
    if (grounded && StartDashAttack(418))
        return true;
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return StartShot(Down(), 412) || StartShot(Level() && Forward(), 411) || StartShot(true, 410);
    return StartShot(Down(), 416) || StartShot(Level() && Forward(), 415) || StartShot(true, 414);
}

}  // namespace

void Gessamy::HandleInput() {
    GessamyMoveStarter(*this).Run();
}

bool Gessamy::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
