// Hestra's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, the 214
// follow-up, motion skills, normals.
#include <span>

#include "fighter/move_starter.h"
#include "fighters/hestra/hestra.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k22B = 0x20000000, k22C = 0x40000000;

constexpr float kFarDistanceA = 90.0f;
constexpr float kFarDistanceDown = 80.0f;
constexpr int16_t kNothing = 0;

// The skill cards 100..111: variant v of move slot k is card 100 + k + 4 v. In the air only
// card 111 acts.
constexpr MoveStarter::CardMoves kSkillCards[] = {
    {500, kNothing}, {520, kNothing}, {540, kNothing}, {560, kNothing},  // 100..103
    {505, kNothing}, {525, kNothing}, {545, kNothing}, {565, kNothing},  // 104..107
    {510, kNothing}, {530, kNothing}, {550, kNothing}, {570, 572},       // 108..111
};

// Spell cards 200..208 start 600..608, 212 starts 612; none in the air.
constexpr MoveStarter::CardRange kFloorSpellCards[] = {{200, 208}, {212, 212}};

// A motion skill's variants, tried left to right.
// clang-format off
constexpr MoveStarter::MotionSkill kFloorSkills[] = {
    {k623C, {SkillWith(531, 9), SkillWith(526, 5), Skill(521)}},
    {k623B, {SkillWith(530, 9), SkillWith(525, 5), Skill(520)}},
    {k214C, {SkillWith(551, 10), SkillWith(546, 6), Skill(541)}},
    {k214B, {SkillWith(550, 10), SkillWith(545, 6), Skill(540)}},
    {k236C, {SkillWith(511, 8), SkillWith(506, 4), Skill(500)}},
    {k236B, {SkillWith(510, 8), SkillWith(505, 4), Skill(500)}},
    {k22C,  {SkillWith(571, 11), SkillWith(566, 7), Skill(561)}},
    {k22B,  {SkillWith(570, 11), SkillWith(565, 7), Skill(560)}},
};
// clang-format on

// The close chain of the A normals.
constexpr MoveStarter::ChainLink kCloseChain[] = {{300, 320}, {320, 321}, {321, 322}, {322, 323}};

// One call of the move starter; the order of its steps is the order in which they are tried.
class HestraMoveStarter : MoveStarter {
public:
    explicit HestraMoveStarter(Hestra& fighter) : MoveStarter(fighter), f_(fighter) {
        skillCards_ = kSkillCards;
        spellCards_ = {kFloorSpellCards, {}};
    }

    void Run();

private:
    bool UseSpellCard(bool grounded) override;
    void FollowUp214();
    bool StartAirMotionSkill();
    bool StartSkillIfCoded(int16_t action);
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    void StartNormalC(bool grounded);
    bool Learned(int8_t card) const { return f_.skillLevels[card] >= 1; }

    Hestra& f_;
};

void HestraMoveStarter::Run() {
    // 2..4.
    if (!AttackStepsFollow())
        return;
    // 5. A seal leaves her the normals only.
    const bool grounded = f_.IsGrounded();
    if (f_.markTimer == 0) {
        if (UseCard(grounded))
            return;
        if (grounded) {
            FollowUp214();
            if (f_.CanUseSpiritMove() && StartMotionSkill(kFloorSkills))
                return;
        } else if (f_.CanUseSpiritMove() && Learned(11) && StartAirMotionSkill()) {
            return;
        }
    }
    // 6..8. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

// 5.1, 5.2. She declares no spell card in the air: the press is spent.
bool HestraMoveStarter::UseSpellCard(bool grounded) {
    if (grounded || !SpellCardInReach(HeadCard()))
        return MoveStarter::UseSpellCard(grounded);
    f_.ResetCommandHistory();
    return true;
}

// 5.3: 214B or 214C late in the first or second part of 540 / 541 goes on into its next part (or
// the card-106 finish at level 2); the tests below still run.
void HestraMoveStarter::FollowUp214() {
    if (f_.spirit < 0 || (f_.specialCommands & (k214B | k214C)) == 0 || (f_.action != 540 && f_.action != 541))
        return;
    const bool finish = (f_.specialCommands & k214C) != 0 && f_.skillLevels[2] >= 2;
    if (f_.sequenceIndex == 1 && f_.frameIndex >= 6) {
        f_.ResetCommandHistory();
        f_.SetAction(540);
        f_.SetSequence(finish ? 6 : 2);
    }
    if (f_.sequenceIndex == 0 && f_.frameIndex >= 7) {
        f_.ResetCommandHistory();
        f_.SetAction(540);
        f_.SetSequence(finish ? 6 : 1);
    }
}

bool HestraMoveStarter::StartSkillIfCoded(int16_t action) {
    if (!f_.HasActionCode(action) || !SkillRule(action, action))
        return false;
    StartSkill(action, false);
    return true;
}

// 5.5. 22C, when given, is the only command tried: a 22C whose level rule fails does not fall back
// to a 22B given in the same frame.
bool HestraMoveStarter::StartAirMotionSkill() {
    if ((f_.specialCommands & k22C) != 0)
        return StartSkillIfCoded(573);
    if ((f_.specialCommands & k22B) != 0)
        return StartSkillIfCoded(572);
    return false;
}

// 6.
bool HestraMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return StartAirA();
    // 6.1
    if (Start(Dashing() && Level() && Forward(), 305))
        return true;
    if (Contact()) {
        // 6.2
        if (Start(Down() && Forward(), 304))
            return true;
        // 6.3
        if (Down()) {
            const bool low = LevelRule(303) || f_.action == 303;
            if (Back() && low) {
                StartNormalAction(303);
                return true;
            }
            if (Start(Distance() > kFarDistanceDown, 311))
                return true;
            if (low) {
                StartNormalAction(303);
                return true;
            }
        }
        // 6.4
        if (Level() && Forward()) {
            if (f_.action == 305 && f_.sequenceIndex == 0 && f_.frameIndex <= 5) {
                StartNormalAction(305);
                f_.SetSequence(1);
                return true;
            }
            if (Start(true, 302))
                return true;
        }
        // 6.5
        if (f_.stickY >= 0 && Back() && (LevelRule(330) || f_.action == 330)) {
            StartNormalAction(330);
            return true;
        }
    }
    // 6.6: the close chain goes on whatever the level once the running hit has connected.
    if (ContinueChain(kCloseChain))
        return true;
    // 6.7, 6.8
    return StartStandingA(kFarDistanceA);
}

// 7.
bool HestraMoveStarter::StartNormalB(bool grounded) {
    if (grounded) {
        if (Start(Dashing() && Level() && Forward(), 408))
            return true;
        if (!Contact() || !HasSpirit())
            return false;
        return Start(Down() && Forward(), 402) || Start(Down(), 402) || Start(Level() && Forward(), 401) ||
               Start(true, 400);
    }
    if (!Contact() || !HasSpirit())
        return false;
    return Start(Down(), 406) || Start(true, 404);
}

// 8.
void HestraMoveStarter::StartNormalC(bool grounded) {
    if (grounded) {
        if (Start(Dashing() && Level() && Forward(), 418))
            return;
        if (!HasSpirit() || !Contact())
            return;
        if (Start(Down() && Forward(), 412) || Start(Down(), 412) || Start(Level() && Forward(), 411))
            return;
        Start(true, 410);
        return;
    }
    if (!HasSpirit() || !Contact())
        return;
    if (Start(Down(), 416) || Start(Level() && Forward(), 415))
        return;
    Start(true, 414);
}

}  // namespace

void Hestra::HandleInput() {
    HestraMoveStarter(*this).Run();
}

bool Hestra::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
