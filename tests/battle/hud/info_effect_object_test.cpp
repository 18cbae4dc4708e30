// HUD effects on the data kit's info pattern: the round call that starts a round, the notices
// whose lifetimes follow their fades and the weather shown, the slide-out, and ids the pattern
// lacks.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/hud/info_manager_base.h"
#include "engine/util/math.h"
#include "game/game_mode.h"
#include "game/id_maps.h"
#include "hud_fixture.h"
#include "platform/os/rounding.h"
#include "support/battle_harness.h"

namespace {

// Effects are spawned straight into a loaded HUD and stepped with Frame, and the tests look at
// which effects are live, where they stand and what they signal. The HUD reads the weather and the
// battle manager through globals, so the fixture sets these before each test, and a test changes
// the weather there to drive the notices.
class HudEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        hud.Load();
        CBattleManagerBaseInstance = &manager;
        // The battle state is global and outlives a test, so weather set by an earlier one would
        // otherwise decide which notices stay here.
        BattleStateInstance.weather = kWeatherNone;
        BattleStateInstance.forecastWeather = kWeatherNone;
        BattleStateInstance.shownWeather = kWeatherNone;
    }
    void TearDown() override {
        // The global points at a member of this fixture and must not outlive it.
        CBattleManagerBaseInstance = nullptr;
        hud.Unload();
    }

    // One battle frame of the HUD as the battle manager runs it.
    void Frame() {
        // Cleared before the update, so a value found afterwards was raised in this very frame and
        // signals can be counted frame by frame.
        manager.fightSignal = 0;
        hud.Update();
    }
    // Looks the handle up among the live effects and never follows a pointer the caller kept, so
    // it can be asked after the effect has ended.
    bool IsLive(ManagedHandle handle) const {
        for (const InfoEffectObject* object : hud.infoEffects.LiveObjects())
            if (object->handle == handle)
                return true;
        return false;
    }
    int CountLive(int16_t id) const {
        int count = 0;
        for (const InfoEffectObject* object : hud.infoEffects.LiveObjects())
            count += object->action == id;
        return count;
    }
    // Gives the number of the first frame after which the effect is no longer live, counted from
    // 1, or limit + 1 if it outlasts the limit. The handle is copied first, because the effect may
    // be gone after any Frame.
    int FramesUntilGone(const InfoEffectObject* effect, int limit) {
        const ManagedHandle handle = effect->handle;
        for (int frames = 1; frames <= limit; ++frames) {
            Frame();
            if (!IsLive(handle))
                return frames;
        }
        return limit + 1;
    }

    BattleHarness harness;  // the data set and a recording graphics device
    platform::ScopedRoundingUpward rounding;
    hud_test::StubBattleManager manager;
    CInfoManagerBase hud;
};

}  // namespace

TEST_F(HudEffectTest, RoundCallLeavesTheFightCallWhichRaisesTheSignalInThe121stFrame) {
    for (int16_t call = 10; call <= 13; ++call) {
        hud.Reset();
        InfoEffectObject* roundCall = hud.SpawnEffectAtCentre(call);
        ASSERT_NE(roundCall, nullptr);
        EXPECT_EQ(roundCall->scaleX, 2.0f);
        const ManagedHandle handle = roundCall->handle;
        int signalFrame = 0;
        int signals = 0;
        int roundCallFrames = 0;
        // Runs well past the signal, so that a second one would be counted and the fight call has
        // time to fade out.
        for (int frame = 1; frame <= 200; ++frame) {
            Frame();
            if (IsLive(handle)) {
                roundCallFrames = frame;
                if (frame == 15) {
                    // The scale starts at 2, which is cos 0 + 1, and is down to about 1.10 here.
                    // The effect is read only after IsLive has found it. The comparison is exact,
                    // so both sides need the fixture's rounding.
                    EXPECT_EQ(roundCall->scaleX, CosDeg(84.0f) + 1.0f) << "round call " << call;
                }
            }
            if (manager.fightSignal != 0) {
                signalFrame = frame;
                ++signals;
            }
        }
        EXPECT_EQ(roundCallFrames, 90) << "round call " << call << " ends in its 91st update";
        EXPECT_EQ(signalFrame, 121) << "round call " << call;
        EXPECT_EQ(signals, 1) << "round call " << call;
        EXPECT_EQ(CountLive(15), 0) << "the fight call has faded out";
    }
}

