/*
 * Runs a battle as a chain of states, with or without a story session, from intro and round call
 * through fight and round end to match end and result. Init sets up replay, settings, fighters and
 * stage in an order its later steps rely on. After that, Update deals with menus and keys and
 * hands one or more frames to RunState, which calls the current state's handler. Handlers move on
 * through SetState, and a result other than kBattleContinue leaves the battle. Replays take the
 * same path, with their scenes run through faster.
 */
#include "script/battle_manager_story.h"

#include <cstdio>

#include "battle/battle_front_end.h"
#include "battle/battle_manager.h"
#include "battle/battle_state.h"
#include "battle/camera.h"
#include "battle/environment.h"
#include "battle/hud/info_manager_story.h"
#include "battle/practice_controller.h"
#include "battle/stage/background_manager.h"
#include "engine/util/random.h"
#include "fighter/character.h"
#include "fighter/character_manager.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/music_front.h"
#include "game/net_session.h"
#include "game/save/config.h"
#include "game/save/input_binding.h"
#include "game/save/replay_store.h"
#include "game/save/score_data.h"
#include "game/system_input.h"
#include "platform/os/clock.h"
#include "script/story_session.h"

namespace {

constexpr int32_t kCancelSound = 41;
constexpr uint32_t kLoaderPollMs = 16;
constexpr uint8_t kEscKey = 1;
// The pause button of a player's binding (button 7).
constexpr int kPauseButton = 6;
constexpr int32_t kSlideOutFrames = 30;
constexpr uint32_t kMatchEndSlowFrames = 180;
constexpr uint32_t kMatchEndFrames = 301;
constexpr uint32_t kSlowStep = 4;
// Player 2 outlasted its last story card, or the player's final knock-out fell in phases 3 to 5.
constexpr uint8_t kKnockedOutOnTime = 3;
// The challenge fights on this stage when the player is character 6.
constexpr int32_t kCharacter6 = 6;
constexpr uint8_t kCharacter6ChallengeStage = 16;

// Replay key: button 2 at a count of 2 leaves.
constexpr int kPlaybackLeaveButton = 1;
constexpr int32_t kPlaybackLeaveCount = 2;

bool Playback() { return GetReplayState() == kReplayPlayback; }

bool PlaybackLeaves() {
    return GetReplayStore()->IsPlaybackFinished() ||
           GetInputCluster()->buttons[kPlaybackLeaveButton] == kPlaybackLeaveCount;
}

void PushPauseMenu(CBattleManagerBase* manager) {
    PlaySE(kCancelSound);
    battle_front_end::OpenPauseMenu(manager);
}

}  // namespace

// The order matters: playback loads the stored settings before the session reads the character and
// difficulty from them, and the session fills in players[1] before the settings are stored for a
// recording and the fighters are created.
void CBattleManagerStory::Init(MatchSettings* settings) {
    CStorySession* const session = CStorySessionInstance;
    CReplayStore* const replays = GetReplayStore();
    // 1. Every story run is recorded.
    if (GetGameMode() == kModeStory && GetReplayState() == kReplayOff)
        SetReplayState(kReplayRecording);
    // 2.
    if (Playback())
        replays->LoadMatchSettings(0, *settings);
    // 3.
    hud = dynamic_cast<CInfoManagerStory*>(CInfoManagerBaseInstance);
    // 4.
    if (session != nullptr) {
        session->Init(settings->players[0].characterId, GetPlayerInput(0), settings->difficulty);
        session->ReadNextBattle(&settings->players[1]);
    }
    // 5. One replay record per stage; a story without stages still records its one fight.
    if (GetReplayState() == kReplayRecording) {
        // A session with 5 stages gets 5 records; no session, or a stage count of 0, gets 1.
        const int32_t records = session != nullptr && session->stageCount > 0 ? session->stageCount : 1;
        replays->Reset(records, GetGameMode());
        replays->StoreMatchSettings(0, *settings);
    }
    // 6.
    SeedRandom(settings->randomSeed);
    BattleStateInstance.difficulty = settings->difficulty;
    if (CBackgroundManagerInstance != nullptr)
        CBackgroundManagerInstance->Reset();
    if (CCharacterManagerInstance != nullptr) {
        CCharacterManagerInstance->Create(0, &settings->players[0], false);
        CCharacterManagerInstance->Create(1, &settings->players[1], false);
    }
    // The generator has been seeded from the settings by now, so a replay with the same stored
    // seed starts from the same random sequence.
    StartBattle();
    // 7.
    if (session != nullptr) {
        session->LoadNextStage();
    } else {
        const int32_t opponent = settings->players[1].characterId;
        // Character 6 as the player gets stage 16 whoever the opponent is; otherwise the opponent
        // decides the stage. The music follows the opponent in both cases.
        settings->stageId = settings->players[0].characterId == kCharacter6 ? kCharacter6ChallengeStage
                                                                             : GetCharacterStage(opponent);
        settings->musicId = GetCharacterBgm(opponent);
        Environment::ChangeStage(settings->stageId, 0);
        char track[32];
        // The number is padded to two digits: musicId 7 plays data/bgm/st07.ogg.
        std::snprintf(track, sizeof track, "data/bgm/st%02d.ogg", settings->musicId);
        PlayBgm(track);
        // The challenge has no intro.
        SetState(kBattleRoundCall);
    }
    // 8.
    GetScoreData()->ClearNewCards();
    continuesLeft = kStartingContinues;
    continueUsed = 0;
    // The player's roundWins starts at kSpareLives here. A fighter that could not be built is
    // passed over, and Update then leaves for the select screen.
    if (fighters[0] != nullptr)
        fighters[0]->roundWins = kSpareLives;
    CCameraInstance.Update();
}

