/*
 * Keeps textures behind handles, made from picture files, blank surfaces or rendered text, and
 * binds them to the device's stages. Each creator reserves a table slot, builds the texture and
 * hands its handle out last, so a failed call leaves the caller with 0. Textures are moved into
 * their slots under the graphics device's lock, and Release clears stage bindings under the same
 * lock. Bind remembers the handle set on each stage to skip repeated device calls, so
 * ForgetBindings must follow whenever the device drops its bindings.
 */
#include "engine/gfx/texture_manager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/gfx/graphics_device.h"
#include "engine/gfx/text_renderer.h"
#include "engine/io/image_data.h"
#include "engine/io/palette_data.h"
#include "engine/io/resource_loaders.h"
#include "platform/gfx/device.h"

using platform::gfx::TextureRef;

CTextureManager CTextureManagerInstance;

namespace {

static_assert(CTextureManager::kMipLevelCount == 1, "the device keeps one level per texture");

// Reads the picture (or its preferred reduced copy) and makes the texture in `slot`. False, with
// nothing made, when no copy loads, the depth is not one a texture takes, or the pixels cannot be
// converted (an 8-bit picture without the character palette).
bool LoadTextureFile(uint32_t* outWidth, uint32_t* outHeight, TextureRef& slot, const std::string& name) {
    if (name.size() < 4)
        return false;
    // The last four characters are cut off as the extension, so "grid.bmp" gives the stem "grid".
    const std::string stem = name.substr(0, name.size() - 4);
    ImageData image;
    bool loaded = false;
    LoadFailure failure;
    // Tries the smallest copy first and falls back to the file itself at 0. A level of 2 would try
    // "grid_2.bmp", "grid_1.bmp", then "grid.bmp"; the present level of 0 tries only the given
    // name.
    for (int n = CTextureManager::kReductionLevel; n >= 0 && !loaded; --n) {
        const std::string fileName = n > 0 ? stem + "_" + std::to_string(n) + ".bmp" : name;
        loaded = LoadImageResource(image, fileName, &failure);
    }
    if (!loaded) {
        // Pictures are looked for where they may be absent (grid tiles, optional layers): only
        // one that is there and cannot be used is worth a word.
        if (!failure.missing)
            ReportFailedLoad(name, failure.reason);
        return false;
    }
    // The caller gets the picture's own size, taken before squaring: a 100 by 60 picture reports
    // 100 and 60 even when its texture is 100 by 100.
    if (outWidth)
        *outWidth = static_cast<uint32_t>(image.width);
    if (outHeight)
        *outHeight = static_cast<uint32_t>(image.height);
    uint32_t width = static_cast<uint32_t>(image.width);
    uint32_t height = static_cast<uint32_t>(image.height);
    if (GraphicsDevice::SquareTexturesOnly())
        width = height = std::max(width, height);
    platform::gfx::TextureFormat format;
    if (image.depth == 8 || image.depth == 16)
        format = platform::gfx::TextureFormat::A1R5G5B5;
    else if (image.depth == 24 || image.depth == 32)
        format = platform::gfx::TextureFormat::A8R8G8B8;
    else
        return false;
    if (width == 0 || height == 0)
        return false;
    auto texture = std::make_shared<platform::gfx::Texture>(width, height, format);
    // Held until the function returns, so the shared palette is read and the pixels are written
    // under one lock. The file was read before it, without holding up other users of the device.
    CScopedLock guard(GraphicsDevice::Lock());
    if (image.depth == 8 && CharacterPalette.depth == 16 && CharacterPalette.entries16.size() == kPaletteEntries)
        image.palette = CharacterPalette.entries16.data();
    uint8_t* bits = texture->Lock();
    const bool converted = CopyImageToTexture(image, image.depth, bits, texture->Pitch());
    // Unlocked before the result is tested, so the failure path does not leave the pixels locked.
    texture->Unlock();
    if (!converted) {
        ReportFailedLoad(name, "its " + std::to_string(image.depth) + "-bit pixels cannot be converted");
        return false;
    }
    slot = std::move(texture);
    return true;
}

}  // namespace

bool CTextureManager::CreateFromFile(ManagedHandle& handle, const char* fileName, uint32_t* width, uint32_t* height) {
    handle = 0;
    if (!fileName)
        return false;
    ManagedHandle created = 0;
    TextureRef* slot = table_.Alloc(created);
    if (!slot)
        return false;
    slot->reset();
    TextureRef texture;
    // Loads into a local reference, so the slot stays empty until the texture is complete. On
    // failure the reserved slot goes back to the table.
    if (!LoadTextureFile(width, height, texture, fileName)) {
        table_.Free(created);
        return false;
    }
    {
        CScopedLock guard(GraphicsDevice::Lock());
        *slot = std::move(texture);
    }
    handle = created;
    return true;
}

