// Which probes are answered, on a virtual clock: floods from many ports, of the prober's own
// address or of others, are held to their allowances and still leave a genuine prober its answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/probe_allowance.h"

namespace {

constexpr uint32_t kLoopback1 = 0x7F000001;

// A genuine prober's pace: a pass every 128 ms, four probes from its port in each.
constexpr uint32_t kPassMs = 128;
constexpr int kProbesPerPass = 4;

struct Flooder {
    uint32_t host;
    uint16_t port;
};

// `flooders` each send a probe every millisecond from `startMs`; the prober at (host, port) starts
// its passes at `proberMs`. Returns the virtual time of the prober's first answer (0 when none came
// within `untilMs`) and counts every answer per address.
uint32_t RunFlood(ProbeAllowance& allowance, const std::vector<Flooder>& flooders, uint32_t proberHost,
                  uint16_t proberPort, uint32_t startMs, uint32_t proberMs, uint32_t untilMs,
                  std::map<uint32_t, uint32_t>& answersTo) {
    uint32_t answered = 0;
    for (uint32_t now = startMs; now < untilMs; ++now) {
        for (const Flooder& flooder : flooders)
            answersTo[flooder.host] += allowance.Allow(flooder.host, flooder.port, now) ? 1 : 0;
        if (now >= proberMs && (now - proberMs) % kPassMs == 0 && answered == 0) {
            for (int probe = 0; probe < kProbesPerPass && answered == 0; ++probe) {
                if (allowance.Allow(proberHost, proberPort, now)) {
                    answered = now;
                    ++answersTo[proberHost];
                }
            }
        }
    }
    return answered;
}

std::vector<Flooder> Ports(uint32_t host, uint16_t first, int count) {
    std::vector<Flooder> flooders;
    for (int i = 0; i < count; ++i)
        flooders.push_back({host, static_cast<uint16_t>(first + i)});
    return flooders;
}

}  // namespace

TEST(ProbeAllowance, APortHasItsBucketAndNoMore) {
    ProbeAllowance allowance;
    int answers = 0;
    for (int i = 0; i < 1000; ++i)
        answers += allowance.Allow(kLoopback1, 40000, 5000) ? 1 : 0;
    EXPECT_EQ(answers, static_cast<int>(ProbeAllowance::kPortBurst));
    // A quarter of a second later one more, and no more.
    for (int i = 0; i < 1000; ++i)
        answers += allowance.Allow(kLoopback1, 40000, 5000 + 1000 / ProbeAllowance::kPortPerSecond) ? 1 : 0;
    EXPECT_EQ(answers, static_cast<int>(ProbeAllowance::kPortBurst) + 1);
    // Meanwhile another port of the same address is answered at once.
    EXPECT_TRUE(allowance.Allow(kLoopback1, 40001, 5250));
}

// A genuine prober joins while 64 ports flood: of its own address, of another address, or of 64
// other addresses (one port each, with a 64-port address among them). It gets its answer within a
// couple of seconds, in time for its 34 passes, and the floods stay within their allowances. Once
// every flooding port has had an answer, a newcomer goes before them all.
TEST(ProbeAllowance, AProberIsAnsweredWhileManyPortsFlood) {
    struct Case {
        const char* name;
        std::vector<Flooder> flooders;
        uint32_t proberAfterMs;  // after the flood's start
        uint32_t withinMs;
    };
    std::vector<Flooder> manyAddresses = Ports(0x7F000003, 42000, 64);
    for (uint32_t host = 0x7F000100; host < 0x7F000140; ++host)
        manyAddresses.push_back({host, 43000});
    const Case cases[] = {
        {"64 ports of the prober's own address, just begun", Ports(kLoopback1, 41000, 64), 200, 2500},
        {"64 ports of the prober's own address, each answered already", Ports(kLoopback1, 41000, 64), 3000, 150},
        {"64 ports of another address", Ports(0x7F000002, 41000, 64), 1000, 150},
        {"64 ports of one address and 64 more addresses", manyAddresses, 1000, 1000},
        {"the same, each answered already", manyAddresses, 4000, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeAllowance allowance;
        std::map<uint32_t, uint32_t> answersTo;
        constexpr uint32_t kStart = 10000, kEnd = 16000;
        const uint32_t prober = kStart + c.proberAfterMs;
        const uint32_t answered = RunFlood(allowance, c.flooders, kLoopback1, 50000, kStart, prober, kEnd, answersTo);
        ASSERT_NE(answered, 0u) << "the prober was never answered";
        EXPECT_LE(answered - prober, c.withinMs);
        // Every address within its allowance, all of them within the cap.
        const uint32_t seconds = (kEnd - kStart) / 1000;
        uint32_t total = 0;
        for (const auto& [host, answers] : answersTo) {
            EXPECT_LE(answers, ProbeAllowance::kAddressBurst + ProbeAllowance::kAddressPerSecond * seconds)
                << "address " << std::hex << host;
            total += answers;
        }
        EXPECT_LE(total, ProbeAllowance::kBurst + ProbeAllowance::kPerSecond * seconds);
        // The floods were answered as much as their allowances allow: a line is no stall.
        EXPECT_GE(total, ProbeAllowance::kAddressPerSecond * seconds * 9 / 10);
    }
}

// A sender that stops asking gives up its place in line, and the next one is answered.
TEST(ProbeAllowance, APlaceInLineIsKeptOnlyWhileItsSenderAsks) {
    ProbeAllowance allowance;
    // Use up the address's allowance from ports 1 to 16 (each within its own bucket).
    for (uint16_t port = 1; port <= ProbeAllowance::kAddressBurst; ++port)
        ASSERT_TRUE(allowance.Allow(kLoopback1, port, 1000));
    // Port 100 is refused and waits; port 200 after it.
    EXPECT_FALSE(allowance.Allow(kLoopback1, 100, 1000));
    EXPECT_FALSE(allowance.Allow(kLoopback1, 200, 1001));
    // An answer has built up: it is port 100's, not port 200's.
    EXPECT_FALSE(allowance.Allow(kLoopback1, 200, 1100));
    EXPECT_TRUE(allowance.Allow(kLoopback1, 100, 1100));
    // Port 300 waits behind port 200, which then goes quiet: once its place has lapsed port 300
    // has the next answer.
    EXPECT_FALSE(allowance.Allow(kLoopback1, 300, 1101));
    EXPECT_FALSE(allowance.Allow(kLoopback1, 300, 1101 + ProbeAllowance::kPlaceKeptMs - 2));
    EXPECT_TRUE(allowance.Allow(kLoopback1, 300, 1101 + ProbeAllowance::kPlaceKeptMs));
}
