// The lockstep input exchange: the host's frames, delay and throttle, the client's pacing, and
// two sessions over loopback (through the impairment relay) releasing the same input pairs.
#include <gtest/gtest.h>

#include <string>

#include "net/network_client.h"
#include "net/network_server.h"
#include "net_test_support.h"
#include "platform/os/clock.h"
#include "support/impairment_relay.h"

using namespace net_test;
using platform::NetAddress;

namespace {

constexpr uint8_t kBattle = 5;

// The words run newest frame first, as the client checks below show: a host packet holds a pair
// for each frame, player 0's word before player 1's, while a client packet to the host carries a
// single word here.
CDPP_INPUT Input(uint32_t frame, uint8_t scene, std::deque<uint16_t> words) {
    CDPP_INPUT packet;
    packet.frame = frame;
    packet.scene = scene;
    packet.words = std::move(words);
    return packet;
}

// A session whose input stream is in the battle scene, without a peer.
template <typename Session>
void StartInBattle(Session& session, CInputManagerEx& local) {
    // StartSession puts the three scene numbers back to 255, so they must be set after it; set
    // before, they would be lost and the session would not be in the battle.
    session.StartSession(&local, nullptr, nullptr);
    session.hostScene.scene = kBattle;
    session.clientScene.scene = kBattle;
    session.inputPacket.scene = kBattle;
}

// Pairs the two players' queues by index, oldest frame first. Player 1's queue is read up to the
// length of player 0's, so both must hold the same number of words.
std::vector<std::pair<InputWord, InputWord>> Queued(CNetworkBase& session) {
    std::vector<std::pair<InputWord, InputWord>> frames;
    for (size_t i = 0; i < session.players[0].queue.size(); ++i)
        frames.emplace_back(session.players[0].queue[i], session.players[1].queue[i]);
    return frames;
}

}  // namespace

TEST(NetworkLockstep, TheHostMakesFramesUpToItsThrottleAndPlaysBehindItsDelay) {
    CInputManagerEx local;
    CNetworkServer host;
    StartInBattle(host, local);
    EXPECT_EQ(host.GetDelay(), 2) << "the host starts at delay 2";
    EXPECT_EQ(host.baseDelay, 1);

    // Delay 2: two frames are queued before play, then each tick adds one and plays one (the
    // client acknowledging each frame at once keeps the delay at 2).
    auto tick = [&] {
        host.SendInput();
        // Stands in for the client's acknowledgement. Without it the lead would grow by one each
        // tick and raise the delay or reach the throttle.
        host.peerAckFrame = host.inputPacket.frame;
    };
    tick();
    tick();
    // Two queued frames are no more than the delay of 2, so none plays. In the loop the third
    // frame lets one go, which leaves two and makes the second PopInput false.
    EXPECT_FALSE(host.PopInput());
    for (int n = 0; n < 3; ++n) {
        tick();
        EXPECT_TRUE(host.PopInput());
        EXPECT_FALSE(host.PopInput());
    }
    EXPECT_EQ(host.GetDelay(), 2);

    // Frame 20 with the client's acknowledgement at 14 is past delay + 3: re-send, no frame.
    host.delay = 2;
    host.inputPacket.frame = 20;
    host.peerAckFrame = 14;
    // Twenty pairs, more than the next packet needs, so that the size check below shows the
    // acknowledged ones being dropped.
    host.inputPacket.words.assign(40, 0);
    host.SendInput();
    EXPECT_EQ(host.inputPacket.frame, 20u);
    // The lead is now 20 - 15 = 5, exactly delay + 3, which still allows a new frame. Frame 21
    // then goes out with the pairs after 15: 21 - 15 = 6 pairs, 12 words.
    host.peerAckFrame = 15;
    host.SendInput();
    EXPECT_EQ(host.inputPacket.frame, 21u);
    EXPECT_EQ(host.inputPacket.words.size(), 12u) << "six pairs: frames 16 to 21";
}

