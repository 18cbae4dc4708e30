// The stage background base: the tile grid as the pictures give it, the view test, the fade and
// the standard shadow.
#include "battle/stage/background_base.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "battle/stage/bg_common.h"
#include "platform/os/rounding.h"
#include "support/recording_graphics.h"
#include "tests/battle/stage/stage_test_support.h"

namespace {

using stage_test::Solid;

// A background with two layer sprites and no pictures, to watch the fade colour them.
class TwoLayers : public BackgroundBase {
public:
    // Two sprites let the fade checks see that colouring reaches past the first layer.
    TwoLayers() { layerSprites.resize(2); }
    void Update() override {}
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override {}
    void SetupShadow(CEffectSprite& sprite) override { SetupStandardShadow(sprite); }
};

// Alpha is the top byte of the packed colour. Corner 0 alone is read, so a difference between a
// sprite's corners would go unnoticed.
uint32_t AlphaOf(const CEffectSprite& sprite) {
    return sprite.vertices[0].color >> 24;
}

// The index is flat and zero-based: stage 10, tile 5 gives "data/background/BG10/0000_05.bmp".
std::string UnderscoreTile(int32_t stage, int32_t i) {
    char name[64];
    std::snprintf(name, sizeof name, "data/background/BG%02d/0000_%02d.bmp", stage, i);
    return name;
}

// Here the index splits into a row and a column, both counted from 1, with six tiles to a row:
// tile 7 gives "[02][02]".
std::string BracketTile(int32_t stage, int32_t i) {
    char name[64];
    std::snprintf(name, sizeof name, "data/background/BG%02d/0000[%02d][%02d].bmp", stage, i / 6 + 1, i % 6 + 1);
    return name;
}

class StageTiles : public stage_test::StageArchiveTest {
protected:
    test_support::RecordingGraphics graphics;
};

}  // namespace

TEST(StageFade, ModesAndStepsMoveAlphaAndColourEverySprite) {
    platform::ScopedRoundingUpward rounding;  // the game thread's mode
    const struct {
        const char* name;
        float startAlpha;
        int32_t mode;
        float step;
        int updates;
        int32_t endMode;
        float endAlpha;
    } cases[] = {
        {"hidden at once", 1.0f, Hidden, 0.3f, 0, Hidden, 0.0f},
        {"shown at once", 0.0f, Shown, 0.3f, 0, Shown, 1.0f},
        {"shown ignores updates", 0.0f, Shown, 0.0f, 5, Shown, 1.0f},
        {"fade in by 0.05 in 20 steps", 0.0f, FadingIn, 0.05f, 20, Shown, 1.0f},
        {"fade in half way", 0.0f, FadingIn, 0.05f, 10, FadingIn, 0.5f},
        {"fade out clamps to 0", 0.3f, FadingOut, -0.2f, 2, Hidden, 0.0f},
        {"fade in overshoot clamps to 1", 0.9f, FadingIn, 0.5f, 1, Shown, 1.0f},
        {"an unknown mode only colours", 0.4f, 7, 0.5f, 3, 7, 0.4f},
    };
    for (const auto& c : cases) {
        TwoLayers stage;
        // The starting alpha has to be in place before SetFade, because the two fading modes carry
        // on from it, while Hidden and Shown replace it even with no update. Fading out from 0.3
        // by -0.2 passes 0.1 and then stops at 0 instead of going negative.
        stage.fadeAlpha = c.startAlpha;
        stage.SetFade(c.mode, c.step);
        for (int i = 0; i < c.updates; ++i)
            stage.UpdateFade();
        EXPECT_EQ(stage.fadeMode, c.endMode) << c.name;
        // The tolerance is needed because 0.05 has no exact float, so ten steps need not add up to
        // exactly 0.5.
        EXPECT_NEAR(stage.fadeAlpha, c.endAlpha, 1e-5) << c.name;
        // The cast drops the fraction, so half alpha (127.5) becomes 127. The small addition keeps
        // a product meant to be whole, such as 0.4 * 255 = 102, from falling to the number below.
        const auto alphaByte = static_cast<uint32_t>(c.endAlpha * 255.0f + 1e-3f);
        for (const CEffectSprite& layer : stage.layerSprites)
            EXPECT_EQ(AlphaOf(layer), alphaByte) << c.name;
        // The low 24 bits must stay white: a fade changes alpha and leaves the colour channels
        // alone.
        EXPECT_EQ(stage.layerSprites[0].vertices[0].color & 0xFFFFFFu, 0xFFFFFFu) << c.name;
    }
}

