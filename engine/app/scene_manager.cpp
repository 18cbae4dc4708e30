/*
 * Brings up the engine's shared services before the game's hooks and takes them down in reverse,
 * so the game's release hook still finds music and sound effects running. Scenes are built by
 * looking their id up in the table.
 */
#include "engine/app/scene_manager.h"

#include <utility>

#include "engine/gfx/graphics_device.h"
#include "engine/gfx/renderer.h"
#include "engine/sound/bgm_manager.h"
#include "engine/sound/sound_effect_manager.h"

using namespace platform::gfx;

CSceneManager::CSceneManager(GameSystemHooks system, std::vector<SceneTableEntry> scenes)
    : system_(system), scenes_(std::move(scenes)) {}

bool CSceneManager::Init() {
    {
        CScopedLock guard(GraphicsDevice::Lock());
        CRendererInstance.SetDrawingDefaults();
    }
    CBgmManagerInstance.Start();
    CSoundEffectManagerInstance.Start();
    // A missing hook counts as success; a failing one leaves music and sound effects started until
    // Release.
    return system_.init == nullptr || system_.init();
}

void CSceneManager::Release() {
    if (system_.release != nullptr)
        system_.release();
    CSoundEffectManagerInstance.Release();
    CBgmManagerInstance.Stop();
}

void CSceneManager::Update() {
    if (system_.update != nullptr)
        system_.update();
}

bool CSceneManager::Draw() {
    return system_.draw == nullptr || system_.draw();
}

IScene* CSceneManager::CreateScene(SceneId id) {
    // The first entry with the id wins.
    for (const SceneTableEntry& entry : scenes_)
        if (entry.id == id)
            return entry.create();
    return nullptr;
}
