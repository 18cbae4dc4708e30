// The UDP transport on the loopback interface: datagrams per second from a joined client to its
// server, and the processor time an idle connected pair spends on keep-alives (target: under
// 0.5 % of one core).
#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <memory>

#include "net/network_udp.h"
#include "platform/os/clock.h"

namespace {

// Accepts each join request and counts the datagrams that arrive. The counter is atomic because
// the benchmark polls it in a loop of its own while the transport delivers on another thread.
class CountingHandler : public INetworkUDPEventProc {
public:
    int OnJoinRequest(uint32_t, int32_t* code, const uint8_t*, uint16_t, const void**, uint16_t*) override {
        *code = 0;
        return kAccept;
    }
    void OnReceiveFromClient(uint32_t, const uint8_t*, uint32_t) override { received.fetch_add(1); }
    std::atomic<uint64_t> received{0};
};

struct Pair {
    Pair() {
        udp_wire::Identifier id{};
        for (CNetworkUDP* node : {&server, &client}) {
            node->SetBindHost(platform::NetAddress::LoopbackV4(0));
            node->Drops().SetLogging(false);
        }
        server.SetHandler(&handler);
        server.Open(id, 0);
        client.Open(id, 0);
        // The server has to be open by now, as the client connects to the port the server reports
        // rather than to a fixed one.
        client.Connect("127.0.0.1", server.GetLocalPort(), "bench", 5);
        // Waits at most 500 * 10 ms = 5 seconds. The constructor returns either way, so a user has
        // to check Joined() before sending or measuring.
        for (int i = 0; i < 500 && client.GetState() != UdpLinkState::Joined; ++i)
            platform::SleepMs(10);
    }
    ~Pair() {
        client.Close();
        server.Close();
    }
    bool Joined() { return client.GetState() == UdpLinkState::Joined; }

    // Declared before the server that points to it: members are destroyed in reverse order, so the
    // handler outlives the server.
    CountingHandler handler;
    CNetworkUDP server;
    CNetworkUDP client;
};

// Processor time of the whole process, so the work of the transport's own threads is included,
// while time spent asleep adds nothing.
double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

static void BM_TransportDatagramsPerSecond(benchmark::State& state) {
    Pair pair;
    if (!pair.Joined()) {
        state.SkipWithError("the pair did not join");
        return;
    }
    const uint8_t packet[32] = {3};
    constexpr int kBatch = 64;
    uint64_t delivered = 0;
    for (auto _ : state) {
        const uint64_t before = pair.handler.received.load();
        for (int i = 0; i < kBatch; ++i)
            pair.client.SendToServer(packet, sizeof packet, 0, nullptr);
        // Waits for the batch (a datagram the kernel dropped is not waited for past 50 ms).
        const uint64_t start = platform::MonotonicMs();
        // Polls without sleeping, so that no wake-up delay is added to the time of a batch.
        while (pair.handler.received.load() < before + kBatch && platform::MonotonicMs() - start < 50) {
        }
        // Counts what arrived, not what was sent: if 60 of the 64 datagrams arrive before the wait
        // runs out, 60 are added.
        delivered += pair.handler.received.load() - before;
    }
    state.SetItemsProcessed(static_cast<int64_t>(delivered));
}
// Much of the work happens on other threads, so the rate is taken over wall time rather than this
// thread's processor time.
BENCHMARK(BM_TransportDatagramsPerSecond)->UseRealTime();

static void BM_IdleConnectedPairCpu(benchmark::State& state) {
    Pair pair;
    if (!pair.Joined()) {
        state.SkipWithError("the pair did not join");
        return;
    }
    double percent = 0;
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuSeconds();
        const uint64_t wallBefore = platform::MonotonicMs();
        platform::SleepMs(2000);
        const double wall = static_cast<double>(platform::MonotonicMs() - wallBefore) / 1000.0;
        // For example, 0.01 s of processor time over 2 s of wall time is 0.5 percent of one core,
        // for both ends together.
        percent = (ProcessCpuSeconds() - cpuBefore) / wall * 100.0;
    }
    state.counters["core_percent"] = percent;
}
// One iteration already lasts two seconds, and each further one would overwrite the percentage, so
// the count is fixed at one.
BENCHMARK(BM_IdleConnectedPairCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
