// The story battle's rules: knock-outs, lives and story cards, the state entries, the next
// opponent and the continue.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/battle_front_end.h"
#include "battle/battle_state.h"
#include "battle/camera.h"
#include "battle/effect/effect_object.h"
#include "battle/hud/info_manager_story.h"
#include "fighter/character.h"
#include "fighter/character_manager.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/match_settings.h"
#include "game/save/replay_store.h"
#include "game/save/score_data.h"
#include "script/battle_manager_story.h"
#include "script/story_session.h"

namespace {

// The two non-zero knockedOut values. Tests for != 0 take both as a knock-out, while 3 marks a
// fight ended by outlasting: it leads to the "Timeout" scene, and a player carrying it goes on to
// the next stage as after a win.
constexpr uint8_t kKnockedOut = 2;
constexpr uint8_t kKnockedOutOnTime = 3;
// Phase codes from here up lead to an intermission scene. Lower ones index kRoundEndNotices, so
// this bound and the table's ten entries belong together.
constexpr int8_t kFirstIntermissionPhase = 10;
// Hit sparks of a knock-out: a story fighter with cards left, its last card, any other fighter.
constexpr int32_t kSparkStoryCardLeft = 64;
constexpr int32_t kSparkLastStoryCard = 66;
constexpr int32_t kSparkOther = 67;
constexpr int32_t kRoundCallNotice = 13;
constexpr int32_t kMatchEndNotice = 17;
constexpr int32_t kRoundEndNotice = 18;
constexpr int32_t kQuickRoundEndNotice = 22;
constexpr float kMusicTitleY = 480.0f;
// The stage on which a lost fight shows no scene.
constexpr int32_t kStageWithoutDefeatScene = 6;
// The damage grade: the player's damage tally above each bound lowers the grade by one more.
constexpr int32_t kDamageGradeBounds[] = {0, 2500, 5000};
// A "Continue" scene must run through without waiting; this bound keeps one that would not from
// holding the game thread.
constexpr int32_t kContinueSceneFrameLimit = 6000;

// The round-end notice of each phase 0 to 9 (0: none).
constexpr int32_t kRoundEndNotices[10] = {
    kQuickRoundEndNotice, kRoundEndNotice, kMatchEndNotice, kQuickRoundEndNotice, kRoundEndNotice,
    kMatchEndNotice,      0,               0,               0,                    0};

void SpawnCentreNotice(int32_t id) {
    if (id != 0 && CInfoManagerBaseInstance != nullptr)
        CInfoManagerBaseInstance->SpawnEffectAtCentre(id);
}

std::vector<uint16_t> UsedCards(const Character& fighter) {
    std::vector<uint16_t> cards;
    for (int16_t card : fighter.usedCards)
        cards.push_back(static_cast<uint16_t>(card));
    return cards;
}

}  // namespace

// Marks the fighter and picks the spark only. Lives, cards and the next state are settled in
// CheckRoundEnd, which reads the mark.
void CBattleManagerStory::OnKnockOut(Character* knockedOutFighter) {
    if (knockedOutFighter == nullptr)
        return;
    knockedOutFighter->knockedOut = kKnockedOut;
    int32_t spark = kSparkOther;
    if (knockedOutFighter->controlMode == kControlStoryComputer) {
        // A hand of 1 counts as the last card, so with 2 or more the fight goes on and no random
        // card is awarded.
        if (knockedOutFighter->cardsInHand >= 2) {
            spark = kSparkStoryCardLeft;
        } else {
            GetScoreData()->AwardRandomCard();
            spark = kSparkLastStoryCard;
        }
    }
    SpawnHitSpark(spark, knockedOutFighter->direction);
}

// Counts how many bounds the tally exceeds: 2500 passes only the first and gives -1, 3000 gives
// -2, 5001 gives -3. A tally of 0 leaves the delta at the 0 set on entry to the intro.
void CBattleManagerStory::GradeDamage() {
    const int32_t tally = fighters[0]->damageTally;
    int32_t grade = 0;
    for (int32_t bound : kDamageGradeBounds)
        if (tally > bound)
            --grade;
    if (grade != 0)
        damageScoreDelta = grade;
}

