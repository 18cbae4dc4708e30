#include "engine/app/scene_manager.h"

#include "engine/app/battle_scene.h"
#include "engine/app/ending_scene.h"
#include "engine/app/loading_scene.h"
#include "engine/app/logo_scene.h"
#include "engine/app/network_scenes.h"
#include "engine/app/opening_scene.h"
#include "engine/gfx/graphics_device.h"
#include "engine/gfx/renderer.h"
#include "engine/sound/bgm_manager.h"
#include "engine/sound/sound_effect_manager.h"
#include "frontend/scenes/select_scenario_standin.h"
#include "frontend/scenes/select_standin.h"
#include "frontend/scenes/title_standin.h"
#include "frontend/system/game_system.h"
#include "frontend/system/loader_jobs.h"

using namespace platform::gfx;

bool CSceneManager::Init() {
    {
        CScopedLock guard(GraphicsDevice::Lock());
        CRendererInstance.SetFilterMode(1);
        CRendererInstance.SetCullMode(kCullNone);
        CRendererInstance.SetZMode(0, 0);
        CRendererInstance.SetAlphaMode(1, 1);
        CRendererInstance.SetBlendMode(1);
        for (uint32_t stage = 0; stage < 2; ++stage) {
            CRendererInstance.SetSamplerState(stage, kSampAddressU, kAddressWrap);
            CRendererInstance.SetSamplerState(stage, kSampAddressV, kAddressWrap);
        }
    }
    CBgmManagerInstance.Start();
    CSoundEffectManagerInstance.Start();
    if (!InitGameSystem())
        return false;
    return StartLoaderJob(kJobSystemResources);
}

void CSceneManager::Release() {
    ReleaseGameSystem();
    CSoundEffectManagerInstance.Release();
    CBgmManagerInstance.Stop();
}

void CSceneManager::Update() { UpdateGameSystem(); }

bool CSceneManager::Draw() { return DrawSystemOverlay(); }

IScene* CSceneManager::CreateScene(SceneId id) {
    switch (id) {
    case kSceneLogo:
        return new CLogo();
    case kSceneOpening:
        return new Opening();
    case kSceneTitle:
        return new CTitle();
    case kSceneSelect:
        return new CSelect();
    case kSceneBattle:
        return new CBattle();
    case kSceneLoading:
        return new CLoading();
    case kSceneSelectSV:
        return new CSelectSV();
    case kSceneSelectCL:
        return new CSelectCL();
    case kSceneLoadingSV:
        return new CLoadingSV();
    case kSceneLoadingCL:
        return new CLoadingCL();
    case kSceneLoadingWatch:
        return new CLoadingWatch();
    case kSceneBattleSV:
        return new CBattleSV();
    case kSceneBattleCL:
        return new CBattleCL();
    case kSceneBattleWatch:
        return new CBattleWatch();
    case kSceneSelectScenario:
        return new CSelectScenario();
    case kSceneEnding:
        return new Ending();
    default:
        return nullptr;
    }
}
