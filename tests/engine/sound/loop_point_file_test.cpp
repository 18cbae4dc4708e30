/*
 * Checks the reading, writing and naming of the small files that hold a track's loop points. Most
 * inputs are put together byte by byte from the helpers below, so that each case fixes exactly
 * where a marker and its value lie. In these layouts a value is four little-endian bytes starting
 * 16 bytes after the start of its marker.
 */
#include "engine/sound/loop_point_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
std::vector<uint8_t> Bytes(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}
// The terminating zero is left out, so "cue" with 13 zeros and "adtl" with 12 both put the next
// value at offset 16.
std::vector<uint8_t> Text(const char* text) {
    return std::vector<uint8_t>(text, text + std::strlen(text));
}
std::vector<uint8_t> U32(uint32_t value) {
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 24)};
}
std::vector<uint8_t> Zeros(size_t count) {
    return std::vector<uint8_t>(count, 0);
}
}  // namespace

TEST(LoopPointFile, NameSwapsTheLastThreeCharacters) {
    EXPECT_EQ(LoopPointFileName("data/bgm/st00.ogg"), "data/bgm/st00.sfl");
    // The last three characters are replaced whatever they are, so a name of just three becomes
    // "sfl" and a shorter one gives an empty name.
    EXPECT_EQ(LoopPointFileName("abc"), "sfl");
    EXPECT_EQ(LoopPointFileName("ab"), "");
}

TEST(LoopPointFile, ParsesTheValuesAfterTheLastMarkers) {
    const auto written = WriteLoopPointFile(441000, 2205000);  // 10 s and 50 s at 44.1 kHz
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        uint32_t cue, length;
        bool present;
    } cases[] = {
        {"written layout", written, 441000, 2205000, true},
        {"region length 0", WriteLoopPointFile(441000, 0), 441000, 0, false},
        {"cue position 0", WriteLoopPointFile(0, 1000), 0, 1000, false},
        {"empty file", {}, 0, 0, false},
        {"cue value cut off by the end", Bytes({Text("adtl"), Zeros(12), U32(9), Text("cue"), Zeros(16)}), 0, 9, false},
        {"value exactly at the end", Bytes({Text("cue"), Zeros(13), U32(7), Text("adtl"), Zeros(12), U32(9)}), 7, 9,
         true},
        {"last occurrence wins",
         Bytes({Text("cue"), Zeros(13), U32(5), Text("cue"), Zeros(13), U32(6), Text("adtl"), Zeros(12), U32(8)}), 6, 8,
         true},
        {"no adtl", Bytes({Text("cue "), Zeros(12), U32(5), Zeros(8)}), 5, 0, false},
    };
    // Present needs both values to be nonzero, yet a value that was found is reported even when
    // the other is missing. In the cut-off case the cue marker has 19 bytes left where its value
    // needs 20, so it reads as 0.
    for (const Case& c : cases) {
        const LoopPoints points = ParseLoopPointFile(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(points.cuePosition, c.cue) << c.what;
        EXPECT_EQ(points.length, c.length) << c.what;
        EXPECT_EQ(points.Present(), c.present) << c.what;
    }
    EXPECT_FALSE(ParseLoopPointFile(nullptr, 10).Present());
    const LoopPoints points = ParseLoopPointFile(written.data(), written.size());
    EXPECT_EQ(points.StartFrame(), 441000u);
    // The end is the start plus the length: 441000 + 2205000.
    EXPECT_EQ(points.EndFrame(), 2646000u);
}

TEST(LoopPointFile, WriterRefusesValuesTheReaderWouldMisread) {
    // 0x00657563 is "cue" in little-endian bytes: the reader would find it after the real marker.
    EXPECT_TRUE(WriteLoopPointFile(0x00657563, 100).empty());
    // One higher changes the first stored byte, so the value no longer spells the marker and is
    // accepted.
    EXPECT_FALSE(WriteLoopPointFile(0x00657564, 100).empty());
}
