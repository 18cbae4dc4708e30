// The battle stages: the tile pictures of every stage that has a background of its own (0-6,
// 10-18, 30-38) and the layer pictures of the animated stages. Each stage picture is a scene of
// 6 x 5 tiles of 256 x 256 pixels whose floor line lies where the game puts it (pixel row
// 860 + yOffset, column 700 under the stage centre), with the stage number written in the sky so
// that a stage change is easy to see.
#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/datakit/content_registry.h"

namespace {

constexpr int32_t kTile = 256;
constexpr int32_t kColumns = 6;
constexpr int32_t kRows = 5;
constexpr int32_t kPictureWidth = kColumns * kTile;
constexpr int32_t kPictureHeight = kRows * kTile;
constexpr int32_t kCentreColumn = 700;
constexpr int32_t kFloorRow = 860;
constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// How the tiles of a stage are named and placed.
enum class Naming { Underscore, Bracket, BracketWhole };
struct PlainStage {
    int32_t stage;
    int32_t yOffset;
    Naming naming;
};
// The tile grids the game loads through its tile loader (the classes of stages 33 and 34 build
// grids of their own, below).
constexpr PlainStage kStages[] = {
    {0, 0, Naming::Underscore},   {1, 0, Naming::Underscore},     {2, 0, Naming::Underscore},
    {3, 0, Naming::Underscore},   {4, 0, Naming::Underscore},     {5, 0, Naming::Underscore},
    {6, 0, Naming::Underscore},   {10, 86, Naming::Underscore},   {11, 86, Naming::Underscore},
    {12, 86, Naming::Underscore}, {13, 86, Naming::Underscore},   {14, 0, Naming::Underscore},
    {15, 86, Naming::Underscore}, {16, 0, Naming::Underscore},    {17, 86, Naming::Underscore},
    {18, 0, Naming::Underscore},  {30, 86, Naming::BracketWhole}, {31, 86, Naming::BracketWhole},
    {32, 86, Naming::Bracket},    {35, 86, Naming::Bracket},      {36, 86, Naming::Bracket},
    {37, 86, Naming::Bracket},    {38, 86, Naming::Bracket},
};

uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
    return 0xFF000000u | (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF);
}

// A stage's own pair of colours for its sky and its ground.
uint32_t SkyTop(int32_t stage) {
    return Rgb(20 + stage * 37 % 90, 40 + stage * 53 % 110, 110 + stage * 29 % 120);
}
uint32_t SkyBottom(int32_t stage) {
    return Rgb(150 + stage * 41 % 100, 140 + stage * 23 % 100, 120 + stage * 61 % 110);
}
uint32_t Ground(int32_t stage) {
    return Rgb(60 + stage * 47 % 90, 50 + stage * 31 % 80, 30 + stage * 17 % 60);
}

void FillTriangle(Canvas& canvas, int32_t apexX, int32_t apexY, int32_t halfBase, int32_t baseY, uint32_t colour) {
    const int32_t height = baseY - apexY;
    for (int32_t row = 0; row <= height; ++row) {
        const int32_t half = height > 0 ? halfBase * row / height : halfBase;
        canvas.FillRect(apexX - half, apexY + row, 2 * half + 1, 1, colour);
    }
}

void DrawCentredText(Canvas& canvas, int32_t centreX, int32_t y, const std::string& text, int32_t scale,
                     uint32_t colour) {
    canvas.DrawText(centreX - Canvas::TextWidth(text, scale) / 2, y, text, scale, colour);
}

// Hills, the ground with its floor line and posts every 128 pixels (so scrolling shows), and the
// stage's name. `skyFrom` .. the floor is sky unless the stage leaves its sky clear.
void DrawLandscape(Canvas& canvas, int32_t stage, int32_t floorRow, bool clearSky) {
    if (!clearSky)
        canvas.VerticalGradient(0, 0, kPictureWidth, floorRow, SkyTop(stage), SkyBottom(stage));
    const uint32_t hills = BlendColor(Ground(stage), SkyBottom(stage), 96);
    for (int32_t x = -100; x < kPictureWidth + 200; x += 300)
        FillTriangle(canvas, x + stage * 13 % 150, floorRow - 260 + (x / 300 % 3) * 40, 220, floorRow, hills);
    canvas.FillRect(0, floorRow, kPictureWidth, kPictureHeight - floorRow, Ground(stage));
    for (int32_t y = floorRow + 24; y < kPictureHeight; y += 48)
        canvas.FillRect(0, y, kPictureWidth, 6, BlendColor(Ground(stage), 0xFF000000u, 64));
    for (int32_t x = kCentreColumn % 128; x < kPictureWidth; x += 128)
        canvas.FillRect(x - 3, floorRow - 40, 6, 40, BlendColor(Ground(stage), kWhite, 80));
    canvas.FillRect(0, floorRow - 2, kPictureWidth, 4, BlendColor(Ground(stage), kWhite, 160));
    char label[16];
    std::snprintf(label, sizeof label, "STAGE %02d", stage);
    const int32_t labelY = clearSky ? floorRow + 60 : floorRow - 520;
    DrawCentredText(canvas, kCentreColumn, labelY, label, 10, clearSky ? kWhite : 0xFF102030u);
}

