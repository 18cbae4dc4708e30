// The end of a network match, as the battle scenes' tick reaches it on the host and the fighting
// client at once, with a watcher below the client: all three over links that lose, double and
// reorder datagrams while strangers flood both fighters with random datagrams. Each side runs a
// small duel of its own on the frames its session releases (the battle's part is played by it:
// it records both words of every frame it runs, its result stops the input exchange, and its
// result screen runs a while before the select screen), so the three sides can run side by side.
// After the match the watcher waits for the next one, whenever the fighters leave their result.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/match_settings.h"
#include "game/save/config.h"
#include "game/save/replay_store.h"
#include "game/save/save_file.h"
#include "net/network_battle_tick.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net_test_support.h"
#include "platform/os/clock.h"
#include "support/impairment_relay.h"
#include "support/scoped_save_folder.h"

using namespace net_test;
using platform::NetAddress;

namespace {

constexpr uint32_t kMatchEndMaxTicks = 40000;
// The duel: every frame a fighter whose word holds the hit bit takes a point of the other's life;
// the first at 0 is knocked out, and the match goes on for a slow end before its result shows.
constexpr InputWord kHitBit = 0x10;
constexpr int kLife = 150;
constexpr uint32_t kMatchEndFrames = 60;
// The result shows for a while before the select screen, as the battle's winner's words do: long
// enough for the link's delays however fast the test ticks.
constexpr uint32_t kResultTicks = 90;
constexpr uint64_t kResultMs = 1500;

// What a side saw of the match.
struct Duel {
    uint64_t hash = 1469598103934665603ull;
    int life[2] = {kLife, kLife};
    uint32_t frame = 0;
    uint32_t knockOutFrame = 0;  // 0 while both stand
    int winner = -1;
    uint64_t hashAtKnockOut = 0;
    // The frame on which the result showed (0 before).
    uint32_t endFrame = 0;
    uint64_t hashAtEnd = 0;

    // A duel whose fighters start with another life.
    static Duel WithLife(int startLife) {
        Duel duel;
        duel.life[0] = duel.life[1] = startLife;
        return duel;
    }
    bool Over() const { return endFrame != 0; }
    // The frame the result shows on, once someone is knocked out.
    uint32_t ExpectedEnd() const { return knockOutFrame == 0 ? 0 : knockOutFrame + kMatchEndFrames; }

    void Play(InputWord p1, InputWord p2) {
        ++frame;
        if (Over())
            return;
        hash = (hash ^ (uint64_t{p1} << 16 | p2)) * 1099511628211ull;
        if (knockOutFrame == 0) {
            life[1] -= (p1 & kHitBit) != 0 ? 1 : 0;
            life[0] -= (p2 & kHitBit) != 0 ? 1 : 0;
            if (life[0] <= 0 || life[1] <= 0) {
                knockOutFrame = frame;
                winner = life[0] > life[1] ? 0 : life[1] > life[0] ? 1 : 2;
                hashAtKnockOut = hash;
            }
        } else if (frame == ExpectedEnd()) {
            endFrame = frame;
            hashAtEnd = hash;
        }
    }
};

// A fighting side's battle: the session's released words drive the duel and are recorded, as
// the battle records them; after the result it runs on its own once a tick (its words then are
// whatever the players last held) until it goes back to the select screen.
class DuelFrames : public INetBattleFrames {
public:
    DuelFrames(CNetworkBase& session, CInputManagerEx& device, CReplayStore& store, uint32_t seed)
        : session_(session), device_(device), store_(store), random_(seed) {}

