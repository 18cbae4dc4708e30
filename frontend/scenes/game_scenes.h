#pragma once

#include <memory>

#include "engine/app/scene_manager.h"

// The scene manager the program starts with: the game system's hooks (its start-up also starts
// loader job 1, the system resources) and the table of the game's scenes.
std::unique_ptr<CSceneManager> MakeGameSceneManager();