// Stage 38 is a jetty over open water: the game paints sky and sea itself, the tiles carry only
// the deck and its posts.
void DrawJetty(Canvas& canvas, int32_t floorRow) {
    canvas.FillRect(0, floorRow, kPictureWidth, 30, 0xFF8A5A30u);
    for (int32_t x = 40; x < kPictureWidth; x += 160)
        canvas.FillRect(x, floorRow + 30, 20, 200, 0xFF5A3A20u);
    DrawCentredText(canvas, kCentreColumn, floorRow + 40, "STAGE 38", 10, kWhite);
}

// Draws a stage's picture into the canvas (which is reused: fresh large buffers are slow to
// touch, and this content is the biggest of the kit).
void DrawStagePicture(Canvas& canvas, int32_t stage, int32_t yOffset) {
    const int32_t floorRow = kFloorRow + yOffset;
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), kClear);
    if (stage == 38) {
        DrawJetty(canvas, floorRow);
        return;
    }
    // Stages 36 and 37 show the game's sky colour and clouds above the bottom of tile row 2.
    const bool clearSky = stage == 36 || stage == 37;
    DrawLandscape(canvas, stage, floorRow, clearSky);
    if (clearSky)
        canvas.FillRect(0, 0, kPictureWidth, 3 * kTile, kClear);
}

void Crop(const Picture& picture, int32_t x0, int32_t y0, int32_t width, int32_t height, Picture& part) {
    part.width = width;
    part.height = height;
    part.pixels.resize(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y)
        std::copy_n(&picture.pixels[static_cast<size_t>(y0 + y) * picture.width + x0], width,
                    &part.pixels[static_cast<size_t>(y) * width]);
}

bool FullyClear(const Picture& picture) {
    for (uint32_t pixel : picture.pixels)
        if ((pixel >> 24) != 0)
            return false;
    return true;
}

// Cuts a picture of whole tiles into its tile files; tiles with nothing to show are left out,
// as the game skips missing tiles. `name` is filled with (row + 1, column + 1), or with the tile
// index for the underscore form.
void AddTiles(DataSetBuilder& builder, const Picture& picture, const char* pattern, bool byIndex, uint8_t depth) {
    const int32_t rows = picture.height / kTile;
    static Picture tile;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < kColumns; ++c) {
            Crop(picture, c * kTile, r * kTile, kTile, kTile, tile);
            if (FullyClear(tile))
                continue;
            char name[96];
            if (byIndex)
                std::snprintf(name, sizeof name, pattern, r * kColumns + c);
            else
                std::snprintf(name, sizeof name, pattern, r + 1, c + 1);
            builder.AddPicture(Archive::C, name, tile, depth, true);
        }
    }
}

void AddLayer(DataSetBuilder& builder, const std::string& name, const Picture& picture) {
    builder.AddPicture(Archive::C, name, picture, 32, true);
}

// A signboard on a post, its origin at the bottom centre.
Picture Sign(uint32_t colour, const char* text) {
    Canvas canvas(160, 200, kClear);
    canvas.FillRect(74, 90, 12, 110, 0xFF604020u);
    canvas.FillRect(0, 0, 160, 96, colour);
    canvas.FrameRect(0, 0, 160, 96, 6, kWhite);
    DrawCentredText(canvas, 80, 30, text, 4, kWhite);
    return canvas.GetPicture();
}

Picture Cloud(int32_t width, int32_t height) {
    Canvas canvas(width, height, kClear);
    const int32_t puffs = width / (height / 2);
    for (int32_t i = 0; i < puffs; ++i) {
        const int32_t radius = height / 3 + (i % 3) * height / 12;
        canvas.FillCircle(height / 2 + i * (width - height) / (puffs > 1 ? puffs - 1 : 1), height - radius - 4, radius,
                          0xD0FFFFFFu);
    }
    return canvas.GetPicture();
}

