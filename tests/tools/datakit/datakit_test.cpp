// The data set the build writes, and the data kit's own checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/app/data_archives.h"
#include "engine/io/csv_reader.h"
#include "engine/io/file_reader.h"
#include "engine/io/image_data.h"
#include "engine/io/package_registry.h"
#include "engine/io/palette_data.h"
#include "engine/io/resource_loaders.h"
#include "engine/io/wave_data.h"
#include "engine/sound/ogg_decoder.h"
#include "game/match_settings.h"
#include "support/build_paths.h"
#include "tools/datakit/format/archive_writer.h"
#include "tools/datakit/format/converted_text.h"
#include "tools/datakit/format/datakit_error.h"

namespace {

// Ends in a slash, so that an archive's name is simply appended.
const std::string kDataFolder = test_paths::BinaryDir() + "/bin/";
// The program's own archives, and the sibling program's in the order the program mounts them.
const std::vector<std::string> kOwnArchives = {"varnoa.dat", "varnob.dat", "varnoc.dat"};
const std::vector<std::string> kSiblingArchives = {"belto/beltob.dat", "belto/beltoa.dat"};

// Each test starts with an empty registry and packaged reading switched on, but with nothing
// mounted. A test either reads the archives' indexes directly or mounts the set it needs, so both
// the full and the short data set can be tried.
class DataSet : public ::testing::Test {
protected:
    void SetUp() override {
        PackageRegistry::Instance().Clear();
        UsePackagedData = true;
    }
    // The registry is shared by the whole process, so mounts left behind would reach the next
    // test.
    void TearDown() override { PackageRegistry::Instance().Clear(); }

    // The names of the archives' entries, which must also open.
    static std::set<std::string> NamesIn(const std::vector<std::string>& archives) {
        std::set<std::string> names;
        for (const std::string& archive : archives) {
            std::vector<ArchiveIndexRecord> records;
            EXPECT_TRUE(ReadArchiveIndex(kDataFolder + archive, records)) << archive;
            // The set folds a name found in several archives into one, so the result tells whether
            // a name exists, not how often or where.
            for (const ArchiveIndexRecord& record : records)
                names.insert(record.name);
        }
        return names;
    }
    static std::set<std::string> AllNames() {
        std::set<std::string> names = NamesIn(kOwnArchives);
        names.merge(NamesIn(kSiblingArchives));
        return names;
    }

    // The sibling set (unless left out), then the own archives, as the program mounts them.
    static void Mount(bool withSibling) {
        if (withSibling) {
            for (const std::string& archive : kSiblingArchives) {
                // A failed ASSERT returns from Mount only; the calling test carries on with what
                // is mounted so far.
                ASSERT_TRUE(MountPackage(kDataFolder + archive)) << archive;
            }
        }
        for (const std::string& archive : kOwnArchives) {
            ASSERT_TRUE(MountPackage(kDataFolder + archive)) << archive;
        }
    }
    static void MountAll() { Mount(true); }

    // The paths of a music-room table's rows.
    static std::vector<std::string> MusicTableTracks(const std::string& table) {
        CCsvReader reader;
        // EXPECT and not ASSERT, because ASSERT's plain return does not compile in a function that
        // returns a value.
        EXPECT_TRUE(reader.Load(table)) << table;
        std::vector<std::string> tracks;
        for (const auto& row : reader.Rows())
            if (!row.empty())
                tracks.push_back(row.front());
        return tracks;
    }
};

}  // namespace

// Looks the names up in the indexes alone, with nothing mounted, so the list gives them as stored,
// with the converted extensions such as .cv2 and .cv3.
TEST_F(DataSet, HoldsWhatTheProgramOpensUpToTheTitle) {
    const std::set<std::string> names = AllNames();
    std::vector<std::string> required = {"data/se/000.cv3",
                                         "data/number/0000.cv2",
                                         "data/scene/logo/0000.cv2",
                                         "data/menu/door_l.cv2",
                                         "data/menu/door_r.cv2",
                                         "data/scene/logo/plenk.cv2",
                                         "data/scene/logo/gear.cv2",
                                         "data/character/common/palette000.pal",
                                         "data/csv/background/sky.cv1",
                                         "data/scene/title/2_menu_moji1.cv2",
                                         "data/scene/title/2_menu_moji2.cv2",
                                         "data/scene/title/2_menu_gear.cv2"};
    // Gives 11_back.cv2 to 15_back.cv2.
    for (int number = 11; number <= 15; ++number)
        required.push_back("data/scene/title/" + std::to_string(number) + "_back.cv2");
    // The number is padded to two digits: weather 7 becomes data/weather/07.cv2, and the last is
    // 21.
    for (int weather = 0; weather < 22; ++weather) {
        char name[32];
        std::snprintf(name, sizeof name, "data/weather/%02d.cv2", weather);
        required.push_back(name);
    }
    for (const std::string& name : required)
        EXPECT_TRUE(names.count(name)) << name;
}

