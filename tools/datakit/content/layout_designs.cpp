// Layout designs (.dat) of the menu layer, with the pictures they place.
// Object ids are the ones the screens look up; the pictures are plain shapes and the kit's font.
#include <string>
#include <vector>

#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/design_writer.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kFrame = 0xE0203050u;
constexpr uint32_t kGold = 0xFFE8D070u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kSteel = 0xFF8090A8u;

void AddDesign(DataSetBuilder& builder, const std::string& path, const DesignFile& file) {
    builder.AddFile(Archive::A, path, EncodeDesignFile(file));
}

// The yes/no dialog: frame 21, answers 100 + n plain and 200 + n highlighted (n = 22 yes, 23 no).
// The frame is 320 wide, centred on the screen: the connect menu draws a typed address's port
// with its right edge 298 pixels in, and a list row 44 + 256 in, under the text's line; the
// answers stay centred below the text.
constexpr int32_t kWindowWidth = 320;
constexpr int32_t kWindowHeight = 96;
constexpr int32_t kWindowX = (640 - kWindowWidth) / 2;
constexpr int32_t kWindowY = 192;
void MenuWindow(DataSetBuilder& builder) {
    // The dialog is opaque: the rows of the menu it asks over must not show through its answers.
    Canvas sheet(512, 256, kClear);
    sheet.FillRect(0, 0, kWindowWidth, kWindowHeight, kFrame | 0xFF000000u);
    sheet.FrameRect(0, 0, kWindowWidth, kWindowHeight, 2, kGold);
    const char* answers[] = {"YES", "NO"};
    for (int32_t i = 0; i < 2; ++i) {
        sheet.DrawText(4 + 40 * i, 104, answers[i], 2, kSteel);
        sheet.FillRect(4 + 40 * i - 2, 124, 36, 20, 0x80E8D070u);
        sheet.DrawText(4 + 40 * i, 128, answers[i], 2, kWhite);
    }
    builder.AddPicture(Archive::A, "data/menu/layout_window.cv2", sheet.GetPicture(), 32, true);
    // The plain answers are cut as wide as "YES" is drawn (three letters at scale 2: 34 pixels).
    DesignFile file;
    file.pictures = {{"layout_window.bmp", 0, 0, kWindowWidth, kWindowHeight},
                     {"layout_window.bmp", 4, 104, Canvas::TextWidth("YES", 2), 16},
                     {"layout_window.bmp", 44, 104, Canvas::TextWidth("YES", 2), 16},
                     {"layout_window.bmp", 2, 124, 36, 20},
                     {"layout_window.bmp", 42, 124, 36, 20}};
    file.objects = {DesignPlacedSpriteRecord(file, 21, 0, kWindowX, kWindowY),
                    DesignPlacedSpriteRecord(file, 122, 1, 250, 250),
                    DesignPlacedSpriteRecord(file, 123, 2, 360, 250), DesignPlacedSpriteRecord(file, 222, 3, 248, 246),
                    DesignPlacedSpriteRecord(file, 223, 4, 358, 246)};
    AddDesign(builder, "data/menu/menuWindow.dat", file);
}

// The profile name plates: anchors 100 (1P) and 101 (2P) over two plates, each naming its side.
void MenuProfile(DataSetBuilder& builder) {
    for (int32_t side = 0; side < 2; ++side) {
        Canvas plate(256, 32, kClear);
        plate.FillRect(0, 0, 256, 32, kFrame);
        plate.FrameRect(0, 0, 256, 32, 1, kGold);
        plate.DrawText(6, 9, side == 0 ? "1P" : "2P", 2, kGold);
        builder.AddPicture(Archive::A, side == 0 ? "data/menu/layout_plate.cv2" : "data/menu/layout_plate2.cv2",
                           plate.GetPicture(), 32, true);
    }
    DesignFile file;
    file.pictures = {{"layout_plate.bmp", 0, 0, 256, 32}, {"layout_plate2.bmp", 0, 0, 256, 32}};
    file.objects = {DesignSpriteRecord(0, 0, 8, 440), DesignSpriteRecord(0, 1, 376, 440),
                    DesignAnchorRecord(100, 8, 440), DesignAnchorRecord(101, 376, 440)};
    AddDesign(builder, "data/menu/menuProfile.dat", file);

    // The frame of a profile's name in the profile menus: the plate without a player number.
    Canvas blank(256, 32, kClear);
    blank.FillRect(0, 0, 256, 32, kFrame);
    blank.FrameRect(0, 0, 256, 32, 1, kGold);
    builder.AddPicture(Archive::A, "data/menu/layout_plate_blank.cv2", blank.GetPicture(), 32, true);
    DesignFile edit;
    edit.pictures = {{"layout_plate_blank.bmp", 0, 0, 256, 32}};
    edit.objects = {DesignSpriteRecord(0, 0, 0, 0), DesignAnchorRecord(100, 0, 0)};
    AddDesign(builder, "data/menu/menuProfileEdit.dat", edit);
}

// The menu gears: ids 100 to 120 in the upper design, 200 to 217 and the two axle caps 300 and
// 301 in the lower one. Sizes cover the tooth-size classes the gear train uses. The gears turn
// over the menus' lists and names, so they are faint and keep to the top and bottom edges.
constexpr uint32_t kFaintSteel = 0x608090A8u;
void MenuGears(DataSetBuilder& builder) {
    const int32_t sizes[] = {40, 64, 96, 128};
    Canvas sheet(256, 256, kClear);
    const int32_t corners[][2] = {{0, 0}, {40, 0}, {104, 0}, {0, 128}};
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t r = sizes[i] / 2;
        sheet.FillGear(corners[i][0] + r, corners[i][1] + r, r - 2, 8 + 2 * i, kFaintSteel);
    }
    sheet.FillCircle(208, 216, 8, kGold);
    builder.AddPicture(Archive::A, "data/menu/gear/layout_gears.cv2", sheet.GetPicture(), 32, true);
    std::vector<DesignPicture> pictures;
    for (int32_t i = 0; i < 4; ++i)
        pictures.push_back({"layout_gears.bmp", corners[i][0], corners[i][1], sizes[i], sizes[i]});
    pictures.push_back({"layout_gears.bmp", 200, 208, 16, 16});
    DesignFile upper;
    upper.pictures = pictures;
    for (uint32_t id = 100; id <= 120; ++id)
        upper.objects.push_back(
            DesignPlacedSpriteRecord(upper, id, id % 4, static_cast<int32_t>(id - 100) * 30, -60 + (id % 3) * 12));
    AddDesign(builder, "data/menu/gear/gearUpper.dat", upper);
    DesignFile lower;
    lower.pictures = pictures;
    for (uint32_t id = 200; id <= 217; ++id)
        lower.objects.push_back(
            DesignPlacedSpriteRecord(lower, id, id % 4, static_cast<int32_t>(id - 200) * 36, 500 + (id % 3) * 12));
    lower.objects.push_back(DesignPlacedSpriteRecord(lower, 300, 4, 40, 514));
    lower.objects.push_back(DesignPlacedSpriteRecord(lower, 301, 4, 560, 514));
    AddDesign(builder, "data/menu/gear/gearLower.dat", lower);
}

}  // namespace

DATAKIT_CONTENT(LayoutDesigns) {
    MenuWindow(builder);
    MenuProfile(builder);
    MenuGears(builder);
}
