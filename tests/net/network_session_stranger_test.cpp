// What a stranger's join, the host player's refusal and a host that leaves and hosts again leave
// behind: in each case the two players can still meet on the select screen. Over loopback
// sockets, with the set-up time shortened.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "game/save/profile.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net_test_support.h"
#include "platform/os/clock.h"

using namespace net_test;
using platform::NetAddress;

namespace {

constexpr uint8_t kSelect = 3;
constexpr uint32_t kShortSetUpMs = 800;

std::vector<uint8_t> FightPayload(const char* name) {
    JoinPayload payload;
    payload.kind = JoinPayload::kFight;
    payload.nameLength = static_cast<uint8_t>(std::strlen(name));
    std::memcpy(payload.name, name, payload.nameLength);
    std::vector<uint8_t> bytes(sizeof payload);
    std::memcpy(bytes.data(), &payload, sizeof payload);
    return bytes;
}

// The host session as the connect menu opens it (one fighter, no spectators), on a given port.
bool OpenHost(CNetworkServer& host, uint16_t port = 0) {
    host.SetPlayerName("Host", false);
    host.udp.SetBindHost(kLoopback);
    host.udp.Drops().SetLogging(false);
    host.udp.SetSetUpTimeMs(kShortSetUpMs);
    if (!host.udp.Open(TestIdentifier(1), port))
        return false;
    host.udp.SetPeerLimit(1);
    return true;
}

bool StartJoining(CNetworkClient& client, uint16_t port, const char* name) {
    const std::vector<uint8_t> payload = FightPayload(name);
    return client.udp.Connect("127.0.0.1", port, payload.data(), static_cast<uint16_t>(payload.size()));
}

// The two select screens' waits, then a few ticks of their input exchange, as the scenes run
// them; true once both met and the host's player may go to the select screen (the client asked
// for it) before that.
bool MeetOnTheSelectScreen(CNetworkServer& host, CNetworkClient& client) {
    bool hostReady = false, clientReady = false;
    for (int tick = 0; tick < 3000 && !host.IsOpponentReady(); ++tick) {
        client.SyncScene(kSelect);
        platform::SleepMs(2);
    }
    if (!host.IsOpponentReady())
        return false;
    for (int tick = 0; tick < 3000 && !(hostReady && clientReady); ++tick) {
        hostReady ? host.SendInput() : void(hostReady = host.SyncScene(kSelect));
        clientReady ? client.SendInput() : void(clientReady = client.SyncScene(kSelect));
        platform::SleepMs(2);
    }
    return hostReady && clientReady && WaitUntil([&] { return host.udp.IsPeerConfirmed(0); }, kMustComeMs);
}

struct Players {
    Players() {
        host.StartSession(&hostDevice, &hostProfile, nullptr);
        client.StartSession(&clientDevice, &clientProfile, nullptr);
    }
    CNetworkServer host;
    CNetworkClient client;
    CInputManagerEx hostDevice, clientDevice;
    CProfile hostProfile, clientProfile;
};

}  // namespace

