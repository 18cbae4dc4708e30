// The background manager: stage ids to classes, the cross-fade on the stage threads, the order of
// requests, the darkening and tint rules, the spell overlay, and stages without their data.
#include "battle/stage/background_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <typeinfo>

#include "battle/battle_state.h"
#include "battle/stage/background_base.h"
#include "battle/stage/bg02.h"
#include "battle/stage/bg04.h"
#include "battle/stage/bg12.h"
#include "battle/stage/bg16.h"
#include "battle/stage/bg33.h"
#include "battle/stage/bg34.h"
#include "battle/stage/bg_cloud_stages.h"
#include "battle/stage/bg_common.h"
#include "battle/weather/weather_manager.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "platform/os/clock.h"
#include "platform/os/rounding.h"
#include "support/recording_graphics.h"
#include "tests/battle/stage/stage_test_support.h"

namespace {

using platform::gfx::Op;

// Runs one battle frame's stage work as the game thread does: update, then the three passes in
// a scene (skipped while another thread holds the device, as the game skips it).
void Frame(CBackgroundManager& manager) {
    manager.Update();
    if (!CRendererInstance.BeginScene())
        return;
    manager.DrawBack();
    manager.DrawMiddle();
    manager.DrawFront();
    CRendererInstance.EndScene();
    CRendererInstance.SetFramePending(true);
    CRendererInstance.Present();
}

// Steps frames until the condition holds; false after a few seconds.
template <typename Condition>
bool FramesUntil(CBackgroundManager& manager, Condition condition) {
    const uint64_t deadline = platform::MonotonicMs() + 20000;
    while (!condition()) {
        if (platform::MonotonicMs() > deadline)
            return false;
        Frame(manager);
        platform::SleepMs(1);
    }
    return true;
}

bool WaitIdle(const CBackgroundManager& manager) {
    const uint64_t deadline = platform::MonotonicMs() + 20000;
    while (manager.IsBusy()) {
        if (platform::MonotonicMs() > deadline)
            return false;
        platform::SleepMs(1);
    }
    return true;
}

// A real stage class that notes the threads it was built and deleted on.
struct ThreadLog {
    std::mutex mutex;
    std::vector<std::pair<int32_t, std::thread::id>> built;
    std::vector<std::pair<int32_t, std::thread::id>> deleted;
};
template <typename Stage>
class Observed : public Stage {
public:
    template <typename... Args>
    Observed(ThreadLog& log, int32_t id, Args... args) : Stage(args...), log_(log), id_(id) {
        std::lock_guard lock(log_.mutex);
        log_.built.emplace_back(id_, std::this_thread::get_id());
    }
    ~Observed() override {
        std::lock_guard lock(log_.mutex);
        log_.deleted.emplace_back(id_, std::this_thread::get_id());
    }

private:
    ThreadLog& log_;
    int32_t id_;
};

// A stage without pictures that remembers its id; its build can be held at a gate.
class TaggedStage : public BackgroundBase {
public:
    explicit TaggedStage(int32_t id) : stageId(id) {}
    void Update() override {}
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override {}
    void SetupShadow(CEffectSprite& sprite) override { sprite.SetColor(0x12345678u + static_cast<uint32_t>(stageId)); }
    int32_t stageId;
};

class Gate {
public:
    void Hold() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        condition_.notify_all();
    }
    void Pass() {
        std::unique_lock lock(mutex_);
        condition_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable condition_;
    bool open_ = true;
};

std::vector<int32_t> LiveIds(CBackgroundManager& manager) {
    std::vector<int32_t> ids;
    for (BackgroundBase* background : manager.LiveBackgrounds())
        ids.push_back(static_cast<TaggedStage*>(background)->stageId);
    return ids;
}

class BackgroundManagerTest : public ::testing::Test {
protected:
    platform::ScopedRoundingUpward rounding;
    test_support::RecordingGraphics graphics;
};

using StagesWithoutData = stage_test::StagesWithoutPictures;

}  // namespace

