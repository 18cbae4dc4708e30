#include "engine/io/bitmap_file.h"

#include <cstring>
#include <vector>

#include "engine/io/byte_reader.h"
#include "engine/io/disk_formats.h"
#include "engine/io/file_reader.h"
#include "engine/io/image_data.h"
#include "engine/io/palette_data.h"

namespace {

// What the headers of a checked bitmap say.
struct BitmapView {
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bits = 0;
    bool topDown = false;
    const uint8_t* pixels = nullptr;  // the first row in the file
    size_t rowBytes = 0;
    uint32_t colors[kPaletteEntries] = {};  // colour table as 0x00RRGGBB, unused entries 0
};

// Mend: a bitmap whose headers, colour table or rows lie past the end of the file, whose sides are
// 0 or larger than the largest side, whose colour table claims more than 256 entries, or whose
// rows are compressed is refused rather than read: its rows would be read beyond the file or read
// as pixels that they are not. (Bit counts other than 8, 24 and 32 are not read either.) Without
// `withRows` (a palette is read from the colour table alone) the rows are neither read nor judged.
bool InspectBitmap(const uint8_t* bytes, size_t size, BitmapView& view, bool withRows) {
    ByteReader reader(bytes, size);
    disk::BitmapFileHeader file{};
    disk::BitmapInfoHeader info{};
    if (!reader.Read(file) || file.type != disk::kBitmapSignature || !reader.Read(info))
        return false;
    if (info.size < sizeof info || info.size > size - sizeof file)
        return false;
    if (info.bitCount != 8 && info.bitCount != 24 && info.bitCount != 32)
        return false;
    view.bits = info.bitCount;
    if (withRows) {
        if (info.compression == disk::kBitmapBitFields && info.bitCount == 32) {
            // Only the masks of the plain A8R8G8B8 layout: the words are then taken as they are.
            uint32_t masks[3] = {};
            if (!reader.Seek(sizeof file + sizeof info) || !reader.ReadBytes(masks, sizeof masks))
                return false;
            if (masks[0] != 0x00FF0000u || masks[1] != 0x0000FF00u || masks[2] != 0x000000FFu)
                return false;
        } else if (info.compression != disk::kBitmapRgb) {
            return false;
        }
        if (info.width <= 0 || info.width > disk::kMaxImageSide || info.height == 0 ||
            info.height < -disk::kMaxImageSide || info.height > disk::kMaxImageSide)
            return false;
        view.width = static_cast<uint32_t>(info.width);
        view.topDown = info.height < 0;
        view.height = static_cast<uint32_t>(view.topDown ? -info.height : info.height);
        view.rowBytes = (size_t{view.bits} * view.width + 31) / 32 * 4;
    }

    // The colour table follows the information header: at 54 behind the 40-byte header, further
    // on behind the longer header of a later version, whose first 40 bytes are the same. A table
    // the header counts shorter than 256 entries is read as that many, the rest black, rather
    // than taking the rows behind it as colours.
    if (view.bits == 8) {
        const uint32_t count = info.colorsUsed == 0 ? kPaletteEntries : info.colorsUsed;
        if (count > kPaletteEntries || !reader.Seek(sizeof file + info.size) ||
            !reader.ReadBytes(view.colors, size_t{count} * 4))
            return false;
        for (uint32_t& color : view.colors)
            color &= 0x00FFFFFFu;
    }
    if (!withRows)
        return true;
    if (file.dataOffset > size || view.rowBytes * view.height > size - file.dataOffset)
        return false;
    view.pixels = bytes + file.dataOffset;
    return true;
}

const uint8_t* FileRow(const BitmapView& view, uint32_t row) {
    const uint32_t fileRow = view.topDown ? row : view.height - 1 - row;
    return view.pixels + size_t{fileRow} * view.rowBytes;
}

uint16_t To16(uint32_t rgb) {
    const uint32_t r = (rgb >> 16) & 0xFFu;
    const uint32_t g = (rgb >> 8) & 0xFFu;
    const uint32_t b = rgb & 0xFFu;
    return static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
}

// The result depth for the depth asked of a file of `bits` bits; 0 when the pair is not read.
// Mend: 8 bits asked of a 24- or 32-bit file, 16 or 24 of a 32-bit file, and any depth other than
// 0, 8, 16, 24 and 32 are refused: there is no conversion for them, and the file's bytes taken as
// they are would make a garbled picture.
uint8_t ResultDepth(uint8_t asked, uint16_t bits) {
    if (asked == 0)
        return static_cast<uint8_t>(bits);
    if (asked == 32 && bits <= 24)
        return 24;
    switch (asked) {
    case 8:
        return bits == 8 ? 8 : 0;
    case 16:
    case 24:
        return bits == 8 || bits == 24 ? asked : 0;
    case 32:
        return bits == 32 ? 32 : 0;
    default:
        return 0;
    }
}

}  // namespace

