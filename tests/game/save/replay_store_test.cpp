/*
 * Checks that a replay store records matches, saves and loads them and plays them back with the
 * same input in each frame, and that it refuses files it cannot use. Scripted players and a
 * scripted keyboard feed it, so a test can compute a frame's expected word again instead of
 * keeping it. The usual order is that Reset or Load makes the match records, storing or loading a
 * match's settings picks the current one, and frames are then written to it or played from it. The
 * input log is a queue that playback empties, one word per bound player and frame.
 */
#include "game/save/replay_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/input/keyboard_watcher.h"
#include "game/game_mode.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/save/save_bytes.h"
#include "save_test_folder.h"
#include "support/build_paths.h"

namespace {
// Codes as the keyboard watcher takes them. They run on from F1, so F6 is 59 + 5 = 64.
constexpr uint8_t kF1 = 59, kF3 = 61, kF6 = 64, kF7 = 65;

class ReplayStore : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // This flag is global and decides which replay versions load, so a test that sets it to 0
        // must not affect the next one. TearDown puts it back to 1 for the same reason.
        SetSiblingDataMissing(1);
        CKeyboardWatcherInstance.Reset();
    }
    void TearDown() override {
        SetSiblingDataMissing(1);
        CKeyboardWatcherInstance.Reset();
        SaveFolderTest::TearDown();
    }
};

// A fixed clock keeps the saved date and the file names predictable. tm counts years from 1900 and
// months from 0, so the 126 and 2 stored here come out as year 26 and month 3.
std::tm FixedTime() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;  // March
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    return t;
}

// The two players differ in character, palette, side, control and deck, so a load that mixes them
// up shows. Neither is bound to an input here; ScriptedPlayers::Settings does that.
MatchSettings SampleSettings(uint32_t seed) {
    MatchSettings settings;
    settings.difficulty = 2;
    settings.stageId = 10;
    settings.musicId = 40;
    settings.randomSeed = seed;
    settings.players[0].characterId = 0;
    settings.players[0].palette = 2;
    settings.players[0].side = 0;
    settings.players[0].control = kControlComputer;
    settings.players[1].characterId = 1;
    settings.players[1].palette = 7;
    settings.players[1].side = 1;
    settings.players[1].control = kControlStoryComputer;
    for (uint16_t i = 0; i < 20; ++i) {
        // Player 1 gets the cards 100 to 103 five times each, player 2 gets 200 to 219 once each,
        // so both repeated and distinct cards are stored.
        settings.players[0].deck.push_back(static_cast<uint16_t>(100 + i % 4));
        settings.players[1].deck.push_back(static_cast<uint16_t>(200 + i));
    }
    return settings;
}

// Two players fed by scripted words, as a profile's input manager or a network peer would be.
struct ScriptedPlayers {
    // The bindings point into this same object, and the settings made from it point at the
    // bindings. It must therefore stay in place and outlive the recording; a copy would still
    // refer to the inputs of the first object.
    ScriptedPlayers() {
        for (int i = 0; i < 2; ++i) {
            inputs[i].useSupplied = 1;
            bindings[i].manager = &inputs[i];
        }
        // Only the first player gets combo mode 1, so the playback test can tell the two stored
        // modes apart.
        bindings[0].comboMode = 1;
    }
    // The sample set-up with the first `humans` players bound to the scripted inputs.
    MatchSettings Settings(uint32_t seed, int humans) {
        MatchSettings settings = SampleSettings(seed);
        for (int i = 0; i < humans; ++i)
            settings.players[i].inputBinding = &bindings[i];
        return settings;
    }

    CInputManagerEx inputs[2];
    InputBinding bindings[2];
};

// The scripted word of player p in frame f: every bit pattern, including bits the log drops.
uint16_t ScriptWord(int p, int f) {
    // The unsigned product wraps and is cut to 16 bits. For player 0 in frame 1 it is 37 * 0x9E37,
    // which leaves 0xDDF3; the log keeps the low ten bits of that, 0x1F3.
    return static_cast<uint16_t>((f * 37 + p * 1000) * 0x9E37u);
}

