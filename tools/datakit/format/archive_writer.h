#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One named entry of an archive.
struct ArchiveEntryData {
    std::string name;
    std::vector<uint8_t> data;
};

// The bytes of a package archive holding the entries in the given order: header, scrambled
// index, then each entry's data scrambled with its own key. Throws DataKitError for more than
// 65535 entries, an empty name or one longer than 255 bytes, or an archive past 4 GiB.
std::vector<uint8_t> BuildArchive(const std::vector<ArchiveEntryData>& entries);

// Writes bytes to a file (through a temporary file renamed over it, so a failed run leaves no
// half archive); throws DataKitError on failure.
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