TEST(StageFade, AnOldStageFadesOutByHundredthsInAboutAHundredFrames) {
    // The float nearest to 0.01 lies slightly below it, and upward rounding never makes a
    // difference smaller than its exact value, so a hundred subtractions from 1 cannot quite reach
    // 0.
    platform::ScopedRoundingUpward rounding;
    TwoLayers stage;
    // Shown sets alpha to 1, which gives the fade-out its full starting value.
    stage.SetFade(Shown, 0.0f);
    stage.SetFade(FadingOut, -0.01f);
    int calls = 0;
    // The limit of 200 turns a fade that never ends into a failed count instead of a hang.
    while (stage.fadeMode == FadingOut && calls < 200) {
        stage.UpdateFade();
        ++calls;
    }
    // 0.01 has no exact float: a hundred steps leave a trace above 0, the next one clears it.
    EXPECT_EQ(calls, 101);
    EXPECT_EQ(stage.fadeMode, Hidden);
    EXPECT_EQ(stage.fadeAlpha, 0.0f);
    EXPECT_EQ(AlphaOf(stage.layerSprites[1]), 0u);
}

TEST_F(StageTiles, TheGridLiesUnderTheStageCentreAndALargerYOffsetLiftsIt) {
    std::vector<std::pair<std::string, Picture>> pictures;
    for (int32_t i = 0; i < BackgroundBase::kTileCount; ++i) {
        pictures.emplace_back(UnderscoreTile(10, i), Solid(256, 256, 0xFF000000u | static_cast<uint32_t>(i)));
        pictures.emplace_back(UnderscoreTile(1, i), Solid(256, 256, 0xFF000000u | static_cast<uint32_t>(i)));
    }
    // The pictures must be mounted before a stage is constructed, since its tiles are loaded by
    // the time the constructor returns.
    MountPictures(pictures);
    for (const auto& [stageNumber, yOffset] : {std::pair{10, 86}, std::pair{1, 0}}) {
        BGCommon stage(stageNumber, yOffset, 0);
        ASSERT_EQ(stage.tiles.size(), 30u);
        for (int32_t i = 0; i < 30; ++i) {
            ASSERT_NE(stage.tileTextures[i], 0u) << i;
            const int32_t r = i / 6;
            const int32_t c = i % 6;
            // Corner 0 is the top left and corner 3 the bottom right, so the right edge checked
            // below is -700 + 256 = -444 for column 0.
            EXPECT_EQ(stage.tiles[i].BaseCorner(0).x, static_cast<float>(256 * c - 700)) << i;
            EXPECT_EQ(stage.tiles[i].BaseCorner(0).y, static_cast<float>(256 * r - 860 - yOffset)) << i;
            EXPECT_EQ(stage.tiles[i].BaseCorner(3).x, static_cast<float>(256 * c - 444)) << i;
        }
        // Worked values for the first and last tile, independent of the formula above: tile 29 is
        // row 4, so its top is 4 * 256 - 860 - 86 = 78. The bottom edges are checked only here.
        if (yOffset == 86) {
            EXPECT_EQ(stage.tiles[0].BaseCorner(0).y, -946.0f);
            EXPECT_EQ(stage.tiles[0].BaseCorner(3).y, -690.0f);
            EXPECT_EQ(stage.tiles[29].BaseCorner(0).y, 78.0f);
            EXPECT_EQ(stage.tiles[29].BaseCorner(3).y, 334.0f);
        }
    }
}

