// The network scenes when the peer has gone: each goes back to the title, and the title's network
// menu is told so, whether the scene is still waiting for its peer or already running.
#include <gtest/gtest.h>

#include <memory>

#include "frontend/scenes/game_scenes.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/loader_jobs.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/save/replay_store.h"
#include "net/network_base.h"
#include "net/network_scene_wait.h"
#include "net/network_session.h"
#include "support/recording_graphics.h"

TEST(NetworkScenes, EveryNetworkSceneWhoseLinkIsLostGoesBackToTheTitleAndSaysSo) {
    test_support::RecordingGraphics graphics;
    std::unique_ptr<CSceneManager> manager = MakeGameSceneManager();
    const struct {
        SceneId id;
        int32_t mode;
    } scenes[] = {
        {kSceneSelectSV, kModeNetHost},     {kSceneSelectCL, kModeNetClient}, {kSceneBattleSV, kModeNetHost},
        {kSceneBattleCL, kModeNetClient},   {kSceneLoadingWatch, kModeNetSpectator},
        {kSceneBattleWatch, kModeNetSpectator},
    };
    for (const auto& s : scenes) {
        SCOPED_TRACE("scene " + std::to_string(s.id));
        // A session whose link is gone: a host whose fighter went silent, a client or watcher
        // whose node did.
        if (s.mode == kModeNetHost)
            CreateNetServer();
        else
            CreateNetClient();
        ASSERT_TRUE(GetNetSession()->IsDisconnected());
        SetGameModeForTesting(s.mode);
        // The record as the scene's mode starts it, empty: a watched battle that already held
        // enough words (another test's match left in the store) would start before it saw the loss.
        GetReplayStore()->Reset(1, s.mode);
        TakeSessionLostNote();
        std::unique_ptr<IScene> scene(manager->CreateScene(s.id));
        ASSERT_NE(scene, nullptr);
        scene->OnEnter(kSceneTitle);
        EXPECT_EQ(scene->Update(), kSceneTitle);
        EXPECT_TRUE(TakeSessionLostNote()) << "the network menu tells that the connection was lost";
        scene.reset();
        DeleteNetSession();
    }
    JoinLoaderThread();
}
