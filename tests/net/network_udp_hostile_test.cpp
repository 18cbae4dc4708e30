// Hostile datagrams: each is dropped and counted, reaches no handler, draws no answer larger than
// itself and leaves the transport working.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "net/network_udp.h"
#include "net/probe_allowance.h"
#include "net_test_support.h"
#include "platform/os/clock.h"

using namespace net_test;
using platform::NetAddress;

namespace {

std::vector<uint8_t> Filled(uint8_t type, size_t length) {
    std::vector<uint8_t> datagram(length, 0);
    if (length > 0)
        datagram[0] = type;
    return datagram;
}

std::vector<uint8_t> ProbeTo(const NetAddress& destination, const NetAddress& target) {
    std::vector<uint8_t> datagram(37);
    udp_wire::WriteProbe(datagram, destination, target, 0);
    return datagram;
}

}  // namespace

TEST(NetworkUdpHostile, EveryMalformedOrMisplacedDatagramIsDroppedAndCounted) {
    TestNode node(kLoopback);
    ASSERT_TRUE(node.opened);
    RawPeer peer(kLoopback);
    ASSERT_FALSE(JoinRawPeer(node, peer).empty());
    RawPeer stranger(kLoopback);

    std::vector<uint8_t> lyingJoin = MakeJoin(TestIdentifier(1), {});
    lyingJoin[21] = 0xFF;  // a payload length far past the end
    std::vector<uint8_t> lyingAccept(13);
    udp_wire::WriteJoinAccept(lyingAccept, 0, 1, 0, {});
    lyingAccept[9] = 200;
    std::vector<uint8_t> notAPeerTarget = ProbeTo(node.Address(), NetAddress::LoopbackV4(9));
    std::vector<uint8_t> v6Target = ProbeTo(node.Address(), NetAddress::LoopbackV6(9));

    struct Case {
        const char* name;
        std::vector<uint8_t> datagram;
        UdpDropReason reason;
    };
    const Case cases[] = {
        {"empty", {}, UdpDropReason::Empty},
        {"1024 bytes", Filled(UDP_TO_SERVER, 1024), UdpDropReason::Oversized},
        {"65000 bytes", Filled(UDP_TO_SERVER, 65000), UdpDropReason::Oversized},
        {"type 0", Filled(0, 40), UdpDropReason::UnknownType},
        {"type 9", Filled(9, 40), UdpDropReason::UnknownType},
        {"type 10", Filled(10, 40), UdpDropReason::UnknownType},
        {"type 12", Filled(12, 40), UdpDropReason::UnknownType},
        {"type 15", Filled(15, 40), UdpDropReason::UnknownType},
        {"type 255", Filled(255, 40), UdpDropReason::UnknownType},
        {"short probe", Filled(UDP_PROBE, 36), UdpDropReason::Truncated},
        {"short probe reply", Filled(UDP_PROBE_REPLY, 20), UdpDropReason::Truncated},
        {"short keep-alive", Filled(UDP_KEEPALIVE, 4), UdpDropReason::Truncated},
        {"short join", Filled(UDP_JOIN, 24), UdpDropReason::Truncated},
        {"join whose length lies", lyingJoin, UdpDropReason::Truncated},
        {"short accept", Filled(UDP_JOIN_ACCEPT, 12), UdpDropReason::Truncated},
        {"accept whose length lies", lyingAccept, UdpDropReason::Truncated},
        {"short refuse", Filled(UDP_JOIN_REFUSE, 4), UdpDropReason::Truncated},
        {"empty session packet", Filled(UDP_TO_SERVER, 1), UdpDropReason::Truncated},
        {"join with a foreign identifier", MakeJoin(TestIdentifier(9), {}), UdpDropReason::UnknownIdentifier},
        {"accept while not connecting", Filled(UDP_JOIN_ACCEPT, 13), UdpDropReason::WrongState},
        {"refuse while not connecting", Filled(UDP_JOIN_REFUSE, 5), UdpDropReason::WrongState},
        {"redirect while not connecting", Filled(UDP_REDIRECT, 69), UdpDropReason::WrongState},
        {"probe ack while not probing", Filled(UDP_PROBE_ACK, 1), UdpDropReason::WrongState},
        {"session packet to a client from a stranger", Filled(UDP_TO_CLIENT, 9), UdpDropReason::NotFromServer},
        {"session packet to a server from a stranger", Filled(UDP_TO_SERVER, 9), UdpDropReason::NotFromPeer},
        {"keep-alive from a stranger", MakeKeepAlive(7), UdpDropReason::NotFromPeer},
        {"disconnect from a stranger", Filled(UDP_DISCONNECT, 1), UdpDropReason::NotFromPeer},
        {"probe reply from a stranger", Filled(UDP_PROBE_REPLY, 21), UdpDropReason::NotFromServer},
        {"introduction to an address that is no peer", notAPeerTarget, UdpDropReason::NotIntroducible},
        {"introduction to an IPv6 address", v6Target, UdpDropReason::BadAddress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t before = node.udp.Drops().Count(c.reason);
        stranger.Send(node.Address(), c.datagram);
        EXPECT_TRUE(WaitUntil([&] { return node.udp.Drops().Count(c.reason) == before + 1; }, kMustComeMs));
        EXPECT_TRUE(stranger.ReceiveFrom(node.Address(), 0).empty()) << "no answer";
    }
    EXPECT_EQ(node.handler.joinRequests().size(), 1u);
    EXPECT_TRUE(node.handler.fromClient().empty());
    EXPECT_TRUE(node.handler.fromServer().empty());
    EXPECT_TRUE(node.handler.dropped().empty());
    EXPECT_EQ(node.udp.GetPeerCount(), 1u);
    EXPECT_EQ(node.udp.GetState(), Idle);

    // A datagram of exactly 1023 bytes from the peer is taken whole.
    peer.Send(node.Address(), Filled(UDP_TO_SERVER, 1023));
    ASSERT_TRUE(WaitUntil([&] { return node.handler.fromClient().size() == 1; }, kMustComeMs));
    EXPECT_EQ(node.handler.fromClient()[0].second.size(), 1022u);
}

TEST(NetworkUdpHostile, AnIntroductionGoesOnlyToAPeerAndProbeFloodsAreRateLimited) {
    TestNode node(kLoopback);
    ASSERT_TRUE(node.opened);
    RawPeer peer(kLoopback);
    ASSERT_FALSE(JoinRawPeer(node, peer).empty());

    // A stranger asking to be introduced to the peer: the peer hears where the stranger is.
    RawPeer stranger(kLoopback);
    std::vector<uint8_t> introduction(37);
    udp_wire::WriteProbe(introduction, node.Address(), peer.Address(), 5);
    stranger.Send(node.Address(), introduction);
    const std::vector<uint8_t> reply = peer.ReceiveType(UDP_PROBE_REPLY, kMustComeMs);
    ASSERT_EQ(reply.size(), 21u);
    NetAddress introduced;
    ASSERT_TRUE(udp_wire::DecodeAddress(reply.data() + 1, introduced));
    EXPECT_EQ(introduced, stranger.Address().WithPort(static_cast<uint16_t>(stranger.Address().port + 5)));

    // A flood of direct probes from one port: each answer is one byte for 37, and past the port's
    // bucket (a few at once, a few more each second) none. A busy machine may lose part of the flood in the kernel or
    // stretch it over more than one second, so the test waits until the node has read all that arrived (the counts
    // stand still) and bounds the answers by the seconds the flood took.
    node.udp.Drops().SetLogging(true);
    const std::vector<uint8_t> direct = ProbeTo(node.Address(), node.Address());
    constexpr int kFlood = 500;
    const uint64_t start = platform::MonotonicMs();
    for (int i = 0; i < kFlood; ++i)
        stranger.Send(node.Address(), direct);
    size_t answered = 0;
    size_t lastSeen = SIZE_MAX;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const auto& answer : stranger.Drain(150)) {
                EXPECT_EQ(answer, std::vector<uint8_t>{UDP_PROBE_ACK});
                ++answered;
            }
            const size_t limited = node.udp.Drops().Count(UdpDropReason::RateLimited);
            const bool still = answered + limited == lastSeen;
            lastSeen = answered + limited;
            return still && limited > 0;
        },
        kMustComeMs));
    const uint64_t seconds = 1 + (platform::MonotonicMs() - start + 999) / 1000;
    EXPECT_LE(answered, ProbeAllowance::kPortBurst + ProbeAllowance::kPortPerSecond * seconds)
        << "answered in " << seconds << " s";
    EXPECT_GT(answered, 0u);
    EXPECT_LE(node.udp.Drops().LinesWritten(), 2u) << "the log is rate-limited";
}

