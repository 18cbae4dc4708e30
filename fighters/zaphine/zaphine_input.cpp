// Zaphine's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, cards, motion
// skills, normals.
#include <array>

#include "fighter/move_starter.h"
#include "fighters/zaphine/zaphine.h"

namespace {

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k22B = 0x20000000, k22C = 0x40000000;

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

// A motion skill's variants, tried left to right: a variant with a card needs that card learnt.
struct SkillVariant {
    int16_t action;
    int8_t card;  // card - 100, or -1 for none
};
struct MotionSkill {
    uint32_t command;
    std::array<SkillVariant, 3> variants;
};

// clang-format off
constexpr MotionSkill kGroundSkills[] = {
    {k623C, {{{551, 10}, {546, 6}, {541, -1}}}},
    {k623B, {{{550, 10}, {545, 6}, {540, -1}}}},
    {k236C, {{{511, 8}, {506, 4}, {501, -1}}}},
    {k236B, {{{510, 8}, {505, 4}, {500, -1}}}},
    {k214C, {{{531, 9}, {526, 5}, {521, -1}}}},
    {k214B, {{{530, 9}, {525, 5}, {520, -1}}}},
    {k22C,  {{{571, 11}, {566, 7}, {561, -1}}}},
    {k22B,  {{{570, 11}, {565, 7}, {560, -1}}}},
};
// clang-format on

// In the air: the 214 claws need card 105; the 22 moves take 565 / 566 with card 107, and 560 /
// 561 only while neither card 107 nor card 111 is learnt.
struct AirSkill {
    uint32_t command;
    int16_t variant;  // needs card `card`
    int8_t card;
    int16_t base;  // kNothing: none; needs both `card` and `blocking` unlearnt
    int8_t blocking;
};
constexpr AirSkill kAirSkills[] = {
    {k214C, 528, 5, kNothing, -1},
    {k214B, 527, 5, kNothing, -1},
    {k22C, 566, 7, 561, 11},
    {k22B, 565, 7, 560, 11},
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
    bool StartGroundSkill();
    bool StartAirSkill();
    bool StartSkillIfCoded(int16_t action);
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    void StartNormalC(bool grounded);
    bool Learned(int8_t card) const { return f_.skillLevels[card] >= 1; }

    Zaphine& f_;
};

void ZaphineMoveStarter::Run() {
    // 2..4.
    if (!AttackStepsFollow())
        return;
    // 5. A seal leaves her the normals only.
    const bool grounded = f_.IsGrounded();
    if (f_.markTimer == 0 &&
        (UseCard(grounded) || (f_.CanUseSpiritMove() && (grounded ? StartGroundSkill() : StartAirSkill()))))
        return;
    // 6..8. A pressed button whose rows all fail hands over to the next one.
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (Pressed(kButtonB) && StartNormalB(grounded))
        return;
    if (Pressed(kButtonC))
        StartNormalC(grounded);
}

bool ZaphineMoveStarter::StartSkillIfCoded(int16_t action) {
    if (!f_.HasActionCode(action) || !SkillRule(action, action))
        return false;
    StartSkill(action, false);
    return true;
}

// 5.3: the rows in the table's order; within a row the first variant allowed whose cancel test
// holds (a failed one hands over to the next variant, then the next row).
bool ZaphineMoveStarter::StartGroundSkill() {
    for (const MotionSkill& skill : kGroundSkills) {
        if ((f_.specialCommands & skill.command) == 0)
            continue;
        for (const SkillVariant& variant : skill.variants) {
            if (variant.card >= 0 && !Learned(variant.card))
                continue;
            if (StartSkillIfCoded(variant.action))
                return true;
        }
    }
    return false;
}

// 5.4: a learnt card 107 whose move fails its test does not fall back to the base move.
bool ZaphineMoveStarter::StartAirSkill() {
    for (const AirSkill& skill : kAirSkills) {
        if ((f_.specialCommands & skill.command) == 0)
            continue;
        if (Learned(skill.card)) {
            if (StartSkillIfCoded(skill.variant))
                return true;
            continue;
        }
        if (skill.base != kNothing && !Learned(skill.blocking) && StartSkillIfCoded(skill.base))
            return true;
    }
    return false;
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
