// The network scenes: the host's and client's select, loading and battle, the spectator's loading
// and battle. Every wait for the peer is a state of the scene's Update (Escape leaves it, a lost
// link, which the keep-alives tell after the peer's long silence, ends it; nothing else times it
// out), never a block of the game thread.
#include "frontend/scenes/network_scenes.h"

#include <cstdio>

#include "battle/battle_manager_base.h"
#include "battle/battle_system.h"
#include "engine/gfx/renderer.h"
#include "engine/input/direct_input.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/music_front.h"
#include "game/save/config.h"
#include "game/save/profile.h"
#include "game/save/replay_store.h"
#include "game/system_input.h"
#include "net/network_base.h"
#include "net/network_battle_tick.h"
#include "net/network_server.h"
#include "net/network_session.h"

namespace {

constexpr int32_t kBattleOver = 1;
constexpr int32_t kBattleLeft = 2;
constexpr int kShiftKeys[2] = {42, 54};
constexpr int kDigitOneKey = 2;  // scan codes 2 to 10 are the digits 1 to 9
constexpr int32_t kWatchGuide = 22;
constexpr uint32_t kWordsBeforeWatching = 5;
constexpr const char* kWatchMusic = "data/bgm/op2.ogg";
// The select screen's line while it waits for the other side.
constexpr char kWaitingForOtherSideText[] = "等待对方（Esc：离开）";

// Back to the title because the link was lost: the connect menu tells the player.
SceneId LinkLost() {
    std::fprintf(stderr, "[net] the connection was lost\n");
    NoteSessionLost();
    return kSceneTitle;
}

bool EscapePressed() {
    return IsKeyPressed(kMenuEscKey, false, false, false);
}

// The one line a network scene shows while it waits for the other side, gone once the wait is;
// a wait shorter than half a second (the usual meeting) shows none.
void ShowWaitingLine(NetSceneWait::Outcome outcome, const NetSceneWait& wait) {
    constexpr uint32_t kQuietTicks = 30;
    if (outcome != NetSceneWait::kWaiting)
        HideMenuDialog();
    else if (wait.Ticks() >= kQuietTicks && !IsMenuDialogShown())
        ShowMenuDialog(kWaitingForOtherSideText);
}

// A spectator may also leave with decide or cancel.
bool WatcherLeaves() {
    const SystemInput input = GetSystemInput();
    return EscapePressed() || input.buttons[0] == 1 || input.buttons[1] == 1;
}

}  // namespace

// ---- select ----

void CNetSelect::OnEnter(SceneId previous) {
    previous_ = previous;
    confirmed_ = 0;
    streamClosed_ = 0;
    wait_.Begin();
}

SceneId CNetSelect::Update() {
    CNetworkBase* session = GetNetSession();
    if (session == nullptr)
        return kSceneTitle;
    const bool escape = EscapePressed();
    if (wait_.Active()) {
        // The host's player may turn away an opponent that has not met it here yet.
        if (OwnId() == kSceneSelectSV && GetSystemInput().buttons[1] == 1 &&
            !static_cast<CNetworkServer*>(session)->sessionStarted.load()) {
            HideMenuDialog();
            static_cast<CNetworkServer*>(session)->CancelOpponent();
            NoteSessionEnded(kOpponentRefusedText);
            return kSceneTitle;
        }
        const NetSceneWait::Outcome outcome = wait_.Step(
            session->IsDisconnected(), escape, [session] { return session->SyncScene(CNetworkBase::kSelectScene); });
        ShowWaitingLine(outcome, wait_);
        switch (outcome) {
            case NetSceneWait::kWaiting:
                return OwnId();
            case NetSceneWait::kGiveUp:
                return kSceneTitle;
            case NetSceneWait::kReady:
                // During the select screen the session sends the local device's word.
                session->activeInput = session->localInput;
                CSelect::OnEnter(previous_);
                confirmed_ = 0;
                streamClosed_ = 0;
                return OwnId();
        }
    }
    if (session->IsDisconnected())
        return LinkLost();
    if (escape || !BeforeSelection())
        return kSceneTitle;
    if (confirmed_) {
        if (!streamClosed_)
            streamClosed_ = session->Terminate() ? 1 : 0;
        if (streamClosed_) {
            session->RequestMatchInfo();
            if (session->GetMatchSettings(*GetMatchSettings()))
                return LoadingId();
        }
        return OwnId();
    }
    session->SendInput();
    BindSessionInputs(*session);
    while (session->PopInput()) {
        for (CInputManagerEx* input : session->inputs)
            input->Update();
        // Only the finished choice counts: cancelling out of the fighter choice does not leave a
        // network select screen (Escape does).
        if (UpdateSelection() == kSceneLoading) {
            session->SetLocalSettings(*GetMatchSettings());
            confirmed_ = 1;
            break;
        }
    }
    return OwnId();
}

