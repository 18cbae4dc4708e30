#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/design_file.h"

// A layout design file (.dat) from its pictures and objects, each object written with the
// payload of its type. Throws DataKitError for a picture name the game would refuse.
std::vector<uint8_t> EncodeDesignFile(const DesignFile& file);

// Object records of each kind.
DesignObjectRecord DesignSpriteRecord(uint32_t id, uint32_t picture, int32_t x, int32_t y, uint32_t flags = 0);
DesignObjectRecord DesignAnchorRecord(uint32_t id, int32_t x, int32_t y);
// A gauge of kind 0 (anchored right), 1 (bottom), 2 (left) or 3; its picture lies at the
// texture's top-left corner.
DesignObjectRecord DesignGageRecord(uint32_t id, uint32_t picture, int32_t kind, int32_t x, int32_t y,
                                    uint32_t flags = 0);
// A number whose right edge is x, from a digit sheet at the texture's top-left corner.
DesignObjectRecord DesignNumberRecord(uint32_t id, uint32_t picture, int32_t x, int32_t y, int32_t cellWidth,
                                      int32_t cellHeight, int32_t columns, int32_t digits);
// A sprite whose picture shows with its top-left corner at (x, y): the game draws a picture moved
// by its own place in the texture, so the object's position takes that back.
DesignObjectRecord DesignPlacedSpriteRecord(const DesignFile& file, uint32_t id, uint32_t picture, int32_t x,
                                            int32_t y);
