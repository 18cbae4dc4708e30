// The network menus' pictures: the connect menu's seven items and the guide bars of its steps and
// of the spectator's loading screen.
#include <cstdio>

#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/design_writer.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kGold = 0xFFE8D070u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

constexpr const char* kItems[] = {"HOST A MATCH",  "JOIN BY ADDRESS", "ADDRESS LIST", "HISTORY",
                                  "FROM CLIPBOARD", "PROFILE",         "BACK"};
constexpr int32_t kItemHeight = 24;
constexpr int32_t kItemX = 48;
constexpr int32_t kItemY = 112;
constexpr int32_t kItemStep = 36;

// Items 100 to 106, a picture each, down the left of the screen (the profile list stands on the
// right).
void ConnectDesign(DataSetBuilder& builder) {
    DesignFile file;
    for (int32_t i = 0; i < 7; ++i) {
        Canvas item(256, kItemHeight, kClear);
        item.DrawText(8, 4, kItems[i], 2, kWhite);
        char name[64];
        std::snprintf(name, sizeof name, "data/menu/connect/connect_item%d.cv2", i);
        builder.AddPicture(Archive::A, name, item.GetPicture(), 32, true);
        std::snprintf(name, sizeof name, "connect_item%d.bmp", i);
        file.pictures.push_back({name, 0, 0, 256, kItemHeight});
        file.objects.push_back(DesignSpriteRecord(static_cast<uint32_t>(100 + i), static_cast<uint32_t>(i), kItemX,
                                                  kItemY + i * kItemStep));
    }
    builder.AddFile(Archive::A, "data/menu/connect/connect.dat", EncodeDesignFile(file));
}

// 5 and 11 serve every menu with a list (the connect menu, the select-screen menu, the replay
// menu, the records screen), 11 for a list that pages.
struct GuideText {
    int32_t number;
    const char* text;
};

constexpr GuideText kGuides[] = {
    {0, "LEFT/RIGHT: DIGIT  UP/DOWN: VALUE  Z: DECIDE  X: BACK"},
    {1, "WAITING FOR THE OTHER SIDE  X: STOP"},
    {2, "LEFT/RIGHT: YES OR NO  Z: DECIDE  X: BACK"},
    {5, "UP/DOWN: CHOOSE  Z: DECIDE  X: BACK"},
    {8, "UP/DOWN: CHOOSE  Z: DECIDE  X: BACK"},
    {10, "Z: OK"},
    {11, "UP/DOWN: CHOOSE  LEFT/RIGHT: PAGE  Z: DECIDE  X: BACK"},
    {22, "WATCHING: WAITING FOR THE NEXT MATCH  Z, X OR ESC: LEAVE"},
};

Picture Guide(const char* text) {
    Canvas canvas(640, 16, 0xC0000000u);
    canvas.FillRect(0, 0, 640, 1, kGold);
    canvas.DrawText(8, 4, text, 1, kWhite);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(NetworkMenus) {
    ConnectDesign(builder);
    for (const GuideText& guide : kGuides) {
        char name[32];
        std::snprintf(name, sizeof name, "data/guide/%02d.cv2", guide.number);
        builder.AddPicture(Archive::A, name, Guide(guide.text), 32, true);
    }
}
