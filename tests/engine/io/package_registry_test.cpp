/*
 * Mounts small archives and reads their entries back, to pin down lookup by name, replacement by
 * later archives, seeking inside an entry and the refusal of damaged files. Sound archives mostly
 * come from WriteArchive, damaged ones mostly from RawArchive, which joins a header, an index made
 * by Record and Join, and filler. MountPackage adds an archive to the one PackageRegistry of the
 * process, and CFileReaderHolder then opens names from it. IoTest empties the registry around each
 * test, so mount counts start at 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/io/disk_formats.h"
#include "engine/io/file_reader.h"
#include "engine/io/package_registry.h"
#include "engine/io/scramble.h"
#include "engine/io/text_file.h"
#include "engine/util/hash_name.h"
#include "engine/util/random.h"
#include "tests/engine/io/io_test_files.h"

namespace {

// A failed open and a failed read come back as marker texts, so a comparison shows which of the
// two went wrong; an empty entry gives an empty string.
std::string ReadAll(const std::string& name) {
    CFileReaderHolder holder;
    if (!holder.Open(name))
        return "<closed>";
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(*holder, bytes))
        return "<short>";
    return {bytes.begin(), bytes.end()};
}

using Registry = IoTest;

}  // namespace

TEST_F(Registry, EntriesReadBackUnscrambled) {
    std::vector<uint8_t> binary(1000);
    // As 7 is odd, any 256 neighbouring bytes take all 256 values, zero and non-text bytes among
    // them.
    for (size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<uint8_t>(i * 7);
    const std::string path = WriteArchive("a.dat", {{"data/one.txt", Bytes("first entry")},
                                                    {"data/empty.txt", {}},
                                                    {"data/binary.bin", binary}});
    ASSERT_TRUE(MountPackage(path));
    EXPECT_EQ(PackageRegistry::Instance().MountedCount(), 1u);
    EXPECT_EQ(ReadAll("data/one.txt"), "first entry");
    EXPECT_EQ(ReadAll("data/empty.txt"), "");
    EXPECT_EQ(ReadAll("data/binary.bin"), std::string(binary.begin(), binary.end()));
    EXPECT_EQ(ReadAll("data/missing.txt"), "<closed>");
}

TEST_F(Registry, ALaterArchiveReplacesAnEntryWhateverItsCase) {
    ASSERT_TRUE(MountPackage(WriteArchive("sibling.dat", {{"data/se/000.cv3", Bytes("old")},
                                                          {"data/only_old.txt", Bytes("kept")}})));
    ASSERT_TRUE(MountPackage(WriteArchive("own.dat", {{"DATA/SE/000.CV3", Bytes("new")}})));
    EXPECT_EQ(PackageRegistry::Instance().MountedCount(), 2u);
    EXPECT_EQ(ReadAll("data/se/000.cv3"), "new");
    EXPECT_EQ(ReadAll("Data/Se/000.Cv3"), "new");
    EXPECT_EQ(ReadAll("data/only_old.txt"), "kept");
}

TEST_F(Registry, WithinOneArchiveTheLastRecordOfANameWins) {
    ASSERT_TRUE(MountPackage(WriteArchive("a.dat", {{"x.txt", Bytes("first")}, {"X.TXT", Bytes("second")}})));
    EXPECT_EQ(ReadAll("x.txt"), "second");
}

TEST_F(Registry, SlashAndBackslashNameDifferentEntries) {
    ASSERT_NE(HashString("data/a.txt"), HashString("data\\a.txt"));
    ASSERT_TRUE(MountPackage(WriteArchive("a.dat", {{"data/a.txt", Bytes("slash")}})));
    EXPECT_EQ(ReadAll("data/a.txt"), "slash");
    EXPECT_EQ(ReadAll("data\\a.txt"), "<closed>");
}

// '@' and '`' differ only in bit 5, so the names hash alike but are different names.
TEST_F(Registry, ANameSharingAnEntrysHashIsNotThatEntry) {
    // Without equal hashes the lookups below would pass without ever having to compare names.
    ASSERT_EQ(HashString("data/@.txt"), HashString("data/`.txt"));
    ASSERT_TRUE(MountPackage(WriteArchive("a.dat", {{"data/@.txt", Bytes("at")}})));
    EXPECT_EQ(ReadAll("data/`.txt"), "<closed>") << "a chain of one must still compare the name";
    // The second name shares the hash of the first; replacing on the hash alone would lose the
    // entry of the earlier archive.
    ASSERT_TRUE(MountPackage(WriteArchive("b.dat", {{"data/`.txt", Bytes("grave")}})));
    EXPECT_EQ(ReadAll("data/@.txt"), "at");
    EXPECT_EQ(ReadAll("data/`.txt"), "grave");
}

TEST_F(Registry, OnceAnArchiveIsMountedTheDiskIsNeverRead) {
    const std::string diskFile = WriteFile("loose.txt", "on disk");
    EXPECT_EQ(ReadAll(diskFile), "on disk") << "without archives files come from the disk";
    ASSERT_TRUE(MountPackage(WriteArchive("a.dat", {{"data/x.txt", Bytes("x")}})));
    EXPECT_EQ(ReadAll(diskFile), "<closed>");
}

TEST_F(Registry, AMissingArchiveIsNotCounted) {
    EXPECT_FALSE(MountPackage(Path("nowhere.dat")));
    EXPECT_FALSE(MountPackage(folder_.string())) << "a folder is not an archive";
    EXPECT_EQ(PackageRegistry::Instance().MountedCount(), 0u);
}

TEST_F(Registry, MountingLeavesTheSharedGeneratorAlone) {
    const std::string path = WriteArchive("a.dat", {{"x", Bytes("x")}});
    // Equal seeds give equal draws, so if mounting drew from the generator or seeded it, the draw
    // after it would differ from expected. The archive is written before the first seeding, so the
    // writer has no part in the result.
    SeedRandom(1234);
    const uint32_t expected = RandomU32();
    SeedRandom(1234);
    ASSERT_TRUE(MountPackage(path));
    EXPECT_EQ(RandomU32(), expected);
}

TEST_F(Registry, EachOpenReadsWithAHandleOfItsOwn) {
    ASSERT_TRUE(MountPackage(WriteArchive("a.dat", {{"a", Bytes("AAAAAAAA")}, {"b", Bytes("BBBBBBBB")}})));
    CFileReaderHolder first;
    CFileReaderHolder second;
    ASSERT_TRUE(first.Open("a"));
    ASSERT_TRUE(second.Open("b"));
    char buffer[4] = {};
    // The reads take turns, and the second round needs bytes 4 to 7 of each entry; with a shared
    // file position one reader would continue where the other stopped.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(first->Read(buffer, 4));
        EXPECT_EQ(std::string(buffer, 4), "AAAA");
        ASSERT_TRUE(second->Read(buffer, 4));
        EXPECT_EQ(std::string(buffer, 4), "BBBB");
    }
}

TEST_F(Registry, ReadsStopAtTheEntrysEnd) {
    std::string text(100, '.');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>('a' + i % 26);
    // The neighbours hold digits and the text only letters, so a read that leaves the entry on
    // either side shows in the comparison.
    ASSERT_TRUE(MountPackage(WriteArchive("a.dat", {{"before", Bytes("1234")}, {"text", Bytes(text)},
                                                    {"after", Bytes("5678")}})));
    CFileReaderHolder holder;
    ASSERT_TRUE(holder.Open("text"));
    CFileReader& reader = *holder;
    EXPECT_EQ(reader.GetSize(), 100u);
    char buffer[200] = {};

    EXPECT_EQ(reader.Seek(90, kSeekBegin), 90u);
    // Only 10 of the 100 bytes asked for are left from 90 on. A short read still succeeds and
    // reports its count, while the next one gets nothing and returns false.
    ASSERT_TRUE(reader.Read(buffer, 100));
    EXPECT_EQ(reader.GetBytesTransferred(), 10u);
    EXPECT_EQ(std::string(buffer, 10), text.substr(90));
    EXPECT_FALSE(reader.Read(buffer, 100));
    EXPECT_EQ(reader.GetBytesTransferred(), 0u);

    EXPECT_EQ(reader.Seek(0, kSeekEnd), 100u) << "distance 0 from the end is the end";
    EXPECT_FALSE(reader.Read(buffer, 1));
    EXPECT_EQ(reader.Seek(5, kSeekEnd), 95u) << "kSeekEnd counts back from the end";
    ASSERT_TRUE(reader.Read(buffer, 5));
    EXPECT_EQ(std::string(buffer, 5), text.substr(95));
    // The read from 95 ended at 100, and three back is 97. The seek with the unknown method
    // returns 0 but leaves the position at 97, as the read after it proves.
    EXPECT_EQ(reader.Seek(-3, kSeekCurrent), 97u);
    EXPECT_EQ(reader.Seek(1, 7), 0u) << "an unknown method does nothing";
    ASSERT_TRUE(reader.Read(buffer, 3));
    EXPECT_EQ(std::string(buffer, 3), text.substr(97));
}

TEST_F(Registry, SeeksStayInsideTheEntry) {
    ASSERT_TRUE(MountPackage(WriteArchive("a.dat", {{"before", Bytes("1234")}, {"text", Bytes("abcdef")},
                                                    {"after", Bytes("5678")}})));
    CFileReaderHolder holder;
    ASSERT_TRUE(holder.Open("text"));
    char buffer[16] = {};
    struct Case {
        int32_t distance;
        int method;
        uint32_t expected;
    };
    // Before the start a seek stops at the start; beyond the end it goes where it is told.
    for (const Case& c : {Case{-10, kSeekBegin, 0}, Case{50, kSeekBegin, 50}, Case{-3, kSeekEnd, 9},
                          Case{100, kSeekEnd, 0}, Case{-100, kSeekCurrent, 0}, Case{100, kSeekCurrent, 100},
                          Case{-97, kSeekCurrent, 3}}) {
        EXPECT_EQ(holder->Seek(c.distance, c.method), c.expected) << c.distance << " by " << c.method;
    }
    holder->Seek(-3, kSeekEnd);
    EXPECT_FALSE(holder->Read(buffer, 16)) << "a read beyond the end takes nothing";
    EXPECT_EQ(holder->GetBytesTransferred(), 0u);
    // A seek before the start reads the entry's own first bytes, never the neighbour's.
    holder->Seek(-10, kSeekBegin);
    ASSERT_TRUE(holder->Read(buffer, 16));
    EXPECT_EQ(std::string(buffer, holder->GetBytesTransferred()), "abcdef");
}

TEST_F(Registry, AnArchiveTruncatedAfterMountingFailsTheRead) {
    const std::string path = WriteArchive("a.dat", {{"data/text.txt", Bytes(std::string(64, 'z'))}});
    ASSERT_TRUE(MountPackage(path));
    // The archive stays mounted, but the 64 bytes of the entry are no longer all there. After the
    // remove below there is no file to read either, and the buffer must end up without data.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 10);
    FileBuffer buffer;
    EXPECT_FALSE(ReadTextFile(buffer, "data/text.txt"));
    std::filesystem::remove(path);
    EXPECT_FALSE(ReadTextFile(buffer, "data/text.txt"));
    EXPECT_EQ(buffer.data, nullptr);
}

namespace {

// Builds an archive with a hand-made (unscrambled) index, to damage it in chosen ways.
std::vector<uint8_t> RawArchive(uint16_t count, std::vector<uint8_t> index, uint32_t declaredIndexSize, size_t dataBytes) {
    std::vector<uint8_t> archive(sizeof(disk::ArchiveHeader));
    // The header takes the declared size and not index.size(), so a case can let the two disagree.
    const disk::ArchiveHeader header{count, declaredIndexSize};
    std::memcpy(archive.data(), &header, sizeof header);
    ApplyIndexScramble(index.data(), static_cast<uint32_t>(index.size()));
    archive.insert(archive.end(), index.begin(), index.end());
    archive.resize(archive.size() + dataBytes, 0x55);
    return archive;
}

// lengthDelta falsifies only the length byte: with 5, "data/a.txt" is stored in 10 bytes but
// announced as 15.
std::vector<uint8_t> Record(uint32_t offset, uint32_t size, std::string_view name, int lengthDelta = 0) {
    std::vector<uint8_t> record(sizeof(disk::ArchiveIndexRecordHead));
    const disk::ArchiveIndexRecordHead head{offset, size, static_cast<uint8_t>(name.size() + lengthDelta)};
    std::memcpy(record.data(), &head, sizeof head);
    for (const char c : name)
        record.push_back(static_cast<uint8_t>(c));
    return record;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

}  // namespace

TEST_F(Registry, DamagedArchivesAreRefusedWhole) {
    const auto good = Record(100, 10, "data/a.txt");
    const auto size = [](const std::vector<uint8_t>& index) { return static_cast<uint32_t>(index.size()); };
    struct Case {
        const char* what;
        std::vector<uint8_t> archive;
    };
    const std::vector<uint8_t> twoRecords = Join({good, Record(110, 5, "data/b.txt")});
    // The head of a record takes 9 bytes, hence index sizes of 9 for the empty name and 15 for the
    // six-byte one. The offset case is about overflow: 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32 bits,
    // which would look like an end inside the file. The last case counts one record but holds two,
    // which leaves 19 bytes over.
    const Case cases[] = {
        {"empty file", {}},
        {"header cut short", {1, 0, 0}},
        {"index larger than the file", RawArchive(1, good, 5000, 200)},
        {"fewer records than counted", RawArchive(2, good, size(good), 200)},
        {"name running past the index", RawArchive(1, Record(100, 10, "data/a.txt", 5), size(good), 200)},
        {"entry past the file's end", RawArchive(1, Record(100, 1000, "data/a.txt"), size(good), 200)},
        {"offset past the file's end", RawArchive(1, Record(0xFFFFFFF0u, 0x20, "data/a.txt"), size(good), 200)},
        {"empty name", RawArchive(1, Record(100, 10, ""), 9, 200)},
        {"zero byte in a name", RawArchive(1, Record(100, 10, std::string_view("data\0a", 6)), 15, 200)},
        {"bytes after the last record", RawArchive(1, twoRecords, size(twoRecords), 200)},
    };
    for (const Case& c : cases) {
        const std::string path = WriteFile("bad.dat", c.archive);
        EXPECT_FALSE(MountPackage(path)) << c.what;
        // A refused archive must leave nothing mounted, or the next case would start from a count
        // of 1.
        EXPECT_EQ(PackageRegistry::Instance().MountedCount(), 0u) << c.what;
    }
    // The same builder with a sound index mounts, so the cases fail for their damage alone.
    EXPECT_TRUE(MountPackage(WriteFile("good.dat", RawArchive(2, twoRecords, size(twoRecords), 200))));
    EXPECT_EQ(ReadAll("data/b.txt").size(), 5u);
}

TEST_F(Registry, AnEmptyArchiveMountsAndHidesTheDisk) {
    const std::string loose = WriteFile("loose.txt", "x");
    // Having an archive mounted is what switches the disk off, even one without a single entry.
    ASSERT_TRUE(MountPackage(WriteArchive("empty.dat", {})));
    EXPECT_EQ(ReadAll(loose), "<closed>");
}
