// The profile menu and deck editing: the profile menu's rows and its name box, the deck editor's
// fighter tiles with the back row, the deck editor's screen (filter tabs, card list anchors, card
// panel, type marks, skill values, the deck total in white at 20 cards and in red otherwise) with
// every fighter's name banner, and the guide bars of typing (9), the fighter tiles (12), the card
// list (13), changing copies (14) and the deck-slot row (23).
#include <cstdio>
#include <string>
#include <vector>

#include "game/id_maps.h"
#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/design_writer.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kPanel = 0xE0102038u;
constexpr uint32_t kBacking = 0x90000000u;
constexpr uint32_t kGold = 0xFFE8D070u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kRed = 0xFFF06060u;
constexpr uint32_t kGrey = 0xFF909090u;

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return text;
}

void AddPicture(DataSetBuilder& builder, const std::string& bmpPath, const Canvas& canvas) {
    builder.AddPicture(Archive::A, bmpPath.substr(0, bmpPath.size() - 4) + ".cv2", canvas.GetPicture(), 32, true);
}

Canvas Heading(int32_t width, const char* text) {
    Canvas heading(width, 40, kPanel);
    heading.FrameRect(0, 0, width, 40, 2, kGold);
    heading.DrawText(16, 10, text, 3, kGold);
    return heading;
}

// Rows 100 ... 106 down the left, beside the profile picker's seat; the name box (20) under them.
void ProfileMenuDesign(DataSetBuilder& builder) {
    const std::string folder = "data/profile/";
    const char* rows[] = {"EDIT DECKS", "KEY CONFIGURATION", "CREATE", "COPY", "DELETE", "RENAME", "BACK"};
    AddPicture(builder, folder + "profile_title.bmp", Heading(256, "PROFILES"));
    DesignFile file;
    file.pictures.push_back({"profile_title.bmp", 0, 0, 256, 40});
    file.objects.push_back(DesignSpriteRecord(0, 0, 48, 32));
    for (int32_t row = 0; row < 7; ++row) {
        Canvas picture(256, 28, kBacking);
        picture.DrawText(12, 7, rows[row], 2, kWhite);
        const std::string name = "profile_row" + std::to_string(row);
        AddPicture(builder, folder + name + ".bmp", picture);
        file.pictures.push_back({name + ".bmp", 0, 0, 256, 28});
        file.objects.push_back(DesignSpriteRecord(static_cast<uint32_t>(100 + row), static_cast<uint32_t>(1 + row),
                                                  48, 84 + 36 * row));
    }
    // The typed text stands 116 right and 25 down of the frame's corner.
    Canvas frame(304, 56, kPanel);
    frame.FrameRect(0, 0, 304, 56, 2, kGold);
    frame.DrawText(12, 8, "NEW NAME", 2, kGold);
    frame.FillRect(110, 20, 186, 28, 0xFF000010u);
    frame.FrameRect(110, 20, 186, 28, 1, kWhite);
    AddPicture(builder, folder + "profile_name.bmp", frame);
    file.pictures.push_back({"profile_name.bmp", 0, 0, 304, 56});
    file.objects.push_back(DesignSpriteRecord(20, 8, 40, 344));
    builder.AddFile(Archive::A, folder + "profile.dat", EncodeDesignFile(file));
}

// Tiles three to a row (100 ... 119), the back row (120) under the last possible row.
constexpr int32_t kTileWidth = 192;
constexpr int32_t kTileHeight = 32;
constexpr int32_t kTileColumns[] = {16, 224, 432};
constexpr int32_t kFirstTileRow = 96;
constexpr int32_t kTileRowStep = 40;

Canvas Tile(const std::string& text, uint32_t colour) {
    Canvas tile(kTileWidth, kTileHeight, kPanel);
    tile.FillRect(0, 0, 8, kTileHeight, colour);
    tile.FrameRect(0, 0, kTileWidth, kTileHeight, 1, kGold);
    tile.DrawText(20, 9, text, 2, kWhite);
    return tile;
}

uint32_t FighterColour(int32_t id) {
    return 0xFF000000u | static_cast<uint32_t>(60 + id * 53 % 160) << 16 |
           static_cast<uint32_t>(60 + id * 97 % 160) << 8 | static_cast<uint32_t>(80 + id * 31 % 160);
}

