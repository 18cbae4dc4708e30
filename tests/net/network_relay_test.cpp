// The spectator relay: watchers lined up below the fighting client receive the match's words
// from the node they joined, follow a change of match, ignore stale and damaged answers, and pace
// their playback.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/game_system.h"
#include "game/save/config.h"
#include "game/save/replay_store.h"
#include "game/save/save_test_folder.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net_test_support.h"
#include "platform/os/clock.h"

using namespace net_test;
using platform::NetAddress;

namespace {


std::deque<uint16_t> Words(uint32_t first, uint32_t count) {
    std::deque<uint16_t> words;
    for (uint32_t i = 0; i < count; ++i)
        words.push_back(static_cast<uint16_t>((first + i) & 0x3FF));
    return words;
}

// A replay store whose current record is the first of one match in the mode.
void StartRecord(CReplayStore& store, int32_t mode) {
    store.Reset(1, mode);
    MatchSettings match;
    store.StoreMatchSettings(0, match);
}

// A match the fighting nodes agreed on (its decks empty, so no card table is needed).
void AgreeOnMatch(CNetworkBase& node, uint32_t seed) {
    {
        CScopedLock guard(node.settingsLock);
        node.settings.players[0].characterId = 0;
        node.settings.players[1].characterId = 2;
        node.settings.randomSeed = seed;
        node.peerInfoArrived = 1;
    }
    MatchSettings out;
    ASSERT_TRUE(node.GetMatchSettings(out));
}

// Host, fighting client and two watchers, the second below the first, over loopback.
struct RelayChain {
    RelayChain() {
        for (CNetworkBase* node : Nodes())
            opened = opened && OpenOnLoopback(*node);
        host.SetPlayerName("Host", true);
        host.udp.SetPeerLimit(1);
        client.udp.SetPeerLimit(1);
        joined = opened && JoinAsFighter(client, host.udp.GetLocalPort(), host) && TakesPart(host, client) &&
                 JoinAsWatcher(watcher1, client) && TakesPart(client, watcher1) && JoinAsWatcher(watcher2, watcher1) &&
                 TakesPart(watcher1, watcher2);
        for (CNetworkBase* node : Nodes())
            node->StartSession(nullptr, nullptr, nullptr);
        client.replayLink = &clientStore;
        watcher1.replayLink = &watcher1Store;
        watcher2.replayLink = &watcher2Store;
    }

    static bool JoinAsWatcher(CNetworkClient& joiner, CNetworkBase& node) {
        JoinPayload payload;
        payload.kind = JoinPayload::kWatch;
        return joiner.udp.Connect("127.0.0.1", node.udp.GetLocalPort(), &payload, sizeof payload) &&
               WaitUntil([&] { return joiner.udp.GetState() == Joined; }, kMustComeMs);
    }

    // The node counts the peer that has just joined it as taking part. Its session would at the
    // peer's first input or request, but the client here plays no input and the watchers ask for
    // nothing until the whole chain stands: on a loaded machine that can be past the set-up time of
    // the node's clock, and the node would drop its peer halfway through the test.
    static bool TakesPart(CNetworkBase& node, CNetworkBase& peer) {
        const int32_t slot = node.udp.FindPeer(kLoopback.WithPort(peer.udp.GetLocalPort()));
        if (slot < 0)
            return false;
        node.udp.ConfirmPeer(static_cast<uint32_t>(slot));
        return true;
    }

    std::vector<CNetworkBase*> Nodes() { return {&host, &client, &watcher1, &watcher2}; }

    // One tick of a watcher's scenes: it asks, sets up a new match as its loading scene does,
    // and plays what its pacing releases.
    static void WatchTick(CNetworkClient& watcher, CReplayStore& store) {
        watcher.RequestReplay();
        MatchSettings match;
        if (watcher.GetMatchSettings(match)) {
            store.Reset(1, kModeNetSpectator);
            store.AttachPlayback(0, match);
        }
        while (watcher.PopInput())
            store.PlaybackFrame();
    }

    CNetworkServer host;
    CNetworkClient client, watcher1, watcher2;
    CReplayStore clientStore, watcher1Store, watcher2Store;
    bool opened = true;
    bool joined = false;
};

}  // namespace

