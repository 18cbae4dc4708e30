// The stage classes on the OpenGL backend: each one's tiles and layers land where the camera puts
// them, in the order the stage draws them (later layers over earlier ones, additive layers added),
// and the spell overlay blends its two pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "battle/stage/background_manager.h"
#include "battle/stage/bg02.h"
#include "battle/stage/bg04.h"
#include "battle/stage/bg12.h"
#include "battle/stage/bg16.h"
#include "battle/stage/bg33.h"
#include "battle/stage/bg34.h"
#include "battle/stage/bg_cloud_stages.h"
#include "battle/stage/bg_common.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_manager.h"
#include "support/gl_engine.h"
#include "tests/battle/stage/stage_test_support.h"

namespace {

using stage_test::Solid;
using PictureList = std::vector<std::pair<std::string, Picture>>;

constexpr uint32_t kBlack = 0xFF000000u;

// Packs an opaque colour with red in bits 16 to 23. Each channel must stay within 0..255, or it
// spills into the one above it.
uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
    return kBlack | r << 16 | g << 8 | b;
}

// A pattern with a single conversion ignores `b`, and "%%" comes out as "%", so a result can serve
// as a pattern again. Names are cut at 95 characters.
std::string Name(const char* pattern, int32_t a, int32_t b = 0) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

// Every tile of a grid in one colour (`rows` picks the rows written).
void AddGrid(PictureList& pictures, const char* pattern, bool byIndex, uint32_t colour, int32_t firstRow = 0,
             int32_t rows = 5) {
    // Tiles are named either by one index counted from 0 or by row and column counted from 1: row
    // 2, column 1 is "13" in the first style and "[03][02]" in the second.
    for (int32_t r = firstRow; r < firstRow + rows; ++r)
        for (int32_t c = 0; c < 6; ++c)
            pictures.emplace_back(byIndex ? Name(pattern, r * 6 + c) : Name(pattern, r + 1, c + 1),
                                  Solid(256, 256, colour));
}

// A point well inside a sprite's last placed quad: the mean of its corners.
std::pair<int, int> Inside(const CEffectSprite& sprite) {
    // Reads the corners as the last draw left them, so the stage has to be drawn before this is
    // called.
    float x = 0.0f, y = 0.0f;
    for (int i = 0; i < 4; ++i) {
        x += sprite.WorkingCorner(i).x / 4.0f;
        y += sprite.WorkingCorner(i).y / 4.0f;
    }
    return {static_cast<int>(x), static_cast<int>(y)};
}

// Each test opens the device with STAGE_GL, mounts its pictures, builds a stage, draws it and then
// samples single pixels of the frame read back. DrawFrame uses `engine_`, so STAGE_GL has to come
// first. Pictures are mostly flat colours, chosen so that the sum or the covering of layers can be
// told from one pixel.
class StagePixels : public stage_test::StageArchiveTest {
protected:
    // Draws the passes of one stage into a cleared frame and reads it back.
    template <typename Passes>
    void DrawFrame(Passes passes) {
        // On failure this leaves DrawFrame only, and `frame_` keeps what it held before.
        ASSERT_TRUE(CRendererInstance.BeginScene());
        CRendererInstance.Clear();
        passes();
        CRendererInstance.EndScene();
        frame_ = engine_->Frame();
    }
    void DrawStage(BackgroundBase& stage) {
        // Draws without updating, so counters, scroll and cloud positions stay just as the test
        // set them.
        DrawFrame([&] {
            stage.DrawBack();
            stage.DrawMiddle();
            stage.DrawFront();
        });
    }
    // The colour at (x, y), each channel within 2 of the expected one (alpha not compared).
    void ExpectPixel(int x, int y, uint32_t expected, const char* what) {
        // Guards the index below, and also catches a computed sample point that fell off the
        // screen.
        ASSERT_TRUE(x >= 0 && x < 640 && y >= 0 && y < 480) << what << " at " << x << ", " << y;
        const uint32_t got = frame_[static_cast<size_t>(y) * 640 + x];
        // Shifts 0, 8 and 16 visit blue, green and red; the alpha byte at 24 is left out.
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = static_cast<int>((got >> shift) & 0xFF);
            const int b = static_cast<int>((expected >> shift) & 0xFF);
            if (std::abs(a - b) > 2) {
                ADD_FAILURE() << what << " at " << x << ", " << y << ": got " << std::hex << (got & 0xFFFFFF)
                              << ", expected " << (expected & 0xFFFFFF);
                // One report per pixel is enough, even when several channels differ.
                return;
            }
        }
    }

    std::unique_ptr<test_support::EngineOnGl> engine_;
    // The last frame read back, 640 pixels to a row; each DrawFrame replaces it.
    std::vector<uint32_t> frame_;
};

