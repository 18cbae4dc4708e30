#pragma once

// The game system's start-up, per-pass work and shut-down, which the scene manager calls
// (frontend/scenes/game_scenes.cpp installs them with the game-wide state's own hooks).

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
// Shut-down, after the game thread has stopped: saves the score data and the settings.
void ReleaseGameSystem();
