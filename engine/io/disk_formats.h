#pragma once

#include <bit>
#include <cstdint>

// On-disk records of the formats the engine reads and tools/datakit writes. All integers are
// little-endian; the records are copied byte for byte, so the host must be little-endian too.
static_assert(std::endian::native == std::endian::little, "the disk records are read as they lie in memory");

namespace disk {

#pragma pack(push, 1)

// Package archive: this header, the scrambled index, then the entries' data.
struct ArchiveHeader {
    uint16_t entryCount;
    uint32_t indexSize;
};
static_assert(sizeof(ArchiveHeader) == 6);

// One index record before its name: the name's length byte follows, then the name.
struct ArchiveIndexRecordHead {
    uint32_t offset;
    uint32_t size;
    uint8_t nameLength;
};
static_assert(sizeof(ArchiveIndexRecordHead) == 9);

// Converted picture (.cv2).
struct ConvertedImageHeader {
    uint8_t depth;
    int32_t width;
    int32_t height;
    int32_t pitch;
    uint32_t packedSize;
};
static_assert(sizeof(ConvertedImageHeader) == 17);

// The 18-byte WAVEFORMATEX of wave files and converted sounds (.cv3).
struct WaveFormatRecord {
    uint16_t formatTag;
    uint16_t channels;
    uint32_t samplesPerSec;
    uint32_t avgBytesPerSec;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
    uint16_t extraSize;
};
static_assert(sizeof(WaveFormatRecord) == 18);

// Windows bitmap file header ("BM").
struct BitmapFileHeader {
    uint16_t type;
    uint32_t fileSize;
    uint16_t reserved1;
    uint16_t reserved2;
    uint32_t dataOffset;
};
static_assert(sizeof(BitmapFileHeader) == 14);

// The 40-byte information header; later versions extend it, the first 40 bytes stay the same.
struct BitmapInfoHeader {
    uint32_t size;
    int32_t width;
    int32_t height;
    uint16_t planes;
    uint16_t bitCount;
    uint32_t compression;
    uint32_t imageSize;
    int32_t xPixelsPerMeter;
    int32_t yPixelsPerMeter;
    uint32_t colorsUsed;
    uint32_t colorsImportant;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

#pragma pack(pop)

inline constexpr uint16_t kBitmapSignature = 0x4D42;  // "BM"
inline constexpr uint32_t kBitmapRgb = 0;             // uncompressed
inline constexpr uint32_t kBitmapBitFields = 3;       // uncompressed with colour masks
inline constexpr uint16_t kWaveFormatPcm = 1;

// The largest picture side the readers accept: the largest texture the renderer makes.
inline constexpr int32_t kMaxImageSide = 8192;

}  // namespace disk
