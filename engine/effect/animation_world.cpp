/*
 * Holds the one set of world callbacks in the process and forwards each operation to its entry.
 * The null test sits in the forwarders, so their callers need none: with a missing entry an action
 * does nothing and a query returns a null effect, floor height 0 or no wall.
 */
#include "engine/effect/animation_world.h"

namespace {
AnimationWorld installedWorld;
}  // namespace

// Copies the whole struct, so entries left null here replace those installed before; to change one
// entry, start from a copy of the installed world.
void InstallAnimationWorld(const AnimationWorld& world) { installedWorld = world; }

const AnimationWorld& InstalledAnimationWorld() { return installedWorld; }

namespace animation_world {

void ApplyCamera(CEffectSprite* sprite) {
    if (installedWorld.applyCamera != nullptr)
        installedWorld.applyCamera(sprite);
}

void ShakeCamera(float amplitude) {
    if (installedWorld.shakeCamera != nullptr)
        installedWorld.shakeCamera(amplitude);
}

void SetupShadow(CEffectSprite& sprite) {
    if (installedWorld.setupShadow != nullptr)
        installedWorld.setupShadow(sprite);
}

EffectObject* SpawnEffect(int32_t patternId, float x, float y, int32_t facing, int32_t layer, AnimationObject* parent) {
    if (installedWorld.spawnEffect == nullptr)
        return nullptr;
    return installedWorld.spawnEffect(patternId, x, y, facing, layer, parent);
}

float FloorHeightAt(float x) { return installedWorld.floorHeightAt != nullptr ? installedWorld.floorHeightAt(x) : 0.0f; }

int8_t WallSideAt(float x) { return installedWorld.wallSideAt != nullptr ? installedWorld.wallSideAt(x) : 0; }

void PlaySE(int32_t id) {
    if (installedWorld.playSE != nullptr)
        installedWorld.playSE(id);
}

}  // namespace animation_world