// Opens the GL device for a test of this fixture, or skips as SKYVAULT_REQUIRE_GL does.
#define STAGE_GL()           \
    SKYVAULT_REQUIRE_GL(gl); \
    engine_ = std::make_unique<test_support::EngineOnGl>(gl)

}  // namespace

TEST_F(StagePixels, PlainStageTilesLieWhereTheCameraPutsThemAndMissingOnesShowNothing) {
    STAGE_GL();
    PictureList pictures;
    // Red encodes the row and green the column, so each tile has its own colour: tile 13 is row 2,
    // column 1, giving (100, 60). Tile 14 is left out on purpose, to see what a missing picture
    // draws.
    for (int32_t i = 0; i < 30; ++i)
        if (i != 14)
            pictures.emplace_back(Name("data/background/BG03/0000_%02d.bmp", i),
                                  Solid(256, 256, Rgb(40 * (i / 6) + 20, 40 * (i % 6) + 20, 0x80)));
    MountPictures(pictures);
    BGCommon stage(3, 0, 0);
    stage.SetFade(Shown, 0.0f);
    DrawStage(stage);
    // Tile (row, column) covers screen x 256 column - 380 .., y 256 row - 440 .. at rest.
    ExpectPixel(60, 200, Rgb(100, 60, 0x80), "tile 13");
    // Column 1 runs from 256 - 380 = -124 to 131, so 131 and 132 straddle the edge between tiles
    // 13 and 14.
    ExpectPixel(131, 200, Rgb(100, 60, 0x80), "tile 13's last column");
    ExpectPixel(132, 200, kBlack, "missing tile 14");
    // Tile 21 is row 3, column 3, from x 388 and y 328, coloured (140, 140).
    ExpectPixel(500, 400, Rgb(140, 140, 0x80), "tile 21");
}

TEST_F(StagePixels, Stage2AddsItsAnimationFrameOverTheTilesWithTheCentreStanding) {
    STAGE_GL();
    PictureList pictures;
    AddGrid(pictures, "data/background/BG02/0000_%02d.bmp", true, Rgb(0, 0x40, 0));
    for (int32_t k = 0; k < 2; ++k) {
        const uint32_t dim = k == 0 ? 0x60u : 0x40u;  // frame 0 must not show at frame counter 6
        pictures.emplace_back(Name("data/background/BG02/left/a%02d.bmp", k), Solid(64, 64, Rgb(dim, 0, 0)));
        pictures.emplace_back(Name("data/background/BG02/center/b%02d.bmp", k), Solid(64, 64, Rgb(0, 0, dim)));
        pictures.emplace_back(Name("data/background/BG02/right/c%02d.bmp", k), Solid(64, 64, Rgb(dim, 0, dim)));
    }
    MountPictures(pictures);
    BG02 stage;
    stage.SetFade(Shown, 0.0f);
    // Selects animation frame 1, whose parts use 0x40; frame 0 would show as 0x60.
    stage.frameCounter = 6;
    DrawStage(stage);
    // The sum of red 0x40 and the tiles' green 0x40. A part that covered the tiles would leave no
    // green.
    ExpectPixel(50, 30, Rgb(0x40, 0x40, 0), "left part added to the tiles");
    ExpectPixel(400, 30, Rgb(0, 0x40, 0x40), "centre part");
    ExpectPixel(636, 30, Rgb(0x40, 0x40, 0x40), "right part");
    ExpectPixel(300, 30, Rgb(0, 0x40, 0), "tiles between the parts");
    // The grid is one flat colour, so its own scrolling can't be seen; changes at these points
    // come from the parts alone.
    stage.scrollX = 100.0f;
    DrawStage(stage);
    ExpectPixel(50, 30, Rgb(0, 0x40, 0), "the left part scrolled away");
    ExpectPixel(400, 30, Rgb(0, 0x40, 0x40), "the centre part stays");
    ExpectPixel(636, 30, Rgb(0, 0x40, 0), "the right part scrolled away");
}

