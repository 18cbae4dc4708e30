// The transport's socket, peers, queue and threads over real loopback sockets.
#include "net/network_udp.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "net_test_support.h"
#include "platform/os/message_box.h"

using namespace net_test;
using platform::NetAddress;

namespace {


// Builds what a joined client sends for the server: one type byte, then the text with no
// terminator. The vector starts as 1 + size copies of the type byte and the copy overwrites all
// but the first, so "hi" becomes {UDP_TO_SERVER, 'h', 'i'} and an empty text leaves the type byte
// alone.
std::vector<uint8_t> ToServer(const std::string& text) {
    std::vector<uint8_t> datagram(1 + text.size(), UDP_TO_SERVER);
    std::copy(text.begin(), text.end(), datagram.begin() + 1);
    return datagram;
}

}  // namespace

TEST(NetworkUdpKeepAlive, PeriodAndCarriedCapacityFollowTheirTables) {
    // Pairs of peer count and period. The four values fit 500 / (peers + 1) + 1 in integer
    // division: 15 peers give 31 + 1 = 32, and 16 give 29 + 1 = 30.
    const std::pair<uint32_t, uint32_t> periods[] = {{0, 501}, {1, 251}, {15, 32}, {16, 30}};
    for (auto [peers, period] : periods)
        EXPECT_EQ(CNetworkUDP::KeepAlivePeriodMs(peers), period) << peers << " peers";

    struct Case {
        uint32_t limit, count;
        std::vector<uint32_t> reported;
        uint32_t expected;
    };
    // Expected is the node's own room, limit - count but at least 0, plus each report cut to 256.
    // The last row has 16 - 2 = 14 of its own and two reports cut to 256, so 526.
    const Case cases[] = {
        {1, 1, {1}, 1},                              // a host whose one client has room for one
        {1, 0, {}, 1},                               // its own free place
        {1, 1, {0}, 0},                              // no room below it anywhere
        {3, 5, {}, 0},                               // more peers than the limit: no negative room
        {16, 2, {UINT32_MAX, 300}, 14 + 256 + 256},  // reports are clamped, the sum cannot wrap
    };
    for (const Case& c : cases)
        EXPECT_EQ(CNetworkUDP::FreeCapacity(c.limit, c.count, c.reported), c.expected) << c.limit << "/" << c.count;
}

// A handle holds the index in its low 16 bits and the serial in its high 16. The serial moves on
// with each Alloc whichever index is handed out, which is how a reused index gets a handle unlike
// the old one.
TEST(NetworkUdpPacketStore, SerialsWrapToOneAndFreedIndicesAreReusedFirst) {
    UdpPacketStore store;
    ManagedHandle first = 0;
    ManagedHandle second = 0;
    store.Alloc(first);
    store.Alloc(second);
    store.Free(first);
    ManagedHandle again = 0;
    store.Alloc(again);
    EXPECT_EQ(again & 0xFFFF, first & 0xFFFF) << "the freed index comes back";
    EXPECT_EQ(store.Find(first), nullptr) << "a stale handle finds nothing";
    // Three Allocs came before, so these 65532 bring the total to 65535 and use up the last 16-bit
    // serial. Freeing each handle at once makes the loop spend serials, not indices.
    for (uint32_t n = 4; n < 65536; ++n) {  // Allocs 4 to 65535
        ManagedHandle handle = 0;
        store.Alloc(handle);
        store.Free(handle);
    }
    ManagedHandle wrapped = 0;
    store.Alloc(wrapped);
    EXPECT_EQ(wrapped >> 16, 1u) << "the 65536th Alloc has serial 1 again, never 0";
}

