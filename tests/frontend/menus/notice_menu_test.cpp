#include "frontend/menus/notice_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(NoticeMenu, MessagesAreCutIntoOneLinePagesAtWordsAndLineBreaks) {
    const std::string word43(43, 'w');  // 301 pixels: one more than a page holds
    struct Case {
        std::string message;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {"", {}},
        {"short", {"short"}},
        {"first line\nsecond", {"first line", "second"}},
        {"a\n\nb", {"a", "b"}},
        // 42 narrow characters fill a page (294 pixels); the next word goes to the next page.
        {std::string(38, 'x') + " abc def", {std::string(38, 'x') + " abc", "def"}},
        {word43, {word43.substr(0, 42), "w"}},
        {"ab " + word43, {"ab", word43.substr(0, 42), "w"}},
        // Wide characters count double and are never split.
        {"设置文件已损坏设置文件已损坏设置文件已损坏设置",
         {"设置文件已损坏设置文件已损坏设置文件已损坏", "设置"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMenuNotice::Pages(c.message), c.pages) << c.message;
}
