// The match set-up exchange and the end of the select screen's stream, over loopback sockets.
#include <gtest/gtest.h>

#include <string>

#include "game/save/profile.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net_test_support.h"
#include "platform/os/clock.h"
#include "support/battle_harness.h"
#include "support/impairment_relay.h"

using namespace net_test;
using platform::NetAddress;

namespace {

constexpr uint8_t kSelect = 3;

// A host and a client joined through the relay, their input streams in the select scene.
struct SessionPair {
    // Each step needs the one before it, so the && chain stops at the first failure: the relay
    // forwards to the port the opened host got, and the client joins at the relay's front port,
    // which puts the relay between the two. The sessions start even if a step failed, so a test
    // has to assert opened before it uses the pair.
    explicit SessionPair(const ImpairmentSchedule& schedule) {
        opened = OpenOnLoopback(host) && OpenOnLoopback(client);
        opened = opened && relay.Start(kLoopback, kLoopback.WithPort(host.udp.GetLocalPort()), schedule, kLinkLifetimeMs);
        opened = opened && JoinAsFighter(client, relay.FrontAddress().port, host);
        host.StartSession(&hostDevice, &hostProfile, nullptr);
        client.StartSession(&clientDevice, &clientProfile, nullptr);
    }

    // Polls both sides until SyncScene has returned true once on each. With 2 ms of sleep a tick
    // the 5000 ticks last at least ten seconds, after which a side that never got ready makes the
    // result false.
    bool MeetInSelect() {
        bool hostReady = false, clientReady = false;
        // A side that is ready goes on sending its input each tick, as its scene's Update does.
        for (int tick = 0; tick < 5000 && !(hostReady && clientReady); ++tick) {
            // SendInput returns nothing, so the cast to void gives both branches one type; the
            // assignment inside still records the tick on which the side became ready.
            hostReady ? host.SendInput() : void(hostReady = host.SyncScene(kSelect));
            clientReady ? client.SendInput() : void(clientReady = client.SyncScene(kSelect));
            platform::SleepMs(2);
        }
        return hostReady && clientReady;
    }

    CNetworkServer host;
    CNetworkClient client;
    CInputManagerEx hostDevice, clientDevice;
    CProfile hostProfile, clientProfile;
    ImpairmentRelay relay;
    bool opened = true;
};

// The two players differ in palette (2 and 5) and deck slot (1 and 3), so a mix-up of the players
// in the exchange would show. Only player 1 gets a deck here, 20 copies of card 101; player 2's
// has to come from the client's profile.
MatchSettings Selected(int32_t p1, int32_t p2) {
    MatchSettings selected;
    selected.players[0].characterId = p1;
    selected.players[0].palette = 2;
    selected.players[0].deckSlot = 1;
    selected.players[0].control = 0;
    selected.players[0].deck = std::deque<uint16_t>(20, 101);
    selected.players[1].characterId = p2;
    selected.players[1].palette = 5;
    selected.players[1].deckSlot = 3;
    selected.players[1].control = 0;
    selected.stageId = 12;
    selected.musicId = 9;
    selected.randomSeed = 0xC0FFEE;
    return selected;
}

void ExpectSameMatch(const MatchSettings& a, const MatchSettings& b) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(a.players[i].characterId, b.players[i].characterId) << i;
        EXPECT_EQ(a.players[i].palette, b.players[i].palette) << i;
        EXPECT_EQ(a.players[i].deckSlot, b.players[i].deckSlot) << i;
        EXPECT_EQ(a.players[i].deck, b.players[i].deck) << i;
        // Compared with the index and not with b: two sides that agreed on the same wrong side
        // would otherwise pass.
        EXPECT_EQ(a.players[i].side, i);
    }
    EXPECT_EQ(a.stageId, b.stageId);
    EXPECT_EQ(a.musicId, b.musicId);
    EXPECT_EQ(a.randomSeed, b.randomSeed);
}

// Match information that a client accepts as it stands. The refusal cases below each change one
// field of it, so a refusal can only come from that field.
CDPP_ACK_INFO HostInfo() {
    CDPP_ACK_INFO info;
    info.character[0] = 0;
    info.character[1] = 1;
    info.deck[0].assign(20, 100);
    return info;
}

}  // namespace