TEST_F(HudEffectTest, NoticeLifetimesFollowTheirFadesAndCounts) {
    struct Case {
        int16_t id;
        int frames;  // the frame in which the effect ends; 0: it never ends by itself
        const char* why;
    };
    // The fades explain the counts. 255 is 17 steps of 15, so a fade from elapsed 30 ends in frame
    // 30 + 17 + 1 = 48, and the starts at 60 and 120 give 78 and 138. For the title, 255 is 51
    // steps of 5, and 151 + 51 = 202.
    const Case cases[] = {
        {1, 12, "an orb mark plays its animation once"},
        {15, 48, "fades by 15 from elapsed 30 until alpha is below 15"},
        {16, 78, "as the fight call, from elapsed 60"},
        {17, 138, "as the fight call, from elapsed 120"},
        {20, 91, "ends at elapsed 90"},
        {21, 18, "fades below 15"},
        {901, 202, "slides in, holds, fades by 5 from frame timer 151"},
        {30, 0, "pulses for ever"},
        {133, 0, "a label stays while its weather is shown"},
    };
    // Label 133 belongs to weather 3 and would leave if another weather were shown.
    BattleStateInstance.shownWeather = 3;
    for (const Case& c : cases) {
        hud.Reset();
        InfoEffectObject* effect = hud.SpawnEffect(c.id, 2000.0f, 390.0f, 1, 0);
        ASSERT_NE(effect, nullptr) << c.id;
        // The title sets its own x, whatever it was spawned at, which shows after one frame. That
        // frame is spent before the counting starts, hence the + 1.
        if (c.id == 901) {
            Frame();
            EXPECT_EQ(effect->x, 1120.0f) << "the title starts 480 right of its place";
            EXPECT_EQ(FramesUntilGone(effect, 300) + 1, c.frames) << c.why;
            continue;
        }
        const int limit = 300;
        EXPECT_EQ(FramesUntilGone(effect, limit), c.frames == 0 ? limit + 1 : c.frames) << c.id << ": " << c.why;
    }
}

TEST_F(HudEffectTest, WeatherNoticesLeaveWhenTheShownWeatherChanges) {
    BattleStateInstance.weather = 3;
    BattleStateInstance.shownWeather = 3;
    BattleStateInstance.forecastWeather = 3;
    // Only 130 and 134 are spawned here. The label 133, the announcement 135 and the pulse 131
    // come from the notice itself.
    hud.SpawnEffect(130, 320.0f, 42.0f, 1, 1);
    hud.SpawnEffect(134, 320.0f, 32.0f, 1, 1);
    for (int frame = 0; frame < 40; ++frame)
        Frame();
    for (int16_t id : {130, 133, 134, 135})
        EXPECT_EQ(CountLive(id), 1) << "notice " << id << " holds while weather 3 is shown and forecast";
    EXPECT_EQ(CountLive(131), 1) << "the notice's pulse";

    // Weather 5 is shown and a new forecast is made.
    BattleStateInstance.weather = 5;
    // Shown weather and forecast both change, so the notices tied to either one have to go.
    BattleStateInstance.shownWeather = 5;
    BattleStateInstance.forecastWeather = 7;
    hud.SpawnEffect(150, 320.0f, 42.0f, 1, 1);
    // The notice notices the change in the next frame and then fades by 10 (255 = 25 x 10 + 5).
    for (int frame = 0; frame < 27; ++frame)
        Frame();
    for (int16_t id : {130, 133, 134, 135})
        EXPECT_EQ(CountLive(id), 0) << "notice " << id << " has left";
    for (int16_t id : {150, 153, 155})
        EXPECT_EQ(CountLive(id), 1) << "notice " << id << " took its place";
}

