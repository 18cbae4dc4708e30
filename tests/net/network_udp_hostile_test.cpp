// Hostile datagrams: each is dropped and counted, reaches no handler, draws no answer larger than
// itself and leaves the transport working.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "net/network_udp.h"
#include "net_test_support.h"
#include "platform/os/clock.h"

using namespace net_test;
using platform::NetAddress;

namespace {

const NetAddress kLoopback = NetAddress::LoopbackV4(0);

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
        EXPECT_TRUE(WaitUntil([&] { return node.udp.Drops().Count(c.reason) == before + 1; }, 2000));
        EXPECT_TRUE(stranger.Receive(0).empty()) << "no answer";
    }
    EXPECT_EQ(node.handler.joinRequests().size(), 1u);
    EXPECT_TRUE(node.handler.fromClient().empty());
    EXPECT_TRUE(node.handler.fromServer().empty());
    EXPECT_TRUE(node.handler.dropped().empty());
    EXPECT_EQ(node.udp.GetPeerCount(), 1u);
    EXPECT_EQ(node.udp.GetState(), Idle);

    // A datagram of exactly 1023 bytes from the peer is taken whole.
    peer.Send(node.Address(), Filled(UDP_TO_SERVER, 1023));
    ASSERT_TRUE(WaitUntil([&] { return node.handler.fromClient().size() == 1; }, 2000));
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
    const std::vector<uint8_t> reply = peer.ReceiveType(UDP_PROBE_REPLY, 2000);
    ASSERT_EQ(reply.size(), 21u);
    NetAddress introduced;
    ASSERT_TRUE(udp_wire::DecodeAddress(reply.data() + 1, introduced));
    EXPECT_EQ(introduced, stranger.Address().WithPort(static_cast<uint16_t>(stranger.Address().port + 5)));

    // A flood of direct probes: each answer is one byte for 37, and past the allowance of 64 a
    // second none. A busy machine may lose part of the flood in the kernel or stretch it over more
    // than one second, so the test waits until the node has read all that arrived (the counts stand
    // still) and bounds the answers by the seconds the flood took.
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
        10000));
    const uint64_t seconds = 1 + (platform::MonotonicMs() - start + 999) / 1000;
    EXPECT_LE(answered, 64u * seconds) << "answered in " << seconds << " s";
    EXPECT_GT(answered, 0u);
    EXPECT_LE(node.udp.Drops().LinesWritten(), 2u) << "the log is rate-limited";
}

// The probe answers are counted per source address on a virtual clock, the datagrams handed to
// the transport directly and every answer caught by its hook (no socket, no thread): a flood from
// one port is held to its small bucket, and the global cap is left to every other sender.
TEST(NetworkUdpHostile, AProbeFloodFromOneAddressLeavesTheOthersTheirAnswers) {
    ManualNetClock clock(5000);
    CNetworkUDP udp;
    std::mutex sentLock;
    std::map<uint16_t, int> acksTo;  // port -> acks sent there
    udp.SetClock(&clock);
    udp.SetBindHost(kLoopback);
    udp.Drops().SetLogging(false);
    udp.SetTransmitHook([&](const NetAddress& to, const uint8_t* data, size_t length) {
        std::lock_guard guard(sentLock);
        if (length == 1 && data[0] == UDP_PROBE_ACK)
            ++acksTo[to.port];
    });
    const NetAddress self = kLoopback.WithPort(10800);
    StopSignal never;
    const std::vector<uint8_t> direct = ProbeTo(self, self);
    const auto probe = [&](uint16_t port, int times) {
        for (int i = 0; i < times; ++i)
            udp.Dispatch(kLoopback.WithPort(port), direct.data(), direct.size());
    };
    const auto acks = [&](uint16_t port) {
        std::lock_guard guard(sentLock);
        return acksTo[port];
    };

    probe(40000, 1000);
    EXPECT_EQ(acks(40000), static_cast<int>(CNetworkUDP::kProbeBurst)) << "one burst for the flooder";
    probe(40001, 1);
    EXPECT_EQ(acks(40001), 1) << "a second address is answered during the flood";
    // A quarter of a second later the flooder has earned one more answer, and no more.
    clock.Wait(CNetworkUDP::kProbeRefillMs, never);
    probe(40000, 1000);
    EXPECT_EQ(acks(40000), static_cast<int>(CNetworkUDP::kProbeBurst) + 1);

    // Many senders of one probe each still share the global cap.
    clock.Wait(1000, never);
    int answered = 0;
    for (uint16_t port = 41000; port < 41200; ++port) {
        probe(port, 1);
        answered += acks(port);
    }
    EXPECT_EQ(answered, static_cast<int>(CNetworkUDP::kProbeAnswersPerSecond));
}

// A real client joins while another address floods the host with direct probes: the flooder's
// answers stay within its bucket and the client's probes are still answered, so it joins. The
// flood is bounded (a few thousand probes, a few seconds) and stays on the loopback address.
TEST(NetworkUdpHostile, AClientJoinsThroughAProbeFloodFromAnotherAddress) {
    TestNode host(kLoopback);
    TestNode client(kLoopback);
    ASSERT_TRUE(host.opened && client.opened);
    host.udp.SetPeerLimit(1);
    RawPeer flooder(kLoopback);
    const std::vector<uint8_t> direct = ProbeTo(host.Address(), host.Address());
    std::atomic<bool> flooding{true};
    std::thread flood([&] {
        for (int i = 0; i < 20000 && flooding.load(); ++i) {
            flooder.Send(host.Address(), direct);
            if (i % 50 == 49)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    ASSERT_TRUE(WaitUntil([&] { return host.udp.Drops().Count(UdpDropReason::RateLimited) > 100; }, 5000))
        << "the flood is under way before the client comes";
    std::vector<uint8_t> payload(40, 0);
    payload[0] = 1;
    ASSERT_TRUE(client.udp.Connect("127.0.0.1", host.udp.GetLocalPort(), payload.data(), 40));
    const bool joined = WaitUntil([&] { return client.udp.GetState() == Joined; }, 10000);
    flooding = false;
    flood.join();
    EXPECT_TRUE(joined) << "state " << client.udp.GetState();
    EXPECT_EQ(host.udp.GetPeerCount(), 1u);
    size_t acks = 0;
    for (const auto& answer : flooder.Drain(200))
        acks += answer == std::vector<uint8_t>{UDP_PROBE_ACK} ? 1 : 0;
    EXPECT_LE(acks, 64u) << "the flooder got no more than a few buckets' worth";
}