TEST(NetworkRelay, WatchersBelowTheClientReceiveEveryWordAndFollowAChangeOfMatch) {
    RelayChain chain;
    ASSERT_TRUE(chain.joined);
    EXPECT_TRUE(chain.watcher1.IsWatcher());
    EXPECT_FALSE(chain.client.IsWatcher());

    for (uint32_t match = 1; match <= 2; ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        AgreeOnMatch(chain.client, 100 + match);
        StartRecord(chain.clientStore, kModeNetClient);
        // The battle records two words a frame; the client flushes them into its log each tick.
        const std::deque<uint16_t> played = Words(match * 1000, 600);
        size_t next = 0;
        bool ended = false;
        for (int tick = 0; tick < 20000; ++tick) {
            for (int frame = 0; frame < 2 && next < played.size(); ++frame, next += 2) {
                chain.clientStore.PushInput(played[next]);
                chain.clientStore.PushInput(played[next + 1]);
            }
            chain.client.FlushReplayInput();
            if (next == played.size() && !ended) {
                chain.client.MarkReplayEnd();
                ended = true;
            }
            RelayChain::WatchTick(chain.watcher1, chain.watcher1Store);
            RelayChain::WatchTick(chain.watcher2, chain.watcher2Store);
            // The log of the last match is as long: the watchers have the match once they hold its
            // words.
            bool caughtUp = false;
            {
                CScopedLock w1(chain.watcher1.inputLock);
                CScopedLock w2(chain.watcher2.inputLock);
                caughtUp = ended && chain.watcher1.relayLog == played && chain.watcher2.relayLog == played;
            }
            if (caughtUp)
                break;
            platform::SleepMs(2);
        }
        EXPECT_EQ(chain.client.relayLog, played);
        EXPECT_EQ(chain.watcher1.relayLog, played);
        EXPECT_EQ(chain.watcher2.relayLog, played) << "the second watcher is fed by the first";
        EXPECT_EQ(chain.watcher1.matchId, match);
        EXPECT_EQ(chain.watcher2.matchId, match);
        EXPECT_EQ(chain.watcher1.replayEnd.load(), played.size());
        // Played to within 30 words of the end, the watched battle is over.
        EXPECT_TRUE(WaitUntil(
            [&] {
                RelayChain::WatchTick(chain.watcher1, chain.watcher1Store);
                return chain.watcher1.GetScene() == CNetworkBase::kSelectScene;
            },
            kMustComeMs));
    }
}

TEST(NetworkRelay, AnAnswerCarriesUpTo60WordsFromTheAskedPosition) {
    struct Case {
        uint32_t logLength;
        uint32_t expectedNext;
    };
    for (const Case& c : {Case{130, 130}, Case{400, 160}}) {
        SCOPED_TRACE("a log of " + std::to_string(c.logLength));
        RelayChain chain;
        ASSERT_TRUE(chain.joined);
        AgreeOnMatch(chain.client, 7);
        {
            CScopedLock input(chain.client.inputLock);
            chain.client.relayLog = Words(0, c.logLength);
        }
        // The watcher holds the match and the words before 100.
        {
            CScopedLock input(chain.watcher1.inputLock);
            chain.watcher1.matchId = chain.client.matchId;
            chain.watcher1.relayMatch = chain.client.matchId;
        }
        chain.watcher1.replayNextPos = 100;
        ASSERT_TRUE(WaitUntil(
            [&] {
                chain.watcher1.RequestReplay();
                return chain.watcher1.replayNextPos.load() != 100;
            },
            kMustComeMs));
        EXPECT_EQ(chain.watcher1.replayNextPos.load(), c.expectedNext);
        CScopedLock input(chain.watcher1.inputLock);
        EXPECT_EQ(chain.watcher1.relayLog, Words(100, c.expectedNext - 100)) << "oldest first";
    }
}

