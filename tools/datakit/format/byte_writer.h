#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

// Appends a disk record or an integer to a file being built, byte for byte as it lies in
// memory (the disk formats are little-endian, as is every host the kit runs on).
template <typename T>
void AppendBytes(std::vector<uint8_t>& out, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    for (size_t i = 0; i < sizeof value; ++i)
        out.push_back(bytes[i]);
}

// Appends a four-character chunk tag such as "RIFF".
inline void AppendTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}
