#pragma once

#include <cstdint>

// The program is a sequence of scenes. Each scene's Update names the scene to run next: its own
// id to stay, another id to switch behind the fade, kSceneEnd to end the program. The ids of the
// game's scenes are the game's own; the scene manager builds them from the table the game hands it.
using SceneId = int32_t;

inline constexpr SceneId kSceneEnd = -1;

// One scene. Its constructor runs on the scene loader thread, Update, Draw, OnEnter and OnLeave
// on the game thread, its destructor on the scene deleter thread.
class IScene {
public:
    virtual ~IScene() = default;
    // One game frame.
    virtual SceneId Update() = 0;
    // Draws the frame inside its own begin and end of scene; false: this frame is not presented.
    virtual bool Draw() = 0;
    virtual void Reserved() {}
    // The scene becomes current; -1 for the first scene.
    virtual void OnEnter(SceneId /*previous*/) {}
    // The scene stops being current, just before it is queued for deletion.
    virtual void OnLeave(SceneId /*next*/) {}
};

// The black fade that covers every scene switch.
class IFade {
public:
    virtual ~IFade() = default;
    virtual bool Init() = 0;
    virtual void Release() {}
    // Once per pass while no switch is pending.
    virtual bool Update() = 0;
    // Once per pass while a switch is pending; true once the screen is covered.
    virtual bool FadeOut() = 0;
    virtual bool Draw() = 0;
};

// The base of the scenes that reach the fade (the opening and the front end's scenes): keeps the
// application's fade.
class CSceneBase : public IScene {
public:
    CSceneBase();

protected:
    IFade* fade_;
};

// Starts and stops the game-wide services and builds the scenes by id.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;
    virtual bool Init() = 0;
    virtual void Release() = 0;
    // The game system's per-frame work, once per game-thread pass before the scene's update.
    virtual void Update() = 0;
    // The system overlay; its result takes part in the present decision.
    virtual bool Draw() = 0;
    // A new scene, or null for an id without one.
    virtual IScene* CreateScene(SceneId id) = 0;
};
