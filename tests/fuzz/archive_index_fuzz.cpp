// The archive header and index as they lie at the start of an archive file, and the index
// parser on its own (the scramble would otherwise hide the structure from the fuzzer).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/io/disk_formats.h"
#include "engine/io/package_registry.h"
#include "engine/io/scramble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<ArchiveIndexRecord> records;
    if (size >= sizeof(disk::ArchiveHeader)) {
        disk::ArchiveHeader header;
        std::memcpy(&header, data, sizeof header);
        const size_t available = size - sizeof header;
        if (header.indexSize <= available) {
            std::vector<uint8_t> index(data + sizeof header, data + sizeof header + header.indexSize);
            ApplyIndexScramble(index.data(), header.indexSize);
            ParseArchiveIndex(index.data(), index.size(), header.entryCount, size, records);
        }
        ParseArchiveIndex(data + sizeof header, available, header.entryCount, size, records);
    }
    for (const ArchiveIndexRecord& record : records) {
        if (uint64_t{record.offset} + record.size > size || record.name.empty())
            __builtin_trap();
    }
    return 0;
}