TEST(NetworkLockstep, TheHostsDelayFollowsTheMeanLeadWithinItsBounds) {
    struct Case {
        int8_t base;
        std::vector<uint32_t> leads;
        int8_t expected;
    };
    // The expected delays equal the base plus the whole part of the mean lead: 1 + 10/3 gives 4, 8
    // + 5 = 13 is held to 10, and 3 + 0 stays 3. With no lead sampled, the delay remains at the
    // host's starting 2.
    const Case cases[] = {
        {1, {3, 3, 4}, 4},
        {8, {5, 5, 5}, 10},
        {1, {10, 12}, 2},  // leads of 10 or more are not sampled
        {3, {0, 0}, 3},    // never below the base
    };
    for (const Case& c : cases) {
        CInputManagerEx local;
        CNetworkServer host;
        StartInBattle(host, local);
        // Set after StartInBattle, whose StartSession call puts the base delay back to 1.
        host.baseDelay = c.base;
        for (uint32_t lead : c.leads) {
            // Both frame numbers are set again before each sample, so the lead is exactly the
            // case's value: for 3, frame 100 against acknowledgement 97.
            host.inputPacket.frame = 100;
            host.peerAckFrame = 100 - lead;
            host.UpdateDelay(0);
        }
        // The braces turn the int8_t into an int, which the message prints as a number and not as
        // a character.
        EXPECT_EQ(host.GetDelay(), c.expected) << "base " << int{c.base};
    }
}

TEST(NetworkLockstep, ReceivedInputCountsOnlyWhenItFits) {
    CInputManagerEx local;
    CNetworkServer host;
    StartInBattle(host, local);
    host.inputPacket.frame = 24;
    host.peerAckFrame = 22;
    host.OnInput(Input(25, kBattle, {0x7}));
    EXPECT_EQ(host.clientLastInput, 0) << "a frame the host has not made";
    // Frame 20 is behind the acknowledged 22, so the acknowledgement must not move back, yet the
    // word is taken: 0xFC01 & 0x3FF is 0x001.
    host.OnInput(Input(20, kBattle, {0xFC01}));
    EXPECT_EQ(host.clientLastInput, 0x001) << "an older packet still sets the word, masked to 10 bits";
    EXPECT_EQ(host.peerAckFrame, 22u);
    // Frame 23 lies between the acknowledged 22 and the newest 24, so the scene number alone is
    // what gets this packet refused.
    host.OnInput(Input(23, 3, {0x5}));
    EXPECT_EQ(host.clientLastInput, 0x001) << "another scene's stream";

    CNetworkClient client;
    StartInBattle(client, local);
    client.inputPacket.frame = 10;
    client.OnInput(Input(13, kBattle, {1, 2, 3, 4}));
    EXPECT_TRUE(Queued(client).empty()) << "three new frames need three pairs";
    // Four pairs for three new frames: the last pair, for frame 10, is one the client already has
    // and must not be queued again. The rest are queued in playing order, 11 to 13.
    client.OnInput(Input(13, kBattle, {13, 113, 12, 112, 11, 111, 10, 110}));
    EXPECT_EQ(Queued(client), (std::vector<std::pair<InputWord, InputWord>>{{11, 111}, {12, 112}, {13, 113}}));
    // These frames test the arithmetic on the distance from 13. The first distance, 0x80000003,
    // doubles to 6 in 32 bits, which 98 words would cover; the second, 0xFFFFFFF2, is -14 when
    // read as signed. Either must count as too far ahead.
    client.OnInput(Input(0x80000010u, kBattle, std::deque<uint16_t>(98, 1)));
    client.OnInput(Input(0xFFFFFFFFu, kBattle, std::deque<uint16_t>(98, 1)));
    EXPECT_EQ(client.inputPacket.frame, 13u) << "a frame far ahead is refused";
    EXPECT_EQ(Queued(client).size(), 3u);
}

