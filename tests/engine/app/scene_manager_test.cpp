/*
 * Checks how CSceneManager builds scenes from a table of ids and factories and passes its service
 * calls on to a set of game hooks. The hooks are plain functions, so they report through the
 * file-level log `calls`, and `initResult` sets what the start hook answers; the fixture resets
 * both before each test. The tests compare the log with the expected sequence, which checks order
 * as well as presence.
 */
#include "engine/app/scene_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/recording_graphics.h"

using test_support::RecordingGraphics;

namespace {

std::vector<std::string> calls;
bool initResult = true;

bool LoggedInit() {
    calls.push_back("init");
    return initResult;
}
void LoggedUpdate() { calls.push_back("update"); }
// Returns false so that a test can tell this answer from the true that Draw gives when no hook is
// set.
bool LoggedDraw() {
    calls.push_back("draw");
    return false;
}
void LoggedRelease() { calls.push_back("release"); }

class NamedScene : public IScene {
public:
    explicit NamedScene(SceneId id) : id(id) {}
    SceneId Update() override { return id; }
    bool Draw() override { return true; }
    const SceneId id;
};

// One instantiation per id gives a plain function pointer for the table, with no captured state.
// The caller owns the returned scene.
template <SceneId kId>
IScene* BuildNamed() {
    return new NamedScene(kId);
}

GameSystemHooks LoggedHooks() {
    GameSystemHooks hooks;
    hooks.init = &LoggedInit;
    hooks.update = &LoggedUpdate;
    hooks.draw = &LoggedDraw;
    hooks.release = &LoggedRelease;
    return hooks;
}

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        initResult = true;
    }
    RecordingGraphics graphics_;
};

}  // namespace

TEST_F(SceneManagerTest, BuildsTheScenesOfTheGamesTableAndNothingForOtherIds) {
    CSceneManager manager({}, {{4, &BuildNamed<4>}, {0, &BuildNamed<0>}, {20, &BuildNamed<20>}});
    for (SceneId id : {0, 4, 20}) {
        std::unique_ptr<IScene> scene(manager.CreateScene(id));
        ASSERT_NE(scene, nullptr) << "id " << id;
        // The cast holds because each factory in this table builds a NamedScene.
        EXPECT_EQ(static_cast<NamedScene&>(*scene).id, id);
    }
    for (SceneId none : {-1, 1, 3, 5, 21})
        EXPECT_EQ(manager.CreateScene(none), nullptr) << "id " << none;
}

TEST_F(SceneManagerTest, RunsTheGamesServicesThroughItsHooks) {
    CSceneManager manager(LoggedHooks(), {});
    ASSERT_TRUE(manager.Init());
    manager.Update();
    EXPECT_FALSE(manager.Draw()) << "the overlay's result decides the present";
    manager.Release();
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "update", "draw", "release"}));
}

TEST_F(SceneManagerTest, AFailedGameStartFailsTheStartAndStillReleasesTheGame) {
    initResult = false;
    CSceneManager manager(LoggedHooks(), {});
    EXPECT_FALSE(manager.Init());
    manager.Release();
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "release"}));
}

TEST_F(SceneManagerTest, WithoutHooksOnlyTheEngineServicesRun) {
    CSceneManager manager({}, {});
    EXPECT_TRUE(manager.Init());
    manager.Update();
    EXPECT_TRUE(manager.Draw());
    manager.Release();
    EXPECT_TRUE(calls.empty());
}