void CBattleManagerStory::AddScoresToResult() {
    if (CStorySessionInstance != nullptr)
        CStorySessionInstance->scenario.result.AddScores(damageScoreDelta, timerScoreDelta, declarationScoreDelta);
}

// The player is judged before the opponent, so when both are down a life is taken first and the
// opponent's branch then chooses the state. A player without spare lives ends the match before the
// opponent's knock-out is looked at.
void CBattleManagerStory::CheckRoundEnd() {
    Character* const player = fighters[0];
    Character* const opponent = fighters[1];
    CStorySession* const session = CStorySessionInstance;
    bool playerLostLife = false;
    // 1.
    if (player->knockedOut != 0) {
        // Stays 1 through the player's round ends until the opponent is knocked out, so a life
        // lost earlier on the same card still costs the declaration point below.
        playerDown = 1;
        // roundWins holds the spare lives. From 3, three knock-outs take it to 0 and the fourth
        // reaches this branch.
        if (player->roundWins == 0) {
            // The final defeat.
            player->defeated = 1;
            opponent->DeclareCard(0);
            opponent->storySpellTimer = -1;
            if (session != nullptr) {
                phase = static_cast<int8_t>(session->PopPhaseCode());
                // With these codes the lost fight is one the story goes on from. The value must be
                // changed before SetState, whose match-end entry reads it to preload the next
                // opponent, and the result entry later reads it to choose "Timeout".
                if (phase >= 3 && phase <= 5)
                    player->knockedOut = kKnockedOutOnTime;
                GetScoreData()->AwardCharacterCard(player->characterId);
            }
            SetState(kBattleMatchEnd);
            return;
        }
        --player->roundWins;
        playerLostLife = true;
    }
    // 2.
    if (opponent->knockedOut != 0) {
        // 2.1 A timed story card was current.
        if (opponent->storyTimeValue > 0) {
            // The card must have been declared and beaten without the player going down since the
            // last opponent knock-out. The timer point below is separate, so one card can cost
            // both.
            if (opponent->storyCardDeclared == 0 || playerDown == 1) {
                opponent->storyCardDeclared = 0;
                --declarationScoreDelta;
            }
            if (opponent->storySpellTimer == 0)
                --timerScoreDelta;
        }
        // Cleared for the next card; a life lost on this one must not count against it.
        playerDown = 0;
        // 2.2 Outlasted.
        if (opponent->knockedOut == kKnockedOutOnTime) {
            GradeDamage();
            AddScoresToResult();
            SetState(kBattleMatchEnd);
            return;
        }
        // 2.3 The next story card.
        if (opponent->UseStoryCard()) {
            // The phase must be set before SetState, which reads it. Code 4 gives a round end with
            // notice 18, code 12 an intermission that runs the label "Intermission12".
            phase = session != nullptr ? static_cast<int8_t>(session->PopPhaseCode()) : int8_t{0};
            SetState(phase >= kFirstIntermissionPhase ? kBattleIntermission : kBattleRoundEnd);
            // The card changed the opponent's life values.
            if (hud != nullptr)
                hud->RebindOpponent();
            return;
        }
        // 2.4 No story card left.
        GradeDamage();
        // GradeDamage has to run before the scores are added, since AddScoresToResult only passes
        // on the deltas as they stand.
        opponent->defeated = 1;
        AddScoresToResult();
        // When both fell together, beating the last card wins: the player's knock-out is dropped
        // so that the match end takes the winner's branch. The life taken above stays lost.
        player->knockedOut = 0;
        player->defeated = 0;
        GetScoreData()->AwardCharacterCard(opponent->characterId);
        SetState(kBattleMatchEnd);
        return;
    }
    // 3.
    if (playerLostLife)
        SetState(kBattleRoundEnd);
}

