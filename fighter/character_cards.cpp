// A fighter's card hand, card gauge and spirit gauge.
#include <algorithm>

#include "battle/battle_state.h"
#include "fighter/battle_link.h"
#include "fighter/card_catalog.h"
#include "fighter/character.h"
#include "game/game_system.h"
#include "game/match_settings.h"
#include "game/save/score_data.h"

namespace {

constexpr int32_t kWeatherCheaperCards = 2;  // every card costs one less
constexpr int32_t kWeatherHandFull = 7;      // a card lost to the gauge slows the weather
constexpr int32_t kWeatherAnyCard = 11;      // any card in hand is usable
constexpr int32_t kWeatherQuickSpirit = 4;   // spirit regenerates twice as fast
constexpr int32_t kWeatherQuickRepair = 8;   // broken orbs repair ten times as fast
constexpr int32_t kCardLostEffect = 160;
constexpr float kCardLostEffectHeight = 100.0f;
constexpr int32_t kOrbBreakNotice = 1;
constexpr int32_t kOrbRepairNotice = 2;
constexpr int16_t kStoryCardIdLimit = 200;

int32_t ShowCardName(uint8_t side, int16_t id, int32_t frames) {
    return battle_link::ShowCardName(side, static_cast<uint16_t>(id), frames);
}

void SpawnOrbNotice(int32_t effectId, uint8_t side, int32_t orbIndex) {
    battle_link::SpawnOrbNotice(effectId, side, orbIndex);
}

// Cards needed, or removed, for a given count under the fighter's weather: one less under
// weather 2, never below 1.
int32_t CardsAfterWeather(int32_t count, int32_t weather) {
    if (weather == kWeatherCheaperCards)
        --count;
    // The floor of 1 holds under any weather, so a card whose record says 0 still takes one card.
    return std::max(count, 1);
}

// The sums are made in 32 bits and limited here before narrowing, so a large amount cannot wrap
// round to the other sign.
int16_t SaturatedGauge(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, -32768, 32767));
}

}  // namespace

// Only fills the gauge: 480 plus 50 stops at 500, and the gauge stays there until DrawCard empties
// it. With a full hand the gain is dropped, not saved for later.
void Character::AddCardGauge(int16_t amount) {
    if (controlMode == kControlStoryComputer || cardsInHand >= handCapacity)
        return;
    cardGauge = SaturatedGauge(std::min<int32_t>(cardGauge + amount, kCardGaugeFull));
}

int16_t Character::SpendCardGauge(int16_t amount) {
    if (controlMode == kControlStoryComputer)
        return 0;
    // Three outcomes for a cost of 200: a gauge of 300 leaves 100; a gauge of 100 with a card in
    // hand takes the head card and leaves 100 - 200 + 500 = 400; a gauge of 100 with an empty hand
    // leaves 0 and the rest is forgiven.
    if (cardGauge >= amount) {
        cardGauge = static_cast<int16_t>(cardGauge - amount);
    } else if (hand.empty()) {
        cardGauge = 0;
    } else {
        // The shortfall is paid with the head card: a full gauge's worth comes back. A shortfall
        // larger than a card's worth takes the card and leaves no gauge, not a negative one.
        cardGauge = SaturatedGauge(std::max(0, cardGauge - amount + kCardGaugeFull));
        if (weather == kWeatherHandFull)
            BattleStateInstance.weatherCounter = static_cast<int16_t>(BattleStateInstance.weatherCounter * 3 / 4);
        SpawnEffect(kCardLostEffect, x, y + kCardLostEffectHeight, direction, 1);
        // A card lost this way is dropped without UseCard, so it does not enter usedCards and its
        // name is not shown.
        DiscardHeadCard();
    }
    return cardGauge;
}

void Character::DrawCard() {
    // The pile test also keeps the -1 that an empty pile returns from being looked up as card id
    // 65535.
    if (cardsInHand >= handCapacity || deck.drawPile.empty())
        return;
    // Emptied before the record is looked up, so a card lost for want of a record costs the gauge
    // too.
    cardGauge = 0;
    const int16_t id = deck.DrawCard();
    // A card without a record is lost from the pile and never reaches the hand.
    const CardRecord* record = deck.FindCard(static_cast<uint16_t>(id));
    if (record == nullptr)
        return;
    HandCard card;
    card.id = id;
    card.cost = record->type == kCardTypeSkill ? int16_t{1} : record->cost;
    card.picture.CreateNoOrigin(record->picture, 0, 0, static_cast<int32_t>(CardCatalog::imageWidth.load()),
                                static_cast<int32_t>(CardCatalog::imageHeight.load()));
    hand.push_back(card);
    cardsInHand = static_cast<int8_t>(hand.size());
}