// Function keys held in the script: F6 goes down in frame 10 and is held to 12, F1 in frame 3,
// F3 and F7 together in frame 20.
uint8_t ScriptKeyCounter(uint8_t code, int f) {
    // Frames 10, 11 and 12 give the counters 1, 2 and 3. Only a counter of 1 is a fresh press, so
    // the two later frames must not be logged as further presses.
    if (code == kF6)
        return f >= 10 && f <= 12 ? static_cast<uint8_t>(f - 9) : 0;
    if (code == kF1)
        return f == 3 ? 1 : 0;
    if (code == kF3 || code == kF7)
        return f == 20 ? 1 : 0;
    return 0;
}

// Each frame sets the words, updates the inputs and sets the key counters before RecordFrame,
// which logs the state it finds at that moment. frameOffset shifts the input words only; the
// function keys follow the frame number within the match.
void RecordScript(CReplayStore& store, ScriptedPlayers& players, int frames, int frameOffset = 0) {
    for (int f = 0; f < frames; ++f) {
        for (int p = 0; p < 2; ++p) {
            players.inputs[p].suppliedWord = ScriptWord(p, f + frameOffset);
            players.inputs[p].Update();
        }
        for (uint8_t code : CReplayStore::kFunctionKeyCodes)
            CKeyboardWatcherInstance.SetCounter(code, ScriptKeyCounter(code, f));
        store.RecordFrame();
    }
}

// Records one match of `frames` scripted frames with the first `humans` players bound.
void RecordMatch(CReplayStore& store, ScriptedPlayers& players, int32_t mode, uint32_t seed, int humans, int frames) {
    // Reset leaves no record in use, and frames recorded then are dropped. StoreMatchSettings
    // makes match 0 the current one, so it has to come between Reset and the first frame.
    store.Reset(1, mode);
    store.StoreMatchSettings(0, players.Settings(seed, humans));
    RecordScript(store, players, frames);
}

// Expected file size: 14 bytes of header, then for each match 29 fixed bytes and two bytes for
// every card and every logged word. Each entry holds the two deck sizes and the log length.
size_t ReplaySize(const std::vector<std::array<size_t, 3>>& matches) {
    size_t size = 14;
    for (const auto& [k1, k2, n] : matches)
        size += 29 + 2 * (k1 + k2 + n);
    return size;
}
}  // namespace

TEST_F(ReplayStore, PlaybackReproducesARecordingFrameForFrame) {
    constexpr int kFrames = 40;
    CReplayStore recorder;
    ScriptedPlayers players;
    RecordMatch(recorder, players, kModeVersusPlayers, 0xDEADBEEF, 2, kFrames);
    ASSERT_TRUE(recorder.Save("replay/vs.rep", FixedTime())) << recorder.LastError();
    // Both players are bound, so 40 frames give 80 words and the file has 14 + 29 + 2 * (20 + 20 +
    // 80) = 283 bytes.
    EXPECT_EQ(ReadBytes("replay/vs.rep").size(), ReplaySize({{20, 20, 2 * kFrames}}));

    CReplayStore player;
    ASSERT_TRUE(player.Load("replay/vs.rep")) << player.LastError();
    EXPECT_EQ(player.header.month, 3);
    EXPECT_EQ(player.header.day, 5);
    // One bit per bound player: 1 for the first plus 2 for the second.
    EXPECT_EQ(player.header.playerFlags, 3);
    MatchSettings played;
    player.LoadMatchSettings(0, played);
    EXPECT_EQ(played.randomSeed, 0xDEADBEEFu);
    EXPECT_EQ(played.players[0].deck, SampleSettings(0).players[0].deck);
    EXPECT_EQ(played.players[1].palette, 7);
    EXPECT_EQ(played.players[1].control, kControlStoryComputer);
    EXPECT_EQ(played.difficulty, 2);
    EXPECT_EQ(played.musicId, 40);
    // These two stop the test on failure because the lines below read through the pointers.
    ASSERT_EQ(played.players[0].inputBinding, &player.playbackBindings[0]);
    ASSERT_EQ(played.players[1].inputBinding, &player.playbackBindings[1]);
    EXPECT_EQ(played.players[0].inputBinding->comboMode, 1);
    EXPECT_EQ(played.players[1].inputBinding->comboMode, 0);

    // Recording used the same global watcher. Clearing it makes sure that a key seen below was put
    // there by playback.
    CKeyboardWatcherInstance.Reset();
    for (int f = 0; f < kFrames; ++f) {
        EXPECT_FALSE(player.IsPlaybackFinished());
        player.PlaybackFrame();
        for (int p = 0; p < 2; ++p) {
            player.playbackInputs[p].Update();
            // PlaybackFrame only supplies the word; the input manager produces it in Update, so
            // the check has to follow that call. The mask removes the upper six bits, which the
            // log uses for function keys.
            EXPECT_EQ(player.playbackInputs[p].producedWord, ScriptWord(p, f) & 0x3FF)
                << "player " << p << " frame " << f;
        }
        for (uint8_t code : CReplayStore::kFunctionKeyCodes) {
            // A held key must trigger once, as it did while recording: F6 triggers in frame 10 and
            // not in frames 11 and 12.
            EXPECT_EQ(CKeyboardWatcherInstance.IsTriggered(code, false, false, false), ScriptKeyCounter(code, f) == 1)
                << "key " << int(code) << " frame " << f;
        }
    }
    EXPECT_TRUE(player.IsPlaybackFinished());
    // A log that ran out keeps feeding no input.
    player.PlaybackFrame();
    player.playbackInputs[0].Update();
    EXPECT_EQ(player.playbackInputs[0].producedWord, 0);
}

