// Two peers fight one real match: the host's session drives the battle as the game does (its two
// player inputs bound to the fighters, one battle frame per released frame), the client's
// released frames drive a second run of the same match, and both runs agree frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_system.h"
#include "fighter/character.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/match_settings.h"
#include "game/save/config.h"
#include "game/save/replay_store.h"
#include "game/save/save_file.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net_test_support.h"
#include "platform/os/clock.h"
#include "platform/os/rounding.h"
#include "support/battle_harness.h"
#include "support/impairment_relay.h"
#include "support/mode_match.h"
#include "support/recorded_match.h"
#include "support/scoped_save_folder.h"

using namespace net_test;
using platform::NetAddress;

namespace {

constexpr uint8_t kBattleScene = 5;
constexpr int32_t kVantor = 0;
constexpr uint32_t kSeed = 9090;
constexpr uint32_t kMaxTicks = 60000;

using Pair = std::pair<InputWord, InputWord>;

// What one side saw of the match: the state hash after each battle frame, its final battle state
// and the rounds each fighter won.
struct SideRun {
    std::vector<uint64_t> hashes;
    int32_t endState = -1;
    uint8_t roundWins[2] = {};
};

// A Vantor mirror match in the mode, its fighters reading the given bindings (null: the
// harness's own scripted inputs). Recording, the battle keeps what it plays in the game's replay
// store; playing back, it plays the store's words (pushed after this).
void BeginVantorMatch(BattleHarness& harness, int32_t mode, InputBinding* bindings,
                      int32_t replayState = kReplayOff) {
    harness.StartBattleSystem();
    harness.PrepareMatch(mode, kSeed, nullptr);
    MatchSettings& match = *GetMatchSettings();
    for (int side = 0; side < 2; ++side) {
        match.players[side].characterId = kVantor;
        if (bindings != nullptr)
            match.players[side].inputBinding = &bindings[side];
    }
    SetReplayState(replayState);
    if (replayState == kReplayPlayback) {
        GetReplayStore()->Reset(1, mode);
        GetReplayStore()->AttachPlayback(0, match);
    }
    harness.LoadMatch();
}

// Host and client meet in the battle scene: both input streams start there.
bool MeetInBattle(CNetworkServer& host, CNetworkClient& client) {
    bool hostReady = false, clientReady = false;
    for (int tick = 0; tick < 5000 && !(hostReady && clientReady); ++tick) {
        hostReady ? host.SendInput() : void(hostReady = host.SyncScene(kBattleScene));
        clientReady ? client.SendInput() : void(clientReady = client.SyncScene(kBattleScene));
        platform::SleepMs(1);
    }
    return hostReady && clientReady;
}

// A player who walks at the other and attacks: the stick held toward the opponent, now and then
// down, with a button (1 to 3, from the masher's words) pressed every fourth frame.
std::vector<InputWord> Aggressor(uint32_t seed, InputWord forward) {
    std::vector<InputWord> words = test_support::MasherWords(seed, kMaxTicks);
    for (size_t tick = 0; tick < words.size(); ++tick) {
        const InputWord stick = (tick / 64) % 4 == 3 ? input_bits::Down : forward;
        const InputWord button = tick % 4 == 0 ? input_bits::Button(1 + static_cast<int>((tick / 4 + seed) % 3)) : 0;
        words[tick] = static_cast<InputWord>(stick | button | (words[tick] & input_bits::Button(6)));
    }
    return words;
}

bool MatchOver(const BattleHarness& harness, int32_t result) {
    return result != kBattleContinue || harness.Manager()->state >= kBattleResult;
}

void Finish(BattleHarness& harness, SideRun& run) {
    run.endState = harness.Manager()->state;
    for (int side = 0; side < 2; ++side)
        run.roundWins[side] = harness.Fighter(side).roundWins;
}

// One battle frame as the battle scene runs it.
int32_t BattleFrame() {
    platform::ScopedRoundingUpward rounding;
    return UpdateCurrentBattle();
}

}  // namespace

