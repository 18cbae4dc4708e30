#pragma once

#include <vector>

#include "engine/app/scene.h"

// One entry of the game's scene table: a scene id and what builds its scene.
struct SceneTableEntry {
    SceneId id;
    IScene* (*create)();
};

// The game-wide services that run beside the scenes, handed over by the game at start-up; an
// empty hook is skipped.
struct GameSystemHooks {
    // Start-up on the main thread, after the music and the sound effects have started; false
    // ends the program's start-up.
    bool (*init)() = nullptr;
    // Once per game-thread pass, before the scene's update.
    void (*update)() = nullptr;
    // Once per pass after the scene's draw; its result takes part in the present decision.
    bool (*draw)() = nullptr;
    // Shut-down, after the game thread has stopped (also after a failed init).
    void (*release)() = nullptr;
};

// The program's scene manager: starts the engine-wide services (renderer defaults, music, sound
// effects) and then the game's, runs the game's services every frame, and builds the scenes by
// id from the game's table.
class CSceneManager : public ISceneManager {
public:
    CSceneManager(GameSystemHooks system, std::vector<SceneTableEntry> scenes);

    bool Init() override;
    void Release() override;
    void Update() override;
    bool Draw() override;
    // Null for an id the table does not list.
    IScene* CreateScene(SceneId id) override;

private:
    GameSystemHooks system_;
    std::vector<SceneTableEntry> scenes_;
};
