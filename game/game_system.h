#pragma once

#include <cstdint>

class CConfig;
class CScoreData;
class CReplayStore;
class CProfile;

// The game system: game-wide state that every scene, menu and battle reaches for. The scene
// manager calls the four hooks.

// Start-up on the main thread, after the sound and music services have started: id maps, input,
// menu layer, shaders, settings and profiles, common cards, the "profile" and "replay" folders,
// score data, full screen and volumes from the settings. False when a folder cannot be made.
bool InitGameSystem();
// Once per game-thread pass, before the scene's update: system keyboard, input managers, the
// colour overlay and the menu stack.
void UpdateGameSystem();
// Once per pass after the scene's draw: the colour overlay, then the menu layer. False when a
// drawing pass could not begin.
bool DrawSystemOverlay();
// Makes the "profile" and "replay" folders the game writes into. When one cannot be made, says
// so with the folder's path and the system's reason and returns false.
bool MakeSaveFolders();
// Shut-down, after the game thread has stopped: saves the score data and the settings.
void ReleaseGameSystem();

// The full-screen colour overlay under the menus.
void FadeScreenToColour(uint32_t argb, int32_t frames);
void FadeScreenFromColour(uint32_t argb, int32_t frames);
bool IsScreenFadingToColour();

CConfig* GetConfig();
CScoreData* GetScoreData();
CReplayStore* GetReplayStore();
// Player n's profile: 0 (1P) or 1 (2P).
CProfile* GetPlayerProfile(int32_t n);

// Draws the frame rate (and the network delay) when the settings ask for it.
void DrawFrameRateInfo();
