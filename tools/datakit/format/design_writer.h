#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/design_file.h"

// A layout design file (.dat) from its pictures and objects, each object written with the
// payload of its type. Throws DataKitError for a picture name the game would refuse.
std::vector<uint8_t> EncodeDesignFile(const DesignFile& file);

// Object records of the two common kinds.
DesignObjectRecord DesignSpriteRecord(uint32_t id, uint32_t picture, int32_t x, int32_t y, uint32_t flags = 0);
DesignObjectRecord DesignAnchorRecord(uint32_t id, int32_t x, int32_t y);
