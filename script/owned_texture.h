#pragma once

// A texture of the texture manager owned by one holder: released when the holder goes or takes
// another. Movable, not copyable; 0 holds nothing.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/gfx/texture_manager.h"
#include "engine/util/handle_manager.h"

class OwnedTexture {
public:
    OwnedTexture() = default;
    ~OwnedTexture() { Reset(); }
    OwnedTexture(OwnedTexture&& other) noexcept : handle_(std::exchange(other.handle_, 0)) {}
    OwnedTexture& operator=(OwnedTexture&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, 0);
        }
        return *this;
    }
    OwnedTexture(const OwnedTexture&) = delete;
    OwnedTexture& operator=(const OwnedTexture&) = delete;

    // Releases the texture held and loads the picture; false (holding nothing) when it cannot be
    // read. The size is 0 x 0 then.
    bool Load(const std::string& path, uint32_t& width, uint32_t& height) {
        Reset();
        width = height = 0;
        return CTextureManagerInstance.CreateFromFile(handle_, path.c_str(), &width, &height);
    }
    // Releases the texture held and draws the text into a new width x height texture.
    bool Text(const char* text, CTextRenderer* renderer, uint32_t width, uint32_t height, uint32_t& drawnWidth,
              uint32_t& drawnHeight) {
        Reset();
        drawnWidth = drawnHeight = 0;
        return CTextureManagerInstance.CreateForText(handle_, text, renderer, width, height, &drawnWidth, &drawnHeight);
    }
    void Reset() {
        if (handle_ != 0)
            CTextureManagerInstance.Release(handle_);
        handle_ = 0;
    }
    ManagedHandle Get() const { return handle_; }

private:
    ManagedHandle handle_ = 0;
};