    bool AtStandstill() override { return duel.Over(); }
    void ReadLocalInput() override {
        if (steadyWord.has_value()) {
            device_.producedWord = *steadyWord;
            return;
        }
        // Mostly the hit bit, with the stick wandering.
        const uint32_t draw = random_();
        device_.producedWord = static_cast<InputWord>((draw % 3 != 0 ? kHitBit : 0) | ((draw >> 8) & 0x0F));
    }
    int32_t RunFrame() override {
        const auto p1 = static_cast<uint16_t>(session_.players[0].input.suppliedWord);
        const auto p2 = static_cast<uint16_t>(session_.players[1].input.suppliedWord);
        store_.PushInput(p1);
        store_.PushInput(p2);
        if (duel.Over()) {
            if (resultTicks++ == 0)
                resultSinceMs_ = platform::MonotonicMs();
            if (leaveResult)
                return leaveResult() ? 1 : 0;
            return resultTicks >= kResultTicks && platform::MonotonicMs() - resultSinceMs_ >= kResultMs ? 1 : 0;
        }
        duel.Play(p1, p2);
        return 0;
    }

    Duel duel;
    // Ticks its result has shown.
    uint32_t resultTicks = 0;
    // When set, the players leave the result once it says so (instead of after a while).
    std::function<bool()> leaveResult;
    // When set, the player holds this word all match long.
    std::optional<InputWord> steadyWord;

private:
    CNetworkBase& session_;
    CInputManagerEx& device_;
    CReplayStore& store_;
    std::mt19937 random_;
    uint64_t resultSinceMs_ = 0;
};

// One fighting side: its device, its replay store and its duel, and where its battle scene is.
struct Fighter {
    Fighter(CNetworkBase& s, uint32_t seed) : session(s), frames(s, device, store, seed) {
        StartRecord();
        session.replayLink = &store;
    }
    // The battle of the next match begins: a new duel and a new record.
    void NextMatch() {
        StartRecord();
        frames.duel = Duel{};
        frames.resultTicks = 0;
        left = false;
        inSelect = false;
        leftBy = NetBattleStep::kStay;
    }
    void StartRecord() {
        store.Reset(1, kModeNetHost);
        MatchSettings match;
        store.StoreMatchSettings(0, match);
    }
    // One tick of its battle scene; after the battle it is on its select screen, where its wait
    // for the other side tells it so. Once it is there, what the other side may still lack to get
    // there too goes again, as its select screen's input would.
    void Tick() {
        if (left) {
            if (inSelect)
                session.ResendInput();
            else
                inSelect = session.SyncScene(CNetworkBase::kSelectScene);
            return;
        }
        const NetBattleStep step = RunNetBattleTick(session, frames);
        if (step != NetBattleStep::kStay) {
            left = true;
            leftBy = step;
        }
    }
    uint32_t ReplayEnd() { return session.replayEnd.load(); }
    std::deque<uint16_t> RelayLog() {
        CScopedLock input(session.inputLock);
        return session.relayLog;
    }

    CNetworkBase& session;
    CInputManagerEx device;
    CReplayStore store;
    DuelFrames frames;
    bool left = false;
    // Both sides have met on the select screen since it left the battle.
    bool inSelect = false;
    NetBattleStep leftBy = NetBattleStep::kStay;
};

// Both fighters agree on the match (the set-up exchange is tested elsewhere): their relay logs
// start, and a watcher that asks gets it.
void BeginMatch(CNetworkBase& side, uint32_t seed = 77) {
    {
        CScopedLock guard(side.settingsLock);
        for (MatchPlayer& player : side.settings.players)
            player.characterId = 0;
        side.settings.randomSeed = seed;
        side.peerInfoArrived = 1;
    }
    MatchSettings agreed;
    side.GetMatchSettings(agreed);
}

bool MeetInWatchedBattle(CNetworkServer& host, CNetworkClient& client) {
    bool hostReady = false, clientReady = false;
    for (int tick = 0; tick < 10000 && !(hostReady && clientReady); ++tick) {
        // A side that is ready waits as its battle would: what the other may lack goes again.
        hostReady ? void(host.ResendInput()) : void(hostReady = host.SyncScene(CNetworkBase::kWatchedBattleScene));
        clientReady ? void(client.ResendInput()) : void(clientReady = client.SyncScene(CNetworkBase::kWatchedBattleScene));
        platform::SleepMs(1);
    }
    return hostReady && clientReady;
}

// A minute of the watcher's scenes, whose ticks are 16 ms.
constexpr uint32_t kMinuteOfTicks = 60000 / 16;
// Ticks the watcher is given to show what it does once the fighters have left the result: some
// eighty requests of its loading scene, each answered across the lossy link.
constexpr uint32_t kSettleTicks = 320;

// The watcher's two scenes as they run it: the loading scene asks for the match and takes it when
// the session has it; the watched battle asks, plays what the pacing releases and goes back to the
// loading scene (saving the watched match) when the feeding node moved on, the match is played to
// near its end or its result shows.
struct WatcherScenes {
    explicit WatcherScenes(CNetworkClient& s) : session(s) { session.replayLink = &store; }