void Character::DiscardHeadCard() {
    if (hand.empty())
        return;
    hand.erase(hand.begin());
    cardsInHand = static_cast<int8_t>(hand.size());
    if (hand.empty())
        return;
    const CardRecord* head = deck.FindCard(static_cast<uint16_t>(hand.front().id));
    // A story card's cost is the life of the fighter while it heads the hand, so the new head sets
    // the maximum, at least 1. Current life is left as it is; RestoreLife is the separate step
    // that fills it.
    if (head != nullptr && head->type == kCardTypeStory)
        maxLife = std::max<int16_t>(head->cost, 1);
}

int8_t Character::CycleHand() {
    if (hand.empty())
        return 0;
    // A hand of 1, 2, 3 becomes 2, 3, 1. Nothing is used or lost, so cardsInHand stays right.
    std::rotate(hand.begin(), hand.begin() + 1, hand.end());
    return static_cast<int8_t>(hand.size());
}

void Character::RedrawHand() {
    // The count is taken before the hand is cleared, because it decides how many cards are drawn
    // again.
    const size_t held = hand.size();
    for (const HandCard& card : hand)
        deck.ReturnCard(static_cast<uint16_t>(card.id));
    hand.clear();
    // Must be 0 before the draws: DrawCard compares it with the capacity, and a stale 5 would
    // refuse every draw. The old cards are back in the pile before the shuffle, so they can be
    // drawn again.
    cardsInHand = 0;
    deck.Shuffle();
    for (size_t i = 0; i < held; ++i)
        DrawCard();
}

bool Character::CanUseCard(int8_t slot) const {
    if (slot < 0 || slot >= cardsInHand || static_cast<size_t>(slot) >= hand.size())
        return false;
    const int32_t needed = CardsAfterWeather(hand[static_cast<size_t>(slot)].cost, weather);
    // The cost is a number of cards that includes the card itself: a cost of 3 needs three cards
    // in hand, or two under weather 2. Weather 11 waives the cost altogether.
    return cardsInHand >= needed || (weather == kWeatherAnyCard && cardsInHand > 0);
}

void Character::UseCard(int8_t slot, int8_t count, int32_t showFrames) {
    if (hand.empty() || slot < 0 || static_cast<size_t>(slot) >= hand.size())
        return;
    // Copied because the erase below removes the element this slot refers to.
    const HandCard card = hand[static_cast<size_t>(slot)];
    // A positive count replaces the card's own cost, and the weather discount applies to either:
    // count 3 under weather 2 removes 2.
    const int32_t removed = CardsAfterWeather(count > 0 ? count : card.cost, weather);
    if (card.id >= kFirstSpellCardId && showFrames > 0)
        cutIn.Start();
    ShowCardName(side, card.id, showFrames);
    usedCards.push_back(card.id);
    const auto first = hand.begin() + slot;
    // Payment is taken from the slot onward, not from the cards before it, and stops at the end of
    // the hand: slot 3 of five cards with 3 to pay removes two.
    const auto last = first + std::min<std::ptrdiff_t>(removed, hand.end() - first);
    hand.erase(first, last);
    cardsInHand = static_cast<int8_t>(hand.size());
}

int32_t Character::DeclareCard(int32_t showFrames, bool countTry) {
    if (hand.empty())
        return 0;
    const int16_t id = hand.front().id;
    // With showFrames 0 only the name is shown. The card stays in the hand in both cases; using it
    // up is left to other calls.
    if (showFrames != 0) {
        // A storyTimeValue of -1 means the card has no time, and the running timer is then left
        // alone.
        if (storyTimeValue >= 0)
            storySpellTimer = storyTimeValue;
        CScoreData* score = countTry ? GetScoreData() : nullptr;
        if (score != nullptr)
            score->CountChallengeTry(target != nullptr ? target->characterId : -1, characterId,
                                     static_cast<uint16_t>(id));
        cutIn.Start();
    }
    return ShowCardName(side, id, showFrames);
}