// The transport answers probes through its allowance, on a virtual clock with the datagrams handed
// to it directly and every answer caught by its hook (no socket, no thread): 64 ports of one
// address flood it with direct probes and introduction requests while another port of that address
// probes at a genuine prober's pace, and it is answered. No answer is larger than its probe.
TEST(NetworkUdpHostile, AManyPortProbeFloodLeavesAProberOfTheSameAddressItsAnswer) {
    ManualNetClock clock(5000, 0, 0);
    CNetworkUDP udp;
    std::mutex sentLock;
    std::map<uint16_t, int> answersTo;  // port -> answers sent there
    size_t largest = 0;
    udp.SetClock(&clock);
    udp.SetBindHost(kLoopback);
    udp.Drops().SetLogging(false);
    udp.SetTransmitHook([&](const NetAddress& to, const uint8_t* data, size_t length) {
        std::lock_guard guard(sentLock);
        ++answersTo[to.port];
        largest = std::max(largest, length);
        (void)data;
    });
    const NetAddress self = kLoopback.WithPort(10800);
    const std::vector<uint8_t> direct = ProbeTo(self, self);
    StopSignal never;
    constexpr uint16_t kProber = 50000;
    int proberAnsweredAfterMs = -1;
    for (int ms = 0; ms < 4000 && proberAnsweredAfterMs < 0; ++ms) {
        for (uint16_t port = 41000; port < 41064; ++port)
            udp.Dispatch(kLoopback.WithPort(port), direct.data(), direct.size());
        if (ms >= 1000 && ms % 128 == 0) {
            for (int probe = 0; probe < 4; ++probe)
                udp.Dispatch(kLoopback.WithPort(kProber), direct.data(), direct.size());
            std::lock_guard guard(sentLock);
            if (answersTo[kProber] > 0)
                proberAnsweredAfterMs = ms - 1000;
        }
        clock.Wait(1, never);
    }
    EXPECT_GE(proberAnsweredAfterMs, 0) << "the prober was never answered";
    EXPECT_LE(proberAnsweredAfterMs, 2500) << "in time for its passes";
    std::lock_guard guard(sentLock);
    int flooders = 0;
    for (const auto& [port, answers] : answersTo)
        flooders += port != kProber ? answers : 0;
    const int seconds = (static_cast<int>(clock.Peek()) - 5000 + 999) / 1000;
    EXPECT_LE(flooders, static_cast<int>(ProbeAllowance::kAddressBurst + ProbeAllowance::kAddressPerSecond * seconds));
    EXPECT_EQ(largest, 1u) << "acks only, one byte for 37";
}

