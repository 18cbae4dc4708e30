/*
 * Streams a data file as a music source. OpenMusicFile opens the reader and hands it to the
 * source, which owns it from then on and keeps its own position in step with each read and seek.
 */
#include <algorithm>
#include <cstdint>

#include "engine/io/file_reader.h"
#include "engine/sound/music_source.h"

namespace {

// A data file opened through the archives, with a reader of its own, so that streaming music
// never disturbs other reads.
class CDataFileMusicSource final : public IMusicSource {
public:
    explicit CDataFileMusicSource(CFileReaderHolder file) : file_(std::move(file)), size_(file_->GetSize()) {}

    size_t Read(void* out, size_t bytes) override {
        uint8_t* target = static_cast<uint8_t*>(out);
        size_t done = 0;
        // The readers take 32-bit counts.
        while (done < bytes) {
            const uint32_t want = static_cast<uint32_t>(std::min<size_t>(bytes - done, 0x40000000u));
            // A successful read of zero bytes also ends the loop, which would otherwise never
            // finish at the end of the file.
            if (!file_->Read(target + done, want) || file_->GetBytesTransferred() == 0)
                break;
            done += file_->GetBytesTransferred();
            position_ += file_->GetBytesTransferred();
        }
        return done;
    }
    bool Seek(int64_t offset, Origin origin) override {
        // With position 100, an offset of -150 from Current gives -50 and is refused; a target
        // equal to the size is allowed. The reader's seek takes a signed 32-bit offset, hence the
        // upper limit.
        const int64_t target = (origin == Origin::Start ? 0 : position_) + offset;
        if (target < 0 || target > size_ || target > INT32_MAX)
            return false;
        if (file_->Seek(static_cast<int32_t>(target), kSeekBegin) != static_cast<uint32_t>(target))
            return false;
        position_ = target;
        return true;
    }
    int64_t Tell() const override { return position_; }
    int64_t Size() const override { return size_; }

private:
    // Must stay declared before size_, whose initializer calls GetSize on it.
    CFileReaderHolder file_;
    int64_t size_;
    int64_t position_ = 0;
};

}  // namespace

std::unique_ptr<IMusicSource> OpenMusicFile(const std::string& name) {
    CFileReaderHolder file;
    if (!file.Open(name))
        return nullptr;
    return std::make_unique<CDataFileMusicSource>(std::move(file));
}