// Runs the entry work of a state and restarts its frame count. Only the intro, round call and
// fight entries allow for a missing fighter; the round end, intermission, match end and result
// need both.
void CBattleManagerStory::SetState(int32_t newState) {
    state = newState;
    Character* const player = fighters[0];
    Character* const opponent = fighters[1];
    CStorySession* const session = CStorySessionInstance;
    switch (newState) {
    case kBattleIntro:
        // Deltas and damage tally count for one stage, so they restart with its intro.
        damageScoreDelta = 0;
        timerScoreDelta = 0;
        declarationScoreDelta = 0;
        playerDown = 0;
        if (player != nullptr)
            player->damageTally = 0;
        break;
    case kBattleRoundCall:
        for (Character* fighter : fighters)
            if (fighter != nullptr)
                fighter->ResetSpirit();
        SpawnCentreNotice(kRoundCallNotice);
        if (CInfoManagerBaseInstance != nullptr)
            CInfoManagerBaseInstance->ShowMusicTitle(kMusicTitleY);
        break;
    case kBattleFight:
        for (Character* fighter : fighters)
            if (fighter != nullptr)
                fighter->readyForNextRound = 0;
        break;
    case kBattleRoundEnd:
        // A standing fighter is ready at once; a knocked-out one starts at 0.
        for (Character* fighter : fighters)
            fighter->readyForNextRound = fighter->knockedOut == 0 ? 1 : 0;
        // The opponent is asked first, so a double knock-out shows the notice of the phase just
        // popped.
        if (opponent->knockedOut != 0) {
            if (phase >= 0 && phase < static_cast<int8_t>(std::size(kRoundEndNotices)))
                SpawnCentreNotice(kRoundEndNotices[phase]);
        } else if (player->knockedOut != 0) {
            // A player's knock-out pops no code, so phase may still hold that of an earlier card.
            // It is set to 0 to match the quick notice.
            phase = 0;
            SpawnCentreNotice(kQuickRoundEndNotice);
        }
        break;
    case kBattleIntermission: {
        intermissionSceneOver = 0;
        for (Character* fighter : fighters)
            fighter->readyForNextRound = fighter->knockedOut == 0 ? 1 : 0;
        if (session != nullptr)
            session->GotoLabel("Intermission" + std::to_string(phase));
        SpawnCentreNotice(kRoundEndNotice);
        break;
    }
    case kBattleMatchEnd:
        if (player->defeated != 0) {
            // An on-time defeat with stages left prepares the next opponent instead of awarding
            // the used cards. An ordinary defeat awards them, as does an on-time one on the last
            // stage.
            const bool onTime = player->knockedOut == kKnockedOutOnTime;
            if (onTime && session != nullptr && StagesRemain())
                battle_front_end::StartLoaderJob(kJobPreloadOpponent);
            else if (!onTime || session != nullptr)
                GetScoreData()->AwardUsedCards(player->characterId, UsedCards(*player));
            SpawnCentreNotice(kMatchEndNotice);
        } else {
            // Read as "the next stage is preloaded when a session has stages left, else the used
            // cards are awarded": a won challenge (no session) awards them too, as a lost one does.
            if (session != nullptr && StagesRemain())
                battle_front_end::StartLoaderJob(kJobPreloadOpponent);
            else
                GetScoreData()->AwardUsedCards(player->characterId, UsedCards(*player));
            if (opponent->knockedOut != kKnockedOutOnTime)
                SpawnCentreNotice(kMatchEndNotice);
        }
        break;
    case kBattleResult: {
        const char* label = nullptr;
        if (player->defeated == 0)
            label = opponent->knockedOut == kKnockedOutOnTime ? "Timeout" : "Win";
        else if (player->knockedOut == kKnockedOutOnTime)
            label = "Timeout";
        else if (BattleStateInstance.stageId == kStageWithoutDefeatScene)
            label = nullptr;
        else
            label = "Lose";
        // Without a scene the battle finishes at once. The nested call has already set the state
        // and its frame count, hence the return.
        if (label == nullptr) {
            SetState(kBattleFinished);
            return;
        }
        if (session != nullptr)
            session->GotoLabel(label);
        break;
    }
    case kBattleFinished:
        // The count is only tested here; choosing to continue lowers it.
        if (continuesLeft >= 1)
            battle_front_end::OpenContinueMenu(this);
        else
            battle_front_end::OpenEndMenu(this);
        break;
    default:
        break;
    }
    stateFrame = 0;
}

