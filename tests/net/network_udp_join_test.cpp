// Connecting and joining over real loopback sockets, also through the impairment relay.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/network_udp.h"
#include "net_test_support.h"
#include "platform/os/clock.h"
#include "support/impairment_relay.h"

using namespace net_test;
using platform::NetAddress;

namespace {

const std::vector<uint8_t> kReplyBlock(68, 0x5C);
// A join payload as long as a player's (40 bytes), so that its join is answered in full.
std::vector<uint8_t> PlayerLengthPayload(std::vector<uint8_t> bytes) {
    bytes.resize(40, 0);
    return bytes;
}
const std::vector<uint8_t> kPayload = PlayerLengthPayload({1, 5, 'h', 'e', 'l', 'l', 'o'});

std::vector<uint8_t> Redirect(std::initializer_list<NetAddress> peers) {
    std::vector<uint8_t> datagram(69);
    udp_wire::WriteRedirect(datagram, std::vector<NetAddress>(peers));
    return datagram;
}

bool Connect(TestNode& client, const NetAddress& to, const std::vector<uint8_t>& payload = kPayload) {
    const std::string host = to.family == platform::AddressFamily::IPv6 ? "::1" : "127.0.0.1";
    return client.udp.Connect(host.c_str(), to.port, payload.data(), static_cast<uint16_t>(payload.size()));
}

}  // namespace

// The client's connect passes wait for the test, so that "at once" means before the next pass
// however slow the machine: the probe pass goes at Connect, and the join pass once the ack is in.
TEST(NetworkUdpJoin, AHostThatAnswersAtOnceIsJoinedInTwoPasses) {
    SteppedNetClock clock;
    clock.HoldWaitsOf(CNetworkUDP::kConnectPassMs);
    TestNode server(kLoopback);
    TestNode client(kLoopback, 1, &clock);
    ASSERT_TRUE(server.opened && client.opened);
    server.handler.SetReply(kReplyBlock);
    server.handler.code = 16;

    ASSERT_TRUE(Connect(client, server.Address()));
    EXPECT_FALSE(Connect(client, server.Address())) << "a second Connect while connecting changes nothing";
    ASSERT_TRUE(WaitUntil([&] { return client.udp.GetState() == Joining; }, kMustComeMs));
    ASSERT_TRUE(clock.Step());
    ASSERT_TRUE(WaitUntil([&] { return client.udp.GetState() == Joined; }, kMustComeMs));
    EXPECT_EQ(client.udp.ConnectPasses(), 2u) << "the probe pass and the join pass";
    ASSERT_EQ(client.handler.accepted().size(), 1u);
    EXPECT_EQ(client.handler.accepted()[0].code, 16);
    EXPECT_EQ(client.handler.accepted()[0].reply, kReplyBlock);
    EXPECT_EQ(server.handler.joinPayloads(), std::vector<std::vector<uint8_t>>{kPayload});
    EXPECT_EQ(client.udp.GetServerAddress(), server.Address());
    EXPECT_EQ(server.udp.FindPeer(client.Address()), 0);
}