TEST(NetworkBattle, HostAndClientPlayTheSameMatchFrameByFrameThroughLoss) {
    SKYVAULT_REQUIRE_DATA_SET();
    struct Case {
        double loss;
        uint32_t seed;
    };
    const Case cases[] = {{0.0, 31}, {0.1, 32}, {0.3, 33}};
    const std::vector<InputWord> hostWords = Aggressor(1, input_bits::Right);
    const std::vector<InputWord> clientWords = Aggressor(2, input_bits::Left);
    for (const Case& c : cases) {
        SCOPED_TRACE("loss " + std::to_string(c.loss));
        // The host's session is the game's current one, as in a network battle.
        CNetworkServer& host = *CreateNetServer();
        CNetworkClient client;
        ASSERT_TRUE(OpenOnLoopback(host));
        ASSERT_TRUE(OpenOnLoopback(client));
        host.SetPlayerName("Host", false);
        ImpairmentRelay relay;
        ASSERT_TRUE(
            relay.Start(kLoopback, kLoopback.WithPort(host.udp.GetLocalPort()), {c.seed, c.loss, 0.1, 30}, kLinkLifetimeMs));
        ASSERT_TRUE(JoinAsFighter(client, relay.FrontAddress().port, host));

        CInputManagerEx hostDevice, clientDevice;
        host.StartSession(&hostDevice, nullptr, nullptr);
        client.StartSession(&clientDevice, nullptr, nullptr);
        ASSERT_TRUE(MeetInBattle(host, client));

        // The host plays the match live; the client's released pairs are kept for its own run.
        SideRun hostRun;
        std::vector<Pair> clientPairs;
        int stalledTicks = 0;
        {
            BattleHarness harness;
            BeginVantorMatch(harness, kModeNetHost, host.bindings);
            bool over = false;
            for (uint32_t tick = 0; tick < kMaxTicks && (!over || clientPairs.size() < hostRun.hashes.size());
                 ++tick) {
                // Each side's word follows the frames it has made or received, so the match's
                // course depends little on the link's timing.
                hostDevice.producedWord = hostWords[host.inputPacket.frame % kMaxTicks];
                clientDevice.producedWord = clientWords[client.inputPacket.frame % kMaxTicks];
                if (!over)
                    host.SendInput();
                client.SendInput();
                bool played = false;
                while (!over && host.PopInput()) {
                    const int32_t result = BattleFrame();
                    hostRun.hashes.push_back(harness.StateHash());
                    played = true;
                    over = MatchOver(harness, result);
                }
                while (client.PopInput()) {
                    clientPairs.emplace_back(client.players[0].input.suppliedWord,
                                             client.players[1].input.suppliedWord);
                    played = true;
                }
                stalledTicks += played ? 0 : 1;
                platform::SleepMs(1);
            }
            ASSERT_TRUE(over) << "the match did not end within " << kMaxTicks << " ticks";
            Finish(harness, hostRun);
        }
        relay.Stop();
        DeleteNetSession();
        ASSERT_GE(clientPairs.size(), hostRun.hashes.size());
        EXPECT_GT(hostRun.roundWins[0] + hostRun.roundWins[1], 0) << "a whole match is fought";
        RecordProperty("frames_" + std::to_string(c.seed), static_cast<int>(hostRun.hashes.size()));
        RecordProperty("stalled_ticks_" + std::to_string(c.seed), stalledTicks);

        // The client's side of the same match: its released pairs are its fighters' input.
        SideRun clientRun;
        CreateNetClient();  // a session is current on the client too (it is not connected)
        {
            BattleHarness harness;
            BeginVantorMatch(harness, kModeNetClient, nullptr);
            std::vector<InputWord> p1, p2;
            for (const Pair& pair : clientPairs) {
                p1.push_back(pair.first);
                p2.push_back(pair.second);
            }
            harness.SetInputScript(0, std::move(p1));
            harness.SetInputScript(1, std::move(p2));
            for (size_t frame = 0; frame < hostRun.hashes.size(); ++frame) {
                harness.Tick();
                clientRun.hashes.push_back(harness.StateHash());
            }
            Finish(harness, clientRun);
        }
        DeleteNetSession();
        ASSERT_EQ(clientRun.hashes.size(), hostRun.hashes.size());
        for (size_t frame = 0; frame < hostRun.hashes.size(); ++frame)
            ASSERT_EQ(clientRun.hashes[frame], hostRun.hashes[frame]) << "frame " << frame;
        EXPECT_EQ(clientRun.endState, hostRun.endState);
        EXPECT_EQ(clientRun.roundWins[0], hostRun.roundWins[0]);
        EXPECT_EQ(clientRun.roundWins[1], hostRun.roundWins[1]);
    }
}