// On a device that takes only square textures the result can be larger than asked: 200 by 50
// becomes 200 by 200. Callers that need the real size read it back through GetSize.
ManagedHandle CTextureManager::CreateBlank(uint32_t width, uint32_t height, platform::gfx::TextureFormat format) {
    if (width == 0 || height == 0)
        return 0;
    if (GraphicsDevice::SquareTexturesOnly())
        width = height = std::max(width, height);
    ManagedHandle handle = 0;
    TextureRef* slot = table_.Alloc(handle);
    if (!slot)
        return 0;
    auto texture = std::make_shared<platform::gfx::Texture>(width, height, format);
    CScopedLock guard(GraphicsDevice::Lock());
    *slot = std::move(texture);
    return handle;
}

bool CTextureManager::CreateForText(ManagedHandle& handle, const char* text, CTextRenderer* renderer, uint32_t width,
                                    uint32_t height, uint32_t* drawnWidth, uint32_t* drawnHeight) {
    handle = 0;
    if (!renderer || !text)
        return false;
    const ManagedHandle created = CreateBlank(width, height, platform::gfx::TextureFormat::A8R8G8B8);
    // A failed CreateBlank gives handle 0, for which Find returns null, so the one test below
    // covers both cases.
    TextureRef texture = Find(created);
    if (!texture)
        return false;
    {
        // The pixels start transparent; the renderer writes the glyphs' coverage into them.
        CScopedLock guard(GraphicsDevice::Lock());
        uint8_t* bits = texture->Lock();
        // The target takes the texture's own size and pitch, not the requested ones, since
        // squaring may have enlarged it.
        renderer->SetTarget(bits, static_cast<int32_t>(texture->Pitch()), static_cast<int32_t>(texture->Width()),
                            static_cast<int32_t>(texture->Height()));
        renderer->DrawText(text, drawnWidth, drawnHeight);
        // Detaches the renderer before the unlock, so it keeps no pointer to pixels it may no
        // longer write.
        renderer->SetTarget(nullptr, 0, 0, 0);
        texture->Unlock();
    }
    handle = created;
    return true;
}

// Unbinds the handle from every stage, empties its slot, then frees the handle. The slot is
// emptied before the table can give it out again. The result is true for any non-zero handle,
// found or not.
bool CTextureManager::Release(ManagedHandle handle) {
    if (handle == 0)
        return false;
    {
        // Bindings and the device's recording belong to the thread that holds the device lock;
        // loaders and deleters release textures too.
        CScopedLock guard(GraphicsDevice::Lock());
        platform::gfx::Device* device = GraphicsDevice::Device();
        for (uint32_t stage = 0; stage < bound_.size(); ++stage) {
            if (bound_[stage] != handle)
                continue;
            if (device)
                device->SetTexture(stage, nullptr);
            // Forgetting the handle here makes a later Bind of the same value reach the device
            // instead of being skipped as already bound.
            bound_[stage] = 0;
        }
        if (TextureRef* slot = table_.Find(handle))
            slot->reset();
    }
    table_.Free(handle);
    return true;
}

// Takes no lock, so the caller must already hold the device lock that guards the bindings. Returns
// -1 only for a stage out of range; handle 0 unbinds the stage.
int32_t CTextureManager::Bind(ManagedHandle handle, uint32_t stage) {
    if (stage >= bound_.size())
        return -1;
    platform::gfx::Device* device = GraphicsDevice::Device();
    if (handle == 0) {
        if (device)
            device->SetTexture(stage, nullptr);
        bound_[stage] = 0;
        return 0;
    }
    if (bound_[stage] == handle)
        return 0;
    // A handle that finds no texture binds nothing.
    TextureRef texture = Find(handle);
    if (device)
        device->SetTexture(stage, std::move(texture));
    bound_[stage] = handle;
    return 0;
}

void CTextureManager::GetSize(ManagedHandle handle, uint32_t& width, uint32_t& height) {
    // Read through the slot: no copy of the shared reference on this frequent path.
    const TextureRef* slot = handle != 0 ? table_.Find(handle) : nullptr;
    const platform::gfx::Texture* texture = slot ? slot->get() : nullptr;
    if (!texture) {
        // Without a texture the size reads as 256 by 256, so a caller that divides by it gets a
        // non-zero divisor.
        width = 256;
        height = 256;
        return;
    }
    width = texture->Width();
    height = texture->Height();
}

// Returns a copy of the shared reference, so the texture outlives a Release for as long as the
// caller keeps it.
TextureRef CTextureManager::Find(ManagedHandle handle) {
    if (handle == 0)
        return nullptr;
    TextureRef* slot = table_.Find(handle);
    return slot ? *slot : nullptr;
}
