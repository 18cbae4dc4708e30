// The weather manager: loading on the data set, the sky selection and its crossfade, drawing the
// sky, and what it does with missing or damaged data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "battle/camera.h"
#include "battle/weather/sky_table.h"
#include "engine/gfx/sprite_vertex.h"
#include "engine/gfx/texture_manager.h"
#include "engine/io/csv_reader.h"
#include "support/recording_graphics.h"
#include "weather_test_support.h"

using namespace weather_test;

namespace {

SkyRow RowOf(int8_t picture) {
    SkyRow row;
    row.fill(picture);
    return row;
}

class WeatherSky : public WeatherFixture {
protected:
    // Stage 1's row shows picture w for weather w, except weather 5 (no sky) and weather 6
    // (the same picture as weather 3).
    void SetUp() override {
        WeatherFixture::SetUp();
        SkyRow row;
        for (int32_t w = 0; w < kSkyPictureCount; ++w)
            row[static_cast<size_t>(w)] = static_cast<int8_t>(w);
        row[5] = kNoSkyPicture;
        row[6] = 3;
        manager.skyTable[1] = row;
        BattleStateInstance.stageId = 1;
        manager.Reset();
    }
    std::vector<int32_t> LayerPictures() const {
        std::vector<int32_t> pictures;
        for (const SkyLayer& layer : manager.skyLayers)
            pictures.push_back(layer.sprite ? static_cast<int32_t>(layer.sprite - manager.skySprites.data()) : -1);
        return pictures;
    }
    std::vector<int32_t> LayerAlphas() const {
        std::vector<int32_t> alphas;
        for (const SkyLayer& layer : manager.skyLayers)
            alphas.push_back(layer.alpha);
        return alphas;
    }
};

TEST_F(WeatherSky, AResetShowsTheStagesSkyForNoWeather) {
    EXPECT_EQ(manager.weather, kWeatherNone);
    EXPECT_EQ(manager.skyPicture, 21);
    EXPECT_EQ(LayerPictures(), std::vector<int32_t>{21});
    EXPECT_EQ(manager.tintIntensity, 1.0f);
}

TEST_F(WeatherSky, SelectingTheSamePictureAddsNoLayerAndAChangeFadesTheOldSkyOutIn17Frames) {
    manager.SetWeather(3);
    manager.Update();
    manager.Update();
    EXPECT_EQ(LayerAlphas(), (std::vector<int32_t>{255, 225}));
    manager.SetWeather(6);  // the same picture
    manager.SetWeather(6);
    EXPECT_EQ(LayerPictures(), (std::vector<int32_t>{3, 21}));

    manager.SetWeather(7);
    EXPECT_EQ(LayerPictures(), (std::vector<int32_t>{7, 3, 21}));
    for (int frame = 0; frame < 17; ++frame)
        manager.Update();
    EXPECT_EQ(LayerAlphas(), (std::vector<int32_t>{255, 0})) << "picture 3 has faded out";
    manager.Update();
    EXPECT_EQ(LayerPictures(), std::vector<int32_t>{7});
}

TEST_F(WeatherSky, AnEmptyColumnAddsAnEmptyLayerThatLaterDarkensTheNextPicture) {
    manager.SetWeather(5);
    EXPECT_EQ(LayerPictures(), (std::vector<int32_t>{-1, 21}));
    EXPECT_EQ(manager.skyPicture, kNoSkyPicture);
    for (int frame = 0; frame < 18; ++frame)
        manager.Update();
    manager.SetWeather(kWeatherRandom);
    EXPECT_EQ(LayerPictures(), (std::vector<int32_t>{19, -1}));
}

TEST_F(WeatherSky, TheSkyIsDrawnNewestFirstWithOldEmptyLayersAsFadingBlack) {
    test_support::RecordingGraphics graphics;
    const ManagedHandle texture = CTextureManagerInstance.CreateBlank(64, 32, platform::gfx::TextureFormat::A8R8G8B8);
    for (CEffectSprite& sprite : manager.skySprites)
        sprite.Create(texture, 0, 0, 64, 32, 32, 32);
    // A camera that leaves background space as it is: x 0 at the left edge, the floor at y 0.
    CCameraInstance.scale = 1.0f;
    CCameraInstance.centreX = 960.0f;
    CCameraInstance.centreY = 420.0f;
    CCameraInstance.shakeX = 0.0f;
    CCameraInstance.shakeY = 0.0f;
    manager.SetWeather(5);  // empty
    manager.SetWeather(4);  // picture 4 over it
    manager.Update();       // the empty layer at 240
    graphics.Forget();
    manager.DrawSky();

    struct LineVertex {
        float x, y, z, rhw;
        uint32_t color;
    };
    const auto sprites = graphics.Draws<SpriteVertex>();
    const auto rects = graphics.Draws<LineVertex>();
    ASSERT_EQ(sprites.size(), 2u) << "pictures 4 and 21";
    EXPECT_EQ(sprites[0][0].color, 0xFFFFFFFFu);
    EXPECT_EQ(sprites[1][0].color, 0xF0FFFFFFu) << "the oldest layer, one update into its fade";
    // Three times the picture's size about its bottom centre, the bottom edge 100 units above
    // the ground.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const SpriteVertex& corner : sprites[0]) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    EXPECT_EQ(left, -96.5f);
    EXPECT_EQ(right, 95.5f);
    EXPECT_EQ(top, -196.5f);
    EXPECT_EQ(bottom, -100.5f);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0][0].color, 0xF0000000u);
    EXPECT_EQ(rects[0][3].x, 639.5f);
    EXPECT_EQ(CRendererInstance.FilterMode(), 1);
    CTextureManagerInstance.Release(texture);
}

