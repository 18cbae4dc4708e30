// The system cards: the starter that uses the hand's head card, the start values and boosts of
// the card actions 690..698, and one frame of each.
#include <algorithm>
#include <array>

#include "battle/battle_state.h"
#include "battle/environment.h"
#include "fighter/character_common_rules.h"
#include "game/match_settings.h"

namespace common_actions {

namespace {

constexpr int16_t kActionLearnSkill = 690;
constexpr int16_t kActionSystemCard = 691;
constexpr int16_t kActionCardGauge = 692;
constexpr int16_t kActionRegeneration = 693;
constexpr int16_t kActionSpiritRepair = 694;
constexpr int16_t kActionCardZero = 695;
constexpr int16_t kActionGuardCounter = 696;
constexpr int16_t kActionCardEight = 697;
constexpr int16_t kActionCardBreak = 698;
constexpr int16_t kActionDash = 200;

constexpr int16_t kCardTimeStop = 2;
constexpr int16_t kCardDash = 3;
constexpr int16_t kCardDefenceUp = 4;
constexpr int16_t kCardSpiritUp = 5;
constexpr int16_t kCardSixObject = 6;
constexpr int16_t kCardSevenObjects = 7;
constexpr int16_t kCardSpeedUp = 10;
constexpr int16_t kCardPushGuard = 12;
constexpr int16_t kCardWeather = 14;
constexpr int16_t kCardSixteenObject = 16;
constexpr int16_t kCardRedTint = 17;
constexpr int16_t kCardAttackUp = 18;
constexpr int16_t kCardInvincible = 19;
constexpr int16_t kCardTwentyObject = 20;
constexpr int16_t kFirstSkillCard = 100;
constexpr int16_t kLastSkillCard = 199;
constexpr int16_t kLastLearnedSkillCard = 115;  // four move slots of four variants

constexpr uint8_t kLayerBehindFighters = static_cast<uint8_t>(-2);
constexpr int32_t kEffectCardUse = 71;
constexpr int32_t kEffectBoostLevel = 130;  // + the level reached
constexpr int32_t kEffectInvincible = 139;
constexpr int32_t kEffectWeatherCard = 70;
constexpr int32_t kEffectGuardShield = 135;
constexpr int32_t kEffectGuardSpark = 136;
constexpr int32_t kEffectFlash = 138;
constexpr int32_t kEffectCardGaugeSpark = 153;
constexpr int32_t kEffectCardGaugeGlow = 152;
constexpr int16_t kSoundCardEffect = 56;
constexpr int16_t kSoundCardEight = 72;
constexpr int16_t kSoundSwing = 29;
constexpr int16_t kSoundTimeStop = 73;

constexpr int32_t kMaxBoostLevel = 4;
constexpr int16_t kInvincibleStack = 3;
constexpr int16_t kInvincibleFrames = 420;
constexpr int16_t kRedTintFrames = 240;
constexpr int16_t kTimeStopFrames = 50;
constexpr float kFullSpirit = 1000.0f;
constexpr int16_t kOrbRepairNow = 4799;

// The system-card starter's rows, tested in order (the push-guard card 12 and the skill cards
// have rules of their own). A row acts when the running move's level is at most maxLevel
// (kActionsOwnLevel: the level of the row's action) and the cancel rule holds, or for inGuard
// rows the fighter stands or crouches in a guard.
constexpr int16_t kActionsOwnLevel = -1;

struct SystemCardRow {
    std::array<int16_t, 9> cards;
    uint8_t cardCount;
    int16_t action;
    int16_t maxLevel;
    bool inGuard;
    bool useEffect;  // effect 71 after the card is used
};

constexpr SystemCardRow kSystemCardRows[] = {
    {{2, 4, 5, 6, 10, 14, 17, 18, 19}, 9, kActionSystemCard, 0, false, true},
    {{7, 16, 17, 20}, 4, kActionSystemCard, 50, false, true},
    {{8}, 1, kActionCardEight, 50, false, false},
    {{11}, 1, kActionCardBreak, 50, false, true},
    {{kCardDash}, 1, kActionDash, 50, false, true},
    {{13}, 1, kActionGuardCounter, kActionsOwnLevel, true, false},
    {{0}, 1, kActionCardZero, kActionsOwnLevel, false, false},
    {{1}, 1, kActionSpiritRepair, 50, false, false},
    {{15}, 1, kActionRegeneration, 50, false, false},
    {{9}, 1, kActionCardGauge, 50, false, false},
};

// A shared action with behaviour of its own, or one the fighter runs.
bool HasCode(const CharacterEx& f, int16_t action) {
    switch (action) {
        case kActionLearnSkill:
        case kActionSystemCard:
        case kActionCardGauge:
        case kActionRegeneration:
        case kActionSpiritRepair:
        case kActionCardEight:
        case kActionCardBreak:
            return true;
        default:
            return f.RunsOwnAction(action);
    }
}

// The card is spent on its action: the action starts with the card id in the first counter.
void UseHeadCard(CharacterEx& f, int16_t card, int16_t next) {
    f.rotationZ = 0.0f;
    f.actionCounters[0] = card;
    f.ResetCommandHistory();
    f.SetAction(next);
    f.UseCard(0, 0, 60);
    f.ApplySpellCardWeather();
}

int32_t CardsHeld(const CharacterEx& f, int16_t card) {
    return static_cast<int32_t>(
        std::count_if(f.hand.begin(), f.hand.end(), [card](const HandCard& held) { return held.id == card; }));
}

// The push-guard card pushes once per guard and stays in the hand; more copies in the hand
// shorten the spirit's pause.
void PushGuard(CharacterEx& f) {
    f.ResetCommandHistory();
    const int32_t delay = std::max(80, 160 - 20 * CardsHeld(f, kCardPushGuard));
    f.ConsumeSpirit(200, static_cast<int16_t>(delay));
    f.slideBack = 15.0f;
    f.pushGuardUsed = 1;
    const float height = f.action >= 154 && f.action <= 157 ? 50.0f : 100.0f;
    f.SpawnEffect(kEffectCardUse, f.x, f.y + height, f.direction, kEffectLayerFront);
}

int32_t RaiseLevel(float& level) {
    level = std::min<float>(level + 1.0f, kMaxBoostLevel);
    return static_cast<int32_t>(level);
}

int32_t RaiseLevel(int16_t& level) {
    level = static_cast<int16_t>(std::min<int32_t>(level + 1, kMaxBoostLevel));
    return level;
}

// The boost a card gives at the start of 691. The level's effect shows at the fighter's feet for
// the defence card alone, the one whose row names (x, y); the others' stand at the usual point above.
void ApplyBoost(CharacterEx& f, int16_t card) {
    auto levelEffect = [&f](int32_t level) { SpawnEffectAbove(f, kEffectBoostLevel + level); };
    switch (card) {
        case kCardDefenceUp:
            f.SpawnEffect(kEffectBoostLevel + RaiseLevel(f.defenceUpLevel), f.x, f.y, f.direction, kEffectLayerFront);
            break;
        case kCardSpiritUp:
            levelEffect(RaiseLevel(f.spiritRegenLevel));
            break;
        case kCardSpeedUp: {
            const int32_t level = RaiseLevel(f.speedUpLevel);
            const float values[3] = {0.0f, 0.0f, 1.0f};
            f.SpawnObject(1010, f.x, f.y, f.direction, kEffectLayerFront, values, 3);
            levelEffect(level);
            break;
        }
        case kCardRedTint:
            f.redTintTimer = kRedTintFrames;
            break;
        case kCardAttackUp:
            levelEffect(RaiseLevel(f.attackUpLevel));
            break;
        case kCardInvincible:
            // Every third card makes the fighter invincible; further cards while it lasts
            // lengthen it.
            f.invincibleUses = static_cast<int16_t>(f.invincibleUses + 1);
            if (f.invincibleUses >= kInvincibleStack) {
                f.invincibleTimer = static_cast<int16_t>(f.invincibleTimer + kInvincibleFrames);
                f.invincibleUses = kInvincibleStack;
                SpawnEffectAbove(f, kEffectInvincible);
            } else {
                SpawnEffectAbove(f, kEffectBoostLevel + f.invincibleUses);
            }
            break;
        default:
            break;
    }
}

// 691 at the start of sequence 1: what the card brings into play.
void StartCardEffect(CharacterEx& f, int16_t card) {
    const float values[3] = {0.0f, 0.0f, 1.0f};
    switch (card) {
        case kCardSixObject:
            f.SpawnObject(1006, f.x, f.y, f.direction, kEffectLayerFront, values, 3);
            break;
        case kCardSevenObjects:
            for (int i = 0; i < 3; ++i) {
                const float spread[3] = {-105.0f - 30.0f * i, 10.0f + 3.0f * i, 1.0f};
                f.SpawnObject(1007, f.x, f.y + 125.0f, f.direction, kEffectLayerFront, spread, 3);
            }
            break;
        case kCardWeather: {
            f.strikeInvulnerable = 2;
            f.projectileInvulnerable = 2;
            f.SpawnEffect(kEffectWeatherCard, f.x, f.y, f.direction, kEffectLayerFront);
            BattleState& state = BattleStateInstance;
            if (state.weather == kWeatherNone) {
                state.weatherCounter = 999;
                if (state.forecastWeather != kWeatherNone)
                    Environment::SetWeather(state.forecastWeather, true);
            } else {
                f.weatherDrain = 1;
            }
            break;
        }
        case kCardSixteenObject:
            f.SpawnObject(1016, f.x + 200.0f * f.direction, f.y, f.direction, kEffectLayerFront, values, 3);
            break;
        case kCardTwentyObject:
            f.SpawnObject(1020, f.x + 200.0f * f.direction, f.y, f.direction, kEffectLayerFront, values, 3);
            break;
        default:
            break;
    }
}

void UpdateSystemCard(CharacterEx& f) {
    const int16_t card = f.actionCounters[0];
    if (f.CheckGroundLost())
        return;
    if (card == kCardWeather && f.sequenceIndex == 1) {
        f.strikeInvulnerable = 1;
        f.projectileInvulnerable = 1;
        if (f.sequenceElapsed % 7 == 0)
            f.SpawnEffect(kEffectGuardShield, f.x, f.y, f.direction, kEffectLayerBack);
        if (f.sequenceElapsed % 5 == 0) {
            const float sparkX = f.x - 100.0f + static_cast<float>(RandomSigned(200));
            f.SpawnEffect(kEffectGuardSpark, sparkX, f.y, f.direction, kEffectLayerFront);
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        if (card == kCardTimeStop) {
            f.timeStopTimer = kTimeStopFrames;
            f.opponentFreezeRequest = 2;
            const float values[3] = {0.0f, 0.0f, 1.0f};
            f.SpawnObject(1002, 640.0f, 480.0f, 1, kLayerBehindFighters, values, 3);
            f.PlaySE(kSoundTimeStop);
        }
        return;
    }
    if (AtSequenceStart(f, 1))
        StartCardEffect(f, card);
}

// 692: the card gauge fills.
void UpdateCardGauge(CharacterEx& f) {
    if (f.CheckGroundLost())
        return;
    // The gauge fills on the sequence's last frame too (34 frames of 15: a second card).
    if (f.sequenceIndex == 1) {
        f.AddCardGauge(15);
        if (f.sequenceElapsed % 15 == 0)
            f.SpawnEffect(kEffectCardGaugeSpark, f.x, f.y, f.direction, kEffectLayerFront);
        if (f.sequenceElapsed % 10 == 0)
            f.SpawnEffect(kEffectCardGaugeGlow, f.x, f.y, f.direction, kEffectLayerBack);
        if (RanFor(f, 1, 33)) {
            f.NextSequence();
            return;
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (AtSequenceStart(f, 1)) {
        f.AddCardGauge(Character::kCardGaugeFull);
        f.PlaySE(kSoundCardEffect);
    }
}

// 693 (life regeneration) and 694 (spirit regeneration and an orb repaired at once).
void UpdateRegeneration(CharacterEx& f, bool spirit) {
    if (f.CheckGroundLost())
        return;
    if (f.sequenceIndex == 1) {
        if (spirit && f.maxSpirit < kFullSpirit)
            f.orbRepair = kOrbRepairNow;
        if (RanFor(f, 1, spirit ? 20 : 40))
            f.NextSequence();
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (AtSequenceStart(f, 1)) {
        f.PlaySE(kSoundCardEffect);
        if (spirit)
            f.spiritRegenTimer = 360.0f;
        else
            f.regenTimer = 250;
    }
}

// 697: a flash, then a forward lunge that slows down.
void UpdateCardEight(CharacterEx& f) {
    if (f.CheckGroundLost())
        return;
    if (RanFor(f, 1, 25)) {
        f.vx = 15.0f;
        f.NextSequence();
    }
    if (f.sequenceIndex >= 2)
        f.vx = std::max(0.0f, f.vx - 0.5f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (AtSequenceStart(f, 1)) {
        f.PlaySE(kSoundCardEight);
        const CharacterFrameData* frame = f.CurrentFrameData();
        const float dx = frame != nullptr ? static_cast<float>(frame->frameParams[4]) : 0.0f;
        const float dy = frame != nullptr ? static_cast<float>(frame->frameParams[5]) : 0.0f;
        f.SpawnEffect(kEffectFlash, f.x + f.direction * dx, f.y - dy, f.direction, kEffectLayerFront);
    }
    if (AtSequenceStart(f, 3))
        f.PlaySE(kSoundSwing);
}

// 698: a lunge whose hit breaks a card of the opponent.
void UpdateCardBreak(CharacterEx& f) {
    if (f.CheckGroundLost())
        return;
    if (f.sequenceIndex >= 1)
        f.vx = std::max(0.0f, f.vx - 0.5f);
    Character* opponent = f.target;
    if (f.sequenceIndex == 2 && f.actionCounters[0] == 0 && (f.hitResult == 1 || f.hitResult == 7) &&
        opponent != nullptr && opponent->controlMode != kControlStoryComputer) {
        opponent->SpendCardGauge(Character::kCardGaugeFull);
        ++f.actionCounters[0];
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (AtSequenceStart(f, 1))
        f.vx = 10.0f;
    if (AtSequenceStart(f, 2))
        f.PlaySE(kSoundSwing);
}

}  // namespace

bool StartSystemCardAction(CharacterEx& f) {
    switch (f.action) {
        case kActionLearnSkill:
            Clear(f);
            if (!f.hand.empty()) {
                f.hitResult = 0;
                f.LearnSkillCard();
            }
            return true;
        case kActionSystemCard:
            f.hitResult = 0;
            Clear(f);
            ApplyBoost(f, f.actionCounters[0]);
            return true;
        case kActionCardGauge:
        case kActionRegeneration:
        case kActionSpiritRepair:
            SpawnEffectAbove(f, kEffectCardUse);
            f.actionCounters[0] = 0;
            f.actionCounters[1] = 0;
            f.hitResult = 0;
            Clear(f);
            return true;
        case kActionCardZero:
            f.hitCounter = 1;
            f.hitResult = 0;
            Clear(f);
            return true;
        case kActionGuardCounter:
        case kActionCardEight:
            f.hitCounter = 1;
            f.hitResult = 0;
            f.dashMomentum = 0;
            Clear(f);
            SpawnEffectAbove(f, 69);
            if (f.action == kActionGuardCounter)
                f.opponentFreezeRequest = 10;
            return true;
        case kActionCardBreak:
            f.actionCounters[0] = 0;
            f.hitCounter = 1;
            f.hitResult = 0;
            f.dashMomentum = 0;
            Clear(f);
            return true;
        default:
            return false;
    }
}

bool UpdateSystemCardAction(CharacterEx& f) {
    switch (f.action) {
        case kActionLearnSkill:
            if (f.CheckGroundLost())
                return true;
            if (f.StepAnimation())
                f.SetAction(kActionStand);
            return true;
        case kActionSystemCard:
            UpdateSystemCard(f);
            return true;
        case kActionCardGauge:
            UpdateCardGauge(f);
            return true;
        case kActionRegeneration:
        case kActionSpiritRepair:
            UpdateRegeneration(f, f.action == kActionSpiritRepair);
            return true;
        case kActionCardEight:
            UpdateCardEight(f);
            return true;
        case kActionCardBreak:
            UpdateCardBreak(f);
            return true;
        default:
            return false;
    }
}

}  // namespace common_actions

using namespace common_actions;

// The system cards are the framework's ids 0..20, each starting the action its row names (card 0
// 695, card 13 696, ...), and a skill card with the stick held is learned (690), as the card rules
// of the framework have them, for every fighter; some fighters' lists of the services they call
// give the system cards as "100..199 of the common card set", starting "action 690 or 691".
bool CharacterEx::TryUseSystemCard(int16_t level) {
    if (hand.empty())
        return false;
    const int16_t card = hand.front().id;
    if (card >= kFirstSkillCard && card <= kLastSkillCard) {
        // With a direction held the card is learned; the fighter's own rule may use it
        // otherwise. A skill card no move slot learns is not playable.
        if ((stickX == 0 && stickY == 0) || card > kLastLearnedSkillCard || level > GetActionLevel(kActionLearnSkill) ||
            !PassesCancelRule())
            return false;
        rotationZ = 0.0f;
        ResetCommandHistory();
        SetAction(kActionLearnSkill);
        return true;
    }
    if (card == kCardPushGuard) {
        if (pushGuardUsed != 0 || action < 150 || action > 158)
            return false;
        PushGuard(*this);
        return true;
    }
    for (const SystemCardRow& row : kSystemCardRows) {
        if (std::find(row.cards.begin(), row.cards.begin() + row.cardCount, card) == row.cards.begin() + row.cardCount)
            continue;
        const int16_t maxLevel = row.maxLevel == kActionsOwnLevel ? GetActionLevel(row.action) : row.maxLevel;
        const bool ready = row.inGuard ? action >= 150 && action <= 157 : PassesCancelRule();
        if (level > maxLevel || !ready || !HasCode(*this, row.action) || !HasAction(row.action))
            continue;
        UseHeadCard(*this, card, row.action);
        if (row.useEffect)
            SpawnEffectAbove(*this, kEffectCardUse);
        // Only the dash card holds further card use until the card button is let go, as the
        // card rules of the framework have it ("`cardDashHeld` = 1" for card 3 alone); the
        // fighters' own lists of the services they call describe a lock that every system card
        // sets ("set by `CharacterEx::TryUseSystemCard`").
        if (card == kCardDash) {
            ConsumeSpirit(400, 300);
            cardDashHeld = 1;
        }
        return true;
    }
    return false;
}
