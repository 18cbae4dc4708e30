#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/application.h"
#include "engine/gfx/graphics_device.h"
#include "engine/gfx/texture_manager.h"
#include "engine/util/random.h"
#include "platform/gfx/recording/recording_backend.h"
#include "platform/os/rounding.h"
#include "tests/engine/app/app_test_scenes.h"

using namespace app_test;
using namespace std::chrono_literals;

namespace {

platform::gfx::RecordingBackend& Backend() {
    return static_cast<platform::gfx::RecordingBackend&>(GraphicsDevice::Device()->GetBackend());
}

void HoldBackend() { Backend().SetHolding(true); }

// Generous: a loaded machine (the sanitizer phase on two cores) may leave a thread waiting for
// seconds; a condition that holds returns at once.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds limit = 30000ms) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// An application on the recording device, without input, sound or window, whose game loop the
// test steps pass by pass. Scenes 0 and 3 exist; every other id has none.
class SteppedApplication : public ::testing::Test {
protected:
    void SetUp() override {
        CTextureManagerInstance.ForgetBindings();
        for (SceneId id : {0, 3})
            plans_[id] = std::make_unique<ScenePlan>();
        plans_[3]->next = 3;
    }

    void Start() {
        ApplicationParams params;
        params.input = 0;
        params.sound = 0;
        params.startGameThread = false;
        params.frameClock = &clock_;
        auto manager = std::make_unique<FakeSceneManager>(plans_, log_, &HoldBackend);
        manager_ = manager.get();
        auto fade = std::make_unique<CountingFade>();
        fade_ = fade.get();
        params.sceneManager = std::move(manager);
        params.fade = std::move(fade);
        ASSERT_TRUE(app_.Init(std::move(params)));
        app_.BeginGameLoop();
        started_ = true;
    }

    void TearDown() override {
        if (!started_)
            return;
        app_.EndGameLoop();
        app_.Shutdown();
    }

    void Pass(int count = 1) {
        for (int i = 0; i < count; ++i)
            app_.RunOnePass();
    }

    // Runs the start-up switch and the fade-in, so that scene 0 runs steadily.
    void StartInFirstScene() {
        Start();
        Pass(61 + 61);
        ASSERT_EQ(fade_->Counter(), 0);
    }

    // Scene 0 asks for `id` in one pass; the loader is waited for.
    void RequestSwitch(SceneId id) {
        plans_[0]->next = id;
        Pass();
        app_.WaitForSceneLoader();
        plans_[0]->next = 0;
    }

    FrameClock clock_{FrameClock::Mode::Manual};
    std::map<SceneId, std::unique_ptr<ScenePlan>> plans_;
    SceneLog log_;
    CApplication app_;
    FakeSceneManager* manager_ = nullptr;
    CountingFade* fade_ = nullptr;
    bool started_ = false;
};

}  // namespace

TEST_F(SteppedApplication, FirstSceneIsEnteredAfterSixtyUnpresentedFramesAndFadesIn) {
    Start();
    EXPECT_EQ(log_.ThreadOf("build 0"), std::this_thread::get_id()) << "the first scene is built by Init";
    Pass(60);
    EXPECT_EQ(Backend().FramesPresented(), 0);
    EXPECT_EQ(app_.CurrentScene(), nullptr);
    EXPECT_TRUE(app_.SwitchPending());

    Pass();
    EXPECT_EQ(log_.Events(), (std::vector<std::string>{"build 0", "enter 0 from -1"}));
    EXPECT_EQ(Backend().FramesPresented(), 1);
    EXPECT_EQ(fade_->Counter(), 60);
    EXPECT_EQ(manager_->Scene(0)->updates, 0) << "the swap pass does not update the new scene";

    Pass(60);
    EXPECT_EQ(fade_->Counter(), 120);
    Pass();
    EXPECT_EQ(fade_->Counter(), 0);
    EXPECT_EQ(manager_->Scene(0)->updates, 61);
    EXPECT_EQ(manager_->updates, 61 + 61) << "the game system runs in every pass, during switches too";
}

