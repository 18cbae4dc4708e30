// The menus a player opens during a battle or on a select screen: the pause menu's three layouts
// and the select-screen menu's (one row picture per item, rows 100, 110, ...), and the key
// configuration with its entry labels, its two option
// labels and the sheets that name every key and every joystick input.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/input/dik_codes.h"
#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/design_writer.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kPanel = 0xE0102038u;
constexpr uint32_t kGold = 0xFFE8D070u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Each row a picture of its own at the texture's corner, so that the row object stands where its
// picture shows; the highlight bar is drawn under the rows and shows through their backing.
void RowMenuDesign(DataSetBuilder& builder, const std::string& folder, const std::string& name, const char* heading,
                   int32_t x, int32_t y, const std::vector<const char*>& rows) {
    Canvas title(256, 40, kClear);
    title.FillRect(0, 0, 256, 40, kPanel);
    title.FrameRect(0, 0, 256, 40, 2, kGold);
    title.DrawText(16, 10, heading, 3, kGold);
    builder.AddPicture(Archive::A, folder + name + "_title.cv2", title.GetPicture(), 32, true);
    DesignFile file;
    file.pictures.push_back({name + "_title.bmp", 0, 0, 256, 40});
    file.objects.push_back(DesignSpriteRecord(0, 0, x, y));
    for (size_t row = 0; row < rows.size(); ++row) {
        Canvas picture(256, 28, 0x90000000u);
        picture.DrawText(12, 7, rows[row], 2, kWhite);
        const std::string rowName = name + "_row" + std::to_string(row);
        builder.AddPicture(Archive::A, folder + rowName + ".cv2", picture.GetPicture(), 32, true);
        file.pictures.push_back({rowName + ".bmp", 0, 0, 256, 28});
        const auto r = static_cast<int32_t>(row);
        file.objects.push_back(
            DesignSpriteRecord(static_cast<uint32_t>(100 + 10 * r), static_cast<uint32_t>(1 + r), x, y + 48 + 32 * r));
    }
    builder.AddFile(Archive::A, folder + name + ".dat", EncodeDesignFile(file));
}

// The list's anchor 103; the entries run diagonally from it, 16 right and 20 down each, the key
// of each 176 right of its entry.
constexpr int32_t kListX = 64;
constexpr int32_t kListY = 96;
constexpr int32_t kPlateWidth = 176 + 72;

void KeyConfigDesign(DataSetBuilder& builder) {
    const char* entries[] = {"UP",       "DOWN",     "LEFT",     "RIGHT",    "BUTTON 1", "BUTTON 2",
                             "BUTTON 3", "BUTTON 4", "BUTTON 5", "BUTTON 6", "BUTTON 7"};
    Canvas sheet(1024, 512, kClear);
    // Translucent, so that the highlight bar drawn under the design shows through.
    sheet.FillRect(0, 0, 600, 380, 0x90102038u);
    sheet.FrameRect(0, 0, 600, 380, 2, kGold);
    sheet.DrawText(16, 10, "KEY CONFIGURATION", 2, kGold);
    // Each entry is a plate from its name to its key, stepped like the highlight that runs down
    // the stair of entries, so the slant reads as the design's own.
    for (int32_t n = 0; n < 11; ++n) {
        const int32_t left = kListX - 20 + 16 * n;
        const int32_t top = kListY - 40 + 20 * n;
        sheet.FillRect(left, top, kPlateWidth, 16, 0x30E8D070u);
        sheet.FillRect(left, top + 15, kPlateWidth, 1, 0x90E8D070u);
        sheet.DrawText(left + 8, top + 4, entries[n], 1, kWhite);
    }
    // The option (objects 120 and 121) is the twelfth step of the stair, where the highlight goes
    // once the eleven entries are set.
    const int32_t optionLeft = kListX - 20 + 16 * 11;
    const int32_t optionTop = kListY - 40 + 20 * 11;
    sheet.FillRect(optionLeft, optionTop, 600 - 8 - optionLeft, 16, 0x30E8D070u);
    sheet.FillRect(optionLeft, optionTop + 15, 600 - 8 - optionLeft, 1, 0x90E8D070u);
    sheet.DrawText(4, 400, "5/6 ALSO FROM 1+2 AND 2+3", 1, kWhite);
    sheet.DrawText(4, 420, "5/6 ONLY FROM THEIR OWN KEYS", 1, kWhite);
    builder.AddPicture(Archive::A, "data/profile/keyconfig/keyconfig.cv2", sheet.GetPicture(), 32, true);
    DesignFile file;
    file.pictures = {
        {"keyconfig.bmp", 0, 0, 600, 380}, {"keyconfig.bmp", 0, 396, 164, 16}, {"keyconfig.bmp", 0, 416, 176, 16}};
    const int32_t optionY = kListY + 20 * 11;
    file.objects = {DesignPlacedSpriteRecord(file, 100, 0, 20, 40), DesignAnchorRecord(103, kListX, kListY),
                    DesignPlacedSpriteRecord(file, 120, 1, kListX + 16 * 11 + 4, optionY),
                    DesignPlacedSpriteRecord(file, 121, 2, kListX + 16 * 11 + 4 + 172, optionY)};
    builder.AddFile(Archive::A, "data/profile/keyconfig/keyconfig.dat", EncodeDesignFile(file));
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return text;
}