// A watcher behind a link that loses a fifth of the datagrams, doubles some and delays them
// follows a whole match as the host plays it. It is fed here by the host itself (every node keeps
// a relay log and answers the watchers below it alike): it receives every word the host's battle
// recorded, its pacing plays the match to its end, and those words replay the host's match frame
// by frame.
TEST(NetworkBattle, AWatcherBehindALossyLinkSeesTheHostsMatchFrameByFrame) {
    SKYVAULT_REQUIRE_DATA_SET();
    const std::vector<InputWord> hostWords = Aggressor(1, input_bits::Right);
    const std::vector<InputWord> clientWords = Aggressor(2, input_bits::Left);
    CNetworkServer& host = *CreateNetServer();
    CNetworkClient client, watcher;
    ASSERT_TRUE(OpenOnLoopback(host));
    ASSERT_TRUE(OpenOnLoopback(client));
    ASSERT_TRUE(OpenOnLoopback(watcher));
    host.SetPlayerName("Host", true);
    host.udp.SetPeerLimit(2);
    const NetAddress hostAddress = kLoopback.WithPort(host.udp.GetLocalPort());
    ImpairmentRelay fightLink, watchLink;
    ASSERT_TRUE(fightLink.Start(kLoopback, hostAddress, {41, 0.1, 0.1, 30}, kLinkLifetimeMs));
    ASSERT_TRUE(JoinAsFighter(client, fightLink.FrontAddress().port, host));
    ASSERT_TRUE(watchLink.Start(kLoopback, hostAddress, {42, 0.2, 0.1, 30}, kLinkLifetimeMs));
    JoinPayload watch;
    watch.kind = JoinPayload::kWatch;
    ASSERT_TRUE(watcher.udp.Connect("127.0.0.1", watchLink.FrontAddress().port, &watch, sizeof watch));
    ASSERT_TRUE(WaitUntil([&] { return watcher.udp.GetState() == Joined; }, kMustComeMs));
    ASSERT_TRUE(watcher.IsWatcher());

    CInputManagerEx hostDevice, clientDevice;
    host.StartSession(&hostDevice, nullptr, nullptr);
    client.StartSession(&clientDevice, nullptr, nullptr);
    watcher.StartSession(nullptr, nullptr, nullptr);
    ASSERT_TRUE(MeetInBattle(host, client));
    // The match both sides agreed on starts the host's relay log.
    {
        CScopedLock guard(host.settingsLock);
        for (MatchPlayer& player : host.settings.players)
            player.characterId = kVantor;
        host.settings.randomSeed = kSeed;
        host.peerInfoArrived = 1;
    }
    MatchSettings agreed;
    ASSERT_TRUE(host.GetMatchSettings(agreed));
    host.replayLink = GetReplayStore();
    CReplayStore watcherStore;
    watcher.replayLink = &watcherStore;

    // The host plays and records the match; the watcher asks, takes the match and paces its
    // playback every tick, as its scenes do.
    SideRun hostRun;
    size_t watchedFrames = 0;
    bool watchedToTheEnd = false;
    {
        BattleHarness harness;
        BeginVantorMatch(harness, kModeNetHost, host.bindings, kReplayRecording);
        bool over = false;
        for (uint32_t tick = 0; tick < kMaxTicks && !watchedToTheEnd; ++tick) {
            if (!over) {
                hostDevice.producedWord = hostWords[host.inputPacket.frame % kMaxTicks];
                clientDevice.producedWord = clientWords[client.inputPacket.frame % kMaxTicks];
                host.SendInput();
                client.SendInput();
                while (!over && host.PopInput()) {
                    const int32_t result = BattleFrame();
                    hostRun.hashes.push_back(harness.StateHash());
                    over = MatchOver(harness, result);
                }
                while (client.PopInput()) {
                }
                host.FlushReplayInput();
                if (over)
                    host.MarkReplayEnd();
            }
            watcher.RequestReplay();
            MatchSettings watched;
            if (watcher.GetMatchSettings(watched)) {
                watcherStore.Reset(1, kModeNetSpectator);
                watcherStore.AttachPlayback(0, watched);
                watcher.RefillPlayback();
            }
            while (watcher.PopInput()) {
                watcherStore.PlaybackFrame();
                ++watchedFrames;
            }
            // Played to within 30 words of the match's end, the watched battle is over.
            watchedToTheEnd = over && watcher.GetScene() == CNetworkBase::kSelectScene;
            platform::SleepMs(1);
        }
        ASSERT_TRUE(over) << "the match did not end within " << kMaxTicks << " ticks";
        Finish(harness, hostRun);
    }
    // The end mark crosses the lossy link as the words do, and may come after the watched battle
    // has ended on a busy machine: the watcher keeps asking for a while.
    for (int wait = 0; wait < 5000; ++wait) {
        {
            CScopedLock input(host.inputLock);
            CScopedLock watched(watcher.inputLock);
            if (watcher.replayEnd.load() == host.relayLog.size())
                break;
        }
        watcher.RequestReplay();
        platform::SleepMs(1);
    }
    fightLink.Stop();
    watchLink.Stop();
    EXPECT_TRUE(watchedToTheEnd) << "the watcher did not play the match to its end";
    EXPECT_GT(hostRun.roundWins[0] + hostRun.roundWins[1], 0) << "a whole match is fought";
    std::deque<uint16_t> received;
    {
        CScopedLock input(host.inputLock);
        CScopedLock watched(watcher.inputLock);
        EXPECT_EQ(watcher.relayLog, host.relayLog) << "every word, once and in order";
        EXPECT_EQ(watcher.replayEnd.load(), host.relayLog.size());
        received = watcher.relayLog;
    }
    EXPECT_GE(watchedFrames + 15, received.size() / 2) << "the pacing played the match to within 30 words";
    watcher.Close();
    DeleteNetSession();

    // The words the watcher received, played back as its watch battle plays them.
    // The host's session is gone by now: the watch battle reads the watching node's own bindings.
    CNetworkClient& replaying = *CreateNetClient();
    SideRun watcherRun;
    {
        BattleHarness harness;
        BeginVantorMatch(harness, kModeNetSpectator, replaying.bindings, kReplayPlayback);
        for (uint16_t word : received)
            GetReplayStore()->PushInput(word);
        for (size_t frame = 0; frame < hostRun.hashes.size(); ++frame) {
            if (harness.Tick() != kBattleContinue)
                break;
            watcherRun.hashes.push_back(harness.StateHash());
        }
        Finish(harness, watcherRun);
    }
    DeleteNetSession();
    SetReplayState(kReplayOff);
    RecordProperty("host_frames", static_cast<int>(hostRun.hashes.size()));
    RecordProperty("replayed_frames", static_cast<int>(watcherRun.hashes.size()));
    // Played back, the match ends at its knock-out's slow motion instead of the result.
    ASSERT_GT(watcherRun.hashes.size(), hostRun.hashes.size() / 2);
    for (size_t frame = 0; frame < watcherRun.hashes.size(); ++frame)
        ASSERT_EQ(watcherRun.hashes[frame], hostRun.hashes[frame]) << "frame " << frame;
    EXPECT_EQ(watcherRun.roundWins[0], hostRun.roundWins[0]);
    EXPECT_EQ(watcherRun.roundWins[1], hostRun.roundWins[1]);
}