bool ParseBitmap(const uint8_t* bytes, size_t size, ImageData& image) {
    BitmapView view;
    if (!InspectBitmap(bytes, size, view, true))
        return false;
    const uint8_t depth = ResultDepth(image.depth, view.bits);
    if (depth == 0)
        return false;
    const uint32_t pitch = (view.width + 3) & ~3u;

    // A palette of the result's pixel format, index 0 transparent.
    uint32_t palette[kPaletteEntries] = {};
    if (view.bits == 8 && depth != 8) {
        for (size_t i = 0; i < kPaletteEntries; ++i)
            palette[i] = depth == 16 ? uint32_t{To16(view.colors[i])} | 0x8000u : view.colors[i] | 0xFF000000u;
        palette[0] &= depth == 16 ? 0x7FFFu : 0x00FFFFFFu;
    }

    std::vector<uint8_t> pixels(RawImageBytes(depth, pitch, view.height));
    const size_t pixelBytes = depth == 8 ? 1 : depth == 16 ? 2 : 4;
    for (uint32_t y = 0; y < view.height; ++y) {
        const uint8_t* in = FileRow(view, y);
        uint8_t* out = pixels.data() + size_t{y} * pitch * pixelBytes;
        if (depth == 8) {
            std::memcpy(out, in, view.width);
        } else if (depth == 32) {
            std::memcpy(out, in, size_t{view.width} * 4);
        } else {
            for (uint32_t x = 0; x < view.width; ++x) {
                uint32_t value;
                if (view.bits == 8) {
                    value = palette[in[x]];
                } else {
                    const uint8_t* bgr = in + size_t{x} * 3;
                    const uint32_t rgb = uint32_t{bgr[2]} << 16 | uint32_t{bgr[1]} << 8 | bgr[0];
                    if (depth == 16)
                        value = To16(rgb) | (rgb != 0 ? 0x8000u : 0u);  // pure black is transparent
                    else
                        value = rgb | 0xFF000000u;
                }
                if (depth == 16) {
                    const auto word = static_cast<uint16_t>(value);
                    std::memcpy(out + size_t{x} * 2, &word, 2);
                } else {
                    std::memcpy(out + size_t{x} * 4, &value, 4);
                }
            }
        }
    }
    image.depth = depth;
    image.width = static_cast<int32_t>(view.width);
    image.height = static_cast<int32_t>(view.height);
    image.pitch = pitch;
    image.packedSize = 0;
    image.pixels = std::move(pixels);
    return true;
}

bool ReadBitmapFile(ImageData& image, const std::string& name) {
    std::vector<uint8_t> bytes;
    return ReadWholeFile(name, bytes) && ParseBitmap(bytes.data(), bytes.size(), image);
}

bool ParseBitmapPalette(const uint8_t* bytes, size_t size, PaletteData& palette, uint8_t depth) {
    if (depth != 16 && depth != 24 && depth != 32)
        return false;
    BitmapView view;
    if (!InspectBitmap(bytes, size, view, false) || view.bits != 8)
        return false;
    if (depth == 16) {
        std::vector<uint16_t> entries(kPaletteEntries);
        for (size_t i = 0; i < kPaletteEntries; ++i)
            entries[i] = static_cast<uint16_t>(To16(view.colors[i]) | 0x8000u);
        entries[0] &= 0x7FFFu;
        palette.entries16 = std::move(entries);
        palette.entries32.clear();
    } else {
        std::vector<uint32_t> entries(kPaletteEntries);
        for (size_t i = 0; i < kPaletteEntries; ++i)
            entries[i] = view.colors[i] | 0xFF000000u;
        entries[0] &= 0x00FFFFFFu;
        palette.entries32 = std::move(entries);
        palette.entries16.clear();
    }
    palette.depth = depth;
    return true;
}

bool ReadBitmapPalette(PaletteData& palette, const std::string& name, uint8_t depth) {
    std::vector<uint8_t> bytes;
    return ReadWholeFile(name, bytes) && ParseBitmapPalette(bytes.data(), bytes.size(), palette, depth);
}
