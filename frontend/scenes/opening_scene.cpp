/*
 * Forwards each frame to a timeline player: Update ends the scene once the timeline reports false
 * or decide is newly pressed, and Draw gives up when the renderer cannot begin a scene.
 */
#include "frontend/scenes/opening_scene.h"

#include "engine/gfx/renderer.h"
#include "game/system_input.h"

Opening::Opening() {
    timeline_.RegisterCommands();
    timeline_.Load("data/scene/opening/opening.txt");
}

Opening::~Opening() { timeline_.Clear(); }

SceneId Opening::Update() {
    if (!timeline_.Update())
        return kSceneTitle;
    // Decide pressed this frame (its hold counter is 1 in the first frame).
    return GetSystemInput().buttons[0] == 1 ? kSceneTitle : kSceneOpening;
}

bool Opening::Draw() {
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.Clear();
    timeline_.Draw();
    CRendererInstance.EndScene();
    return true;
}