void CBattleManagerStory::ReleaseScenario() {
    if (CStorySessionInstance != nullptr)
        CStorySessionInstance->ReleaseBattleScenario();
}

// While a menu is open nothing past the first check runs, so stateFrame stands still and the
// caller gets menuResult.
int32_t CBattleManagerStory::Update() {
    // 1.
    if (battle_front_end::IsMenuOpen())
        return menuResult;
    // 2.
    if (IsKeyPressed(kEscKey, false, false, false)) {
        if (Playback())
            return kBattleToTitle;
        PushPauseMenu(this);
        return kBattleContinue;
    }
    // A match whose fighters could not be built (a class not made yet, missing data) cannot be
    // fought: back to the select screen.
    if (fighters[0] == nullptr || fighters[1] == nullptr)
        return kBattleToSelect;
    // 3.
    if (Playback()) {
        if (const int32_t result = PassThroughScenes(); result != kBattleContinue)
            return result;
    }
    // 4. and 5.
    const int32_t frames = FramesThisTick();
    // A replay can run several frames in one tick. The first result that leaves the battle drops
    // the remaining ones.
    for (int32_t frame = 0; frame < frames; ++frame) {
        ++stateFrame;
        if (const int32_t result = RunState(); result != kBattleContinue)
            return result;
    }
    return kBattleContinue;
}

int32_t CBattleManagerStory::PassThroughScenes() {
    // The scenes of a replay hold no recorded input, so they are run through at once. The
    // scenes end by themselves during playback; the bound only keeps a scene that would not
    // from holding the game thread: the rest of it follows in the next ticks.
    for (int32_t pass = 0; pass < kPassThroughFramesPerTick; ++pass) {
        if (PlaybackLeaves())
            return kBattleToTitle;
        if (state != kBattleIntro && state != kBattleResult && state != kBattleIntermission)
            break;
        ++stateFrame;
        // The result is dropped here, so a next opponent that UpdateResult could not bring in is
        // caught by the fighter check that follows.
        RunState();
        if (fighters[0] == nullptr || fighters[1] == nullptr)
            return kBattleToSelect;
    }
    return kBattleContinue;
}

int32_t CBattleManagerStory::FramesThisTick() {
    if (!Playback())
        return 1;
    return ReplaySpeedFrames(*GetInputCluster());
}

