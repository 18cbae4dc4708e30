#pragma once

#include <cstdint>

#include "battle/battle_manager_base.h"

// The battle manager of every match that is not a story battle: the state handlers of the battle
// frame, the versus round rules (best of three, a knock-out ends a round, no time limit) and the
// state entries that run the match from the intro to the result.
//
// Not here yet: replay playback and recording, the practice dummy's recorded input, the pause
// menus and Esc, the replay speed-up, the versus weather cycle, the stage and music of the match,
// card awards, the win quote and the end menu.
class CBattleManager : public CBattleManagerBase {
public:
    // The frame of the round call in which the fight call raises the signal: the round call lives
    // 91 HUD updates and its fight call raises it in its own 31st.
    static constexpr uint32_t kFightCallFrame = 121;

    void Init(MatchSettings* settings) override;
    int32_t Update() override;
    int32_t UpdateIntro() override;
    int32_t UpdateRoundCall() override;
    int32_t UpdateFight() override;
    int32_t UpdateRoundEnd() override;
    int32_t UpdateMatchEnd() override;
    int32_t UpdateResult() override;
    int32_t UpdateFinished() override { return kBattleToSelect; }
    // Nothing in practice mode; otherwise the fighter is knocked out.
    void OnKnockOut(Character* knockedOutFighter) override;
    void CheckRoundEnd() override;
    void SetState(int32_t newState) override;
    void UpdateInput() override;

    // 0 first round, 1 second, 2 final: chooses the round-call notice.
    uint8_t roundCounter = 0;

private:
    // The handler of the current state for one battle frame; a state without one only counts.
    int32_t RunState();
    bool BothReadyForNextRound() const;
    // The round's winner (side) takes the round; at two wins the loser is defeated.
    void AwardRound(int winner);
};
