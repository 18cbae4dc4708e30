#pragma once

#include <cstdint>

class AnimationObject;
class CEffectSprite;
class EffectObject;

// What an animated object needs of the world it lives in: the camera that puts it on the screen,
// the stage's floor, walls and shadows, the effect pool and the sound effects. The engine only
// declares these, so that it includes nothing of the game; the battle defines them
// (battle/animation_world.cpp), since its camera, stage and effect pool are that world. Game
// thread only.
namespace animation_world {

// Moves and scales a sprite built in stage space onto the screen.
void ApplyCamera(CEffectSprite* sprite);
void ShakeCamera(float amplitude);
// Lays a sprite down as a shadow the way the current stage wants; unchanged without a stage.
void SetupShadow(CEffectSprite& sprite);
// A new effect of the world's pool, with its parent; null while there is no pool.
EffectObject* SpawnEffect(int32_t patternId, float x, float y, int32_t facing, int32_t layer, AnimationObject* parent);
// The floor height under stage x.
float FloorHeightAt(float x);
// +1 against the left wall, -1 against the right wall, else 0.
int8_t WallSideAt(float x);
// System sound effect id (ids above 127 are ignored).
void PlaySE(int32_t id);

}  // namespace animation_world
