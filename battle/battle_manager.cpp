#include "battle/battle_manager.h"

#include <algorithm>
#include <cstdio>

#include "battle/battle_front_end.h"
#include "battle/battle_state.h"
#include "battle/environment.h"
#include "battle/hud/info_manager_base.h"
#include "battle/stage/background_manager.h"
#include "engine/util/random.h"
#include "fighter/character.h"
#include "fighter/character_manager.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/match_settings.h"
#include "game/music_front.h"
#include "game/net_session.h"
#include "game/save/replay_store.h"
#include "game/save/score_data.h"
#include "game/system_input.h"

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
constexpr int32_t kCancelSound = 41;
constexpr uint8_t kEscKey = 1;
// Every match draws 2 to 4 random cards right after the seeding.
constexpr uint32_t kRandomCardSpread = 3;
constexpr uint32_t kRandomCardMinimum = 2;

void SpawnCentreNotice(int32_t id) {
    if (CInfoManagerBaseInstance != nullptr)
        CInfoManagerBaseInstance->SpawnEffectAtCentre(id);
}

bool EscPressed() { return IsKeyPressed(kEscKey, false, false, false); }

}  // namespace

CBattleManager::~CBattleManager() = default;

void CBattleManager::PrepareStageAndMusic(const MatchSettings& settings) {
    if (CBackgroundManagerInstance != nullptr)
        CBackgroundManagerInstance->Reset();
    Environment::ChangeStage(settings.stageId, 0);
    // Prepared now, started when the intro ends.
    char track[32];
    std::snprintf(track, sizeof track, "data/bgm/st%02d.ogg", settings.musicId);
    PlayBgmAtOnce(track);
}

void CBattleManager::Init(MatchSettings* settings) {
    // 1.
    if (GetReplayState() == kReplayPlayback) {
        GetReplayStore()->LoadMatchSettings(0, *settings);
    } else if (GetReplayState() == kReplayRecording) {
        GetReplayStore()->Reset(1, GetGameMode());
        GetReplayStore()->StoreMatchSettings(0, *settings);
    }
    // 2.
    BattleStateInstance.difficulty = settings->difficulty;
    SeedRandom(settings->randomSeed);
    // 3. and 4.
    PrepareStageAndMusic(*settings);
    // 5.
    if (CCharacterManagerInstance != nullptr) {
        CCharacterManagerInstance->Create(0, &settings->players[0], false);
        CCharacterManagerInstance->Create(1, &settings->players[1], false);
    }
    // 6.
    StartBattle();
    roundCounter = 0;
    // 7. The draws follow the seeding, so both network peers and a replay draw the same numbers.
    CScoreData* score = GetScoreData();
    score->ClearNewCards();
    const uint32_t cards = RandomInt(kRandomCardSpread) + kRandomCardMinimum;
    for (uint32_t i = 0; i < cards; ++i)
        score->AwardRandomCard();
    // 8.
    InitWinQuote();
}

int32_t CBattleManager::Update() {
    // 1.
    if (battle_front_end::IsMenuOpen())
        return menuResult;
    // 2.
    if (CurrentNetSession() != nullptr) {
        if (EscPressed()) {
            PlaySE(kCancelSound);
            return kBattleToSelect;
        }
    } else if (EscPressed()) {
        // 3.
        if (GetReplayState() == kReplayPlayback) {
            PlaySE(kCancelSound);
            return kBattleToTitle;
        }
        PushPauseMenu();
        return kBattleContinue;
    }
    // A match whose fighters could not be built (a class not made yet, missing data) cannot be
    // fought: back to the select screen.
    if (fighters[0] == nullptr || fighters[1] == nullptr)
        return kBattleToSelect;
    // 4.
    const int32_t frames = ReplayFramesThisTick();
    if (frames < 0)
        return kBattleToTitle;
    // 5.
    for (int32_t frame = 0; frame < frames; ++frame) {
        ++stateFrame;
        if (const int32_t result = RunState(); result != kBattleContinue)
            return result;
    }
    return kBattleContinue;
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
    RunRoundCallFrame();
    return kBattleContinue;
}

int32_t CBattleManager::UpdateFight() {
    RunFightFrame();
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

bool CBattleManager::StepWinQuote() {
    UpdateInput();
    ClearAllInput();
    // The HUD slides out.
    if (CInfoManagerBaseInstance != nullptr && CInfoManagerBaseInstance->slideCounter < kSlideOutFrames)
        ++CInfoManagerBaseInstance->slideCounter;
    return UpdateWinQuote();
}

void CBattleManager::StepResultFrame() {
    UpdateFighters();
    PushApart();
    PostUpdateFighters();
    UpdateViews();
}

int32_t CBattleManager::UpdateResult() {
    const bool quoteRunning = StepWinQuote();
    StepResultFrame();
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
    // By these rules a round won short of the match comes at most second, so the counter never
    // passes the final round; the bound only keeps the round call's notice within 10 to 12.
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
    case kBattleResult:
        // The awards draw from the shared generator before the quote is picked, and the two sides
        // of a network match draw differently here: each wins used cards for its own player (a
        // draw for each of that fighter's own cards used, and one for each related card tried)
        // and copies for the other (a draw for each used card that this machine's scores hold).
        // Both have played the same frames, but the quote comes from each side's own draws and
        // may differ between host and client, as the cards won do. A watcher's playback ends
        // before the result and draws neither.
        AwardResultCards();
        PickWinQuote();
        break;
    case kBattleFinished:
        battle_front_end::OpenEndMenu(this);
        break;
    default:
        break;
    }
    stateFrame = 0;
}

void CBattleManager::Draw() {
    CBattleManagerBase::Draw();
    if (state == kBattleResult || state == kBattleFinished)
        DrawWinQuote();
}