TEST_F(StagePixels, Stage4DrawsItsCloudBandInFrontRepeatingSideways) {
    STAGE_GL();
    PictureList pictures;
    AddGrid(pictures, "data/background/BG04/0000_%02d.bmp", true, Rgb(0, 0x40, 0));
    // Two colours make the sideways offset of the texture visible; a band in one colour would look
    // the same at any offset.
    Canvas band(640, 192, Rgb(0x80, 0, 0));
    band.FillRect(320, 0, 320, 192, Rgb(0, 0, 0x80));
    pictures.emplace_back("data/background/BG04/cloud2.bmp", band.GetPicture());
    MountPictures(pictures);
    BG04 stage;
    stage.SetFade(Shown, 0.0f);
    DrawStage(stage);
    // The band covers screen y 220..700; its texture starts 128 texels in (the camera's
    // translation / 2.5), so its halves meet at screen x 320.
    ExpectPixel(320, 200, Rgb(0, 0x40, 0), "tiles above the band");
    // No green is left here, so the band covers the tiles instead of adding to them. The samples
    // keep 40 pixels away from the seam at 320.
    ExpectPixel(280, 300, Rgb(0x80, 0, 0), "left half of the band in front");
    ExpectPixel(360, 300, Rgb(0, 0, 0x80), "right half of the band");
}

TEST_F(StagePixels, Stage12ShowsItsSignOverTheTiles) {
    STAGE_GL();
    PictureList pictures;
    AddGrid(pictures, "data/background/BG12/0000_%02d.bmp", true, Rgb(0, 0x40, 0));
    pictures.emplace_back("data/background/BG12/tori1.bmp", Solid(160, 200, Rgb(0x80, 0x80, 0)));
    // Coloured differently from the first sign, so that drawing the wrong picture is noticed.
    pictures.emplace_back("data/background/BG12/tori2.bmp", Solid(160, 200, Rgb(0x80, 0, 0x80)));
    MountPictures(pictures);
    BG12 stage;
    stage.SetFade(Shown, 0.0f);
    stage.scrollX = -300.0f;
    stage.scrollY = 200.0f;
    DrawStage(stage);
    // The sign's place is taken from its drawn corners, so the test needs no copy of the camera's
    // arithmetic.
    const auto [x, y] = Inside(stage.layerSprites[0]);
    ExpectPixel(x, y, Rgb(0x80, 0x80, 0), "the first sign, facing the view");
    ExpectPixel(100, 300, Rgb(0, 0x40, 0), "tiles");
}

TEST_F(StagePixels, Stage16GlowsOnlyOverWhatWroteDepthBeforeIt) {
    STAGE_GL();
    PictureList pictures;
    AddGrid(pictures, "data/background/BG16/0000_%02d.bmp", true, Rgb(0, 0x20, 0));
    pictures.emplace_back("data/background/BG16/0001.bmp", Solid(256, 256, Rgb(0x20, 0, 0)));
    pictures.emplace_back("data/background/BG16/0002.bmp", Solid(256, 256, Rgb(0, 0, 0x20)));
    pictures.emplace_back("data/background/BG16/0003.bmp", Solid(256, 128, Rgb(0x40, 0x40, 0)));
    pictures.emplace_back("data/background/BG16/0004.bmp", Solid(64, 64, Rgb(0x10, 0x10, 0x10)));
    MountPictures(pictures);
    BG16 stage;
    stage.SetFade(Shown, 0.0f);
    CSprite fighter;
    fighter.Create(0, 0, 0, 100, 80, 0, 0);
    fighter.SetColor(Rgb(0, 0, 0x80));
    // The passes are called one by one rather than through DrawStage, because the fighter must
    // come between the middle and the front pass: the glow in front depends on the depth the
    // fighter leaves.
    DrawFrame([&] {
        stage.DrawBack();
        stage.DrawMiddle();
        // A fighter, drawn with depth writes as fighters are.
        CRendererInstance.SetZMode(1, 1);
        // With this comparison the fighter passes whatever the depth buffer holds, and still
        // writes its own depth.
        CRendererInstance.SetZFunc(platform::gfx::kCmpAlways);
        fighter.Draw(100, 380);
        // Switches depth off again, so the fighter's state does not carry over into the front
        // pass.
        CRendererInstance.SetZMode(0, 0);
        stage.DrawFront();
    });
    ExpectPixel(320, 300, Rgb(0, 0x20, 0), "tiles");
    // One channel per layer: green 0x20 from the tiles, red 0x20 and blue 0x20 from the two discs.
    ExpectPixel(320, 420, Rgb(0x20, 0x20, 0x20), "both discs added on the floor line");
    // The light's 0x10 in each channel on top of the tiles' green 0x20.
    ExpectPixel(166, 142, Rgb(0x10, 0x30, 0x10), "a light");
    // The fighter fills x 100..200, y 380..460 and hides tiles and discs, so this is its blue 0x80
    // plus the glow's (0x40, 0x40, 0).
    ExpectPixel(150, 420, Rgb(0x40, 0x40, 0x80), "the glow over the fighter");
    // Right of the fighter's edge at 200, the same sum of tiles and discs as at x 320.
    ExpectPixel(250, 420, Rgb(0x20, 0x20, 0x20), "no glow where no depth was written");
}

