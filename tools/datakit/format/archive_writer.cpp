/*
 * Lays out a package archive in memory and, separately, puts finished bytes on disk. BuildArchive
 * passes over the entries three times: to check names and size the index, to write index records
 * with absolute offsets, and to append the data under its keys. The index must be sized first,
 * because the first data offset lies just behind it.
 */
#include "tools/datakit/format/archive_writer.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/io/disk_formats.h"
#include "engine/io/scramble.h"
#include "tools/datakit/format/byte_writer.h"
#include "tools/datakit/format/datakit_error.h"

std::vector<uint8_t> BuildArchive(const std::vector<ArchiveEntryData>& entries) {
    if (entries.size() > std::numeric_limits<uint16_t>::max())
        throw DataKitError("an archive holds at most 65535 entries");
    uint64_t indexSize = 0;
    for (const ArchiveEntryData& entry : entries) {
        if (entry.name.empty() || entry.name.size() > std::numeric_limits<uint8_t>::max())
            throw DataKitError("archive entry name must be 1 to 255 bytes: '" + entry.name + "'");
        indexSize += sizeof(disk::ArchiveIndexRecordHead) + entry.name.size();
    }
    uint64_t offset = sizeof(disk::ArchiveHeader) + indexSize;
    std::vector<uint8_t> index;
    for (const ArchiveEntryData& entry : entries) {
        // Summed in 64 bits and checked before the casts below, so neither the offset nor the size
        // is cut short in its 32-bit field.
        if (offset + entry.data.size() > std::numeric_limits<uint32_t>::max())
            throw DataKitError("an archive must stay below 4 GiB");
        const disk::ArchiveIndexRecordHead head{static_cast<uint32_t>(offset), static_cast<uint32_t>(entry.data.size()),
                                                static_cast<uint8_t>(entry.name.size())};
        AppendBytes(index, head);
        index.insert(index.end(), entry.name.begin(), entry.name.end());
        // With data starting at S, entries of 10 and 20 bytes get offsets S and S + 10.
        offset += entry.data.size();
    }
    // Scrambled as one block once all records are in; the header is added later and stays plain.
    ApplyIndexScramble(index.data(), static_cast<uint32_t>(index.size()));

    std::vector<uint8_t> archive;
    archive.reserve(offset);
    AppendBytes(archive, disk::ArchiveHeader{static_cast<uint16_t>(entries.size()), static_cast<uint32_t>(indexSize)});
    archive.insert(archive.end(), index.begin(), index.end());
    for (const ArchiveEntryData& entry : entries) {
        // Equals the offset in this entry's index record, since both loops keep the same order;
        // the key depends on it, so the layout must not shift between them.
        const auto entryOffset = static_cast<uint32_t>(archive.size());
        archive.insert(archive.end(), entry.data.begin(), entry.data.end());
        ApplyEntryKey(archive.data() + entryOffset, entry.data.size(), EntryKey(entryOffset));
    }
    return archive;
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        throw DataKitError("cannot create " + temporary);
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes buffered bytes, so a full disk may show up only here. It runs even after a
    // failed write.
    const bool closed = std::fclose(file) == 0;
    std::error_code error;
    if (!written || !closed) {
        std::filesystem::remove(temporary, error);
        throw DataKitError("cannot write " + temporary);
    }
    std::filesystem::rename(temporary, path, error);
    if (error)
        throw DataKitError("cannot rename " + temporary + " to " + path + ": " + error.message());
}