TEST_F(SteppedApplication, SwitchLeavesQueuesAndEntersInOrderBehindTheFade) {
    StartInFirstScene();
    FakeScene* first = manager_->Scene(0);
    const int updatesBefore = first->updates;
    RequestSwitch(3);
    EXPECT_NE(log_.ThreadOf("build 3"), std::this_thread::get_id()) << "scenes are built on the loader thread";

    Pass(60);
    EXPECT_TRUE(app_.SwitchPending());
    EXPECT_EQ(first->updates, updatesBefore + 1) << "the old scene is drawn but no longer updated";
    EXPECT_EQ(fade_->Counter(), 60);
    Pass();
    EXPECT_FALSE(app_.SwitchPending());
    EXPECT_EQ(app_.CurrentSceneId(), 3);

    std::vector<std::string> order;
    for (const std::string& event : log_.Events())
        if (event.rfind("delete", 0) != 0)
            order.push_back(event);
    EXPECT_EQ(order, (std::vector<std::string>{"build 0", "enter 0 from -1", "build 3", "leave 0 to 3", "enter 3 from 0"}));
    ASSERT_TRUE(WaitUntil([&] { return log_.Has("delete 0"); })) << "the old scene goes to the deleter";
    EXPECT_NE(log_.ThreadOf("delete 0"), std::this_thread::get_id());
    EXPECT_NE(log_.ThreadOf("delete 0"), log_.ThreadOf("build 3"));
}

TEST_F(SteppedApplication, SwitchDuringFadeInContinuesFromTheSameDarkness) {
    StartInFirstScene();
    RequestSwitch(3);
    Pass(61 + 39);  // covered, swapped, then fading in
    plans_[3]->next = 0;
    Pass();  // the fade reaches 100 and scene 3 asks for scene 0
    ASSERT_EQ(fade_->Counter(), 100);
    app_.WaitForSceneLoader();
    Pass();
    EXPECT_EQ(fade_->Counter(), 21);
}

TEST_F(SteppedApplication, SlowSceneLoaderHoldsTheCoveredScreen) {
    StartInFirstScene();
    plans_[3]->SetGate(false);
    plans_[0]->next = 3;
    Pass();
    plans_[0]->next = 0;
    const int updates = manager_->Scene(0)->updates;
    Pass(150);
    EXPECT_TRUE(app_.SwitchPending());
    EXPECT_EQ(fade_->Counter(), 60);
    EXPECT_EQ(manager_->Scene(0)->updates, updates);

    plans_[3]->SetGate(true);
    app_.WaitForSceneLoader();
    Pass();
    EXPECT_EQ(app_.CurrentSceneId(), 3);
    EXPECT_FALSE(app_.SwitchPending());
}

TEST_F(SteppedApplication, SceneIdWithoutASceneStaysInTheCurrentScene) {
    StartInFirstScene();
    FakeScene* first = manager_->Scene(0);
    RequestSwitch(4);
    Pass(61);
    EXPECT_FALSE(app_.SwitchPending());
    EXPECT_EQ(app_.CurrentSceneId(), 0);
    EXPECT_EQ(app_.CurrentScene(), first);
    EXPECT_FALSE(log_.Has("leave 0 to 4"));
    const int updates = first->updates;
    Pass(61);
    EXPECT_EQ(first->updates, updates + 61) << "the scene runs on while the fade clears again";
    EXPECT_EQ(fade_->Counter(), 0);
}

TEST_F(SteppedApplication, MinusOneEndsTheProgramAfterThatPassDraws) {
    StartInFirstScene();
    FakeScene* first = manager_->Scene(0);
    const int draws = first->draws;
    const int presented = Backend().FramesPresented();
    plans_[0]->next = kSceneEnd;
    Pass();
    EXPECT_FALSE(app_.IsRunning());
    EXPECT_EQ(first->draws, draws + 1);
    EXPECT_EQ(Backend().FramesPresented(), presented + 1);
    EXPECT_EQ(app_.CurrentSceneId(), 0) << "-1 is not stored as a scene id";
}

TEST_F(SteppedApplication, FrameWhoseSceneDrawFailsIsNotPresentedButOverlayAndFadeRun) {
    StartInFirstScene();
    plans_[0]->drawResult = false;
    const int presented = Backend().FramesPresented();
    const int overlayDraws = manager_->draws;
    const int fadeDraws = fade_->draws;
    Pass(3);
    EXPECT_EQ(Backend().FramesPresented(), presented);
    EXPECT_EQ(manager_->draws, overlayDraws + 3);
    EXPECT_EQ(fade_->draws, fadeDraws + 3);
}

