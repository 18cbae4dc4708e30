/*
 * Turns a fighter's input, cards and running sequence into at most one new action.
 * AttackStepsFollow tries card cycling, story actions and movement first, and its true result says
 * that the card, skill and normal steps may follow. Those steps return true once they have started
 * something, so chained tests end at the first success. They share the cancel level and frame
 * flags taken at construction, and most also ask whether the running attack made contact. Skills
 * started by a motion or by a card meet in StartSkill, which marks the move slot used for the
 * chain.
 */
#include "fighter/move_starter.h"

#include <cmath>
#include <iterator>

#include "fighter/button_taken.h"

namespace {

// bufferedInput: the stick, then buttons A..6.
constexpr int kBufferedStickX = 0;
constexpr int kBufferedStickY = 1;
constexpr int kBufferedButtons = 2;

constexpr int16_t kHighJumpCancelLevel = 10;
constexpr int32_t kWeatherExtraAirMove = 10;
constexpr int16_t kFirstSkillAction = 500;
constexpr int16_t kLastSkillAction = 599;
constexpr int16_t kFirstSkillCard = 100;
constexpr int16_t kSkillCardLevel = 50;
constexpr int16_t kFirstSpellCard = 200;
constexpr int16_t kLastSpellCard = 299;
constexpr int16_t kSpellCardLevel = 100;
constexpr int16_t kSpellCardActionOffset = 400;

}  // namespace

// Level and flags are copied here and never refreshed, so the tests go on judging the sequence
// that ran at construction even after SetAction. A fighter without a current sequence gets level
// 0.
MoveStarter::MoveStarter(CharacterEx& fighter)
    : fighter_(fighter),
      level_(fighter.CurrentSequence() != nullptr ? fighter.CurrentSequence()->cancelLevel : int16_t{0}),
      flags_(fighter.TestFrameFlags(0xFFFFFFFFu)) {}

bool MoveStarter::AttackStepsFollow() {
    if (fighter_.HandleCardCycleButton())
        return false;
    if (AcceptsMovement() && ((takesStoryCommands_ && StartStoryCommand()) || StartMovement()))
        return false;
    // Time stop is tested only after the movement step, so it blocks attacks here but not the
    // movement tried above.
    return fighter_.timeStopTimer == 0 && AcceptsAttack();
}

bool MoveStarter::StartStoryCommand() {
    constexpr uint32_t kFirstStoryCommand = 700;
    constexpr uint32_t kLastStoryCommand = 799;
    // The word is compared as a plain number here, while StartMotionSkill tests it as bits; a
    // value of 705 starts action 705.
    if (fighter_.specialCommands < kFirstStoryCommand || fighter_.specialCommands > kLastStoryCommand)
        return false;
    fighter_.SetAction(static_cast<int16_t>(fighter_.specialCommands));
    fighter_.ResetCommandHistory();
    return true;
}

bool MoveStarter::StartMovement() {
    CharacterEx& f = fighter_;
    const bool force = (flags_ & kFrameForcesMovement) != 0;
    if (f.IsGrounded()) {
        // A high-jump cancel that fails falls through to the ordinary ground moves below.
        if (force && level_ >= kHighJumpCancelLevel && f.TryHighJumpCancel())
            return true;
        if (f.TryGuardEscape() || f.TryHighJump(level_, force))
            return true;
        return backDashTurnsAtWall_ ? f.TryGroundDashTurn(level_, force) : f.TryGroundDash(level_, force);
    }
    const int8_t airMoves = f.weather == kWeatherExtraAirMove ? 3 : 2;
    return f.TryAirGuardEscape() || f.TryAirDashForward(level_, force, airMoves, 2) ||
           f.TryAirDashBack(level_, force, airMoves, airDashBackMinSequence_) || f.TryFlight(level_, force, airMoves);
}

bool MoveStarter::UseCard(bool grounded) {
    if (!CardUsable())
        return false;
    if (grounded && fighter_.TryUseSystemCard(level_))
        return true;
    return UseSkillCard(grounded) || UseSpellCard(grounded);
}

bool MoveStarter::UseSkillCard(bool grounded) {
    const int16_t card = HeadCard();
    // Twelve rows give 111 as the last card. An empty table gives 99, below the first card, so the
    // reach test fails and the table is never indexed.
    const auto lastCard = static_cast<int16_t>(kFirstSkillCard + std::ssize(skillCards_) - 1);
    if (!SkillCardInReach(card, lastCard))
        return false;
    const CardMoves& row = skillCards_[static_cast<size_t>(card - kFirstSkillCard)];
    return StartSkillCard(grounded ? row.ground : row.air);
}

