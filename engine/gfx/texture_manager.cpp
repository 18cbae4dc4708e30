#include "engine/gfx/texture_manager.h"

#include "engine/gfx/graphics_device.h"
#include "engine/gfx/text_renderer.h"
#include "platform/gfx/device.h"

using platform::gfx::TextureRef;

CTextureManager CTextureManagerInstance;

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
    TextureRef texture = Find(created);
    if (!texture)
        return false;
    {
        // The pixels start transparent; the renderer writes the glyphs' coverage into them.
        CScopedLock guard(GraphicsDevice::Lock());
        uint8_t* bits = texture->Lock();
        renderer->SetTarget(bits, static_cast<int32_t>(texture->Pitch()), static_cast<int32_t>(texture->Width()),
                            static_cast<int32_t>(texture->Height()));
        renderer->DrawText(text, drawnWidth, drawnHeight);
        renderer->SetTarget(nullptr, 0, 0, 0);
        texture->Unlock();
    }
    handle = created;
    return true;
}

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
            bound_[stage] = 0;
        }
        if (TextureRef* slot = table_.Find(handle))
            slot->reset();
    }
    table_.Free(handle);
    return true;
}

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
    TextureRef texture = handle != 0 ? Find(handle) : nullptr;
    if (!texture) {
        width = 256;
        height = 256;
        return;
    }
    width = texture->Width();
    height = texture->Height();
}

TextureRef CTextureManager::Find(ManagedHandle handle) {
    if (handle == 0)
        return nullptr;
    TextureRef* slot = table_.Find(handle);
    return slot ? *slot : nullptr;
}
