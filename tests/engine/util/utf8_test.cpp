/*
 * Checks decoding, lead-byte tests, character counting and cutting of UTF-8 text. They share one
 * rule: a malformed sequence is never taken as a unit, so its first byte is stepped over alone and
 * the walk moves on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/util/utf8.h"

TEST(Utf8, DecodesWholeCharactersAndStepsOverBadBytes) {
    struct Case {
        std::string text;
        char32_t code;
        size_t length;
        bool valid;
    };
    // Length is 0 only for empty text; a bad byte still gives 1, so a loop that advances by length
    // cannot stall on it. In the row cut short by a letter the literal is split because A is a hex
    // digit and would join the \xE4 escape.
    const Case cases[] = {
        {"A", U'A', 1, true},
        {"\xC3\xA9", U'é', 2, true},
        {"\xE4\xB8\xAD!", U'中', 3, true},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
        {"\x80", 0, 1, false},              // stray continuation byte
        {"\xC0\xAF", 0, 1, false},          // overlong '/'
        {"\xE0\x80\xAF", 0, 1, false},      // overlong '/'
        {"\xED\xA0\x80", 0, 1, false},      // surrogate
        {"\xF4\x90\x80\x80", 0, 1, false},  // above U+10FFFF
        {"\xE4\xB8", 0, 1, false},          // cut short by the end
        {"\xE4" "A", 0, 1, false},          // cut short by a plain character
        {"\xFF", 0, 1, false},
        {"", 0, 0, false},
    };
    for (const Case& c : cases) {
        const Utf8Char decoded = DecodeUtf8(c.text);
        EXPECT_EQ(decoded.valid, c.valid) << testing::PrintToString(c.text);
        EXPECT_EQ(decoded.length, c.length) << testing::PrintToString(c.text);
        if (c.valid) {
            EXPECT_EQ(decoded.code, c.code) << testing::PrintToString(c.text);
        }
    }
}

TEST(Utf8, LeadBytesAndCounts) {
    EXPECT_FALSE(IsUtf8LeadByte('a'));
    EXPECT_FALSE(IsUtf8LeadByte(0x80));
    EXPECT_FALSE(IsUtf8LeadByte(0xC1));
    EXPECT_TRUE(IsUtf8LeadByte(0xC2));
    EXPECT_TRUE(IsUtf8LeadByte(0xE4));
    EXPECT_TRUE(IsUtf8LeadByte(0xF4));
    EXPECT_FALSE(IsUtf8LeadByte(0xF5));
    EXPECT_EQ(CountUtf8Characters("a中b"), 3u);
    EXPECT_EQ(CountUtf8Characters("\xE4\xB8"), 2u) << "each bad byte counts once";
}

TEST(Utf8, CutsFallOnCharacterBoundaries) {
    const std::string text = "ab中文";  // 2 + 3 + 3 bytes
    struct Case {
        size_t maxBytes;
        std::string kept;
    };
    // The first three-byte character fills bytes 2 to 4, so a limit of 4 falls back to 2 bytes and
    // a limit of 5 keeps it whole.
    for (const Case& c : {Case{0, ""}, Case{2, "ab"}, Case{4, "ab"}, Case{5, "ab中"}, Case{7, "ab中"}, Case{8, text},
                          Case{100, text}})
        EXPECT_EQ(CutUtf8(text, c.maxBytes), c.kept) << "max " << c.maxBytes;
}
