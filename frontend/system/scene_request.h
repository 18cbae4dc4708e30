#pragma once

#include <cstdint>

// A menu asks the current scene for a scene change by writing a scene id (and for some requests
// a game mode); the scene serves it in its next Update. While a request is pending no menu is
// updated.
constexpr int32_t kNoSceneRequest = 22;
constexpr int32_t kNoSceneRequestMode = -1;

int32_t GetSceneRequest();
void SetSceneRequest(int32_t sceneId);
int32_t GetSceneRequestMode();
void SetSceneRequestMode(int32_t mode);
