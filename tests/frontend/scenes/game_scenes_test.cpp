/*
 * Checks how scenes hand over to one another: Update returns the id of the scene to show next, its
 * own id meaning that it stays, and the manager's CreateScene turns an id into a scene object.
 * Most tests build a scene directly and step it by hand, with drawing captured by
 * RecordingGraphics where it matters. Game mode, replay state, configuration, key state and the
 * loader thread are shared, so the tests that touch them put them back or wait for the loader.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <typeinfo>

#include "frontend/scenes/battle_scene.h"
#include "frontend/scenes/ending_scene.h"
#include "frontend/scenes/game_scenes.h"
#include "frontend/scenes/loading_scene.h"
#include "frontend/scenes/logo_scene.h"
#include "frontend/scenes/network_scenes.h"
#include "frontend/scenes/opening_scene.h"
#include "frontend/scenes/select_scenario.h"
#include "frontend/scenes/title.h"
#include "frontend/system/loader_jobs.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/save/config.h"
#include "game/system_input.h"
#include "platform/input/dik_codes.h"
#include "support/recording_graphics.h"

using test_support::RecordingGraphics;

namespace {

// Stands in for the loader's current job; each test that steps a logo sets it first, as the value
// lasts from one test to the next.
std::atomic<int32_t> fakeLoaderJob{0};
int32_t FakeLoaderJob() { return fakeLoaderJob; }

// Recorded vertices are read back through this struct, so field order and sizes must match what
// the scenes draw: seven four-byte fields, 28 bytes a vertex.
struct SpriteVertexLayout {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};

}  // namespace

TEST(LogoScene, StaysAtLeastOneHundredEightyFramesThenGoesToTheTitle) {
    fakeLoaderJob = 0;
    CLogo logo(&FakeLoaderJob);
    // The count includes the frame that leaves: with a minimum of 180, updates 1 to 179 stay and
    // the 180th returns the title.
    for (int frame = 1; frame < CLogo::kMinimumFrames; ++frame)
        ASSERT_EQ(logo.Update(), kSceneLogo) << "frame " << frame;
    EXPECT_EQ(logo.Update(), kSceneTitle);
}

TEST(LogoScene, SlowSystemLoadingHoldsTheLogoAndTheTitleFollowsRightAfterIt) {
    fakeLoaderJob = kJobSystemResources;
    CLogo logo(&FakeLoaderJob);
    for (int frame = 1; frame <= 400; ++frame)
        ASSERT_EQ(logo.Update(), kSceneLogo) << "frame " << frame;
    fakeLoaderJob = 0;
    EXPECT_EQ(logo.Update(), kSceneTitle);

    // A job that ends early still leaves the full minimum.
    fakeLoaderJob = kJobSystemResources;
    CLogo early(&FakeLoaderJob);
    for (int frame = 1; frame <= 10; ++frame)
        early.Update();
    fakeLoaderJob = 0;
    // The minimum counts from the logo's first update, not from the end of the job, so the 10
    // updates already made are part of it.
    for (int frame = 11; frame < CLogo::kMinimumFrames; ++frame)
        ASSERT_EQ(early.Update(), kSceneLogo) << "frame " << frame;
    EXPECT_EQ(early.Update(), kSceneTitle);
}

TEST(LogoScene, DrawsThePictureOverTheWholeScreen) {
    RecordingGraphics graphics;
    CLogo logo(&FakeLoaderJob);
    graphics.Forget();
    ASSERT_TRUE(logo.Draw());
    auto draws = graphics.Draws<SpriteVertexLayout>();
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].size(), 4u);
    // The quad runs from -0.5 to 639.5 and from -0.5 to 479.5, which is 640 by 480 pixels shifted
    // by half a pixel; vertex 0 is the top left corner and vertex 3 the bottom right.
    EXPECT_FLOAT_EQ(draws[0][0].x, -0.5f);
    EXPECT_FLOAT_EQ(draws[0][0].y, -0.5f);
    EXPECT_FLOAT_EQ(draws[0][3].x, 639.5f);
    EXPECT_FLOAT_EQ(draws[0][3].y, 479.5f);

    graphics.Backend().SetHolding(true);
    EXPECT_FALSE(logo.Draw()) << "a busy device skips the pass";
    graphics.Backend().SetHolding(false);
}

TEST(GameScenes, TheTableBuildsTheSceneOfEachIdAndNothingForTheOthers) {
    RecordingGraphics graphics;
    std::unique_ptr<CSceneManager> manager = MakeGameSceneManager();
    const struct {
        SceneId id;
        const std::type_info& type;
    } scenes[] = {
        {kSceneLogo, typeid(CLogo)},
        {kSceneOpening, typeid(Opening)},
        {kSceneTitle, typeid(CTitle)},
        {kSceneSelect, typeid(CSelect)},
        {kSceneBattle, typeid(CBattle)},
        {kSceneLoading, typeid(CLoading)},
        {kSceneSelectSV, typeid(CSelectSV)},
        {kSceneSelectCL, typeid(CSelectCL)},
        {kSceneLoadingSV, typeid(CLoadingSV)},
        {kSceneLoadingCL, typeid(CLoadingCL)},
        {kSceneLoadingWatch, typeid(CLoadingWatch)},
        {kSceneBattleSV, typeid(CBattleSV)},
        {kSceneBattleCL, typeid(CBattleCL)},
        {kSceneBattleWatch, typeid(CBattleWatch)},
        {kSceneSelectScenario, typeid(CSelectScenario)},
        {kSceneEnding, typeid(Ending)},
    };
    for (const auto& expected : scenes) {
        std::unique_ptr<IScene> scene(manager->CreateScene(expected.id));
        ASSERT_NE(scene, nullptr) << "id " << expected.id;
        // Applied to a reference to a polymorphic object, typeid gives the class that was really
        // built, not IScene.
        const IScene& built = *scene;
        EXPECT_EQ(typeid(built), expected.type) << "id " << expected.id;
    }
    for (SceneId none : {-1, 4, 7, 17, 18, 19, 21, 22})
        EXPECT_EQ(manager->CreateScene(none), nullptr) << "id " << none;
    JoinLoaderThread();
}

TEST(BattleScene, MatchEndLeadsBySelectScreenModeAndPlayback) {
    const struct {
        int32_t mode;
        SceneId next;
    } cases[] = {
        {kModeStory, kSceneSelectScenario}, {kModeArcade, kSceneSelectScenario}, {kModeVersusComputer, kSceneSelect},
        {kModeVersusPlayers, kSceneSelect}, {kModeChallenge, kSceneSelect},   {kModePractice, kSceneSelect},
    };
    {
        CBattle battle;
        for (const auto& c : cases) {
            SetGameModeForTesting(c.mode);
            // Set on each pass, because the pass before left playback on, and playback leads to
            // the title whatever the mode.
            SetReplayState(kReplayOff);
            EXPECT_EQ(battle.Update(), c.next) << "mode " << c.mode;
            SetReplayState(kReplayPlayback);
            EXPECT_EQ(battle.Update(), kSceneTitle) << "mode " << c.mode << " played back";
        }
    }
    SetReplayState(kReplayOff);
    SetGameModeForTesting(kModeVersusPlayers);
    JoinLoaderThread();
}

TEST(BattleScene, EveryOtherFrameOptionPresentsEverySecondFrame) {
    RecordingGraphics graphics;
    CBattle battle;
    GetConfig()->halfRateBattleDraw = 1;
    EXPECT_FALSE(battle.Draw());
    EXPECT_TRUE(battle.Draw());
    EXPECT_FALSE(battle.Draw());
    EXPECT_TRUE(battle.Draw());
    GetConfig()->halfRateBattleDraw = 0;
    EXPECT_TRUE(battle.Draw());
    EXPECT_TRUE(battle.Draw());
    JoinLoaderThread();
}

TEST(EndingScene, WithoutAStoryRunningEscGoesToTheTitle) {
    RecordingGraphics graphics;
    Ending ending;
    ending.OnEnter(kSceneBattle);
    // Key state outlasts a test, so Esc is released before the first update and again after the
    // last.
    SetKeyState(platform::dik::Escape, 0);
    EXPECT_EQ(ending.Update(), kSceneEnding);
    SetKeyState(platform::dik::Escape, 1);
    EXPECT_EQ(ending.Update(), kSceneTitle);
    SetKeyState(platform::dik::Escape, 0);
    EXPECT_TRUE(ending.Draw());
}

TEST(LoadingScene, StartsTheMatchLoadAndGoesToTheBattleOnceTheLoaderIsIdle) {
    RecordingGraphics graphics;
    CLoading loading;
    // Waiting here makes the loader idle before the first Update, so that one call is enough to
    // reach the battle.
    JoinLoaderThread();
    EXPECT_EQ(GetLoaderJob(), kJobIdle);
    EXPECT_EQ(loading.Update(), kSceneBattle);
    graphics.Forget();
    EXPECT_TRUE(loading.Draw());
    // The backdrop and the two gears.
    EXPECT_EQ(graphics.Draws<SpriteVertexLayout>().size(), 3u);
}
