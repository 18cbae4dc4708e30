#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/design_file.h"

// A layout design file (.dat) from its pictures and objects, each object written with the
// payload of its type. Throws DataKitError for a picture name the game would refuse.
std::vector<uint8_t> EncodeDesignFile(const DesignFile& file);
