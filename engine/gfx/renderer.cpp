/*
 * Passes drawing and render-state changes to the device and remembers the requested states. Init
 * must fetch the device first; without one, drawing does nothing and the state setters that have a
 * cache only record their values. A successful BeginScene holds the device lock until EndScene,
 * while Present takes the lock for itself. After a device reset, OnResetDevice replays the
 * remembered blend, filter, cull, alpha and z states.
 */
#include "engine/gfx/renderer.h"

#include "engine/gfx/graphics_device.h"
#include "engine/gfx/texture_manager.h"
#include "platform/gfx/device.h"

using namespace platform::gfx;

CRenderer CRendererInstance;

namespace {

// The layout must match kFvfLine, since the device reads raw memory at this stride: four floats
// and a colour make 16 + 4 = 20 bytes.
struct LineVertex {
    float x, y, z, rhw;
    uint32_t color;
};
static_assert(sizeof(LineVertex) == 20);

}  // namespace

bool CRenderer::Init() {
    device_ = GraphicsDevice::Device();
    // Registration comes before the device check, so the renderer is registered even when Init
    // returns false.
    GraphicsDevice::RegisterRestore(this);
    framePending_ = false;
    clearColor_ = 0;
    if (!device_)
        return false;
    device_->Clear(kClearTarget | kClearZBuffer, 0, 1.0f, 0);
    device_->SetRenderState(kRsStencilMask, 255);
    device_->Clear(kClearStencil, 0, 1.0f, 0);
    return true;
}

// Resets the members alone and sends nothing, so the old device keeps its states. Init must run
// again before anything can be drawn.
void CRenderer::ResetToInitialState() {
    device_ = nullptr;
    blendMode_ = filterMode_ = cullMode_ = stencilMode_ = 0;
    zEnable_ = zWrite_ = alphaBlend_ = alphaTest_ = stencilReference_ = 0;
    zFunc_ = kCmpLessEqual;
    framePending_ = false;
    clearColor_ = 0;
}

// On true the lock stays held, and the caller must call EndScene to release it. On false it is not
// held, so EndScene must not be called: it leaves the lock without checking. A busy lock makes
// this return false at once instead of waiting.
bool CRenderer::BeginScene() {
    CCriticalSection& lock = GraphicsDevice::Lock();
    if (!lock.TryEnter())
        return false;
    if (!device_ || !device_->BeginScene()) {
        lock.Leave();
        return false;
    }
    return true;
}

void CRenderer::EndScene() {
    if (device_)
        device_->EndScene();
    GraphicsDevice::Lock().Leave();
}

bool CRenderer::Present() {
    // Checked before the lock is tried, so a call with no new frame costs only an atomic read.
    if (!framePending_ || !device_)
        return false;
    CCriticalSection& lock = GraphicsDevice::Lock();
    if (!lock.TryEnter())
        return false;
    const bool presented = device_->Present();
    // After a failed present the flag stays set, so the next call tries the same frame again.
    if (presented)
        framePending_ = false;
    lock.Leave();
    return presented;
}

// The stencil buffer is left out, so a mask outlives this call; SetStencilMode with mode 4 clears
// it.
void CRenderer::Clear() {
    if (device_)
        device_->Clear(kClearTarget | kClearZBuffer, clearColor_, 1.0f, 0);
}

// The count is of primitives, not vertices: a strip of 2 triangles reads 4 vertices from the
// array, a list of 1 line reads 2.
void CRenderer::DrawPrimitive(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride,
                              uint32_t fvf) {
    if (!device_)
        return;
    device_->SetFvf(fvf);
    device_->DrawPrimitiveUp(type, primitiveCount, vertices, stride);
}

void CRenderer::DrawTexturedPrimitive(ManagedHandle texture, PrimitiveType type, uint32_t primitiveCount,
                                      const void* vertices, uint32_t stride, uint32_t fvf) {
    CTextureManagerInstance.Bind(texture, 0);
    DrawPrimitive(type, primitiveCount, vertices, stride, fvf);
}

void CRenderer::DrawLine(float x1, float y1, float x2, float y2, uint32_t color) {
    CTextureManagerInstance.Bind(0, 0);
    // Both ends get the same half-pixel shift as sprites, so that lines and pictures share one
    // pixel grid: (10, 20) becomes (9.5, 19.5).
    const LineVertex line[2] = {{x1 - 0.5f, y1 - 0.5f, 0.0f, 1.0f, color}, {x2 - 0.5f, y2 - 0.5f, 0.0f, 1.0f, color}};
    DrawPrimitive(PrimitiveType::LineList, 1, line, sizeof(LineVertex), kFvfLine);
}