TEST(NetworkRelay, AWatcherTakesEachWordOnceAndIgnoresStaleOrDamagedAnswers) {
    CNetworkClient watcher;
    watcher.spectatorMode = 1;
    watcher.StartSession(nullptr, nullptr, nullptr);
    watcher.matchId = 3;
    watcher.relayMatch = 3;
    watcher.replayNextPos = 160;
    auto answer = [](uint32_t position, std::deque<uint16_t> newestFirst, uint8_t match = 3) {
        CDPP_REPLAY packet;
        packet.position = position;
        packet.end = 0;
        packet.matchId = match;
        packet.words = std::move(newestFirst);
        return packet;
    };
    auto newestFirst = [](uint32_t first, uint32_t count) {
        std::deque<uint16_t> words = Words(first, count);
        return std::deque<uint16_t>(words.rbegin(), words.rend());
    };

    watcher.OnReplay(answer(130, newestFirst(70, 60)));
    EXPECT_TRUE(watcher.relayLog.empty()) << "an answer older than what the watcher holds";
    watcher.OnReplay(answer(200, newestFirst(140, 60)));
    EXPECT_EQ(watcher.relayLog, Words(160, 40)) << "only the 40 words from 160 on, in order";
    watcher.OnReplay(answer(200, newestFirst(140, 60)));
    EXPECT_EQ(watcher.relayLog.size(), 40u) << "a repeated answer adds nothing";
    watcher.OnReplay(answer(300, newestFirst(240, 60)));
    EXPECT_EQ(watcher.relayLog.size(), 40u) << "an answer beyond a gap is ignored";

    CDPP_REPLAY marked = answer(200, newestFirst(140, 60));
    marked.end = 230;
    watcher.OnReplay(marked);
    EXPECT_EQ(watcher.replayEnd.load(), 230u);
    watcher.OnReplay(answer(200, newestFirst(140, 60)));
    EXPECT_EQ(watcher.replayEnd.load(), 230u) << "an answer sent before the end was marked, arriving late";
    watcher.replayEnd = 0;

    // A body of this match that claims 101 words (position 260, end 999) reads as position 0,
    // end 0 and no words, and so sets nothing.
    CDPP_REPLAY damaged = answer(260, newestFirst(159, 101));
    damaged.end = 999;
    uint8_t bytes[kSessionSendBuffer];
    const uint32_t length = damaged.Serialize(bytes, sizeof bytes);
    ASSERT_GT(length, 2u);
    CDPP_REPLAY read;
    ASSERT_TRUE(read.Parse(bytes, length));
    watcher.OnReplay(read);
    EXPECT_EQ(watcher.replayEnd.load(), 0u) << "a body that claimed too many words sets nothing";
    EXPECT_EQ(watcher.relayLog.size(), 40u);
    EXPECT_EQ(watcher.replayNextPos.load(), 200u);

    // The feeding node sends words only of the match asked for: words of another match answer a
    // request of an earlier one and end nothing.
    watcher.SetScene(CNetworkBase::kWatchedBattleScene);
    watcher.OnReplay(answer(260, newestFirst(200, 60), 2));
    EXPECT_EQ(watcher.GetScene(), CNetworkBase::kWatchedBattleScene) << "late words of an earlier match";
    EXPECT_EQ(watcher.relayLog.size(), 40u);

    // Match information of the match the watcher has taken says nothing new, however often it
    // comes; of another match it sets up that match and ends the watched one.
    CDPP_ACK_INFO info;
    info.character[0] = 2;
    info.matchId = 3;
    watcher.OnMatchInfo(info);
    EXPECT_EQ(watcher.peerInfoArrived.load(), 0) << "the match taken is not to be set up again";
    EXPECT_EQ(watcher.settings.players[0].characterId, 0) << "a stale match information changes nothing";
    EXPECT_EQ(watcher.GetScene(), CNetworkBase::kWatchedBattleScene);
    info.matchId = 4;
    watcher.OnMatchInfo(info);
    EXPECT_EQ(watcher.peerInfoArrived.load(), 1);
    EXPECT_EQ(watcher.settings.players[0].characterId, 2);
    EXPECT_EQ(watcher.matchId, 4);
    EXPECT_EQ(watcher.replayNextPos.load(), 0u);
    EXPECT_EQ(watcher.GetScene(), CNetworkBase::kSelectScene);
    // Until its own log restarts for match 4, the watcher relays none of match 3's words.
    EXPECT_NE(watcher.relayMatch, watcher.matchId);
    // Match 4 taken, its battle on: late words of match 3 and the information of match 4 again
    // leave it so.
    MatchSettings taken;
    ASSERT_TRUE(watcher.GetMatchSettings(taken));
    watcher.OnReplay(answer(260, newestFirst(200, 60), 3));
    watcher.OnMatchInfo(info);
    EXPECT_EQ(watcher.GetScene(), CNetworkBase::kWatchedBattleScene);
    EXPECT_EQ(watcher.peerInfoArrived.load(), 0) << "match 4 would be played again from its first frame";
    EXPECT_FALSE(watcher.GetMatchSettings(taken));
}