// Cells of 64 x 16: key code c at (c mod 8, c div 8), named as the keyboard names it.
Picture KeyNames() {
    Canvas sheet(512, 512, kClear);
    for (int32_t code = 1; code < 256; ++code) {
        const int scancode = platform::ScancodeFromDik(static_cast<uint8_t>(code));
        if (scancode == 0)
            continue;
        std::string name = Upper(SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode)));
        if (name.size() > 10)
            name.resize(10);
        sheet.DrawText((code % 8) * 64 + 2, (code / 8) * 16 + 4, name, 1, kGold);
    }
    return sheet.GetPicture();
}

// Row 0: the stick's four directions; joystick button b at (b mod 4, b div 4 + 1).
Picture PadNames() {
    Canvas sheet(256, 256, kClear);
    const char* directions[] = {"STICK UP", "STICK DOWN", "STICK LEFT", "STICK RGHT"};
    for (int32_t n = 0; n < 4; ++n)
        sheet.DrawText(n * 64 + 2, 4, directions[n], 1, kGold);
    for (int32_t b = 0; b < 32; ++b) {
        char name[16];
        std::snprintf(name, sizeof name, "BUTTON %d", b + 1);
        sheet.DrawText((b % 4) * 64 + 2, (b / 4 + 1) * 16 + 4, name, 1, kGold);
    }
    return sheet.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(BattleAndKeyMenus) {
    const std::string pause = "data/menu/battle/";
    RowMenuDesign(builder, pause, "pauseStory", "PAUSE", 192, 140,
                  {"RESUME", "KEY CONFIG", "CHARACTER SELECT", "TITLE"});
    RowMenuDesign(builder, pause, "pausePractice", "PAUSE", 192, 140, {"RESUME", "KEY CONFIG", "TITLE"});
    RowMenuDesign(builder, pause, "pause", "PAUSE", 192, 140,
                  {"RESUME", "KEY CONFIG 1P", "KEY CONFIG 2P", "CHARACTER SELECT", "TITLE"});
    // Left of the profile picker's seat, which shows beside it.
    RowMenuDesign(
        builder, "data/menu/select/", "select", "MENU", 48, 64,
        {"1P PROFILE", "2P PROFILE", "1P DECKS", "2P DECKS", "1P KEY CONFIG", "2P KEY CONFIG", "TITLE", "CLOSE"});
    KeyConfigDesign(builder);
    builder.AddPicture(Archive::A, "data/profile/keyconfig/010_KeyConfig_moji1.cv2", KeyNames(), 32, true);
    builder.AddPicture(Archive::A, "data/profile/keyconfig/011_KeyConfig_moji2.cv2", PadNames(), 32, true);
}