void CNetSelect::DrawOverlay() {
    if (wait_.Active())
        DrawMenuDialog();
}

void CNetSelect::BindSessionInputs(CNetworkBase& session) {
    mergedInput.members.clear();
    for (int32_t p = 0; p < 2; ++p) {
        CInputManager* input = session.inputs[p];
        playerInput[p] = input;
        characterCursor[p].axis = &input->horizontal;
        deckCursor[p].axis = &input->horizontal;
        paletteCursor[p].axis = &input->vertical;
        mergedInput.members.push_back(input);
    }
}

bool CSelectCL::BeforeSelection() {
    if (GetGameMode() != kModeNetClient)
        return false;
    // Shift with a digit sets the base delay (digit 1 gives 0 ... digit 9 gives 8).
    if (CDirectInputInstance.IsKeyDown(kShiftKeys[0]) || CDirectInputInstance.IsKeyDown(kShiftKeys[1])) {
        for (int digit = 1; digit <= 9; ++digit)
            if (CDirectInputInstance.IsKeyDown(kDigitOneKey + digit - 1))
                GetNetSession()->UpdateDelay(digit - 1);
    }
    return true;
}

// ---- loading ----

SceneId CLoadingSV::Update() {
    return CLoading::Update() == kSceneLoading ? kSceneLoadingSV : kSceneBattleSV;
}

SceneId CLoadingCL::Update() {
    return CLoading::Update() == kSceneLoading ? kSceneLoadingCL : kSceneBattleCL;
}

CLoadingWatch::CLoadingWatch() : CLoading(PicturesOnly{}) {
    guide_.Load(kWatchGuide);
    guide_.shown = true;
    // The feeding node counts as in its select scene until the next match is set up.
    if (CNetworkBase* session = GetNetSession())
        session->SetScene(CNetworkBase::kSelectScene);
}

void CLoadingWatch::OnEnter(SceneId previous) {
    if (previous != kSceneTitle)
        PlayBgm(kWatchMusic);
}

SceneId CLoadingWatch::Update() {
    ++counter_;
    guide_.Update();
    CNetworkBase* session = GetNetSession();
    if (session == nullptr)
        return kSceneTitle;
    session->RequestReplay();
    if (loading_)
        return GetLoaderJob() == kJobLoadMatch ? kSceneLoadingWatch : kSceneBattleWatch;
    // Leaving, the watcher keeps what it has of the match whose battle it left.
    if (session->IsDisconnected()) {
        session->AwaitWatchedMatchSave(true);
        return LinkLost();
    }
    if (WatcherLeaves()) {
        session->AwaitWatchedMatchSave(true);
        return kSceneTitle;
    }
    // That match is saved whole before the next is taken: the last words of a match caught up on
    // may still be on their way (the feeding node answers for it until its next match begins).
    if (session->AwaitWatchedMatchSave(false))
        return kSceneLoadingWatch;
    MatchSettings& match = *GetMatchSettings();
    if (session->GetMatchSettings(match)) {
        CReplayStore* store = GetReplayStore();
        store->Reset(1, GetGameMode());
        store->AttachPlayback(0, match);
        // Words that came while the store was being reset are played too.
        session->RefillPlayback();
        StartLoaderJob(kJobLoadMatch);
        loading_ = 1;
    }
    return kSceneLoadingWatch;
}

bool CLoadingWatch::Draw() {
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.Clear();
    DrawPictures();
    guide_.Draw();
    CRendererInstance.EndScene();
    return true;
}

// ---- battle ----

void CNetBattle::OnEnter(SceneId /*previous*/) {
    wait_.Begin();
    localInput_ = &GetPlayerProfile(0)->inputManager;
}

