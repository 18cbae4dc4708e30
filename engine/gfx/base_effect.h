#pragma once

#include <cstddef>
#include <memory>

#include "engine/gfx/restore.h"
#include "platform/gfx/effect.h"

// One shader effect of the device, kept across device resets.
class CBaseEffect : public IRestore {
public:
    CBaseEffect() = default;
    CBaseEffect(const CBaseEffect&) = delete;
    CBaseEffect& operator=(const CBaseEffect&) = delete;

    void OnLostDevice() override;
    void OnResetDevice() override;

    // Registers with the device's restore list and makes the effect the description names. False
    // when an effect already exists or none can be made (the object then stays registered, empty).
    bool Create(const void* description, size_t size);
    void Release();

    std::unique_ptr<platform::gfx::Effect> effect;
};

// The sprite shader: tints, flashes, greyscale and the two-texture key replacement; and its
// auxiliary effect, which no draw uses.
extern CBaseEffect SpriteShader;
extern CBaseEffect SpriteShaderAux;

// Creates both effects (both are attempted); false, with a "DirectX-Error" box, unless both exist.
bool LoadSpriteShaders();
void ReleaseSpriteShaders();
