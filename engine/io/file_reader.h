#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// An open file of the C library; closed when the owner goes.
struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file != nullptr)
            std::fclose(file);
    }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Seek methods of the readers and the writer.
enum SeekMethod : int {
    kSeekBegin = 0,
    kSeekCurrent = 1,
    kSeekEnd = 2,
};

// The position a failed seek of a disk file returns.
inline constexpr uint32_t kInvalidFilePosition = 0xFFFFFFFFu;

// A file on the disk opened for reading (shared, existing files only). A reader whose open
// failed has no handle, and every read then fails.
class CFileReader {
public:
    CFileReader() = default;
    explicit CFileReader(const std::string& path);
    virtual ~CFileReader() = default;
    CFileReader(const CFileReader&) = delete;
    CFileReader& operator=(const CFileReader&) = delete;

    bool IsOpen() const { return file_ != nullptr; }

    // Reads up to count bytes; true when the read worked, also when it moved 0 bytes at the end
    // of the file. GetBytesTransferred tells how many bytes came.
    virtual bool Read(void* buffer, uint32_t count);
    uint32_t GetBytesTransferred() const { return bytesTransferred_; }
    // Moves the file position and returns the new one. kSeekEnd moves to the end plus distance.
    // A position before the start or an unknown method fails: kInvalidFilePosition, nothing moved.
    virtual uint32_t Seek(int32_t distance, int method);
    virtual uint32_t GetSize();

protected:
    explicit CFileReader(FileHandle file) : file_(std::move(file)) {}

    FileHandle file_;
    uint32_t bytesTransferred_ = 0;
};

// One entry of a package archive, read through a handle of the archive of its own. Reads stop
// at the entry's end and undo the entry's scramble; positions are relative to the entry.
class CPackageFileReader : public CFileReader {
public:
    // Takes a handle positioned at the entry's data.
    CPackageFileReader(FileHandle archive, uint32_t size, uint32_t offset);

    // Reads up to count bytes, cut at the entry's end; false when no byte was read.
    bool Read(void* buffer, uint32_t count) override;
    // kSeekBegin: to distance; kSeekCurrent: by distance; kSeekEnd: to distance bytes before the
    // entry's end. The result is clamped to the entry, so a seek never leaves it; an unknown
    // method returns 0 and moves nothing. Returns the position relative to the entry's start.
    uint32_t Seek(int32_t distance, int method) override;
    uint32_t GetSize() override { return size_; }

private:
    uint32_t size_;
    uint32_t offset_;
    uint64_t position_;  // absolute position in the archive file
    uint8_t key_;
};

// A file on the disk opened for writing (created or truncated).
class CFileWriter {
public:
    explicit CFileWriter(const std::string& path);
    ~CFileWriter() = default;
    CFileWriter(const CFileWriter&) = delete;
    CFileWriter& operator=(const CFileWriter&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    // True when all count bytes were written.
    bool Write(const void* buffer, uint32_t count);
    uint32_t GetBytesTransferred() const { return bytesTransferred_; }
    uint32_t Seek(int32_t distance, int method);
    // Flushes and closes; false when the data may not have reached the disk. A writer that is
    // destroyed unclosed closes without telling.
    bool Close();

private:
    FileHandle file_;
    uint32_t bytesTransferred_ = 0;
};

// Opens a data file by name: from the package archives as soon as any is mounted (never from
// the disk then), from the disk while none is.
class CFileReaderHolder {
public:
    bool Open(const std::string& name);
    void Close() { reader_.reset(); }

    CFileReader* Get() const { return reader_.get(); }
    CFileReader* operator->() const { return reader_.get(); }
    CFileReader& operator*() const { return *reader_; }
    explicit operator bool() const { return reader_ != nullptr; }

private:
    std::unique_ptr<CFileReader> reader_;
};

// Reads a freshly opened file whole; false when the reader delivered fewer bytes than its size
// promised (a truncated file or archive).
bool ReadWholeFile(CFileReader& reader, std::vector<uint8_t>& bytes);
// Opens a data file by name through CFileReaderHolder and reads it whole.
bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& bytes);
