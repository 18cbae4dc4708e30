#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The addresses of the connect menu: entries of the form host:port (the address list file, the
// history, clipboard text and typed addresses), split, checked and remembered.

constexpr uint32_t kDefaultNetPort = 10800;
constexpr size_t kAddressListLines = 16;
constexpr size_t kConnectHistoryEntries = 5;
// Clipboard text beyond this is not searched.
constexpr size_t kClipboardSearchBytes = 1023;

struct JoinTarget {
    std::string host;
    uint32_t port = kDefaultNetPort;
    bool operator==(const JoinTarget&) const = default;
};

// The text before the first ':' is the host; the number at the start of what follows (up to the
// next ':') is the port, 10800 when nothing follows. The port is not checked here.
JoinTarget SplitAddressEntry(std::string_view entry);
// The lines of an address list file (runs of carriage returns and line feeds separate them, so
// empty lines do not count), the first 16 of them.
std::vector<std::string> SplitAddressList(std::string_view text);
// The first "a.b.c.d:port" in the first 1023 bytes of the text (one to three digits a group, one
// to five for the port); none when there is no such address.
std::optional<std::string> FindClipboardAddress(std::string_view text);
// "host:port" goes to the front of the history (an equal entry moves there); at most 5 stay.
void AddToHistory(std::deque<std::string>& history, const JoinTarget& target);
std::string FormatJoinTarget(const JoinTarget& target);
// Null when the target can be joined; else the message that says why not: no host, a port
// outside 1 to 65535, or a dotted address with a group above 255.
const char* CheckJoinTarget(const JoinTarget& target);
// Null for a port the host can listen on (1 to 65535); else the message.
const char* CheckHostPort(uint32_t port);

// The connect menu's messages.
inline constexpr char kBadAddressText[] = "地址无效";
inline constexpr char kBadIpAddressText[] = "IP地址无效";
inline constexpr char kBadPortText[] = "端口号无效";