int32_t CBattleManagerStory::RunState() {
    switch (state) {
    case kBattleIntro:
        return UpdateIntro();
    case kBattleRoundCall:
        return UpdateRoundCall();
    case kBattleFight:
        return UpdateFight();
    case kBattleRoundEnd:
        return UpdateRoundEnd();
    case kBattleIntermission:
        return UpdateIntermission();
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

// Round end and match end call this only on the frames they simulate, so recording and playback
// advance at the same slowed pace. The replay frame is fetched before the fighters sample their
// input, and recording comes before the final clearing. That clearing depends on the state: a
// round call loses all input, fight and round end keep it, and the other states lose only the
// buttons.
void CBattleManagerStory::UpdateInput() {
    const bool playback = Playback();
    // 1.
    if (playback)
        GetReplayStore()->PlaybackFrame();
    // 2.
    for (Character* fighter : fighters)
        if (fighter != nullptr)
            fighter->SampleInput();
    // 3.
    if (CurrentNetSession() == nullptr && !playback) {
        // Either player can pause through their own binding; a fighter without a binding or input
        // manager is passed over. Net games and replays do not get here.
        for (Character* fighter : fighters) {
            const InputBinding* binding = fighter != nullptr ? fighter->inputBinding : nullptr;
            if (binding != nullptr && binding->manager != nullptr && binding->manager->buttons[kPauseButton] == 1)
                PushPauseMenu(this);
        }
    }
    // 4.
    if (CPracticeControllerInstance != nullptr)
        CPracticeControllerInstance->HandleKeys();
    if (GetReplayState() == kReplayRecording)
        GetReplayStore()->RecordFrame();
    // 5.
    if (state == kBattleRoundCall)
        ClearAllInput();
    else if (state != kBattleFight && state != kBattleRoundEnd)
        ClearButtonInput();
}

void CBattleManagerStory::UpdateCommon() {
    // Reset before the base class runs, so its common update starts with a weather counter of 0.
    BattleStateInstance.weatherCounter = 0;
    CBattleManagerBase::UpdateCommon();
}

// Counts slideCounter down to 0, one step per call; SlideHudOut counts it up to 30, so a full
// slide takes 30 calls and a reversed one continues from where it stands.
void CBattleManagerStory::SlideHudIn() {
    if (CInfoManagerBaseInstance != nullptr && CInfoManagerBaseInstance->slideCounter > 0)
        --CInfoManagerBaseInstance->slideCounter;
}

void CBattleManagerStory::SlideHudOut() {
    if (CInfoManagerBaseInstance != nullptr && CInfoManagerBaseInstance->slideCounter < kSlideOutFrames)
        ++CInfoManagerBaseInstance->slideCounter;
}

int32_t CBattleManagerStory::UpdateIntro() {
    ClearAllInput();
    // Without a session there is no scene, so the intro ends in its first frame.
    const bool sceneRuns = CStorySessionInstance != nullptr && CStorySessionInstance->Update();
    UpdateFighters();
    PostUpdateFighters();
    UpdateViews();
    if (!sceneRuns)
        SetState(kBattleRoundCall);
    return kBattleContinue;
}

int32_t CBattleManagerStory::UpdateRoundCall() {
    SlideHudIn();
    RunRoundCallFrame();
    return kBattleContinue;
}

int32_t CBattleManagerStory::UpdateFight() {
    SlideHudIn();
    RunFightFrame();
    return kBattleContinue;
}

namespace {

// The slow part of a round end by phase: phases 1 and 4 run 120 frames at quarter speed, 2 and
// 5 run 180 frames, the others none.
uint32_t RoundEndSlowFrames(int8_t phase) {
    switch (phase) {
    case 1:
    case 4:
        return 120;
    case 2:
    case 5:
        return 180;
    default:
        return 0;
    }
}

}  // namespace

int32_t CBattleManagerStory::UpdateRoundEnd() {
    const uint32_t n = stateFrame;
    const uint32_t slowFrames = RoundEndSlowFrames(phase);
    Character* const player = fighters[0];
    // During the slow part only every fourth frame simulates. In phase 1 that means frames 4, 8
    // and so on up to 116, then every frame from 120. The views below are updated on every frame
    // regardless, so drawing state keeps up while the fighters move slowly.
    if (n >= slowFrames || n % kSlowStep == 0) {
        UpdateInput();
        if (phase == 2 && n > slowFrames)
            ClearAllInput();
        // Read before UpdateFighters, which can clear knockedOut; comparing the two values
        // restores life once, on the frame the player gets up.
        const bool playerWasDown = player->knockedOut != 0;
        UpdateFighters();
        // The player who got up from a lost life comes back with full life.
        if (playerWasDown && player->knockedOut == 0)
            player->RestoreLife();
        ResolveHits();
        PushApart();
        PostUpdateFighters();
    }
    UpdateViews();
    if (fighters[0]->readyForNextRound != 0 && fighters[1]->readyForNextRound != 0)
        SetState(kBattleFight);
    return kBattleContinue;
}

int32_t CBattleManagerStory::UpdateIntermission() {
    ClearAllInput();
    SlideHudOut();
    // Once the scene has reported its end, the flag stops this test early and the session is not
    // updated again while the fighters get ready. Without a session the flag is set at once.
    if (intermissionSceneOver == 0 && !(CStorySessionInstance != nullptr && CStorySessionInstance->Update()))
        intermissionSceneOver = 1;
    UpdateFighters();
    PushApart();
    PostUpdateFighters();
    UpdateViews();
    // The fight goes on once the scene has ended and the knocked-out opponent is up again: a scene
    // skipped at once would otherwise bring it back still knocked out, and its next card would be
    // used up unplayed.
    if (intermissionSceneOver != 0 && fighters[0]->readyForNextRound != 0 && fighters[1]->readyForNextRound != 0)
        SetState(kBattleFight);
    return kBattleContinue;
}

int32_t CBattleManagerStory::UpdateMatchEnd() {
    const uint32_t n = stateFrame;
    // The first 180 frames simulate one in four, unless the opponent's knockedOut is 3, which runs
    // them all at full speed. Input is cleared from frame 180 on, and the match end finishes at
    // frame 301.
    if (n > kMatchEndSlowFrames || n % kSlowStep == 0 || fighters[1]->knockedOut == kKnockedOutOnTime) {
        UpdateInput();
        if (n >= kMatchEndSlowFrames)
            ClearAllInput();
        UpdateFighters();
        ResolveHits();
        PushApart();
        PostUpdateFighters();
    }
    UpdateViews();
    if (n >= kMatchEndFrames)
        return FinishMatchEnd();
    return kBattleContinue;
}

// A replay goes on only when there is a session, the player is undefeated and stages remain;
// otherwise it returns to the title. Modes other than the challenge continue to the result state,
// while a challenge ends here after its replay is handled by the save policy.
int32_t CBattleManagerStory::FinishMatchEnd() {
    // 1.
    if (Playback() && (CStorySessionInstance == nullptr || fighters[0]->defeated != 0 || !StagesRemain()))
        return kBattleToTitle;
    // 2.
    if (GetGameMode() != kModeChallenge) {
        SetState(kBattleResult);
        return kBattleContinue;
    }
    // 3.
    switch (GetConfig()->replaySavePolicy) {
    case kReplaySaveAll:
    case kReplaySaveOffline:
        SaveMatchReplay();
        return kBattleToTitle;
    case kReplaySaveAsk:
        GetScoreData()->ClearNewCards();
        // The state stays at match end. While this menu is open, Update returns menuResult before
        // any handler runs, so the menu's choice decides how the battle is left.
        battle_front_end::OpenEndMenu(this);
        return kBattleContinue;
    default:
        return kBattleToTitle;
    }
}

int32_t CBattleManagerStory::UpdateResult() {
    ClearAllInput();
    SlideHudOut();
    CStorySession* const session = CStorySessionInstance;
    const bool sceneRuns = session != nullptr && session->Update();
    if (!sceneRuns) {
        const Character& player = *fighters[0];
        // A defeated player whose knockedOut is 3 is not sent to the finished state but goes on to
        // the next stage or the ending, as a winner does.
        if (player.defeated != 0 && player.knockedOut != kKnockedOutOnTime) {
            SetState(kBattleFinished);
            return kBattleContinue;
        }
        if (!StagesRemain())
            return kBattleToEnding;
        // The next opponent was preloaded by job 4, started when the match end began.
        while (battle_front_end::LoaderJob() != kJobIdle)
            platform::SleepMs(kLoaderPollMs);
        // Reached only once the loader is idle. The opponent is checked right after, because the
        // fighter updates below need both fighters.
        BringInNextOpponent();
        if (fighters[1] == nullptr)
            return kBattleToSelect;
    }
    UpdateFighters();
    PushApart();
    PostUpdateFighters();
    UpdateViews();
    return kBattleContinue;
}

// With 3 stages, an index of 2 still leaves one to play and an index of 3 leaves none. Without a
// session no stages remain, so the result state leads to the ending.
bool CBattleManagerStory::StagesRemain() const {
    const CStorySession* const session = CStorySessionInstance;
    return session != nullptr && session->stageIndex < session->stageCount;
}

void CBattleManagerStory::Draw() {
    // The battle is drawn first so that the story scene lies over it. The session draws only in
    // the four states listed, not during round call, fight, round end or match end.
    CBattleManagerBase::Draw();
    if (CStorySessionInstance != nullptr &&
        (state == kBattleIntro || state == kBattleIntermission || state == kBattleResult || state == kBattleFinished))
        CStorySessionInstance->Draw();
}