// The receive thread changes the watched match while the loading scene may take it on the game
// thread. The test holds the session lock, so that the receive thread's scene change waits; a
// receive thread that got as far as saying the match is there, or that left the settings free,
// lets the loading scene take the match and start its battle (scene 5) before the late scene 3
// ends it again: the watcher would sit out the whole match.
TEST(NetworkRelay, AWatchersSceneChangeComesBeforeTheLoadingSceneCanTakeTheNextMatch) {
    auto heldElsewhere = [](CCriticalSection& lock) {
        if (!lock.TryEnter())
            return true;
        lock.Leave();
        return false;
    };
    CDPP_ACK_INFO info;
    info.character[1] = 2;
    info.matchId = 4;
    CDPP_REPLAY words;
    words.position = 2;
    words.end = 0;
    words.matchId = 4;
    words.words = {7, 6};
    enum class Arrival { kMatchInformation, kWordsOfTheNewMatch };
    for (const Arrival arrival : {Arrival::kMatchInformation, Arrival::kWordsOfTheNewMatch}) {
        SCOPED_TRACE(arrival == Arrival::kMatchInformation ? "match information" : "words of the new match");
        CNetworkClient watcher;
        watcher.spectatorMode = 1;
        watcher.StartSession(nullptr, nullptr, nullptr);
        watcher.matchId = 3;
        watcher.relayMatch = 3;
        watcher.SetScene(CNetworkBase::kWatchedBattleScene);
        if (arrival == Arrival::kWordsOfTheNewMatch) {
            // Match 4's information is in, the loading scene has not taken it yet.
            watcher.OnMatchInfo(info);
            ASSERT_EQ(watcher.peerInfoArrived.load(), 1);
        }
        MatchSettings out;
        bool tookTheMatchFirst = false;
        std::thread receive;
        {
            CScopedLock session(watcher.sessionLock);
            receive = std::thread([&] {
                if (arrival == Arrival::kMatchInformation)
                    watcher.OnMatchInfo(info);
                else
                    watcher.OnReplay(words);
            });
            // Either the receive thread holds the settings while its scene change waits, or it
            // let them go: then the loading scene (this thread) takes the match meanwhile.
            const bool settingsHeld = WaitUntil(
                [&] {
                    return heldElsewhere(watcher.settingsLock) ||
                           (arrival == Arrival::kMatchInformation && watcher.peerInfoArrived.load() != 0);
                },
                300);
            if (!settingsHeld || !heldElsewhere(watcher.settingsLock))
                tookTheMatchFirst = watcher.GetMatchSettings(out);
        }
        receive.join();
        EXPECT_FALSE(tookTheMatchFirst) << "the loading scene took the match before its scene change";
        EXPECT_EQ(watcher.GetScene(), tookTheMatchFirst ? CNetworkBase::kWatchedBattleScene : CNetworkBase::kSelectScene);
        if (!tookTheMatchFirst)
            EXPECT_TRUE(watcher.GetMatchSettings(out));
        EXPECT_EQ(watcher.GetScene(), CNetworkBase::kWatchedBattleScene) << "the next match's battle stays on";
        EXPECT_EQ(out.players[1].characterId, 2);
    }
}

TEST(NetworkRelay, AWatcherCatchesUpAtFullSpeedAndPausesWhenShort) {
    struct Case {
        uint32_t unplayed;
        // Frames played in the first tick, then in each of the next five ticks.
        std::vector<int> framesPerTick;
    };
    const Case cases[] = {
        // 70 words: past 64 without limit, then 30 more while 4 or more remain; the last 4 give
        // one frame, and the 2 left pause the watcher.
        {70, {33, 1, 0, 0, 0, 0}},
        {20, {1, 1, 1, 1, 1, 1}},
        // 2 words: nothing this tick and the next four.
        {2, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unplayed) + " words");
        CNetworkClient watcher;
        watcher.spectatorMode = 1;
        CReplayStore store;
        watcher.replayLink = &store;
        store.Reset(1, kModeNetSpectator);
        MatchSettings match;
        match.players[0].inputBinding = &watcher.bindings[0];
        match.players[1].inputBinding = &watcher.bindings[1];
        store.AttachPlayback(0, match);
        for (uint16_t word : Words(0, c.unplayed))
            store.PushInput(word);
        std::vector<int> played;
        for (size_t tick = 0; tick < c.framesPerTick.size(); ++tick) {
            int frames = 0;
            while (watcher.PopInput()) {
                store.PlaybackFrame();
                ++frames;
            }
            played.push_back(frames);
        }
        EXPECT_EQ(played, c.framesPerTick);
    }
}