TEST_F(StagesWithoutData, EveryStageIdHasItsClassAndUnknownIdsShowStageZero) {
    const struct {
        int32_t stageId;
        const std::type_info& type;
    } cases[] = {
        {0, typeid(BGCommon)},  {1, typeid(BGCommon)},  {2, typeid(BG02)},       {3, typeid(BGCommon)},
        {4, typeid(BG04)},      {5, typeid(BGCommon)},  {6, typeid(BGCommon)},   {7, typeid(BGCommon)},
        {10, typeid(BGCommon)}, {12, typeid(BG12)},     {16, typeid(BG16)},      {18, typeid(BGCommon)},
        {20, typeid(BGCommon)}, {30, typeid(BGCommon)}, {33, typeid(BG33)},      {34, typeid(BG34)},
        {35, typeid(BGCommon)}, {36, typeid(BG36)},     {37, typeid(BG37)},      {38, typeid(BG38)},
        {40, typeid(BGCommon)}, {-1, typeid(BGCommon)}, {300, typeid(BGCommon)},
    };
    for (const auto& c : cases) {
        const auto background = CBackgroundManager::MakeStageBackground(c.stageId);
        ASSERT_NE(background, nullptr) << c.stageId;
        const BackgroundBase& made = *background;
        EXPECT_EQ(typeid(made), c.type) << c.stageId;
    }
    // Ids of no stage show stage 0's picture.
    PackageRegistry::Instance().Clear();
    MountPictures({{"data/background/BG00/0000_00.bmp", stage_test::Solid(256, 256, ~0u)}});
    for (const int32_t id : {7, 20, 40, -3}) {
        const auto background = CBackgroundManager::MakeStageBackground(id);
        EXPECT_NE(background->tileTextures.at(0), 0u) << id;
    }
}

TEST_F(StagesWithoutData, AStageWithoutItsPicturesStillRunsAndDraws) {
    CBackgroundManager manager;
    manager.Reset();
    // Every class, built at once, then shown over the one before: nothing to load, nothing drawn
    // but the sky colours of the open-sky stages.
    for (const int32_t id : {0, 2, 4, 12, 16, 33, 34, 36, 37, 38}) {
        manager.RequestStage(id, 0, false);
        for (int frame = 0; frame < 3; ++frame)
            Frame(manager);
        CEffectSprite shadow;
        manager.SetupShadow(shadow);
    }
    EXPECT_TRUE(graphics.Draws<SpriteVertex>().empty()) << "a sprite was drawn without its picture";
}

TEST_F(StagesWithoutData, RequestsRecordTheStageAndANegativeLengthReplacesAtOnce) {
    CBackgroundManager manager([](int32_t id) { return std::make_unique<TaggedStage>(id); });
    manager.Reset();
    manager.RequestStage(5, 30, true);  // nothing live: built at once and shown
    EXPECT_EQ(LiveIds(manager), std::vector<int32_t>{5});
    EXPECT_EQ(manager.LiveBackgrounds()[0]->fadeMode, Shown);
    manager.RequestStage(0x10C, -5, false);
    EXPECT_EQ(BattleStateInstance.stageId, 0x0C) << "the low 8 bits";
    const auto live = manager.LiveBackgrounds();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[1]->fadeMode, Shown) << "a negative length is no fade at all";
    EXPECT_EQ(live[1]->fadeAlpha, 1.0f);
    EXPECT_EQ(live[0]->fadeMode, FadingOut);
    EXPECT_EQ(live[0]->fadeStep, -0.01f);
    manager.RequestStage(6, 0, true);  // no fade: at once on this thread, shown on top
    EXPECT_EQ(LiveIds(manager), (std::vector<int32_t>{5, 0x10C, 6}));
    EXPECT_EQ(manager.LiveBackgrounds()[2]->fadeMode, Shown);
    // The newest shapes the shadows.
    CEffectSprite shadow;
    manager.SetupShadow(shadow);
    EXPECT_EQ(shadow.vertices[0].color, 0x12345678u + 6);
    // Reset retires every live stage; pending requests stay.
    manager.Reset();
    EXPECT_TRUE(manager.LiveBackgrounds().empty());
    CEffectSprite untouched;
    manager.SetupShadow(untouched);
    EXPECT_EQ(untouched.vertices[0].color, 0u);
    EXPECT_TRUE(WaitIdle(manager));
}

