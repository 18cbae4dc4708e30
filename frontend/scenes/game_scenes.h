#pragma once

#include <memory>

#include "engine/app/scene_manager.h"

// The scene manager the program starts with: the game system's hooks (its start-up also starts
// loader job 1, the system resources) and the table of the game's scenes.
std::unique_ptr<CSceneManager> MakeGameSceneManager();
// What the game-wide state asks of the front end (beginning a mode starts the battle's loader
// job; the frame-rate display): MakeGameSceneManager installs it, and so do tests that begin
// modes without a scene manager.
void InstallFrontEndHooks();