SceneId CNetBattle::Update() {
    CNetworkBase* session = GetNetSession();
    if (session == nullptr)
        return kSceneTitle;
    if (wait_.Active()) {
        const NetSceneWait::Outcome outcome = wait_.Step(session->IsDisconnected(), EscapePressed(), [session] {
            return session->SyncScene(CNetworkBase::kWatchedBattleScene);
        });
        ShowWaitingLine(outcome, wait_);
        switch (outcome) {
            case NetSceneWait::kWaiting:
                return OwnId();
            case NetSceneWait::kGiveUp:
                return kSceneTitle;
            case NetSceneWait::kReady:
                break;
        }
    }
    // The battle the session's tick runs: the game's battle manager and the local device.
    class Frames final : public INetBattleFrames {
    public:
        explicit Frames(CInputManagerEx* localInput) : localInput_(localInput) {}
        bool AtStandstill() override {
            const CBattleManagerBase* manager = CBattleManagerBaseInstance;
            return IsMenuOpen() || (manager != nullptr && manager->state == kBattleResult);
        }
        void ReadLocalInput() override {
            if (localInput_ != nullptr)
                localInput_->Update();
        }
        int32_t RunFrame() override {
            standstillFrame_ = AtStandstill();
            return UpdateCurrentBattle();
        }
        // The last frame run was one of the standstill's (the battle ran on its own).
        bool standstillFrame_ = false;

    private:
        CInputManagerEx* localInput_;
    } frames(localInput_);
    switch (RunNetBattleTick(*session, frames)) {
        case NetBattleStep::kStay:
            return OwnId();
        case NetBattleStep::kToSelect:
            // Leaving the result, the client's menu keys start afresh on its select screen.
            if (frames.standstillFrame_ && OwnId() == kSceneBattleCL)
                GetInputCluster()->ResetCounters();
            return SelectId();
        case NetBattleStep::kLeave:
            return kSceneTitle;
        case NetBattleStep::kLinkLost:
            return LinkLost();
    }
    return OwnId();
}

void CBattleWatch::OnEnter(SceneId /*previous*/) {
    wait_.Begin();
}

SceneId CBattleWatch::Update() {
    CNetworkBase* session = GetNetSession();
    if (session == nullptr)
        return kSceneTitle;
    CReplayStore* store = GetReplayStore();
    if (wait_.Active()) {
        // A few words are buffered before the match starts; the next match's words are never
        // played as this one's.
        const auto ready = [session, store] {
            session->RequestReplay();
            return session->GetScene() == CNetworkBase::kSelectScene ||
                   store->CurrentInputCount() >= kWordsBeforeWatching;
        };
        const NetSceneWait::Outcome outcome = wait_.Step(session->IsDisconnected(), WatcherLeaves(), ready);
        ShowWaitingLine(outcome, wait_);
        switch (outcome) {
            case NetSceneWait::kWaiting:
                return kSceneBattleWatch;
            case NetSceneWait::kGiveUp:
                return kSceneTitle;
            case NetSceneWait::kReady:
                if (session->GetScene() == CNetworkBase::kSelectScene)
                    return kSceneLoadingWatch;
                return kSceneBattleWatch;
        }
    }
    // 1.
    if (session->IsDisconnected())
        return LinkLost();
    if (WatcherLeaves())
        return kSceneTitle;
    // 2.
    session->RequestReplay();
    // 3. The feeding node moved on, or the match is played to its end.
    if (session->GetScene() == CNetworkBase::kSelectScene) {
        session->EndWatchedMatch();
        return kSceneLoadingWatch;
    }
    // 4.
    while (session->PopInput()) {
        const int32_t result = UpdateCurrentBattle();
        if (result == kBattleOver || result == kBattleLeft)
            return kSceneLoadingWatch;
        if (CBattleManagerBaseInstance != nullptr && CBattleManagerBaseInstance->state == kBattleResult) {
            session->EndWatchedMatch();
            return kSceneLoadingWatch;
        }
    }
    // 5.
    return kSceneBattleWatch;
}

void CNetBattle::DrawOverlay() {
    if (wait_.Active())
        DrawMenuDialog();
}

void CBattleWatch::DrawOverlay() {
    if (wait_.Active())
        DrawMenuDialog();
}

void CBattleWatch::OnLeave(SceneId /*next*/) {
    SetSEVolume(GetConfig()->seVolume);
}