void CRenderer::DrawRect(float left, float top, float right, float bottom, uint32_t color, bool filled) {
    if (!filled) {
        DrawLine(left, top, left, bottom, color);
        DrawLine(right, top, right, bottom, color);
        DrawLine(left, top, right, top, color);
        DrawLine(left, bottom, right, bottom, color);
        return;
    }
    CTextureManagerInstance.Bind(0, 0);
    // Strip order: the second triangle reuses the top right and bottom left corners. The depth of
    // 0.5 equals that of sprites, while lines lie at 0.
    const LineVertex quad[4] = {{left - 0.5f, top - 0.5f, 0.5f, 1.0f, color},
                                {right - 0.5f, top - 0.5f, 0.5f, 1.0f, color},
                                {left - 0.5f, bottom - 0.5f, 0.5f, 1.0f, color},
                                {right - 0.5f, bottom - 0.5f, 0.5f, 1.0f, color}};
    DrawPrimitive(PrimitiveType::TriangleStrip, 2, quad, sizeof(LineVertex), kFvfLine);
}

// The four values are left, top, right and bottom, not a position and a size.
void CRenderer::DrawBox(const int32_t rect[4], uint32_t color, bool filled) {
    DrawRect(static_cast<float>(rect[0]), static_cast<float>(rect[1]), static_cast<float>(rect[2]),
             static_cast<float>(rect[3]), color, filled);
}

void CRenderer::SetSamplerState(uint32_t sampler, SamplerState type, uint32_t value) {
    if (device_)
        device_->SetSamplerState(sampler, type, value);
}

void CRenderer::SetFilterMode(int32_t mode) {
    if (mode == filterMode_)
        return;
    filterMode_ = mode;
    // A mode other than 1 or 2 is recorded but not sent, so the device keeps its last filter.
    if (!device_ || (mode != 1 && mode != 2))
        return;
    const uint32_t filter = mode == 1 ? kFilterPoint : kFilterLinear;
    device_->SetSamplerState(0, kSampMagFilter, filter);
    device_->SetSamplerState(0, kSampMinFilter, filter);
    device_->SetSamplerState(0, kSampMipFilter, filter);
}

void CRenderer::SetBlendMode(int32_t mode) {
    if (mode == blendMode_)
        return;
    const int32_t cached = blendMode_;
    blendMode_ = mode;
    if (!device_ || mode < 1 || mode > 4 || cached < 0 || cached > 4)
        return;
    // Only the columns that differ are sent: going from mode 1 to mode 2 changes just the
    // destination factor. This relies on the device really holding the cached row, which is why
    // OnResetDevice sets the cache to 0 before it replays the mode.
    const BlendStates& from = kBlendModeTable[cached];
    const BlendStates& to = kBlendModeTable[mode];
    if (to.blendOp != from.blendOp)
        device_->SetRenderState(kRsBlendOp, to.blendOp);
    if (to.srcBlend != from.srcBlend)
        device_->SetRenderState(kRsSrcBlend, to.srcBlend);
    if (to.destBlend != from.destBlend)
        device_->SetRenderState(kRsDestBlend, to.destBlend);
}

void CRenderer::SetAlphaMode(uint8_t blendOn, uint8_t testOn) {
    alphaBlend_ = blendOn;
    alphaTest_ = testOn;
    if (!device_)
        return;
    device_->SetRenderState(kRsAlphaBlendEnable, blendOn);
    device_->SetRenderState(kRsAlphaTestEnable, testOn);
    // Reference 1 with greater-or-equal rejects only pixels whose alpha is 0; an alpha of 1 still
    // passes.
    device_->SetRenderState(kRsAlphaRef, 1);
    device_->SetRenderState(kRsAlphaFunc, kCmpGreaterEqual);
    device_->SetTextureStageState(0, kTssAlphaOp, kTopModulate);
}

void CRenderer::SetZMode(uint8_t zEnable, uint8_t zWrite) {
    zEnable_ = zEnable;
    zWrite_ = zWrite;
    if (!device_)
        return;
    device_->SetRenderState(kRsZEnable, zEnable);
    device_->SetRenderState(kRsZWriteEnable, zWrite);
}

void CRenderer::SetZFunc(int32_t compareFunction) {
    zFunc_ = compareFunction;
    if (device_)
        device_->SetRenderState(kRsZFunc, static_cast<uint32_t>(compareFunction));
}

void CRenderer::SetCullMode(int32_t mode) {
    if (mode == cullMode_)
        return;
    cullMode_ = mode;
    if (device_ && mode >= 1 && mode <= 3)
        device_->SetRenderState(kRsCullMode, static_cast<uint32_t>(mode));
}