// A real client joins while 64 ports flood the host with direct probes, from the client's own
// address or from another loopback address: the floods' answers stay within their allowances and
// the client's probes are still answered, so it joins. Each flood is bounded (a few seconds, a few
// thousand datagrams a port) and stays on loopback addresses.
TEST(NetworkUdpHostile, AClientJoinsThroughAProbeFloodFrom64Ports) {
    struct Case {
        const char* name;
        NetAddress floodHost;
    };
    const Case cases[] = {
        {"the client's own address", kLoopback},
        {"another address", NetAddress::IPv4(127, 0, 0, 2, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestNode host(kLoopback);
        TestNode client(kLoopback);
        ASSERT_TRUE(host.opened && client.opened);
        host.udp.SetPeerLimit(1);
        std::vector<std::unique_ptr<RawPeer>> flooders;
        for (int i = 0; i < 64; ++i)
            flooders.push_back(std::make_unique<RawPeer>(c.floodHost));
        const std::vector<uint8_t> direct = ProbeTo(host.Address(), host.Address());
        std::atomic<bool> flooding{true};
        std::thread flood([&] {
            const uint64_t end = platform::MonotonicMs() + 15000;
            for (int round = 0; round < 3000 && flooding.load() && platform::MonotonicMs() < end; ++round) {
                for (auto& flooder : flooders)
                    flooder->Send(host.Address(), direct);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        ASSERT_TRUE(WaitUntil([&] { return host.udp.Drops().Count(UdpDropReason::RateLimited) > 500; }, kMustComeMs))
            << "the flood is under way before the client comes";
        std::vector<uint8_t> payload(40, 0);
        payload[0] = 1;
        ASSERT_TRUE(client.udp.Connect("127.0.0.1", host.udp.GetLocalPort(), payload.data(), 40));
        const bool joined = WaitUntil([&] { return client.udp.GetState() == Joined; }, kMustComeMs);
        flooding = false;
        flood.join();
        EXPECT_TRUE(joined) << "state " << client.udp.GetState();
        EXPECT_EQ(host.udp.GetPeerCount(), 1u);
    }
}
