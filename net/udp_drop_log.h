#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "platform/net/net_address.h"

// Why the transport dropped a received datagram (or refused to answer one).
enum class UdpDropReason : uint8_t {
    Empty,
    Oversized,
    UnknownType,
    Truncated,          // shorter than its type's record, or its length field points past the end
    NotFromPeer,        // needs a peer slot the sender does not hold
    NotFromServer,      // needs the server this node joined
    NotFromTarget,      // a join answer from another address than the one asked
    WrongState,         // a join answer or redirect while not connecting
    UnknownIdentifier,  // a join with an identifier this node does not accept
    NotIntroducible,    // an introduction to an address that is not one of this node's peers
    BadAddress,         // an address field that holds no IPv4 address
    BadCount,           // a redirect count below 1
    RedirectToTarget,   // a redirect listing the current target
    RateLimited,        // probe answers beyond the allowance
    ReplyTooLarge,      // a join too short for its answer to stay within 5/4 of it
    Count
};

const char* UdpDropReasonName(UdpDropReason reason);

// Counts of dropped datagrams by reason, with one log line per reason at most every second.
class UdpDropCounters {
public:
    void Note(UdpDropReason reason, const platform::NetAddress& source, uint32_t nowMs);
    uint64_t Count(UdpDropReason reason) const { return counts_[static_cast<size_t>(reason)].load(); }
    uint64_t Total() const;
    // Log lines written so far (the rest were held back by the rate limit).
    uint64_t LinesWritten() const { return linesWritten_.load(); }
    // When false nothing is written (the counts still grow). Tests and the fuzzer silence it.
    void SetLogging(bool on) { logging_.store(on); }

private:
    static constexpr size_t kReasons = static_cast<size_t>(UdpDropReason::Count);
    static constexpr uint32_t kLogIntervalMs = 1000;
    std::array<std::atomic<uint64_t>, kReasons> counts_{};
    std::array<uint32_t, kReasons> lastLogMs_{};
    std::array<bool, kReasons> logged_{};
    std::mutex logLock_;
    std::atomic<uint64_t> linesWritten_{0};
    std::atomic<bool> logging_{true};
};