// A stranger's join from another port takes the fighting slot but never reaches the select
// screen: it is named in no redirect, it is dropped once the set-up time has passed (the host's
// menu counts it), and the real client, which kept asking, joins and plays.
TEST(NetworkSessionStranger, AStrangersJoinIsDroppedAndTheRealClientStillPlays) {
    Players players;
    CNetworkServer& host = players.host;
    ASSERT_TRUE(OpenHost(host));
    const NetAddress hostAddress = kLoopback.WithPort(host.udp.GetLocalPort());
    RawPeer stranger(kLoopback);
    stranger.Send(hostAddress, MakeJoin(TestIdentifier(1), FightPayload("X")));
    ASSERT_FALSE(stranger.ReceiveType(UDP_JOIN_ACCEPT, kMustComeMs).empty());
    EXPECT_EQ(host.clientJoined.load(), 1);
    EXPECT_FALSE(host.IsOpponentReady()) << "the host's player stays in the menu";
    stranger.Send(hostAddress, MakeKeepAlive(1));

    ASSERT_TRUE(OpenOnLoopback(players.client));
    ASSERT_TRUE(StartJoining(players.client, host.udp.GetLocalPort(), "Real"));
    // The real client is not sent on to the stranger, which keeps sending keep-alives until it is
    // dropped: once the host has acked its probe, the client asks to join and goes on asking (a
    // redirect would send it probing the stranger).
    ASSERT_TRUE(WaitUntil([&] { return players.client.udp.GetState() != Probing; }, kMustComeMs));
    bool probingAgain = false;
    const uint64_t giveUpAt = platform::MonotonicMs() + kMustComeMs;
    while (host.opponentsDropped.load() == 0 && platform::MonotonicMs() < giveUpAt) {
        stranger.Send(hostAddress, MakeKeepAlive(1));
        for (int look = 0; look < 25; ++look) {
            probingAgain = probingAgain || players.client.udp.GetState() == Probing;
            platform::SleepMs(2);
        }
    }
    EXPECT_FALSE(probingAgain) << "no redirect to the stranger";
    ASSERT_EQ(host.opponentsDropped.load(), 1u);
    EXPECT_FALSE(stranger.ReceiveType(UDP_DISCONNECT, kMustComeMs).empty()) << "the stranger hears it is dropped";
    ASSERT_TRUE(
        WaitUntil([&] { return players.client.udp.GetState() == Joined && host.clientJoined.load(); }, kMustComeMs));
    EXPECT_STREQ(host.PlayerName(1).data(), "Real");
    ASSERT_TRUE(MeetOnTheSelectScreen(host, players.client));
    // Past the set-up time the real client keeps its slot.
    platform::SleepMs(2 * kShortSetUpMs);
    EXPECT_FALSE(host.IsDisconnected());
    EXPECT_EQ(host.opponentsDropped.load(), 1u);

    // Once the two have met, a stranger's join takes nothing: the slot is the client's.
    RawPeer late(kLoopback);
    late.Send(hostAddress, MakeJoin(TestIdentifier(1), FightPayload("Y")));
    EXPECT_TRUE(late.ReceiveType(UDP_JOIN_ACCEPT, 500).empty());
    EXPECT_STREQ(host.PlayerName(1).data(), "Real");
}

// The host's player turns a joined opponent away before it reached its select screen: it hears
// the host leave, the slot is open again, and the next fighter joins and meets the host.
TEST(NetworkSessionStranger, TheHostsPlayerTurnsAJoinedOpponentAway) {
    Players players;
    CNetworkServer& host = players.host;
    ASSERT_TRUE(OpenHost(host));
    const NetAddress hostAddress = kLoopback.WithPort(host.udp.GetLocalPort());
    RawPeer unwanted(kLoopback);
    unwanted.Send(hostAddress, MakeJoin(TestIdentifier(1), FightPayload("U")));
    ASSERT_FALSE(unwanted.ReceiveType(UDP_JOIN_ACCEPT, kMustComeMs).empty());
    host.CancelOpponent();
    EXPECT_FALSE(unwanted.ReceiveType(UDP_DISCONNECT, kMustComeMs).empty());
    EXPECT_EQ(host.clientJoined.load(), 0);
    EXPECT_EQ(host.PlayerName(1)[0], '\0');

    ASSERT_TRUE(OpenOnLoopback(players.client));
    ASSERT_TRUE(StartJoining(players.client, host.udp.GetLocalPort(), "Real"));
    ASSERT_TRUE(
        WaitUntil([&] { return players.client.udp.GetState() == Joined && host.clientJoined.load(); }, kMustComeMs));
    EXPECT_TRUE(MeetOnTheSelectScreen(host, players.client));
}