// The z states as the cache holds them, after a mask has overridden them.
void CRenderer::RestoreZStates() {
    // Assumes the states mode 1 left behind: z test on, z writes off, compare never. So only a
    // cached "test off" or "write on" has to be sent, and the compare function every time. The
    // caller must have checked the device.
    if (!zEnable_)
        device_->SetRenderState(kRsZEnable, 0);
    if (zWrite_)
        device_->SetRenderState(kRsZWriteEnable, 1);
    device_->SetRenderState(kRsZFunc, static_cast<uint32_t>(zFunc_));
}

// A mask is made in steps: mode 1 with a non-zero reference begins it, mode 2 makes the following
// draws write the reference into the stencil buffer, mode 3 draws against the result, and mode 1
// with reference 0 ends it. Mode 4 fills the stencil buffer with the reference. Equal calls are
// not skipped, because a repeated clear must still happen.
void CRenderer::SetStencilMode(int32_t mode, uint8_t reference) {
    stencilMode_ = mode;
    stencilReference_ = reference;
    if (!device_)
        return;
    switch (mode) {
        case 1:
            if (reference != 0) {
                // Begin a mask: nothing drawn reaches the colour buffer, every pixel fails the z test.
                device_->SetRenderState(kRsStencilEnable, 1);
                device_->SetRenderState(kRsZEnable, 1);
                device_->SetRenderState(kRsZWriteEnable, 0);
                device_->SetRenderState(kRsZFunc, kCmpNever);
            } else {
                RestoreZStates();
                device_->SetRenderState(kRsStencilEnable, 0);
            }
            break;
        case 2:
            // Writing hangs on the z test failing, which mode 1 forces for every pixel. Without
            // mode 1 first, pixels that pass the z test would be drawn in colour and leave no
            // mark.
            device_->SetRenderState(kRsStencilFunc, kCmpAlways);
            device_->SetRenderState(kRsStencilRef, reference);
            device_->SetRenderState(kRsStencilZFail, kStencilReplace);
            break;
        case 3:
            RestoreZStates();
            // The reference must exceed the stored value: with reference 2, a pixel holding 1 is
            // drawn and one holding 2 is not.
            device_->SetRenderState(kRsStencilFunc, kCmpGreater);
            device_->SetRenderState(kRsStencilRef, reference);
            break;
        case 4:
            device_->Clear(kClearStencil, 0, 1.0f, reference);
            break;
        default:
            break;
    }
}

void CRenderer::OnLostDevice() {
    CTextureManagerInstance.Bind(0, 0);
}

void CRenderer::SetDrawingDefaults() {
    SetFilterMode(1);
    SetCullMode(kCullNone);
    SetZMode(0, 0);
    SetAlphaMode(1, 1);
    SetBlendMode(1);
    // Sampler states set this way are not cached, so OnResetDevice does not replay the wrapping.
    for (uint32_t stage = 0; stage < 2; ++stage) {
        SetSamplerState(stage, kSampAddressU, kAddressWrap);
        SetSamplerState(stage, kSampAddressV, kAddressWrap);
    }
}

void CRenderer::OnResetDevice() {
    if (device_) {
        for (uint32_t stage = 0; stage < kTextureStageCount; ++stage)
            device_->SetTexture(stage, nullptr);
    }
    CTextureManagerInstance.ForgetBindings();

    // The wanted states are copied out before the cache is zeroed. Zeroing is needed because the
    // filter, blend and cull setters return early on an equal mode: with filter 2 still cached,
    // SetFilterMode(2) would send nothing to the freshly reset device.
    const int32_t blendMode = blendMode_, filterMode = filterMode_, cullMode = cullMode_;
    const uint8_t zEnable = zEnable_, zWrite = zWrite_, alphaBlend = alphaBlend_, alphaTest = alphaTest_;
    const int32_t zFunc = zFunc_;
    blendMode_ = filterMode_ = cullMode_ = stencilMode_ = 0;
    zEnable_ = zWrite_ = alphaBlend_ = alphaTest_ = stencilReference_ = 0;
    zFunc_ = 0;
    // The reset discards the drawn picture, so no frame is left to present.
    framePending_ = false;

    SetAlphaMode(alphaBlend, alphaTest);
    zEnable_ = zEnable;
    zWrite_ = zWrite;
    if (device_) {
        device_->SetRenderState(kRsZEnable, zEnable);
        device_->SetRenderState(kRsZWriteEnable, zWrite);
    }
    SetZFunc(zFunc);
    SetFilterMode(filterMode);
    SetBlendMode(blendMode);
    SetCullMode(cullMode);

    if (device_) {
        device_->SetRenderState(kRsStencilMask, 255);
        // The stencil mode and reference are not replayed; a mask cut short by the reset has to be
        // begun again.
        device_->Clear(kClearStencil, 0, 1.0f, 0);
    }
}
