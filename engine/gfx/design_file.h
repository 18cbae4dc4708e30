#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The layout design file (".dat"): pictures (a name relative to the design's folder and a
// rectangle inside that texture) and objects in drawing order. Little-endian, read in sequence.

enum DesignObjectType : uint8_t {
    kDesignSprite = 0,
    kDesignAnchor = 1,
    kDesignGageFirst = 2,  // gauge kinds 0..3 are types 2..5
    kDesignGageLast = 5,
    kDesignNumber = 6,  // types above 6 carry no payload and make no object
};

// Names are read into 260-character buffers: a name of 260 bytes or more is malformed.
constexpr uint32_t kDesignNameLimit = 260;

struct DesignPicture {
    std::string name;
    int32_t x = 0, y = 0, width = 0, height = 0;
};

struct DesignObjectRecord {
    uint32_t id = 0;
    uint8_t type = kDesignSprite;
    uint32_t picture = 0;  // sprites, gauges and numbers
    int32_t x = 0, y = 0;
    uint32_t flags = 0;  // sprites and gauges; bit 0 mirrors horizontally
    // Numbers only.
    int32_t cellWidth = 0, cellHeight = 0, columns = 0, spacing = 0, digits = 0, decimals = 0;

    bool HasPicture() const { return type == kDesignSprite || (type >= kDesignGageFirst && type <= kDesignNumber); }
};

struct DesignFile {
    uint32_t firstWord = 0;  // read and ignored
    std::vector<DesignPicture> pictures;
    std::vector<DesignObjectRecord> objects;
};

// Reads a design file. A malformed file (a count beyond the data, a name of 260 bytes or more, a
// picture index beyond the pictures) gives false with the reason in `error`; `file` then holds
// the pictures and objects read whole before the fault, none after it.
bool ParseDesignFile(const uint8_t* bytes, size_t size, DesignFile& file, std::string* error);