TEST_F(WeatherSky, MissingRowsWeathersAndPicturesKeepTheSky) {
    test_support::RecordingGraphics graphics;
    manager.SelectSky(2);  // a stage without a row
    manager.SetWeather(25);
    manager.SetWeather(-1);
    EXPECT_EQ(LayerPictures(), std::vector<int32_t>{21});
    // A picture that could not be loaded has no texture: the layer draws nothing.
    graphics.Forget();
    manager.DrawSky();
    EXPECT_TRUE(graphics.Draws<SpriteVertex>().empty());
}

TEST(SkyTable, RowsAreReadAsTheSystemsOwnWithDamagedCellsAsNoSky) {
    CCsvReader reader;
    reader.Parse(
        "# stage, pictures\n"
        "\n"  // a blank line is no stage 0
        "3,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21\n"
        "3,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9\n"  // the first row of a stage counts
        "4,-1,22,300,-5,x,7\n"                             // short, out of range, not numbers
        "stage,1,2\n");
    SkyTable table;
    EXPECT_EQ(ReadSkyTable(reader, table), 2);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(3)[21], 21);
    EXPECT_EQ(table.at(3)[4], 4);
    SkyRow four = RowOf(kNoSkyPicture);
    four[5] = 7;
    EXPECT_EQ(table.at(4), four);

    CCsvReader empty;
    empty.Parse("");
    EXPECT_EQ(ReadSkyTable(empty, table), 0) << "an empty table is no row of zeros";
}

// On the data kit's archives: the pictures, the table and the pieces' pattern.
TEST(WeatherManagerLoad, LoadsTheDataSetAndUnloadReleasesIt) {
    MountTestData();
    test_support::RecordingGraphics graphics;
    std::memset(&BattleStateInstance, 0, sizeof BattleStateInstance);
    CWeatherManager manager;
    EXPECT_EQ(CWeatherManagerInstance, &manager);
    manager.Load();

    for (int32_t i = 0; i < kSkyPictureCount; ++i) {
        SCOPED_TRACE(i);
        const ManagedHandle picture = manager.pictures[static_cast<size_t>(i)];
        ASSERT_TRUE(CTextureManagerInstance.Find(picture));
        const CEffectSprite& sprite = manager.skySprites[static_cast<size_t>(i)];
        EXPECT_EQ(sprite.texture, picture);
        // The origin is the picture's bottom centre.
        EXPECT_EQ(sprite.BaseCorner(0).x, -320.0f);
        EXPECT_EQ(sprite.BaseCorner(0).y, -480.0f);
    }
    EXPECT_EQ(manager.skyTable.at(0)[8], 8);
    EXPECT_EQ(manager.skyTable.at(7), RowOf(kNoSkyPicture));
    EXPECT_EQ(manager.skyPicture, 21) << "the reset of the load selected stage 0's sky";
    for (int32_t id : {1, 41, 86, 121, 151, 170, 185, 211})
        EXPECT_NE(manager.weatherEffects.Patterns().actions.Find(id), nullptr) << id;

    // A weather of the data set runs on its pieces: weather 8 on stage 0 for one cycle.
    for (int frame = 0; frame < 240; ++frame) {
        SpawnWeatherEffects(8);
        manager.Update();
    }
    // Mist lives 180 frames: of the four of the cycle, the last two remain beside the layers.
    std::vector<int32_t> ids;
    for (const WeatherEffectObject* piece : manager.weatherEffects.LiveObjects())
        ids.push_back(piece->action);
    EXPECT_EQ(ids, (std::vector<int32_t>{81, 86, 84, 85}));

    const ManagedHandle first = manager.pictures[0];
    manager.Unload();
    EXPECT_FALSE(CTextureManagerInstance.Find(first));
    EXPECT_TRUE(manager.skyTable.empty());
    EXPECT_TRUE(manager.skyLayers.empty());
    EXPECT_TRUE(manager.weatherEffects.LiveObjects().empty());
}

TEST(WeatherManagerLoad, TheInstanceGoesWithTheManager) {
    {
        CWeatherManager manager;
        EXPECT_EQ(CWeatherManagerInstance, &manager);
    }
    EXPECT_EQ(CWeatherManagerInstance, nullptr);
}

}  // namespace