// The join completes through loss, duplication and reordering; the client hears of it once, with
// the whole reply block, however many accepts were lost or doubled.
TEST(NetworkUdpJoin, CompletesThroughLossDuplicationAndReordering) {
    struct Case {
        double loss;
        uint32_t seed;
    };
    const Case cases[] = {{0.0, 11}, {0.1, 12}, {0.3, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE("loss " + std::to_string(c.loss));
        TestNode server(kLoopback);
        TestNode client(kLoopback, 1);
        ASSERT_TRUE(server.opened && client.opened);
        server.handler.SetReply(kReplyBlock);
        ImpairmentRelay relay;
        ASSERT_TRUE(relay.Start(kLoopback, server.Address(), {c.seed, c.loss, 0.2, 60}, kLinkLifetimeMs));

        ASSERT_TRUE(Connect(client, relay.FrontAddress()));
        ASSERT_TRUE(WaitUntil([&] { return client.udp.GetState() == Joined; }, kMustComeMs))
            << "state " << client.udp.GetState();
        ASSERT_EQ(client.handler.accepted().size(), 1u);
        EXPECT_EQ(client.handler.accepted()[0].reply, kReplyBlock);
        EXPECT_EQ(server.udp.GetPeerCount(), 1u);
        EXPECT_EQ(server.handler.joinRequests().size(), 1u) << "the handler is asked once";

        // Data flows both ways through the relay; duplicates are the session's to filter.
        for (int i = 0; i < 20; ++i) {
            const uint8_t byte = static_cast<uint8_t>(i);
            client.udp.SendToServer(&byte, 1, 0, nullptr);
            server.udp.SendToPeer(0, &byte, 1, 0, nullptr);
        }
        EXPECT_TRUE(WaitUntil(
            [&] { return !server.handler.fromClient().empty() && !client.handler.fromServer().empty(); }, kMustComeMs));
        platform::SleepMs(100);
        relay.Stop();
        if (c.loss > 0) {
            EXPECT_GT(relay.Tally().dropped.load(), 0u);
        }
        EXPECT_GT(relay.Tally().duplicated.load(), 0u);
    }
}

TEST(NetworkUdpJoin, OnlyAnAcceptedIdentifierIsAnswered) {
    struct Case {
        const char* name;
        uint8_t serverId;
        int alternateId;  // -1: none
        uint8_t clientId;
        UdpLinkState expected;
    };
    const Case cases[] = {
        {"same identifier", 1, -1, 1, Joined},
        {"the alternate identifier", 1, 2, 2, Joined},
        {"neither", 1, 2, 3, Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each of the client's passes waits until the server has dealt with the last one's
        // datagrams (its probe acked, its join accepted or dropped), however slow the machine.
        SteppedNetClock clock;
        clock.HoldWaitsOf(CNetworkUDP::kConnectPassMs);
        TestNode server(kLoopback, c.serverId);
        TestNode client(kLoopback, c.clientId, &clock);
        ASSERT_TRUE(server.opened && client.opened);
        if (c.alternateId >= 0)
            server.udp.SetAlternateIdentifier(TestIdentifier(static_cast<uint8_t>(c.alternateId)));
        ASSERT_TRUE(Connect(client, server.Address()));
        ASSERT_TRUE(WaitUntil([&] { return client.udp.GetState() != Probing; }, kMustComeMs));
        for (uint64_t joins = 1; client.udp.GetState() == Joining; ++joins) {
            ASSERT_TRUE(clock.Step());
            ASSERT_TRUE(WaitUntil(
                [&] {
                    return client.udp.GetState() != Joining ||
                           server.udp.Drops().Count(UdpDropReason::UnknownIdentifier) == joins;
                },
                kMustComeMs));
        }
        EXPECT_EQ(client.udp.GetState(), c.expected);
        if (c.expected == Failed) {
            EXPECT_TRUE(server.handler.joinRequests().empty());
            EXPECT_TRUE(WaitUntil(
                [&] {
                    return server.udp.Drops().Count(UdpDropReason::UnknownIdentifier) == CNetworkUDP::kJoinRequests;
                },
                kMustComeMs))
                << "102 join requests, none answered";
        }
    }
}

TEST(NetworkUdpJoin, ARefusalEndsTheConnectWithItsCode) {
    TestNode server(kLoopback);
    TestNode client(kLoopback);
    ASSERT_TRUE(server.opened && client.opened);
    server.handler.decision = INetworkUDPEventProc::kRefuse;
    server.handler.code = 1;
    ASSERT_TRUE(Connect(client, server.Address()));
    ASSERT_TRUE(WaitUntil([&] { return client.udp.GetState() == Refused; }, kMustComeMs));
    EXPECT_EQ(client.handler.refused(), std::vector<int32_t>{1});
    EXPECT_EQ(server.udp.GetPeerCount(), 0u);
}

TEST(NetworkUdpJoin, AnUnansweredTargetFailsAfterItsProbePasses) {
    ManualNetClock clock;
    TestNode client(kLoopback, 1, &clock);
    ASSERT_TRUE(client.opened);
    RawPeer silent(kLoopback);
    ASSERT_TRUE(Connect(client, silent.Address()));
    ASSERT_TRUE(WaitUntil([&] { return client.udp.GetState() == Failed; }, kMustComeMs));
    EXPECT_EQ(client.udp.ConnectPasses(), CNetworkUDP::kProbePassesPerCandidate);
    EXPECT_FALSE(client.udp.Connect("", 1, nullptr, 0)) << "a host that does not resolve";
    EXPECT_EQ(client.udp.GetState(), Failed);
}

TEST(NetworkUdpJoin, ARepeatedJoinIsAcceptedAgainWithItsReplyBlock) {
    TestNode server(kLoopback);
    ASSERT_TRUE(server.opened);
    server.handler.SetReply(kReplyBlock);
    server.handler.code = 17;
    RawPeer peer(kLoopback);
    const std::vector<uint8_t> join = MakeJoin(TestIdentifier(1), kPayload);
    peer.Send(server.Address(), join);
    const std::vector<uint8_t> first = peer.ReceiveType(UDP_JOIN_ACCEPT, kMustComeMs);
    peer.Send(server.Address(), join);
    const std::vector<uint8_t> second = peer.ReceiveType(UDP_JOIN_ACCEPT, kMustComeMs);
    ASSERT_EQ(first.size(), 13u + kReplyBlock.size());
    EXPECT_EQ(second, first) << "same slot, code and reply block";
    EXPECT_EQ(server.handler.joinRequests().size(), 1u) << "the handler is not asked twice";

    // A join shorter than a player's gets no answer (the answers keep within 5/4 of a request).
    RawPeer shortJoin(kLoopback);
    std::vector<uint8_t> unpadded(udp_wire::kMaxDatagram);
    unpadded.resize(udp_wire::WriteJoin(unpadded, TestIdentifier(1), 0, 1,
                                        std::vector<uint8_t>(kPayload.begin(), kPayload.begin() + 7)));
    ASSERT_EQ(unpadded.size(), 32u);
    shortJoin.Send(server.Address(), unpadded);
    EXPECT_TRUE(shortJoin.ReceiveFrom(server.Address(), 200).empty());
    EXPECT_EQ(server.udp.Drops().Count(UdpDropReason::ReplyTooLarge), 1u);
}

TEST(NetworkUdpJoin, AFullServerRedirectsToItsPeersWithRoom) {
    struct Case {
        std::vector<uint32_t> capacities;
        std::vector<size_t> listed;  // indices of the peers listed, in order
    };
    const Case cases[] = {
        {{3, 1, 1}, {1, 2}},  // starts at the first smallest capacity above 0; slot 0 is not looked at
        {{0, 0, 0}, {}},      // no room anywhere: no answer
        {{0, 2, 0}, {1}},
    };
    for (const Case& c : cases) {
        TestNode server(kLoopback);
        ASSERT_TRUE(server.opened);
        server.udp.SetPeerLimit(3);
        std::vector<std::unique_ptr<RawPeer>> peers;
        for (uint32_t capacity : c.capacities) {
            peers.push_back(std::make_unique<RawPeer>(kLoopback));
            peers.back()->Send(server.Address(), MakeJoin(TestIdentifier(1), {}));
            ASSERT_FALSE(peers.back()->ReceiveType(UDP_JOIN_ACCEPT, kMustComeMs).empty());
            peers.back()->Send(server.Address(), MakeKeepAlive(capacity));
            server.udp.ConfirmPeer(static_cast<uint32_t>(peers.size() - 1));
        }
        RawPeer joiner(kLoopback);
        joiner.Send(server.Address(), MakeJoin(TestIdentifier(1), {}));
        const std::vector<uint8_t> answer = joiner.ReceiveFrom(server.Address(), c.listed.empty() ? 500 : kMustComeMs);
        if (c.listed.empty()) {
            EXPECT_TRUE(answer.empty());
            continue;
        }
        std::vector<NetAddress> expected;
        for (size_t index : c.listed)
            expected.push_back(peers[index]->Address());
        udp_wire::RedirectView view;
        ASSERT_TRUE(udp_wire::ParseRedirect(answer, view));
        EXPECT_EQ(std::vector<NetAddress>(view.peers.begin(), view.peers.begin() + static_cast<long>(view.count)),
                  expected);
        EXPECT_EQ(server.handler.joinRequests().size(), c.capacities.size());
    }
}

// A peer that has not taken part yet (a join that may be a stranger's) is never named in a
// redirect, and once the set-up time has passed without its taking part it is dropped and told.
TEST(NetworkUdpJoin, APeerThatTakesNoPartIsNamedInNoRedirectAndDropped) {
    TestNode server(kLoopback);
    ASSERT_TRUE(server.opened);
    server.udp.SetPeerLimit(1);
    server.udp.SetSetUpTimeMs(600);
    RawPeer idle(kLoopback);
    RawPeer joiner(kLoopback);
    idle.Send(server.Address(), MakeJoin(TestIdentifier(1), {}));
    ASSERT_FALSE(idle.ReceiveType(UDP_JOIN_ACCEPT, kMustComeMs).empty());
    idle.Send(server.Address(), MakeKeepAlive(1));
    joiner.Send(server.Address(), MakeJoin(TestIdentifier(1), {}));
    EXPECT_TRUE(joiner.ReceiveType(UDP_REDIRECT, 300).empty());
    EXPECT_FALSE(idle.ReceiveType(UDP_DISCONNECT, kMustComeMs).empty());
    ASSERT_TRUE(WaitUntil([&] { return server.handler.dropped() == std::vector<uint32_t>{0}; }, kMustComeMs));
    // The slot is open again; a peer that takes part keeps it past the set-up time.
    ASSERT_FALSE(JoinRawPeer(server, joiner).empty());  // which counts it as taking part
    EXPECT_TRUE(server.udp.IsPeerConfirmed(0));
    for (int i = 0; i < 10; ++i) {
        joiner.Send(server.Address(), MakeKeepAlive(1));
        platform::SleepMs(100);
    }
    EXPECT_EQ(server.udp.GetPeerCount(), 1u);
    EXPECT_EQ(server.handler.dropped(), std::vector<uint32_t>{0});
}

TEST(NetworkUdpJoin, AWatcherIsRedirectedFromTheHostToTheClient) {
    TestNode host(kLoopback);
    TestNode client(kLoopback);
    TestNode watcher(kLoopback);
    ASSERT_TRUE(host.opened && client.opened && watcher.opened);
    host.udp.SetPeerLimit(1);
    client.udp.SetPeerLimit(1);
    host.handler.code = 16;
    client.handler.code = 17;

    ASSERT_TRUE(Connect(client, host.Address()));
    ASSERT_TRUE(WaitUntil([&] { return client.udp.GetState() == Joined; }, kMustComeMs));
    host.udp.ConfirmPeer(0);  // the client takes part, as its select screen's input shows a session
    ASSERT_TRUE(Connect(watcher, host.Address()));
    ASSERT_TRUE(WaitUntil([&] { return watcher.udp.GetState() == Joined; }, kMustComeMs)) << watcher.udp.GetState();
    EXPECT_EQ(watcher.udp.GetServerAddress(), client.Address());
    ASSERT_EQ(watcher.handler.accepted().size(), 1u);
    EXPECT_EQ(watcher.handler.accepted()[0].code, 17);
    EXPECT_EQ(host.udp.GetPeerCount(), 1u);
    EXPECT_EQ(client.udp.GetPeerCount(), 1u);
    EXPECT_EQ(host.handler.joinRequests().size(), 1u) << "the full host asks no handler";
}

TEST(NetworkUdpJoin, AnswersAreTakenOnlyFromTheAddressAsked) {
    TestNode client(kLoopback);
    ASSERT_TRUE(client.opened);
    RawPeer server(kLoopback);
    RawPeer stranger(kLoopback);
    RawPeer next(kLoopback);
    ASSERT_TRUE(Connect(client, server.Address()));
    ASSERT_FALSE(server.ReceiveType(UDP_PROBE, kMustComeMs).empty());
    server.Send(client.Address(), {UDP_PROBE_ACK});
    ASSERT_TRUE(WaitUntil([&] { return client.udp.GetState() == Joining; }, kMustComeMs));

    std::vector<uint8_t> accept(13);
    udp_wire::WriteJoinAccept(accept, 0, 1, 16, {});
    stranger.Send(client.Address(), accept);
    stranger.Send(client.Address(), {UDP_JOIN_REFUSE, 0, 0, 0, 0});
    stranger.Send(client.Address(), Redirect({next.Address()}));
    std::vector<uint8_t> zeroCount = Redirect({next.Address()});
    zeroCount[1] = 0;
    server.Send(client.Address(), zeroCount);
    server.Send(client.Address(), Redirect({next.Address(), server.Address()}));
    const UdpDropCounters& drops = client.udp.Drops();
    ASSERT_TRUE(WaitUntil(
        [&] {
            return drops.Count(UdpDropReason::NotFromTarget) == 3 && drops.Count(UdpDropReason::BadCount) == 1 &&
                   drops.Count(UdpDropReason::RedirectToTarget) == 1;
        },
        kMustComeMs));
    EXPECT_EQ(client.udp.GetState(), Joining);
    EXPECT_TRUE(client.handler.accepted().empty() && client.handler.refused().empty());

    // A genuine redirect from the server sends the client probing the listed peer.
    server.Send(client.Address(), Redirect({next.Address()}));
    EXPECT_FALSE(next.ReceiveType(UDP_PROBE, kMustComeMs).empty());
    EXPECT_EQ(client.udp.GetState(), Probing);
}

TEST(NetworkUdpJoin, AClientWhoseServerLeavesJoinsAgainWithTheSamePayload) {
    TestNode server(kLoopback);
    TestNode client(kLoopback);
    ASSERT_TRUE(server.opened && client.opened);
    ASSERT_TRUE(Connect(client, server.Address()));
    ASSERT_TRUE(WaitUntil([&] { return client.udp.GetState() == Joined; }, kMustComeMs));
    // The connect thread ends in the pass after the join; until then a reconnect is refused.
    ASSERT_TRUE(WaitUntil([&] { return !client.udp.IsConnectThreadRunning(); }, kMustComeMs));

    server.udp.DropPeer(0);
    ASSERT_TRUE(WaitUntil([&] { return server.handler.joinPayloads().size() == 2; }, kMustComeMs));
    EXPECT_EQ(server.handler.joinPayloads()[1], kPayload);
    ASSERT_TRUE(WaitUntil([&] { return client.udp.GetState() == Joined; }, kMustComeMs));
    EXPECT_EQ(client.handler.accepted().size(), 2u);
}

// While probing, an ack counts only from the target's host (any port: address translation may
// change it) or from an address the introducer listed; a forged ack from elsewhere on the
// loopback range is dropped and draws no join.
TEST(NetworkUdpJoin, AProbingClientTakesAnAckOnlyFromItsTargetOrAListedPeer) {
    TestNode client(kLoopback);
    ASSERT_TRUE(client.opened);
    RawPeer server(kLoopback);
    const uint8_t ack[1] = {UDP_PROBE_ACK};
    const NetAddress forger = NetAddress::IPv4(127, 0, 0, 2, 4000);
    ASSERT_TRUE(Connect(client, server.Address()));
    client.udp.Dispatch(forger, ack, 1);
    EXPECT_EQ(client.udp.GetState(), Probing);
    EXPECT_EQ(client.udp.Drops().Count(UdpDropReason::NotFromTarget), 1u);
    // The target's host from another port (a translated port) is the target.
    RawPeer translated(kLoopback);
    client.udp.Dispatch(translated.Address(), ack, 1);
    EXPECT_EQ(client.udp.GetState(), Joining);
    EXPECT_FALSE(translated.ReceiveType(UDP_JOIN, kMustComeMs).empty()) << "the join goes where the ack came from";
    // An ack that comes while joining moves the target again: the next joins go to its sender.
    client.udp.Dispatch(server.Address(), ack, 1);
    EXPECT_EQ(client.udp.GetState(), Joining);
    EXPECT_FALSE(server.ReceiveType(UDP_JOIN, kMustComeMs).empty()) << "the joins follow the last ack";
    client.udp.Dispatch(forger, ack, 1);
    EXPECT_EQ(client.udp.Drops().Count(UdpDropReason::NotFromTarget), 2u) << "a forged ack moves nothing";
    translated.Send(client.Address(), {UDP_JOIN_REFUSE, 0, 0, 0, 0});
    ASSERT_TRUE(WaitUntil([&] { return client.udp.Drops().Count(UdpDropReason::NotFromTarget) == 3; }, kMustComeMs))
        << "an answer from the old target is not taken";
    EXPECT_EQ(client.udp.GetState(), Joining);

    // Sent on by a redirect to two listed peers, the client takes an ack from the second one.
    const NetAddress listed[2] = {NetAddress::IPv4(127, 0, 0, 3, 5000), NetAddress::IPv4(127, 0, 0, 2, 6000)};
    server.Send(client.Address(), Redirect({listed[0], listed[1]}));
    ASSERT_TRUE(WaitUntil([&] { return client.udp.GetState() == Probing; }, kMustComeMs));
    client.udp.Dispatch(listed[1].WithPort(6001), ack, 1);
    EXPECT_EQ(client.udp.GetState(), Probing) << "not a listed address";
    client.udp.Dispatch(listed[1], ack, 1);
    EXPECT_EQ(client.udp.GetState(), Joining);
}

// Closing a transport whose connect thread still runs ends the thread after one more pass, which
// leaves the link Failed (Close itself sets it Idle).
TEST(NetworkUdpJoin, AConnectCutShortByCloseLeavesTheLinkFailed) {
    TestNode client(kLoopback);
    ASSERT_TRUE(client.opened);
    RawPeer silent(kLoopback);
    ASSERT_TRUE(Connect(client, silent.Address()));
    ASSERT_FALSE(silent.ReceiveType(UDP_PROBE, kMustComeMs).empty());
    client.udp.Close();
    EXPECT_FALSE(client.udp.IsConnectThreadRunning());
    EXPECT_EQ(client.udp.GetState(), Failed);
}