TEST(NetworkMatchSetup, BothSidesAgreeOnTheMatchThroughLoss) {
    struct Case {
        double loss;
        uint32_t seed;
    };
    const Case cases[] = {{0.0, 31}, {0.1, 32}, {0.3, 33}};
    for (const Case& c : cases) {
        SCOPED_TRACE("loss " + std::to_string(c.loss));
        SessionPair pair({c.seed, c.loss, 0.1, 30});
        ASSERT_TRUE(pair.opened);
        ASSERT_TRUE(pair.MeetInSelect());
        // A few select frames go by before both confirm.
        for (int tick = 0; tick < 20; ++tick) {
            pair.host.SendInput();
            pair.client.SendInput();
            // Empties the input that has arrived, so that it does not pile up while no scene plays
            // it.
            while (pair.host.PopInput()) {
            }
            while (pair.client.PopInput()) {
            }
            platform::SleepMs(2);
        }
        // Each side's key option travels with its part: any value but 0 keeps buttons 5 and 6 apart.
        pair.hostProfile.inputBinding.comboMode = 2;
        // The sessions were given these profiles before the options were set, so the values
        // expected below appear only if the profile is read after StartSession.
        pair.clientProfile.inputBinding.comboMode = 1;
        pair.host.SetLocalSettings(Selected(0, 1));
        pair.client.SetLocalSettings(Selected(4, 4));  // the client's own picks do not count

        MatchSettings hostMatch, clientMatch;
        bool hostClosed = false, clientClosed = false, hostDone = false, clientDone = false;
        for (int tick = 0; tick < 10000 && !(hostDone && clientDone); ++tick) {
            // Terminate is polled until it first returns true and, through the ||, not called
            // again. The sides may close on different ticks, so one can be asking for the match
            // while the other is still ending its stream.
            hostClosed = hostClosed || pair.host.Terminate();
            clientClosed = clientClosed || pair.client.Terminate();
            if (hostClosed && !hostDone) {
                // Asked again on every tick until the match is there, so a lost request or answer
                // is made good by a later one. The done flag also keeps GetMatchSettings from
                // being called again, which would return false once the arrival is taken.
                pair.host.RequestMatchInfo();
                hostDone = pair.host.GetMatchSettings(hostMatch);
            }
            if (clientClosed && !clientDone) {
                pair.client.RequestMatchInfo();
                clientDone = pair.client.GetMatchSettings(clientMatch);
            }
            platform::SleepMs(2);
        }
        ASSERT_TRUE(hostDone && clientDone);
        ExpectSameMatch(hostMatch, clientMatch);
        // Option 2 was set only on the host and 1 only on the client, so finding both in each
        // match shows that they crossed in both directions.
        for (const MatchSettings* match : {&hostMatch, &clientMatch}) {
            EXPECT_EQ(match->players[0].inputBinding->comboMode, 2);
            EXPECT_EQ(match->players[1].inputBinding->comboMode, 1);
        }
        EXPECT_EQ(hostMatch.players[0].deck, std::deque<uint16_t>(20, 101));
        // 1 and 3 are player 2's character and deck slot in the host's Selected(0, 1). The
        // client's own pick of character 4 plays no part, but the cards are read from its profile.
        EXPECT_EQ(clientMatch.players[1].deck, pair.clientProfile.GetDeck(nullptr, 1, 3))
            << "player 2's deck is the client's own";
        EXPECT_EQ(pair.host.matchId, 1);
        EXPECT_EQ(pair.client.matchId, 1);
        // The settings point into the node's own bindings, not into the profile, so they must not
        // be used after the node is gone.
        EXPECT_EQ(hostMatch.players[0].inputBinding, &pair.host.bindings[0]);
        pair.relay.Stop();
    }
}

// The client runs ahead: it has its match before the host's request arrives. Its answer still
// goes out, or the host would wait in the select screen for ever.
TEST(NetworkMatchSetup, AHostRequestAfterTheClientTookItsMatchIsStillAnswered) {
    SessionPair pair({41, 0.0, 0.0, 0});
    ASSERT_TRUE(pair.opened);
    pair.host.SetLocalSettings(Selected(0, 1));
    pair.client.SetLocalSettings(Selected(0, 1));
    // Before the host's part arrives the client does not answer.
    pair.host.RequestMatchInfo();
    // That nothing arrives cannot be waited for, so the test gives an answer a fixed time in which
    // it could have come.
    platform::SleepMs(100);
    EXPECT_EQ(pair.host.peerInfoArrived.load(), 0);

    // One request is enough here, as the relay is set to lose nothing.
    pair.client.RequestMatchInfo();
    MatchSettings clientMatch;
    ASSERT_TRUE(WaitUntil([&] { return pair.client.GetMatchSettings(clientMatch); }, kMustComeMs));
    // The first request went unanswered, so the host asks anew. By now the client has used up its
    // arrival, so its answer must not depend on one still waiting to be taken.
    pair.host.RequestMatchInfo();
    ASSERT_TRUE(WaitUntil([&] { return pair.host.peerInfoArrived.load() == 1; }, kMustComeMs));
    MatchSettings hostMatch;
    ASSERT_TRUE(pair.host.GetMatchSettings(hostMatch));
    ExpectSameMatch(hostMatch, clientMatch);
}

