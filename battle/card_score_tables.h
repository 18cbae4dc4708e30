#pragma once

#include "game/save/score_card_tables.h"

// The card tables as the score data reads them: the common table of the card catalogue and each
// fighter's own table, with the columns the awards use (rarity, related cards, the linked
// fighter). The game system hands it to SetScoreCardTables once the common cards are loaded.
class BattleCardTables : public IScoreCardTables {
public:
    const ScoreCardList& CommonCards() override;
    bool LoadCharacterCards(int32_t character, ScoreCardList& out) override;

private:
    ScoreCardList common_;
};

BattleCardTables& GetBattleCardTables();
