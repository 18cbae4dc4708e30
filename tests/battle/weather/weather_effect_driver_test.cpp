// The weather-effect driver: its frame count, its schedules per weather and stage, and the order
// of its random draws (the pieces' set-up draws included).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/util/math.h"
#include "weather_test_support.h"

using namespace weather_test;

namespace {

// Adds whole-frame stepping and id lists to the shared fixture. Tests that call
// SpawnWeatherEffects directly skip the manager's update, so the pieces still hold their set-up
// values when they are checked; tests that use Frame let the pieces live on between frames.
class WeatherDriver : public WeatherFixture {
protected:
    // One battle frame as the background manager runs it: the driver, then the manager's update.
    void Frame(uint32_t weather) {
        SpawnWeatherEffects(weather);
        manager.Update();
    }
    void SetTint(float value) {
        manager.tintRed = value;
        manager.tintGreen = value;
        manager.tintBlue = value;
    }
    // The ids come in the order Pieces() lists them, and the tests rely on that being the order of
    // creation.
    std::vector<int32_t> PieceIds() const {
        std::vector<int32_t> ids;
        for (const WeatherEffectObject* piece : Pieces())
            ids.push_back(piece->action);
        return ids;
    }
};

TEST_F(WeatherDriver, RainOnAnOpenStageDropsInFrontAndBehindEveryFourFramesWithItsDrawsInOrder) {
    // Running with no weather first makes the next call a change of weather, so the rain starts at
    // its frame 0. Seeding comes after this call so that both generators start level with the
    // first rain frame.
    SpawnWeatherEffects(kWeatherNone);
    SeedRandom(4242);
    ReferenceGenerator reference(4242);
    for (int frame = 0; frame < 8; ++frame)
        SpawnWeatherEffects(4);

    // The sound is asked for once in eight frames, not once per frame or per drop.
    EXPECT_EQ(sounds, std::vector<int32_t>{105});
    EXPECT_EQ(manager.tintRed, -0.1f);
    EXPECT_EQ(manager.tintBlue, -0.1f);
    const std::vector<WeatherEffectObject*> drops = Pieces();
    ASSERT_EQ(drops.size(), 4u);
    // Id 41 comes when the frame is a multiple of 4 and id 42 two frames later, so eight frames
    // give two of each. Layer 1 goes with 41 and layer -1 with 42.
    const struct {
        int32_t id;
        int32_t layer;
    } expected[] = {{41, 1}, {42, -1}, {41, 1}, {42, -1}};  // frames 0, 2, 4 and 6
    for (size_t i = 0; i < drops.size(); ++i) {
        SCOPED_TRACE(i);
        // The driver draws the height first, then x; the drop's set-up then draws its angle.
        const int32_t fall = reference.Int(280);
        const int32_t across = reference.Int(1280);
        const int32_t tilt = reference.Int(25);
        EXPECT_EQ(drops[i]->action, expected[i].id);
        EXPECT_EQ(drops[i]->layer, expected[i].layer);
        EXPECT_EQ(drops[i]->x, static_cast<float>(across - 480));
        EXPECT_EQ(drops[i]->y, static_cast<float>(1560 - fall));
        // Both drops fall at 80 - dice 25; the low one is only slower.
        const float angle = static_cast<float>(80 - tilt);
        EXPECT_EQ(drops[i]->rotationZ, angle);
        EXPECT_EQ(drops[i]->vx, CosDeg(angle) * (expected[i].id == 41 ? 60.0f : 50.0f));
    }
    // Comparing the next raw value shows that both generators have advanced equally far; one draw
    // too many or too few would put them out of step.
    EXPECT_EQ(RandomU32(), reference.Next()) << "no draw beyond those of the schedule";
    EXPECT_EQ(WeatherEffectDriver::frameCount, 7u);
}

TEST_F(WeatherDriver, SnowAndFireflyFramesDrawEachValueInTheScheduledOrder) {
    SeedRandom(99);
    ReferenceGenerator reference(99);
    // Frame 0 is a multiple of both 6 and 90, so a single call shows both kinds of flake. The back
    // layer takes no draws, so the reference starts with the first flake.
    SpawnWeatherEffects(7);  // frame 0: the back layer, a flake (every 6) and a large flake (every 90)
    ASSERT_EQ(PieceIds(), (std::vector<int32_t>{151, 71, 72}));
    const std::vector<WeatherEffectObject*> pieces = Pieces();
    EXPECT_EQ(pieces[0]->layer, -2);

    const int32_t side = reference.Int(100);
    const int32_t height = reference.Int(640);
    const int32_t across = reference.Int(1280);
    const int32_t sway = reference.Int(40);
    const int32_t fall = reference.Int(150);
    const int32_t size = reference.Int(75);
    // The split is strict: a side of 51 gives -1, while 50 still gives 1. In the lines below, a
    // sway of 10 gives vx -1, a fall of 50 gives vy -2.5 and a size of 25 gives scaleY 0.5.
    EXPECT_EQ(pieces[1]->direction, side > 50 ? -1 : 1);
    EXPECT_EQ(pieces[1]->x, static_cast<float>(across));
    EXPECT_EQ(pieces[1]->y, static_cast<float>(height + 480));
    EXPECT_EQ(pieces[1]->vx, static_cast<float>(sway) * 0.1f - 2.0f);
    EXPECT_EQ(pieces[1]->vy, -2.0f - static_cast<float>(fall) * 0.01f);
    EXPECT_EQ(pieces[1]->scaleY, static_cast<float>(size) * 0.01f + 0.25f);

    // The large flake has no side draw; its sequence begins with the height. A bigFall of 100
    // gives vy -4 and a bigSize of 50 gives scaleX 1.
    const int32_t bigHeight = reference.Int(640);
    const int32_t bigAcross = reference.Int(1280);
    // This value is not compared, but it has to be taken to keep the later draws aligned.
    reference.Int(40);
    const int32_t bigFall = reference.Int(200);
    const int32_t bigSize = reference.Int(100);
    EXPECT_EQ(pieces[2]->x, static_cast<float>(bigAcross));
    EXPECT_EQ(pieces[2]->y, static_cast<float>(bigHeight + 480));
    EXPECT_EQ(pieces[2]->vy, -3.0f - static_cast<float>(bigFall) * 0.01f);
    EXPECT_EQ(pieces[2]->scaleX, static_cast<float>(bigSize) * 0.01f + 0.5f);
    EXPECT_EQ(RandomU32(), reference.Next());
}

// Schedules that take several draws per piece, checked against the reference over whole cycles.
TEST_F(WeatherDriver, DrawingSchedulesPlacePiecesWhereTheReferenceSays) {
    // Holds only the values compared for each piece. Draws that go elsewhere, such as into a
    // scale, are still taken from the reference and thrown away.
    struct Placed {
        int32_t id;
        float x;
        float y;
        int32_t direction;
        int32_t layer;
    };
    // The frame counts run just past a multiple of the schedule's period, so a repeat is covered
    // too: 46 frames of weather 11 include frames 0, 15, 30 and 45. The expect lambdas capture
    // nothing, which lets them convert to a plain function pointer.
    struct Case {
        int32_t weather;
        uint32_t frames;
        // What the driver and the pieces' set-ups draw, in order, frame by frame.
        void (*expect)(uint32_t frame, ReferenceGenerator& reference, std::vector<Placed>& placed);
    };
    const Case cases[] = {
        {11, 46,
         [](uint32_t frame, ReferenceGenerator& r, std::vector<Placed>& placed) {
             if (frame % 15 != 0)
                 return;
             const int32_t height = r.Int(640);
             // A height of 200 and a back of 28 place the piece at x = -428, y = 20.
             const int32_t back = r.Int(128);
             r.Int(100);  // the piece's scale
             placed.push_back({121, static_cast<float>(-400 - back), static_cast<float>(height - 180), 1, 1});
         }},
        {12, 181,
         [](uint32_t frame, ReferenceGenerator& r, std::vector<Placed>& placed) {
             // Frame 0 does not return here: the one-time layer is listed first, then the
             // repeating piece of the same frame.
             if (frame == 0)
                 placed.push_back({131, 0, -240, 1, 1});
             if (frame % 90 != 0)
                 return;
             const int32_t side = r.Int(100);
             const int32_t height = r.Int(40);
             const int32_t x = r.Int(1600);
             r.Int(100);  // scale x
             r.Int(100);  // scale y
             // One draw decides both the sign of y and the layer. With height 30, a side of 70
             // gives y = 30 on layer -1, and a side of 50 gives y = -30 on layer 1.
             if (side > 50)
                 placed.push_back({132, static_cast<float>(x), static_cast<float>(height), 1, -1});
             else
                 placed.push_back({132, static_cast<float>(x), static_cast<float>(-height), 1, 1});
         }},
        {15, 9,
         [](uint32_t frame, ReferenceGenerator& r, std::vector<Placed>& placed) {
             if (frame == 0)
                 placed.push_back({191, 0, -240, 1, 1});
             // Within a frame the 4-frame piece draws before the 90-frame piece. Swapping these
             // two blocks would change both the expected order and the values each receives.
             if (frame % 4 == 0) {
                 const int32_t kind = r.Int(100);
                 const int32_t height = r.Int(150);
                 const int32_t x = r.Int(1600);
                 r.Int(50);
                 r.Int(100);
                 r.Int(10);
                 // The kind is drawn before the position but used only here: above 50 it selects
                 // id 194, otherwise 193.
                 placed.push_back({kind > 50 ? 194 : 193, static_cast<float>(x), static_cast<float>(height), 1, 1});
             }
             if (frame % 90 == 0) {
                 const int32_t side = r.Int(100);
                 const int32_t height = r.Int(40);
                 const int32_t x = r.Int(1600);
                 r.Int(100);
                 r.Int(100);
                 placed.push_back({192, static_cast<float>(x), static_cast<float>(side > 50 ? height : -height), 1,
                                   side > 50 ? -1 : 1});
             }
         }},
        {9, 7,
         [](uint32_t frame, ReferenceGenerator& r, std::vector<Placed>& placed) {
             // Seven frames cover frames 0, 3 and 6. The drawn height is added to 960, so 100
             // gives y = 1060.
             if (frame % 3 != 0)
                 return;
             const int32_t side = r.Int(100);
             const int32_t height = r.Int(320);
             const int32_t x = r.Int(1280);
             r.Int(10);
             r.Int(100);
             placed.push_back({91, static_cast<float>(x), static_cast<float>(height + 960), side > 50 ? -1 : 1, 1});
         }},
        {6, 31,
         [](uint32_t frame, ReferenceGenerator& r, std::vector<Placed>& placed) {
             if (frame == 0)
                 placed.push_back({61, 640, -150, 1, 1});
             // The two ids share a 30-frame cycle, half a cycle apart: 62 at frames 0 and 30, 63
             // at frame 15.
             if (frame % 30 != 0 && frame % 30 != 15)
                 return;
             const int32_t y = r.Int(480);
             const int32_t x = r.Int(1280);
             r.Int(100);
             r.Int(100);
             placed.push_back({frame % 30 == 0 ? 62 : 63, static_cast<float>(x), static_cast<float>(y), 1, 1});
         }},
        {13, 41,
         [](uint32_t frame, ReferenceGenerator& r, std::vector<Placed>& placed) {
             if (frame % 20 != 0)
                 return;
             // Only x is random here; a draw of 100 gives 656. The second draw belongs to the
             // piece's set-up.
             const int32_t x = r.Int(640) + 556;
             r.Int(15);
             placed.push_back({141, static_cast<float>(x), 2400, 1, 1});
         }},
        {18, 91,
         [](uint32_t frame, ReferenceGenerator& r, std::vector<Placed>& placed) {
             if (frame % 90 != 0)
                 return;
             // The draw is negated, so 200 gives x = -200. No further draw is expected for this
             // piece.
             const int32_t x = -r.Int(480);
             placed.push_back({211, static_cast<float>(x), 1560, 1, 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weather);
        // The reset removes the previous case's pieces and makes the next call a first frame,
        // which keeps the lambdas' frame numbers in step with the driver's. Reseeding makes each
        // case independent of the ones before it.
        manager.Reset();
        SeedRandom(1000u + static_cast<uint32_t>(c.weather));
        ReferenceGenerator reference(1000u + static_cast<uint32_t>(c.weather));
        std::vector<Placed> expected;
        for (uint32_t frame = 0; frame < c.frames; ++frame) {
            SpawnWeatherEffects(static_cast<uint32_t>(c.weather));
            c.expect(frame, reference, expected);
        }
        const std::vector<WeatherEffectObject*> pieces = Pieces();
        // The sizes must match before the loop, which indexes both lists with the same i.
        ASSERT_EQ(pieces.size(), expected.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pieces[i]->action, expected[i].id);
            EXPECT_EQ(pieces[i]->x, expected[i].x);
            EXPECT_EQ(pieces[i]->y, expected[i].y);
            EXPECT_EQ(pieces[i]->direction, expected[i].direction);
            EXPECT_EQ(pieces[i]->layer, expected[i].layer);
        }
        EXPECT_EQ(RandomU32(), reference.Next());
    }
}

TEST_F(WeatherDriver, StageClassesDecideTintPiecesAndSounds) {
    // This differs from every tint the table expects to be set, so a tint left alone cannot be
    // mistaken for one that was written.
    constexpr float kPrevious = 0.3f;  // the tint the previous weather left
    struct Case {
        int32_t weather;
        uint8_t stage;
        float red, green, blue;
        std::vector<int32_t> pieces;  // spawned in frame 0
        std::vector<int32_t> sounds;
    };
    // Tint, pieces and sounds are decided separately. Weather 8 keeps its sound on stage 17 but
    // loses pieces 86 and 82; weather 19 keeps its tint on stage 32 with no pieces. On stage 5,
    // weather 3 gives the same result as weather 19 on stage 0, but 20 and 21 spawn nothing there.
    const Case cases[] = {
        {0, 0, 0, 0, 0, {5, 1}, {}},
        {0, 14, 0, 0, 0, {}, {}},
        {9, 4, kPrevious, kPrevious, kPrevious, {}, {}},  // sheltered: unchanged
        {9, 17, 0, 0, 0, {91}, {100}},
        {1, 33, kPrevious, kPrevious, kPrevious, {}, {}},
        {6, 16, 0.05f, 0.05f, 0.05f, {61, 62}, {}},  // the one sheltered stage that shows weather 6
        {6, 6, 0, 0, 0, {}, {}},
        {8, 0, 0, 0, 0, {81, 86, 82}, {101}},
        {8, 17, 0, 0, 0, {81}, {101}},
        {8, 32, 0, 0, 0, {81}, {101}},
        {8, 34, kPrevious, kPrevious, kPrevious, {}, {}},
        {2, 17, -0.03f, -0.03f, -0.03f, {}, {}},
        {2, 32, 0, 0, 0, {}, {}},
        {11, 17, 0, 0, 0, {}, {}},
        {16, 0, 0, 0, -0.15f, {101}, {104}},
        {17, 35, 0.05f, 0.05f, 0.05f, {}, {}},
        {17, 0, 0.05f, 0.05f, 0.05f, {206, 205, 201}, {}},
        {19, 0, -0.5f, -0.5f, 0, {151, 152}, {}},
        {19, 17, -0.5f, -0.5f, 0, {151, 152}, {}},
        {19, 32, -0.5f, -0.5f, 0, {}, {}},
        {19, 4, 0, 0, 0, {}, {}},
        {3, 5, -0.5f, -0.5f, 0, {151, 152}, {}},
        {20, 5, 0, 0, 0, {}, {}},
        {21, 5, 0, 0, 0, {}, {}},
        {22, 0, kPrevious, kPrevious, kPrevious, {}, {}},  // beyond the ids: frames counted only
    };
    for (const Case& c : cases) {
        // The stage is widened to int because a uint8_t would be printed as a character.
        SCOPED_TRACE(testing::Message() << "weather " << c.weather << " on stage " << int{c.stage});
        manager.Reset();
        sounds.clear();
        // The tint is set after the reset and before the spawn, so what is read afterwards is
        // either this value or one the driver wrote.
        SetTint(kPrevious);
        BattleStateInstance.stageId = c.stage;
        SpawnWeatherEffects(static_cast<uint32_t>(c.weather));
        EXPECT_EQ(manager.tintRed, c.red);
        EXPECT_EQ(manager.tintGreen, c.green);
        EXPECT_EQ(manager.tintBlue, c.blue);
        EXPECT_EQ(PieceIds(), c.pieces);
        EXPECT_EQ(sounds, c.sounds);
    }
}

TEST_F(WeatherDriver, EveryWeatherOnStageFiveShowsTheSwirlingSky) {
    BattleStateInstance.stageId = 5;
    for (int32_t weather = 0; weather <= 19; ++weather) {
        SCOPED_TRACE(weather);
        manager.Reset();
        // Frames 0 to 135 are run because only 151 and 152 appear in frame 0; the other three
        // follow later. The exact list also shows that none of the five repeats within that span.
        for (int frame = 0; frame <= 135; ++frame)
            SpawnWeatherEffects(static_cast<uint32_t>(weather));
        EXPECT_EQ(PieceIds(), (std::vector<int32_t>{151, 152, 153, 154, 155}));
        const std::vector<WeatherEffectObject*> pieces = Pieces();
        EXPECT_EQ(pieces[0]->layer, -2);
        EXPECT_EQ(pieces[2]->direction, -1);
        EXPECT_EQ(pieces[3]->direction, 1);
        EXPECT_EQ(pieces[1]->y, 1980.0f);
        EXPECT_EQ(manager.tintRed, -0.5f);
        EXPECT_EQ(manager.tintBlue, 0.0f);
    }
}

TEST_F(WeatherDriver, DarkeningRestartsTheWeatherAndItsPiecesLeave) {
    // The 31 frames end on frame 30, when id 62 comes for the second time.
    for (int frame = 0; frame < 31; ++frame)
        Frame(6);
    EXPECT_EQ(PieceIds(), (std::vector<int32_t>{61, 62, 63, 62}));
    EXPECT_EQ(manager.tintRed, 0.05f);

    // Any change of weather, including to none, restarts the count at 0. The second call with the
    // same value counts on to 1.
    Frame(kWeatherNone);  // the spell card darkens the stage
    EXPECT_EQ(WeatherEffectDriver::frameCount, 0u);
    EXPECT_EQ(manager.tintRed, 0.0f);
    for (const WeatherEffectObject* piece : Pieces())
        EXPECT_EQ(piece->leaving, 1) << piece->action;
    Frame(kWeatherNone);
    EXPECT_EQ(WeatherEffectDriver::frameCount, 1u);

    // Coming back from none is again a change, so weather 6 runs its frame 0, one-time layer
    // included.
    Frame(6);  // the darkening is over: weather 6 begins again
    EXPECT_EQ(WeatherEffectDriver::frameCount, 0u);
    EXPECT_EQ(manager.tintRed, 0.05f);
    const std::vector<WeatherEffectObject*> pieces = Pieces();
    ASSERT_FALSE(pieces.empty());
    // New pieces are listed last, and leaving ones may still stand ahead of them, so the check
    // counts from the back: 61, then 62.
    EXPECT_EQ(pieces.back()->action, 62);
    EXPECT_EQ(pieces[pieces.size() - 2]->action, 61) << "the one-time layer comes back";
    EXPECT_EQ(pieces.back()->leaving, 0);
}

TEST_F(WeatherDriver, TheFirstFrameAfterAResetIsAWeathersFirstFrame) {
    SpawnWeatherEffects(1);
    SpawnWeatherEffects(1);
    EXPECT_EQ(WeatherEffectDriver::frameCount, 1u);
    // The weather stays 1 across the reset, so only the cleared lastWeather can make the next call
    // a first frame. Without it the count would go on to 2 and the sound would not be asked for
    // again.
    manager.Reset();
    EXPECT_EQ(WeatherEffectDriver::lastWeather, kWeatherNone);
    sounds.clear();
    SpawnWeatherEffects(1);
    EXPECT_EQ(WeatherEffectDriver::frameCount, 0u);
    EXPECT_EQ(sounds, std::vector<int32_t>{100});
}

// A plain TEST rather than the fixture, so that no manager exists while it runs; the first
// assertion checks this precondition.
TEST(WeatherDriverWithoutManager, CountsFramesAndSpawnsNothing) {
    ASSERT_EQ(CWeatherManagerInstance, nullptr);
    // The driver's state is static and outlives a single test, so it is cleared before counting.
    WeatherEffectDriver::Reset();
    SeedRandom(5);
    ReferenceGenerator reference(5);
    SpawnWeatherEffects(4);
    SpawnWeatherEffects(4);
    EXPECT_EQ(WeatherEffectDriver::frameCount, 1u);
    EXPECT_EQ(SpawnWeatherEffect(41, 0, 0, 1, 1), nullptr);
    // With a manager, the first frame of weather 4 would take three draws for its drop; here the
    // reference has taken none and the next values must still agree.
    EXPECT_EQ(RandomU32(), reference.Next()) << "nothing is drawn for pieces that cannot exist";
}

}  // namespace
