#pragma once

#include <cstdint>

#include "battle/battle_manager_base.h"

class CInfoManagerStory;
class CStorySession;

// The battle manager of story mode and of the spell-card challenge. In story mode the story
// session drives it: each stage is a fight against a story-controlled opponent whose hand holds
// its story cards, and every knock-out of the opponent while another card remains leads, through
// a phase code of the session, to a short round end or an intermission scene and then the next
// card. The player has three spare lives (player 1's roundWins) and three continues; between
// stages the next opponent, preloaded by loader job 4, is swapped in without resetting the
// player. The challenge runs the same fight without a session: one card, no scenes, and the battle
// ends after the match end.
class CBattleManagerStory : public CBattleManagerBase {
public:
    static constexpr int32_t kStartingContinues = 3;
    static constexpr uint8_t kSpareLives = 3;
    // Most frames a replay's scenes are passed through in one tick; the rest follow in the next.
    static constexpr int32_t kPassThroughFramesPerTick = 600;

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
    // State 4: the scene of an "Intermission%d" label with the HUD slid out.
    int32_t UpdateIntermission();
    void OnKnockOut(Character* knockedOutFighter) override;
    void CheckRoundEnd() override;
    void SetState(int32_t newState) override;
    // The battle, then in the intro, intermission, result and finished states the scenario.
    void Draw() override;
    // No weather cycle in story battles.
    void UpdateCommon() override;
    void UpdateInput() override;

    // The player chose to continue (the continue menu has lowered continuesLeft, set continueUsed
    // and covered the screen): the lost stage starts over at its round call.
    void Continue();
    // The stage's opponent is beaten and the next one waits in character slot 2.
    void BringInNextOpponent();

    CInfoManagerStory* hud = nullptr;
    int8_t phase = 0;
    uint8_t playerDown = 0;
    int32_t damageScoreDelta = 0;
    int32_t timerScoreDelta = 0;
    int32_t declarationScoreDelta = 0;
    int32_t continuesLeft = kStartingContinues;
    uint8_t continueUsed = 0;
    // The intermission's scene has ended (its script is not run again while the fight waits for
    // the knocked-out opponent to get up).
    uint8_t intermissionSceneOver = 0;

private:
    // The handler of the current state for one battle frame.
    int32_t RunState();
    // Battle frames this tick: 1, or during playback 0, 2, 4, 8 or 16 by the held keys.
    static int32_t FramesThisTick();
    // Runs the intro, result and intermission scenes of a replay within one tick (bounded);
    // non-zero when playback ends.
    int32_t PassThroughScenes();
    // The end of the match end (frame 301).
    int32_t FinishMatchEnd();
    bool StagesRemain() const;
    // damageScoreDelta from player 1's damage tally.
    void GradeDamage();
    void AddScoresToResult();
    void SlideHudIn();
    void SlideHudOut();
};