// A watcher whose feeding node vanishes (a killed program tells no one) keeps its link while the
// node answers, and reports it lost on its eleventh keep-alive unanswered, 11 passes of 501 ms of
// its own clock after the node went. The watcher's keep-alive passes run one at a time as the test
// lets them, and the test carries what the node sends to the watcher itself, so it knows each pass
// the node was last heard before: on a busy machine neither a late answer nor a slow thread moves
// the count. The node's own clock stands, so that only its answers to the watcher's requests (one
// every few ticks, as its scenes ask) keep the link.
TEST(NetworkRelay, AWatcherWhoseNodeVanishesLosesItsLinkAfterItsEleventhSilentKeepAlive) {
    SteppedNetClock watcherClock;
    SteppedNetClock nodeClock(1000, true);
    // What the node sends, on its way to the watcher; once the node has vanished it reaches no one.
    std::mutex carriedLock;
    std::vector<std::pair<NetAddress, std::vector<uint8_t>>> carried;
    bool vanished = false;
    CNetworkClient node, watcher;
    node.udp.SetClock(&nodeClock);
    node.udp.SetTransmitHook([&](const NetAddress& to, const uint8_t* data, size_t length) {
        std::lock_guard guard(carriedLock);
        if (!vanished)
            carried.emplace_back(to, std::vector<uint8_t>(data, data + length));
    });
    watcher.udp.SetClock(&watcherClock);
    ASSERT_TRUE(OpenOnLoopback(node) && OpenOnLoopback(watcher));
    const NetAddress nodeAddress = kLoopback.WithPort(node.udp.GetLocalPort());
    const NetAddress watcherAddress = kLoopback.WithPort(watcher.udp.GetLocalPort());
    // Hands the watcher what the node has sent it so far.
    const auto carry = [&] {
        std::vector<std::pair<NetAddress, std::vector<uint8_t>>> taken;
        {
            std::lock_guard guard(carriedLock);
            taken.swap(carried);
        }
        for (const auto& [to, datagram] : taken) {
            if (to == watcherAddress)
                watcher.udp.Dispatch(nodeAddress, datagram.data(), datagram.size());
        }
    };
    // One tick of the watcher's scenes.
    const auto tick = [&] {
        watcher.RequestReplay();
        carry();
    };
    // A fighting client whose host allows spectators.
    node.allowSpectators = 1;
    node.udp.SetPeerLimit(1);
    JoinPayload payload;
    payload.kind = JoinPayload::kWatch;
    ASSERT_TRUE(watcher.udp.Connect("127.0.0.1", nodeAddress.port, &payload, sizeof payload));
    ASSERT_TRUE(WaitUntil(
        [&] {
            carry();
            return watcher.udp.GetState() == Joined;
        },
        kMustComeMs));
    ASSERT_TRUE(watcher.IsWatcher());
    node.StartSession(nullptr, nullptr, nullptr);
    watcher.StartSession(nullptr, nullptr, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return !watcher.udp.IsConnectThreadRunning(); }, kMustComeMs));
    ASSERT_TRUE(watcherClock.Hold());

    // Thirty passes (fifteen seconds of its clock), each answered before the next.
    for (int pass = 1; pass <= 30; ++pass) {
        SCOPED_TRACE("answered pass " + std::to_string(pass));
        ASSERT_TRUE(watcherClock.Step());
        ASSERT_TRUE(WaitUntil(
            [&] {
                tick();
                return watcher.udp.GetServerMissCount() == 0 || watcher.IsDisconnected();
            },
            kMustComeMs));
        ASSERT_FALSE(watcher.IsDisconnected());
    }

    {
        std::lock_guard guard(carriedLock);
        vanished = true;
        carried.clear();
    }
    const uint32_t vanishedAt = watcherClock.Peek();
    uint32_t silentPasses = 0;
    while (!watcher.IsDisconnected() && silentPasses < 3 * CNetworkUDP::kMissLimit) {
        ASSERT_TRUE(watcherClock.Step());
        ++silentPasses;
        tick();
    }
    EXPECT_EQ(silentPasses, CNetworkUDP::kMissLimit + 1);
    EXPECT_EQ(watcher.udp.GetState(), Failed);
    EXPECT_EQ(watcherClock.Peek() - vanishedAt, silentPasses * CNetworkUDP::KeepAlivePeriodMs(0));
}