void FighterTilesDesign(DataSetBuilder& builder) {
    const std::string folder = "data/profile/deck1/";
    for (int32_t id = 0; id < kCharacterIdCount; ++id) {
        const std::string name = GetCharacterName(id);
        if (name.empty())
            continue;
        char file[128];
        std::snprintf(file, sizeof file, "%s%02da_%s.bmp", folder.c_str(), id, name.c_str());
        AddPicture(builder, file, Tile(Upper(name), FighterColour(id)));
    }
    AddPicture(builder, folder + "deck1_title.bmp", Heading(480, "DECKS: CHOOSE A FIGHTER"));
    AddPicture(builder, folder + "deck1_back.bmp", Tile("BACK", kGrey));
    DesignFile file;
    file.pictures = {{"deck1_title.bmp", 0, 0, 480, 40}, {"deck1_back.bmp", 0, 0, kTileWidth, kTileHeight}};
    file.objects.push_back(DesignSpriteRecord(0, 0, 16, 40));
    for (int32_t i = 0; i < 20; ++i)
        file.objects.push_back(DesignAnchorRecord(static_cast<uint32_t>(100 + i), kTileColumns[i % 3],
                                                  kFirstTileRow + kTileRowStep * (i / 3)));
    file.objects.push_back(DesignSpriteRecord(120, 1, kTileColumns[0], kFirstTileRow + kTileRowStep * 7));
    builder.AddFile(Archive::A, folder + "deck1.dat", EncodeDesignFile(file));
}

// Digits 0 to 9 in cells of 12 x 14 from the texture's corner (numbers read them from there).
Canvas Digits(uint32_t colour) {
    Canvas sheet(120, 14, kClear);
    for (int32_t digit = 0; digit < 10; ++digit)
        sheet.DrawText(digit * 12 + 1, 0, std::string(1, static_cast<char>('0' + digit)), 2, colour);
    return sheet;
}

