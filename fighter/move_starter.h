#pragma once

// The frame's tests that every fighter's move starter (HandleInput) is written with: one object
// per call reads the running sequence's cancel level and frame flags once, and answers which
// buttons fired, where the stick points and whether a move's level allows it. A fighter's own
// starter derives from it and holds its tables and its order of tests.

#include <cstdint>
#include <span>

#include "fighter/character_ex.h"

class MoveStarter {
public:
    explicit MoveStarter(CharacterEx& fighter);
    virtual ~MoveStarter() = default;

    // A link of the close chain of the A normals: a running `from` that connected goes on into `to`.
    struct ChainLink {
        int16_t from;
        int16_t to;
    };

    static constexpr int16_t kNoMove = 0;

    // A skill card's row: the move it starts on the floor and in the air (kNoMove: none there).
    struct CardMoves {
        int16_t ground;
        int16_t air;
    };
    // A card that starts its own action.
    struct CardAction {
        int16_t card;
        int16_t action;
    };
    // A variant of a motion skill: its move (kNoMove ends the row); the skill card (card - 100) it
    // needs learnt and the two it needs unlearnt (-1: none); a need of the fighter's own (0: none),
    // which its starter's OwnNeedHolds answers; and the action whose level the skill rule reads
    // (kNoMove: the move's own). Tables write them with SkillWith, SkillWithout and Skill below.
    struct SkillVariant {
        int16_t action = kNoMove;
        int8_t learnt = -1;
        int8_t unlearnt = -1;
        int8_t unlearntToo = -1;
        uint8_t own = 0;
        int16_t rule = kNoMove;

        constexpr SkillVariant And(uint8_t ownNeed) const {
            SkillVariant v = *this;
            v.own = ownNeed;
            return v;
        }
        constexpr SkillVariant RuledBy(int16_t ruleAction) const {
            SkillVariant v = *this;
            v.rule = ruleAction;
            return v;
        }
    };
    // A motion command and its variants in the order they are tried.
    struct MotionSkill {
        uint32_t command;
        SkillVariant variants[4];
    };

    // Spell card ids first..last.
    struct CardRange {
        int16_t first;
        int16_t last;
    };
    // The spell cards a fighter declares from the hand: on the floor the cards of the ranges,
    // each starting its id + 400; in the air only the cards of the table, each with its action.
    struct SpellCards {
        std::span<const CardRange> ground;
        std::span<const CardAction> air;
    };

protected:
    // Bits of the current frame's first flag word.
    static constexpr uint32_t kFrameAcceptsAttack = 0x20;
    static constexpr uint32_t kFrameForcesMovement = 0x200000;

    static constexpr int kButtonA = 0;
    static constexpr int kButtonB = 1;
    static constexpr int kButtonC = 2;
    static constexpr int kButtonCard = 5;

