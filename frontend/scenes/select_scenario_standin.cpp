/*
 * Clears the screen, or returns false without drawing when the scene cannot begin.
 */
#include "frontend/scenes/select_scenario_standin.h"

#include "engine/gfx/renderer.h"

bool CSelectScenario::Draw() {
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.Clear();
    CRendererInstance.EndScene();
    return true;
}
