/*
 * Runs the game system's start, frame step, overlay drawing and shut-down by calling the
 * subsystems in a fixed order. Settings loaded in InitGameSystem supply the full-screen choice and
 * the volumes, and ReleaseGameSystem writes the settings back. The score data is loaded only once
 * the save folders exist.
 */
#include "frontend/system/system_lifecycle.h"

#include "battle/battle_system.h"
#include "battle/card_score_tables.h"
#include "engine/app/window_mode.h"
#include "engine/input/direct_input.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "frontend/system/system_display.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/music_front.h"
#include "game/net_session.h"
#include "game/save/config.h"
#include "game/save/profile.h"
#include "game/save/score_card_tables.h"
#include "game/save/score_data.h"
#include "game/screen_overlay.h"
#include "game/system_input.h"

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
    GetScoreData()->Load();
    const CConfig& config = *GetConfig();
    if (config.fullScreen)
        RequestFullScreen(true);
    SetBgmVolume(config.bgmVolume);
    SetSEVolume(config.seVolume);
    return true;
}

void UpdateGameSystem() {
    UpdateSystemInput();
    GetScreenOverlay().Update();
    GetMenuLayer().Update(GetSceneRequest() != kNoSceneRequest);
}

bool DrawSystemOverlay() {
    const ScreenOverlay& overlay = GetScreenOverlay();
    // At level 0 the colour pass is skipped; if the pass fails, the menu layer is not drawn
    // either.
    if (overlay.Level() > 0.0f && !DrawFullScreenColour(overlay.DrawColour()))
        return false;
    return GetMenuLayer().Draw();
}

void ReleaseGameSystem() {
    // The loader thread ends first, so it cannot still be filling what the calls below release.
    JoinLoaderThread();
    GetScoreData()->Save();
    DeleteNetSession();
    ShutdownBattleSystem();
    GetMenuLayer().Release();
    UnloadCommonCards();
    for (int32_t n = 0; n < 2; ++n)
        GetPlayerProfile(n)->ReleaseNameLabel();
    ReleaseSystemDisplay();
    ReleaseSystemSounds();
    // The current state is recorded before the return to a window, so the saved settings still ask
    // for full screen at the next start.
    GetConfig()->fullScreen = IsFullScreen() ? 1 : 0;
    if (GetConfig()->fullScreen)
        RequestFullScreen(false);
    SaveConfigWithProfiles();
}