// A network match saved by the host as a replay (its own words and the peer's, as they were
// released) plays back from the file, loaded as the replay menu loads it and begun as the title
// begins it, frame by frame as the host played it.
TEST(NetworkBattle, TheHostsSavedReplayPlaysBackTheMatchFrameByFrame) {
    SKYVAULT_REQUIRE_DATA_SET();
    test_support::ScopedSaveFolder folder{"skyvault_net_replay"};
    const uint8_t savedPolicy = GetConfig()->replaySavePolicy;
    GetConfig()->replaySavePolicy = kReplaySaveAll;
    const std::vector<InputWord> hostWords = Aggressor(5, input_bits::Right);
    const std::vector<InputWord> clientWords = Aggressor(6, input_bits::Left);
    CNetworkServer& host = *CreateNetServer();
    CNetworkClient client;
    ASSERT_TRUE(OpenOnLoopback(host));
    ASSERT_TRUE(OpenOnLoopback(client));
    host.SetPlayerName("Host", false);
    ASSERT_TRUE(JoinAsFighter(client, host.udp.GetLocalPort(), host));
    CInputManagerEx hostDevice, clientDevice;
    host.StartSession(&hostDevice, nullptr, nullptr);
    client.StartSession(&clientDevice, nullptr, nullptr);
    ASSERT_TRUE(MeetInBattle(host, client));
    host.replayLink = GetReplayStore();

    SideRun hostRun;
    std::string saved;
    {
        BattleHarness harness;
        BeginVantorMatch(harness, kModeNetHost, host.bindings, kReplayRecording);
        bool over = false;
        for (uint32_t tick = 0; tick < kMaxTicks && !over; ++tick) {
            hostDevice.producedWord = hostWords[host.inputPacket.frame % kMaxTicks];
            clientDevice.producedWord = clientWords[client.inputPacket.frame % kMaxTicks];
            host.SendInput();
            client.SendInput();
            while (!over && host.PopInput()) {
                const int32_t result = BattleFrame();
                hostRun.hashes.push_back(harness.StateHash());
                over = MatchOver(harness, result);
            }
            while (client.PopInput()) {
            }
            host.FlushReplayInput();
            platform::SleepMs(1);
        }
        ASSERT_TRUE(over) << "the match did not end within " << kMaxTicks << " ticks";
        Finish(harness, hostRun);
        ASSERT_TRUE(host.SaveNetReplay()) << GetReplayStore()->LastError();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(GetSaveFolder()))
            if (entry.path().extension() == ".rep")
                saved = entry.path().string();
    }
    DeleteNetSession();
    GetConfig()->replaySavePolicy = savedPolicy;
    ASSERT_FALSE(saved.empty()) << "the host saved no replay";

    BattleHarness harness;
    harness.StartBattleSystem();
    const test_support::TickStates played = test_support::PlayBackReplay(harness, saved, hostRun.hashes.size());
    ASSERT_GT(played.hashes.size(), hostRun.hashes.size() / 2) << "the playback stopped early";
    for (size_t frame = 0; frame < played.hashes.size(); ++frame)
        ASSERT_EQ(played.hashes[frame], hostRun.hashes[frame]) << "frame " << frame;
}
