#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/file_reader.h"

// One record of an archive's index.
struct ArchiveIndexRecord {
    uint32_t offset = 0;  // absolute position of the entry's data in the archive file
    uint32_t size = 0;
    std::string name;
};

// Parses an unscrambled index of `count` records. False when a record runs past the index, an
// entry's data lie outside an archive of `archiveSize` bytes, a name is empty or holds a zero
// byte, or bytes are left over after the last record.
bool ParseArchiveIndex(const uint8_t* index, size_t indexSize, uint32_t count, uint64_t archiveSize,
                       std::vector<ArchiveIndexRecord>& records);

// Reads, unscrambles and checks the index of the archive file at `path`.
bool ReadArchiveIndex(const std::string& path, std::vector<ArchiveIndexRecord>& records);

// The archive registry: every mounted archive's entries by name. It is filled on the main
// thread at start-up before any other thread opens a file and only read afterwards, so the
// readers need no lock.
class PackageRegistry {
public:
    static PackageRegistry& Instance();

    // Mounts an archive: false, and the registry unchanged, when the file cannot be opened or
    // its index is damaged. An entry replaces an entry of the same name mounted earlier.
    bool Mount(const std::string& path);
    // Adds or replaces the entry of that name (names compare without ASCII case; a replaced
    // entry keeps the spelling it was first added with).
    void AddEntry(std::string_view name, uint32_t archive, uint32_t size, uint32_t offset);
    // A handle of the entry's archive of its own, positioned at the entry's data, with the
    // entry's size and offset; null when no archive holds the name or the archive cannot be
    // opened.
    FileHandle OpenEntry(std::string_view name, uint32_t& size, uint32_t& offset) const;

    // The number of archives mounted; not 0 means every open goes to the archives.
    uint32_t MountedCount() const { return static_cast<uint32_t>(archivePaths_.size()); }
    // Forgets every archive (for tests, and at exit).
    void Clear();

private:
    struct Entry {
        std::string name;
        uint32_t archive;
        uint32_t size;
        uint32_t offset;
    };

    std::vector<std::string> archivePaths_;
    std::unordered_map<uint32_t, std::vector<Entry>> entries_;  // by HashName of the name
};

// Forwards to PackageRegistry::Mount.
bool MountPackage(const std::string& path);