TEST_F(BackgroundManagerTest, ALaterRequestWinsOverOneStillLoading) {
    Gate gate;
    std::atomic<int32_t> built{0};
    CBackgroundManager manager([&](int32_t id) {
        if (id >= 5 && id <= 7)  // the requests that go through the loader
            gate.Pass();
        ++built;
        return std::make_unique<TaggedStage>(id);
    });
    manager.Reset();
    manager.RequestStage(0, 60, true);

    // Two requests while the first still loads: both are built in order; the first is an old
    // stage as soon as the second arrives.
    gate.Hold();
    manager.RequestStage(5, 60, true);
    manager.RequestStage(6, 60, true);
    EXPECT_EQ(LiveIds(manager), std::vector<int32_t>{0});
    gate.Open();
    ASSERT_TRUE(WaitIdle(manager));
    EXPECT_EQ(LiveIds(manager), (std::vector<int32_t>{0, 5, 6}));
    auto live = manager.LiveBackgrounds();
    EXPECT_EQ(live[0]->fadeMode, FadingOut);
    EXPECT_EQ(live[1]->fadeMode, FadingOut);
    EXPECT_EQ(live[2]->fadeMode, FadingIn);

    // A stage asked for at once while an earlier one still loads stays: the earlier one, built
    // later, must not cover it.
    gate.Hold();
    manager.RequestStage(7, 60, true);
    manager.RequestStage(8, 0, true);
    EXPECT_EQ(BattleStateInstance.stageId, 8);
    EXPECT_EQ(LiveIds(manager).back(), 8);
    gate.Open();
    ASSERT_TRUE(WaitIdle(manager));
    EXPECT_EQ(built.load(), 5);
    const auto ids = LiveIds(manager);
    EXPECT_EQ(ids.back(), 8);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 7), 0) << "the stale stage went to the deleter";
}

// The cross-fade on the stage threads, with real stage classes and the data set: the old stage
// keeps being updated and drawn on this thread while the new one loads on the loader thread, and
// the faded one is deleted on the deleter thread.
TEST_F(BackgroundManagerTest, ANewStageFadesInOverTheOldOneOnTheStageThreads) {
    BattleHarness harness;  // mounts the data set
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    stage_test::CameraAtRest();
    ThreadLog log;
    CBackgroundManager manager([&](int32_t id) -> std::unique_ptr<BackgroundBase> {
        if (id == 12)
            return std::make_unique<Observed<BG12>>(log, id);
        return std::make_unique<Observed<BGCommon>>(log, id, id, 0, 0);
    });
    manager.Reset();
    manager.RequestStage(0, 0, true);
    ASSERT_EQ(manager.LiveBackgrounds().size(), 1u);
    BackgroundBase* old = manager.LiveBackgrounds()[0];
    EXPECT_EQ(old->fadeMode, Shown);
    ASSERT_NE(old->tileTextures.at(0), 0u) << "stage 0's pictures come from the data set";

    manager.RequestStage(12, 60, true);
    EXPECT_EQ(BattleStateInstance.stageId, 12) << "recorded at once";
    ASSERT_TRUE(FramesUntil(manager, [&] { return manager.LiveBackgrounds().size() == 2; }));
    BackgroundBase* fresh = manager.LiveBackgrounds()[1];
    EXPECT_NE(dynamic_cast<BG12*>(fresh), nullptr);
    EXPECT_EQ(fresh->fadeMode, FadingIn);
    EXPECT_EQ(fresh->fadeAlpha, 0.0f);
    EXPECT_EQ(old->fadeMode, FadingOut);
    {
        std::lock_guard lock(log.mutex);
        ASSERT_EQ(log.built.size(), 2u);
        EXPECT_EQ(log.built[0].second, std::this_thread::get_id()) << "the first stage is built at once";
        EXPECT_NE(log.built[1].second, std::this_thread::get_id()) << "a later one on the loader thread";
    }
    const float oldAlpha = old->fadeAlpha;
    Frame(manager);
    EXPECT_NEAR(fresh->fadeAlpha, 1.0f / 60.0f, 1e-6);
    EXPECT_NEAR(old->fadeAlpha, oldAlpha - 0.01f, 1e-6);
    for (int frame = 1; frame < 60; ++frame)
        Frame(manager);
    EXPECT_EQ(fresh->fadeMode, Shown) << "in by 1/60 a frame";
    EXPECT_EQ(fresh->fadeAlpha, 1.0f);
    // The old stage fades out over about 100 frames (a hundred float hundredths leave a trace) and
    // then leaves for the deleter; the new one alone is never retired.
    for (int frame = 60; frame < 99; ++frame)
        Frame(manager);
    EXPECT_EQ(manager.LiveBackgrounds().size(), 2u);
    for (int frame = 99; frame < 102; ++frame)
        Frame(manager);
    ASSERT_EQ(manager.LiveBackgrounds().size(), 1u);
    EXPECT_EQ(manager.LiveBackgrounds()[0], fresh);
    ASSERT_TRUE(WaitIdle(manager));
    {
        std::lock_guard lock(log.mutex);
        ASSERT_EQ(log.deleted.size(), 1u);
        EXPECT_EQ(log.deleted[0].first, 0);
        EXPECT_NE(log.deleted[0].second, std::this_thread::get_id()) << "deleted on the deleter thread";
        EXPECT_NE(log.deleted[0].second, log.built[1].second) << "not on the loader thread";
    }
    fresh->SetFade(FadingOut, -0.5f);
    for (int frame = 0; frame < 5; ++frame)
        Frame(manager);
    EXPECT_EQ(manager.LiveBackgrounds().size(), 1u) << "a lone stage stays, even faded out";
    EXPECT_EQ(manager.LiveBackgrounds()[0]->fadeMode, Hidden);
}

