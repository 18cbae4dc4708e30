/*
 * Stores a texture's pixels, zeroed at first, and counts the writes made between Lock and Unlock.
 */
#include "platform/gfx/texture.h"

namespace platform::gfx {

uint32_t BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::A8R8G8B8 ? 4 : 2;
}

Texture::Texture(uint32_t width, uint32_t height, TextureFormat format)
    : width_(width),
      height_(height),
      format_(format),
      pitch_(width * BytesPerPixel(format)),
      pixels_(static_cast<size_t>(pitch_) * height, 0) {}

Texture::~Texture() = default;

uint8_t* Texture::Lock() {
    mutex_.lock();
    return pixels_.data();
}

void Texture::Unlock() {
    // Raised while the mutex is held, so Read cannot pair new pixels with an old count.
    ++version_;
    mutex_.unlock();
}

}  // namespace platform::gfx
