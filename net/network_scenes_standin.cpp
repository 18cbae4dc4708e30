// Stand-in for the network scenes until netplay is built: there is never a session, so each of
// them goes back to the title at once.
#include "frontend/scenes/network_scenes.h"

#include "engine/gfx/renderer.h"

SceneId CSelectSV::Update() { return kSceneTitle; }
void CSelectSV::OnEnter(SceneId /*previous*/) {}
SceneId CSelectCL::Update() { return kSceneTitle; }
void CSelectCL::OnEnter(SceneId /*previous*/) {}

SceneId CLoadingSV::Update() { return kSceneTitle; }
SceneId CLoadingCL::Update() { return kSceneTitle; }

SceneId CLoadingWatch::Update() { return kSceneTitle; }
bool CLoadingWatch::Draw() {
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.Clear();
    CRendererInstance.EndScene();
    return true;
}

SceneId CBattleSV::Update() { return kSceneTitle; }
void CBattleSV::OnEnter(SceneId /*previous*/) {}
SceneId CBattleCL::Update() { return kSceneTitle; }
void CBattleCL::OnEnter(SceneId /*previous*/) {}

SceneId CBattleWatch::Update() { return kSceneTitle; }
void CBattleWatch::OnEnter(SceneId /*previous*/) {}
void CBattleWatch::OnLeave(SceneId next) { CBattle::OnLeave(next); }