    void Tick() {
        ++ticksSinceSave;
        session.RequestReplay();
        if (!watching) {
            // The match whose battle ended is saved whole before the next one is taken.
            if (session.AwaitWatchedMatchSave(false))
                return;
            MatchSettings match;
            if (session.GetMatchSettings(match)) {
                store.Reset(1, kModeNetSpectator);
                store.AttachPlayback(0, match);
                session.RefillPlayback();
                watching = true;
                watched = Duel{};
                takenSeeds.push_back(match.randomSeed);
            }
            return;
        }
        if (session.GetScene() == CNetworkBase::kSelectScene)
            return LeaveBattle();
        while (session.PopInput()) {
            store.PlaybackFrame();
            watched.Play(store.playbackInputs[0].suppliedWord, store.playbackInputs[1].suppliedWord);
            if (watched.Over())
                return LeaveBattle();
        }
    }
    void LeaveBattle() {
        watching = false;
        ++saves;
        ticksSinceSave = 0;
        session.EndWatchedMatch();
    }

    CNetworkClient& session;
    CReplayStore store;
    bool watching = false;
    Duel watched;
    // The seed of every match the loading scene took, in order.
    std::vector<uint32_t> takenSeeds;
    // Watched battles left (each saves its match when the settings keep watched matches).
    int saves = 0;
    uint32_t ticksSinceSave = 0;
};

// Host, fighting client and a watcher below the client, each link through a relay of its own on
// the schedule. The fighters meet in the battle before the watcher comes: a joined client that
// sends nothing for the set-up time is taken for a stranger and dropped.
struct WatchedFight {
    ~WatchedFight() {
        fightLink.Stop();
        watchLink.Stop();
        watcher.Close();
        client.Close();
        host.Close();
    }

    // The fighters meet in the battle; the watcher joins too unless `watcherToo` is false (it
    // may join later, JoinWatcher).
    ::testing::AssertionResult Connect(const ImpairmentSchedule& link, bool watcherToo = true) {
        if (!OpenOnLoopback(host) || !OpenOnLoopback(client) || !OpenOnLoopback(watcher))
            return ::testing::AssertionFailure() << "a node could not open on loopback";
        host.SetPlayerName("Host", true);
        if (!fightLink.Start(kLoopback, kLoopback.WithPort(host.udp.GetLocalPort()), link, kLinkLifetimeMs) ||
            !JoinAsFighter(client, fightLink.FrontAddress().port, host))
            return ::testing::AssertionFailure() << "the client did not join the host";
        hostSide = std::make_unique<Fighter>(host, 1);
        clientSide = std::make_unique<Fighter>(client, 2);
        host.StartSession(&hostSide->device, nullptr, nullptr);
        client.StartSession(&clientSide->device, nullptr, nullptr);
        if (!MeetInWatchedBattle(host, client))
            return ::testing::AssertionFailure() << "the fighters did not meet in the battle";
        return watcherToo ? JoinWatcher(link) : ::testing::AssertionSuccess();
    }

