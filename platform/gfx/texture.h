#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/gfx/gfx_types.h"

namespace platform::gfx {

class GpuTextureName;

// A managed texture: its pixels live in memory, any thread may create and fill it, and the
// render thread uploads it when it is first drawn or after it changed.
class Texture {
public:
    Texture(uint32_t width, uint32_t height, TextureFormat format);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    uint32_t Width() const { return width_; }
    uint32_t Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    uint32_t Pitch() const { return pitch_; }  // bytes per row

    // Gives the pixels for writing until Unlock; other threads wait meanwhile.
    uint8_t* Lock();
    // Ends a write; the next draw uploads the new pixels.
    void Unlock();

    // Reads a copy of the pixels with their change count (render thread, tests).
    template <typename Fn>
    void Read(Fn&& fn) const {
        std::lock_guard lock(mutex_);
        fn(pixels_.data(), version_);
    }
    uint64_t Version() const {
        std::lock_guard lock(mutex_);
        return version_;
    }

    // Backend data: the uploaded copy, owned and used only by the thread that draws.
    std::unique_ptr<GpuTextureName>& Gpu() { return gpu_; }

private:
    uint32_t width_;
    uint32_t height_;
    TextureFormat format_;
    uint32_t pitch_;
    mutable std::mutex mutex_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    std::unique_ptr<GpuTextureName> gpu_;
};

using TextureRef = std::shared_ptr<Texture>;

// The backend's handle on an uploaded texture. Its destructor may run on any thread, so the
// backend hands the name back to its own thread for deletion.
class GpuTextureName {
public:
    virtual ~GpuTextureName() = default;
};

}  // namespace platform::gfx
