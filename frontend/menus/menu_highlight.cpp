/*
 * Draws the bar that marks the chosen row in menus, with two cogs turning at its left end. The
 * pictures are loaded once into a file-wide state and shared by the menus; each DrawMenuCursor
 * call sets scale and rotation anew, so nothing carries over between rows or menus.
 */
#include "frontend/menus/menu_highlight.h"

#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/system/menu_layer.h"

namespace {

constexpr float kBarWidth = 512.0f;
constexpr float kCogOrigin = 9.5f;

struct MenuHighlight {
    ManagedHandle textures[3] = {0, 0, 0};
    CSprite bar;
    CSprite cogs[2];
};

MenuHighlight highlight;

void LoadPicture(ManagedHandle& texture, const char* name, CSprite& sprite, bool centred) {
    uint32_t width = 0, height = 0;
    CTextureManagerInstance.CreateFromFile(texture, name, &width, &height);
    sprite.CreateNoOrigin(texture, 0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height));
    if (centred) {
        // The origin is the point the sprite turns about, so the cogs need one inside the picture.
        sprite.originX = kCogOrigin;
        sprite.originY = kCogOrigin;
    }
}

}  // namespace

void InitMenuHighlight() {
    // Makes a repeated call replace the old textures instead of losing their handles.
    ReleaseMenuHighlight();
    LoadPicture(highlight.textures[0], "data/menu/cursor.bmp", highlight.bar, false);
    LoadPicture(highlight.textures[1], "data/menu/cursor3.bmp", highlight.cogs[0], true);
    LoadPicture(highlight.textures[2], "data/menu/cursor4.bmp", highlight.cogs[1], true);
}

void ReleaseMenuHighlight() {
    for (ManagedHandle& texture : highlight.textures) {
        if (texture != 0)
            CTextureManagerInstance.Release(texture);
        texture = 0;
    }
}

void DrawMenuCursor(float x, float y, float width) {
    if (highlight.textures[0] == 0)
        return;
    // The picture counts as 512 wide, so a width of 256 halves it.
    highlight.bar.scaleX = width / kBarWidth;
    highlight.bar.scaleY = 1.0f;
    highlight.bar.Draw(x - 7.0f, y);
    const float angle = GetMenuLayer().GearAngle();
    CRendererInstance.SetFilterMode(2);
    // Opposite signs turn the two cogs against each other at equal speed.
    highlight.cogs[0].rotation = 4.0f * angle;
    highlight.cogs[0].Draw(x - 7.0f, y + 8.0f);
    highlight.cogs[1].rotation = -4.0f * angle;
    highlight.cogs[1].Draw(x - 21.0f, y - 1.0f);
    CRendererInstance.SetFilterMode(1);
}
