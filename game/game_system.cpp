/*
 * Owns the single static instances of the settings, score data, replay store, two profiles and
 * colour overlay, and hands out pointers or references to them. Callers share these objects and
 * must not delete them. Fades pass straight to the overlay, while frame-rate drawing goes through
 * a hook that starts null, so this code needs no front-end header.
 */
#include "game/game_system.h"

#include <string>

#include "game/save/config.h"
#include "game/save/profile.h"
#include "game/save/replay_store.h"
#include "game/save/save_file.h"
#include "game/save/score_data.h"
#include "game/screen_overlay.h"
#include "platform/os/message_box.h"

namespace {

CConfig configInstance;
CScoreData scoreDataInstance;
CReplayStore replayStoreInstance;
CProfile playerProfiles[2];
ScreenOverlay screenOverlay;
GameDisplayHooks displayHooks;

}  // namespace

bool MakeSaveFolders() {
    struct Folder {
        const char* name;
        const char* failure;
    };
    for (const Folder& folder :
         {Folder{"profile", "profileフォルダの生成に失敗"}, Folder{"replay", "replayフォルダの生成に失敗"}}) {
        std::string error;
        // The first failure ends the loop, so "replay" is not attempted when "profile" fails.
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
    // Any n but 1 maps to profile 0, so 2 or -1 still indexes inside the array.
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
ScreenOverlay& GetScreenOverlay() {
    return screenOverlay;
}

void InstallGameDisplayHooks(const GameDisplayHooks& hooks) {
    displayHooks = hooks;
}
void DrawFrameRateInfo() {
    if (displayHooks.drawFrameRateInfo != nullptr)
        displayHooks.drawFrameRateInfo();
}
