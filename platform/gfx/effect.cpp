/*
 * Offers the device's built-in shader programs as effects with named parameters and numbered
 * passes. Effect::Create matches a description against a fixed table, and the setters store values
 * and mark them dirty without touching the device. CommitChanges sends the dirty ones, and
 * BeginPass calls it before recording the start of the pass. A value set inside an open pass
 * therefore needs its own CommitChanges before the draw that uses it.
 */
#include "platform/gfx/effect.h"

#include <cstring>

#include "platform/gfx/device.h"

namespace platform::gfx {

namespace {

struct ProgramName {
    std::string_view description;
    EffectProgram program;
    uint32_t passes;
};
constexpr ProgramName kPrograms[] = {
    {"skyvault-effect:SpriteShader", EffectProgram::SpriteShader, 7},
    {"skyvault-effect:SpriteShaderAux", EffectProgram::SpriteShaderAux, 3},
    {"skyvault-effect:StageOverlay", EffectProgram::StageOverlay, 1},
};

struct ParamName {
    std::string_view name;
    EffectParam param;
    bool vector;
};
constexpr ParamName kParams[] = {
    {"v4Arg0", EffectParam::Arg0, true}, {"v4Arg1", EffectParam::Arg1, true},  {"x", EffectParam::X, false},
    {"y", EffectParam::Y, false},        {"width", EffectParam::Width, false}, {"height", EffectParam::Height, false},
};

const ParamName* FindParam(std::string_view name) {
    for (const ParamName& param : kParams)
        if (param.name == name)
            return &param;
    return nullptr;
}

}  // namespace

std::unique_ptr<Effect> Effect::Create(Device& device, const void* description, size_t size) {
    if (!description)
        return nullptr;
    // The comparison covers the whole size, so a terminating zero counted in it makes the match
    // fail.
    const std::string_view text(static_cast<const char*>(description), size);
    for (const ProgramName& program : kPrograms) {
        if (text == program.description)
            return std::unique_ptr<Effect>(new Effect(device, program.program));
    }
    return nullptr;
}

uint32_t Effect::PassCount() const {
    for (const ProgramName& program : kPrograms)
        if (program.program == program_)
            return program.passes;
    return 0;
}

// The auxiliary effect has only "v4Arg0"; the stage overlay has the two colour vectors.
bool Effect::Has(EffectParam param) const {
    switch (program_) {
        case EffectProgram::SpriteShader:
            return true;
        case EffectProgram::StageOverlay:
            return param == EffectParam::Arg0 || param == EffectParam::Arg1;
        default:
            return param == EffectParam::Arg0;
    }
}

bool Effect::SetFloat(std::string_view name, float value) {
    const ParamName* param = FindParam(name);
    // The kind must fit as well as the name: "v4Arg0" is refused here, and "x" is refused by
    // SetVector.
    if (!param || !Has(param->param) || param->vector)
        return false;
    const auto index = static_cast<size_t>(param->param);
    values_[index] = {value, 0.0f, 0.0f, 0.0f};
    dirty_[index] = true;
    return true;
}

bool Effect::SetVector(std::string_view name, const float value[4]) {
    const ParamName* param = FindParam(name);
    if (!param || !Has(param->param) || !param->vector)
        return false;
    const auto index = static_cast<size_t>(param->param);
    std::memcpy(values_[index].data(), value, sizeof(float) * 4);
    dirty_[index] = true;
    return true;
}

void Effect::CommitChanges() {
    // The array index is the EffectParam value. All flags start true, so the first commit sends
    // all six parameters, with zeros for those not yet set.
    for (size_t index = 0; index < values_.size(); ++index) {
        if (!dirty_[index])
            continue;
        device_.SetEffectParam(static_cast<EffectParam>(index), values_[index].data());
        dirty_[index] = false;
    }
}

void Effect::Begin(uint32_t* passes, uint32_t) {
    // Nothing is recorded here; the device hears of the effect only at BeginPass.
    if (passes)
        *passes = PassCount();
}

bool Effect::BeginPass(uint32_t pass) {
    // Passes do not nest: a second BeginPass fails until EndPass has run.
    if (pass >= PassCount() || inPass_)
        return false;
    CommitChanges();
    device_.BeginEffectPass(program_, pass);
    inPass_ = true;
    return true;
}

void Effect::EndPass() {
    // Without an open pass this does nothing, which lets End call it whether or not the caller has
    // already ended the pass.
    if (!inPass_)
        return;
    device_.EndEffectPass();
    inPass_ = false;
}

void Effect::End() {
    EndPass();
}

}  // namespace platform::gfx