Picture Glow(int32_t width, int32_t height, uint32_t colour) {
    Canvas canvas(width, height, kClear);
    const int32_t steps = 8;
    for (int32_t i = 0; i < steps; ++i) {
        const uint32_t alpha = 0x20u + 0x18u * static_cast<uint32_t>(i);
        const int32_t inset = i * height / (2 * steps);
        canvas.FillRect(0, inset, width, height - 2 * inset, (alpha << 24) | (colour & 0xFFFFFFu));
    }
    return canvas.GetPicture();
}

void AddPlainStages(DataSetBuilder& builder) {
    Canvas canvas(kPictureWidth, kPictureHeight);
    for (const PlainStage& stage : kStages) {
        DrawStagePicture(canvas, stage.stage, stage.yOffset);
        const Picture& picture = canvas.GetPicture();
        char pattern[64];
        switch (stage.naming) {
            case Naming::Underscore:
                std::snprintf(pattern, sizeof pattern, "data/background/BG%02d/0000_%%02d.cv2", stage.stage);
                AddTiles(builder, picture, pattern, true, 16);
                break;
            case Naming::Bracket:
                std::snprintf(pattern, sizeof pattern, "data/background/BG%02d/0000[%%02d][%%02d].cv2", stage.stage);
                AddTiles(builder, picture, pattern, false, 16);
                break;
            case Naming::BracketWhole: {
                // The first picture is larger than a tile: the whole stage in one.
                char name[64];
                std::snprintf(name, sizeof name, "data/background/BG%02d/0000[01][01].cv2", stage.stage);
                builder.AddPicture(Archive::C, name, picture, 16, true);
                break;
            }
        }
    }
}

// Stage 2: an animation of 16 frames in three parts (left, centre, right): a lamp whose light
// grows and shrinks.
void AddStage02(DataSetBuilder& builder) {
    const char* parts[3] = {"left/a", "center/b", "right/c"};
    for (int32_t k = 0; k < 16; ++k) {
        const int32_t glow = 8 + (k < 8 ? k : 15 - k) * 4;
        for (int32_t part = 0; part < 3; ++part) {
            Canvas canvas(64, 64, kClear);
            canvas.FillCircle(32, 32, glow, 0x80FFD040u + static_cast<uint32_t>(part) * 0x2000u);
            canvas.FillCircle(32, 32, 6, kWhite);
            char name[64];
            std::snprintf(name, sizeof name, "data/background/BG02/%s%02d.cv2", parts[part], k);
            AddLayer(builder, name, canvas.GetPicture());
        }
    }
}

void AddStage04(DataSetBuilder& builder) {
    AddLayer(builder, "data/background/BG04/cloud2.cv2", Cloud(640, 192));
}

void AddStage12(DataSetBuilder& builder) {
    AddLayer(builder, "data/background/BG12/tori1.cv2", Sign(0xFFB02020u, "TORI 1"));
    AddLayer(builder, "data/background/BG12/tori2.cv2", Sign(0xFF2040B0u, "TORI 2"));
}

void AddStage16(DataSetBuilder& builder) {
    for (int32_t disc = 0; disc < 2; ++disc) {
        Canvas canvas(256, 256, kClear);
        canvas.FillRing(128, 128, 127, 100, 0xA060C0FFu);
        canvas.FillGear(128, 128, 80, 12 + disc * 4, 0x8040A0E0u);
        AddLayer(builder, disc == 0 ? "data/background/BG16/0001.cv2" : "data/background/BG16/0002.cv2",
                 canvas.GetPicture());
    }
    AddLayer(builder, "data/background/BG16/0003.cv2", Glow(256, 128, 0xFF80FFC0u));
    Canvas light(64, 64, kClear);
    light.FillCircle(32, 32, 30, 0x60FFFFA0u);
    light.FillCircle(32, 32, 14, 0xE0FFFFE0u);
    AddLayer(builder, "data/background/BG16/0004.cv2", light.GetPicture());
}

// Stage 33: a shaft that rises for ever: four tile rows that repeat vertically, a platform at the
// floor and a pair of pillars.
void AddStage33(DataSetBuilder& builder) {
    Canvas shaft(kPictureWidth, 4 * kTile);
    shaft.FillRect(0, 0, kPictureWidth, 4 * kTile, 0xFF203040u);
    for (int32_t y = 0; y < 4 * kTile; y += 128)
        shaft.FillRect(0, y, kPictureWidth, 10, 0xFF506070u);
    for (int32_t x = 100; x < kPictureWidth; x += 300)
        shaft.FillRect(x, 0, 40, 4 * kTile, 0xFF304050u);
    DrawCentredText(shaft, kCentreColumn, 300, "STAGE 33", 10, 0xFFA0B0C0u);
    AddTiles(builder, shaft.GetPicture(), "data/background/BG33/0000[%02d][%02d].cv2", false, 16);

    Canvas platform(1400, 300, kClear);
    platform.FillRect(0, 228, 1400, 72, 0xFF808890u);
    platform.FillRect(0, 228, 1400, 6, kWhite);
    AddLayer(builder, "data/background/BG33/0001.cv2", platform.GetPicture());
    Canvas pillar(350, 304, kClear);
    pillar.FillRect(0, 0, 60, 304, 0xC0A0A8B0u);
    AddLayer(builder, "data/background/BG33/0002.cv2", pillar.GetPicture());
}

