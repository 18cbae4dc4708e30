// The battle is the world of the animated objects (engine/effect/animation_world.h).
#include "battle/animation_world.h"

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "battle/effect/effect_object.h"
#include "battle/stage/background_manager.h"
#include "engine/effect/animation_world.h"
#include "game/music_front.h"

namespace {

void ApplyCamera(CEffectSprite* sprite) { CCameraInstance.Apply(sprite); }

void ShakeCamera(float amplitude) { CCameraInstance.SetShake(amplitude); }

void SetupShadow(CEffectSprite& sprite) {
    // No manager exists until the battle system makes it; until then the sprite keeps the shape it
    // has.
    if (CBackgroundManagerInstance != nullptr)
        CBackgroundManagerInstance->SetupShadow(sprite);
}

EffectObject* SpawnEffect(int32_t patternId, float x, float y, int32_t facing, int32_t layer, AnimationObject* parent) {
    // Without the effect pool nothing is spawned, so callers can receive null.
    if (BattleEffectManager == nullptr)
        return nullptr;
    return BattleEffectManager->Create(patternId, x, y, facing, layer, parent);
}

void PlaySystemSE(int32_t id) { PlaySE(id); }

}  // namespace

// The functions above read the manager and pool pointers at each call, not here, so the table can
// be installed before either exists and stays valid when they change.
void InstallBattleAnimationWorld() {
    AnimationWorld world;
    world.applyCamera = &ApplyCamera;
    world.shakeCamera = &ShakeCamera;
    world.setupShadow = &SetupShadow;
    world.spawnEffect = &SpawnEffect;
    world.floorHeightAt = &GetFloorHeightAtX;
    world.wallSideAt = &GetWallSideAtX;
    world.playSE = &PlaySystemSE;
    InstallAnimationWorld(world);
}