TEST(NetworkUdpQueue, ANewerDatagramReplacesOneStillWaiting) {
    TestNode node(kLoopback);
    ASSERT_TRUE(node.opened);
    RawPeer peer(kLoopback);
    ASSERT_FALSE(JoinRawPeer(node, peer).empty());

    ManagedHandle handle = 0;
    // Holds "a" in the queue until "b" is queued. Without the pause "a" could be sent first, and
    // there would be nothing left to replace.
    node.udp.PauseSending(true);
    node.udp.SendToPeer(0, "a", 1, 0, &handle);
    // The handle is both input and output: it names the datagram to replace and then receives the
    // new one's, so the old value must be copied before the second call.
    const ManagedHandle firstHandle = handle;
    node.udp.SendToPeer(0, "b", 1, 0, &handle);
    EXPECT_NE(handle, firstHandle);
    EXPECT_EQ(node.udp.QueuedCount(), 1u) << "only the newer datagram waits";
    node.udp.PauseSending(false);
    EXPECT_EQ(peer.ReceiveType(UDP_TO_CLIENT, kMustComeMs), (std::vector<uint8_t>{UDP_TO_CLIENT, 'b'}));

    // The handle is gone from the queue: the next datagram replaces nothing and is sent too.
    node.udp.SendToPeer(0, "c", 1, 0, &handle);
    EXPECT_EQ(peer.ReceiveType(UDP_TO_CLIENT, kMustComeMs), (std::vector<uint8_t>{UDP_TO_CLIENT, 'c'}));

    // A free slot queues nothing and leaves the handle alone.
    const ManagedHandle kept = handle;
    node.udp.SendToPeer(5, "d", 1, 0, &handle);
    EXPECT_EQ(handle, kept);
    EXPECT_EQ(node.udp.QueuedCount(), 0u);

    // The longest session packet fits; a longer one is not queued.
    std::vector<uint8_t> largest(udp_wire::kMaxSessionPacket, 0x5A);
    // The payload travels behind one type byte, so a full session packet makes a datagram of
    // exactly kMaxDatagram bytes.
    node.udp.SendToPeer(0, largest.data(), static_cast<uint32_t>(largest.size()), 0, nullptr);
    EXPECT_EQ(peer.ReceiveType(UDP_TO_CLIENT, kMustComeMs).size(), udp_wire::kMaxDatagram);
    largest.push_back(0);
    node.udp.SendToPeer(0, largest.data(), static_cast<uint32_t>(largest.size()), 0, nullptr);
    EXPECT_TRUE(peer.ReceiveType(UDP_TO_CLIENT, 200).empty());
}

TEST(NetworkUdpQueue, ADatagramWhoseLifetimeRanOutIsFreedUnsent) {
    // Every reading of this clock is 100 ms after the one before.
    ManualNetClock clock(5000, 100);
    TestNode node(kLoopback, 1, &clock);
    ASSERT_TRUE(node.opened);
    RawPeer peer(kLoopback);
    ASSERT_FALSE(JoinRawPeer(node, peer).empty());

    // The fourth argument is the lifetime in milliseconds. The clock moves 100 ms per reading, so
    // 80 has run out by the next reading, while 60000 lasts for hundreds of them. 0 means no
    // limit, not expired at once.
    node.udp.SendToPeer(0, "x", 1, 80, nullptr);
    node.udp.SendToPeer(0, "0", 1, 0, nullptr);
    node.udp.SendToPeer(0, "y", 1, 60000, nullptr);
    // The queue sends in order: an "x" sent would come before the "y". A busy machine may take a
    // while to send at all, so the peer waits for the "y" rather than for a fixed time.
    std::vector<std::vector<uint8_t>> received;
    while (received.empty() || received.back() != std::vector<uint8_t>{UDP_TO_CLIENT, 'y'}) {
        std::vector<uint8_t> datagram = peer.ReceiveType(UDP_TO_CLIENT, kMustComeMs);
        if (datagram.empty())
            break;
        received.push_back(std::move(datagram));
    }
    EXPECT_EQ(received, (std::vector<std::vector<uint8_t>>{{UDP_TO_CLIENT, '0'}, {UDP_TO_CLIENT, 'y'}}));
    EXPECT_EQ(node.udp.QueuedCount(), 0u);
}

