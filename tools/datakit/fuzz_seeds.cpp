/*
 * Writes small starting inputs for fuzzing, with one subfolder per target under the given root.
 * Binary seeds are built by the kit's own encoders, so they follow the formats those produce,
 * while the text seeds are literal strings that mix ordinary lines with malformed ones.
 * WriteFuzzSeeds opens a SeedFolder for each target and adds to it; the folder's counter, the only
 * state kept between calls, names the files.
 */
#include "tools/datakit/fuzz_seeds.h"

#include <filesystem>
#include <string_view>

#include "tools/datakit/format/archive_writer.h"
#include "tools/datakit/format/canvas.h"
#include "tools/datakit/format/converted_text.h"
#include "tools/datakit/format/datakit_error.h"
#include "tools/datakit/format/palette_writer.h"
#include "tools/datakit/format/picture_writer.h"
#include "tools/datakit/format/sound_writer.h"

namespace {

class SeedFolder {
public:
    // The error_code overload does not throw on a filesystem failure, so the failure is reported
    // as a DataKitError naming the folder. A folder that already exists is no error.
    SeedFolder(const std::string& root, const std::string& target) : folder_(root + "/" + target) {
        std::error_code error;
        std::filesystem::create_directories(folder_, error);
        if (error)
            throw DataKitError("cannot create " + folder_);
    }
    // Names run from seed0 in call order, so inserting an Add in the middle renames the seeds
    // after it.
    void Add(const std::vector<uint8_t>& bytes) { WriteFileBytes(folder_ + "/seed" + std::to_string(count_++), bytes); }
    void Add(std::string_view text) { Add(std::vector<uint8_t>(text.begin(), text.end())); }

private:
    std::string folder_;
    int count_ = 0;
};

// Indexed pictures hold the values 0, 7 and 255; colour pictures hold pixels whose top byte is FF,
// 80 and 00. At 5 x 3 the rectangle is 2 x 1 at (1, 1) and the corner is (4, 2). At 2 x 2 both
// fall on pixel (1, 1), and the corner is set last.
Picture SmallPicture(int32_t width, int32_t height, bool indices) {
    Canvas canvas(width, height, indices ? 0u : 0xFF204060u);
    canvas.FillRect(1, 1, width / 2, height / 2, indices ? 7u : 0x80FF8000u);
    canvas.Set(width - 1, height - 1, indices ? 255u : 0u);
    return canvas.GetPicture();
}

}  // namespace

void WriteFuzzSeeds(const std::string& folder) {
    SeedFolder archives(folder, "archive_index");
    archives.Add(BuildArchive({}));
    archives.Add(BuildArchive({{"data/se/000.cv3", {1, 2, 3}}, {"data/csv/background/sky.cv1", {4, 5}}}));
    // Covers an entry with no bytes, and a name with capitals and a backslash.
    archives.Add(BuildArchive({{"a", {}}, {"DATA\\x.pal", std::vector<uint8_t>(40, 9)}}));

    SeedFolder images(folder, "converted_image");
    // Four depths with both values of the last argument give eight seeds. Only depth 8 takes
    // palette indices as pixels.
    for (const uint8_t depth : {8, 16, 24, 32}) {
        const Picture picture = SmallPicture(5, 3, depth == 8);
        images.Add(EncodeConvertedImage(picture, depth, false));
        images.Add(EncodeConvertedImage(picture, depth, true));
    }

    SeedFolder sounds(folder, "converted_sound");
    sounds.Add(EncodeConvertedSound(MakePcmFormat(1, 22050, 16), MakeTone(22050, 440.0, 5, 0.5)));
    // In unsigned 8-bit PCM 128 is the midpoint, so this is silence: 16 bytes make 8 stereo
    // frames.
    sounds.Add(EncodeConvertedSound(MakePcmFormat(2, 8000, 8), std::vector<uint8_t>(16, 128)));

    SeedFolder palettes(folder, "palette_file");
    palettes.Add(EncodePaletteFile(16, {0xFF000000u, 0xFFFF0000u, 0xFF00FF00u}));
    palettes.Add(EncodePaletteFile(32, {0xFF000000u, 0xFF0000FFu}));

    SeedFolder bitmaps(folder, "bitmap");
    // Bitmap rows are padded to four bytes, so a width of 3 needs padding at 8 bits (3 to 4) and
    // 24 bits (9 to 12), while 32 bits needs none.
    bitmaps.Add(EncodeBitmap(SmallPicture(3, 2, true), 8, {0xFF000000u, 0xFFFFFFFFu, 0xFF808080u}));
    bitmaps.Add(EncodeBitmap(SmallPicture(3, 2, false), 24));
    bitmaps.Add(EncodeBitmap(SmallPicture(2, 2, false), 32));

    SeedFolder waves(folder, "wave");
    waves.Add(EncodeWave(MakePcmFormat(1, 22050, 16), MakeTone(22050, 880.0, 4, 0.5)));
    waves.Add(EncodeWave(MakePcmFormat(2, 11025, 8), std::vector<uint8_t>(8, 128)));

    // Whole archives with an entry of each packaged kind, for the mount path and the loaders.
    SeedFolder mounted(folder, "archive_mount");
    mounted.Add(BuildArchive({
        {"data/scene/title/00_back.cv2", EncodeConvertedImage(SmallPicture(4, 3, false), 32, false)},
        {"data/se/000.cv3", EncodeConvertedSound(MakePcmFormat(1, 22050, 16), MakeTone(22050, 440.0, 5, 0.5))},
        {"data/character/vantor/palette000.pal", EncodePaletteFile(16, {0xFF000000u, 0xFFFF0000u})},
        {"data/csv/vantor/deck.cv1", EncodeCsvTable("1,2,3\n")},
        {"data/csv/vantor/story.cv0", EncodeConvertedText("stage\n")},
    }));
    mounted.Add(BuildArchive({{"data/p8.cv2", EncodeConvertedImage(SmallPicture(3, 2, true), 8, true)}}));

    SeedFolder tables(folder, "csv");
    tables.Add("1,2,3\n4,five,6\n");
    // Mixes CRLF line ends, a quoted line break and comma, a number with a trailing letter, spaces
    // around a value and an empty last cell.
    tables.Add("# comment\r\n\"a\nb\",\"c,d\"\r\n-12x, 7 ,\n");
    tables.Add("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,21\n");

    // The connect menu's address texts: address list files (one address a line) and clipboard
    // texts with an address somewhere inside.
    SeedFolder addresses(folder, "connect_address");
    addresses.Add("192.168.0.10:10800\r\nexample.org:7500\r\n\r\n10.0.0.1\n");
    // Tries the edges of the port range and values past them, an octet of 256, a missing host and
    // a surplus field.
    addresses.Add("127.0.0.1:1\n255.255.255.255:65535\n256.1.1.1:10800\n1.2.3.4:0\n:10800\nhost:99999:extra\n");
    addresses.Add("Join me at 203.0.113.7:10800 tonight (or 203.0.113.8:10801)");
    addresses.Add("1.2.3:4 1.2.3.4.5:6 999.1.1.1:123456 12.34.56.78:9");
    std::string longList;
    // Twenty lines with ports 10800 to 10819, for a list longer than the handwritten ones.
    for (int line = 0; line < 20; ++line)
        longList += "10.0.0." + std::to_string(line) + ":" + std::to_string(10800 + line) + "\n";
    addresses.Add(longList);
}