TEST(NetworkLockstep, TheClientPacesItsPlayByItsBaseDelay) {
    struct Case {
        const char* name;
        int8_t base;
        size_t queued;
        // Frames played in each of the next ticks (calls until false).
        std::vector<int> perTick;
        // Frames that arrive once the first tick is over.
        size_t arriving = 0;
    };
    const Case cases[] = {
        {"base 1, three waiting: two now, never a third", 1, 3, {2, 1, 0}},
        {"base 2, two waiting: one, then a skipped tick", 2, 2, {1, 0, 1}},
        {"base 3, none waiting: four ticks idle", 3, 0, {0, 0, 0, 0}},
        {"base 3, none waiting: the three ticks after do not look", 3, 0, {0, 0, 0, 0, 1, 1}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CInputManagerEx local;
        CNetworkClient client;
        StartInBattle(client, local);
        client.baseDelay = c.base;
        // Fills both queues directly, past OnInput, so the case controls exactly how many frames
        // wait.
        auto arrive = [&](size_t frames) {
            for (size_t i = 0; i < frames; ++i) {
                client.players[0].queue.push_back(static_cast<InputWord>(i));
                client.players[1].queue.push_back(static_cast<InputWord>(i));
            }
        };
        arrive(c.queued);
        for (size_t tick = 0; tick < c.perTick.size(); ++tick) {
            int played = 0;
            // A tick is the run of calls up to the first false. No other session method is called
            // between ticks, so the pacing has to work from these calls alone. The limit of 5 ends
            // the loop if PopInput keeps returning true.
            while (client.PopInput() && played < 5)
                ++played;
            EXPECT_EQ(played, c.perTick[tick]) << "tick " << tick;
            if (tick == 0)
                arrive(c.arriving);
        }
    }
    CInputManagerEx local;
    CNetworkClient client;
    client.StartSession(&local, nullptr, nullptr);
    EXPECT_EQ(client.GetScene(), -1);
    // Narrowed to int8_t first, 200 would become -56 and could not end at the upper bound of 8.
    client.UpdateDelay(200);
    EXPECT_EQ(client.GetDelay(), 8) << "a base delay above 8 is clamped";
}

// StartSession's start values on both sides, also over a session that has played before.
TEST(NetworkLockstep, StartSessionSetsEveryStartValue) {
    CInputManagerEx local;
    CNetworkServer host;
    CNetworkClient client;
    CNetworkBase* sessions[2] = {&host, &client};
    const int8_t startDelay[2] = {2, 1};
    for (int side = 0; side < 2; ++side) {
        CNetworkBase& session = *sessions[side];
        SCOPED_TRACE(side == 0 ? "host" : "client");
        // Leftovers of a played session, chosen to differ from the start values, such as match 7
        // against 0 and base delay 5 against 1, so that a field StartSession does not reset fails
        // its check.
        session.matchId = 7;
        session.baseDelay = 5;
        session.hostScene.scene = session.clientScene.scene = session.inputPacket.scene = 5;
        session.replayNextPos = 40;
        session.replayEnd = 30;
        session.catchUpFrames = 9;
        session.StartSession(&local, nullptr, nullptr);
        EXPECT_EQ(session.delay, startDelay[side]);
        EXPECT_EQ(session.baseDelay, 1);
        // GetScene reports -1 while the stored scene numbers hold 255, the value for no scene yet.
        EXPECT_EQ(session.GetScene(), -1);
        EXPECT_EQ(session.hostScene.scene, 255);
        EXPECT_EQ(session.clientScene.scene, 255);
        EXPECT_EQ(session.inputPacket.scene, 255);
        EXPECT_EQ(session.matchId, 0);
        EXPECT_EQ(session.replayNextPos.load(), CNetworkBase::kNoReplayPosition);
        EXPECT_EQ(session.replayEnd.load(), 0u);
        EXPECT_EQ(session.catchUpFrames, 0u);
        EXPECT_EQ(session.activeInput, &local);
    }
}

// Host and client over loopback through the relay play the same pairs in the same order.
TEST(NetworkLockstep, TwoSessionsReleaseTheSameInputPairsThroughLossAndReordering) {
    struct Case {
        double loss;
        uint32_t seed;
    };
    const Case cases[] = {{0.0, 21}, {0.1, 22}, {0.3, 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE("loss " + std::to_string(c.loss));
        CNetworkServer host;
        CNetworkClient client;
        ASSERT_TRUE(OpenOnLoopback(host) && OpenOnLoopback(client));
        host.SetPlayerName("H", false);
        ImpairmentRelay relay;
        ASSERT_TRUE(
            relay.Start(kLoopback, kLoopback.WithPort(host.udp.GetLocalPort()), {c.seed, c.loss, 0.1, 30}, kLinkLifetimeMs));
        // The client joins at the relay's front port instead of the host's own, which puts the
        // relay between the two.
        ASSERT_TRUE(JoinAsFighter(client, relay.FrontAddress().port, host));

        CInputManagerEx hostDevice, clientDevice;
        host.StartSession(&hostDevice, nullptr, nullptr);
        client.StartSession(&clientDevice, nullptr, nullptr);
        bool hostReady = false, clientReady = false;
        // A side that is ready goes on sending its input each tick, as its scene's Update does.
        for (int tick = 0; tick < 5000 && !(hostReady && clientReady); ++tick) {
            // SendInput returns void, so the assignment is cast to void to give both branches of
            // the conditional the same type.
            hostReady ? host.SendInput() : void(hostReady = host.SyncScene(kBattle));
            clientReady ? client.SendInput() : void(clientReady = client.SyncScene(kBattle));
            platform::SleepMs(2);
        }
        ASSERT_TRUE(hostReady && clientReady);

        constexpr size_t kFrames = 300;
        std::vector<std::pair<InputWord, InputWord>> hostPlayed, clientPlayed;
        int stalledTicks = 0;
        for (int tick = 0; tick < 20000 && (hostPlayed.size() < kFrames || clientPlayed.size() < kFrames); ++tick) {
            // Both multipliers are odd, so each side's words go through all 1024 values of the 10
            // bits before repeating: 5, 42, 79 on the host and 3, 94, 185 on the client. A lost,
            // doubled or swapped frame therefore shows in the comparison.
            hostDevice.producedWord = static_cast<InputWord>((tick * 37 + 5) & 0x3FF);
            clientDevice.producedWord = static_cast<InputWord>((tick * 91 + 3) & 0x3FF);
            host.SendInput();
            client.SendInput();
            bool played = false;
            while (host.PopInput()) {
                // The next PopInput replaces the supplied words, so the pair is recorded before
                // the loop calls it again.
                hostPlayed.emplace_back(host.players[0].input.suppliedWord, host.players[1].input.suppliedWord);
                played = true;
            }
            while (client.PopInput()) {
                clientPlayed.emplace_back(client.players[0].input.suppliedWord, client.players[1].input.suppliedWord);
                played = true;
            }
            stalledTicks += played ? 0 : 1;
            platform::SleepMs(2);
        }
        ASSERT_GE(hostPlayed.size(), kFrames);
        ASSERT_GE(clientPlayed.size(), kFrames);
        // The sides may have played different numbers of frames when the loop ends, so both
        // records are cut to the first 300 before they are compared.
        hostPlayed.resize(kFrames);
        clientPlayed.resize(kFrames);
        EXPECT_EQ(hostPlayed, clientPlayed);
        // The seed keeps the keys apart, since a property recorded again under the same key
        // replaces the earlier value. The count is reported and not checked.
        RecordProperty("stalled_ticks_" + std::to_string(c.seed), stalledTicks);
        relay.Stop();
    }
}
