#include <cstdio>

#include "engine/sound/music_source.h"

namespace {

// A file on disk read with its own handle.
class CDiskMusicSource final : public IMusicSource {
public:
    explicit CDiskMusicSource(std::FILE* file) : file_(file) {
        std::fseek(file_, 0, SEEK_END);
        size_ = std::ftell(file_);
        std::fseek(file_, 0, SEEK_SET);
    }
    ~CDiskMusicSource() override { std::fclose(file_); }

    size_t Read(void* out, size_t bytes) override { return std::fread(out, 1, bytes, file_); }
    bool Seek(int64_t offset, Origin origin) override {
        const int64_t target = (origin == Origin::Start ? 0 : Tell()) + offset;
        if (target < 0 || target > size_)
            return false;
        return std::fseek(file_, static_cast<long>(target), SEEK_SET) == 0;
    }
    int64_t Tell() const override { return std::ftell(file_); }
    int64_t Size() const override { return size_; }

private:
    std::FILE* file_;
    int64_t size_ = 0;
};

}  // namespace

std::unique_ptr<IMusicSource> OpenMusicFile(const std::string& name) {
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr)
        return nullptr;
    return std::make_unique<CDiskMusicSource>(file);
}
