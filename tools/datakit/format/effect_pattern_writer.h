#pragma once

#include <cstdint>
#include <vector>

#include "engine/effect/effect_pattern_file.h"

// Writes an effect pattern file (".pat"). The render kind of each frame decides whether its
// render block is written (a kind-2 frame without one gets a neutral block); a render block's
// blend mode is stored as its file value. Throws DataKitError for what the format cannot hold: a
// texture name of 128 bytes or more, a blend mode other than 1 to 3, more than 32767 textures.
std::vector<uint8_t> WriteEffectPatternFile(const EffectPatternFile& file);
