// Pictures of the menus' shared widgets: the highlight bar with its two cogs, the profile
// picker's seat and the guide bars at the foot of the screen, each saying which keys do what.
#include <cstdio>
#include <string>

#include "tools/datakit/content_registry.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kGold = 0xFFE8D070u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kPanel = 0xFF102038u;

Picture HighlightBar() {
    Canvas canvas(512, 16, kClear);
    canvas.VerticalGradient(0, 0, 512, 16, 0xC0E8D070u, 0x60A07020u);
    canvas.FrameRect(0, 0, 512, 16, 1, kGold);
    return canvas.GetPicture();
}

Picture Cog(uint32_t color) {
    Canvas canvas(20, 20, kClear);
    canvas.FillGear(10, 10, 9, 8, color);
    canvas.FillCircle(10, 10, 3, kClear);
    return canvas.GetPicture();
}

// Drawn first, under the picker's highlight and rows: solid.
Picture ProfileSeat() {
    Canvas canvas(288, 304, kClear);
    canvas.FillRect(0, 0, 288, 304, kPanel);
    canvas.FrameRect(0, 0, 288, 304, 2, kGold);
    canvas.DrawText(16, 12, "PROFILES", 2, kGold);
    canvas.DrawText(16, 286, "LEFT/RIGHT: PAGE", 1, kWhite);
    return canvas.GetPicture();
}

// The guide bars by number: the select screen's two phases (90, 91; 3 and 4 in the modes that
// choose from the network), the story and arcade select's two phases (92, 93), and the key
// configuration's taking and saving (16, 17). The select-screen menu shares the network menus'
// 5 (a list) and 11 (a list that pages, the profile picker).
struct GuideText {
    int32_t number;
    const char* text;
};

// The select screen shows one bar while the fighter is chosen and while its colour and deck are:
// it says both in their order (the panel that slides in with the second names its keys again).
constexpr const char* kSelectFighterGuide =
    "LEFT/RIGHT: FIGHTER  Z: DECIDE  X: BACK  A: RANDOM  THEN UP/DOWN: COLOUR  LEFT/RIGHT: DECK";
constexpr const char* kSelectStageGuide = "UP/DOWN: STAGE  LEFT/RIGHT: MUSIC  Z: FIGHT  X: BACK";

constexpr GuideText kGuides[] = {
    {3, kSelectFighterGuide},
    {4, kSelectStageGuide},
    {16, "PRESS THE KEY FOR EACH ENTRY IN TURN  ESC: QUIT"},
    {17, "LEFT/RIGHT: BUTTON COMBINATIONS  Z: SAVE  ESC: QUIT"},
    {90, kSelectFighterGuide},
    {91, kSelectStageGuide},
    {92, "UP/DOWN: FIGHTER  Z: DECIDE  X: TITLE"},
    {93, "UP/DOWN: LEVEL OR DECK  LEFT/RIGHT: CHANGE  Z: START  X: BACK"},
};

Picture Guide(const char* text) {
    Canvas canvas(640, 16, 0xC0000000u);
    canvas.FillRect(0, 0, 640, 1, kGold);
    canvas.DrawText(8, 4, text, 1, kWhite);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(MenuWidgets) {
    builder.AddPicture(Archive::A, "data/menu/cursor.cv2", HighlightBar(), 32, true);
    builder.AddPicture(Archive::A, "data/menu/cursor3.cv2", Cog(kGold), 32, true);
    builder.AddPicture(Archive::A, "data/menu/cursor4.cv2", Cog(0xFFC0C8D0u), 32, true);
    builder.AddPicture(Archive::A, "data/menu/profile_list_seat.cv2", ProfileSeat(), 32, true);
    for (const GuideText& guide : kGuides) {
        char name[32];
        std::snprintf(name, sizeof name, "data/guide/%02d.cv2", guide.number);
        builder.AddPicture(Archive::A, name, Guide(guide.text), 32, true);
    }
}