// Reset and Load drop the records, so neither leaves one being written or played; Load leaves the
// index of the match played back as it was until the battle loads a match's settings.
TEST_F(ReplayStore, ResetAndLoadLeaveNoRecordInUseAndTheIndexPlayedBack) {
    CReplayStore recorder;
    ScriptedPlayers players;
    RecordMatch(recorder, players, kModeVersusPlayers, 7, 2, 10);
    ASSERT_TRUE(recorder.Save("replay/kept.rep", FixedTime())) << recorder.LastError();
    ASSERT_NE(recorder.current, nullptr);
    recorder.Reset(1, kModeVersusPlayers);
    EXPECT_EQ(recorder.current, nullptr);
    // With no current record this call must do nothing, although match 0 exists again after the
    // Reset.
    recorder.RecordFrame();
    EXPECT_TRUE(recorder.matches[0].IsInputEmpty()) << "nothing written until a match's settings are stored";

    CReplayStore player;
    ASSERT_TRUE(player.Load("replay/kept.rep")) << player.LastError();
    MatchSettings played;
    player.LoadMatchSettings(0, played);
    ASSERT_NE(player.current, nullptr);
    // No match has index 3 in this one-match replay, so the value shows whether Load touches the
    // index. Loading the settings of match 0 then sets it back to 0.
    player.playbackMatchIndex = 3;
    ASSERT_TRUE(player.Load("replay/kept.rep")) << player.LastError();
    EXPECT_EQ(player.current, nullptr);
    EXPECT_EQ(player.playbackMatchIndex, 3);
    player.LoadMatchSettings(0, played);
    EXPECT_EQ(player.playbackMatchIndex, 0);
    EXPECT_FALSE(player.IsPlaybackFinished());
}

TEST_F(ReplayStore, FunctionKeysRideOnPlayerOnesWordOnly) {
    CReplayStore store;
    ScriptedPlayers players;
    RecordMatch(store, players, kModeVersusPlayers, 1, 2, 21);
    const std::deque<uint16_t>& log = store.matches[0].inputLog;
    // The words alternate between the players, so player p's word of frame f is at 2 * f + p, and
    // 21 frames give 42 words. The mask 0xFC00 picks out the six key bits.
    ASSERT_EQ(log.size(), 42u);
    EXPECT_EQ(log[2 * 10] & 0xFC00, 0x0800) << "F6 went down in frame 10";
    EXPECT_EQ(log[2 * 11] & 0xFC00, 0) << "held, not pressed again";
    EXPECT_EQ(log[2 * 3] & 0xFC00, 0x8000);
    EXPECT_EQ(log[2 * 20] & 0xFC00, 0x2000 | 0x0400);
    for (int f = 0; f < 21; ++f)
        EXPECT_EQ(log[2 * f + 1] & 0xFC00, 0) << "player 2 never carries keys";
}