bool Character::UseStoryCard() {
    if (controlMode != kControlStoryComputer || hand.empty())
        return false;
    const int16_t id = hand.front().id;
    ShowCardName(side, id, 0);
    // The clear is counted before the discard and the resets below, since it needs the old card's
    // id and the time still on its timer. A card that was not declared counts for nothing.
    if (storyCardDeclared && id < kStoryCardIdLimit) {
        if (CScoreData* score = GetScoreData())
            score->CountChallengeClear(target != nullptr ? target->characterId : -1, characterId,
                                       static_cast<uint16_t>(id), storySpellTimer);
    }
    DiscardHeadCard();
    if (hand.empty()) {
        storyTimeValue = -1;
        storySpellTimer = -1;
        storyCardDeclared = 0;
        return false;
    }
    const int16_t next = hand.front().id;
    const CardRecord* record = deck.FindCard(static_cast<uint16_t>(next));
    if (record != nullptr) {
        // DiscardHeadCard sets this only for a record of the story type; here the next card's cost
        // becomes the maximum life whatever its type.
        maxLife = std::max<int16_t>(record->cost, 1);
        storyTimeValue = next < kStoryCardIdLimit ? record->time : -1;
    } else {
        storyTimeValue = -1;
    }
    storyCardDeclared = 0;
    // The next card's timer stays off until DeclareCard starts it from storyTimeValue.
    storySpellTimer = -1;
    return true;
}

void Character::UseSpiritOrbs(int8_t count) {
    for (int8_t i = 0; i < count && maxSpirit > 0; ++i) {
        // From 1000, a count of 2 gives 800 and then 600, with notices for orbs 4 and 3, numbered
        // from 0. Spirit is set to the new maximum each time, so the orbs that remain are full.
        // The loop stops early when no orb is left.
        maxSpirit = static_cast<int16_t>(std::max(0, maxSpirit - kSpiritPerOrb));
        spirit = maxSpirit;
        spiritDelay = 0;
        SpawnOrbNotice(kOrbBreakNotice, side, maxSpirit / kSpiritPerOrb);
    }
}

void Character::ResetSpirit() {
    spirit = kSpiritFull;
    maxSpirit = kSpiritFull;
    spiritDelay = 0;
    orbRepair = 0;
    spellBackgroundTimer = 0;
}

void Character::RegenerateSpirit() {
    // 1.
    if (opponentFreeze != 0)
        return;
    // 2. Broken orbs repair faster the fewer are left.
    if (maxSpirit < kSpiritFull) {
        if (orbRepair < kOrbRepairFull) {
            int32_t growth = 0;
            if (weather == kWeatherQuickRepair) {
                growth = 50;
            } else {
                // The steps add up, so the growth is 5 at 800, 7 at 600, 10 at 400, 18 at 200 and
                // 28 at 0. At 800 an orb takes 4800 / 5 = 960 frames, and under weather 8 it takes
                // 96.
                if (maxSpirit <= 800)
                    growth += 5;
                if (maxSpirit <= 600)
                    growth += 2;
                if (maxSpirit <= 400)
                    growth += 3;
                if (maxSpirit <= 200)
                    growth += 8;
                if (maxSpirit <= 0)
                    growth += 10;
            }
            orbRepair = static_cast<int16_t>(orbRepair + growth);
        }
        if (orbRepair >= kOrbRepairFull) {
            // Sent before the maximum rises, so the index is that of the orb coming back: 800 /
            // 200 = 4.
            SpawnOrbNotice(kOrbRepairNotice, side, maxSpirit / kSpiritPerOrb);
            maxSpirit = static_cast<int16_t>(std::min(kSpiritFull, static_cast<int16_t>(maxSpirit + kSpiritPerOrb)));
            orbRepair = 0;
        }
    }
    // 3. Nothing sets a delay below 0; one that did would let the spirit grow at once rather than
    // wait for a count that never comes back to 0.
    if (spiritDelay > 0) {
        --spiritDelay;
        return;
    }
    spiritDelay = 0;
    // 4.
    int32_t value = spirit + (weather == kWeatherQuickSpirit ? 12 : 6);
    // 5. The bonuses of the lower levels add up with those of the higher ones.
    const uint32_t f = BattleStateInstance.frameCount;
    // Each test adds 0 or 1. On a frame divisible by 12, level 4 gains 1 + 2 + 3 + 3 = 9 on top of
    // the usual 6.
    const bool even = f % 2 == 0;
    const bool fourth = f % 4 == 0;
    const bool sixth = f % 6 == 0;
    const bool sixthPlusThree = f % 6 == 3;
    if (spiritRegenLevel >= 1)
        value += even;
    if (spiritRegenLevel >= 2)
        value += even + fourth;
    if (spiritRegenLevel >= 3)
        value += even + fourth + sixth;
    if (spiritRegenLevel >= 4)
        value += even + fourth + sixth + sixthPlusThree;
    // 6.
    spirit = static_cast<int16_t>(std::min<int32_t>(value, maxSpirit));
}

void Character::DamageOpponent(int32_t damage, int32_t proration, int32_t hits, bool scaled) {
    battle_link::ApplyDamage(this, target, damage, proration, hits, scaled);
}
