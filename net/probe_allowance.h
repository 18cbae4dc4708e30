#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>

// Which probes a node answers. Mend: not every probe is answered: a node that did could be made
// to send a datagram for every forged one, and a flood would bury a genuine prober's answer. Each
// sender port has a small bucket of answers; all the ports of one sender address share an
// allowance, and all addresses share a cap. Where an allowance runs short
// the senders wait in line for it: those that have had no answer lately (a player who has just
// begun to join) before those that have (the ports of a flood, once it has gone on for a while),
// and within each, whoever waited longest first. A genuine prober needs one answer, so a flood
// from many ports, of its own address or of others, still leaves it one within a few seconds. (A
// flood that changes its port for every probe is held by the address allowance and the cap, and
// its new ports wait in line as a newcomer does.)
class ProbeAllowance {
public:
    // One port: this many answers at once, this many more each second.
    static constexpr uint32_t kPortBurst = 4;
    static constexpr uint32_t kPortPerSecond = 4;
    // All the ports of one address together.
    static constexpr uint32_t kAddressBurst = 16;
    static constexpr uint32_t kAddressPerSecond = 32;
    // All senders together.
    static constexpr uint32_t kBurst = 64;
    static constexpr uint32_t kPerSecond = 128;
    // A sender that has not asked again for this long no longer holds its place in line (a genuine
    // prober asks every pass, about eight times a second).
    static constexpr uint32_t kPlaceKeptMs = 500;
    // A sender answered this recently waits behind those that were not.
    static constexpr uint32_t kRecentMs = 16000;
    // Ports, addresses and places in line kept at most (each).
    static constexpr size_t kKept = 1024;

    // True when a probe from `port` of the address `host` may be answered now (and is counted).
    bool Allow(uint32_t host, uint16_t port, uint32_t nowMs);

private:
    // Answers that have built up, in thousandths of an answer.
    struct Meter {
        uint64_t milli = 0;
        uint32_t refilledMs = 0;
        void Refill(uint32_t nowMs, uint32_t perSecond, uint32_t burst);
        bool HasOne() const { return milli >= 1000; }
        void Take() { milli -= 1000; }
    };
    // Those refused for want of an answer, in the order they first were.
    class Line {
    public:
        // True when `key` may take an answer now: nobody waits, or it has waited longest (those
        // ahead that no longer ask are let go).
        bool IsFirst(uint64_t key, uint32_t nowMs);
        // `key` was refused: it takes a place at the end (of those answered lately when
        // `answeredLately`, else of those not), or keeps its own.
        void Wait(uint64_t key, uint32_t nowMs, bool answeredLately);
        void Leave(uint64_t key);
        bool Empty() const { return places_.empty(); }

    private:
        struct Place {
            uint64_t order;
            uint32_t askedMs;
        };
        std::map<uint64_t, Place> places_;     // key -> its place
        std::map<uint64_t, uint64_t> order_;   // order -> key
        uint64_t next_ = 0;
        // Added to the order of those answered lately, which puts them behind every other.
        static constexpr uint64_t kBehind = uint64_t{1} << 62;
    };
    // When a port or an address was last answered.
    struct Answered {
        bool ever = false;
        uint32_t atMs = 0;
        bool Lately(uint32_t nowMs) const { return ever && nowMs - atMs < kRecentMs; }
        void Now(uint32_t nowMs) {
            ever = true;
            atMs = nowMs;
        }
    };
    // An address: its allowance, and its ports in line for it.
    struct Address {
        Meter meter;
        Line ports;
        Answered answered;
        uint32_t usedMs = 0;
    };
    struct Port {
        Meter meter;
        Answered answered;
        uint32_t usedMs = 0;
    };

    // Finds or makes the record of `key`, forgetting idle ones when the map is full; null when
    // none can be kept.
    template <typename Record>
    static Record* Keep(std::map<uint64_t, Record>& records, uint64_t key, uint32_t nowMs, uint32_t perSecond,
                        uint32_t burst);

    std::mutex lock_;
    std::map<uint64_t, Port> ports_;
    std::map<uint64_t, Address> addresses_;
    Meter meter_;
    bool started_ = false;
    Line addressLine_;
};
