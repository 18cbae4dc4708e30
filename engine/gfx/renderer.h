#pragma once

#include <atomic>
#include <cstdint>

#include "engine/gfx/restore.h"
#include "engine/util/handle_manager.h"
#include "platform/gfx/gfx_types.h"

namespace platform::gfx {
class Device;
}

// Blend modes of the renderer: 1 alpha, 2 additive, 3 reverse subtract, 4 multiply.
struct BlendStates {
    uint32_t blendOp;
    uint32_t srcBlend;
    uint32_t destBlend;
};
inline constexpr BlendStates kBlendModeTable[5] = {
    {0, 0, 0},  // mode 0: nothing applied yet
    {platform::gfx::kBlendOpAdd, platform::gfx::kBlendSrcAlpha, platform::gfx::kBlendInvSrcAlpha},
    {platform::gfx::kBlendOpAdd, platform::gfx::kBlendSrcAlpha, platform::gfx::kBlendOne},
    {platform::gfx::kBlendOpRevSubtract, platform::gfx::kBlendSrcAlpha, platform::gfx::kBlendOne},
    {platform::gfx::kBlendOpAdd, platform::gfx::kBlendZero, platform::gfx::kBlendSrcColor},
};

// The drawing front of the engine: scene brackets under the device lock, presenting, lines and
// rectangles, primitives from vertex arrays, and a cache of the render states the game changes
// so that only real changes reach the device.
class CRenderer : public IRestore {
public:
    void OnLostDevice() override;
    void OnResetDevice() override;

    bool Init();
    // Back to the values the instance starts with, device included (tests, a new device).
    void ResetToInitialState();
    bool BeginScene();
    void EndScene();
    bool Present();
    void Clear();

    void DrawPrimitive(platform::gfx::PrimitiveType type, uint32_t primitiveCount, const void* vertices,
                       uint32_t stride, uint32_t fvf);
    void DrawTexturedPrimitive(ManagedHandle texture, platform::gfx::PrimitiveType type, uint32_t primitiveCount,
                               const void* vertices, uint32_t stride, uint32_t fvf);
    void DrawLine(float x1, float y1, float x2, float y2, uint32_t color);
    void DrawRect(float left, float top, float right, float bottom, uint32_t color, bool filled);
    void DrawBox(const int32_t rect[4], uint32_t color, bool filled);

    void SetSamplerState(uint32_t sampler, platform::gfx::SamplerState type, uint32_t value);
    void SetFilterMode(int32_t mode);
    void SetBlendMode(int32_t mode);
    void SetAlphaMode(uint8_t blendOn, uint8_t testOn);
    void SetZMode(uint8_t zEnable, uint8_t zWrite);
    void SetZFunc(int32_t compareFunction);
    void SetCullMode(int32_t mode);
    void SetStencilMode(int32_t mode, uint8_t reference);
    // The states every screen starts from: point filter, no culling, no depth, alpha blend and
    // test on, blend mode 1, wrapping texture addresses.
    void SetDrawingDefaults();

    // The frame-pending flag: a drawn frame waits to be presented. Written under the device lock.
    bool FramePending() const { return framePending_; }
    void SetFramePending(bool pending) { framePending_ = pending; }

    // Cached states, for the scene code and tests.
    int32_t BlendMode() const { return blendMode_; }
    int32_t FilterMode() const { return filterMode_; }
    int32_t CullMode() const { return cullMode_; }
    int32_t StencilMode() const { return stencilMode_; }
    uint8_t ZEnable() const { return zEnable_; }
    uint8_t ZWrite() const { return zWrite_; }
    int32_t ZFunc() const { return zFunc_; }
    uint8_t AlphaBlend() const { return alphaBlend_; }
    uint8_t AlphaTest() const { return alphaTest_; }
    uint8_t StencilReference() const { return stencilReference_; }

private:
    platform::gfx::Device* Device() const { return device_; }
    void RestoreZStates();

    platform::gfx::Device* device_ = nullptr;
    int32_t blendMode_ = 0;
    int32_t filterMode_ = 0;
    int32_t cullMode_ = 0;
    int32_t stencilMode_ = 0;
    uint8_t zEnable_ = 0;
    uint8_t zWrite_ = 0;
    int32_t zFunc_ = platform::gfx::kCmpLessEqual;
    uint8_t alphaBlend_ = 0;
    uint8_t alphaTest_ = 0;
    uint8_t stencilReference_ = 0;
    std::atomic<bool> framePending_{false};
    uint32_t clearColor_ = 0;
};

extern CRenderer CRendererInstance;
