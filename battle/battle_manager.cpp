#include "battle/battle_manager.h"

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/environment.h"
#include "battle/hud/info_manager_base.h"
#include "battle/practice_controller.h"
#include "battle/stage/background_manager.h"
#include "engine/util/random.h"
#include "fighter/character.h"
#include "fighter/character_manager.h"
#include "frontend/system/game_mode.h"
#include "frontend/system/match_settings.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/music_front.h"

namespace {

constexpr uint32_t kIntroFrames = 60;
// The round end runs the fighters at quarter speed for this many frames, the match end likewise.
constexpr uint32_t kRoundEndSlowFrames = 120;
constexpr uint32_t kMatchEndSlowFrames = 180;
constexpr uint32_t kMatchEndFrames = 360;
constexpr uint32_t kSlowStep = 4;
constexpr uint8_t kWinsForMatch = 2;
constexpr uint8_t kFinalRound = 2;
constexpr int32_t kSlideOutFrames = 30;
// HUD notices: the round call of the first round (+1 per round), the round end, the match end.
constexpr int32_t kRoundCallNotice = 10;
constexpr int32_t kRoundEndNotice = 16;
constexpr int32_t kMatchEndNotice = 17;
constexpr float kMusicTitleY = 390.0f;

void SpawnCentreNotice(int32_t id) {
    if (CInfoManagerBaseInstance != nullptr)
        CInfoManagerBaseInstance->SpawnEffectAtCentre(id);
}

}  // namespace

void CBattleManager::Init(MatchSettings* settings) {
    // Replay playback and recording of the match settings come first once replays are built.
    // 2.
    BattleStateInstance.difficulty = settings->difficulty;
    SeedRandom(settings->randomSeed);
    // 3.
    if (CBackgroundManagerInstance != nullptr)
        CBackgroundManagerInstance->Reset();
    Environment::ChangeStage(settings->stageId, 0);
    // 4. (the stage track) comes with the battle music.
    // 5.
    if (CCharacterManagerInstance != nullptr) {
        CCharacterManagerInstance->Create(0, &settings->players[0], false);
        CCharacterManagerInstance->Create(1, &settings->players[1], false);
    }
    // 6.
    StartBattle();
    roundCounter = 0;
    // 7. and 8. (card awards and the win quote) come with the score data's awards and the scenarios.
}

int32_t CBattleManager::Update() {
    // 1.
    if (IsMenuOpen())
        return menuResult;
    // A match whose fighters could not be built (a class not made yet, missing data) cannot be
    // fought: back to the select screen.
    if (fighters[0] == nullptr || fighters[1] == nullptr)
        return kBattleToSelect;
    // 5. One battle frame per tick.
    ++stateFrame;
    return RunState();
}

int32_t CBattleManager::RunState() {
    switch (state) {
    case kBattleIntro:
        return UpdateIntro();
    case kBattleRoundCall:
        return UpdateRoundCall();
    case kBattleFight:
        return UpdateFight();
    case kBattleRoundEnd:
        return UpdateRoundEnd();
    case kBattleMatchEnd:
        return UpdateMatchEnd();
    case kBattleResult:
        return UpdateResult();
    case kBattleFinished:
        return UpdateFinished();
    default:
        return kBattleContinue;
    }
}

int32_t CBattleManager::UpdateIntro() {
    UpdateFighters();
    PushApart();
    PostUpdateFighters();
    UpdateViews();
    if (stateFrame > kIntroFrames) {
        PlayBgm(nullptr);
        SetState(kBattleRoundCall);
    }
    return kBattleContinue;
}

int32_t CBattleManager::UpdateRoundCall() {
    UpdateInput();
    ClearButtonInput();
    UpdateFighters();
    PushApart();
    PostUpdateFighters();
    UpdateViews();
    // A HUD whose round call or fight call is missing from its patterns, or ends early, never
    // raises the signal: the round then starts in the frame in which the fight call would have.
    if (stateFrame >= kFightCallFrame)
        fightSignal = 1;
    if (fightSignal != 0)
        SetState(kBattleFight);
    return kBattleContinue;
}

int32_t CBattleManager::UpdateFight() {
    UpdateInput();
    UpdateFighters();
    ResolveHits();
    PushApart();
    PostUpdateFighters();
    UpdateViews();
    CheckRoundEnd();
    return kBattleContinue;
}

int32_t CBattleManager::UpdateRoundEnd() {
    const uint32_t n = stateFrame;
    if (n > kRoundEndSlowFrames || n % kSlowStep == 0) {
        UpdateInput();
        if (n > kRoundEndSlowFrames)
            ClearButtonInput();
        UpdateFighters();
        if (!BothReadyForNextRound())
            ResolveHits();
        PushApart();
        PostUpdateFighters();
    }
    UpdateViews();
    if (BothReadyForNextRound())
        SetState(kBattleRoundCall);
    return kBattleContinue;
}

