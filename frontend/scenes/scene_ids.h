#pragma once

#include "engine/app/scene.h"

// The game's scenes by id (frontend/scenes/game_scenes.cpp builds them). The gaps (4, 7, 17 to
// 19) have no scene.
enum SceneIds : SceneId {
    kSceneLogo = 0,
    kSceneOpening = 1,
    kSceneTitle = 2,
    kSceneSelect = 3,
    kSceneBattle = 5,
    kSceneLoading = 6,
    kSceneSelectSV = 8,
    kSceneSelectCL = 9,
    kSceneLoadingSV = 10,
    kSceneLoadingCL = 11,
    kSceneLoadingWatch = 12,
    kSceneBattleSV = 13,
    kSceneBattleCL = 14,
    kSceneBattleWatch = 15,
    kSceneSelectScenario = 16,
    kSceneEnding = 20,
};