TEST_F(BackgroundManagerTest, TheOverlayDarkensBySpellRequestsAndRecovers) {
    CBackgroundManager manager([](int32_t id) { return std::make_unique<TaggedStage>(id); });
    manager.Reset();
    const ManagedHandle picture = CTextureManagerInstance.CreateBlank(128, 64, platform::gfx::TextureFormat::A8R8G8B8);
    manager.overlayTexture[0] = picture;
    auto overlayAlpha = [&]() -> int32_t {
        graphics.Forget();
        manager.DrawSpellOverlay();
        const auto draws = graphics.Draws<OverlayVertex>();
        return draws.empty() ? -1 : static_cast<int32_t>(draws.back()[0].colour >> 24);
    };
    EXPECT_EQ(overlayAlpha(), -1) << "nothing at darkness 255";
    std::vector<int32_t> falling;
    for (int frame = 0; frame < 21; ++frame) {
        manager.darkenRequest = -10;
        manager.Update();
        falling.push_back(manager.darkness);
        EXPECT_EQ(overlayAlpha(), ((255 - manager.darkness) * 3) >> 2);
    }
    EXPECT_EQ(falling.front(), 245);
    EXPECT_EQ(falling[18], 65);
    EXPECT_EQ(falling[19], 60);
    EXPECT_EQ(falling[20], 60) << "never below 60";
    EXPECT_EQ(overlayAlpha(), 146);
    std::vector<int32_t> rising;
    for (int frame = 0; frame < 21; ++frame) {
        manager.Update();
        rising.push_back(manager.darkness);
    }
    // 70, 80, ... 240, 250, then straight to 255.
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(rising[i], 70 + 10 * i) << i;
    EXPECT_EQ(rising[19], 255);
    EXPECT_EQ(rising[20], 255);
    CTextureManagerInstance.Release(picture);
}

