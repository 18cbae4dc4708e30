/*
 * Turns text into join targets, checks them and keeps a short history of them. Splitting and
 * searching only look at the form of the text, so their results can hold an impossible port or
 * address group. CheckJoinTarget has to run on a target before it is used; it returns the message
 * to show, or null. The history stores the formatted text, so equal targets are found by comparing
 * strings.
 */
#include "net/connect_address.h"

#include <algorithm>

#include <boost/regex.hpp>

#include "engine/util/utf8.h"

namespace {

constexpr uint32_t kMaxPort = 65535;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Text made only of digits and dots is meant as a dotted IPv4 address.
bool LooksDotted(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) { return IsDigit(c) || c == '.'; });
}

// Expects only digits and dots, which LooksDotted establishes first, since the digit arithmetic
// does not check its characters.
bool IsDottedAddress(std::string_view host) {
    int groups = 0;
    size_t at = 0;
    while (true) {
        size_t end = host.find('.', at);
        if (end == std::string_view::npos)
            end = host.size();
        const std::string_view group = host.substr(at, end - at);
        // An empty group rejects "1..2.3" and a trailing dot; three digits at most keep the value
        // within 999.
        if (group.empty() || group.size() > 3)
            return false;
        uint32_t value = 0;
        for (char c : group)
            value = value * 10 + static_cast<uint32_t>(c - '0');
        if (value > 255)
            return false;
        ++groups;
        if (end == host.size())
            break;
        at = end + 1;
    }
    return groups == 4;
}

}  // namespace

JoinTarget SplitAddressEntry(std::string_view entry) {
    JoinTarget target;
    // Nothing but colons names no host and no port.
    if (entry.find_first_not_of(':') == std::string_view::npos)
        return target;
    const size_t colon = entry.find(':');
    target.host = std::string(entry.substr(0, colon));
    // "host:" keeps the default port, while "host:abc" goes on to read no digits and gets port 0,
    // which CheckHostPort refuses.
    if (colon == std::string_view::npos || colon + 1 >= entry.size())
        return target;
    // The number at the start of what follows; digits beyond what a port can hold count as
    // too large.
    uint64_t value = 0;
    for (size_t i = colon + 1; i < entry.size() && IsDigit(entry[i]); ++i)
        value = std::min<uint64_t>(value * 10 + static_cast<uint64_t>(entry[i] - '0'), 0xFFFFFFFFu);
    target.port = static_cast<uint32_t>(value);
    return target;
}

std::vector<std::string> SplitAddressList(std::string_view text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size() && lines.size() < kAddressListLines) {
        // The gap inside a "\r\n" pair comes out as an empty line and is dropped without using up
        // one of the 16 places.
        const size_t end = text.find_first_of("\r\n", at);
        const std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (!line.empty())
            lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    return lines;
}

std::optional<std::string> FindClipboardAddress(std::string_view text) {
    static const boost::regex kAddress(R"((\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})\:(\d{1,5}))");
    const std::string_view searched = CutUtf8(text, kClipboardSearchBytes);
    boost::match_results<std::string_view::const_iterator> match;
    if (!boost::regex_search(searched.begin(), searched.end(), match, kAddress))
        return std::nullopt;
    return match.str(0);
}

std::string FormatJoinTarget(const JoinTarget& target) {
    return target.host + ":" + std::to_string(target.port);
}

void AddToHistory(std::deque<std::string>& history, const JoinTarget& target) {
    const std::string entry = FormatJoinTarget(target);
    const auto same = std::find(history.begin(), history.end(), entry);
    if (same != history.end())
        history.erase(same);
    history.push_front(entry);
    while (history.size() > kConnectHistoryEntries)
        history.pop_back();
}

const char* CheckJoinTarget(const JoinTarget& target) {
    if (target.host.empty())
        return kBadAddressText;
    // A host with any other character passes as a name, but "1.2.3" is refused for having three
    // groups.
    if (LooksDotted(target.host) && !IsDottedAddress(target.host))
        return kBadIpAddressText;
    return CheckHostPort(target.port);
}

const char* CheckHostPort(uint32_t port) {
    return port == 0 || port > kMaxPort ? kBadPortText : nullptr;
}
