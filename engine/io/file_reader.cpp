#include "engine/io/file_reader.h"

#include <sys/stat.h>

#include <algorithm>
#include <limits>

#include "engine/io/package_registry.h"
#include "engine/io/scramble.h"

namespace {

FileHandle OpenForReading(const std::string& path) {
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return file;
    // Only existing files are opened: a folder opens on Linux but cannot be read.
    struct stat info {};
    if (fstat(fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode))
        file.reset();
    return file;
}

// Moves a C file to target (a position from its start) when that is a position a 32-bit API
// can return.
uint32_t SeekTo(std::FILE* file, int64_t target) {
    if (file == nullptr || target < 0 || target > std::numeric_limits<int32_t>::max())
        return kInvalidFilePosition;
    if (std::fseek(file, static_cast<long>(target), SEEK_SET) != 0)
        return kInvalidFilePosition;
    return static_cast<uint32_t>(target);
}

uint32_t SeekFile(std::FILE* file, int32_t distance, int method) {
    if (file == nullptr)
        return kInvalidFilePosition;
    int64_t base;
    switch (method) {
    case kSeekBegin:
        base = 0;
        break;
    case kSeekCurrent:
        base = std::ftell(file);
        break;
    case kSeekEnd: {
        struct stat info {};
        if (fstat(fileno(file), &info) != 0)
            return kInvalidFilePosition;
        // Data written but still buffered counts as well.
        base = std::max<int64_t>(info.st_size, std::ftell(file));
        break;
    }
    default:
        return kInvalidFilePosition;
    }
    if (base < 0)
        return kInvalidFilePosition;
    return SeekTo(file, base + distance);
}

}  // namespace

CFileReader::CFileReader(const std::string& path) : file_(OpenForReading(path)) {}

bool CFileReader::Read(void* buffer, uint32_t count) {
    bytesTransferred_ = 0;
    if (!file_)
        return false;
    size_t got = count == 0 ? 0 : std::fread(buffer, 1, count, file_.get());
    bytesTransferred_ = static_cast<uint32_t>(got);
    return got == count || !std::ferror(file_.get());
}

uint32_t CFileReader::Seek(int32_t distance, int method) { return SeekFile(file_.get(), distance, method); }

// Mend: a file of 4 GB or more reads as the largest 32-bit size rather than as the low 32 bits
// of its size (a file of 4 GB and ten bytes would read as ten bytes).
uint32_t CFileReader::GetSize() {
    if (!file_)
        return 0;
    struct stat info {};
    if (fstat(fileno(file_.get()), &info) != 0 || info.st_size < 0)
        return 0;
    return static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(info.st_size), 0xFFFFFFFFu));
}

CPackageFileReader::CPackageFileReader(FileHandle archive, uint32_t size, uint32_t offset)
    : CFileReader(std::move(archive)), size_(size), offset_(offset), position_(offset), key_(EntryKey(offset)) {}

bool CPackageFileReader::Read(void* buffer, uint32_t count) {
    bytesTransferred_ = 0;
    const uint64_t end = uint64_t{offset_} + size_;
    if (!file_ || position_ >= end)
        return false;
    count = static_cast<uint32_t>(std::min<uint64_t>(count, end - position_));
    size_t got = count == 0 ? 0 : std::fread(buffer, 1, count, file_.get());
    bytesTransferred_ = static_cast<uint32_t>(got);
    if (got == 0)
        return false;
    position_ += got;
    ApplyEntryKey(static_cast<uint8_t*>(buffer), got, key_);
    return true;
}

uint32_t CPackageFileReader::Seek(int32_t distance, int method) {
    int64_t relative;
    switch (method) {
    case kSeekBegin:
        relative = distance;
        break;
    case kSeekCurrent:
        relative = static_cast<int64_t>(position_ - offset_) + distance;
        break;
    case kSeekEnd:
        relative = int64_t{size_} - distance;
        break;
    default:
        return 0;
    }
    // Mend: a seek before the entry's start stops at its start: there the bytes belong to another
    // entry with another key. Beyond its end the position is taken as it is, and a read there
    // fails.
    relative = std::max<int64_t>(relative, 0);
    position_ = uint64_t{offset_} + static_cast<uint64_t>(relative);
    if (file_)
        std::fseek(file_.get(), static_cast<long>(position_), SEEK_SET);
    return static_cast<uint32_t>(relative);
}

CFileWriter::CFileWriter(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {}

bool CFileWriter::Write(const void* buffer, uint32_t count) {
    bytesTransferred_ = 0;
    if (!file_)
        return false;
    size_t put = count == 0 ? 0 : std::fwrite(buffer, 1, count, file_.get());
    bytesTransferred_ = static_cast<uint32_t>(put);
    return put == count;
}

uint32_t CFileWriter::Seek(int32_t distance, int method) { return SeekFile(file_.get(), distance, method); }

bool CFileWriter::Close() {
    if (!file_)
        return false;
    bool flushed = std::fflush(file_.get()) == 0 && !std::ferror(file_.get());
    bool closed = std::fclose(file_.release()) == 0;
    return flushed && closed;
}

bool CFileReaderHolder::Open(const std::string& name) {
    reader_.reset();
    std::unique_ptr<CFileReader> reader;
    PackageRegistry& registry = PackageRegistry::Instance();
    if (registry.MountedCount() != 0) {
        uint32_t size = 0;
        uint32_t offset = 0;
        FileHandle archive = registry.OpenEntry(name, size, offset);
        if (!archive)
            return false;
        reader = std::make_unique<CPackageFileReader>(std::move(archive), size, offset);
    } else {
        reader = std::make_unique<CFileReader>(name);
    }
    if (!reader->IsOpen())
        return false;
    reader_ = std::move(reader);
    return true;
}

// Mend: a file that delivers fewer bytes than its size says fails, rather than handing on a buffer
// whose rest holds whatever the memory held.
bool ReadWholeFile(CFileReader& reader, std::vector<uint8_t>& bytes) {
    const uint32_t size = reader.GetSize();
    bytes.resize(size);
    uint32_t done = 0;
    while (done < size) {
        if (!reader.Read(bytes.data() + done, size - done) || reader.GetBytesTransferred() == 0)
            return false;
        done += reader.GetBytesTransferred();
    }
    return true;
}

bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& bytes) {
    CFileReaderHolder holder;
    return holder.Open(name) && ReadWholeFile(*holder, bytes);
}
