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

// What a skill variant needs besides the skill rule: cards learnt (card - 100) and what she has
// placed.
enum class Needs : uint8_t {
    kAlways,
    kCard,             // `card` learnt
    kNeither,          // neither `card` nor `other` learnt
    kCardNeither,      // card 102 learnt, neither `card` nor `other`
    kPairRoomAndCard,  // at most one end of the pair placed and `card` learnt
    kMarkRoomAndCard,  // fewer marks than card 111 allows and `card` learnt
    kMarkAndCard,      // a mark stored and `card` learnt
};
struct Variant {
    int16_t action = kNothing;
    Needs needs = Needs::kAlways;
    int8_t card = -1;
    int8_t other = -1;
    int16_t rule = kNothing;  // the level rule is tested on this action (kNothing: on its own)
};
struct MotionSkill {
    uint32_t command;
    Variant variants[3];
};

// clang-format off
constexpr MotionSkill kGroundSkills[] = {
    {k421C, {{571, Needs::kMarkAndCard, 11}, {566, Needs::kCard, 7}, {561, Needs::kNeither, 7, 11}}},
    {k421B, {{570, Needs::kMarkRoomAndCard, 11}, {565, Needs::kCard, 7}, {560, Needs::kNeither, 7, 11}}},
    {k623C, {{531, Needs::kCard, 9}, {526, Needs::kCard, 5}, {521}}},
    {k623B, {{530, Needs::kCard, 9}, {525, Needs::kCard, 5}, {520}}},
    {k214C, {{551, Needs::kCard, 10}, {546, Needs::kPairRoomAndCard, 6}, {541, Needs::kNeither, 6, 10}}},
    {k214B, {{550, Needs::kCard, 10}, {545, Needs::kPairRoomAndCard, 6}, {540, Needs::kNeither, 6, 10}}},
    {k236C, {{511, Needs::kCard, 8}, {506, Needs::kCard, 4}, {501, Needs::kAlways, -1, -1, 500}}},
    {k236B, {{510, Needs::kCard, 8}, {505, Needs::kCard, 4}, {500}}},
};

constexpr MotionSkill kAirSkills[] = {
    {k623C, {{528, Needs::kCard, 5}}},
    {k623B, {{527, Needs::kCard, 5}}},
    {k421C, {{573, Needs::kMarkAndCard, 11}, {563, Needs::kNeither, 7, 11}}},
    {k421B, {{572, Needs::kMarkRoomAndCard, 11}, {562, Needs::kNeither, 7, 11}}},
    {k214C, {{553, Needs::kCard, 10}, {548, Needs::kPairRoomAndCard, 6}}},
    {k214B, {{552, Needs::kCard, 10}, {547, Needs::kPairRoomAndCard, 6}, {542, Needs::kCardNeither, 6, 10}}},
    {k236C, {{513, Needs::kCard, 8}, {503, Needs::kNeither, 4, 8, 500}}},
    {k236B, {{512, Needs::kCard, 8}, {502, Needs::kNeither, 4, 8}}},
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
    }

    void Run();

private:
    bool UseSkillCard(bool grounded) override;
    bool StartMotionSkill(std::span<const MotionSkill> skills);
    bool StartNormalA(bool grounded);
    bool StartNormalB(bool grounded);
    bool StartNormalC(bool grounded);
    bool StartDashAttack(int16_t action);
    // A B or C normal: only a move with code starts.
    bool StartShot(bool condition, int16_t action) { return f_.HasActionCode(action) && Start(condition, action); }

    int8_t CardLevel(int8_t card) const { return card >= 0 ? f_.skillLevels[card] : int8_t{0}; }
    bool Learned(int8_t card) const { return CardLevel(card) >= 1; }
    // Card 111 keeps one mark, two from level 2, three from level 4.
    int16_t MarkLimit() const {
        const int8_t level = CardLevel(kMarkCard);
        return level >= 4 ? 3 : level >= 2 ? 2 : 1;
    }
    bool Holds(const Variant& v) const {
        switch (v.needs) {
            case Needs::kAlways:
                return true;
            case Needs::kCard:
                return Learned(v.card);
            case Needs::kNeither:
                return !Learned(v.card) && !Learned(v.other);
            case Needs::kCardNeither:
                return Learned(2) && !Learned(v.card) && !Learned(v.other);
            case Needs::kPairRoomAndCard:
                return f_.pairCount < kPairEnds && Learned(v.card);
            case Needs::kMarkRoomAndCard:
                return f_.markCount < MarkLimit() && Learned(v.card);
            case Needs::kMarkAndCard:
                return f_.markCount > 0 && Learned(v.card);
        }
        return false;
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

// 6. The commands in the table's order; within a command the first variant whose needs hold and
// whose skill rule passes (a failed one hands over to the next variant, then the next command).
bool GessamyMoveStarter::StartMotionSkill(std::span<const MotionSkill> skills) {
    for (const MotionSkill& skill : skills) {
        if ((f_.specialCommands & skill.command) == 0)
            continue;
        for (const Variant& variant : skill.variants) {
            if (variant.action == kNothing)
                break;
            if (!Holds(variant) || !f_.HasActionCode(variant.action) ||
                !SkillRule(variant.action, variant.rule == kNothing ? variant.action : variant.rule))
                continue;
            StartSkill(variant.action, false);
            return true;
        }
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
