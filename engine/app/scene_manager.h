#pragma once

#include "engine/app/scene.h"

// The program's scene manager: starts the game-wide services (renderer defaults, music, sound
// effects, the game system and its first loader job), runs the game system every frame, and
// builds the scenes by id.
class CSceneManager : public ISceneManager {
public:
    bool Init() override;
    void Release() override;
    void Update() override;
    bool Draw() override;
    IScene* CreateScene(SceneId id) override;
};
