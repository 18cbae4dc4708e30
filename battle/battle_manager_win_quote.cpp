// The winner's quote after a versus match.
#include "battle/battle_manager.h"

#include "fighter/character.h"
#include "frontend/system/id_maps.h"

void CBattleManager::InitWinQuote() {}

bool CBattleManager::UpdateWinQuote() { return false; }

void CBattleManager::DrawWinQuote() {}

void CBattleManager::ReleaseScenario() {}

void CBattleManager::PickWinQuote() {
    // 1. The first defeated fighter, player 1 before player 2, lost; its opponent won.
    Character* loser = nullptr;
    for (Character* fighter : fighters)
        if (loser == nullptr && fighter != nullptr && fighter->defeated != 0)
            loser = fighter;
    const int32_t loserId = loser != nullptr ? loser->characterId : 0;
    // 2. to 4.
    ChooseWinQuoteLabel(GetCharacterName(loserId), [](const std::string&) { return false; });
}
