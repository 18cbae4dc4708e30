/*
 * Gives both select scenes a cleared screen through one shared helper; CSelect's Update goes to
 * the title without calling UpdateSelection, which just answers with kSceneSelect.
 */
#include "frontend/scenes/select_standin.h"

#include "frontend/scenes/select_scenario_standin.h"
#include "engine/gfx/renderer.h"

namespace {

bool DrawClearedScreen() {
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.Clear();
    CRendererInstance.EndScene();
    return true;
}

}  // namespace

SceneId CSelect::Update() { return kSceneTitle; }

SceneId CSelect::UpdateSelection() { return kSceneSelect; }

bool CSelect::Draw() { return DrawClearedScreen(); }

bool CSelectScenario::Draw() { return DrawClearedScreen(); }
