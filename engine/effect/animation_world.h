#pragma once

#include <cstdint>

class AnimationObject;
class CEffectSprite;
class EffectObject;

// What an animated object needs of the world it lives in: the camera that puts it on the screen,
// the stage's floor, walls and shadows, the effect pool and the sound effects. The engine
// includes nothing of the game, so the world is handed in at start-up: the battle installs its
// camera, stage and effect pool (battle/battle_services.cpp). Until a world is installed an
// object lives in an empty one: no camera moves it, the floor is at 0, there are no walls, no
// effect pool and no sounds. Game thread only.
struct AnimationWorld {
    // Moves and scales a sprite built in stage space onto the screen.
    void (*applyCamera)(CEffectSprite* sprite) = nullptr;
    void (*shakeCamera)(float amplitude) = nullptr;
    // Lays a sprite down as a shadow the way the current stage wants.
    void (*setupShadow)(CEffectSprite& sprite) = nullptr;
    // A new effect of the world's pool, with its parent; null while there is no pool.
    EffectObject* (*spawnEffect)(int32_t patternId, float x, float y, int32_t facing, int32_t layer,
                                 AnimationObject* parent) = nullptr;
    // The floor height under stage x.
    float (*floorHeightAt)(float x) = nullptr;
    // +1 against the left wall, -1 against the right wall, else 0.
    int8_t (*wallSideAt)(float x) = nullptr;
    // System sound effect id (ids above 127 are ignored).
    void (*playSE)(int32_t id) = nullptr;
};

// Makes `world` the world of every animated object; an entry left null acts as the empty world's.
void InstallAnimationWorld(const AnimationWorld& world);
// The world installed last (the empty one until then), so that a test can change one entry of it.
const AnimationWorld& InstalledAnimationWorld();

// The installed world's operations, as the animated objects call them.
namespace animation_world {

void ApplyCamera(CEffectSprite* sprite);
void ShakeCamera(float amplitude);
void SetupShadow(CEffectSprite& sprite);
EffectObject* SpawnEffect(int32_t patternId, float x, float y, int32_t facing, int32_t layer, AnimationObject* parent);
float FloorHeightAt(float x);
int8_t WallSideAt(float x);
void PlaySE(int32_t id);

}  // namespace animation_world
