/*
 * Checks reading and writing files on disk, then reading archive entries from several threads. The
 * disk tests work on real files in the fixture's folder and follow the position and the count of
 * moved bytes from call to call. The thread test mounts a package first and reads its entries
 * through ReadTextFile.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/io/file_reader.h"
#include "engine/io/text_file.h"
#include "tests/engine/io/io_test_files.h"

namespace {

using DiskFiles = IoTest;

}  // namespace

TEST_F(DiskFiles, WriterAndReaderAgree) {
    CFileWriter writer(Path("out.bin"));
    ASSERT_TRUE(writer.IsOpen());
    ASSERT_TRUE(writer.Write("hello world", 11));
    EXPECT_EQ(writer.GetBytesTransferred(), 11u);
    EXPECT_EQ(writer.Seek(0, kSeekEnd), 11u);
    // The writer is closed before the file is opened again, so the reader sees all 11 bytes.
    ASSERT_TRUE(writer.Close());
    EXPECT_FALSE(writer.Write("x", 1)) << "a closed writer writes nothing";

    CFileReader reader(Path("out.bin"));
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.GetSize(), 11u);
    char buffer[16] = {};
    EXPECT_EQ(reader.Seek(-5, kSeekEnd), 6u) << "on the disk kSeekEnd adds the distance to the end";
    // Asks for 16 bytes where 5 are left. A short read still returns true, so a caller must take
    // the length from GetBytesTransferred.
    ASSERT_TRUE(reader.Read(buffer, 16));
    EXPECT_EQ(std::string(buffer, reader.GetBytesTransferred()), "world");
    EXPECT_TRUE(reader.Read(buffer, 16)) << "a read at the end works and moves nothing";
    EXPECT_EQ(reader.GetBytesTransferred(), 0u);
    EXPECT_EQ(reader.Seek(-1, kSeekBegin), kInvalidFilePosition);
    EXPECT_EQ(reader.Seek(2, kSeekBegin), 2u);
    EXPECT_EQ(reader.Seek(3, kSeekCurrent), 5u);
    EXPECT_EQ(reader.Seek(0, 9), kInvalidFilePosition);
}

TEST_F(DiskFiles, FilesThatCannotOpenFailEveryCall) {
    CFileReader missing(Path("missing.bin"));
    // Linux lets a folder be opened for reading like a file, so the reader has to turn it down
    // itself.
    CFileReader folder(folder_.string());
    for (CFileReader* reader : {&missing, &folder}) {
        char byte;
        EXPECT_FALSE(reader->IsOpen());
        EXPECT_FALSE(reader->Read(&byte, 1));
        EXPECT_EQ(reader->GetSize(), 0u);
    }
    CFileWriter writer(Path("no/such/folder/out.bin"));
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_FALSE(writer.Write("x", 1));
    EXPECT_FALSE(writer.Close());
    CFileReaderHolder holder;
    EXPECT_FALSE(holder.Open(Path("missing.bin")));
    EXPECT_FALSE(holder);
}

TEST_F(DiskFiles, ThreadsReadTheArchivesAtOnce) {
    std::vector<ArchiveEntryData> entries;
    // Entries differ in length and neighbours in letter: entry 1 is 501 times 'b'. Data mixed up
    // between threads would not compare equal.
    for (int i = 0; i < 32; ++i)
        entries.push_back({"data/" + std::to_string(i) + ".txt", Bytes(std::string(500 + i, char('a' + i % 26)))});
    ASSERT_TRUE(MountPackage(WriteArchive("a.dat", entries)));
    std::vector<std::thread> threads;
    // Each thread counts in its own slot and the vector keeps its size while they run, so no lock
    // is needed. The slots are read after the joins.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                for (int i = 0; i < 32; ++i) {
                    FileBuffer buffer;
                    if (!ReadTextFile(buffer, "data/" + std::to_string(i) + ".txt") ||
                        buffer.View() != std::string(500 + i, char('a' + i % 26)))
                        ++failures[t];
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(failures[t], 0) << "thread " << t;
}
