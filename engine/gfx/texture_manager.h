#pragma once

#include <array>
#include <cstdint>

#include "engine/util/handle_manager.h"
#include "platform/gfx/gfx_types.h"
#include "platform/gfx/texture.h"

class CTextRenderer;

// The one texture service. Textures are managed: their pixels live in memory, and the device
// uploads them when they are drawn. Handle 0 means no texture.
class CTextureManager {
public:
    static constexpr int kReductionLevel = 0;  // preferred reduced copy ("%s_%d.bmp"); 0: the file itself
    static constexpr int kMipLevelCount = 1;   // levels to load, at most 3

    // Reads a picture through the archives into a new texture. On failure `handle` is 0.
    // `width` and `height` (when given) receive the picture's size.
    bool CreateFromFile(ManagedHandle& handle, const char* fileName, uint32_t* width, uint32_t* height);
    // A new width x height texture with the text drawn into it by the renderer; `drawnWidth` and
    // `drawnHeight` (when given) receive the extent of what was drawn. On failure `handle` is 0.
    bool CreateForText(ManagedHandle& handle, const char* text, CTextRenderer* renderer, uint32_t width,
                       uint32_t height, uint32_t* drawnWidth, uint32_t* drawnHeight);
    // A blank (transparent) texture, as pictures and text are drawn into; handle 0 when the size
    // is 0 or the table is full.
    ManagedHandle CreateBlank(uint32_t width, uint32_t height, platform::gfx::TextureFormat format);

    bool Release(ManagedHandle handle);
    int32_t Bind(ManagedHandle handle, uint32_t stage);
    void GetSize(ManagedHandle handle, uint32_t& width, uint32_t& height);
    // The texture behind a handle, or null (handle 0, stale handle).
    platform::gfx::TextureRef Find(ManagedHandle handle);

    ManagedHandle BoundHandle(uint32_t stage) const { return stage < bound_.size() ? bound_[stage] : 0; }
    // The device dropped every binding (reset).
    void ForgetBindings() { bound_.fill(0); }

private:
    CHandleManager<platform::gfx::TextureRef> table_;
    std::array<ManagedHandle, platform::gfx::kTextureStageCount> bound_{};
};

extern CTextureManager CTextureManagerInstance;
