#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the music decoder reads: a file of known size with a read position.
class IMusicSource {
public:
    enum class Origin { Start, Current };

    virtual ~IMusicSource() = default;
    // Bytes read, fewer at the end of the file.
    virtual size_t Read(void* out, size_t bytes) = 0;
    // False (position unchanged) when the target lies outside the file.
    virtual bool Seek(int64_t offset, Origin origin) = 0;
    virtual int64_t Tell() const = 0;
    virtual int64_t Size() const = 0;
};

// A music file held in memory.
class CMemoryMusicSource final : public IMusicSource {
public:
    explicit CMemoryMusicSource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    CMemoryMusicSource(const uint8_t* data, size_t size) : bytes_(data, data + size) {}

    size_t Read(void* out, size_t bytes) override;
    bool Seek(int64_t offset, Origin origin) override;
    int64_t Tell() const override { return position_; }
    int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }

private:
    std::vector<uint8_t> bytes_;
    int64_t position_ = 0;
};

// Opens a named file for the music service; null when it is missing.
using MusicFileOpener = std::function<std::unique_ptr<IMusicSource>(const std::string& name)>;

// Opens a data file by name the way every data file is opened (from the archives once one is
// mounted); null when it is missing.
std::unique_ptr<IMusicSource> OpenMusicFile(const std::string& name);

// Reads the whole source when it holds at most `maxBytes`; false otherwise.
bool ReadWholeSource(IMusicSource& source, size_t maxBytes, std::vector<uint8_t>& out);
