#include "engine/io/package_registry.h"

#include <algorithm>
#include <cstring>

#include "engine/io/byte_reader.h"
#include "engine/io/disk_formats.h"
#include "engine/io/scramble.h"
#include "engine/util/hash_name.h"

namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

// Mend: a damaged index is refused, and with it the archive, rather than taken as the reads
// deliver it: records that run past the index, an entry whose data lie past the end of the
// archive, an empty name or one holding a zero byte, and index bytes left over after the last
// record (the count and the size disagree).
bool ParseArchiveIndex(const uint8_t* index, size_t indexSize, uint32_t count, uint64_t archiveSize,
                       std::vector<ArchiveIndexRecord>& records) {
    std::vector<ArchiveIndexRecord> parsed;
    ByteReader reader(index, indexSize);
    for (uint32_t i = 0; i < count; ++i) {
        disk::ArchiveIndexRecordHead head{};
        if (!reader.Read(head) || head.nameLength == 0 || reader.Remaining() < head.nameLength)
            return false;
        if (uint64_t{head.offset} + head.size > archiveSize)
            return false;
        ArchiveIndexRecord record;
        record.offset = head.offset;
        record.size = head.size;
        record.name.assign(reinterpret_cast<const char*>(reader.Current()), head.nameLength);
        reader.Skip(head.nameLength);
        if (record.name.find('\0') != std::string::npos)
            return false;
        parsed.push_back(std::move(record));
    }
    if (reader.Remaining() != 0)
        return false;
    records = std::move(parsed);
    return true;
}

bool ReadArchiveIndex(const std::string& path, std::vector<ArchiveIndexRecord>& records) {
    CFileReader file(path);
    if (!file.IsOpen())
        return false;
    const uint64_t archiveSize = file.GetSize();
    disk::ArchiveHeader header{};
    if (!file.Read(&header, sizeof header) || file.GetBytesTransferred() != sizeof header)
        return false;
    // Mend: the index must lie inside the file before anything is allocated for it.
    if (header.indexSize > archiveSize - sizeof header)
        return false;
    std::vector<uint8_t> index(header.indexSize);
    if (!index.empty() && (!file.Read(index.data(), header.indexSize) || file.GetBytesTransferred() != header.indexSize))
        return false;
    ApplyIndexScramble(index.data(), header.indexSize);
    return ParseArchiveIndex(index.data(), index.size(), header.entryCount, archiveSize, records);
}

PackageRegistry& PackageRegistry::Instance() {
    static PackageRegistry registry;
    return registry;
}

bool PackageRegistry::Mount(const std::string& path) {
    std::vector<ArchiveIndexRecord> records;
    if (!ReadArchiveIndex(path, records))
        return false;
    const auto archive = static_cast<uint32_t>(archivePaths_.size());
    archivePaths_.push_back(path);
    for (const ArchiveIndexRecord& record : records)
        AddEntry(record.name, archive, record.size, record.offset);
    return true;
}

void PackageRegistry::AddEntry(std::string_view name, uint32_t archive, uint32_t size, uint32_t offset) {
    std::vector<Entry>& chain = entries_[HashName(name.data(), name.size())];
    for (Entry& entry : chain) {
        if (EqualNoCase(entry.name, name)) {
            entry.archive = archive;
            entry.size = size;
            entry.offset = offset;
            return;
        }
    }
    chain.push_back(Entry{std::string(name), archive, size, offset});
}

FileHandle PackageRegistry::OpenEntry(std::string_view name, uint32_t& size, uint32_t& offset) const {
    auto chain = entries_.find(HashName(name.data(), name.size()));
    if (chain == entries_.end())
        return nullptr;
    // The name is compared even in a chain of one: a name no archive holds must not open
    // whichever entry happens to share its hash.
    auto entry = std::find_if(chain->second.begin(), chain->second.end(),
                              [&](const Entry& candidate) { return EqualNoCase(candidate.name, name); });
    if (entry == chain->second.end() || entry->archive >= archivePaths_.size())
        return nullptr;
    FileHandle file(std::fopen(archivePaths_[entry->archive].c_str(), "rb"));
    if (!file || std::fseek(file.get(), static_cast<long>(entry->offset), SEEK_SET) != 0)
        return nullptr;
    size = entry->size;
    offset = entry->offset;
    return file;
}

void PackageRegistry::Clear() {
    archivePaths_.clear();
    entries_.clear();
}

bool MountPackage(const std::string& path) { return PackageRegistry::Instance().Mount(path); }