TEST_F(ReplayStore, AComputerPlayerIsNotLogged) {
    CReplayStore store;
    ScriptedPlayers players;
    RecordMatch(store, players, kModeVersusComputer, 2, 1, 5);
    // Only the first player is bound, so each frame adds one word instead of two. The binding
    // decides this, not the control value, which names a computer for both players.
    EXPECT_EQ(store.matches[0].inputLog.size(), 5u);
    ASSERT_TRUE(store.Save("replay/cpu.rep"));
    CReplayStore player;
    ASSERT_TRUE(player.Load("replay/cpu.rep"));
    EXPECT_EQ(player.header.playerFlags, 1);
    MatchSettings played;
    // A binding left over from an earlier match. Loading must clear it, or the computer player
    // would go on being driven by that input.
    played.players[1].inputBinding = &players.bindings[1];
    player.LoadMatchSettings(0, played);
    EXPECT_EQ(played.players[1].inputBinding, nullptr) << "the computer follows its control byte";
}

TEST_F(ReplayStore, AStoryRunPlaysItsMatchesInTurn) {
    CReplayStore recorder;
    ScriptedPlayers players;
    recorder.Reset(3, kModeStory);
    for (int m = 0; m < 3; ++m) {
        MatchSettings settings = SampleSettings(100 + m);
        settings.players[0].inputBinding = &players.bindings[0];
        settings.players[1].characterId = 15 + m;
        settings.players[1].deck.resize(static_cast<size_t>(5 + m));
        // The records were all made by the one Reset above. Each call here moves recording on to
        // the next of them and keeps the earlier ones.
        recorder.StoreMatchSettings(m, settings);
        RecordScript(recorder, players, 3 + m, 100 * m);
        recorder.PushInput(static_cast<uint16_t>(7000 + m));  // a message-advance frame count
    }
    EXPECT_EQ(recorder.lastMatchIndex, 2);
    ASSERT_TRUE(recorder.Save("replay/story/run.rep"));
    // One bound player gives 3, 4 and 5 frame words, and the pushed count adds one to each log.
    // The file has 14 + 3 * 29 + 2 * (29 + 31 + 33) = 287 bytes.
    EXPECT_EQ(ReadBytes("replay/story/run.rep").size(), ReplaySize({{20, 5, 4}, {20, 6, 5}, {20, 7, 6}}));

    CReplayStore player;
    ASSERT_TRUE(player.Load("replay/story/run.rep"));
    EXPECT_EQ(player.header.gameMode, kModeStory);
    for (int m = 0; m < 3; ++m) {
        MatchSettings played;
        player.LoadMatchSettings(m, played);
        EXPECT_EQ(played.randomSeed, 100u + m);
        EXPECT_EQ(played.players[1].characterId, 15 + m);
        EXPECT_EQ(played.players[1].deck.size(), 5u + m);
        for (int f = 0; f < 3 + m; ++f) {
            player.PlaybackFrame();
            player.playbackInputs[0].Update();
            EXPECT_EQ(player.playbackInputs[0].producedWord, ScriptWord(0, f + 100 * m) & 0x3FF);
        }
        uint16_t sync;
        player.PeekInput(sync);
        // 7000 is 0x1B58 and needs more than ten bits, so a pushed word must be stored whole,
        // unlike a player's input. Peeking leaves it in the log, which is why playback is not
        // finished yet.
        EXPECT_EQ(sync, 7000 + m);
        EXPECT_FALSE(player.IsPlaybackFinished());
        player.current->PopInput(sync);
        // The log is empty after every match, but that ends the playback only in the last one.
        // After matches 0 and 1 there are still records to play.
        EXPECT_EQ(player.IsPlaybackFinished(), m == 2) << m;
    }
}

