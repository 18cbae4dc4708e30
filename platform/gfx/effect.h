#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/gfx/gfx_types.h"

namespace platform::gfx {

class Device;

// A shader effect of the device: one of its built-in programs, with named parameters and
// numbered passes, used the way Direct3D effects are (set parameters, commit, begin, begin a
// pass, draw, end the pass, end).
class Effect {
public:
    // The effect a description names ("skyvault-effect:SpriteShader",
    // "skyvault-effect:SpriteShaderAux" or "skyvault-effect:StageOverlay"); null for anything else.
    static std::unique_ptr<Effect> Create(Device& device, const void* description, size_t size);

    EffectProgram Program() const { return program_; }
    uint32_t PassCount() const;

    // Parameters "v4Arg0", "v4Arg1" (four floats) and "x", "y", "width", "height"; false for a
    // name the effect does not have.
    bool SetFloat(std::string_view name, float value);
    bool SetVector(std::string_view name, const float value[4]);
    // Hands the changed parameters to the device.
    void CommitChanges();
    // Starts the effect; `passes` (when given) receives the pass count.
    void Begin(uint32_t* passes, uint32_t flags);
    // False (and nothing drawn through the effect) for a pass the effect does not have.
    bool BeginPass(uint32_t pass);
    void EndPass();
    void End();
    // Device resets: every parameter is handed over again at the next commit.
    void OnLostDevice() {}
    void OnResetDevice() { dirty_.fill(true); }

private:
    bool Has(EffectParam param) const;
    Effect(Device& device, EffectProgram program) : device_(device), program_(program) { dirty_.fill(true); }

    Device& device_;
    EffectProgram program_;
    std::array<std::array<float, 4>, static_cast<size_t>(EffectParam::Count)> values_{};
    std::array<bool, static_cast<size_t>(EffectParam::Count)> dirty_{};
    bool inPass_ = false;
};

}  // namespace platform::gfx