void CBattleManagerStory::BringInNextOpponent() {
    CReplayStore* const replays = GetReplayStore();
    CStorySession* const session = CStorySessionInstance;
    CCharacterManager* const characters = CCharacterManagerInstance;
    // A replay keeps match settings per stage under this index, or under 0 without a session. It
    // is taken before step 6 loads the next stage.
    const int32_t record = session != nullptr ? session->stageIndex : 0;
    // 1.
    if (GetReplayState() == kReplayPlayback)
        replays->LoadMatchSettings(record, *GetMatchSettings());
    else if (GetReplayState() == kReplayRecording)
        replays->StoreMatchSettings(record, *GetMatchSettings());
    // 2.
    if (BattleEffectManager != nullptr)
        BattleEffectManager->DetachParent(fighters[1]);
    // 3.
    Character* const player = fighters[0];
    // Effects had to be detached from the old opponent before this release. The swap then moves
    // the waiting fighter from slot 2 into slot 1.
    characters->Release(1);
    characters->SwapSlots(1, 2);
    Character* const opponent = characters->GetCharacter(1);
    fighters[1] = opponent;
    if (opponent == nullptr)
        return;  // the next opponent could not be built: the caller leaves the battle
    if (!characters->IsActive(1)) {
        opponent->SetOpponent(player);
        opponent->Reset();
        characters->Activate(1);
    }
    // Until here the player's opponent was the released fighter, so this link must be renewed even
    // when slot 1 was already active.
    player->SetOpponent(opponent);
    // 4.
    CCameraInstance.Bind(&player->x, &player->y, &opponent->x, &opponent->y);
    // 5. The player keeps hand, gauges, used cards and spare lives from stage to stage.
    stateFrame = 0;
    fightSignal = 0;
    player->RestoreLife();
    // 6.
    if (hud != nullptr)
        hud->OnOpponentChanged();
    if (session != nullptr)
        session->LoadNextStage();
    // Comes last, because the intro entry clears the finished stage's deltas and damage tally.
    SetState(kBattleIntro);
}

void CBattleManagerStory::Continue() {
    CStorySession* const session = CStorySessionInstance;
    // 1.
    SetReplayState(kReplayOff);
    // 2. The lost fight's knock-out and defeat go with it, or the restarted fight would end at
    // once.
    for (Character* fighter : fighters) {
        fighter->Reset();
        fighter->knockedOut = 0;
        fighter->defeated = 0;
        fighter->readyForNextRound = 0;
    }
    // The camera follows the fighters' reset, so it starts from their new places.
    CCameraInstance.Update();
    CCameraInstance.Snap();
    // 3.
    if (session != nullptr) {
        // The lost fight has popped codes from the list. Without the kept copy the first knock-out
        // would draw the code of a later card.
        session->phaseCodes = session->keptPhaseCodes;
        session->scenario.Reset();
    }
    // 4. The wall holders start free, as at every battle start.
    ResetBattleCounters();
    GetScoreData()->ClearNewCards();
    if (CInfoManagerBaseInstance != nullptr)
        CInfoManagerBaseInstance->Reset();
    // 5.
    fighters[0]->roundWins = kSpareLives;
    // 6.
    if (session != nullptr && session->GotoLabel("Continue")) {
        // The whole scene runs inside this call, one frame a pass, until it reports its end or the
        // limit is reached.
        for (int32_t frame = 0; frame < kContinueSceneFrameLimit && session->Update(); ++frame) {
        }
    }
    // 7.
    SetState(kBattleRoundCall);
}