    // The watcher joins the client through a link of its own.
    ::testing::AssertionResult JoinWatcher(const ImpairmentSchedule& link) {
        ImpairmentSchedule watchSchedule = link;
        watchSchedule.seed += 100;
        if (!watchLink.Start(kLoopback, kLoopback.WithPort(client.udp.GetLocalPort()), watchSchedule, kLinkLifetimeMs))
            return ::testing::AssertionFailure() << "the watcher's link did not start";
        JoinPayload watch;
        watch.kind = JoinPayload::kWatch;
        if (!watcher.udp.Connect("127.0.0.1", watchLink.FrontAddress().port, &watch, sizeof watch) ||
            !WaitUntil([&] { return watcher.udp.GetState() == Joined; }, kMustComeMs) || !watcher.IsWatcher())
            return ::testing::AssertionFailure() << "the watcher did not join the client";
        watcher.StartSession(nullptr, nullptr, nullptr);
        watcherSide = std::make_unique<WatcherScenes>(watcher);
        return ::testing::AssertionSuccess();
    }

    CNetworkServer host;
    CNetworkClient client, watcher;
    ImpairmentRelay fightLink, watchLink;
    // Each side's replay store outlives the node's receive thread, which fills the watcher's.
    std::unique_ptr<Fighter> hostSide, clientSide;
    std::unique_ptr<WatcherScenes> watcherSide;
};

// Strangers send each address random datagrams (random types and lengths) from a port of their
// own: bounded in number, on the loopback address, stopping by themselves.
class RandomFlood {
public:
    RandomFlood(std::vector<NetAddress> targets, uint32_t seed, int datagrams)
        : targets_(std::move(targets)), sender_(kLoopback), thread_([this, seed, datagrams] { Run(seed, datagrams); }) {}
    ~RandomFlood() {
        stop_ = true;
        thread_.join();
    }
    int Sent() const { return sent_.load(); }

private:
    void Run(uint32_t seed, int datagrams) {
        std::mt19937 random(seed);
        for (int i = 0; i < datagrams && !stop_.load(); ++i) {
            std::vector<uint8_t> datagram(random() % 120);
            for (uint8_t& byte : datagram)
                byte = static_cast<uint8_t>(random());
            if (!datagram.empty() && i % 2 == 0)
                datagram[0] = static_cast<uint8_t>(1 + random() % 14);  // a known type, most often
            sender_.Send(targets_[static_cast<size_t>(i) % targets_.size()], datagram);
            sent_.fetch_add(1);
            if (i % 40 == 39)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::vector<NetAddress> targets_;
    RawPeer sender_;
    std::atomic<bool> stop_{false};
    std::atomic<int> sent_{0};
    std::thread thread_;
};

enum class Outage { kNone, kTowardClientAtEnd, kTowardHostAtEnd };
constexpr uint64_t kOutageOver = ~uint64_t{0};



}  // namespace

TEST(NetworkMatchEnd, BothFightersAndTheWatcherEndTheMatchOnTheSameFrameWithTheSameResult) {
    struct Case {
        const char* name;
        ImpairmentSchedule link;
        Outage outage;
    };
    const Case cases[] = {
        {"lossy", {51, 0.1, 0.05, 30}, Outage::kNone},
        {"very lossy", {52, 0.3, 0.1, 50}, Outage::kNone},
        // The client misses the last frames the host plays: the host has its result by then.
        {"the client's last frames lost", {53, 0.1, 0.05, 30}, Outage::kTowardClientAtEnd},
        // The host misses the client's last acknowledgements: the client has its result by then.
        {"the host's last acknowledgements lost", {54, 0.1, 0.05, 30}, Outage::kTowardHostAtEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WatchedFight fight;
        ASSERT_TRUE(fight.Connect(c.link));
        CNetworkServer& host = fight.host;
        CNetworkClient& client = fight.client;
        CNetworkClient& watcher = fight.watcher;
        ImpairmentRelay& fightLink = fight.fightLink;
        Fighter& hostSide = *fight.hostSide;
        Fighter& clientSide = *fight.clientSide;
        BeginMatch(host);
        BeginMatch(client);
        WatcherScenes& watcherScenes = *fight.watcherSide;
        const Duel& watched = watcherScenes.watched;

        {
            RandomFlood flood({kLoopback.WithPort(host.udp.GetLocalPort()),
                               kLoopback.WithPort(client.udp.GetLocalPort())},
                              c.link.seed, 30000);
            bool dark = false;
            uint64_t darkSinceMs = 0;
            uint32_t tick = 0;
            for (; tick < kMatchEndMaxTicks && !(hostSide.left && clientSide.left && watcherScenes.saves > 0); ++tick) {
                // The link goes dark once, from just before the result until the side that has it
                // has shown it for a while (or half a second has passed: a side may need the other's
                // words to get there).
                if (c.outage != Outage::kNone && darkSinceMs != kOutageOver) {
                    const bool towardClient = c.outage == Outage::kTowardClientAtEnd;
                    const Fighter& ahead = towardClient ? hostSide : clientSide;
                    CNetworkBase& session = towardClient ? static_cast<CNetworkBase&>(host) : client;
                    const uint32_t end = ahead.frames.duel.ExpectedEnd();
                    uint32_t newest;  // the host's newest frame made, the client's newest received
                    {
                        CScopedLock guard(session.sessionLock);
                        newest = session.inputPacket.frame;
                    }
                    if (!dark && end != 0 && newest + (towardClient ? 1 : 6) >= end) {
                        dark = true;
                        darkSinceMs = platform::MonotonicMs();
                        fightLink.SetOutage(towardClient, !towardClient);
                    } else if (dark && (ahead.frames.resultTicks >= 20 || platform::MonotonicMs() - darkSinceMs >= 500)) {
                        dark = false;
                        darkSinceMs = kOutageOver;
                        fightLink.SetOutage(false, false);
                    }
                }
                hostSide.Tick();
                clientSide.Tick();
                // The watcher plays what arrives until its feeding node moves on or the match is
                // played to near its end.
                watcherScenes.Tick();
                platform::SleepMs(1);
            }
            fightLink.SetOutage(false, false);
            RecordProperty(std::string("ticks ") + c.name, static_cast<int>(tick));
            EXPECT_GT(flood.Sent(), 1000) << "the strangers flooded both fighters during the match";
        }
        ASSERT_TRUE(hostSide.left && clientSide.left) << "the match did not end within " << kMatchEndMaxTicks << " ticks";

        // Both fighters played the match to its result and left it from there.
        const Duel& hostDuel = hostSide.frames.duel;
        const Duel& clientDuel = clientSide.frames.duel;
        ASSERT_TRUE(hostDuel.Over());
        ASSERT_TRUE(clientDuel.Over()) << "the client left at frame " << clientDuel.frame;
        EXPECT_EQ(hostSide.leftBy, NetBattleStep::kToSelect);
        EXPECT_EQ(clientSide.leftBy, NetBattleStep::kToSelect);
        EXPECT_EQ(clientDuel.endFrame, hostDuel.endFrame);
        EXPECT_EQ(clientDuel.hashAtEnd, hostDuel.hashAtEnd);
        EXPECT_EQ(clientDuel.winner, hostDuel.winner);
        // Both marked the end after the same recorded words: two for each frame up to the result.
        EXPECT_EQ(hostSide.ReplayEnd(), 2 * hostDuel.endFrame);
        EXPECT_EQ(clientSide.ReplayEnd(), 2 * clientDuel.endFrame);
        // The relay logs end there too: the result's frames, each side's own, are not relayed.
        const std::deque<uint16_t> hostLog = hostSide.RelayLog(), clientLog = clientSide.RelayLog();
        ASSERT_EQ(hostLog.size(), hostSide.ReplayEnd());
        ASSERT_EQ(clientLog.size(), clientSide.ReplayEnd());
        EXPECT_TRUE(std::equal(hostLog.begin(), hostLog.begin() + hostSide.ReplayEnd(), clientLog.begin()))
            << "the two relay logs hold the same match";

        // The watcher took the client's words, learnt the same end and saw the same knock-out and
        // winner before its battle ended near the match's end.
        EXPECT_EQ(watcherScenes.saves, 1);
        ASSERT_NE(watched.knockOutFrame, 0u) << "the watcher played " << watched.frame << " frames";
        EXPECT_EQ(watched.knockOutFrame, hostDuel.knockOutFrame);
        EXPECT_EQ(watched.hashAtKnockOut, hostDuel.hashAtKnockOut);
        EXPECT_EQ(watched.winner, hostDuel.winner);
        EXPECT_EQ(watcher.replayEnd.load(), hostSide.ReplayEnd());
        {
            CScopedLock input(watcher.inputLock);
            ASSERT_GE(watcher.relayLog.size(), 2u * watched.frame);
            EXPECT_TRUE(std::equal(watcher.relayLog.begin(), watcher.relayLog.begin() + 2 * watched.frame,
                                   clientLog.begin()));
        }
    }
}

// A watcher that has played a match to its end goes back to waiting and takes the next match,
// never the one it has just watched, whenever the fighters leave their result: at once, just
// after the watcher saved the match, or a minute later. The watcher's link loses, doubles and
// reorders datagrams, so that answers to its requests come late and twice, as they do on a real
// network. In one case the host falls behind once the client shows its result, as a busy machine's
// host does: the watcher has the whole match from the client before the host has played it.
TEST(NetworkWatchedMatchEnd, AWatcherWaitsForTheNextMatchWheneverTheFightersLeaveTheResult) {
    enum class Leave { kAtOnce, kJustAfterTheWatcherSaves, kAfterAMinute };
    struct Case {
        const char* name;
        Leave leave;
        ImpairmentSchedule link;
        bool hostLagsAtTheResult;
    };
    const Case cases[] = {
        {"at once", Leave::kAtOnce, {61, 0.1, 0.05, 30}, false},
        {"just after the watcher saves", Leave::kJustAfterTheWatcherSaves, {62, 0.1, 0.05, 30}, false},
        {"just after the watcher saves, the host lagging", Leave::kJustAfterTheWatcherSaves, {64, 0.1, 0.05, 30},
         true},
        {"after a minute", Leave::kAfterAMinute, {63, 0.1, 0.05, 30}, false},
    };
    constexpr uint32_t kFirstSeed = 77, kNextSeed = 78;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WatchedFight fight;
        ASSERT_TRUE(fight.Connect(c.link));
        Fighter& hostSide = *fight.hostSide;
        Fighter& clientSide = *fight.clientSide;
        WatcherScenes& watcher = *fight.watcherSide;
        // A player leaves a result that both sides show: the host plays behind its delay, so a
        // client that has shown its result (and fed the watcher its last words) may still be a few
        // frames ahead of the host, and leaving then would take the host to the select screen
        // before its own result.
        const auto leaveResult = [&] {
            const bool bothShowIt = hostSide.frames.duel.Over() && clientSide.frames.duel.Over();
            switch (c.leave) {
                case Leave::kAtOnce:
                    return bothShowIt;
                case Leave::kJustAfterTheWatcherSaves:
                    return bothShowIt && watcher.saves > 0;
                case Leave::kAfterAMinute:
                    return bothShowIt && watcher.saves > 0 && watcher.ticksSinceSave >= kMinuteOfTicks;
            }
            return false;
        };
        hostSide.frames.leaveResult = clientSide.frames.leaveResult = leaveResult;
        BeginMatch(fight.host, kFirstSeed);
        BeginMatch(fight.client, kFirstSeed);

        // The match, the result until the fighters leave it, and a while of the select screen.
        uint32_t settled = 0;
        for (uint32_t tick = 0; tick < kMatchEndMaxTicks + kMinuteOfTicks && settled < kSettleTicks; ++tick) {
            const bool hostLags = c.hostLagsAtTheResult && clientSide.frames.duel.Over() &&
                                  !hostSide.frames.duel.Over() && tick % 50 != 0;
            if (!hostLags)
                hostSide.Tick();
            clientSide.Tick();
            watcher.Tick();
            if (hostSide.inSelect && clientSide.inSelect && watcher.saves > 0)
                ++settled;
            platform::SleepMs(1);
        }
        ASSERT_TRUE(hostSide.inSelect && clientSide.inSelect)
            << "the fighters did not get back to the select screen: host left " << hostSide.left << " by "
            << static_cast<int>(hostSide.leftBy) << " at frame " << hostSide.frames.duel.frame << ", client left "
            << clientSide.left << " by " << static_cast<int>(clientSide.leftBy) << " at frame "
            << clientSide.frames.duel.frame << "; the watcher saved " << watcher.saves << " and played "
            << watcher.watched.frame << " frames, its scene " << fight.watcher.GetScene();
        ASSERT_TRUE(hostSide.frames.duel.Over() && clientSide.frames.duel.Over());
        EXPECT_EQ(hostSide.leftBy, NetBattleStep::kToSelect);
        EXPECT_EQ(clientSide.leftBy, NetBattleStep::kToSelect);
        ASSERT_GT(watcher.saves, 0) << "the watcher did not end the match; it played " << watcher.watched.frame
                                    << " frames";
        EXPECT_EQ(watcher.watched.knockOutFrame, hostSide.frames.duel.knockOutFrame);
        EXPECT_EQ(watcher.watched.hashAtKnockOut, hostSide.frames.duel.hashAtKnockOut);
        EXPECT_EQ(watcher.takenSeeds, std::vector<uint32_t>{kFirstSeed})
            << "the watcher took the match it had watched to its end again";
        EXPECT_FALSE(watcher.watching) << "the watcher is back in a battle while the fighters choose";
        EXPECT_EQ(watcher.saves, 1);

        // The fighters agree on the next match: the watcher takes that one and plays it.
        hostSide.NextMatch();
        clientSide.NextMatch();
        BeginMatch(fight.host, kNextSeed);
        BeginMatch(fight.client, kNextSeed);
        ASSERT_TRUE(MeetInWatchedBattle(fight.host, fight.client));
        const auto playsTheNextMatch = [&] {
            return watcher.watching && watcher.takenSeeds.back() == kNextSeed && watcher.watched.frame >= 100;
        };
        for (uint32_t tick = 0; tick < kMatchEndMaxTicks && !playsTheNextMatch(); ++tick) {
            hostSide.Tick();
            clientSide.Tick();
            watcher.Tick();
            platform::SleepMs(1);
        }
        EXPECT_EQ(watcher.takenSeeds, (std::vector<uint32_t>{kFirstSeed, kNextSeed}));
        ASSERT_TRUE(playsTheNextMatch()) << "the watcher did not play the next match";
        const std::deque<uint16_t> clientLog = clientSide.RelayLog();
        CScopedLock input(fight.watcher.inputLock);
        ASSERT_GE(clientLog.size(), 200u);
        EXPECT_TRUE(std::equal(clientLog.begin(), clientLog.begin() + 200, fight.watcher.relayLog.begin()))
            << "the watcher plays the next match's words";
    }
}

// A watcher that joins while the fighters are back on the select screen is sent the match they
// have just fought and plays it at catch-up speed, as fast as the answers (60 words each) come.
// Its battle ends 30 words before the match's end, and the last answer, of the words past the
// last multiple of 60, may not have come by then. The match it saves holds all of it, word for
// word what both fighters recorded up to the end, whatever the match's length: the fighters' lives
// are six frames apart from case to case, so that the matches' last answers hold from a few words
// to nearly 60.
TEST(NetworkWatchedMatchEnd, AWatcherThatJoinsBetweenMatchesSavesTheWholeMatchItCaughtUpOn) {
    test_support::ScopedSaveFolder folder{"skyvault_watched_match"};
    // The settings keep network matches while the test runs.
    struct KeepNetworkReplays {
        KeepNetworkReplays() : previous(GetConfig()->replaySavePolicy) { GetConfig()->replaySavePolicy = kReplaySaveNetwork; }
        ~KeepNetworkReplays() { GetConfig()->replaySavePolicy = previous; }
        uint8_t previous;
    } keep;
    const std::filesystem::path replays = std::filesystem::path(GetSaveFolder()) / CReplayStore::kFolder;
    const int lives[] = {150, 156, 162, 168, 174};
    for (size_t i = 0; i < std::size(lives); ++i) {
        SCOPED_TRACE("life " + std::to_string(lives[i]));
        std::filesystem::remove_all(replays);
        const ImpairmentSchedule link{static_cast<uint32_t>(71 + i), 0.1, 0.05, 30};
        WatchedFight fight;
        ASSERT_TRUE(fight.Connect(link, false));
        Fighter& hostSide = *fight.hostSide;
        Fighter& clientSide = *fight.clientSide;
        // The host's player hits every frame, the client's never: the match's length is the
        // client's life.
        hostSide.frames.steadyWord = kHitBit;
        clientSide.frames.steadyWord = InputWord{0};
        hostSide.frames.duel = clientSide.frames.duel = Duel::WithLife(lives[i]);
        hostSide.frames.leaveResult = clientSide.frames.leaveResult = [&] {
            return hostSide.frames.duel.Over() && clientSide.frames.duel.Over();
        };
        BeginMatch(fight.host);
        BeginMatch(fight.client);
        for (uint32_t tick = 0; tick < kMatchEndMaxTicks && !(hostSide.inSelect && clientSide.inSelect); ++tick) {
            hostSide.Tick();
            clientSide.Tick();
            platform::SleepMs(1);
        }
        ASSERT_TRUE(hostSide.inSelect && clientSide.inSelect) << "the fighters did not get back to the select screen";
        const uint32_t end = hostSide.ReplayEnd();
        ASSERT_EQ(clientSide.ReplayEnd(), end);
        ASSERT_GT(end, 2u * static_cast<uint32_t>(lives[i]));
        RecordProperty("words of life " + std::to_string(lives[i]), static_cast<int>(end));

        // The watcher joins between matches, takes the match and plays it to near its end.
        ASSERT_TRUE(fight.JoinWatcher(link));
        WatcherScenes& watcher = *fight.watcherSide;
        const auto saved = [&] { return watcher.saves > 0 && !fight.watcher.watchedMatchUnsaved; };
        for (uint32_t tick = 0; tick < kMatchEndMaxTicks && !saved(); ++tick) {
            hostSide.Tick();
            clientSide.Tick();
            watcher.Tick();
            platform::SleepMs(1);
        }
        ASSERT_TRUE(saved()) << "the watcher did not save the match; it played " << watcher.watched.frame
                             << " frames";
        EXPECT_EQ(watcher.takenSeeds, std::vector<uint32_t>{77});
        EXPECT_EQ(watcher.saves, 1);
        EXPECT_NE(watcher.watched.knockOutFrame, 0u) << "the watcher played the match to its knock-out";

        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(replays))
            for (const auto& entry : std::filesystem::directory_iterator(replays))
                files.push_back(entry.path());
        ASSERT_EQ(files.size(), 1u) << "one replay of the watched match";
        std::ifstream file(files[0], std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        ReplayHeader header;
        std::vector<ReplayMatch> matches;
        std::string error;
        ASSERT_TRUE(CReplayStore::Deserialise(bytes, header, matches, &error)) << error;
        ASSERT_EQ(matches.size(), 1u);
        const std::deque<uint16_t>& watched = matches[0].inputLog;
        EXPECT_EQ(watched.size(), end) << "the saved replay holds " << watched.size() << " of the match's " << end
                                       << " words";
        for (const Fighter* side : {&hostSide, &clientSide}) {
            const std::deque<uint16_t>& recorded = side->store.matches[0].inputLog;
            ASSERT_GE(recorded.size(), end);
            EXPECT_TRUE(std::equal(watched.begin(), watched.end(), recorded.begin(),
                                   recorded.begin() + std::min<size_t>(watched.size(), end)))
                << "the watcher's replay holds the words the fighters recorded";
        }
    }
}
