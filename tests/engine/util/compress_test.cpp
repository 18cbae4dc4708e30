/*
 * Checks CompressBuffer and DecompressBuffer against the system zlib in both directions, so their
 * data has to be a true zlib stream and not merely something they can read back themselves. Both
 * return the number of bytes written, with 0 for failure.
 */
#include <gtest/gtest.h>

#include <vector>
#include <zlib.h>

#include "engine/util/compress.h"
#include "engine/util/random.h"

namespace {
std::vector<unsigned char> SampleData(size_t size, uint32_t seed) {
    std::vector<unsigned char> data(size);
    uint32_t x = seed;
    for (size_t i = 0; i < size; ++i) {
        x = x * 1664525u + 1013904223u;
        // The top byte is used because the low bits of such a generator repeat after a short
        // period. Sixteen possible values carry four bits per byte, so the data packs to roughly
        // half.
        data[i] = static_cast<unsigned char>((x >> 24) % 16);  // compressible
    }
    return data;
}
}  // namespace

TEST(Compress, RoundTripsThroughTheSystemZlibBothWays) {
    for (size_t size : {size_t{1}, size_t{100}, size_t{4096}, size_t{70000}}) {
        std::vector<unsigned char> data = SampleData(size, static_cast<uint32_t>(size));
        // compressBound gives zlib's worst-case size, which for very small inputs is larger than
        // the input.
        std::vector<unsigned char> packed(compressBound(size));
        size_t packedSize = CompressBuffer(data.data(), size, packed.data(), packed.size());
        ASSERT_GT(packedSize, 0u);

        std::vector<unsigned char> unpackedBySystem(size);
        // Goes in as the buffer's capacity and comes back as the length written.
        uLongf outSize = size;
        ASSERT_EQ(uncompress(unpackedBySystem.data(), &outSize, packed.data(), packedSize), Z_OK);
        EXPECT_EQ(unpackedBySystem, data);

        std::vector<unsigned char> packedBySystem(compressBound(size));
        uLongf systemSize = packedBySystem.size();
        ASSERT_EQ(compress(packedBySystem.data(), &systemSize, data.data(), size), Z_OK);
        std::vector<unsigned char> unpacked(size);
        EXPECT_EQ(DecompressBuffer(packedBySystem.data(), systemSize, unpacked.data(), unpacked.size()), size);
        EXPECT_EQ(unpacked, data);
    }
}

TEST(Compress, FailuresReturnZero) {
    std::vector<unsigned char> data = SampleData(5000, 7);
    std::vector<unsigned char> packed(compressBound(data.size()));
    size_t packedSize = CompressBuffer(data.data(), data.size(), packed.data(), packed.size());
    std::vector<unsigned char> out(data.size());

    // One byte short of the 5000 needed: a partial result counts as a failure.
    EXPECT_EQ(DecompressBuffer(packed.data(), packedSize, out.data(), data.size() - 1), 0u) << "too small";
    EXPECT_EQ(DecompressBuffer(packed.data(), packedSize / 2, out.data(), out.size()), 0u) << "truncated";
    std::vector<unsigned char> garbage(64, 0xAB);
    EXPECT_EQ(DecompressBuffer(garbage.data(), garbage.size(), out.data(), out.size()), 0u) << "not zlib";
    EXPECT_EQ(CompressBuffer(data.data(), data.size(), packed.data(), 8), 0u) << "output does not fit";
}