TEST(NetworkUdpPeers, ASilentPeerIsDroppedAfterItsEleventhKeepAlive) {
    ManualNetClock clock;
    TestNode node(kLoopback, 1, &clock);
    ASSERT_TRUE(node.opened);
    // The handler stamps joins and drops with this clock and asks the transport for its peer count
    // during a drop, so both are set before the peer joins.
    node.handler.clock = &clock;
    node.handler.transport = &node.udp;
    RawPeer peer(kLoopback);
    ASSERT_FALSE(JoinRawPeer(node, peer).empty());

    ASSERT_TRUE(WaitUntil([&] { return !node.handler.dropped().empty(); }, kMustComeMs));
    const uint32_t joinedAt = node.handler.joinTimes().at(0);
    const uint32_t droppedAt = node.handler.dropTimes().at(0);
    EXPECT_EQ(node.handler.dropped(), std::vector<uint32_t>{0});
    EXPECT_EQ(node.handler.countsWhenDropped(), std::vector<uint32_t>{1}) << "the count falls after the report";
    EXPECT_EQ(node.udp.GetPeerCount(), 0u);
    EXPECT_TRUE(node.udp.IsPeerDead(0));

    int keepAlives = 0;
    // Overwritten for each datagram, so after the loop it tells whether the last one was the
    // disconnect.
    bool disconnectLast = false;
    for (auto& datagram : peer.Drain(100)) {
        disconnectLast = datagram[0] == UDP_DISCONNECT;
        keepAlives += datagram[0] == UDP_KEEPALIVE;
    }
    EXPECT_EQ(keepAlives, 11);
    EXPECT_TRUE(disconnectLast) << "the peer is told it was dropped";
    // Eleven keep-alives half a second apart (251 ms after the slot, 251 after the server).
    EXPECT_GE(droppedAt - joinedAt, 10u * 502u - 502u);
    // Eleven keep-alives span ten gaps of 251 + 251 = 502 ms, and the bounds leave one gap of
    // slack on either side: 4518 to 6024 ms.
    EXPECT_LE(droppedAt - joinedAt, 11u * 502u + 502u);

    // The slot takes the next join.
    RawPeer next(kLoopback);
    const std::vector<uint8_t> accept = JoinRawPeer(node, next);
    ASSERT_GE(accept.size(), 2u);
    EXPECT_EQ(accept[1], 0) << "slot 0 again";
}

TEST(NetworkUdpPeers, TwoPeersBehindOneAddressAreToldApartByPort) {
    TestNode node(kLoopback);
    ASSERT_TRUE(node.opened);
    RawPeer a(kLoopback);
    RawPeer b(kLoopback);
    ASSERT_FALSE(JoinRawPeer(node, a).empty());
    ASSERT_FALSE(JoinRawPeer(node, b).empty());
    EXPECT_EQ(node.udp.FindPeer(a.Address()), 0);
    EXPECT_EQ(node.udp.FindPeer(b.Address()), 1);
    // Same address but a port neither peer uses: a match on the address alone would wrongly find a
    // peer here.
    EXPECT_EQ(node.udp.FindPeer(a.Address().WithPort(1)), -1);

    a.Send(node.Address(), ToServer("from a"));
    b.Send(node.Address(), ToServer("from b"));
    ASSERT_TRUE(WaitUntil([&] { return node.handler.fromClient().size() == 2; }, kMustComeMs));
    auto packets = node.handler.fromClient();
    // The datagrams come from two sockets and may arrive in either order. Pairs sort by peer index
    // first, which puts a's packet at 0.
    std::sort(packets.begin(), packets.end());
    EXPECT_EQ(packets[0], (std::pair<uint32_t, std::vector<uint8_t>>{0, {'f', 'r', 'o', 'm', ' ', 'a'}}));
    EXPECT_EQ(packets[1], (std::pair<uint32_t, std::vector<uint8_t>>{1, {'f', 'r', 'o', 'm', ' ', 'b'}}));

    b.Send(node.Address(), {UDP_DISCONNECT});
    ASSERT_TRUE(WaitUntil([&] { return node.handler.dropped().size() == 1; }, kMustComeMs));
    EXPECT_EQ(node.handler.dropped(), std::vector<uint32_t>{1});
    EXPECT_EQ(node.udp.FindPeer(a.Address()), 0) << "the other peer behind the address stays";
    EXPECT_TRUE(node.udp.IsPeerDead(1));
    EXPECT_FALSE(node.udp.IsPeerDead(0));
}

