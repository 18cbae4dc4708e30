/*
 * Keeps the two sprite shader effects across device resets. Creating one puts its object on the
 * device's restore list, whose lost and reset calls are passed on to the effect; releasing takes
 * it off the list and destroys the effect.
 */
#include "engine/gfx/base_effect.h"

#include <string_view>

#include "engine/gfx/graphics_device.h"
#include "platform/os/message_box.h"

CBaseEffect SpriteShader;
CBaseEffect SpriteShaderAux;

namespace {

// The effects are the device's own programs; these descriptions name them.
constexpr std::string_view kSpriteShaderEffect = "skyvault-effect:SpriteShader";
constexpr std::string_view kSpriteShaderAuxEffect = "skyvault-effect:SpriteShaderAux";

}  // namespace

void CBaseEffect::OnLostDevice() {
    if (effect)
        effect->OnLostDevice();
}

void CBaseEffect::OnResetDevice() {
    if (effect)
        effect->OnResetDevice();
}

bool CBaseEffect::Create(const void* description, size_t size) {
    if (effect)
        return false;
    // Registration comes before the device check, so a failed creation leaves the object
    // registered without an effect; the null tests in the two callbacks cover that state.
    GraphicsDevice::RegisterRestore(this);
    platform::gfx::Device* device = GraphicsDevice::Device();
    if (!device)
        return false;
    effect = platform::gfx::Effect::Create(*device, description, size);
    return effect != nullptr;
}

void CBaseEffect::Release() {
    GraphicsDevice::UnregisterRestore(this);
    effect.reset();
}

bool LoadSpriteShaders() {
    const bool main = SpriteShader.Create(kSpriteShaderEffect.data(), kSpriteShaderEffect.size());
    const bool aux = SpriteShaderAux.Create(kSpriteShaderAuxEffect.data(), kSpriteShaderAuxEffect.size());
    // Without the effects every tinted sprite would be drawn through nothing: start-up must stop.
    if (!SpriteShader.effect || !SpriteShaderAux.effect) {
        platform::ShowMessageBox("The sprite shaders cannot be created.", "DirectX-Error");
        return false;
    }
    // Create also returns false for an effect that already existed, so a repeated load returns
    // false without a message box.
    return main && aux;
}

void ReleaseSpriteShaders() {
    SpriteShader.Release();
    SpriteShaderAux.Release();
}