// Stage 34: a tower climbed in the story: a lower grid with the floor and an upper grid of sky
// 1200 units above it, railings, a glow and a turning object.
void AddStage34(DataSetBuilder& builder) {
    Canvas lower(kPictureWidth, kPictureHeight);
    lower.VerticalGradient(0, 0, kPictureWidth, 1116, 0xFF304880u, 0xFF90A8D0u);
    lower.FillRect(0, 1116, kPictureWidth, kPictureHeight - 1116, 0xFF605048u);
    lower.FillRect(0, 1114, kPictureWidth, 4, kWhite);
    DrawCentredText(lower, kCentreColumn, 600, "STAGE 34", 10, 0xFF102030u);
    AddTiles(builder, lower.GetPicture(), "data/background/BG34/0001[%02d][%02d].cv2", false, 16);
    Canvas upper(kPictureWidth, kPictureHeight);
    upper.VerticalGradient(0, 0, kPictureWidth, kPictureHeight, 0xFF080818u, 0xFF304880u);
    for (int32_t i = 0; i < 60; ++i)
        upper.FillRect((i * 397) % kPictureWidth, (i * 211) % kPictureHeight, 4, 4, kWhite);
    AddTiles(builder, upper.GetPicture(), "data/background/BG34/0000[%02d][%02d].cv2", false, 16);

    Canvas rail(700, 250, kClear);
    rail.FillRect(0, 187, 700, 20, 0xFFC0A060u);
    for (int32_t x = 0; x < 700; x += 70)
        rail.FillRect(x, 187, 10, 63, 0xFFC0A060u);
    AddLayer(builder, "data/background/BG34/0001.cv2", rail.GetPicture());
    // The stage adds this layer twice, doubled and mirrored, so its strip stands at both edges of
    // the tower: a faint warm light, not a white wall.
    Canvas banner(350, 300, kClear);
    banner.FillRect(0, 0, 40, 300, 0x30C09060u);
    AddLayer(builder, "data/background/BG34/0002.cv2", banner.GetPicture());
    Canvas haze(350, 480, kClear);
    haze.VerticalGradient(0, 0, 350, 480, 0x00FFFFFFu, 0x60FFFFFFu);
    AddLayer(builder, "data/background/BG34/0003.cv2", haze.GetPicture());
    AddLayer(builder, "data/background/BG34/0004.cv2", Glow(64, 64, 0xFFFFE080u));
    for (int32_t k = 0; k < 30; ++k) {
        Canvas object(64, 64, kClear);
        object.FillGear(32, 32, 24, 6, 0xC0FFD080u);
        object.FillRect(30, 4 + (k * 2) % 56, 4, 4, kWhite);  // a mark that travels with the frame
        char name[64];
        std::snprintf(name, sizeof name, "data/background/BG34/object/objectFa%03d.cv2", k);
        AddLayer(builder, name, object.GetPicture());
    }
}

void AddCloudStageLayers(DataSetBuilder& builder) {
    AddLayer(builder, "data/background/BG36/tori1.cv2", Sign(0xFFB02020u, "SKY 1"));
    AddLayer(builder, "data/background/BG36/tori2.cv2", Sign(0xFF20A040u, "SKY 2"));
    AddLayer(builder, "data/background/BG37/tori1.cv2", Sign(0xFFA060C0u, "SKY 3"));
    for (const char* stage : {"BG36", "BG37", "BG38"}) {
        AddLayer(builder, std::string("data/background/") + stage + "/clowd_l.cv2", Cloud(512, 160));
        AddLayer(builder, std::string("data/background/") + stage + "/clowd_s.cv2", Cloud(256, 96));
    }
}

}  // namespace

DATAKIT_CONTENT(Stages) {
    AddPlainStages(builder);
    AddStage02(builder);
    AddStage04(builder);
    AddStage12(builder);
    AddStage16(builder);
    AddStage33(builder);
    AddStage34(builder);
    AddCloudStageLayers(builder);
}