TEST_F(SteppedApplication, FrameTheDisplayCannotTakeIsPresentedLaterAndDrawingWaitsForIt) {
    StartInFirstScene();
    FakeScene* first = manager_->Scene(0);
    const int presented = Backend().FramesPresented();
    // The scene draws, then the display is busy when the game thread presents.
    plans_[0]->holdBackendAfterDraw = true;
    Pass();
    plans_[0]->holdBackendAfterDraw = false;
    EXPECT_EQ(Backend().FramesPresented(), presented);
    EXPECT_TRUE(CRendererInstance.FramePending());

    const int draws = first->draws;
    Pass();
    EXPECT_EQ(first->draws, draws) << "nothing is drawn while a frame waits to be presented";

    // Once the display takes frames again, the waiting frame goes out (from the present thread's
    // retries or the next pass) before anything new is drawn.
    Backend().SetHolding(false);
    Pass();
    EXPECT_TRUE(WaitUntil([&] { return Backend().FramesPresented() > presented; }, 20000ms));
    EXPECT_TRUE(WaitUntil([&] { return !CRendererInstance.FramePending(); }, 20000ms));
    Pass();
    EXPECT_GT(first->draws, draws) << "drawing resumes once the frame is out";
}

// The render thread lets go of each frame's textures, so a scene that draws the same picture in
// frame after frame must bind it again in every frame it hands over.
TEST_F(SteppedApplication, EveryPresentedFrameBindsTheTexturesItDraws) {
    StartInFirstScene();
    const ManagedHandle texture = CTextureManagerInstance.CreateBlank(4, 4, platform::gfx::TextureFormat::A8R8G8B8);
    ASSERT_NE(texture, 0u);
    plans_[0]->texture = texture;
    for (int frame = 0; frame < 3; ++frame) {
        const int presented = Backend().FramesPresented();
        Pass();
        ASSERT_EQ(Backend().FramesPresented(), presented + 1);
        bool bound = false;
        for (const auto& command : Backend().LastFrame().commands)
            bound |= command.op == platform::gfx::Op::SetTexture && command.a == 0 && command.texture != nullptr;
        EXPECT_TRUE(bound) << "frame " << frame;
    }
    plans_[0]->texture = 0;
    CTextureManagerInstance.Release(texture);
}

TEST_F(SteppedApplication, GameLoopRoundsUpwardAndOwnsTheGenerator) {
    Start();
    EXPECT_TRUE(platform::IsRoundingUpward());
    // A loader building a match draws under a permit while the game loop owns the generator.
    std::thread loader([] {
        RandomDrawPermit permit;
        SeedRandom(7);
        (void)RandomU32();
    });
    loader.join();
    (void)RandomU32();
    app_.EndGameLoop();
    EXPECT_FALSE(platform::IsRoundingUpward());
    app_.BeginGameLoop();
}

TEST(ApplicationLifecycle, ShutdownAfterAFailedStartReleasesOnlyWhatStarted) {
    struct FailingManager : FakeSceneManager {
        using FakeSceneManager::FakeSceneManager;
        bool Init() override { return false; }
    };
    std::map<SceneId, std::unique_ptr<ScenePlan>> plans;
    SceneLog log;
    auto manager = std::make_unique<FailingManager>(plans, log, nullptr);
    FailingManager* raw = manager.get();
    CApplication app;
    ApplicationParams params;
    params.input = 0;
    params.sound = 0;
    params.sceneManager = std::move(manager);
    params.fade = std::make_unique<CFade>();
    EXPECT_FALSE(app.Init(std::move(params)));
    EXPECT_NE(GraphicsDevice::Device(), nullptr);
    EXPECT_EQ(raw->releases, 0);
    app.Shutdown();
    EXPECT_EQ(GraphicsDevice::Device(), nullptr);
    app.Shutdown();  // a second shut-down finds nothing to do
}

TEST(ApplicationLifecycle, FirstSceneIdWithoutASceneFailsTheStart) {
    std::map<SceneId, std::unique_ptr<ScenePlan>> plans;
    SceneLog log;
    CApplication app;
    ApplicationParams params;
    params.input = 0;
    params.sound = 0;
    params.graphics = 0;
    params.sceneManager = std::make_unique<FakeSceneManager>(plans, log, nullptr);
    EXPECT_FALSE(app.Init(std::move(params)));
    app.Shutdown();
}

