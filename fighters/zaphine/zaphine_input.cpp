// Zaphine's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills, normals.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/zaphine/zaphine.h"
#include "fighters/zaphine/zaphine_commands.h"

namespace {

constexpr float kFarDistance = 90.0f;
constexpr int16_t kNothing = 0;

// The skill cards 100..111: variant v of move slot k is card 100 + k + 4 v. In the air only
// three of them act.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, kNothing}, {520, kNothing}, {540, kNothing}, {560, 560},       // 100..103
    {505, kNothing}, {525, 527},      {545, kNothing}, {565, 565},       // 104..107
    {510, kNothing}, {530, kNothing}, {550, kNothing}, {570, kNothing},  // 108..111
};

// Spell cards 200..209 start card + 400 on the floor; in the air only 206.
constexpr MoveStarter::CardRange kFloorSpellCards[] = {{200, 209}};
constexpr MoveStarter::CardAction kAirSpellCards[] = {{206, 606}};

// A motion skill's variants, tried left to right.
// clang-format off
constexpr MoveStarter::MotionSkill kGroundSkills[] = {
    {k623C, {SkillWith(551, 10), SkillWith(546, 6), Skill(541)}},
    {k623B, {SkillWith(550, 10), SkillWith(545, 6), Skill(540)}},
    {k236C, {SkillWith(511, 8), SkillWith(506, 4), Skill(501)}},
    {k236B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k214C, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k214B, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
    {k22C,  {SkillWith(571, 11), SkillWith(566, 7), Skill(561)}},
    {k22B,  {SkillWith(570, 11), SkillWith(565, 7), Skill(560)}},
};
// clang-format on

// In the air: the 214 claws need card 105; the 22 moves take 565 / 566 with card 107 (a learnt
// card 107 whose move fails does not fall back), and 560 / 561 only while neither card 107 nor
// card 111 is learnt.
constexpr MoveStarter::MotionSkill kAirSkills[] = {
    {k214C, {SkillWith(528, 5)}},
    {k214B, {SkillWith(527, 5)}},
    {k22C, {SkillWith(566, 7), SkillWithout(561, 7, 11)}},
    {k22B, {SkillWith(565, 7), SkillWithout(560, 7, 11)}},
};

// One call of the move starter; the order of its steps is the order in which they are tried.
class ZaphineMoveStarter : MoveStarter {
public:
    explicit ZaphineMoveStarter(Zaphine& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kFloorSpellCards, kAirSpellCards};
    }

    void Run();

private:
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    void StartNormalC(bool grounded);

    Zaphine& f_;
};

void ZaphineMoveStarter::Run() {
    // 2..4.
    if (!AttackStepsFollow())
        return;
    // 5. A seal leaves her the normals only.
    const bool grounded = f_.IsGrounded();
    const std::span<const MotionSkill> skills =
        grounded ? std::span<const MotionSkill>(kGroundSkills) : std::span<const MotionSkill>(kAirSkills);
    if (f_.markTimer == 0 && (UseCard(grounded) || (f_.CanUseSpiritMove() && StartMotionSkill(skills))))
        return;
    // 6..8. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

// 6.
bool ZaphineMoveStarter::StartNormalA(bool grounded) {
    if (!grounded) {
        if (!Contact())
            return false;
        if (Start(Up() && f_.stickX == 0, 309) || Start(Down(), 308) || Start(Level() && Forward(), 307))
            return true;
        // 4. A connected 306 follows up with 325 whatever the level.
        if (f_.action == 306 && f_.HasAction(325)) {
            StartNormalAction(325);
            return true;
        }
        return Start(true, 306);
    }
    // 1..4
    if (Contact() && (Start(Down() && Forward(), 304) || Start(Down(), 303) || Start(Level() && Forward(), 302)))
        return true;
    // A back A restarts itself whatever the level.
    if (Contact() && f_.stickY >= 0 && Back() && (LevelRule(330) || f_.action == 330) && f_.HasAction(330)) {
        StartNormalAction(330);
        return true;
    }
    // 5. The chain goes on whatever the level once the running attack has connected.
    if (Connected()) {
        const int16_t chained = f_.action == 321 && f_.frameIndex >= 8 ? 322
                                : f_.action == 320                     ? 321
                                : f_.action == 300                     ? 320
                                                                       : kNothing;
        if (chained != kNothing && f_.HasAction(chained)) {
            StartNormalAction(chained);
            return true;
        }
    }
    // 6, 7.
    return StartStandingA(kFarDistance);
}

// 7.
bool ZaphineMoveStarter::StartNormalB(bool grounded) {
    if (!Contact() || !HasSpirit())
        return false;
    if (grounded)
        return Start(Down() && Forward(), 402) || Start(Down(), 402) || Start(Level() && Forward(), 401) ||
               Start(true, 400);
    return Start(Down(), 406) || Start(true, 404);
}

// 8.
void ZaphineMoveStarter::StartNormalC(bool grounded) {
    if (!Contact() || !HasSpirit())
        return;
    if (grounded) {
        if (!Start(Down() && Forward(), 412) && !Start(Down(), 412))
            Start(true, 410);
        return;
    }
    // The live stick pressed down chooses 416 alone: when its level fails, 414 is not tried.
    if (f_.stickY > 0)
        Start(true, 416);
    else
        Start(true, 414);
}

}  // namespace

void Zaphine::HandleInput() {
    ZaphineMoveStarter(*this).Run();
}

bool Zaphine::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
