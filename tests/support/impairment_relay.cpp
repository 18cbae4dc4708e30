/*
 * Relays UDP datagrams between clients and one server on a background thread, applying seeded
 * loss, duplication and delay. Run waits on the front socket and the back sockets, Take decides
 * each datagram's fate and queues the surviving copies, and Deliver sends those that are due.
 * Routes, the queue and the random generator have no lock: Start and Stop touch them only while
 * the thread is not running. Outage flags, the stop flag and the counters are atomic because other
 * threads use them meanwhile.
 */
#include "impairment_relay.h"

#include <algorithm>

#include "platform/os/clock.h"

namespace {
constexpr size_t kMaxPending = 4096;
constexpr size_t kBuffer = 2048;
constexpr size_t kNoRoute = SIZE_MAX;
}  // namespace

bool ImpairmentRelay::Start(const platform::NetAddress& loopback, const platform::NetAddress& server,
                            const ImpairmentSchedule& schedule, uint32_t lifetimeMs) {
    // A previous run must be joined before its state is reset, and assigning to a still joinable
    // std::thread would terminate the program. The counters and outage flags carry over from one
    // run to the next.
    Stop();
    if (!frontSocket_.Open(loopback.WithPort(0)))
        return false;
    loopback_ = loopback;
    front_ = loopback.WithPort(frontSocket_.LocalPort());
    server_ = server;
    routes_.clear();
    schedule_ = schedule;
    random_.seed(schedule.seed);
    pending_.clear();
    stop_.store(false);
    thread_ = std::thread([this, lifetimeMs] { Run(lifetimeMs); });
    return true;
}

void ImpairmentRelay::Stop() {
    stop_.store(true);
    // Run uses the sockets and routes, so it has to finish before they are closed and cleared. The
    // join is also needed when the lifetime ran out, since an ended thread stays joinable.
    if (thread_.joinable())
        thread_.join();
    frontSocket_.Close();
    routes_.clear();
}

size_t ImpairmentRelay::RouteFor(const platform::NetAddress& client) {
    for (size_t i = 0; i < routes_.size(); ++i) {
        if (routes_[i]->client == client)
            return i;
    }
    if (routes_.size() >= kMaxRoutes)
        return kNoRoute;
    auto route = std::make_unique<Route>();
    route->client = client;
    if (!route->back.Open(loopback_.WithPort(0)))
        return kNoRoute;
    // Routes are only appended while the thread runs, so an index held by a queued datagram keeps
    // naming the same client.
    routes_.push_back(std::move(route));
    return routes_.size() - 1;
}

void ImpairmentRelay::Run(uint32_t lifetimeMs) {
    const uint64_t endMs = platform::MonotonicMs() + lifetimeMs;
    while (!stop_.load()) {
        uint64_t now = platform::MonotonicMs();
        if (now >= endMs)
            break;
        uint32_t waitMs = 5;
        // Sleeps until the earliest due datagram, at most 5 ms: one due in 3 ms gives 3, an
        // overdue one gives 0. The ceiling also bounds how long a stop request goes unnoticed.
        for (const Pending& held : pending_)
            waitMs = static_cast<uint32_t>(std::min<uint64_t>(waitMs, held.dueMs > now ? held.dueMs - now : 0));
        platform::UdpSocket* sockets[1 + kMaxRoutes] = {&frontSocket_};
        for (size_t i = 0; i < routes_.size(); ++i)
            sockets[1 + i] = &routes_[i]->back;
        bool ready[1 + kMaxRoutes] = {};
        // The count is fixed before Take can add a route; a new back socket is first polled in the
        // next round.
        const size_t count = 1 + routes_.size();
        platform::UdpSocket::WaitAnyReadable(sockets, count, waitMs, ready);
        now = platform::MonotonicMs();
        if (ready[0])
            Take(frontSocket_, kNoRoute, true, now);
        for (size_t i = 1; i < count; ++i) {
            if (ready[i])
                Take(routes_[i - 1]->back, i - 1, false, now);
        }
        Deliver(now);
    }
}

void ImpairmentRelay::Take(platform::UdpSocket& from, size_t route, bool toServer, uint64_t nowMs) {
    uint8_t buffer[kBuffer];
    platform::NetAddress source;
    const int length = from.ReceiveFrom(buffer, sizeof buffer, source);
    if (length < 0)
        return;
    counts_.received.fetch_add(1);
    if (toServer) {
        route = RouteFor(source);
        if (route == kNoRoute)
            return;
    }
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<uint32_t> delay(0, schedule_.maxDelayMs);
    // All draws are made before the outcome is known, so an outage or a loss does not shift the
    // draws of later datagrams.
    const double lossDraw = chance(random_);
    const double duplicateDraw = chance(random_);
    const uint32_t delays[2] = {delay(random_), delay(random_)};
    const bool dark = toServer ? outageTowardServer_.load() : outageTowardClients_.load();
    if (dark || lossDraw < schedule_.loss) {
        counts_.dropped.fetch_add(1);
        return;
    }
    const int copies = duplicateDraw < schedule_.duplicate ? 2 : 1;
    if (copies == 2)
        counts_.duplicated.fetch_add(1);
    const size_t stored = std::min<size_t>(static_cast<size_t>(length), sizeof buffer);
    // Each copy has its own delay: at 1000 ms, delays of 15 and 4 make the second copy due first,
    // at 1004.
    for (int copy = 0; copy < copies && pending_.size() < kMaxPending; ++copy)
        pending_.push_back(
            Pending{nowMs + delays[copy], route, toServer, std::vector<uint8_t>(buffer, buffer + stored)});
}

void ImpairmentRelay::Deliver(uint64_t nowMs) {
    // The queue is in arrival order, not due order, so the whole of it is scanned. An outage does
    // not stop datagrams already held here.
    for (auto held = pending_.begin(); held != pending_.end();) {
        if (held->dueMs > nowMs) {
            ++held;
            continue;
        }
        Route& route = *routes_[held->route];
        if (held->toServer) {
            route.back.SendTo(server_, held->bytes.data(), held->bytes.size());
            if (!held->bytes.empty())
                counts_.toServerByType[held->bytes[0]].fetch_add(1);
        } else {
            frontSocket_.SendTo(route.client, held->bytes.data(), held->bytes.size());
        }
        counts_.forwarded.fetch_add(1);
        held = pending_.erase(held);
    }
}