// The program's threads end to end: the game thread switches scenes on the clock until a scene
// ends the program, while the main thread runs the event loop. Run under ThreadSanitizer too.
TEST(ApplicationThreads, StartSwitchAndEndWithRealThreads) {
    std::map<SceneId, std::unique_ptr<ScenePlan>> plans;
    SceneLog log;
    for (SceneId id : {0, 3})
        plans[id] = std::make_unique<ScenePlan>();
    plans[0]->next = 3;
    plans[3]->next = kSceneEnd;

    FrameClock clock(FrameClock::Mode::Manual);
    std::atomic<bool> ticking{true};
    std::thread ticker([&] {
        while (ticking) {
            clock.Tick();
            std::this_thread::sleep_for(1ms);
        }
    });

    CApplication app;
    ApplicationParams params;
    params.input = 0;
    params.sound = 0;
    params.frameClock = &clock;
    params.sceneManager = std::make_unique<FakeSceneManager>(plans, log, nullptr);
    params.fade = std::make_unique<CFade>();
    ASSERT_TRUE(app.Init(std::move(params)));
    app.Run();  // returns once scene 3 has ended the program
    app.Shutdown();
    ticking = false;
    ticker.join();

    EXPECT_EQ(log.constructed, 2);
    EXPECT_EQ(log.deleted, 2) << "the switched-out scene and the last scene are both deleted";
    EXPECT_TRUE(log.Has("enter 3 from 0"));
}

// The separate-draw mode: the present thread draws the current scene and presents it on its own,
// while the game thread only updates; the system overlay, the game thread's pass, is not drawn,
// and no frame is drawn from a scene in the middle of its update.
TEST(ApplicationThreads, SeparateDrawModeDrawsAndPresentsOnThePresentThread) {
    std::map<SceneId, std::unique_ptr<ScenePlan>> plans;
    SceneLog log;
    plans[0] = std::make_unique<ScenePlan>();
    plans[0]->next = 0;
    plans[0]->updateMicros = 2000;

    FrameClock clock(FrameClock::Mode::Manual);
    std::atomic<bool> ticking{true};
    std::thread ticker([&] {
        while (ticking) {
            clock.Tick();
            std::this_thread::sleep_for(1ms);
        }
    });

    CApplication app;
    ApplicationParams params;
    params.input = 0;
    params.sound = 0;
    params.separateDraw = 1;
    params.frameClock = &clock;
    auto manager = std::make_unique<FakeSceneManager>(plans, log, nullptr);
    FakeSceneManager* sceneManager = manager.get();
    params.sceneManager = std::move(manager);
    ASSERT_TRUE(app.Init(std::move(params)));
    std::thread ender([&] {
        const bool drawn = WaitUntil([&] {
            FakeScene* scene = sceneManager->Scene(0);
            return scene != nullptr && scene->draws >= 5 && Backend().FramesPresented() >= 5;
        });
        EXPECT_TRUE(drawn) << "the present thread draws and presents the scene";
        plans[0]->next = kSceneEnd;
    });
    app.Run();
    ender.join();
    EXPECT_EQ(sceneManager->draws, 0) << "the game thread draws nothing in this mode";
    EXPECT_GT(sceneManager->Scene(0)->updates, 0) << "the game thread still updates the scene";
    EXPECT_EQ(sceneManager->Scene(0)->drawsDuringUpdate, 0);
    app.Shutdown();
    ticking = false;
    ticker.join();
}

// Shut-down while the loader still builds the next scene: the game thread is stopped first, the
// loader is joined and its scene deleted; nothing is left running or leaked.
TEST(ApplicationThreads, ShutdownWhileASceneIsBeingBuilt) {
    std::map<SceneId, std::unique_ptr<ScenePlan>> plans;
    SceneLog log;
    for (SceneId id : {0, 3})
        plans[id] = std::make_unique<ScenePlan>();
    plans[0]->next = 3;
    plans[3]->next = 3;
    plans[3]->SetGate(false);

    FrameClock clock(FrameClock::Mode::Manual);
    CApplication app;
    ApplicationParams params;
    params.input = 0;
    params.sound = 0;
    params.frameClock = &clock;
    auto manager = std::make_unique<FakeSceneManager>(plans, log, nullptr);
    params.sceneManager = std::move(manager);
    params.fade = std::make_unique<CFade>();
    ASSERT_TRUE(app.Init(std::move(params)));
    std::atomic<bool> ticking{true};
    std::thread ticker([&] {
        while (ticking) {
            clock.Tick();
            std::this_thread::sleep_for(1ms);
        }
    });
    ASSERT_TRUE(WaitUntil([&] { return app.CurrentSceneId() == 3; })) << "scene 0 asked for scene 3";

    std::thread opener([&] {
        std::this_thread::sleep_for(20ms);
        plans[3]->SetGate(true);
    });
    app.Shutdown();
    opener.join();
    ticking = false;
    ticker.join();
    EXPECT_EQ(log.constructed, 2);
    EXPECT_EQ(log.deleted, 2);
}
