#pragma once

#include <cstdint>
#include <string>

#include "engine/gfx/sprite.h"

// A fighter's picture shown whole (less widthTrim pixels on the right), mirrored for side 1: its
// face and its cut-in. Releases the texture the holder had; an empty path or a picture that
// cannot be made leaves texture 0 and a sprite without one.
void LoadSidePicture(const std::string& path, int32_t side, int32_t widthTrim, ManagedHandle& texture, CSprite& sprite);
