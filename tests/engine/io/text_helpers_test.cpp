/*
 * Tests the text and path helpers: UTF-8 lead bytes and cuts that do not split a character, the
 * split of a path into folder and name, clipboard text in small buffers and the form of the module
 * folder. None of the tests needs files of its own, so they do without the IoTest fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/module_folder.h"
#include "engine/io/utf8_text.h"

TEST(Utf8Text, LeadBytesStartMultiByteCharacters) {
    for (int byte = 0; byte < 256; ++byte) {
        // 0xC0 and 0xC1 could only start overlong forms, and bytes above 0xF4 lie beyond the last
        // code point, so neither counts as a lead byte.
        const bool lead = byte >= 0xC2 && byte <= 0xF4;
        EXPECT_EQ(IsDbcsLeadByte(static_cast<uint8_t>(byte)), lead) << byte;
    }
    EXPECT_EQ(Utf8SequenceLength('a'), 1u);
    EXPECT_EQ(Utf8SequenceLength(0xC3), 2u);
    EXPECT_EQ(Utf8SequenceLength(0xE5), 3u);
    EXPECT_EQ(Utf8SequenceLength(0xF0), 4u);
    EXPECT_EQ(Utf8SequenceLength(0x80), 1u) << "a stray continuation byte still moves a walk on";
}

TEST(Utf8Text, CutsFallOnCharacterBoundaries) {
    const std::string text = "a\xc3\xa9\xe5\xa4\xa9z";  // a, e-acute (2 bytes), a CJK character (3 bytes), z
    struct Case {
        size_t maxBytes;
        size_t cut;
    };
    // Characters end at 1, 3, 6 and 7; a limit of 5 falls inside the three-byte character, so the
    // cut goes back to 3.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 3}, Case{4, 3}, Case{5, 3}, Case{6, 6},
                          Case{7, 7}, Case{100, 7}})
        EXPECT_EQ(Utf8CutLength(text, c.maxBytes), c.cut) << c.maxBytes;
    char out[5];
    CopyTextCut(text, out, sizeof out);
    EXPECT_STREQ(out, "a\xc3\xa9");
}

TEST(SplitPathTest, FolderAndFileName) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    // The split is after the last separator of either kind, which stays with the folder, and a
    // drive such as C: is dropped.
    for (const Case& c : {Case{"data/effect/effect.pat", "data/effect/", "effect.pat"},
                          Case{"C:\\game\\data\\x.dat", "\\game\\data\\", "x.dat"}, Case{"x.dat", "", "x.dat"},
                          Case{"data/", "data/", ""}, Case{"a\\b/c.txt", "a\\b/", "c.txt"}, Case{"", "", ""}}) {
        std::string folder = "stale";
        std::string name = "stale";
        SplitPath(c.path, &folder, &name);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        SplitPath(c.path, &folder, nullptr);
        EXPECT_EQ(folder, c.folder) << c.path;
    }
}

TEST(ClipboardText, SmallBuffersAndNoBuffer) {
    char one[1] = {'x'};
    GetClipboardText(one, sizeof one);
    EXPECT_EQ(one[0], '\0');
    char untouched[4] = {'k', 'e', 'e', 'p'};
    // A size of 0 leaves no room even for a terminator, so nothing may be written.
    GetClipboardText(untouched, 0);
    EXPECT_EQ(untouched[0], 'k');
    GetClipboardText(nullptr, 10);
}

TEST(ModuleFolderTest, EndsInASeparator) {
    const std::string folder = ModuleFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
}
