#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>

// Which probes a node answers. Each sender port has a small bucket of answers; all the ports of one
// sender address share an allowance, and all addresses share a cap. Where an allowance runs short
// it goes to whoever has waited for it longest: a port (or an address) that has had no answer yet
// comes before those already answered, however fast they send. A genuine prober needs one answer,
// so a flood from any number of ports, of its own address or of others, still leaves it one within
// a few seconds. (A flood that changes its port for every probe is held by the address allowance
// and the cap alone.)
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
        // `key` was refused: it takes a place at the end, or keeps its own.
        void Wait(uint64_t key, uint32_t nowMs);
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
    };
    // An address: its allowance, and its ports in line for it.
    struct Address {
        Meter meter;
        Line ports;
        uint32_t usedMs = 0;
    };
    struct Port {
        Meter meter;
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