TEST_F(ReplayStore, ASpectatorIsFedFromTheNetwork) {
    CReplayStore store;
    ScriptedPlayers session;
    MatchSettings settings = session.Settings(5, 2);
    store.Reset(1, kModeNetSpectator);
    // The bindings passed in show who plays and with which combo mode. The call takes both over
    // and then points the settings at the store's own playback inputs, which the pushed words
    // feed.
    store.AttachPlayback(0, settings);
    EXPECT_EQ(store.header.playerFlags, 3);
    EXPECT_EQ(settings.players[0].inputBinding, &store.playbackBindings[0]);
    EXPECT_EQ(store.playbackBindings[0].comboMode, 1);
    EXPECT_EQ(store.playbackInputs[1].useSupplied, 1);
    store.PushInput(0x0014);
    store.PushInput(0x0008);
    // Takes one word for each player in the order they were pushed, first player first, and so
    // leaves the log empty for the part below.
    store.PlaybackFrame();
    EXPECT_EQ(store.playbackInputs[0].suppliedWord, 0x0014);
    EXPECT_EQ(store.playbackInputs[1].suppliedWord, 0x0008);

    std::deque<uint16_t> mirror;
    store.PushInput(1);
    store.PushInput(2);
    // Appends only what the mirror does not have yet, judged by its length. After 1 and 2 have
    // been copied, the next call adds just the 3.
    store.CopyInputsSince(mirror);
    store.PushInput(3);
    store.CopyInputsSince(mirror);
    EXPECT_EQ(mirror, (std::deque<uint16_t>{1, 2, 3}));
    store.ClearCurrentLog();
    // 99 shows that peeking into an empty log writes 0 rather than leaving the variable alone.
    uint16_t word = 99;
    store.PeekInput(word);
    EXPECT_EQ(word, 0);
}

TEST_F(ReplayStore, IndicesOutsideTheRecordsAreIgnored) {
    CReplayStore store;
    MatchSettings settings = SampleSettings(9);
    store.PushInput(1);  // nothing current yet: no crash, nothing stored
    store.Reset(0, kModeStory);
    EXPECT_TRUE(store.matches.empty()) << "a count of 0 does nothing";
    store.Reset(2, kModeStory);
    store.StoreMatchSettings(2, settings);
    store.StoreMatchSettings(-1, settings);
    EXPECT_EQ(store.current, nullptr);
    EXPECT_EQ(store.lastMatchIndex, 0);
    MatchSettings out = SampleSettings(1);
    store.LoadMatchSettings(5, out);
    // The seed from before the call is still there, so a bad index leaves the caller's settings
    // untouched.
    EXPECT_EQ(out.randomSeed, 1u);
    EXPECT_FALSE(CReplayStore().Save("replay/none.rep")) << "nothing recorded";
}

TEST_F(ReplayStore, DataVersionsDecideWhatPlays) {
    struct Case {
        uint8_t siblingMissing;
        uint32_t version;
        bool plays;
    };
    // The low 16 bits must be 210, so 211 is refused. The upper half names the data set: with the
    // sibling data present 0, 1 and 2 all play, and without it only 1 does, as in 0x100D2.
    for (const Case& c : {Case{0, 210, true}, Case{0, 0x100D2, true}, Case{0, 0x200D2, true}, Case{0, 211, false},
                          Case{1, 210, false}, Case{1, 0x100D2, true}, Case{1, 0x200D2, false}}) {
        SetSiblingDataMissing(c.siblingMissing);
        EXPECT_EQ(CReplayStore::IsPlayableVersion(c.version), c.plays) << int(c.siblingMissing) << " " << c.version;
    }
    SetSiblingDataMissing(0);
    CReplayStore store;
    store.Reset(1, kModeVersusPlayers);
    store.StoreMatchSettings(0, SampleSettings(3));
    ASSERT_TRUE(store.Save("replay/with.rep"));
    EXPECT_EQ(CReplayStore::PeekVersion("replay/with.rep"), 210u);
    SetSiblingDataMissing(1);
    CReplayStore player;
    EXPECT_FALSE(player.Load("replay/with.rep"));
    EXPECT_NE(player.LastError().find("data set"), std::string::npos);

    // A refused version or a missing file forgets the replay loaded last; a damaged one keeps it.
    store.Reset(1, kModeVersusPlayers);
    store.StoreMatchSettings(0, SampleSettings(4));
    ASSERT_TRUE(store.Save("replay/without.rep"));
    // The first four bytes read as 0x100D2, which is playable here. The file therefore passes the
    // version check and fails later as a damaged one, which is the case that keeps the loaded
    // path.
    WriteBytes("replay/cut.rep", {0xD2, 0x00, 0x01, 0x00, 0});
    for (const char* failing : {"replay/cut.rep", "replay/with.rep", "replay/missing.rep"}) {
        ASSERT_TRUE(player.Load("replay/without.rep"));
        EXPECT_FALSE(player.Load(failing)) << failing;
        EXPECT_EQ(player.loadedPath, std::string(failing) == "replay/cut.rep" ? "replay/without.rep" : "")
            << failing;
    }

    EXPECT_EQ(CReplayStore::PeekVersion("replay/missing.rep"), 0xFFFFFFFFu);
    WriteBytes("replay/short.rep", {0xD2, 0});
    EXPECT_EQ(CReplayStore::PeekVersion("replay/short.rep"), 0xFFFFFFFFu);
}

