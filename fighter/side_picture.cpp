/*
 * Replaces the texture a holder owns with one read from a file and builds the sprite on it.
 */
#include "fighter/side_picture.h"

#include "engine/gfx/texture_manager.h"

void LoadSidePicture(const std::string& path, int32_t side, int32_t widthTrim, ManagedHandle& texture,
                     CSprite& sprite) {
    if (texture != 0)
        CTextureManagerInstance.Release(texture);
    texture = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    if (path.empty() || !CTextureManagerInstance.CreateFromFile(texture, path.c_str(), &width, &height))
        texture = 0;
    // A width of 0 stays 0 instead of going negative; 512 with a trim of 12 shows 500.
    const int32_t shownWidth = width > 0 ? static_cast<int32_t>(width) - widthTrim : 0;
    sprite.CreateNoOrigin(texture, 0, 0, shownWidth, static_cast<int32_t>(height));
    if (side == 1) {
        sprite.scaleX = -1.0f;
        sprite.scaleY = 1.0f;
    }
}
