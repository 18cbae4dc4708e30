// Nimbel's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills, normals. Several of his skills depend on his strikers: the 22 moves act on the placed
// strikers or gather, launch and convert orbiting ones.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/nimbel/nimbel.h"
#include "fighters/nimbel/nimbel_ids.h"

namespace {

constexpr float kFarDistance = 140.0f;
constexpr int16_t kNoMove = MoveStarter::kNoMove;

// What a skill variant needs of the placed and orbiting strikers, besides the skill cards learnt.
enum OwnNeed : uint8_t {
    kPlaced = 1,       // a placed striker
    kOrbitingThree,    // at least three orbiting strikers
    kOrbitingOne,      // at least one orbiting striker
    kOrbitingUpToTwo,  // at most two orbiting strikers
    kOrbitingNone,     // no orbiting striker
};

// clang-format off
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k623CCommand, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k623BCommand, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
    {k236CCommand, {SkillWith(511, 8), SkillWith(506, 4), Skill(501)}},
    {k236BCommand, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k214CCommand, {SkillWith(551, 10), SkillWith(546, 6), Skill(541)}},
    {k214BCommand, {SkillWith(550, 10), SkillWith(545, 6), Skill(540)}},
    {k22BCommand, {SkillWith(570, 11).And(kPlaced), SkillWith(566, 7).And(kOrbitingThree),
                   SkillWith(568, 7).And(kOrbitingUpToTwo), Skill(560).And(kPlaced)}},
    {k22CCommand, {SkillWith(570, 11).And(kPlaced), SkillWith(565, 7).And(kOrbitingOne),
                   SkillWith(568, 7).And(kOrbitingNone), Skill(560).And(kPlaced)}},
};

constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k623CCommand, {SkillWithout(523, 5, 9)}},
    {k623BCommand, {SkillWithout(522, 5, 9)}},
    {k214CCommand, {SkillWith(548, 6), SkillWithout(543, 6, 10).RuledBy(546)}},
    {k214BCommand, {SkillWith(547, 6), SkillWithout(542, 6, 10).RuledBy(545)}},
    {k236CCommand, {SkillWith(513, 8), SkillWith(508, 4)}},
    {k236BCommand, {SkillWith(512, 8), SkillWith(507, 4)}},
    {k22BCommand, {SkillWith(569, 7).And(kOrbitingThree).RuledBy(566)}},
    {k22CCommand, {SkillWith(567, 7).And(kOrbitingOne).RuledBy(565)}},
};
// clang-format on

// The skill cards 100..111: the move each starts on the ground and in the air (kNoMove: none
// there). The strikers decide three of them: 103 and 111 need a placed striker; 107 launches with
// three orbiting strikers, and on the ground gathers them (568) while fewer are held.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, kNoMove}, {520, 522},     {540, 542},     {560, kNoMove},  // 100..103
    {505, 507},     {525, kNoMove}, {545, 547},     {566, 569},      // 104..107
    {510, 512},     {530, kNoMove}, {550, kNoMove}, {570, kNoMove},  // 108..111
};
constexpr int16_t kLastSkillCard = 111;
constexpr int16_t kLaunchCard = 107;
constexpr int16_t kGathering = 568;
constexpr int16_t kLaunchOrbiting = 3;
constexpr int16_t kPlacedStrikerCards[] = {103, 111};

// Spell cards 200..211 start card + 400 on the ground; in the air only these.
constexpr MoveStarter::CardRange kGroundSpellCards[] = {{200, 211}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{202, 652}, {207, 657}, {209, 659}, {210, 660}};

// The close chain of the A normals.
constexpr MoveStarter::ChainLink kCloseChain[] = {{300, 320}, {320, 321}, {321, 322}};

