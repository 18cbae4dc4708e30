/*
 * Checks the name hash, a CRC-32 over bytes with bit 5 cleared, against fixed values and zlib's
 * crc32. Null and empty names hash to 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <zlib.h>

#include "engine/util/hash_name.h"

TEST(HashName, CheckValues) {
    struct Case {
        const char* name;
        uint32_t hash;
    };
    for (const Case& c : {Case{"abc", 0xA3830348u}, Case{"ABC", 0xA3830348u}, Case{"data/se/000.cv3", 0x5B5DC61Eu},
                          Case{"DATA/SE/000.CV3", 0x5B5DC61Eu}, Case{"data\\se\\000.cv3", 0x61A8891Eu},
                          Case{"data/bgm/st00.ogg", 0xACDEEC6Bu}, Case{"123456789", 0x8F3627C9u}, Case{"", 0u}})
        EXPECT_EQ(HashString(c.name), c.hash) << c.name;
    EXPECT_EQ(HashName(nullptr, 4), 0u);
    EXPECT_EQ(HashString(nullptr), 0u);
}

TEST(HashName, IsPlainCrc32OfTheFoldedBytes) {
    const std::string name = "Data/Character/Vantor/Stand_01.CV2";
    std::string folded = name;
    // This is not a plain upper-casing: 'a' (0x61) becomes 'A' (0x41), but '0' (0x30) becomes 0x10
    // and '/' (0x2F) becomes 0x0F. A backslash (0x5C) stays as it is, so the two separators hash
    // differently.
    for (char& c : folded)
        c = static_cast<char>(static_cast<unsigned char>(c) & 0xDF);
    uLong reference = crc32(0L, reinterpret_cast<const Bytef*>(folded.data()), static_cast<uInt>(folded.size()));
    EXPECT_EQ(HashName(name.data(), name.size()), reference);
    EXPECT_NE(HashString("data/a.cv2"), HashString("data\\a.cv2"));
}
