/*
 * Serves music bytes from memory, and copies any source whole into a vector. Seek keeps the
 * position between 0 and the size, which Read relies on when it subtracts.
 */
#include "engine/sound/music_source.h"

#include <algorithm>
#include <cstring>

size_t CMemoryMusicSource::Read(void* out, size_t bytes) {
    const size_t left = bytes_.size() - static_cast<size_t>(position_);
    const size_t count = std::min(bytes, left);
    if (count > 0)
        std::memcpy(out, bytes_.data() + position_, count);
    position_ += static_cast<int64_t>(count);
    return count;
}

bool CMemoryMusicSource::Seek(int64_t offset, Origin origin) {
    const int64_t base = origin == Origin::Start ? 0 : position_;
    // At position 10 of 100, offsets from -10 to 90 pass for Current.
    if ((offset < 0 && -offset > base) || offset > Size() - base)
        return false;
    position_ = base + offset;
    return true;
}

bool ReadWholeSource(IMusicSource& source, size_t maxBytes, std::vector<uint8_t>& out) {
    const int64_t size = source.Size();
    if (size < 0 || static_cast<uint64_t>(size) > maxBytes || !source.Seek(0, IMusicSource::Origin::Start))
        return false;
    out.resize(static_cast<size_t>(size));
    // Trims the vector to what was really read when the source delivers less.
    out.resize(source.Read(out.data(), out.size()));
    return true;
}
