// The one-player select of story and arcade: its layout (the list anchor, the name-label plate,
// a title per mode and the list's arrows), the option panel with the difficulty names and the
// clear mark, a stand picture per fighter, and the two guide bars.
#include <string>

#include "game/id_maps.h"
#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/design_writer.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGold = 0xFFE8D070u;
constexpr uint32_t kPanel = 0xC0102038u;
constexpr const char* kFolder = "data/scene/select/scenario/";

void AddScenarioPicture(DataSetBuilder& builder, const std::string& name, const Canvas& canvas) {
    builder.AddPicture(Archive::A, kFolder + name + ".cv2", canvas.GetPicture(), 32, true);
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return text;
}

void OptionPanel(DataSetBuilder& builder) {
    Canvas seat(224, 96, kPanel);
    seat.FrameRect(0, 0, 224, 96, 2, kGold);
    AddScenarioPicture(builder, "2_list_seat", seat);
    // The row captions, drawn over the cursor of rows 217 and 249 (the picture stands at 208).
    Canvas words(112, 64, kClear);
    words.DrawText(4, 12, "LEVEL", 1, kWhite);
    words.DrawText(4, 44, "DECK", 1, kWhite);
    AddScenarioPicture(builder, "2_moji", words);
    // Each name is drawn about its origin, a little left of its middle, with the picture's top at
    // the level row's top (212): the text stands 9 pixels lower, in the middle of the row's
    // highlight bar.
    const struct {
        const char* file;
        const char* text;
        uint32_t colour;
    } names[] = {{"easy", "EASY", 0xFF80E080u},
                 {"normal", "NORMAL", 0xFF80C0F0u},
                 {"hard", "HARD", 0xFFF0C060u},
                 {"lunatic", "LUNATIC", 0xFFF06080u}};
    for (const auto& name : names) {
        const int32_t width = Canvas::TextWidth(name.text, 1);
        Canvas picture(width + 4, 20, kClear);
        picture.DrawText(2, 9, name.text, 1, name.colour);
        AddScenarioPicture(builder, name.file, picture);
    }
    Canvas star(16, 16, kClear);
    for (int32_t row = 0; row < 8; ++row) {
        star.FillRect(7 - row, 8 - row / 2, 2 * row + 2, 1, kGold);
        star.FillRect(7 - row, 8 + row / 2, 2 * row + 2, 1, kGold);
    }
    star.FillRect(6, 0, 4, 16, kGold);
    AddScenarioPicture(builder, "star", star);
}

void Layout(DataSetBuilder& builder) {
    Canvas back(640, 480);
    back.VerticalGradient(0, 0, 640, 480, 0xFF102030u, 0xFF302050u);
    for (int32_t y = 200; y < 480; y += 40)
        back.FillRect(340, y, 300, 1, 0x30FFFFFFu);
    AddScenarioPicture(builder, "sc_back", back);

    Canvas parts(512, 128, kClear);
    parts.FillRect(0, 0, 256, 28, kPanel);
    parts.FrameRect(0, 0, 256, 28, 1, kGold);
    parts.FillRect(256, 0, 200, 28, kPanel);
    parts.DrawText(264, 6, "STORY MODE", 2, kGold);
    parts.FillRect(256, 32, 200, 28, kPanel);
    parts.DrawText(264, 38, "ARCADE MODE", 2, kGold);
    parts.FrameRect(0, 32, 196, 40, 2, kGold);  // the frame round the chosen row
    for (int32_t row = 0; row < 11; ++row) {
        parts.FillRect(222 - row, 32 + row, 2 * row + 1, 1, kGold);   // up
        parts.FillRect(212 + row, 48 + row, 21 - 2 * row, 1, kGold);  // down
    }
    AddScenarioPicture(builder, "sc_parts", parts);

    DesignFile file;
    file.pictures = {{"sc_back.bmp", 0, 0, 640, 480},   {"sc_parts.bmp", 0, 0, 256, 28},
                     {"sc_parts.bmp", 256, 0, 200, 28}, {"sc_parts.bmp", 256, 32, 200, 28},
                     {"sc_parts.bmp", 0, 32, 196, 40},  {"sc_parts.bmp", 200, 32, 24, 11},
                     {"sc_parts.bmp", 200, 48, 24, 11}};
    // The list's rows are centred on the chosen one at object 200; the frame (500) marks it, the
    // arrows above and below say that the list turns. The list stands high enough that its lowest
    // row clears the guide bar and the menu gears turning along the bottom edge.
    file.objects = {
        DesignPlacedSpriteRecord(file, 0, 0, 0, 0),       DesignPlacedSpriteRecord(file, 500, 4, 412, 220),
        DesignPlacedSpriteRecord(file, 501, 5, 498, 196), DesignAnchorRecord(200, 420, 228),
        DesignPlacedSpriteRecord(file, 502, 6, 498, 264), DesignPlacedSpriteRecord(file, 300, 1, 0, 432),
        DesignPlacedSpriteRecord(file, 400, 2, 420, 24),  DesignPlacedSpriteRecord(file, 401, 3, 420, 24),
    };
    builder.AddFile(Archive::A, std::string(kFolder) + "sc.dat", EncodeDesignFile(file));
}

// A figure with the fighter's name; the scene draws it 64 pixels left of the screen's edge. The
// records and deck screens draw it at half brightness behind their card lists: the figure is
// solid, so that it still shows there whose page it is, and muted (the fighter's colour at 80 %,
// a dull face), so that the lists' grey and white text stays readable over it. The name stands
// below the figure and 8 pixels above the story select's name plate (which starts at 432).
void StandPicture(DataSetBuilder& builder, int32_t id) {
    const std::string name = GetCharacterName(id);
    const auto shade = [](uint32_t channel) { return channel * 8 / 10; };
    const uint32_t colour =
        0xFF000000u | shade(60 + id * 53 % 160) << 16 | shade(60 + id * 97 % 160) << 8 | shade(80 + id * 31 % 160);
    Canvas stand(384, 448, kClear);
    stand.FillCircle(224, 110, 56, 0xFFB09A84u);
    stand.FillRect(160, 170, 128, 220, colour);
    stand.FrameRect(160, 170, 128, 220, 4, 0xFFC0C0C0u);
    stand.DrawText(224 - Canvas::TextWidth(Upper(name), 3) / 2, 404, Upper(name), 3, kGold);
    builder.AddPicture(Archive::A, "data/stand/" + name + ".cv2", stand.GetPicture(), 32, true);
}

}  // namespace

DATAKIT_CONTENT(ScenarioSelect) {
    OptionPanel(builder);
    Layout(builder);
    for (int32_t id = 0; id < kCharacterIdCount; ++id)
        if (GetCharacterName(id)[0] != '\0')
            StandPicture(builder, id);
}
