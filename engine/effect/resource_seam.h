#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/handle_manager.h"

// The file and texture services the effect patterns use. They forward to the engine's file
// reader and texture manager.

// Reads a data file whole; false when it cannot be opened or read.
bool ReadPatternBytes(const std::string& path, std::vector<uint8_t>& bytes);
// A texture made from a picture file; 0 when it cannot be made.
ManagedHandle CreatePatternTexture(const std::string& path);
void ReleasePatternTexture(ManagedHandle texture);
