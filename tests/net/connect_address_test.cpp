// The connect menu's addresses: entries split into host and port, the address list's lines,
// addresses found in clipboard text, the history's order, and targets that cannot be joined.
#include <gtest/gtest.h>

#include <string>

#include "net/connect_address.h"

TEST(ConnectAddress, EntriesSplitIntoHostAndPortAndBadOnesAreRefusedWithAMessage) {
    struct Case {
        const char* entry;
        const char* host;
        uint32_t port;
        const char* refusal;  // null: joinable
    };
    // A port that is absent or empty becomes 10800, while one without digits reads as 0 and is
    // refused. A huge number stops at 0xFFFFFFFF instead of wrapping round to a port that looks
    // valid. Hosts made only of digits and dots must be complete IPv4 addresses; a letter, as in
    // a1.example, makes the host a name.
    const Case cases[] = {
        {"10.0.0.5", "10.0.0.5", 10800, nullptr},
        {"host:7500", "host", 7500, nullptr},
        {"example:7500:9", "example", 7500, nullptr},
        {"10.0.0.5:", "10.0.0.5", 10800, nullptr},
        {":", "", 10800, kBadAddressText},
        {":::", "", 10800, kBadAddressText},
        {":7500", "", 7500, kBadAddressText},
        {"", "", 10800, kBadAddressText},
        {"h:abc", "h", 0, kBadPortText},
        {"h:0", "h", 0, kBadPortText},
        {"h:65535", "h", 65535, nullptr},
        {"h:65536", "h", 65536, kBadPortText},
        {"h:99999999999999", "h", 0xFFFFFFFF, kBadPortText},
        {"300.1.1.1:10800", "300.1.1.1", 10800, kBadIpAddressText},
        {"1.2.3:10800", "1.2.3", 10800, kBadIpAddressText},
        {"1..3.4", "1..3.4", 10800, kBadIpAddressText},
        {"255.255.255.255:1", "255.255.255.255", 1, nullptr},
        {"a1.example:80", "a1.example", 80, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const JoinTarget target = SplitAddressEntry(c.entry);
        EXPECT_EQ(target.host, c.host);
        EXPECT_EQ(target.port, c.port);
        const char* refusal = CheckJoinTarget(target);
        // EXPECT_STREQ takes two null pointers as equal, so the joinable rows need no branch of
        // their own.
        EXPECT_STREQ(refusal, c.refusal);
    }
    EXPECT_EQ(CheckHostPort(10800), nullptr);
    EXPECT_STREQ(CheckHostPort(0), kBadPortText);
    EXPECT_STREQ(CheckHostPort(99999), kBadPortText);
}

TEST(ConnectAddress, TheAddressListTakesItsFirst16NonEmptyLines) {
    // The odd lines end in extra breaks. If the blank pieces between them were counted, the limit
    // of 16 would be reached before 10.0.0.15.
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "10.0.0." + std::to_string(i) + (i % 2 == 0 ? "\r\n" : "\n\n\r");
    const std::vector<std::string> lines = SplitAddressList(text);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines.front(), "10.0.0.0");
    EXPECT_EQ(lines.back(), "10.0.0.15");
    EXPECT_TRUE(SplitAddressList("").empty());
    EXPECT_TRUE(SplitAddressList("\r\n\r\n").empty());
    EXPECT_EQ(SplitAddressList("example:7500"), std::vector<std::string>{"example:7500"});
}

TEST(ConnectAddress, TheClipboardOffersItsFirstFullAddressWithinItsFirst1023Bytes) {
    struct Case {
        std::string text;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"join me at 1.2.3.4:10800 tonight", "1.2.3.4:10800"},
        {"1.2.3:10800 and 5.6.7.8:900", "5.6.7.8:900"},
        {"only 1.2.3:10800", std::nullopt},
        {"no port 1.2.3.4", std::nullopt},
        {"", std::nullopt},
        {"1.2.3.4:123456", "1.2.3.4:12345"},
        {std::string(1020, 'x') + "1.2.3.4:10800", std::nullopt},
        {std::string(1013, 'x') + "1.2.3.4:10800", "1.2.3.4:10"},
        {std::string(4 << 20, 'x') + "1.2.3.4:10800", std::nullopt},
        {std::string(990, 'x') + "1.2.3.4:10800", "1.2.3.4:10800"},
    };
    for (const Case& c : cases) {
        // The trace shows 40 characters and the length, because one of the texts is over 4 MB.
        SCOPED_TRACE(c.text.substr(0, 40) + " (" + std::to_string(c.text.size()) + " bytes)");
        EXPECT_EQ(FindClipboardAddress(c.text), c.found);
    }
    const JoinTarget fromClipboard = SplitAddressEntry(*FindClipboardAddress("at 1.2.3.4:10800"));
    EXPECT_EQ(fromClipboard, (JoinTarget{"1.2.3.4", 10800}));
}

TEST(ConnectAddress, TheHistoryKeepsTheFiveMostRecentDistinctEntries) {
    std::deque<std::string> history;
    for (int i = 1; i <= 5; ++i)
        AddToHistory(history, {"10.0.0." + std::to_string(i), 10800});
    EXPECT_EQ(history.front(), "10.0.0.5:10800");
    // Entry 2 is already in the list, so it is moved and not added: the others keep their order
    // and the count stays at five.
    AddToHistory(history, {"10.0.0.2", 10800});
    EXPECT_EQ(history, (std::deque<std::string>{"10.0.0.2:10800", "10.0.0.5:10800", "10.0.0.4:10800",
                                                "10.0.0.3:10800", "10.0.0.1:10800"}))
        << "an entry joined again moves to the front";
    AddToHistory(history, {"example", 7500});
    EXPECT_EQ(history.size(), 5u);
    EXPECT_EQ(history.front(), "example:7500");
    EXPECT_EQ(history.back(), "10.0.0.3:10800") << "a sixth distinct entry drops the oldest";
}