TEST_F(StagePixels, Stage33ScrollsItsPictureUpUnderItsLayers) {
    STAGE_GL();
    const uint32_t rowColours[4] = {Rgb(0x40, 0, 0), Rgb(0, 0x40, 0), Rgb(0, 0, 0x40), Rgb(0x40, 0x40, 0)};
    PictureList pictures;
    // Writes one row per call, each in its own colour, so a sample tells which picture row is
    // showing.
    for (int32_t r = 0; r < 4; ++r)
        AddGrid(pictures, "data/background/BG33/0000[%02d][%02d].bmp", false, rowColours[r], r, 1);
    pictures.emplace_back("data/background/BG33/0001.bmp", Solid(1400, 100, Rgb(0x80, 0x80, 0x80)));
    pictures.emplace_back("data/background/BG33/0002.bmp", Solid(350, 304, Rgb(0, 0, 0x20)));
    MountPictures(pictures);
    BG33 stage;
    stage.SetFade(Shown, 0.0f);
    DrawStage(stage);
    // Row 2 is blue 0x40 and the pillars add another 0x20.
    ExpectPixel(100, 150, Rgb(0, 0, 0x60), "picture row 2 with the pillars added");
    ExpectPixel(100, 250, Rgb(0x80, 0x80, 0x80), "the platform on top");
    ExpectPixel(260, 400, Rgb(0x40, 0x40, 0x20), "picture row 3");
    // The counter repeats at 1024, which is four rows of 256, so the picture comes round to row 0
    // without a jump.
    stage.frameCounter = 256;  // one row on: row 3 shows where row 2 was, row 0 follows it
    DrawStage(stage);
    ExpectPixel(100, 150, Rgb(0x40, 0x40, 0x20), "picture row 3 moved up");
    ExpectPixel(260, 400, Rgb(0x40, 0, 0x20), "picture row 0 below it");
}

TEST_F(StagePixels, Stage34LayersFadeAsTheViewRises) {
    STAGE_GL();
    PictureList pictures;
    // The grids differ in colour, red for the 0000 set and green for the 0001 set, to tell which
    // one is in view at each height.
    AddGrid(pictures, "data/background/BG34/0000[%02d][%02d].bmp", false, Rgb(0x40, 0, 0));
    AddGrid(pictures, "data/background/BG34/0001[%02d][%02d].bmp", false, Rgb(0, 0x80, 0));
    pictures.emplace_back("data/background/BG34/0001.bmp", Solid(700, 250, Rgb(0x80, 0x80, 0x80)));
    pictures.emplace_back("data/background/BG34/0002.bmp", Solid(350, 230, Rgb(0, 0, 0x20)));
    pictures.emplace_back("data/background/BG34/0003.bmp", Solid(350, 480, kBlack));
    pictures.emplace_back("data/background/BG34/0004.bmp", Solid(64, 64, ~0u));
    // All 30 object pictures look alike, so the result doesn't depend on which one is showing.
    for (int32_t k = 0; k < 30; ++k)
        pictures.emplace_back(Name("data/background/BG34/object/objectFa%03d.bmp", k), Solid(64, 64, Rgb(0x20, 0, 0)));
    MountPictures(pictures);
    BG34 stage;
    stage.SetFade(Shown, 0.0f);
    DrawStage(stage);
    // The black layer halves green 0x80 to 0x40, then the banner adds blue 0x20.
    ExpectPixel(100, 150, Rgb(0, 0x40, 0x20), "lower grid, darkened by the half-opaque layer, plus the banner");
    ExpectPixel(100, 300, Rgb(0x80, 0x80, 0x80), "the railing on top, opaque at the bottom");
    ExpectPixel(600, 300, Rgb(0x80, 0x80, 0x80), "its mirror image");
    ExpectPixel(300, 420, Rgb(0x80, 0x80, 0x80), "the railing over the object");
    // 2500 - 1200 = 1300, far above 177, where the top layer's alpha reaches 0.
    stage.scrollY = 2500.0f;  // 1300 up: the upper grid; the railing moved away, transparent
    DrawStage(stage);
    // The grid's red is still the full 0x40, so the dark layer takes nothing away at this height.
    ExpectPixel(100, 300, Rgb(0x40, 0, 0x20), "upper grid and the banner");
    // Grid red 0x40 plus object red 0x20 makes 0x60, with the banner's blue below it.
    ExpectPixel(300, 400, Rgb(0x60, 0, 0x20), "the object added, lifted by 10 before its scale");
}