bool MoveStarter::UseSpellCard(bool grounded) {
    const int16_t card = HeadCard();
    if (!SpellCardInReach(card))
        return false;
    int16_t action = kNoMove;
    if (grounded) {
        // A card in a range starts its id plus 400, so 205 gives 605. A card outside every range
        // leaves kNoMove, which StartSpellCard refuses.
        for (const CardRange& range : spellCards_.ground)
            if (card >= range.first && card <= range.last)
                action = static_cast<int16_t>(card + kSpellCardActionOffset);
    } else {
        for (const CardAction& row : spellCards_.air)
            if (row.card == card)
                action = row.action;
    }
    return StartSpellCard(action);
}

bool MoveStarter::StartSkillCard(int16_t action) {
    if (action == kNoMove || !fighter_.HasActionCode(action))
        return false;
    StartSkill(action, true);
    return true;
}

bool MoveStarter::StartSpellCard(int16_t action) {
    if (action == kNoMove || !fighter_.HasActionCode(action))
        return false;
    fighter_.StartSpellCardAction(action, level_);
    return true;
}

// Unlike ButtonTaken, this accepts the first frame of a hold.
bool MoveStarter::CardPressed() const {
    return fighter_.buttons[kButtonCard] == 1 || fighter_.buttons[kButtonCard] == 2 ||
           fighter_.bufferedInput[kBufferedButtons + kButtonCard] != 0;
}

bool MoveStarter::CardUsable() const {
    return CardPressed() && fighter_.CanUseCard(0) && fighter_.cardDashHeld == 0;
}

bool MoveStarter::SkillCardInReach(int16_t card, int16_t lastCard) const {
    return card >= kFirstSkillCard && card <= lastCard && level_ <= kSkillCardLevel && Contact();
}

bool MoveStarter::SpellCardInReach(int16_t card) const {
    return card >= kFirstSpellCard && card <= kLastSpellCard && level_ <= kSpellCardLevel && fighter_.stickX == 0 &&
           Contact();
}

// By the counters alone, a button on the first frame of its press is not taken yet: it must be let
// go after one or two frames or reach its second frame. A buffered press counts at once.
bool ButtonTaken(const CharacterEx& fighter, int button) {
    const int32_t released = fighter.releasedButtons[button];
    return released == 1 || released == 2 || fighter.buttons[button] == 2 ||
           fighter.bufferedInput[kBufferedButtons + button] != 0;
}

bool MoveStarter::Pressed(int button) const {
    return ButtonTaken(fighter_, button);
}

bool MoveStarter::LevelRule(int16_t action) const {
    return fighter_.HasAction(action) && fighter_.GetActionLevel(action) >= level_;
}

bool MoveStarter::SkillRule(int16_t action, int16_t ruleAction) const {
    if (!fighter_.HasAction(action))
        return false;
    const bool inSkill = fighter_.action >= kFirstSkillAction && fighter_.action <= kLastSkillAction;
    // The slot exception ignores levels: from running skill 500, skill 520 passes while slot 1 is
    // unused, even if its level is too low.
    return LevelRule(ruleAction) || (inSkill && fighter_.skillSlotUsed[SkillSlot(action)] == 0);
}

bool MoveStarter::StartMotionSkill(std::span<const MotionSkill> skills) {
    const auto learnt = [this](int8_t card) { return card >= 0 && fighter_.skillLevels[card] >= 1; };
    for (const MotionSkill& skill : skills) {
        if ((fighter_.specialCommands & skill.command) == 0)
            continue;
        for (const SkillVariant& variant : skill.variants) {
            // Entries left out of a row default to kNoMove, so the first one ends it.
            if (variant.action == kNoMove)
                break;
            // learnt(-1) is false. That satisfies the two unlearnt needs by itself, but the learnt
            // need has to test for a negative card first, or a variant without one could never
            // start.
            const bool needsHold = (variant.learnt < 0 || learnt(variant.learnt)) && !learnt(variant.unlearnt) &&
                                   !learnt(variant.unlearntToo) && (variant.own == 0 || OwnNeedHolds(variant));
            const int16_t ruleAction = variant.rule == kNoMove ? variant.action : variant.rule;
            if (!needsHold || !fighter_.HasActionCode(variant.action) || !SkillRule(variant.action, ruleAction))
                continue;
            StartSkill(variant.action, false);
            return true;
        }
    }
    return false;
}

