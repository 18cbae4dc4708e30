// The battle is the world of the animated objects (engine/effect/animation_world.h).
#include "engine/effect/animation_world.h"

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "battle/effect/effect_object.h"
#include "battle/stage/background_manager.h"
#include "game/music_front.h"

namespace animation_world {

void ApplyCamera(CEffectSprite* sprite) { CCameraInstance.Apply(sprite); }

void ShakeCamera(float amplitude) { CCameraInstance.SetShake(amplitude); }

void SetupShadow(CEffectSprite& sprite) {
    if (CBackgroundManagerInstance != nullptr)
        CBackgroundManagerInstance->SetupShadow(sprite);
}

EffectObject* SpawnEffect(int32_t patternId, float x, float y, int32_t facing, int32_t layer, AnimationObject* parent) {
    if (BattleEffectManager == nullptr)
        return nullptr;
    return BattleEffectManager->Create(patternId, x, y, facing, layer, parent);
}

float FloorHeightAt(float x) { return GetFloorHeightAtX(x); }

int8_t WallSideAt(float x) { return GetWallSideAtX(x); }

void PlaySE(int32_t id) { ::PlaySE(id); }

}  // namespace animation_world