TEST(NetworkUdpPeers, CloseIsSafeUnopenedAndTwiceAndTellsEveryPeer) {
    CNetworkUDP never;
    never.Close();
    never.Close();

    TestNode node(kLoopback);
    ASSERT_TRUE(node.opened);
    RawPeer peer(kLoopback);
    ASSERT_FALSE(JoinRawPeer(node, peer).empty());
    node.udp.Close();
    // The second Close must not report the peer again: the dropped list below still holds slot 0
    // once.
    node.udp.Close();
    EXPECT_FALSE(peer.ReceiveType(UDP_DISCONNECT, kMustComeMs).empty());
    EXPECT_EQ(node.handler.dropped(), std::vector<uint32_t>{0});
    EXPECT_EQ(node.udp.GetState(), Idle);
}

TEST(NetworkUdpPeers, RunsOverIPv6Loopback) {
    const NetAddress v6 = NetAddress::LoopbackV6(0);
    TestNode server(v6);
    if (!server.opened)
        GTEST_SKIP() << "no IPv6 loopback on this machine";
    // The server has already opened on the IPv6 loopback, so a failure here is a real one and not
    // a reason to skip.
    TestNode client(v6);
    ASSERT_TRUE(client.opened);
    const std::string port = std::to_string(server.udp.GetLocalPort());
    std::vector<uint8_t> payload(40, 0);  // as long as a player's
    payload[0] = 'm';
    payload[1] = 'e';
    ASSERT_TRUE(client.udp.Connect("::1", server.udp.GetLocalPort(), payload.data(), 40));
    ASSERT_TRUE(WaitUntil([&] { return client.udp.GetState() == Joined; }, kMustComeMs));
    EXPECT_EQ(server.handler.joinPayloads(), (std::vector<std::vector<uint8_t>>{payload}));

    client.udp.SendToServer("up", 2, 0, nullptr);
    server.udp.SendToPeer(0, "down", 4, 0, nullptr);
    // Waits for both directions, since the [0] lookups below need an entry in each list.
    ASSERT_TRUE(
        WaitUntil([&] { return !server.handler.fromClient().empty() && !client.handler.fromServer().empty(); }, kMustComeMs));
    EXPECT_EQ(server.handler.fromClient()[0].second, (std::vector<uint8_t>{'u', 'p'}));
    EXPECT_EQ(client.handler.fromServer()[0], (std::vector<uint8_t>{'d', 'o', 'w', 'n'}));
}

// A port another socket holds cannot be bound: Open fails and a message box tells why, its caption
// naming the system error.
TEST(NetworkUdpPeers, ABindThatFailsIsToldInAMessageBox) {
    TestNode holder(kLoopback);
    ASSERT_TRUE(holder.opened);
    std::vector<std::pair<std::string, std::string>> boxes;
    const platform::MessageBoxSink previous = platform::SetMessageBoxSink(
        [&boxes](const std::string& text, const std::string& caption) { boxes.emplace_back(text, caption); });
    CNetworkUDP second;
    second.SetBindHost(kLoopback);
    EXPECT_FALSE(second.Open(TestIdentifier(1), holder.udp.GetLocalPort()));
    // Put back before the ASSERT, which may leave the test early: the sink refers to the local
    // `boxes` and must not outlive it.
    platform::SetMessageBoxSink(previous);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "bind失败");
    EXPECT_EQ(boxes[0].second, CNetworkWinsock::ErrorCaption(EADDRINUSE, "bind失败"));
    // EADDRINUSE differs between platforms, so the caption's layout is checked with a fixed
    // number: 98 is padded to five digits.
    EXPECT_EQ(CNetworkWinsock::ErrorCaption(98, "bind失败"), "Winsock-Error:00098 bind失败");
    // `second` is still in scope, so its reference must have been given back by the failed Open
    // and not by its destructor.
    EXPECT_EQ(CNetworkWinsock::StartupCount(), 1u) << "only the holder keeps its reference";
}
