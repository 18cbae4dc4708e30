#pragma once

#include <cstdint>
#include <deque>

#include "battle/battle_manager.h"

// The arcade run: up to nine fights against a generated ladder of opponents. After each won
// fight the next opponent is built on the loader thread during the match end and brought in
// behind a 60-frame black fade; a lost fight or the last win ends the run at the end menu. There
// is no continue.
class CBattleManagerArcade : public CBattleManager {
public:
    static constexpr int32_t kFights = 9;

    ~CBattleManagerArcade() override;

    // The opponents of a run in order: seven drawn from the pool, then a closing pair, each only
    // when this build has a class for it (so a run may be shorter than nine fights).
    static std::deque<int32_t> DrawLadder(bool siblingMissing);
    // The ladder, player 2's first opponent with its deck, stage and theme, then the versus Init.
    void Init(MatchSettings* settings) override;
    int32_t UpdateResult() override;
    void CheckRoundEnd() override;
    void SetState(int32_t newState) override;

    // Player 2's block takes the next listed opponent, and loader job 4 builds it.
    void PrepareNextOpponent();
    // The stage and theme of the next opponent, the beaten one out and the preloaded one in, and
    // a new battle.
    void BringInNextOpponent();

    std::deque<int32_t> opponentList;  // opponents still to fight, in order
    int32_t ladderPosition = 0;        // the current fight, 1 for the first
    uint8_t switchingOpponent = 0;     // set while the screen fades out for the next opponent
    int32_t arcadePoints = 0;

    // Player 2's block for an opponent: palette 1 against the same character, its default deck,
    // its home stage (character 6's rule applied) and its theme.
    static void SetOpponent(MatchSettings* settings, int32_t character);
};