TEST_F(HudEffectTest, TheLargeAnnouncementComesWithTheWeatherInEffect) {
    struct Case {
        int32_t shown;
        int32_t inEffect;
        int32_t mode;
        bool announced;
    };
    // The announcement needs a weather in effect, though not the same one: 19 is announced over
    // weather 4, but not in story mode. 20 gets none even when it is in effect itself.
    const Case cases[] = {
        {3, 3, kModeVersusPlayers, true},  {3, kWeatherNone, kModeVersusPlayers, false},
        {19, 4, kModeVersusPlayers, true}, {19, 4, kModeStory, false},
        {0, 0, kModeArcade, true},         {10, kWeatherNone, kModeArcade, false},
        {16, 16, kModeStory, true},        {20, 20, kModeVersusPlayers, false},
    };
    const int32_t previousMode = GetGameMode();
    for (const Case& c : cases) {
        // Weathers 3 and 19 come twice, and without the reset the label of the first round would
        // be counted again in the second.
        hud.Reset();
        SetGameModeForTesting(c.mode);
        BattleStateInstance.shownWeather = c.shown;
        BattleStateInstance.weather = c.inEffect;
        const int32_t base = GetWeatherInfoEffect(c.shown);
        hud.SpawnEffect(base, 320.0f, 42.0f, 1, 1);
        Frame();
        EXPECT_EQ(CountLive(static_cast<int16_t>(base + 5)), c.announced ? 1 : 0)
            << "weather " << c.shown << " shown, " << c.inEffect << " in effect, mode " << c.mode;
        EXPECT_EQ(CountLive(static_cast<int16_t>(base + 3)), 1) << "the label comes with every notice";
    }
    // The mode is global, so later tests need it back. The checks in the loop are EXPECTs, which
    // carry on after a failure, so this is still reached.
    SetGameModeForTesting(previousMode);
}

TEST_F(HudEffectTest, SlideOutMovesEachPieceWithItsBar) {
    struct Case {
        int16_t id;
        float shift;  // screen pixels downward at slide counter 30
    };
    const Case cases[] = {{1, 200.0f}, {133, -200.0f}, {10, 0.0f}, {901, 0.0f}};
    for (const Case& c : cases) {
        InfoEffectObject* effect = hud.SpawnEffect(c.id, 320.0f, 240.0f, 1, 1);
        ASSERT_NE(effect, nullptr);
        hud.slideCounter = 0;
        // The transform is built twice without a frame between, so the slide counter alone
        // accounts for the difference. The first corner is copied out because the second build
        // overwrites it.
        effect->BuildTransform();
        const float shownY = effect->sprite.WorkingCorner(0).y;
        const float shownX = effect->sprite.WorkingCorner(0).x;
        hud.slideCounter = 30;
        effect->BuildTransform();
        EXPECT_NEAR(effect->sprite.WorkingCorner(0).y - shownY, c.shift, 0.01f) << "effect " << c.id;
        EXPECT_EQ(effect->sprite.WorkingCorner(0).x, shownX) << "effect " << c.id;
    }
}

TEST_F(HudEffectTest, IdsThePatternLacksGiveNoEffectAndAreReportedOnce) {
    EXPECT_TRUE(hud.HasRoundStartEffects());

    // A HUD whose pattern could not be read.
    CInfoManagerBase empty;
    // Never loaded, so it has no pattern to find the round calls in.
    EXPECT_FALSE(empty.HasRoundStartEffects());
    testing::internal::CaptureStderr();
    EXPECT_EQ(empty.SpawnEffectAtCentre(10), nullptr);
    EXPECT_EQ(empty.SpawnEffectAtCentre(10), nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    size_t reports = 0;
    // Both spawns ask for the same id, so two matches would mean the report was repeated. The
    // search resumes one past each match to avoid finding it again.
    for (size_t at = log.find("action 10:"); at != std::string::npos; at = log.find("action 10:", at + 1))
        ++reports;
    EXPECT_EQ(reports, 1u);
    empty.Update();
    EXPECT_TRUE(empty.infoEffects.LiveObjects().empty());
    // The HUD constructed last is the current instance, even without a pattern.
    EXPECT_EQ(CInfoManagerBaseInstance, &empty);
}