    // The steps every starter opens with, in this order: the card cycle button; where the frame
    // accepts movement, a story action (for a starter that takes them) and the movement step. True
    // when none of them started and an attack may start: no time stop runs and the frame accepts
    // attacks.
    bool AttackStepsFollow();
    // The frame accepts attacks, or movement (the movement step runs).
    bool AcceptsAttack() const { return (flags_ & kFrameAcceptsAttack) != 0; }
    bool AcceptsMovement() const { return (flags_ & (kFrameAcceptsAttack | kFrameForcesMovement)) != 0; }
    // The movement step: on the floor the high-jump cancel (forced frames of level 10 or more),
    // the guard escape, the high jump and the dash (or its wall-turning form); in the air the guard escape, the air dashes
    // and the flight (one more air move under weather 10).
    bool StartMovement();
    // A story action (700..799) that the story computer player put into the special-command word
    // starts at once, and the command history is cleared.
    bool StartStoryCommand();
    // The card step: the card button with a usable head card; on the floor a system card first,
    // then the head card as a skill card or as a spell card.
    bool UseCard(bool grounded);
    // The head card as a skill card in reach: its row of skillCards_ (cards 100 on) starts its
    // move here. A fighter whose cards need more overrides it.
    virtual bool UseSkillCard(bool grounded);
    // The head card as a spell card in reach: spellCards_ gives its action here. A fighter whose
    // cards need more overrides it.
    virtual bool UseSpellCard(bool grounded);
    // A skill card's or a spell card's move starts; kNoMove, or a move without code, starts
    // nothing and the card stays in the hand.
    bool StartSkillCard(int16_t action);
    bool StartSpellCard(int16_t action);
    int16_t HeadCard() const { return fighter_.hand.front().id; }
    // The card button: held for one or two frames, or a press still in the buffer.
    bool CardPressed() const;
    // The card button pressed, the hand's head card usable now and no card dash held.
    bool CardUsable() const;
    // A skill card (100..lastCard) may start its move: the running sequence's cancel level at
    // most 50, and contact.
    bool SkillCardInReach(int16_t card, int16_t lastCard) const;
    // A spell card (200..299) may be declared: the cancel level at most 100, the stick level
    // sideways, and contact.
    bool SpellCardInReach(int16_t card) const;
    // A tap of one or two frames just let go, the second frame of a hold, or a press still in
    // the buffer.
    bool Pressed(int button) const;
    // The fighter has the action and its level reaches the running sequence's cancel level.
    bool LevelRule(int16_t action) const;
    // The level rule of ruleAction, or a skill cancelled into a skill of a move slot not yet used
    // in the running chain.
    bool SkillRule(int16_t action, int16_t ruleAction) const;
    // The motion skills: the rows in the table's order whose command the special-command word
    // holds; within a row the first variant whose needs hold, whose move has code and whose skill
    // rule passes starts (a failed one hands over to the next variant, then the next row).
    bool StartMotionSkill(std::span<const MotionSkill> skills);
    // A variant's need of the fighter's own (1 on, in the fighter's numbering).
    virtual bool OwnNeedHolds(const SkillVariant&) const { return true; }
    // The skill start: a move slot's first skill of a chain lengthens the chain; the weather
    // rule; the card learned when the card started it (LearnSkillCard, or LearnSkillCard3 for a
    // fighter whose starter sets threeVariantCards_).
    void StartSkill(int16_t action, bool learnCard);
    // Rotation 0, the action, the buffer of fresh presses cleared.
    void StartNormalAction(int16_t action);
    // A row of the normals: its condition and its level rule.
    bool Start(bool condition, int16_t action);
    // A row of the normals that also starts over its own action while it runs, whatever the level.
    bool StartOrRepeat(bool condition, int16_t action);
    // A dash attack: out of the dash with the stick level and forward, at once, with neither the
    // level rule nor spirit; only a move with code.
    bool StartDashAttack(int16_t action);
    // The ground A normals before the close chain: 305 out of the dash; then, with contact, 304
    // down-forward, 303 down (or again while it runs), 302 forward, 330 back with the stick not
    // up (or again while it runs).
    bool StartGroundAOpeners();
    // The air A normals: up with the stick level sideways 309, down 308, forward 307, else 306;
    // all of them need contact.
    bool StartAirA();
    // The close chain: the running A normal connected goes on into its link's next normal, when
    // the fighter has it, whatever the level.
    bool ContinueChain(std::span<const ChainLink> chain);
    // The standing A: 301 farther than farDistance from the opponent, else 300; both need contact.
    bool StartStandingA(float farDistance);
    // The move slot of a skill action: 500-519 slot 0, 520-539 slot 1, 540-559 slot 2, 560-579
    // slot 3.
    static int SkillSlot(int16_t action);

    bool Down() const;
    bool Up() const;
    bool Forward() const;
    bool Back() const;
    bool Level() const { return fighter_.stickY == 0; }
    // Free: not in an attack, or the running attack has connected.
    bool Contact() const { return fighter_.PassesCancelRule(); }
    // The running attack connected and was not caught (whatever the action).
    bool Connected() const { return fighter_.hitResult != 0 && fighter_.hitResult != 3; }
    bool HasSpirit() const { return fighter_.spirit >= Character::kSpiritPerOrb; }
    bool Dashing() const { return fighter_.action == 200; }
    // How far apart the two fighters stand on the floor (0 without an opponent).
    float Distance() const;
    int16_t CancelLevel() const { return level_; }

    // Five move slots of three card variants each (cards 100..114) instead of four of four.
    bool threeVariantCards_ = false;
    // The sequence from which the back air dash may start (most fighters': 2).
    int16_t airDashBackMinSequence_ = 2;
    // The starter takes the story actions the story computer player puts into the special-command
    // word (StartStoryCommand) before the movement step.
    bool takesStoryCommands_ = true;
    // The ground dash step is TryGroundDashTurn: a back dash with the wall right behind starts in
    // its sequence 4.
    bool backDashTurnsAtWall_ = false;
    // The skill cards from 100 on, one row each, and the spell cards the hand declares.
    std::span<const CardMoves> skillCards_;
    SpellCards spellCards_;

private:
    CharacterEx& fighter_;
    const int16_t level_;
    const uint32_t flags_;
};

// The variants of a motion skills table: a move that needs nothing, one that needs a skill card
// (card - 100) learnt, one that needs two unlearnt.
constexpr MoveStarter::SkillVariant Skill(int16_t action) {
    return {action};
}
constexpr MoveStarter::SkillVariant SkillWith(int16_t action, int8_t card) {
    return {action, card};
}
constexpr MoveStarter::SkillVariant SkillWithout(int16_t action, int8_t card, int8_t other) {
    return {action, -1, card, other};
}
