#pragma once

#include <cstdint>

class CConfig;
class CScoreData;
class CReplayStore;
class CProfile;
class ScreenOverlay;

// The game system's state: the settings, the score data, the replay store, both players'
// profiles and the colour overlay, which every scene, menu and battle reaches for. The front end
// starts, steps and releases it (frontend/system/system_lifecycle.h).

// Makes the "profile" and "replay" folders the game writes into. When one cannot be made, says
// so with the folder's path and the system's reason and returns false.
bool MakeSaveFolders();

// The full-screen colour overlay under the menus.
void FadeScreenToColour(uint32_t argb, int32_t frames);
void FadeScreenFromColour(uint32_t argb, int32_t frames);
bool IsScreenFadingToColour();
ScreenOverlay& GetScreenOverlay();

CConfig* GetConfig();
CScoreData* GetScoreData();
CReplayStore* GetReplayStore();
// Player n's profile: 0 (1P) or 1 (2P).
CProfile* GetPlayerProfile(int32_t n);

// What the game-wide state asks of the front end's drawing, installed at start-up
// (MakeGameSceneManager); each does nothing while it is not installed.
struct GameDisplayHooks {
    void (*drawFrameRateInfo)() = nullptr;
};
void InstallGameDisplayHooks(const GameDisplayHooks& hooks);
// Draws the frame rate (and the network delay) when the settings ask for it.
void DrawFrameRateInfo();