TEST(NetworkMatchSetup, MatchInformationNamingWhatDoesNotExistIsRefused) {
    struct Case {
        const char* name;
        void (*spoil)(CDPP_ACK_INFO&);
        bool accepted;
    };
    // Many rows sit on either side of a limit, such as music 99 and 100. Fighters and stages are
    // no plain range: 20 is refused but 21 accepted, stage 7 refused but 38 accepted.
    const Case cases[] = {
        {"valid", [](CDPP_ACK_INFO&) {}, true},
        {"fighter 20 (the random pick)", [](CDPP_ACK_INFO& p) { p.character[0] = 20; }, false},
        // Past the roster (22 may be the test harness's own fighter, named for the program's life
        // by any test that played a match before this one in the same process).
        {"fighter 23", [](CDPP_ACK_INFO& p) { p.character[1] = 23; }, false},
        {"fighter 21", [](CDPP_ACK_INFO& p) { p.character[1] = 21; }, true},
        {"palette 8", [](CDPP_ACK_INFO& p) { p.palette[0] = 8; }, false},
        {"deck slot 4", [](CDPP_ACK_INFO& p) { p.deckSlot[1] = 4; }, false},
        {"deck slot 255", [](CDPP_ACK_INFO& p) { p.deckSlot[0] = 255; }, false},
        {"a deck of 21 cards", [](CDPP_ACK_INFO& p) { p.deck[0].assign(21, 100); }, false},
        {"stage 38", [](CDPP_ACK_INFO& p) { p.stage = 38; }, true},
        {"stage 7", [](CDPP_ACK_INFO& p) { p.stage = 7; }, false},
        {"stage 255", [](CDPP_ACK_INFO& p) { p.stage = 255; }, false},
        {"music 99", [](CDPP_ACK_INFO& p) { p.music = 99; }, true},
        {"music 100", [](CDPP_ACK_INFO& p) { p.music = 100; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new client for each case, so that the arrival flag and the refusal count start from
        // zero. It needs no socket, since the information is handed straight to OnMatchInfo.
        CNetworkClient client;
        CDPP_ACK_INFO info = HostInfo();
        c.spoil(info);
        client.OnMatchInfo(info);
        EXPECT_EQ(client.peerInfoArrived.load() == 1, c.accepted);
        EXPECT_EQ(client.RefusedMatchInfo(), c.accepted ? 0u : 1u);
    }
    // The host takes the other half of the exchange, player 2's, so the oversized deck goes into
    // index 1.
    CNetworkServer host;
    CDPP_ACK_INFO answer;
    answer.deck[1].assign(255, 7);
    host.OnMatchInfo(answer);
    EXPECT_EQ(host.peerInfoArrived.load(), 0);
    EXPECT_EQ(host.RefusedMatchInfo(), 1u);
}

// A deck is checked against its fighter's card table (and the common one) where the data set is
// there to read it.
TEST(NetworkMatchSetup, ADeckHoldingACardItsFighterLacksIsRefused) {
    SKYVAULT_REQUIRE_DATA_SET();
    // Not used by name: it is there for what its construction sets up, and so has to come before
    // the first deck is checked.
    BattleHarness mountsTheData;
    struct Case {
        const char* name;
        std::deque<uint16_t> deck;
        bool accepted;
    };
    // The unknown card stands last in its deck, so a check that stopped at the first card would
    // let it through.
    const Case cases[] = {
        {"the fighter's own cards", std::deque<uint16_t>(20, 100), true},
        {"an empty deck", {}, true},
        {"one card 9999", {100, 101, 9999}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNetworkClient client;
        CDPP_ACK_INFO info = HostInfo();
        info.deck[0] = c.deck;
        client.OnMatchInfo(info);
        EXPECT_EQ(client.peerInfoArrived.load() == 1, c.accepted);

        CNetworkServer host;
        // The answer names no fighter, so the host's own settings have to say whose cards player
        // 2's deck is checked against. Fighter 0 is also the client's case, so both sides must
        // reach the same verdict.
        host.settings.players[1].characterId = 0;
        CDPP_ACK_INFO answer;
        answer.deck[1] = c.deck;
        host.OnMatchInfo(answer);
        EXPECT_EQ(host.peerInfoArrived.load() == 1, c.accepted);
    }
}

TEST(NetworkMatchSetup, MatchNumbersRunFrom1To255AndWrapTo1) {
    CNetworkClient client;
    MatchSettings out;
    // Starting at 254, the first match becomes 255; the next would be 0 in eight bits but is
    // numbered 1, then 2. The same information is handed in each time, so the client does the
    // counting itself.
    client.matchId = 254;
    for (uint8_t expected : {255, 1, 2}) {
        client.OnMatchInfo(HostInfo());
        ASSERT_TRUE(client.GetMatchSettings(out));
        EXPECT_EQ(client.matchId, expected);
    }
    EXPECT_FALSE(client.GetMatchSettings(out)) << "each arrival is taken once";
}