// One call of Nimbel's move starter; the order of its steps is the order in which they are tried.
class NimbelMoveStarter : MoveStarter {
public:
    explicit NimbelMoveStarter(Nimbel& fighter) : MoveStarter(fighter), f_(fighter) {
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

    Nimbel& f_;
};

void NimbelMoveStarter::Run() {
    // 1..3.
    if (!AttackStepsFollow())
        return;
    // 4..6. A seal leaves him the normals only.
    const bool grounded = f_.IsGrounded();
    const std::span<const MotionSkill> skills =
        grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
    if (f_.markTimer == 0 && (UseCard(grounded) || (f_.CanUseSpiritMove() && StartMotionSkill(skills))))
        return;
    // 7. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

// 5.1, 6.1
bool NimbelMoveStarter::UseSkillCard(bool grounded) {
    const int16_t card = HeadCard();
    if (card == kLaunchCard && f_.orbitCount < kLaunchOrbiting)
        return grounded && SkillCardInReach(card, kLastSkillCard) && StartSkillCard(kGathering);
    for (const int16_t placedCard : kPlacedStrikerCards)
        if (card == placedCard && f_.placedCount < 1)
            return false;
    return MoveStarter::UseSkillCard(grounded);
}

// 5.2, 6.2
bool NimbelMoveStarter::OwnNeedHolds(const SkillVariant& variant) const {
    switch (variant.own) {
        case kPlaced:
            return f_.placedCount >= 1;
        case kOrbitingThree:
            return f_.orbitCount >= 3;
        case kOrbitingOne:
            return f_.orbitCount >= 1;
        case kOrbitingUpToTwo:
            return f_.orbitCount <= 2;
        case kOrbitingNone:
            return f_.orbitCount <= 0;
    }
    return false;
}

// 7, A.
bool NimbelMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    // Out of the dash.
    if (Start(Dashing() && Level() && Forward(), 305))
        return true;
    if (Contact() && (Start(Down() && Forward(), 304) || Start(Down(), 303) || Start(Level() && Forward(), 302)))
        return true;
    // Back A that has connected starts again whatever the level.
    if (Contact() && f_.stickY >= 0 && Back()) {
        if (f_.action == 330 && f_.HasAction(330)) {
            StartNormalAction(330);
            return true;
        }
        if (Start(true, 330))
            return true;
    }
    // The chain goes on whatever the level once the running attack has connected.
    if (ContinueChain(kCloseChain))
        return true;
    return StartStandingA(kFarDistance);
}

// 7, B. Out of the dash the B dash attack needs neither the level nor the spirit; without the
// spirit a forward or plain B hands over to C.
bool NimbelMoveStarter::StartNormalB(bool grounded) {
    if (grounded && Dashing() && Level() && Forward() && f_.HasAction(408)) {
        StartNormalAction(408);
        return true;
    }
    if (!Contact())
        return false;
    if (grounded) {
        if (Down() && HasSpirit() && Start(true, 402))
            return true;
        if (!HasSpirit())
            return false;
        return Start(Level() && Forward(), 401) || Start(true, 400);
    }
    if (Down() && HasSpirit() && Start(true, 406))
        return true;
    if (!HasSpirit())
        return false;
    return Start(Forward(), 405) || Start(true, 404);
}

// 7, C.
bool NimbelMoveStarter::StartNormalC(bool grounded) {
    if (grounded && Dashing() && Level() && Forward() && f_.HasAction(418)) {
        StartNormalAction(418);
        return true;
    }
    if (!Contact())
        return false;
    if (grounded) {
        if (Down() && HasSpirit() && Start(true, 412))
            return true;
        if (Level() && Forward() && HasSpirit() && Start(true, 411))
            return true;
        if (!HasSpirit())
            return false;
        return Start(Level() && Back(), 419) || Start(true, 410);
    }
    if (Down() && HasSpirit() && Start(true, 416))
        return true;
    if (!HasSpirit())
        return false;
    return Start(Level() && Forward(), 415) || Start(true, 414);
}

}  // namespace

void Nimbel::HandleInput() {
    NimbelMoveStarter(*this).Run();
}

bool Nimbel::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