// The deck editor's screen. The list's rows start at object 100 (16 pixels apart, the numbers
// beside them from anchor 106); the card panel's anchor 121 places the picture, name and
// description 176 right and 66 down of it, and the deck's thumbnails 130 further down.
void DeckEditorDesign(DataSetBuilder& builder) {
    const std::string folder = "data/profile/deck2/";
    const char* filters[] = {"ALL", "COMMON", "SKILL", "SPELL", "DECK"};
    DesignFile file;
    // Labels that always show: the slot row's and the list's column heads.
    Canvas labels(416, 48, kClear);
    labels.DrawText(8, 4, "DECK SLOT", 2, kGold);
    labels.DrawText(8, 34, "CARD", 1, kGold);
    labels.DrawText(204, 34, "USE/OWN", 1, kGold);
    AddPicture(builder, folder + "deck2_labels.bmp", labels);
    file.pictures.push_back({"deck2_labels.bmp", 0, 0, 416, 48});
    file.objects.push_back(DesignSpriteRecord(0, 0, 24, 110));

    // The five tabs, each showing the whole strip with its own filter lit.
    for (int32_t f = 0; f < 5; ++f) {
        Canvas tabs(330, 22, kClear);
        for (int32_t t = 0; t < 5; ++t) {
            tabs.FillRect(t * 66, 0, 64, 22, t == f ? 0xFFB08830u : kPanel);
            tabs.FrameRect(t * 66, 0, 64, 22, 1, kGold);
            tabs.DrawText(t * 66 + 32 - Canvas::TextWidth(filters[t], 1) / 2, 8, filters[t], 1,
                          t == f ? 0xFF000000u : kWhite);
        }
        const std::string name = "deck2_tab" + std::to_string(f);
        AddPicture(builder, folder + name + ".bmp", tabs);
        file.pictures.push_back({name + ".bmp", 0, 0, 330, 22});
        file.objects.push_back(DesignSpriteRecord(static_cast<uint32_t>(101 + f),
                                                  static_cast<uint32_t>(file.pictures.size() - 1), 16, 72));
    }
    file.objects.push_back(DesignAnchorRecord(100, 16, 160));
    file.objects.push_back(DesignAnchorRecord(106, 196, 160));
    file.objects.push_back(DesignAnchorRecord(121, 104, 40));

    // The card's part is backed; the deck's thumbnails, drawn before the design, show below it.
    Canvas panel(356, 300, kClear);
    panel.FillRect(0, 0, 356, 110, 0xF0102038u);
    panel.FrameRect(0, 0, 356, 300, 2, kGold);
    panel.DrawText(10, 116, "THIS DECK", 1, kGold);
    panel.DrawText(226, 278, "CARDS:", 2, kGold);
    AddPicture(builder, folder + "deck2_panel.bmp", panel);
    file.pictures.push_back({"deck2_panel.bmp", 0, 0, 356, 300});
    file.objects.push_back(DesignSpriteRecord(141, static_cast<uint32_t>(file.pictures.size() - 1), 272, 100));

    // Under the card's picture: its kind and its value.
    Canvas marks(128, 64, kClear);
    marks.DrawText(0, 0, "SPELL", 1, 0xFFF08090u);
    marks.DrawText(0, 16, "CARD", 1, 0xFF80F0A0u);
    for (int32_t n = 0; n < 5; ++n)
        marks.DrawText(64, n * 12, "SKILL " + std::to_string(n), 1, 0xFF80B0F0u);
    AddPicture(builder, folder + "deck2_marks.bmp", marks);
    const auto marksPicture = static_cast<uint32_t>(file.pictures.size());
    file.pictures.push_back({"deck2_marks.bmp", 0, 0, 40, 10});
    file.pictures.push_back({"deck2_marks.bmp", 0, 16, 40, 10});
    file.objects.push_back(DesignPlacedSpriteRecord(file, 0x7B, marksPicture, 284, 162));
    file.objects.push_back(DesignPlacedSpriteRecord(file, 124, marksPicture + 1, 284, 162));
    for (int32_t n = 0; n < 5; ++n) {
        file.pictures.push_back({"deck2_marks.bmp", 64, n * 12, 48, 10});
        file.objects.push_back(DesignPlacedSpriteRecord(file, static_cast<uint32_t>(200 + n),
                                                        static_cast<uint32_t>(file.pictures.size() - 1), 284, 162));
    }

    AddPicture(builder, folder + "deck2_digits.bmp", Digits(kWhite));
    AddPicture(builder, folder + "deck2_digits_red.bmp", Digits(kRed));
    file.pictures.push_back({"deck2_digits.bmp", 0, 0, 120, 14});
    const auto white = static_cast<uint32_t>(file.pictures.size() - 1);
    file.pictures.push_back({"deck2_digits_red.bmp", 0, 0, 120, 14});
    const auto red = static_cast<uint32_t>(file.pictures.size() - 1);
    file.objects.push_back(DesignNumberRecord(130, white, 318, 176, 12, 14, 10, 0));
    file.objects.push_back(DesignNumberRecord(1001, white, 620, 376, 12, 14, 10, 0));
    file.objects.push_back(DesignNumberRecord(1002, red, 620, 376, 12, 14, 10, 0));
    builder.AddFile(Archive::A, folder + "deck2.dat", EncodeDesignFile(file));

    // Each fighter's name, right of the profile's name plate at the top.
    for (int32_t id = 0; id < kCharacterIdCount; ++id) {
        const std::string name = GetCharacterName(id);
        if (name.empty())
            continue;
        Canvas banner(640, 40, kClear);
        banner.FillRect(272, 0, 368, 36, kPanel);
        banner.FillRect(272, 34, 368, 2, FighterColour(id));
        banner.DrawText(288, 10, "DECKS OF " + Upper(name), 2, kGold);
        AddPicture(builder, folder + "name/" + name + ".bmp", banner);
    }
}

struct GuideText {
    int32_t number;
    const char* text;
};

constexpr GuideText kGuides[] = {
    {9, "TYPE THE NAME  ENTER: DECIDE  ESC: BACK"},
    {12, "ARROWS: FIGHTER  Z: EDIT ITS DECKS  X: BACK"},
    {13, "UP/DOWN: CARD  LEFT/RIGHT: FILTER  Z: CHANGE COPIES  F1: EMPTY THE DECK  X: LEAVE"},
    {14, "UP/RIGHT: ONE MORE  DOWN/LEFT: ONE LESS  Z OR X: DONE"},
    {23, "LEFT/RIGHT: DECK SLOT  UP/DOWN: BACK TO THE CARDS  X: LEAVE"},
};

Canvas Guide(const char* text) {
    Canvas canvas(640, 16, 0xC0000000u);
    canvas.FillRect(0, 0, 640, 1, kGold);
    canvas.DrawText(8, 4, text, 1, kWhite);
    return canvas;
}

}  // namespace

DATAKIT_CONTENT(ProfileMenus) {
    ProfileMenuDesign(builder);
    FighterTilesDesign(builder);
    DeckEditorDesign(builder);
    for (const GuideText& guide : kGuides) {
        char name[32];
        std::snprintf(name, sizeof name, "data/guide/%02d.bmp", guide.number);
        AddPicture(builder, name, Guide(guide.text));
    }
}
