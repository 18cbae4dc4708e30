#include "game/game_system.h"

#include "battle/battle_system.h"
#include "battle/card_score_tables.h"
#include "engine/app/window_mode.h"
#include "engine/input/direct_input.h"
#include "game/save/config.h"
#include "game/save/profile.h"
#include "game/save/replay_store.h"
#include "game/save/save_file.h"
#include "game/save/score_card_tables.h"
#include "game/save/score_data.h"
#include "game/game_mode.h"
#include "game/id_maps.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "game/music_front.h"
#include "frontend/system/scene_request.h"
#include "game/screen_overlay.h"
#include "frontend/system/system_display.h"
#include "game/system_input.h"
#include "platform/os/message_box.h"

namespace {

CConfig configInstance;
CScoreData scoreDataInstance;
CReplayStore replayStoreInstance;
CProfile playerProfiles[2];
ScreenOverlay screenOverlay;

}  // namespace

bool MakeSaveFolders() {
    struct Folder {
        const char* name;
        const char* failure;
    };
    for (const Folder& folder :
         {Folder{"profile", "profileフォルダの生成に失敗"}, Folder{"replay", "replayフォルダの生成に失敗"}}) {
        std::string error;
        if (!MakeFolderPath(SavePath(folder.name), &error)) {
            platform::ShowMessageBox(std::string(folder.failure) + "\n" + error, "Error");
            return false;
        }
    }
    return true;
}

CConfig* GetConfig() {
    return &configInstance;
}
CScoreData* GetScoreData() {
    return &scoreDataInstance;
}
CReplayStore* GetReplayStore() {
    return &replayStoreInstance;
}
CProfile* GetPlayerProfile(int32_t n) {
    return &playerProfiles[n == 1 ? 1 : 0];
}

void FadeScreenToColour(uint32_t argb, int32_t frames) {
    screenOverlay.FadeTo(argb, frames);
}
void FadeScreenFromColour(uint32_t argb, int32_t frames) {
    screenOverlay.FadeFrom(argb, frames);
}
bool IsScreenFadingToColour() {
    return screenOverlay.IsFadingTo();
}

bool InitGameSystem() {
    BuildIdMaps();
    InitSystemInput(CDirectInputInstance.joystickCount);
    GetMenuLayer().Init(GetInputCluster());
    InitSystemDisplay();
    LoadConfigAndProfiles();
    LoadCommonCards(255, 96, 96);
    SetScoreCardTables(&GetBattleCardTables());
    if (!MakeSaveFolders())
        return false;
    scoreDataInstance.Load();
    if (configInstance.fullScreen)
        RequestFullScreen(true);
    SetBgmVolume(configInstance.bgmVolume);
    SetSEVolume(configInstance.seVolume);
    return true;
}

void UpdateGameSystem() {
    UpdateSystemInput();
    screenOverlay.Update();
    GetMenuLayer().Update(GetSceneRequest() != kNoSceneRequest);
}

bool DrawSystemOverlay() {
    if (screenOverlay.Level() > 0.0f && !DrawFullScreenColour(screenOverlay.DrawColour()))
        return false;
    return GetMenuLayer().Draw();
}

void ReleaseGameSystem() {
    JoinLoaderThread();
    scoreDataInstance.Save();
    DeleteNetSession();
    ShutdownBattleSystem();
    GetMenuLayer().Release();
    UnloadCommonCards();
    for (CProfile& profile : playerProfiles)
        profile.ReleaseNameLabel();
    ReleaseSystemDisplay();
    ReleaseSystemSounds();
    configInstance.fullScreen = IsFullScreen() ? 1 : 0;
    if (configInstance.fullScreen)
        RequestFullScreen(false);
    SaveConfigWithProfiles();
}
