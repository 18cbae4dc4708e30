// The title screen: its layout, the five backdrop layers, the two sheets of menu item names
// (plain and highlighted, a row of 20 pixels per item) and the gear that marks the chosen row.
// The layers that scroll repeat across their scroll width, so that the wrap does not show.
#include <cstdio>
#include <string>

#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/design_writer.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGold = 0xFFE8D070u;
constexpr uint32_t kSteel = 0xFF8090A8u;
constexpr uint32_t kInk = 0xFF201830u;

// In the menu's order; the title's menu names its rows by these.
constexpr const char* kItemNames[12] = {"STORY",   "ARCADE",   "VERSUS COMPUTER", "VERSUS PLAYER",
                                        "NETWORK", "PRACTICE", "REPLAYS",         "MUSIC ROOM",
                                        "RECORDS", "PROFILES", "OPTIONS",         "QUIT"};
constexpr int32_t kRowHeight = 20;
constexpr int32_t kSheetWidth = 256;

// 15 sky with the sun and the name, 14 far mountains (repeating every 128 pixels, tiled every 512),
// 13 a hill turning about its bottom centre, 12 clouds (wrapping at 640), 11 near mist streaks
// (wrapping at 768).
Picture BackdropLayer(int number) {
    switch (number) {
        case 15: {
            Canvas canvas(640, 480);
            canvas.VerticalGradient(0, 0, 640, 480, 0xFF102050u, 0xFFF0A060u);
            canvas.FillCircle(500, 150, 50, 0xFFFFF0C0u);
            canvas.DrawText(40, 96, "SKYVAULT", 6, kGold);
            return canvas.GetPicture();
        }
        case 14: {
            Canvas canvas(640, 480, kClear);
            for (int32_t x = 0; x < 640; x += 128)
                for (int32_t row = 0; row < 128; ++row)
                    canvas.FillRect(x + 64 - row / 2, 330 + row, row + 1, 1, 0xFF304870u);
            canvas.FillRect(0, 458, 640, 22, 0xFF304870u);
            return canvas.GetPicture();
        }
        case 13: {
            Canvas canvas(800, 200, kClear);
            canvas.FillCircle(400, 600, 580, 0xFF2F6A30u);
            return canvas.GetPicture();
        }
        case 12: {
            Canvas canvas(640, 200, kClear);
            for (int32_t i = 0; i < 5; ++i)
                canvas.FillCircle(64 + i * 128, 26 + (i % 2) * 16, 20, 0xC0FFFFFFu);
            return canvas.GetPicture();
        }
        default: {
            Canvas canvas(768, 480, kClear);
            for (int32_t i = 0; i < 4; ++i)
                canvas.FillRect(40 + i * 192, 250 + (i % 2) * 24, 120, 3, 0x60FFFFFFu);
            return canvas.GetPicture();
        }
    }
}

// Twelve rows of item names: plain white letters, or dark letters on a gold bar.
Picture MenuNames(bool highlighted) {
    Canvas canvas(kSheetWidth, kRowHeight * 12, kClear);
    for (int32_t row = 0; row < 12; ++row) {
        const int32_t top = row * kRowHeight;
        if (highlighted)
            canvas.FillRect(0, top + 1, 200, kRowHeight - 2, kGold);
        canvas.DrawText(8, top + 3, kItemNames[row], 2, highlighted ? kInk : kWhite);
    }
    return canvas.GetPicture();
}

Picture MenuGear() {
    Canvas canvas(64, 64, kClear);
    canvas.FillGear(32, 32, 26, 10, kSteel);
    canvas.FillRect(30, 8, 4, 10, kGold);  // a mark so the turning shows
    return canvas.GetPicture();
}

// Backdrop places 110 (nearest) to 150 (farthest), the gear 200 and its offset holder 210, the
// item names 300 and three bars 400, 410, 420 under the name that slide in with the menu.
void TitleLayout(DataSetBuilder& builder) {
    Canvas sheet(256, 64, kClear);
    for (int32_t i = 0; i < 3; ++i)
        sheet.FillRect(i * 80, 0, 72, 6, BlendColor(kGold, kSteel, i * 128));
    builder.AddPicture(Archive::A, "data/scene/title/layout_title.cv2", sheet.GetPicture(), 32, true);
    DesignFile file;
    for (int32_t i = 0; i < 3; ++i)
        file.pictures.push_back({"layout_title.bmp", i * 80, 0, 72, 6});
    file.objects = {DesignAnchorRecord(110, 0, 0),
                    DesignAnchorRecord(120, 0, 0),
                    DesignAnchorRecord(130, 320, 480),
                    DesignAnchorRecord(140, 0, 0),
                    DesignAnchorRecord(150, 0, 0),
                    DesignAnchorRecord(200, 356, 220),
                    DesignAnchorRecord(210, 0, 0),
                    DesignAnchorRecord(300, 400, 210),
                    DesignPlacedSpriteRecord(file, 400, 0, 40, 150),
                    DesignPlacedSpriteRecord(file, 410, 1, 40, 160),
                    DesignPlacedSpriteRecord(file, 420, 2, 40, 170)};
    builder.AddFile(Archive::A, "data/scene/title/title.dat", EncodeDesignFile(file));
}

}  // namespace

DATAKIT_CONTENT(TitleScreen) {
    TitleLayout(builder);
    for (int number = 15; number >= 11; --number) {
        char name[48];
        std::snprintf(name, sizeof name, "data/scene/title/%02d_back.cv2", number);
        // The farthest layer is stored raw, to keep that path in use.
        const uint8_t depth = number == 15 ? 24 : number == 14 ? 16 : 32;
        builder.AddPicture(Archive::A, name, BackdropLayer(number), depth, number != 15);
    }
    builder.AddPicture(Archive::A, "data/scene/title/2_menu_moji1.cv2", MenuNames(false), 32, true);
    builder.AddPicture(Archive::A, "data/scene/title/2_menu_moji2.cv2", MenuNames(true), 32, true);
    builder.AddPicture(Archive::A, "data/scene/title/2_menu_gear.cv2", MenuGear(), 32, true);
}