void MoveStarter::StartSkill(int16_t action, bool learnCard) {
    const int slot = SkillSlot(action);
    // Only the first use of a slot counts, so repeating a skill of the same slot does not lengthen
    // the chain.
    if (fighter_.skillSlotUsed[slot] == 0) {
        ++fighter_.skillChainCount;
        fighter_.skillSlotUsed[slot] = 1;
    }
    fighter_.ApplySkillCardWeather();
    if (learnCard) {
        if (threeVariantCards_)
            fighter_.LearnSkillCard3();
        else
            fighter_.LearnSkillCard();
    }
    fighter_.StartSkillAction(action, level_);
}

float MoveStarter::Distance() const {
    const Character* opponent = fighter_.Opponent();
    return opponent != nullptr ? std::abs(fighter_.x - opponent->x) : 0.0f;
}

void MoveStarter::StartNormalAction(int16_t action) {
    fighter_.rotationZ = 0.0f;
    fighter_.SetAction(action);
    fighter_.ClearButtonBuffer();
}

bool MoveStarter::Start(bool condition, int16_t action) {
    if (!condition || !LevelRule(action))
        return false;
    StartNormalAction(action);
    return true;
}

bool MoveStarter::StartOrRepeat(bool condition, int16_t action) {
    if (!condition)
        return false;
    // A running action may restart itself even when its sequence's cancel level is above the
    // action's own level, which Start would refuse.
    if (fighter_.action == action && fighter_.HasActionCode(action)) {
        StartNormalAction(action);
        return true;
    }
    return Start(true, action);
}

bool MoveStarter::StartDashAttack(int16_t action) {
    if (!Dashing() || !Level() || !Forward() || !fighter_.HasActionCode(action))
        return false;
    StartNormalAction(action);
    return true;
}

bool MoveStarter::StartGroundAOpeners() {
    // This row does not ask for contact; if it fails, the rows below are still tried.
    if (Dashing() && Level() && Forward() && Start(true, 305))
        return true;
    // Down-forward comes before down because Down() is also true for it, and 303 would otherwise
    // take the input.
    return Contact() && (Start(Down() && Forward(), 304) || StartOrRepeat(Down(), 303) ||
                         Start(Level() && Forward(), 302) || StartOrRepeat(fighter_.stickY >= 0 && Back(), 330));
}

bool MoveStarter::StartAirA() {
    // The last row has no stick condition, so it catches what the others leave: up-forward fails
    // 309 for its sideways stick and 307 for not being level, and gets 306.
    return Contact() && (Start(Up() && fighter_.stickX == 0, 309) || Start(Down(), 308) ||
                         Start(Level() && Forward(), 307) || Start(true, 306));
}

bool MoveStarter::ContinueChain(std::span<const ChainLink> chain) {
    if (!Connected())
        return false;
    for (const ChainLink& link : chain) {
        if (link.from != fighter_.action)
            continue;
        // The first link from the running action decides: if its target is lacking, later links
        // are not tried.
        if (!fighter_.HasAction(link.to))
            return false;
        StartNormalAction(link.to);
        return true;
    }
    return false;
}

bool MoveStarter::StartStandingA(float farDistance) {
    // Without an opponent the distance is 0, so a farDistance of 0 or more leads to 300.
    return Contact() && (Start(Distance() > farDistance, 301) || Start(true, 300));
}

int MoveStarter::SkillSlot(int16_t action) {
    // Integer division groups twenty actions to a slot: 519 gives 0, 520 gives 1 and 599 gives 4.
    // Callers must pass a skill action, since 480 would give -1 as an array index.
    return (action - kFirstSkillAction) / 20;
}

// The live stick and the buffered one are both read, so Down and Up can hold together when they
// differ; the order of the rows then decides. Level reads the live stick alone.
bool MoveStarter::Down() const {
    return fighter_.stickY > 0 || fighter_.bufferedInput[kBufferedStickY] > 0;
}

bool MoveStarter::Up() const {
    return fighter_.stickY < 0 || fighter_.bufferedInput[kBufferedStickY] < 0;
}

bool MoveStarter::Forward() const {
    // Multiplying by the facing makes the test relative: stick -1 with direction -1 gives 1, which
    // is forward.
    return fighter_.stickX * fighter_.direction > 0 || fighter_.bufferedInput[kBufferedStickX] * fighter_.direction > 0;
}

bool MoveStarter::Back() const {
    return fighter_.stickX * fighter_.direction < 0 || fighter_.bufferedInput[kBufferedStickX] * fighter_.direction < 0;
}