// The host's menu draws the joined opponent's name on the game thread while opponents join and
// leave on the receive thread: every name it reads is whole (one that joined, or none), and once
// an opponent has left the name is gone.
TEST(NetworkSessionStranger, TheOpponentsNameIsReadWholeWhileOpponentsComeAndGo) {
    Players players;
    CNetworkServer& host = players.host;
    ASSERT_TRUE(OpenHost(host));
    // The opponents leave when the test says so (or fall silent first, on a slow machine), never
    // for taking no part.
    host.udp.SetSetUpTimeMs(600000);
    const NetAddress hostAddress = kLoopback.WithPort(host.udp.GetLocalPort());
    const std::string names[2] = {std::string(31, 'L'), "Sh"};
    bool whole = true;
    auto drawAndCheck = [&] {
        host.RenderNames();
        const std::string name = host.PlayerName(1).data();
        whole = whole && (name.empty() || name == names[0] || name == names[1]);
    };
    std::vector<uint8_t> leave(1);
    leave.resize(udp_wire::WriteDisconnect(leave));
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string& name = names[round % 2];
        RawPeer opponent(kLoopback);
        opponent.Send(hostAddress, MakeJoin(TestIdentifier(1), FightPayload(name.c_str())));
        ASSERT_TRUE(WaitUntil(
            [&] {
                drawAndCheck();
                return std::string(host.PlayerName(1).data()) == name ||
                       host.opponentsDropped.load() > static_cast<uint32_t>(round);
            },
            kMustComeMs));
        opponent.Send(hostAddress, leave);
        ASSERT_TRUE(WaitUntil(
            [&] {
                drawAndCheck();
                return host.clientJoined.load() == 0;
            },
            kMustComeMs));
        EXPECT_EQ(host.PlayerName(1)[0], '\0');
    }
    EXPECT_TRUE(whole);
    EXPECT_EQ(host.opponentsDropped.load(), 4u);
}

// The host leaves the select screen and hosts again on the same port: the old client ends its
// session (it does not join the new one by itself, half-way through its old frames), and a new
// join from it starts cleanly.
TEST(NetworkSessionStranger, HostingAgainOnTheSamePortStartsACleanSession) {
    auto first = std::make_unique<Players>();
    ASSERT_TRUE(OpenHost(first->host));
    const uint16_t port = first->host.udp.GetLocalPort();
    ASSERT_TRUE(OpenOnLoopback(first->client));
    ASSERT_TRUE(StartJoining(first->client, port, "Old"));
    ASSERT_TRUE(
        WaitUntil([&] { return first->client.udp.GetState() == Joined && first->host.clientJoined.load(); }, kMustComeMs));
    ASSERT_TRUE(MeetOnTheSelectScreen(first->host, first->client));
    for (int tick = 0; tick < 100; ++tick) {
        first->host.SendInput();
        first->client.SendInput();
        platform::SleepMs(2);
    }
    CNetworkClient& oldClient = first->client;

    // The host leaves (its session is deleted) and hosts again on the same port.
    first->host.Close();
    ASSERT_TRUE(WaitUntil([&] { return oldClient.IsDisconnected(); }, kMustComeMs))
        << "the old client ends its session and its scenes go back to the title";
    EXPECT_EQ(oldClient.udp.GetState(), Failed);
    CNetworkServer again;
    ASSERT_TRUE(OpenHost(again, port));
    platform::SleepMs(1000);
    EXPECT_EQ(again.clientJoined.load(), 0) << "no join of the old session arrives by itself";

    // Joining again from the menu is a new session, which meets the new host.
    CNetworkClient fresh;
    CInputManagerEx freshDevice, hostDevice;
    CProfile freshProfile, hostProfile;
    again.StartSession(&hostDevice, &hostProfile, nullptr);
    fresh.StartSession(&freshDevice, &freshProfile, nullptr);
    ASSERT_TRUE(OpenOnLoopback(fresh));
    ASSERT_TRUE(StartJoining(fresh, port, "Old"));
    ASSERT_TRUE(WaitUntil([&] { return fresh.udp.GetState() == Joined && again.clientJoined.load(); }, kMustComeMs));
    EXPECT_TRUE(MeetOnTheSelectScreen(again, fresh));
    first.reset();
}

// A watcher whose feeding node left joins again: what it watched is forgotten and the next
// match is asked for afresh (no socket needed: the accepts are handed to the session).
TEST(NetworkSessionStranger, AWatcherThatJoinsAgainForgetsTheMatchItWatched) {
    CNetworkClient watcher;
    watcher.OnJoinAccepted(join_codes::kWatcher, nullptr, 0);
    {
        CScopedLock input(watcher.inputLock);
        watcher.matchId = 7;
    }
    watcher.replayNextPos = 120;
    watcher.replayEnd = 300;
    watcher.SetScene(5);
    watcher.OnJoinAccepted(join_codes::kWatcher, nullptr, 0);
    EXPECT_EQ(watcher.matchId, 0);
    EXPECT_EQ(watcher.replayNextPos.load(), CNetworkBase::kNoReplayPosition);
    EXPECT_EQ(watcher.replayEnd.load(), 0u);
    EXPECT_EQ(watcher.GetScene(), kSelect) << "a watched battle ends";
}