TEST_F(ReplayStore, DamagedOrImplausibleFilesAreRefusedAndTheStoreKept) {
    CReplayStore writer;
    ScriptedPlayers players;
    MatchSettings settings = players.Settings(4, 1);
    settings.players[0].deck = {1, 2};
    settings.players[1].deck = {3};
    writer.Reset(1, kModeVersusComputer);
    writer.StoreMatchSettings(0, settings);
    RecordScript(writer, players, 3);
    const std::vector<uint8_t> good = writer.Serialise(3, 5);
    // The header takes 14 bytes and the match 29 + 2 * (2 + 1 + 3) = 41. The offsets in the table
    // below hold only for these deck sizes.
    ASSERT_EQ(good.size(), 55u);
    ReplayHeader header;
    std::vector<ReplayMatch> matches;
    ASSERT_TRUE(CReplayStore::Deserialise(good, header, matches, nullptr));

    // Every shorter length must fail, including 0 and cuts in the middle of a number, and each
    // failure must give a reason.
    for (size_t length = 0; length < good.size(); ++length) {
        std::string error;
        EXPECT_FALSE(CReplayStore::Deserialise(std::span(good).first(length), header, matches, &error)) << length;
        EXPECT_FALSE(error.empty());
    }
    struct Case {
        const char* what;
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    // Counts are little-endian, so {0, 1, 0, 0} is 256. Player 2 starts at 14 + 9 + 2 * 2 = 27 and
    // the log count is at 45. A count of 4 there needs 8 bytes, but only 6 follow.
    const Case cases[] = {
        {"no matches", 11, {0}},
        {"128 matches", 11, {128}},
        {"game mode 9", 8, {9}},
        {"player flags 4", 12, {4}},
        {"random pick id 20", 14, {20}},
        {"fighter id 22", 27, {22}},
        {"fighter id -1", 14, {0xFF}},
        {"palette 8", 15, {8}},
        {"side 2", 24, {2}},
        {"control 4", 36, {4}},
        {"difficulty 4", 38, {4}},
        {"difficulty -1", 38, {0xFF}},
        {"deck of 256", 16, {0, 1, 0, 0}},
        {"huge deck", 29, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"log past the end", 45, {4, 0, 0, 0}},
        {"log above the limit", 45, {1, 0, 0, 0x40}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> damaged = good;
        // Overwrites bytes in place, so the length stays 55 and a refusal comes from the changed
        // value.
        std::copy(c.bytes.begin(), c.bytes.end(), damaged.begin() + static_cast<std::ptrdiff_t>(c.offset));
        EXPECT_FALSE(CReplayStore::Deserialise(damaged, header, matches, nullptr)) << c.what;
    }
    // Bytes after the last match are not read.
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    EXPECT_TRUE(CReplayStore::Deserialise(longer, header, matches, nullptr)) << "trailing bytes";

    // Through the disk: the store that holds a recording keeps it.
    WriteBytes("replay/bad.rep", std::vector<uint8_t>(good.begin(), good.end() - 1));
    const std::deque<uint16_t> log = writer.matches[0].inputLog;
    // The address is compared as well, since replacing the records with equal ones could leave the
    // store's current pointer dangling.
    ReplayMatch* current = writer.current;
    EXPECT_FALSE(writer.Load("replay/bad.rep"));
    EXPECT_FALSE(writer.LastError().empty());
    EXPECT_EQ(writer.matches.size(), 1u);
    EXPECT_EQ(writer.matches[0].inputLog, log);
    EXPECT_EQ(writer.current, current);
    EXPECT_EQ(writer.header.gameMode, kModeVersusComputer);
    EXPECT_TRUE(writer.loadedPath.empty());
    EXPECT_FALSE(writer.Load("replay/missing.rep"));
}

TEST_F(ReplayStore, SavingNeverLeavesTheSaveFolderOrLosesTheOldFile) {
    CReplayStore store;
    store.Reset(1, kModeVersusPlayers);
    store.StoreMatchSettings(0, SampleSettings(6));
    EXPECT_FALSE(store.Save("../outside.rep"));
    EXPECT_FALSE(store.Save("replay/../../outside.rep"));
    EXPECT_FALSE(Exists("../outside.rep"));
    ASSERT_TRUE(store.Save("replay/deep/er/x.rep")) << "folders are made";
    const std::vector<uint8_t> before = ReadBytes("replay/deep/er/x.rep");
    // A folder with the temporary file's name keeps the save from writing its new data there,
    // which forces a failure before the old file is replaced.
    std::filesystem::create_directory(PathOf("replay/deep/er/x.rep.tmp"));
    // Makes the new contents one word longer, so the comparison below would notice if they had
    // reached the file.
    store.matches[0].inputLog.push_back(1);
    EXPECT_FALSE(store.Save("replay/deep/er/x.rep"));
    EXPECT_FALSE(store.LastError().empty());
    EXPECT_EQ(ReadBytes("replay/deep/er/x.rep"), before);
    BreakSaveFolderIntoFile();
    EXPECT_FALSE(store.Save("replay/x.rep"));
    EXPECT_FALSE(store.LastError().empty());
}

TEST_F(ReplayStore, FileNamesFromTheDateAndTheFighters) {
    CReplayStore store;
    store.Reset(1, kModeVersusComputer);
    store.StoreMatchSettings(0, SampleSettings(7));
    const std::tm now = FixedTime();
    // The built-in names use the date, the time and the fighters of match 0. The player names A
    // and B do not appear.
    EXPECT_EQ(store.MakeFileName(now, "A", "B"), "replay/260305_1407_vantor_quessa.rep");
    WriteBytes("replay/260305_1407_vantor_quessa.rep", {1});
    // A taken name gets a number, starting at 0 and rising until the name is free.
    EXPECT_EQ(store.MakeFileName(now, "A", "B"), "replay/260305_1407_vantor_quessa_0.rep");
    WriteBytes("replay/260305_1407_vantor_quessa_0.rep", {1});
    EXPECT_EQ(store.MakeFileName(now, "A", "B"), "replay/260305_1407_vantor_quessa_1.rep");
    for (int32_t mode : {kModeStory, kModeChallenge}) {
        store.Reset(1, mode);
        store.StoreMatchSettings(0, SampleSettings(7));
        EXPECT_EQ(store.MakeFileName(now, "A", "B"), "replay/story/260305_1407_vantor_story.rep");
    }
}

TEST_F(ReplayStore, FileNamesFromTheIniPatterns) {
    struct Case {
        int32_t mode;
        const char* pattern;
        const char *name1, *name2;
        const char* expected;
    };
    const Case cases[] = {
        {kModeVersusPlayers, "%p1-vs-%p2", "A", "B", "replay/A-vs-B.rep"},
        {kModeVersusPlayers, "%y%m%d_%h%min%sec_%c1_%c2", "A", "B", "replay/260305_140709_vantor_quessa.rep"},
        {kModeStory, "%c1 %p1 %p2 %c2", "A", "B", "replay/vantor_story A %p2 %c2.rep"},
        {kModeChallenge, "%c1-%c2", nullptr, nullptr, "replay/vantor-quessa.rep"},
        {kModeVersusPlayers, "%p1", nullptr, nullptr, "replay/%p1.rep"},
        {kModeVersusPlayers, "", "A", "B", "replay/260305_1407_vantor_quessa.rep"},
        // Names and patterns cannot lead out of the replay folder or into placeholders.
        {kModeVersusPlayers, "%p1_%p2", "../../etc", "%c1/x", "replay/.._.._etc__c1_x.rep"},
        {kModeVersusPlayers, "..\\..\\up\\%p1", "A", "B", "replay/__/__/up/A.rep"},
    };
    for (const Case& c : cases) {
        // The stream is a temporary that closes at the end of this statement, so the pattern is on
        // disk before MakeFileName reads it.
        std::ofstream(PathOf("configexzq.ini"), std::ios::trunc)
            << "[Replay]\n"
            << (c.mode == kModeStory || c.mode == kModeChallenge ? "file_story=" : "file_vs=") << c.pattern << "\n";
        CReplayStore store;
        store.Reset(1, c.mode);
        store.StoreMatchSettings(0, SampleSettings(8));
        // In story mode %c1 becomes the fighter with _story, while %p2 and %c2 stay as text; a
        // null name also leaves its placeholder. Separators and percent signs inside a name turn
        // into underscores, so a name cannot add a folder or another placeholder.
        EXPECT_EQ(store.MakeFileName(FixedTime(), c.name1, c.name2), c.expected) << c.pattern;
    }
    std::ofstream(PathOf("configexzq.ini"), std::ios::trunc) << "[replay]\nfile_vs=" << std::string(400, 'x') << "\n";
    CReplayStore store;
    store.Reset(1, kModeVersusPlayers);
    // A pattern of 400 characters must be cut so that the path stays within the limit.
    EXPECT_LE(store.MakeFileName(FixedTime(), "A", "B").size() + 6, CReplayStore::kMaxPathBytes + 1);
}

TEST_F(ReplayStore, ReadsAFileWrittenByAnotherWriter) {
    // A seed of the replay fuzz target, written by an independent script from the documented
    // layout (its first byte selects the data set for the fuzzer).
    std::ifstream file(test_paths::SourceDir() + "/tests/fuzz/corpus/replay/vs.rep", std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A file that cannot be opened gives no bytes. Stopping here also keeps subspan(1) within its
    // range.
    ASSERT_GT(bytes.size(), 1u);
    ReplayHeader header;
    std::vector<ReplayMatch> matches;
    std::string error;
    ASSERT_TRUE(CReplayStore::Deserialise(std::span(bytes).subspan(1), header, matches, &error)) << error;
    EXPECT_EQ(header.month, 3);
    EXPECT_EQ(header.playerFlags, 3);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].characterIds[1], 15);
    EXPECT_EQ(matches[0].decks[1], (std::deque<uint16_t>{100, 100, 101}));
    EXPECT_EQ(matches[0].comboModes[1], 1);
    EXPECT_EQ(matches[0].stageId, 10);
    EXPECT_EQ(matches[0].randomSeed, 7u);
    // Both players are bound, so index 2 is the first player's word of frame 1: the F1 bit 0x8000
    // together with input 4.
    EXPECT_EQ(matches[0].inputLog[2], 0x8004);
    EXPECT_EQ(matches[1].inputLog, (std::deque<uint16_t>{0x400, 5}));
}

TEST_F(ReplayStore, TheNetworkThreadPushesWhileTheGameThreadReads) {
    // Small enough for a 16-bit counter to step past it, so the loops below end.
    constexpr uint16_t kWords = 20000;
    CReplayStore store;
    ScriptedPlayers session;
    MatchSettings settings = session.Settings(11, 2);
    store.Reset(1, kModeNetSpectator);
    store.AttachPlayback(0, settings);
    std::thread receiver([&] {
        for (uint16_t w = 1; w <= kWords; ++w)
            store.PushInput(w);
    });
    std::deque<uint16_t> mirror;
    uint16_t peeked = 0;
    // The receiver may still be pushing, so each pass takes whatever has arrived. Peeking removes
    // nothing, and the mirror can therefore be filled by length while word 1 stays at the front.
    while (mirror.size() < kWords) {
        store.CopyInputsSince(mirror);
        store.PeekInput(peeked);
    }
    // Joined before the checks because a failing ASSERT returns from the test, and destroying a
    // thread that is still joinable ends the program.
    receiver.join();
    EXPECT_EQ(peeked, 1);
    for (uint16_t w = 1; w <= kWords; ++w)
        ASSERT_EQ(mirror[w - 1], w);
}