TEST_F(StagePixels, OpenSkyStagesPaintTheSkyThenCloudsThenTilesThenSigns) {
    STAGE_GL();
    for (const int32_t number : {36, 37}) {
        // Empties the registry, so the second stage starts without the first one's pictures.
        PackageRegistry::Instance().Clear();
        PictureList pictures;
        // Name fills in the stage number and turns "%%02d" into "%02d", leaving a pattern for
        // AddGrid to fill with row and column. Only rows 3 and 4 are written, so the sky above
        // them stays uncovered.
        AddGrid(pictures, Name("data/background/BG%02d/0000[%%02d][%%02d].bmp", number).c_str(), false, Rgb(0, 0x40, 0),
                3, 2);
        pictures.emplace_back(Name("data/background/BG%02d/tori1.bmp", number), Solid(160, 200, Rgb(0x80, 0, 0)));
        pictures.emplace_back(Name("data/background/BG%02d/tori2.bmp", number), Solid(160, 200, Rgb(0x80, 0, 0)));
        pictures.emplace_back(Name("data/background/BG%02d/clowd_l.bmp", number), Solid(200, 600, ~0u));
        pictures.emplace_back(Name("data/background/BG%02d/clowd_s.bmp", number), Solid(100, 200, Rgb(0, 0, 0x80)));
        MountPictures(pictures);
        // BG37 is held through a BG36 pointer, so one test body serves both classes.
        std::unique_ptr<BG36> stage = number == 36 ? std::make_unique<BG36>() : std::make_unique<BG37>();
        stage->SetFade(Shown, 0.0f);
        stage->scrollX = -300.0f;
        stage->scrollY = 150.0f;
        stage->cloudX1 = 80.0f;   // the large cloud at screen x 100..300, y -180..420
        stage->cloudX2 = 492.0f;  // the small cloud under the sign
        DrawStage(*stage);
        const std::string name = "stage " + std::to_string(number) + ": ";
        // The sky line is the bottom of tile row 2: 768 - 946 + 150 + 420 = 392.
        ExpectPixel(50, 100, Rgb(126, 206, 244), (name + "sky").c_str());
        // Row 391 is the last one above the sky line, so an edge one pixel too high would show
        // here.
        ExpectPixel(50, 391, Rgb(126, 206, 244), (name + "sky down to the sky line").c_str());
        ExpectPixel(200, 100, 0xFFFFFFFFu, (name + "cloud over the sky").c_str());
        // The large cloud reaches down to y 420 and so covers this point too; seeing green proves
        // that the tiles are drawn after it.
        ExpectPixel(200, 410, Rgb(0, 0x40, 0), (name + "tiles over the cloud").c_str());
        const auto [x, y] = Inside(stage->layerSprites[0]);
        ExpectPixel(x, y, Rgb(0x80, 0, 0), (name + "the sign over the small cloud").c_str());
        // tori2.bmp is mounted for both stages, so an empty second texture comes from the stage
        // class and not from a missing picture.
        EXPECT_EQ(stage->layerTextures[1] != 0, number == 36) << name << "stage 37 has one sign";
    }
}