// Takes the names from the indexes, then loads each through the reader its extension calls for.
// Entries of other kinds, such as .ogg tracks, match no branch and are passed over here.
TEST_F(DataSet, EveryEntryLoadsThroughItsReader) {
    const std::set<std::string> names = AllNames();
    MountAll();
    int pictures = 0;
    for (const std::string& name : names) {
        const std::string extension = name.substr(name.size() - 4);
        // The loaders are asked for the source name, so the entry data/scene/logo/0000.cv2 is
        // loaded as data/scene/logo/0000.bmp.
        const std::string source = name.substr(0, name.size() - 4);
        if (extension == ".cv2") {
            ImageData image;
            ASSERT_TRUE(LoadImageResource(image, source + ".bmp")) << name;
            // The select screen's stands are drawn in a palette of their fighter's, all eight of
            // which the data set holds; every other picture needs none.
            const std::string standFolder = "data/scene/select/character/";
            // Declared outside the branch below because image.palette points into it until
            // CopyImageToTexture has run.
            std::vector<uint16_t> standPalette;
            if (name.starts_with(standFolder) && name.ends_with("/stand.cv2")) {
                EXPECT_EQ(image.depth, 8) << name;
                // The 10 is the length of "/stand.cv2". For
                // data/scene/select/character/vantor/stand.cv2, 44 characters less the folder's 28
                // and these 10 leaves the 6 of "vantor".
                const std::string fighter = name.substr(standFolder.size(), name.size() - standFolder.size() - 10);
                for (int palette = 0; palette < kPaletteCount; ++palette) {
                    char paletteName[96];
                    std::snprintf(paletteName, sizeof paletteName, "data/character/%s/palette%03d.bmp", fighter.c_str(),
                                  palette);
                    PaletteData data;
                    EXPECT_TRUE(LoadPaletteResource(paletteName, data, 16)) << paletteName;
                    // Every palette must load, but the copy needs just one, so the last one with
                    // all 256 entries is kept.
                    if (data.entries16.size() == 256)
                        standPalette = data.entries16;
                }
                if (image.depth == 8 && standPalette.size() == 256)
                    image.palette = standPalette.data();
            } else {
                EXPECT_NE(image.depth, 8) << name << ": system pictures need no palette";
            }
            // One 32-bit value for each pixel, hence a row pitch of four times the width in bytes.
            std::vector<uint32_t> texture(size_t(image.width) * size_t(image.height));
            EXPECT_TRUE(CopyImageToTexture(image, image.depth, texture.data(), uint32_t(image.width) * 4)) << name;
            ++pictures;
        } else if (extension == ".cv3") {
            WaveData sound;
            EXPECT_TRUE(LoadSoundResource(sound, source + ".wav")) << name;
        } else if (extension == ".pal") {
            PaletteData palette;
            EXPECT_TRUE(LoadPaletteResource(source + ".bmp", palette, 16)) << name;
        } else if (extension == ".cv1") {
            CCsvReader table;
            EXPECT_TRUE(table.Load(source + ".csv")) << name;
        }
    }
    // A lower bound, so that the test cannot pass on a data set in which the loop met few pictures
    // or none.
    EXPECT_GE(pictures, 33);
}

// Reads the cells strictly in order: the stage, then 22 pictures, then one more read that must
// find nothing. A missing or extra cell therefore shows up in its own row.
TEST_F(DataSet, TheSkyTableHasARowOfTwentyTwoPicturesPerStage) {
    MountAll();
    CCsvReader table;
    ASSERT_TRUE(table.Load("data/csv/background/sky.csv"));
    ASSERT_GE(table.RowCount(), 1u);
    // The first row is read before NextRow is called, which is why the table must have at least
    // one row.
    do {
        const int32_t stage = table.NextInt();
        for (int weather = 0; weather < 22; ++weather) {
            // -1 is accepted besides the pictures 0 to 21.
            const int32_t picture = table.NextInt();
            EXPECT_TRUE(picture >= -1 && picture < 22) << "stage " << stage << " weather " << weather;
        }
        EXPECT_EQ(table.NextString(), "") << "stage " << stage << " has extra cells";
    } while (table.NextRow());
}

