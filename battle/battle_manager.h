#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "script/scenario_data.h"

// The battle manager of every match that is not a story battle: versus against the computer or a
// second player, practice, network and spectator battles and replay playback. It adds to the
// shared battle engine the input paths (players, replay playback and recording, the practice
// dummy's recording), the pause menus and Esc, the replay speed-up, the versus weather cycle, the
// round rules (best of three, a knock-out ends a round, no time limit), the card awards and the
// winner's quote.
class CBattleManager : public CBattleManagerBase {
public:
    ~CBattleManager() override;

    // On the loader thread: the replay's match settings, the seed, the stage and its music, the
    // fighters, the battle start, the card draws of the match and the win quote's interpreter.
    void Init(MatchSettings* settings) override;
    void ReleaseScenario() override;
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
    // The battle, then the win quote in the result and finished states.
    void Draw() override;
    // The versus weather cycle in the fight state, then the common work.
    void UpdateCommon() override;
    void UpdateInput() override;

    // The winner's quote: the loser's labels in the winner's win-quote script, chosen by weight.
    void PickWinQuote();
    // Player 1 on character 6 without card 6 in the deck fights on stage 14, 16 or 34.
    static void ForceStageForCharacter6(MatchSettings* settings);

    // How many battle frames one tick runs, from the replay keys; -1 leaves the playback.
    // Outside replay playback, and for a network spectator, always 1.
    static int32_t ReplayFramesThisTick();

    // The interpreter of the winner's quote; the input cluster advances its pages.
    CScenarioData winQuote;
    // 0 first round, 1 second, 2 final: chooses the round-call notice.
    uint8_t roundCounter = 0;

protected:
    // The handler of the current state for one battle frame; a state without one only counts.
    int32_t RunState();
    // The result state's own steps: input, all input cleared, the HUD slid out, one step of the
    // win quote; whether the quote still runs.
    bool StepWinQuote();
    // The fighters, their movement and the views, without hits or push-apart.
    void StepResultFrame();
    // The round's winner (side) takes the round; at two wins the loser is defeated.
    void AwardRound(int winner);
    bool BothReadyForNextRound() const;
    // The stage and its music, as the match settings name them.
    static void PrepareStageAndMusic(const MatchSettings& settings);
    // Awards at the result: the defeated fighters' cards and the used cards by game mode.
    void AwardResultCards();
    // Opens the pause menu of the mode, with the cancel sound.
    void PushPauseMenu();
    // The cards the fighter used this match, as the score data's awards take them.
    static std::vector<uint16_t> UsedCardsOf(const Character& fighter);

private:
    // The versus weather cycle of one fight frame.
    void CountWeather();
    // The win quote: its interpreter set up at Init, one step per result frame (false once the
    // quote has ended), drawn over the battle.
    void InitWinQuote();
    bool UpdateWinQuote();
    void DrawWinQuote();
};

// The label patterns of a win quote are tried with weights 1, 6, 3 and 10 (of 10): the loser's
// rare, unique and plain labels, then the common ones. A pattern taken but without label 0 (or
// with labels 0 to 127 all present) passes to the next with the weight left. `hasLabel` jumps the
// script to a label and tells whether it exists. Returns the label jumped to last, empty when no
// pattern has labels. Draws from the shared generator.
std::string ChooseWinQuoteLabel(const std::string& loserFolder, const std::function<bool(const std::string&)>& hasLabel);

// The weather in force after the counter filled: the scaled counter for weathers that run shorter.
int16_t ScaleWeatherCounter(int32_t weather, int16_t counter);