TEST(StageTint, EachChannelMovesTowardItsTargetByAHundredth) {
    const struct {
        float value;
        float target;
        float expected;
    } cases[] = {
        {0.0f, 0.05f, 0.01f},    {0.045f, 0.05f, 0.05f}, {0.05f, 0.05f, 0.05f}, {0.1f, -0.5f, 0.09f},
        {-0.495f, -0.5f, -0.5f}, {-0.3f, 0.0f, -0.29f},  {0.005f, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CBackgroundManager::StepTint(c.value, c.target), c.expected, 1e-6)
            << c.value << " toward " << c.target;
    for (const auto& c : cases) {
        if (c.expected == c.target) {
            EXPECT_EQ(CBackgroundManager::StepTint(c.value, c.target), c.target) << "reaches the target exactly";
        }
    }
}

TEST_F(BackgroundManagerTest, StagesTakeTheWeathersTintAndTheScrollEveryFrame) {
    CBackgroundManager manager([](int32_t id) { return std::make_unique<TaggedStage>(id); });
    manager.Reset();
    manager.RequestStage(4, 0, false);
    CWeatherManager weather;  // not loaded: no sky, no pieces
    // Weather 9 on a sheltered stage leaves the target as it was: the test sets it.
    weather.weather = 9;
    weather.tintRed = 0.3f;
    weather.tintBlue = -0.3f;
    weather.tintIntensity = 0.5f;
    manager.scrollX = 12.0f;
    manager.scrollY = -7.0f;
    for (int frame = 0; frame < 3; ++frame)
        manager.Update();
    BackgroundBase& stage = *manager.LiveBackgrounds().at(0);
    EXPECT_NEAR(stage.tintR, 0.03f, 1e-6);
    EXPECT_EQ(stage.tintG, 0.0f);
    EXPECT_NEAR(stage.tintB, -0.03f, 1e-6);
    EXPECT_EQ(stage.scrollX, 12.0f);
    EXPECT_EQ(stage.scrollY, -7.0f);
    for (int frame = 3; frame < 20; ++frame)
        manager.Update();
    EXPECT_EQ(stage.tintR, 0.15f) << "the target times the intensity, reached exactly";
    EXPECT_EQ(stage.tintB, -0.15f);
    // While the overlay darkens the driver is told no weather: its target goes to 0.
    manager.darkenRequest = -10;
    manager.Update();
    EXPECT_EQ(weather.tintRed, 0.0f);
    EXPECT_NEAR(stage.tintR, 0.14f, 1e-6);
}

TEST_F(BackgroundManagerTest, TheOverlayBlendsBothSidesMirroringTheSecond) {
    CBackgroundManager manager([](int32_t id) { return std::make_unique<TaggedStage>(id); });
    manager.Reset();
    manager.darkness = 100;
    const ManagedHandle side1 = CTextureManagerInstance.CreateBlank(320, 240, platform::gfx::TextureFormat::A8R8G8B8);

    // Both sides missing: nothing to show.
    graphics.Forget();
    manager.DrawSpellOverlay();
    EXPECT_TRUE(graphics.Draws<OverlayVertex>().empty());

    // Only side 1's picture: both stages show it, stage 1 mirrored.
    manager.overlayTexture[1] = side1;
    graphics.Forget();
    manager.DrawSpellOverlay();
    const auto draws = graphics.Draws<OverlayVertex>();
    ASSERT_EQ(draws.size(), 1u);
    const auto& quad = draws[0];
    const float expected[4][6] = {
        // x, y, tu0, tv0, tu1, tv1 (side 0 scrolled by 0, side 1 by 0.3; 640 / 320 and 480 / 240)
        {-0.5f, -0.5f, 0.0f, 0.0f, 2.3f, 0.3f},
        {639.5f, -0.5f, 2.0f, 0.0f, 0.3f, 0.3f},
        {-0.5f, 479.5f, 0.0f, 2.0f, 2.3f, 2.3f},
        {639.5f, 479.5f, 2.0f, 2.0f, 0.3f, 2.3f},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(quad[i].x, expected[i][0]) << i;
        EXPECT_EQ(quad[i].y, expected[i][1]) << i;
        EXPECT_NEAR(quad[i].tu0, expected[i][2], 1e-6) << i;
        EXPECT_NEAR(quad[i].tv0, expected[i][3], 1e-6) << i;
        EXPECT_NEAR(quad[i].tu1, expected[i][4], 1e-6) << i;
        EXPECT_NEAR(quad[i].tv1, expected[i][5], 1e-6) << i;
        EXPECT_EQ(quad[i].colour, 0x74FFFFFFu) << "alpha (255 - 100) * 3 / 4 = 116";
    }
    int passes = 0;
    for (const auto& command : graphics.Commands()) {
        if (command.op == Op::BeginEffectPass) {
            ++passes;
            EXPECT_EQ(command.a, static_cast<uint32_t>(platform::gfx::EffectProgram::StageOverlay));
        }
        if (command.op == Op::Draw) {
            EXPECT_EQ(command.c, static_cast<uint32_t>(platform::gfx::kFvfSprite2));
        }
    }
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(CTextureManagerInstance.BoundHandle(0), side1);
    EXPECT_EQ(CTextureManagerInstance.BoundHandle(1), side1);
    // The pictures drift by 0.005 a frame.
    manager.Update();
    EXPECT_NEAR(manager.overlayU[0], 0.005f, 1e-7);
    EXPECT_NEAR(manager.overlayV[1], 0.305f, 1e-7);
    manager.overlayTexture[1] = 0;
    CTextureManagerInstance.Release(side1);
}
