/*
 * Counts dropped datagrams by reason and writes a rate-limited line about them to stderr. Note
 * counts every drop first, so drops that print nothing still appear in the next line's figure and
 * in Total.
 */
#include "net/udp_drop_log.h"

#include <cstdio>

namespace {
constexpr const char* kReasonNames[] = {
    "empty",
    "oversized",
    "unknown type",
    "truncated",
    "not from a peer",
    "not from the server",
    "not from the target",
    "wrong link state",
    "unknown identifier",
    "not introducible",
    "bad address",
    "bad count",
    "redirect to target",
    "rate limited",
    "reply too large",
};
// Catches a missing name, not a wrong order: names must follow the enum's order.
static_assert(std::size(kReasonNames) == static_cast<size_t>(UdpDropReason::Count));
}  // namespace

const char* UdpDropReasonName(UdpDropReason reason) {
    return kReasonNames[static_cast<size_t>(reason)];
}

void UdpDropCounters::Note(UdpDropReason reason, const platform::NetAddress& source, uint32_t nowMs) {
    const size_t index = static_cast<size_t>(reason);
    const uint64_t count = counts_[index].fetch_add(1) + 1;
    if (!logging_.load())
        return;
    {
        // The lock covers only the interval check and is released before printing. The flag lets a
        // reason's first drop through whatever the clock says.
        std::lock_guard guard(logLock_);
        if (logged_[index] && nowMs - lastLogMs_[index] < kLogIntervalMs)
            return;
        logged_[index] = true;
        lastLogMs_[index] = nowMs;
    }
    linesWritten_.fetch_add(1);
    std::fprintf(stderr, "[net] dropped a datagram from %s: %s (%llu so far)\n", source.ToString().c_str(),
                 UdpDropReasonName(reason), static_cast<unsigned long long>(count));
}

uint64_t UdpDropCounters::Total() const {
    uint64_t total = 0;
    for (const auto& count : counts_)
        total += count.load();
    return total;
}
