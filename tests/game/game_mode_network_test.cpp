#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "battle/battle_system.h"
#include "frontend/system/loader_jobs.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/save/profile.h"
#include "game/system_input.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net/network_session.h"

namespace {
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
        CNetworkBase* session =
            c.host ? static_cast<CNetworkBase*>(CreateNetServer()) : static_cast<CNetworkBase*>(CreateNetClient());
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(GetNetSession(), session);
        BeginGameMode(c.mode, kReplayRecording);
        SetupMatchForMode();
        MatchSettings* match = GetMatchSettings();
        EXPECT_EQ(match->players[0].inputBinding, &session->bindings[0]) << "mode " << c.mode;
        EXPECT_EQ(match->players[1].inputBinding, &session->bindings[1]) << "mode " << c.mode;
        EXPECT_EQ(session->bindings[0].manager, &session->players[0].input);
        EXPECT_EQ(session->activeInput, &GetPlayerProfile(0)->inputManager);
        EXPECT_EQ(session->GetScene(), -1) << "no scene shared yet";
        WaitForLoader();
        DestroyBattle();
    }
    DeleteNetSession();
    EXPECT_EQ(GetNetSession(), nullptr);
    DeleteNetSession();
}
