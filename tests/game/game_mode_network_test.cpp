/*
 * Checks how a network session takes over process-wide game state and gives it back. The first
 * test creates a session, begins a network mode and sets up the match, then compares the match's
 * bindings and the player slots with the session's own; after deletion the slots must fall back to
 * local devices. The second saves short replays with and without a session and compares the file
 * names on disk. Session, profiles, match settings and replay store are reached through global
 * accessors, so each test deletes its session before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "battle/battle_system.h"
#include "frontend/system/loader_jobs.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/save/profile.h"
#include "game/save/replay_store.h"
#include "game/system_input.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "game/save/save_test_folder.h"

namespace {
// Polls until the loader reports idle, then joins its thread, so the battle is not destroyed while
// a load is still running.
void WaitForLoader() {
    while (GetLoaderJob() != kJobIdle)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    JoinLoaderThread();
}
}  // namespace

// The network modes hand both fighters to the session's player inputs, and this machine's player
// sends what the 1P profile's device produces.
TEST(NetworkGameModes, TheSessionMadeCurrentDrivesBothFighters) {
    InitSystemInput(0);
    for (int n = 0; n < 2; ++n)
        GetPlayerProfile(n)->SetDefaults();
    struct Case {
        int32_t mode;
        bool host;
    };
    for (const Case& c : {Case{kModeNetHost, true}, Case{kModeNetClient, false}}) {
        // The casts give both branches one type, since the conditional operator finds no common
        // type for two unrelated derived pointers.
        CNetworkBase* session =
            c.host ? static_cast<CNetworkBase*>(CreateNetServer()) : static_cast<CNetworkBase*>(CreateNetClient());
        ASSERT_NE(session, nullptr);
        // On the second pass the host session has not been deleted, so the new client must take
        // its place as the current session.
        EXPECT_EQ(GetNetSession(), session);
        BeginGameMode(c.mode, kReplayRecording);
        SetupMatchForMode();
        MatchSettings* match = GetMatchSettings();
        EXPECT_EQ(match->players[0].inputBinding, &session->bindings[0]) << "mode " << c.mode;
        EXPECT_EQ(match->players[1].inputBinding, &session->bindings[1]) << "mode " << c.mode;
        EXPECT_EQ(session->bindings[0].manager, &session->players[0].input);
        EXPECT_EQ(session->activeInput, &GetPlayerProfile(0)->inputManager);
        EXPECT_EQ(session->GetScene(), -1) << "no scene shared yet";
        for (int32_t slot = 0; slot < 2; ++slot)
            EXPECT_EQ(GetPlayerInput(slot), session->inputs[slot]) << "the player slots read the session";
        WaitForLoader();
        DestroyBattle();
    }
    DeleteNetSession();
    EXPECT_EQ(GetNetSession(), nullptr);
    EXPECT_EQ(GetMatchSettings()->players[0].inputBinding, nullptr) << "no binding outlives the session";
    EXPECT_EQ(GetMatchSettings()->players[1].inputBinding, nullptr);
    EXPECT_EQ(GetPlayerInput(0), GetKeyboardInput()) << "1P's slot goes back to its own device";
    EXPECT_EQ(GetPlayerInput(1), nullptr);
    // Deleting with no session left must be harmless.
    DeleteNetSession();

    // A watcher's slots stay with this machine's devices.
    CNetworkBase* watcher = CreateNetClient();
    ASSERT_NE(watcher, nullptr);
    BeginGameMode(kModeNetSpectator, kReplayPlayback);
    EXPECT_EQ(GetPlayerInput(0), GetKeyboardInput());
    EXPECT_EQ(GetPlayerInput(1), nullptr);
    WaitForLoader();
    DestroyBattle();
    DeleteNetSession();
}

namespace {
class MatchReplayNames : public SaveFolderTest {};

std::vector<std::string> ReplayFileNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SavePath(CReplayStore::kFolder)))
        names.push_back(entry.path().filename().string());
    // Directory iteration order is unspecified, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

// A recorded match is named after the profiles' players offline and after the session's two
// players in network play, even when a peer's name fills its whole field without an end.
TEST_F(MatchReplayNames, NetworkMatchesTakeTheSessionsNames) {
    // The temporary stream closes at the end of this statement, so the pattern is on disk before
    // anything reads it.
    std::ofstream(PathOf("configexzq.ini")) << "[replay]\nfile_vs=%p1-vs-%p2\n";
    std::filesystem::create_directories(PathOf(CReplayStore::kFolder));
    InitSystemInput(0);
    GetPlayerProfile(0)->displayName = "Left";
    GetPlayerProfile(1)->displayName = "Right";
    auto record = [] {
        SetReplayState(kReplayRecording);
        GetReplayStore()->Reset(1, kModeVersusPlayers);
        GetReplayStore()->StoreMatchSettings(0, *GetMatchSettings());
        GetReplayStore()->PushInput(1);
        return SaveMatchReplay();
    };
    ASSERT_TRUE(record()) << GetReplayStore()->LastError();
    EXPECT_EQ(ReplayFileNames(), std::vector<std::string>{"Left-vs-Right.rep"});

    CNetworkBase* session = CreateNetServer();
    ASSERT_NE(session, nullptr);
    // Leaves no terminating zero in the field, so the name has to be bounded by the field's size.
    std::memset(session->replyBlock.hostName, 'h', sizeof session->replyBlock.hostName);
    std::strncpy(session->replyBlock.clientName, "Guest", sizeof session->replyBlock.clientName);
    ASSERT_TRUE(record()) << GetReplayStore()->LastError();
    // The profiles still say Left and Right, so the second name can only come from the session.
    // The first file stays in front because 'L' (0x4C) sorts before 'h' (0x68).
    EXPECT_EQ(ReplayFileNames(),
              (std::vector<std::string>{"Left-vs-Right.rep", std::string(NetSession::kPlayerNameBytes, 'h') +
                                                                 "-vs-Guest.rep"}));
    DeleteNetSession();
    SetReplayState(kReplayOff);
}
