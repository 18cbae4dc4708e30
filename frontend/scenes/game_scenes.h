#pragma once

#include <memory>

#include "engine/app/scene_manager.h"

// The scene manager the program starts with: the game system's hooks (its start-up also starts
// loader job 1, the system resources) and the table of the game's scenes.
std::unique_ptr<CSceneManager> MakeGameSceneManager();
// What the layers below ask of the layers above, installed at start-up: the battle is the
// animated objects' world, beginning a mode starts the battle's loader job, and the front end
// draws the frame-rate display. MakeGameSceneManager installs them, and so do tests that begin
// modes without a scene manager.
void InstallGameHooks();
