#pragma once

// A UDP forwarder on the loopback interface that stands between clients and a server and loses,
// duplicates, delays and so reorders their datagrams on a seeded schedule. Clients send to the
// relay's front address; the server sees each client address as a back socket of its own (as
// behind an address translator), so a client's two sockets stay two senders.

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "platform/net/udp_socket.h"

struct ImpairmentSchedule {
    uint32_t seed = 1;
    // Chances per datagram, 0..1.
    double loss = 0.0;
    double duplicate = 0.0;
    // Each copy is held for a uniform 0..maxDelayMs, which reorders datagrams.
    uint32_t maxDelayMs = 0;
};

class ImpairmentRelay {
public:
    struct Counts {
        std::atomic<uint64_t> received{0};
        std::atomic<uint64_t> dropped{0};
        std::atomic<uint64_t> duplicated{0};
        std::atomic<uint64_t> forwarded{0};
        // Datagrams forwarded toward the server, by their first byte.
        std::array<std::atomic<uint64_t>, 256> toServerByType{};
    };

    ImpairmentRelay() = default;
    ~ImpairmentRelay() { Stop(); }
    ImpairmentRelay(const ImpairmentRelay&) = delete;
    ImpairmentRelay& operator=(const ImpairmentRelay&) = delete;

    // Binds the front socket on `loopback`'s host (any free port) and starts forwarding to
    // `server`. The relay stops by itself after `lifetimeMs`.
    bool Start(const platform::NetAddress& loopback, const platform::NetAddress& server,
               const ImpairmentSchedule& schedule, uint32_t lifetimeMs = 60000);
    void Stop();
    // While set, every datagram going that way is lost, whatever the schedule: a link that goes
    // dark for a while.
    void SetOutage(bool towardClients, bool towardServer) {
        outageTowardClients_.store(towardClients);
        outageTowardServer_.store(towardServer);
    }
    platform::NetAddress FrontAddress() const { return front_; }
    const Counts& Tally() const { return counts_; }

private:
    // One client address and the back socket that stands for it toward the server.
    struct Route {
        platform::NetAddress client;
        platform::UdpSocket back;
    };
    struct Pending {
        uint64_t dueMs;
        size_t route;
        bool toServer;
        std::vector<uint8_t> bytes;
    };
    static constexpr size_t kMaxRoutes = 7;

    void Run(uint32_t lifetimeMs);
    void Take(platform::UdpSocket& from, size_t route, bool toServer, uint64_t nowMs);
    void Deliver(uint64_t nowMs);
    size_t RouteFor(const platform::NetAddress& client);

    platform::UdpSocket frontSocket_;
    std::vector<std::unique_ptr<Route>> routes_;
    platform::NetAddress loopback_, front_, server_;
    ImpairmentSchedule schedule_;
    std::mt19937 random_;
    std::deque<Pending> pending_;
    Counts counts_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> outageTowardClients_{false};
    std::atomic<bool> outageTowardServer_{false};
    std::thread thread_;
};