int32_t CBattleManager::UpdateMatchEnd() {
    const uint32_t n = stateFrame;
    if (n > kMatchEndSlowFrames || n % kSlowStep == 0) {
        UpdateInput();
        if (n >= kMatchEndSlowFrames)
            ClearAllInput();
        UpdateFighters();
        ResolveHits();
        PushApart();
        PostUpdateFighters();
    }
    UpdateViews();
    if (n > kMatchEndFrames) {
        if (GetReplayState() == kReplayPlayback)
            return kBattleToTitle;
        SetState(kBattleResult);
    }
    return kBattleContinue;
}

int32_t CBattleManager::UpdateResult() {
    UpdateInput();
    ClearAllInput();
    // The HUD slides out.
    if (CInfoManagerBaseInstance != nullptr && CInfoManagerBaseInstance->slideCounter < kSlideOutFrames)
        ++CInfoManagerBaseInstance->slideCounter;
    // The win quote runs here once scenarios are built; without one the result ends in its first
    // frame, as a quote that has nothing to show does.
    const bool quoteRunning = false;
    UpdateFighters();
    PushApart();
    PostUpdateFighters();
    UpdateViews();
    if (!quoteRunning)
        SetState(kBattleFinished);
    return kBattleContinue;
}

void CBattleManager::OnKnockOut(Character* knockedOutFighter) {
    if (GetGameMode() == kModePractice || knockedOutFighter == nullptr)
        return;
    knockedOutFighter->knockedOut = 1;
}

bool CBattleManager::BothReadyForNextRound() const {
    return fighters[0] != nullptr && fighters[1] != nullptr && fighters[0]->readyForNextRound != 0 &&
           fighters[1]->readyForNextRound != 0;
}

void CBattleManager::CheckRoundEnd() {
    Character* const p1 = fighters[0];
    Character* const p2 = fighters[1];
    if (p1 == nullptr || p2 == nullptr)
        return;
    const bool p1Down = p1->knockedOut != 0;
    const bool p2Down = p2->knockedOut != 0;
    // 1. A double knock-out gives both a win; at equal wins both go back to 1 for a final round.
    if (p1Down && p2Down) {
        ++p1->roundWins;
        ++p2->roundWins;
        roundCounter = kFinalRound;
        if (p1->roundWins == p2->roundWins) {
            p1->roundWins = 1;
            p2->roundWins = 1;
            SetState(kBattleRoundEnd);
            return;
        }
        for (Character* fighter : fighters)
            if (fighter->roundWins < kWinsForMatch)
                fighter->defeated = 1;
        SetState(kBattleMatchEnd);
        return;
    }
    // 2. and 3.
    if (p1Down)
        AwardRound(1);
    else if (p2Down)
        AwardRound(0);
}

void CBattleManager::AwardRound(int winner) {
    Character* const won = fighters[winner];
    Character* const lost = fighters[1 - winner];
    ++won->roundWins;
    if (won->roundWins >= kWinsForMatch) {
        lost->defeated = 1;
        roundCounter = kFinalRound;
        SetState(kBattleMatchEnd);
        return;
    }
    roundCounter = static_cast<uint8_t>(std::min<int>(roundCounter + 1, kFinalRound));
    SetState(kBattleRoundEnd);
}

void CBattleManager::SetState(int32_t newState) {
    state = newState;
    switch (newState) {
    case kBattleRoundCall:
        for (Character* fighter : fighters)
            if (fighter != nullptr)
                fighter->ResetSpirit();
        SpawnCentreNotice(kRoundCallNotice + roundCounter);
        if (roundCounter == 0 && CInfoManagerBaseInstance != nullptr)
            CInfoManagerBaseInstance->ShowMusicTitle(kMusicTitleY);
        for (Character* fighter : fighters)
            if (fighter != nullptr)
                fighter->RestoreLife();
        break;
    case kBattleFight:
        for (Character* fighter : fighters)
            if (fighter != nullptr)
                fighter->readyForNextRound = 0;
        break;
    case kBattleRoundEnd:
        for (Character* fighter : fighters)
            if (fighter != nullptr)
                fighter->readyForNextRound = fighter->knockedOut == 0 ? 1 : 0;
        SpawnCentreNotice(kRoundEndNotice);
        break;
    case kBattleMatchEnd:
        for (Character* fighter : fighters)
            if (fighter != nullptr && fighter->roundWins >= kWinsForMatch)
                fighter->readyForNextRound = fighter->knockedOut == 0 ? 1 : 0;
        SpawnCentreNotice(kMatchEndNotice);
        break;
    // The result's card awards and win quote, and the end menu of the finished match, come with
    // the score data's awards, the scenarios and the menus.
    default:
        break;
    }
    stateFrame = 0;
}

void CBattleManager::UpdateInput() {
    // 1. Replay playback, 4. pauses and 6. replay recording come with their subsystems.
    // 2.
    if (CPracticeControllerInstance != nullptr)
        CPracticeControllerInstance->PlayBackDummyInput();
    // 3.
    for (Character* fighter : fighters)
        if (fighter != nullptr)
            fighter->SampleInput();
    // 5. and 7.
    if (CPracticeControllerInstance != nullptr) {
        CPracticeControllerInstance->HandleKeys();
        CPracticeControllerInstance->RecordDummyInput();
    }
}