TEST_F(StagePixels, Stage38PaintsSkyAndGroundThenTilesThenClouds) {
    STAGE_GL();
    // Tile 25 (row 4, column 1) lies at screen x -124..132, y 398..654.
    MountPictures({{"data/background/BG38/0000[05][02].bmp", Solid(256, 256, Rgb(0, 0x40, 0))},
                   {"data/background/BG38/clowd_l.bmp", Solid(100, 900, ~0u)},
                   {"data/background/BG38/clowd_s.bmp", Solid(10, 10, ~0u)}});
    BG38 stage;
    stage.SetFade(Shown, 0.0f);
    stage.scrollY = -100.0f;  // the horizon (bottom of tile row 3) at screen y 398
    // At this place the cloud crosses both the sky and tile 25, so one column of pixels can show
    // that it is drawn last.
    stage.cloudX1 = -400.0f;  // the large cloud at screen x -80..20, y -430..470
    DrawStage(stage);
    ExpectPixel(300, 100, Rgb(126, 206, 244), "sky");
    // The last row of sky; the lower colour starts at 398.
    ExpectPixel(300, 397, Rgb(126, 206, 244), "sky down to the horizon");
    ExpectPixel(300, 440, Rgb(204, 225, 152), "below the horizon");
    // x 100 is inside the tile, which ends at 132, but right of the cloud, which ends at 20.
    ExpectPixel(100, 440, Rgb(0, 0x40, 0), "tile 25 over the lower colour");
    ExpectPixel(10, 100, 0xFFFFFFFFu, "cloud over the sky");
    // Both tile 25 and the cloud cover this point, and the cloud wins.
    ExpectPixel(10, 440, 0xFFFFFFFFu, "cloud over the tile");
}

TEST_F(StagePixels, TheSpellOverlayBlendsBothPicturesMirroringTheSecond) {
    STAGE_GL();
    // Paints a texture column by column through `colourAt`. Rows are stepped by the texture's own
    // width, so the pixels land correctly even if that is larger than the width asked for.
    auto fill = [](ManagedHandle handle, int width, auto colourAt) {
        auto texture = CTextureManagerInstance.Find(handle);
        auto* bits = reinterpret_cast<uint32_t*>(texture->Lock());
        for (uint32_t y = 0; y < texture->Height(); ++y)
            for (int x = 0; x < width; ++x)
                bits[y * texture->Width() + x] = colourAt(x);
        texture->Unlock();
    };
    const ManagedHandle side0 = CTextureManagerInstance.CreateBlank(640, 480, platform::gfx::TextureFormat::A8R8G8B8);
    const ManagedHandle side1 = CTextureManagerInstance.CreateBlank(640, 480, platform::gfx::TextureFormat::A8R8G8B8);
    fill(side0, 640, [](int) { return Rgb(200, 0, 0); });
    // Blue on the left and green on the right, so that a mirrored picture can be told from a plain
    // one.
    fill(side1, 640, [](int x) { return x < 320 ? Rgb(0, 0, 200) : Rgb(0, 200, 0); });
    {
        // The factory gives no stages, as the overlay is drawn without one. The inner scope ends
        // the manager before the textures it refers to are released.
        CBackgroundManager manager([](int32_t) { return nullptr; });
        manager.Reset();
        manager.overlayTexture[0] = side0;
        manager.overlayTexture[1] = side1;
        manager.darkness = 60;  // alpha 146
        DrawFrame([&] {
            // A white ground makes the overlay's alpha visible: over(0) is 109, where a black
            // ground would give 0.
            CRendererInstance.DrawRect(0, 0, 640, 480, 0xFFFFFFFFu, true);
            manager.DrawSpellOverlay();
        });
    }
    // Side 1 runs right to left from 0.3: x 100 samples its left half, x 500 its right half
    // (unmirrored, x 500 would sample the left half again). Each pixel: (w t0 + w t1) / 2 at
    // alpha 146 over white.
    const auto over = [](uint32_t value) { return (value * 146 + 255 * (255 - 146) + 127) / 255; };
    // The weights are (0.5, 0.5, 1.0) for red, green and blue.
    ExpectPixel(100, 240, Rgb(over(50), over(0), over(100)), "side 0 with side 1's left half");
    // Side 0 gives red 200 x 0.5 / 2 = 50 and side 1 green the same; on the left half, blue has
    // weight 1.0 and gives 100. Over white, 50 becomes 138 and 100 becomes 166.
    ExpectPixel(500, 240, Rgb(over(50), over(50), over(0)), "side 0 with side 1's right half");
    CTextureManagerInstance.Release(side0);
    CTextureManagerInstance.Release(side1);
}
