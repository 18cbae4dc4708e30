// The winner's quote after a versus match: the loser's labels in the winner's win-quote script.
#include "battle/battle_manager.h"

#include <cstdio>

#include "fighter/character.h"
#include "game/id_maps.h"
#include "game/system_input.h"

namespace {

// Both portraits stand 160 units in from their side.
constexpr int32_t kPortraitX = 160;
constexpr int32_t kPortraitY = 0;

}  // namespace

void CBattleManager::InitWinQuote() { winQuote.Init(GetInputCluster()); }

bool CBattleManager::UpdateWinQuote() { return winQuote.Update(); }

void CBattleManager::DrawWinQuote() { winQuote.Draw(); }

void CBattleManager::ReleaseScenario() { winQuote.Clear(); }

void CBattleManager::PickWinQuote() {
    // 1. The first defeated fighter, player 1 before player 2, lost; its opponent won.
    Character* loser = nullptr;
    for (Character* fighter : fighters)
        if (loser == nullptr && fighter != nullptr && fighter->defeated != 0)
            loser = fighter;
    Character* const winner = loser != nullptr ? loser->Opponent() : nullptr;
    if (loser != nullptr && winner != nullptr) {
        const std::string winnerFolder = GetCharacterName(winner->characterId);
        char path[96];
        std::snprintf(path, sizeof path, "data/scenario/%s/win.txt", winnerFolder.c_str());
        winQuote.Load(path);
        // The quote's script names the two portraits "win" and "lose".
        winQuote.AddCharacter("win", winnerFolder, winner->side, kPortraitX, kPortraitY);
        winQuote.AddCharacter("lose", GetCharacterName(loser->characterId), loser->side, kPortraitX, kPortraitY);
    }
    // 2. to 4.
    const int32_t loserId = loser != nullptr ? loser->characterId : 0;
    ChooseWinQuoteLabel(GetCharacterName(loserId), [this](const std::string& label) { return winQuote.GotoLabel(label); });
}
