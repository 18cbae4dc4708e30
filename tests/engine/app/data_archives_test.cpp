/*
 * Checks which archives start-up mounting finds and whose entries win. Each test writes small
 * archives into its own folder, mounts them from there as the current folder and reads entries
 * back by name. Both mounting calls fill one shared registry, where a later mount hides equal
 * names of an earlier one, so the sibling set has to be mounted before the own set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/data_archives.h"
#include "engine/io/file_reader.h"
#include "tests/engine/io/io_test_files.h"

namespace {

// Start-up mounting runs in the program's folder: the test's folder is made the current one.
class DataArchives : public IoTest {
protected:
    // The base class runs first because folder_ must be set up before it can become the current
    // folder.
    void SetUp() override {
        IoTest::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }
    // Undone in reverse, so the process has left the test's folder before the base class tears
    // down.
    void TearDown() override {
        std::filesystem::current_path(previous_);
        IoTest::TearDown();
    }

    void WriteOwnArchives() {
        WriteArchive("varnoa.dat", {{"data/a.txt", Bytes("own a")}, {"data/shared.txt", Bytes("own")}});
        WriteArchive("varnob.dat", {{"data/b.txt", Bytes("own b")}});
        WriteArchive("varnoc.dat", {{"data/c.txt", Bytes("own c")}});
    }
    void WriteSiblingIni() { WriteFile("configexzq.ini", "[beltopath]\npath=" + Path("sibling") + "\n"); }

    // A failed read gives a marker text, so it can't be confused with an empty entry.
    static std::string Read(const std::string& name) {
        std::vector<uint8_t> bytes;
        return ReadWholeFile(name, bytes) ? std::string(bytes.begin(), bytes.end()) : std::string("(missing)");
    }

    std::filesystem::path previous_;
};

}  // namespace

TEST_F(DataArchives, WithoutTheIniFileOnlyTheOwnArchivesMountAndTheSiblingSetIsMissing) {
    WriteOwnArchives();
    EXPECT_FALSE(MountSiblingArchives()) << "the sibling data set is missing";
    EXPECT_TRUE(MountOwnArchives().empty());
    EXPECT_EQ(PackageRegistry::Instance().MountedCount(), 3u);
    EXPECT_EQ(Read("data/a.txt"), "own a");
    EXPECT_EQ(Read("data/c.txt"), "own c");
}

TEST_F(DataArchives, SiblingArchivesMountFirstSoTheOwnEntriesWin) {
    WriteOwnArchives();
    WriteSiblingIni();
    // Both sets hold data/shared.txt; varnoa.dat is mounted after beltob.dat, so its "own" is what
    // the read finds.
    WriteArchive("sibling/beltob.dat", {{"data/shared.txt", Bytes("sibling")}, {"data/sib_b.txt", Bytes("b")}});
    WriteArchive("sibling/beltoa.dat", {{"data/sib_a.txt", Bytes("a")}});
    EXPECT_TRUE(MountSiblingArchives());
    EXPECT_TRUE(MountOwnArchives().empty());
    EXPECT_EQ(Read("data/shared.txt"), "own");
    EXPECT_EQ(Read("data/sib_a.txt"), "a");
    EXPECT_EQ(Read("data/sib_b.txt"), "b");
}

TEST_F(DataArchives, AFailedSecondSiblingMountReportsTheSetMissingAndKeepsTheFirst) {
    WriteSiblingIni();
    WriteArchive("sibling/beltob.dat", {{"data/sib_b.txt", Bytes("b")}});
    WriteFile("sibling/beltoa.dat", "not an archive");
    EXPECT_FALSE(MountSiblingArchives());
    EXPECT_EQ(Read("data/sib_b.txt"), "b");

    // Without "beltob.dat" its partner is not even tried.
    PackageRegistry::Instance().Clear();
    std::filesystem::remove(Path("sibling/beltob.dat"));
    // This beltoa.dat is a real archive, so a count of 0 shows it was skipped, not rejected.
    WriteArchive("sibling/beltoa.dat", {{"data/sib_a.txt", Bytes("a")}});
    EXPECT_FALSE(MountSiblingArchives());
    EXPECT_EQ(PackageRegistry::Instance().MountedCount(), 0u);
}

TEST_F(DataArchives, OwnArchivesThatAreMissingOrDamagedAreNamed) {
    WriteArchive("varnoa.dat", {{"data/a.txt", Bytes("own a")}});
    // The file exists but holds 40 equal bytes, so the result lists one absent and one unreadable
    // archive, while varnoa.dat stays mounted.
    WriteFile("varnoc.dat", std::string(40, '\x7f'));
    EXPECT_EQ(MountOwnArchives(), (std::vector<std::string>{"varnob.dat", "varnoc.dat"}));
    EXPECT_EQ(Read("data/a.txt"), "own a");
}