namespace {

// A watcher that has watched a match: its relay log holds the match's words, its replay store the
// few it has not played yet; the players are named in its join reply.
struct WatchedMatchSave : SaveFolderTest {
    void SetUp() override {
        SaveFolderTest::SetUp();
        previousPolicy = GetConfig()->replaySavePolicy;
        std::ofstream(PathOf("configexzq.ini"), std::ios::trunc) << "[replay]\nfile_vs=%p1-vs-%p2\n";
        watcher.spectatorMode = 1;
        watcher.replayLink = &store;
        std::strncpy(watcher.replyBlock.hostName, "Host", sizeof watcher.replyBlock.hostName);
        std::strncpy(watcher.replyBlock.clientName, "Client", sizeof watcher.replyBlock.clientName);
        watcher.relayLog = Words(0, 40);
        StartWatchedRecord();
    }
    // The loading scene's record of the watched match, with the last 4 words not yet played.
    void StartWatchedRecord() {
        StartRecord(store, kModeNetSpectator);
        for (uint16_t word : Words(36, 4))
            store.PushInput(word);
    }
    void TearDown() override {
        GetConfig()->replaySavePolicy = previousPolicy;
        SaveFolderTest::TearDown();
    }
    std::vector<std::string> ReplayFiles() const {
        std::vector<std::string> names;
        if (std::filesystem::exists(folder_ / CReplayStore::kFolder))
            for (const auto& entry : std::filesystem::directory_iterator(folder_ / CReplayStore::kFolder))
                names.push_back(entry.path().filename().string());
        return names;
    }

    uint8_t previousPolicy = 0;
    CNetworkClient watcher;
    CReplayStore store;
};

}  // namespace

// Only the save choices "every match" and "network matches" keep a watched match; the file holds
// the whole relay log, is named after the two players, and the store's log is left empty.
TEST_F(WatchedMatchSave, OnlyTheChoicesThatKeepNetworkMatchesWriteTheWholeWatchedMatch) {
    const struct {
        uint8_t policy;
        bool saves;
    } cases[] = {{kReplaySaveAll, true},   {kReplaySaveOffline, false}, {kReplaySaveNetwork, true},
                 {kReplaySaveNone, false}, {kReplaySaveAsk, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.policy));
        std::filesystem::remove_all(folder_ / CReplayStore::kFolder);
        StartWatchedRecord();
        GetConfig()->replaySavePolicy = c.policy;
        EXPECT_EQ(watcher.SaveNetReplay(), c.saves);
        if (!c.saves) {
            EXPECT_TRUE(ReplayFiles().empty());
            EXPECT_EQ(store.CurrentInputCount(), 4u) << "a match it does not keep is left as it was";
            continue;
        }
        ASSERT_EQ(ReplayFiles(), std::vector<std::string>{"Host-vs-Client.rep"});
        EXPECT_EQ(store.CurrentInputCount(), 0u);
        EXPECT_EQ(watcher.relayLog.size(), 40u);
        CReplayStore saved;
        ASSERT_TRUE(saved.Load("replay/Host-vs-Client.rep")) << saved.LastError();
        ASSERT_EQ(saved.matches.size(), 1u);
        EXPECT_EQ(saved.matches[0].inputLog, Words(0, 40)) << "every word of the relay log, in order";
        // The store still records: the next watched match is saved beside this one.
        for (uint16_t word : Words(0, 4))
            store.PushInput(word);
        EXPECT_TRUE(watcher.SaveNetReplay());
        EXPECT_EQ(ReplayFiles().size(), 2u);
    }
}

// Names that fill the join reply without an end, or that point out of the folder, still give a
// file inside the replay folder; a save that fails says so and keeps the relay log.
TEST_F(WatchedMatchSave, PeerNamesStayInsideTheReplayFolderAndAFailedSaveLosesNothing) {
    GetConfig()->replaySavePolicy = kReplaySaveNetwork;
    std::memset(watcher.replyBlock.hostName, 'h', sizeof watcher.replyBlock.hostName);
    std::strncpy(watcher.replyBlock.clientName, "../../up", sizeof watcher.replyBlock.clientName);
    EXPECT_TRUE(watcher.SaveNetReplay());
    const std::string expected =
        std::string(sizeof watcher.replyBlock.hostName, 'h') + "-vs-.._.._up.rep";
    EXPECT_EQ(ReplayFiles(), std::vector<std::string>{expected});

    BreakSaveFolderIntoFile();
    EXPECT_FALSE(watcher.SaveNetReplay());
    EXPECT_FALSE(store.LastError().empty());
    EXPECT_EQ(watcher.relayLog, Words(0, 40));
}
