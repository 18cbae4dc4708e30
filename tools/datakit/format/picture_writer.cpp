/*
 * Encodes pictures in two forms: the converted format, raw or run-length packed, and plain Windows
 * bitmaps. Both encoders first call CheckPicture, and their pixel loops rely on it for indexing.
 * For converted pictures StoredValue reduces a pixel to its depth and AppendValue writes it in
 * that depth's width; the data is built before the header, which needs its size. Bitmaps compute
 * their sizes up front and append rows from the bottom.
 */
#include "tools/datakit/format/picture_writer.h"

#include <cstring>

#include "engine/io/disk_formats.h"
#include "tools/datakit/format/byte_writer.h"
#include "tools/datakit/format/datakit_error.h"

namespace {

// The stored value of one pixel at a depth.
uint32_t StoredValue(uint32_t pixel, uint8_t depth) {
    // Depths 24 and 32 both keep four bytes a pixel; they differ in that 24 forces the alpha to
    // opaque.
    switch (depth) {
    case 8:
        return pixel & 0xFFu;
    case 16:
        return ToA1R5G5B5(pixel);
    case 24:
        return pixel | 0xFF000000u;
    default:
        return pixel;
    }
}

void AppendValue(std::vector<uint8_t>& out, uint32_t value, uint8_t depth) {
    if (depth == 8)
        out.push_back(static_cast<uint8_t>(value));
    else if (depth == 16)
        AppendBytes(out, static_cast<uint16_t>(value));
    else
        AppendBytes(out, value);
}

void CheckPicture(const Picture& picture) {
    // The sides are tested before the product, so negative values never reach the conversion to
    // size_t.
    if (picture.width <= 0 || picture.height <= 0 || picture.width > disk::kMaxImageSide ||
        picture.height > disk::kMaxImageSide ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
        throw DataKitError("picture size does not match its pixels");
}

}  // namespace

uint16_t ToA1R5G5B5(uint32_t argb) {
    const uint32_t r = (argb >> 16) & 0xFFu;
    const uint32_t g = (argb >> 8) & 0xFFu;
    const uint32_t b = argb & 0xFFu;
    const uint32_t alpha = (argb >> 24) >= 0x80u ? 0x8000u : 0u;
    // Each channel keeps its top five bits: 0xFF804020 gives 0x8000 | 16 << 10 | 8 << 5 | 4, which
    // is 0xC104.
    return static_cast<uint16_t>(alpha | (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
}

std::vector<uint8_t> EncodeConvertedImage(const Picture& picture, uint8_t depth, bool packed, int32_t pitch) {
    CheckPicture(picture);
    if (depth != 8 && depth != 16 && depth != 24 && depth != 32)
        throw DataKitError("converted pictures have depth 8, 16, 24 or 32");
    // Width 5 becomes 8, and width 8 stays 8.
    if (pitch == 0)
        pitch = (picture.width + 3) & ~3;
    // Runs after the rounding, so a default pitch that goes past the largest side is refused as
    // well.
    if (pitch < picture.width || pitch > disk::kMaxImageSide)
        throw DataKitError("picture pitch is smaller than its width");

    std::vector<uint8_t> data;
    if (packed) {
        // Runs continue across row ends; a count is limited by the width of its field.
        const uint32_t maxCount = depth == 8 ? 0xFFu : depth == 16 ? 0xFFFFu : 0xFFFFFFFFu;
        size_t i = 0;
        while (i < picture.pixels.size()) {
            const uint32_t value = StoredValue(picture.pixels[i], depth);
            uint32_t count = 1;
            // Stored values are compared, not source pixels, so at depth 16 neighbours that differ
            // only in dropped bits share a run. The bounds test must come first, as it guards the
            // pixel access.
            while (i + count < picture.pixels.size() && count < maxCount &&
                   StoredValue(picture.pixels[i + count], depth) == value)
                ++count;
            // The count takes the same width as the value, which is why its limit depends on the
            // depth.
            AppendValue(data, count, depth);
            AppendValue(data, value, depth);
            i += count;
        }
    } else {
        for (int32_t y = 0; y < picture.height; ++y) {
            for (int32_t x = 0; x < pitch; ++x) {
                // Padding goes through StoredValue too, so at depth 24 it is stored as opaque
                // black, not as zero.
                const uint32_t pixel = x < picture.width ? picture.pixels[static_cast<size_t>(y) * picture.width + x] : 0;
                AppendValue(data, StoredValue(pixel, depth), depth);
            }
        }
    }
    std::vector<uint8_t> file;
    // A packed size of 0 stands for raw rows. Packed data cannot be empty, since a checked picture
    // has at least one pixel.
    const disk::ConvertedImageHeader header{depth, picture.width, picture.height, pitch,
                                            packed ? static_cast<uint32_t>(data.size()) : 0u};
    AppendBytes(file, header);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

std::vector<uint8_t> EncodeBitmap(const Picture& picture, uint16_t bits, const std::vector<uint32_t>& colorTable) {
    CheckPicture(picture);
    if (bits != 8 && bits != 24 && bits != 32)
        throw DataKitError("plain bitmaps are written with 8, 24 or 32 bits");
    if (bits == 8 && (colorTable.empty() || colorTable.size() > 256))
        throw DataKitError("an 8-bit bitmap needs a colour table of 1 to 256 entries");
    const uint32_t tableBytes = bits == 8 ? static_cast<uint32_t>(colorTable.size()) * 4 : 0;
    // Rounds the row up to whole 32-bit units: 5 pixels of 24 bits are 15 bytes and take 16.
    const size_t rowBytes = (size_t{bits} * picture.width + 31) / 32 * 4;
    // Pixels start after both headers and the colour table, so the table size has to be known
    // here.
    const uint32_t dataOffset = sizeof(disk::BitmapFileHeader) + sizeof(disk::BitmapInfoHeader) + tableBytes;
    const auto imageBytes = static_cast<uint32_t>(rowBytes * picture.height);

    std::vector<uint8_t> file;
    AppendBytes(file, disk::BitmapFileHeader{disk::kBitmapSignature, dataOffset + imageBytes, 0, 0, dataOffset});
    disk::BitmapInfoHeader info{};
    info.size = sizeof info;
    info.width = picture.width;
    info.height = picture.height;
    info.planes = 1;
    info.bitCount = bits;
    info.compression = disk::kBitmapRgb;
    info.imageSize = imageBytes;
    info.colorsUsed = bits == 8 ? static_cast<uint32_t>(colorTable.size()) : 0;
    AppendBytes(file, info);
    if (bits == 8) {
        // The fourth byte of a bitmap's colour table entry is reserved, so the alpha is cleared.
        for (uint32_t color : colorTable)
            AppendBytes(file, color & 0x00FFFFFFu);
    }
    // A positive height in the header means bottom-up rows, so the last row is written first.
    for (int32_t y = picture.height - 1; y >= 0; --y) {
        const size_t rowStart = file.size();
        for (int32_t x = 0; x < picture.width; ++x) {
            const uint32_t pixel = picture.pixels[static_cast<size_t>(y) * picture.width + x];
            if (bits == 8) {
                file.push_back(static_cast<uint8_t>(pixel));
            } else {
                // Bitmaps store blue, green, red, which is the A8R8G8B8 value from its low byte
                // up.
                file.push_back(static_cast<uint8_t>(pixel));
                file.push_back(static_cast<uint8_t>(pixel >> 8));
                file.push_back(static_cast<uint8_t>(pixel >> 16));
                if (bits == 32)
                    file.push_back(static_cast<uint8_t>(pixel >> 24));
            }
        }
        // Fills the row with zeros up to its padded length; rowStart is needed because the file
        // already holds headers and earlier rows.
        file.resize(rowStart + rowBytes, 0);
    }
    return file;
}
