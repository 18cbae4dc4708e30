#include "engine/io/image_data.h"

#include <cstring>

#include "engine/io/byte_reader.h"
#include "engine/io/disk_formats.h"
#include "engine/io/file_reader.h"

namespace {

bool IsPictureDepth(uint8_t depth) { return depth == 8 || depth == 16 || depth == 24 || depth == 32; }

// Bytes of one (count, value) run: byte pairs at depth 8, 16-bit words at 16, 32-bit words above.
size_t RunBytes(uint8_t depth) { return depth == 8 ? 2 : depth == 16 ? 4 : 8; }

struct Run {
    uint32_t count;
    uint32_t value;
};

Run ReadRun(const uint8_t* at, uint8_t depth) {
    if (depth == 8)
        return {at[0], at[1]};
    if (depth == 16) {
        uint16_t count;
        uint16_t value;
        std::memcpy(&count, at, 2);
        std::memcpy(&value, at + 2, 2);
        return {count, value};
    }
    Run run;
    std::memcpy(&run.count, at, 4);
    std::memcpy(&run.value, at + 4, 4);
    return run;
}

// True when the runs are all at least 1 long and cover exactly the picture's pixels.
bool RunsCoverPicture(const uint8_t* runs, size_t bytes, uint8_t depth, uint64_t pixels) {
    const size_t runBytes = RunBytes(depth);
    if (bytes == 0 || bytes % runBytes != 0)
        return false;
    uint64_t covered = 0;
    for (size_t at = 0; at < bytes; at += runBytes) {
        const Run run = ReadRun(runs + at, depth);
        if (run.count == 0)
            return false;
        covered += run.count;
    }
    return covered == pixels;
}

void Store16(uint8_t* at, uint16_t value) { std::memcpy(at, &value, 2); }
void Store32(uint8_t* at, uint32_t value) { std::memcpy(at, &value, 4); }

}  // namespace

uint64_t RawImageBytes(uint8_t depth, uint32_t pitch, uint32_t height) {
    const uint64_t pixels = uint64_t{pitch} * height;
    switch (depth) {
    case 8:
        return pixels;
    case 16:
        return pixels * 2;
    case 24:
    case 32:
        return pixels * 4;
    default:
        return 0;
    }
}

// Mend: a header whose depth or sides cannot make a picture, whose data run past the end of the
// file, or whose runs do not cover exactly its pixels is refused rather than taken: the texture
// copy would read or write beyond its buffers (and sides of up to the largest side only, so that
// a few damaged bytes cannot ask for gigabytes).
bool ParseConvertedImage(const uint8_t* bytes, size_t size, ImageData& image) {
    ByteReader reader(bytes, size);
    disk::ConvertedImageHeader header{};
    if (!reader.Read(header) || !IsPictureDepth(header.depth))
        return false;
    if (header.width <= 0 || header.height <= 0 || header.width > disk::kMaxImageSide ||
        header.height > disk::kMaxImageSide)
        return false;
    // Runs fill the picture width pixels a row: only raw rows are laid out by the pitch.
    if (header.packedSize == 0 && (header.pitch < header.width || header.pitch > disk::kMaxImageSide))
        return false;
    const auto width = static_cast<uint32_t>(header.width);
    const auto height = static_cast<uint32_t>(header.height);
    const auto pitch = static_cast<uint32_t>(header.pitch);
    const uint64_t dataBytes = header.packedSize != 0 ? header.packedSize : RawImageBytes(header.depth, pitch, height);
    if (dataBytes > reader.Remaining())
        return false;
    if (header.packedSize != 0 &&
        !RunsCoverPicture(reader.Current(), header.packedSize, header.depth, uint64_t{width} * height))
        return false;
    image.depth = header.depth;
    image.width = header.width;
    image.height = header.height;
    image.pitch = pitch;
    image.packedSize = header.packedSize;
    image.pixels.assign(reader.Current(), reader.Current() + dataBytes);
    return true;
}

bool ReadConvertedImage(ImageData& image, const std::string& name) {
    std::vector<uint8_t> bytes;
    return ReadWholeFile(name, bytes) && ParseConvertedImage(bytes.data(), bytes.size(), image);
}

bool CopyImageToTexture(const ImageData& image, uint8_t depth, void* destination, uint32_t rowPitch) {
    // Mend: what cannot be written safely is refused, with nothing written: a depth other than the
    // record's own (its pixels would be read at another size), an 8-bit picture without a palette,
    // rows wider than the destination's pitch, and pixel data or runs that do not make the whole
    // picture (each would read or write past the end of its buffer).
    if (depth != image.depth || !IsPictureDepth(depth) || destination == nullptr || image.width <= 0 ||
        image.height <= 0)
        return false;
    if (depth == 8 && image.palette == nullptr)
        return false;
    const auto width = static_cast<uint32_t>(image.width);
    const auto height = static_cast<uint32_t>(image.height);
    const uint32_t outBytes = depth <= 16 ? 2 : 4;
    rowPitch -= rowPitch % outBytes;
    if (rowPitch < uint64_t{width} * outBytes)
        return false;
    auto* out = static_cast<uint8_t*>(destination);
    const uint8_t* source = image.pixels.data();

    if (image.packedSize != 0) {
        if (image.packedSize > image.pixels.size() ||
            !RunsCoverPicture(source, image.packedSize, depth, uint64_t{width} * height))
            return false;
        const size_t runBytes = RunBytes(depth);
        size_t at = 0;
        Run run = ReadRun(source, depth);
        for (uint32_t y = 0; y < height; ++y) {
            uint8_t* row = out + size_t{y} * rowPitch;
            for (uint32_t x = 0; x < width; ++x) {
                if (run.count == 0) {
                    at += runBytes;
                    run = ReadRun(source + at, depth);
                }
                --run.count;
                if (depth == 8)
                    Store16(row + size_t{x} * 2, image.palette[run.value & 0xFFu]);
                else if (depth == 16)
                    Store16(row + size_t{x} * 2, static_cast<uint16_t>(run.value));
                else
                    Store32(row + size_t{x} * 4, run.value);
            }
        }
        return true;
    }

    const uint32_t pitch = image.pitch;
    if (pitch < width || image.pixels.size() < RawImageBytes(depth, pitch, height))
        return false;
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* row = out + size_t{y} * rowPitch;
        if (depth == 8) {
            const uint8_t* indices = source + size_t{y} * pitch;
            for (uint32_t x = 0; x < width; ++x)
                Store16(row + size_t{x} * 2, image.palette[indices[x]]);
        } else if (depth == 16) {
            // Mend: every pixel of the row is copied and source rows advance by the whole pitch.
            // Copied as pairs, with the pitch rounded down to even, a picture of odd width would
            // leave its last column as whatever the texture memory held, and one of odd pitch
            // would read each row one more pixel early than the last, shearing the picture.
            std::memcpy(row, source + size_t{y} * pitch * 2, size_t{width} * 2);
        } else {
            std::memcpy(row, source + size_t{y} * pitch * 4, size_t{width} * 4);
        }
    }
    return true;
}