TEST_F(DataSet, TheKitListsAnArchivesEntries) {
    const std::string command =
        test_paths::BinaryDir() + "/tools/datakit/datakit --list " + kDataFolder + "varnoa.dat";
    // The pipe carries only the tool's standard output; its error output goes to the test's own.
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    // A line longer than 255 characters arrives in pieces, which the appending joins again.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    // pclose waits for the tool and returns its wait status, which is 0 only for a normal exit
    // with code 0.
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_NE(output.find("data/scene/logo/0000.cv2"), std::string::npos) << output;

    // An archive that does not exist must give a failing exit status; the redirection keeps the
    // expected message out of the test's output.
    const std::string missing =
        test_paths::BinaryDir() + "/tools/datakit/datakit --list /nonexistent.dat 2>/dev/null";
    EXPECT_NE(std::system(missing.c_str()), 0);
}

// Started in its folder, the program finds the sibling data set through "configexzq.ini" and
// mounts it: the full roster, stage and music tables apply.
TEST_F(DataSet, TheProgramMountsTheSiblingSetThatTheIniBesideItNames) {
    // The working folder belongs to the whole process and must be put back at the end. The checks
    // in between are EXPECTs, so a failed one still reaches that line.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(kDataFolder);
    EXPECT_TRUE(MountSiblingArchives());
    EXPECT_TRUE(MountOwnArchives().empty());
    // Two sibling archives and three of its own.
    EXPECT_EQ(PackageRegistry::Instance().MountedCount(), 5u);
    // The archives are opened by the paths they were mounted with, in the program's folder.
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile("data/bgm/st02.ogg", bytes)) << "a track only the sibling set carries";
    std::filesystem::current_path(previous);
}

// Each music-room table lists only tracks that its data set holds: the shorter table those of
// the own archives, the full one those of both sets. The tracks only the full table lists come
// with the sibling set.
TEST_F(DataSet, EachMusicTableListsOnlyTracksOfItsDataSet) {
    // Both tables are read with only the own archives mounted, so the full table must be there
    // too.
    Mount(false);
    const std::vector<std::string> shortTable = MusicTableTracks("data/csv/system/music_limit.csv");
    const std::vector<std::string> fullTable = MusicTableTracks("data/csv/system/music.csv");
    // Without these two checks an empty table would let the loops below pass without testing
    // anything.
    ASSERT_FALSE(shortTable.empty());
    ASSERT_GT(fullTable.size(), shortTable.size());
    const std::set<std::string> own = NamesIn(kOwnArchives);
    const std::set<std::string> sibling = NamesIn(kSiblingArchives);
    for (const std::string& track : shortTable)
        EXPECT_TRUE(own.count(track)) << track << " is listed without the sibling set but not in the own archives";
    // A track missing from the shorter table must be in the sibling set and not in the own
    // archives; a track in both tables must be in the own archives.
    for (const std::string& track : fullTable) {
        if (std::find(shortTable.begin(), shortTable.end(), track) == shortTable.end())
            EXPECT_TRUE(sibling.count(track) && !own.count(track)) << track << " is not the sibling set's";
        else
            EXPECT_TRUE(own.count(track)) << track;
    }
    // The own archives are still mounted from above; without clearing, they would stand ahead of
    // the sibling set and be mounted twice.
    PackageRegistry::Instance().Clear();
    MountAll();
    // Being in an index is not enough: each track must also open as Ogg.
    for (const std::string& track : fullTable) {
        COggDecoder decoder;
        EXPECT_TRUE(decoder.Open(track)) << track;
    }
}

// Accepted text comes back unchanged but for a missing last line feed. A # is fine at the start of
// a row, even indented, but throws after cells, as does a quote that is never closed.
TEST(DataKitChecks, TablesTheGameWouldMisreadAreRejected) {
    EXPECT_EQ(CheckedCsvText("1,2"), "1,2\n") << "the last row gets its line feed";
    EXPECT_EQ(CheckedCsvText("# heading\n1,2\n"), "# heading\n1,2\n");
    EXPECT_EQ(CheckedCsvText("  # indented heading\n"), "  # indented heading\n");
    EXPECT_THROW(CheckedCsvText("1,2 # note\n3\n"), DataKitError);
    EXPECT_THROW(CheckedCsvText("\"open\n"), DataKitError);
    EXPECT_EQ(CheckedCsvText("\"a\nb\",c\n"), "\"a\nb\",c\n") << "a quoted line feed is no line end";
}

// Tests both ends of the allowed length: an empty name and one of 256 characters throw, one of 255
// is still taken.
TEST(DataKitChecks, ArchivesRefuseNamesTheIndexCannotHold) {
    EXPECT_THROW(BuildArchive({{"", {1}}}), DataKitError);
    EXPECT_THROW(BuildArchive({{std::string(256, 'x'), {1}}}), DataKitError);
    EXPECT_NO_THROW(BuildArchive({{std::string(255, 'x'), {1}}}));
}
