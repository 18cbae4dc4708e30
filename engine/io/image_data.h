#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One picture in memory, as the readers deliver it and the texture loader consumes it.
struct ImageData {
    // Bits per pixel of the data: 8, 16, 24 or 32. 0 before loading a bitmap asks for the file's
    // own depth.
    uint8_t depth = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t pitch = 0;       // row length in pixels of raw data
    uint32_t packedSize = 0;  // bytes of run-length data; 0 when the pixels are raw
    // 256 A1R5G5B5 entries for 8-bit pictures (not owned); the texture loader points it at the
    // character palette before it converts the picture.
    const uint16_t* palette = nullptr;
    // Rows top to bottom: 8-bit palette indices, 16-bit A1R5G5B5 words, or A8R8G8B8 words for
    // depths 24 and 32; or the runs when packed.
    std::vector<uint8_t> pixels;
};

// Bytes of raw pixel data for a picture of that depth, pitch and height (0 for a bad depth).
uint64_t RawImageBytes(uint8_t depth, uint32_t pitch, uint32_t height);

// Decodes a converted picture (.cv2) held in memory. Every header field is checked against the
// data: false, with the record unchanged, when the depth, the sizes, the run counts or the
// amount of data do not make a whole picture. The palette pointer is kept.
bool ParseConvertedImage(const uint8_t* bytes, size_t size, ImageData& image);
// Reads a converted picture (.cv2) through CFileReaderHolder.
bool ReadConvertedImage(ImageData& image, const std::string& name);

// Writes the picture into locked texture memory whose rows are rowPitch bytes apart, converting
// it at `depth`, the picture depth the texture was made for: 8-bit and 16-bit pictures become
// A1R5G5B5 pixels, 24-bit and 32-bit pictures A8R8G8B8 pixels. Writes width x height pixels and
// nothing else. False, with nothing written, when the record's depth is not `depth`, an 8-bit
// picture has no palette, the rows do not fit the pitch or the pixel data do not make the picture.
bool CopyImageToTexture(const ImageData& image, uint8_t depth, void* destination, uint32_t rowPitch);
