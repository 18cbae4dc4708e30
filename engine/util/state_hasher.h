#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// FNV-1a over the bytes of plain values: floats by their bits, so any difference in the
// simulation shows. Pointers are never hashed (their values differ between runs). The battle's
// state hash is built with it (the tests and the replays compare it frame by frame).
class StateHasher {
public:
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "hash plain values, one field at a time");
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        AddBytes(bytes, sizeof(T));
    }
    template <typename T, size_t N>
    void Add(const T (&values)[N]) {
        for (const T& value : values)
            Add(value);
    }
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001B3ull;
        }
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};