TEST_F(StageTiles, ABracketStageWhoseFirstPictureIsLargeIsOnePicture) {
    const struct {
        const char* name;
        int32_t width;
        int32_t height;
        size_t tilesLoaded;
    } cases[] = {
        {"512 x 300 is the whole stage", 512, 300, 1},
        {"257 x 10 is the whole stage", 257, 10, 1},
        {"256 x 256 keeps the grid", 256, 256, 30},
    };
    for (const auto& c : cases) {
        // Each case mounts the same file names, so the previous case's pictures have to go first.
        PackageRegistry::Instance().Clear();
        // All 30 pictures exist in every case, so a count of 1 comes from the size of the first
        // picture and not from absent files. One side above 256 is enough, as 257 x 10 shows.
        std::vector<std::pair<std::string, Picture>> pictures{{BracketTile(31, 0), Solid(c.width, c.height, ~0u)}};
        for (int32_t i = 1; i < 30; ++i)
            pictures.emplace_back(BracketTile(31, i), Solid(256, 256, ~0u));
        MountPictures(pictures);
        BGCommon stage(31, 86, 1);
        size_t loaded = 0;
        for (ManagedHandle handle : stage.tileTextures)
            loaded += handle != 0;
        EXPECT_EQ(loaded, c.tilesLoaded) << c.name;
        EXPECT_EQ(stage.tiles[0].BaseCorner(0).x, -700.0f) << c.name;
        EXPECT_EQ(stage.tiles[0].BaseCorner(0).y, -946.0f) << c.name;
        // The single picture keeps its own size: 512 wide ends at 512 - 700 = -188.
        EXPECT_EQ(stage.tiles[0].BaseCorner(3).x, static_cast<float>(c.width - 700)) << c.name;
        EXPECT_EQ(stage.tiles[0].BaseCorner(3).y, static_cast<float>(c.height - 946)) << c.name;
    }
}

TEST_F(StageTiles, MissingTilesStayEmptyAndAreNeverDrawn) {
    // Of the 30 pictures only those of row 2 exist: the rest of the grid is left out.
    std::vector<std::pair<std::string, Picture>> pictures;
    for (int32_t i = 12; i < 18; ++i)
        pictures.emplace_back(UnderscoreTile(3, i), Solid(256, 256, ~0u));
    MountPictures(pictures);
    BGCommon stage(3, 0, 0);
    stage.SetFade(Shown, 0.0f);
    for (int32_t i = 0; i < 30; ++i)
        EXPECT_EQ(stage.tileTextures[i] != 0, i >= 12 && i < 18) << i;
    // Forgetting what was recorded so far makes the count below cover DrawTiles alone.
    graphics.Forget();
    // At rest the screen position is the base corner plus 320 across and 420 down, so row 2 starts
    // at 512 - 860 + 420 = 72. Column 1 ends at 132 and column 3 starts at 388, both in view;
    // column 4 starts at 644, past the right edge at 640.
    stage.DrawTiles();
    // Row 2 lies at screen y 72..328; columns 1..3 touch the view.
    EXPECT_EQ(graphics.Draws<SpriteVertex>().size(), 3u);

    BGCommon nothing(99, 0, 0);  // no picture at all
    graphics.Forget();
    nothing.DrawTiles();
    nothing.DrawBack();
    EXPECT_TRUE(graphics.Draws<SpriteVertex>().empty());
}

TEST_F(StageTiles, TheViewTestIncludesItsEdges) {
    // Tile 12 is column 0 of row 2 (screen x -380..-124 at rest), tile 17 column 5 (900..1156).
    MountPictures({{UnderscoreTile(3, 12), Solid(256, 256, ~0u)}, {UnderscoreTile(3, 17), Solid(256, 256, ~0u)}});
    BGCommon stage(3, 0, 0);
    stage.SetFade(Shown, 0.0f);
    // The scroll is added to the screen position: -124 + 124 puts the left tile's right edge on 0,
    // and 900 - 260 puts the right tile's left edge on 640. In each case the other tile is far
    // outside, so the count tells about one edge. The quarter and half steps are exact in float,
    // so rounding cannot blur the comparison.
    const struct {
        const char* name;
        float scrollX;
        size_t draws;
    } cases[] = {
        {"right edge of the left tile at x 0", 124.0f, 1},
        {"right edge just left of the view", 123.75f, 0},
        {"left edge of the right tile at x 640", -260.0f, 1},
        {"left edge at 640.5", -259.5f, 0},
    };
    for (const auto& c : cases) {
        stage.scrollX = c.scrollX;
        graphics.Forget();
        stage.DrawTiles();
        EXPECT_EQ(graphics.Draws<SpriteVertex>().size(), c.draws) << c.name;
    }
}
