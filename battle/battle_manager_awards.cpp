// What the end of a versus match hands out: cards won by the fighters and the winner's quote.
#include "battle/battle_manager.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/util/random.h"
#include "fighter/character.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/save/score_data.h"

namespace {

// Label patterns of the win quote in the order they are tried, with their weights of 10.
struct QuotePattern {
    const char* format;  // %s the loser's folder (not for the common labels), %d the label number
    int32_t weight;
    // Tells QuoteLabel which arguments the format takes; a wrong value would feed the folder
    // string to %d or the number to %s.
    bool perLoser;
};
// With labels in each pattern the chances are 1/10, then 6 of the remaining 9, then 3 of the
// remaining 3, so 10, 60 and 30 percent overall. The common labels are reached when a chosen
// pattern has no usable labels.
constexpr QuotePattern kQuotePatterns[] = {
    {"%sR%d", 1, true},
    {"%sU%d", 6, true},
    {"%s%d", 3, true},
    {"common%d", 10, false},
};
constexpr int32_t kQuoteWeightTotal = 10;
// A pattern whose labels 0 to 127 all exist is taken for broken and passed over.
constexpr int32_t kMaxQuoteLabels = 128;

// For folder "abc" and number 3 the second pattern gives "abcU3". Text beyond 95 characters is cut
// off by snprintf.
std::string QuoteLabel(const QuotePattern& pattern, const std::string& loserFolder, int32_t number) {
    char label[96];
    if (pattern.perLoser)
        std::snprintf(label, sizeof label, pattern.format, loserFolder.c_str(), number);
    else
        std::snprintf(label, sizeof label, pattern.format, number);
    return label;
}

constexpr uint8_t kStagesOfCharacter6[] = {14, 16, 34};
constexpr int32_t kCharacter6 = 6;
constexpr uint16_t kCard6 = 6;

}  // namespace

std::string ChooseWinQuoteLabel(const std::string& loserFolder, const std::function<bool(const std::string&)>& hasLabel) {
    int32_t weightLeft = kQuoteWeightTotal;
    for (const QuotePattern& pattern : kQuotePatterns) {
        // 3.
        const bool taken =
            weightLeft < 1 || static_cast<int32_t>(RandomInt(static_cast<uint32_t>(weightLeft))) < pattern.weight;
        if (!taken) {
            // Lowering the total makes the later weights shares of what is left. A pattern that is
            // taken but unusable leaves the total as it was.
            weightLeft -= pattern.weight;
            continue;
        }
        int32_t count = 0;
        // Counts from 0 without gaps: if labels 0, 1 and 3 exist, the count is 2 and label 3 is
        // never chosen.
        while (count < kMaxQuoteLabels && hasLabel(QuoteLabel(pattern, loserFolder, count)))
            ++count;
        if (count == 0 || count == kMaxQuoteLabels)
            continue;
        // 4.
        const std::string label = QuoteLabel(pattern, loserFolder, static_cast<int32_t>(RandomInt(static_cast<uint32_t>(count))));
        // The counting loop left the script at its last probe, so this call is needed to move it
        // to the chosen label.
        hasLabel(label);
        return label;
    }
    return {};
}

// Keeps the order and any repeated cards; just the element type changes.
std::vector<uint16_t> CBattleManager::UsedCardsOf(const Character& fighter) {
    std::vector<uint16_t> cards;
    cards.reserve(fighter.usedCards.size());
    for (int16_t card : fighter.usedCards)
        cards.push_back(static_cast<uint16_t>(card));
    return cards;
}

// The defeated fighters' own cards are awarded in any mode and even if one fighter is missing; the
// used cards need both fighters. The two network cases mirror each other: the host passes player 1
// to AwardUsedCards and player 2 to AwardCardCopies, the client the reverse.
void CBattleManager::AwardResultCards() {
    CScoreData* score = GetScoreData();
    for (Character* fighter : fighters)
        if (fighter != nullptr && fighter->defeated != 0)
            score->AwardCharacterCard(fighter->characterId);
    Character* const p1 = fighters[0];
    Character* const p2 = fighters[1];
    if (p1 == nullptr || p2 == nullptr)
        return;
    switch (GetGameMode()) {
    case kModeVersusComputer:
    case kModeNetHost:
        score->AwardUsedCards(p1->characterId, UsedCardsOf(*p1));
        score->AwardCardCopies(p2->characterId, UsedCardsOf(*p2));
        break;
    case kModeVersusPlayers:
        score->AwardUsedCards(p1->characterId, UsedCardsOf(*p1));
        score->AwardUsedCards(p2->characterId, UsedCardsOf(*p2));
        break;
    case kModeNetClient:
        score->AwardCardCopies(p1->characterId, UsedCardsOf(*p1));
        score->AwardUsedCards(p2->characterId, UsedCardsOf(*p2));
        break;
    default:
        break;
    }
}

void CBattleManager::ForceStageForCharacter6(MatchSettings* settings) {
    const MatchPlayer& player = settings->players[0];
    if (player.characterId != kCharacter6)
        return;
    if (std::find(player.deck.begin(), player.deck.end(), kCard6) != player.deck.end())
        return;
    // A stage that already fits is kept without drawing a random number.
    if (std::find(std::begin(kStagesOfCharacter6), std::end(kStagesOfCharacter6), settings->stageId) !=
        std::end(kStagesOfCharacter6))
        return;
    settings->stageId = kStagesOfCharacter6[RandomInt(std::size(kStagesOfCharacter6))];
}
