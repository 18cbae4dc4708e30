// The character-select screen: its layout (ids the scene looks up), per fighter a roster picture,
// a name, a portrait card and a circle, the wheels and deck icons, and the stage panel with a
// picture and a name per stage and a title per music track. Every picture says what it is.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "game/id_maps.h"
#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/design_writer.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGold = 0xFFE8D070u;
constexpr uint32_t kPanel = 0xC0102038u;
constexpr uint32_t kRed = 0xFFE04040u;
constexpr uint32_t kBlue = 0xFF4080F0u;
constexpr const char* kFolder = "data/scene/select/character/";
constexpr int32_t kRandomId = 20;
constexpr int32_t kRosterTileWidth = 32;
constexpr int32_t kCircleSize = 96;

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return text;
}

std::string FighterLabel(int32_t id) {
    if (id == kRandomId)
        return "RANDOM";
    const std::string name = GetCharacterName(id);
    return name.empty() ? "" : Upper(name);
}

uint32_t FighterColour(int32_t id) {
    return 0xFF000000u | static_cast<uint32_t>(60 + id * 53 % 160) << 16 |
           static_cast<uint32_t>(60 + id * 97 % 160) << 8 | static_cast<uint32_t>(80 + id * 31 % 160);
}

std::string Numbered(const char* pattern, int32_t n) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

void AddSelectPicture(DataSetBuilder& builder, const std::string& name, const Picture& picture) {
    builder.AddPicture(Archive::A, kFolder + name + ".cv2", picture, 32, true);
}

void CentredText(Canvas& canvas, int32_t y, const std::string& text, int32_t scale, uint32_t colour) {
    canvas.DrawText((canvas.Width() - Canvas::TextWidth(text, scale)) / 2, y, text, scale, colour);
}

void FighterPictures(DataSetBuilder& builder, int32_t id) {
    const std::string label = FighterLabel(id);
    const uint32_t colour = id == kRandomId ? 0xFF606060u : FighterColour(id);
    // The scene lays the roster pictures side by side, centred, at the first picture's width: the
    // twenty selectable fighters fill the 640 pixels of the screen at 32 each.
    Canvas roster(kRosterTileWidth, 48, colour);
    roster.FrameRect(0, 0, kRosterTileWidth, 48, 2, kWhite);
    CentredText(roster, 14, id == kRandomId ? "?" : label.substr(0, 2), 2, kWhite);
    CentredText(roster, 36, Numbered("%d", id), 1, kWhite);
    AddSelectPicture(builder, Numbered("05a_selcha/selcha_%02d", id), roster.GetPicture());

    Canvas name(180, 24, kClear);
    name.FillRect(0, 0, 180, 24, 0xA0000000u);
    name.DrawText(6, 5, label, 2, kGold);
    AddSelectPicture(builder, Numbered("01b_name/name_%02d", id), name.GetPicture());

    Canvas portrait(180, 220, kClear);
    portrait.VerticalGradient(0, 0, 180, 220, colour, 0xFF101018u);
    portrait.FrameRect(0, 0, 180, 220, 3, kGold);
    portrait.FillCircle(90, 80, 44, 0xFFF0D0B0u);
    portrait.FillRect(40, 130, 100, 90, colour);
    CentredText(portrait, 186, label, 2, kWhite);
    AddSelectPicture(builder, Numbered("09b_character/character_%02d", id), portrait.GetPicture());

    Canvas circle(kCircleSize, kCircleSize, kClear);
    circle.FillRing(kCircleSize / 2, kCircleSize / 2, kCircleSize / 2 - 2, kCircleSize / 2 - 8, colour);
    circle.FillRect(kCircleSize / 2 - 4, 2, 8, 10, kWhite);  // a mark so the turning shows
    AddSelectPicture(builder, Numbered("08b_circle/circle_%02d", id), circle.GetPicture());
}

void SharedPictures(DataSetBuilder& builder) {
    Canvas back(640, 480);
    back.VerticalGradient(0, 0, 640, 480, 0xFF181830u, 0xFF403060u);
    AddSelectPicture(builder, "select_back", back.GetPicture());

    Canvas strip(640, 48, kClear);
    for (int32_t x = 0; x < 640; x += 32)
        strip.FillRect(x, 0, 16, 48, 0x30FFFFFFu);
    AddSelectPicture(builder, "select_strip", strip.GetPicture());

    Canvas parts(1024, 512, kClear);
    parts.FillRect(0, 0, 256, 28, kPanel);
    parts.DrawText(8, 6, "CHARACTER SELECT", 2, kGold);
    parts.FillRect(0, 64, 176, 40, kPanel);
    parts.DrawText(6, 70, "UP/DOWN: COLOUR", 1, kWhite);
    parts.DrawText(6, 86, "LEFT/RIGHT: DECK", 1, kWhite);
    // The roster cursors frame one roster picture (2 pixels over it above and below). Their
    // labels stand in the picture's empty band above its letters, 1P's on the left and 2P's on
    // the right, so that both show when the cursors share a fighter and neither covers the
    // fighter's number at the foot of the picture.
    parts.FrameRect(256, 0, kRosterTileWidth, 52, 3, kRed);
    parts.DrawText(260, 4, "1P", 1, kRed);
    parts.FrameRect(320, 0, kRosterTileWidth, 52, 3, kBlue);
    parts.DrawText(336, 4, "2P", 1, kBlue);
    parts.FillRect(512, 0, 200, 300, 0x60000000u);
    parts.FrameRect(512, 0, 200, 300, 1, 0x80E8D070u);
    AddSelectPicture(builder, "select_parts", parts.GetPicture());
    // The name-label plate is read by its place (the label stands 88 right, 10 down of it), so its
    // picture starts at its texture's corner.
    Canvas plate(256, 28, kPanel);
    plate.FrameRect(0, 0, 256, 28, 1, kGold);
    AddSelectPicture(builder, "select_plate", plate.GetPicture());

    for (int32_t p = 1; p <= 2; ++p) {
        // The wheel rolls behind the roster under the cursor: its rim shows above and below the
        // picture it is centred on.
        Canvas wheel(64, 64, kClear);
        wheel.FillRing(32, 32, 31, 27, p == 1 ? kRed : kBlue);
        wheel.FillRect(30, 0, 4, 8, kWhite);
        AddSelectPicture(builder, Numbered("06b_wheel%dp", p), wheel.GetPicture());
    }

    Canvas decks(160, 32, kClear);
    const char* deckLabels[] = {"1", "2", "3", "4", "?"};
    for (int32_t i = 0; i < 5; ++i) {
        decks.FillRect(i * 32 + 2, 2, 28, 28, i == 4 ? 0xFF806020u : 0xFF305080u);
        decks.FrameRect(i * 32 + 2, 2, 28, 28, 1, kWhite);
        decks.DrawText(i * 32 + 10, 9, deckLabels[i], 2, kWhite);
    }
    AddSelectPicture(builder, "kidoairaku", decks.GetPicture());
}

// Sprites and anchors in drawing order: the backdrop and strips, the entrance panels and the
// portrait, circle, wheel and roster anchors, then what is drawn over the roster.
//
// A player's stand, its circle and its deck icon slide 192 pixels away while the player has no
// fighter chosen: 1P's down, 2P's up. So 1P's stand stands on the roster row (its feet at 400, its
// 112-pixel figure, 96-pixel circle and deck icon go wholly below the screen) and 2P's stands in
// the upper half (its feet at 190: all of it goes above the screen). Each deck icon sits beside
// its stand's shoulder, clear of the name under the figure.
void CharacterDesign(DataSetBuilder& builder) {
    DesignFile file;
    file.pictures = {{"select_back.bmp", 0, 0, 640, 480},   {"select_strip.bmp", 0, 0, 640, 48},
                     {"select_parts.bmp", 0, 0, 256, 28},   {"select_plate.bmp", 0, 0, 256, 28},
                     {"select_parts.bmp", 0, 64, 176, 40},  {"select_parts.bmp", 0, 112, 64, 20},  // clear
                     {"select_parts.bmp", 256, 0, 32, 52},  {"select_parts.bmp", 320, 0, 32, 52},
                     {"select_parts.bmp", 512, 0, 200, 300}};
    file.objects = {
        DesignPlacedSpriteRecord(file, 0, 0, 0, 0),
        DesignPlacedSpriteRecord(file, 1000, 1, 0, 380),
        DesignPlacedSpriteRecord(file, 1001, 1, 0, 28),
        DesignPlacedSpriteRecord(file, 710, 8, 4, 64),
        DesignPlacedSpriteRecord(file, 711, 8, 436, 64),
        DesignAnchorRecord(900, 14, 72),
        DesignAnchorRecord(901, 446, 72),
        DesignAnchorRecord(800, 272, 344),
        DesignAnchorRecord(801, 368, 134),
        DesignAnchorRecord(600, 16, 424),
        DesignAnchorRecord(601, 16, 424),
        DesignAnchorRecord(500, 0, 400),
        DesignPlacedSpriteRecord(file, 400, 6, 0, 398),
        DesignPlacedSpriteRecord(file, 401, 7, 0, 398),
        DesignPlacedSpriteRecord(file, 11, 2, 192, 0),
        DesignPlacedSpriteRecord(file, 300, 3, 0, 34),
        DesignPlacedSpriteRecord(file, 301, 3, 384, 34),
        DesignPlacedSpriteRecord(file, 310, 4, 14, 336),
        DesignPlacedSpriteRecord(file, 311, 4, 450, 100),
        DesignPlacedSpriteRecord(file, 320, 5, 190, 340),
        DesignPlacedSpriteRecord(file, 321, 5, 386, 340),
        DesignAnchorRecord(720, 322, 300),
        DesignAnchorRecord(721, 412, 96),
        DesignAnchorRecord(100, 14, 300),
        DesignAnchorRecord(101, 446, 300),
        DesignAnchorRecord(700, 272, 400),
        DesignAnchorRecord(701, 368, 190),
    };
    builder.AddFile(Archive::A, std::string(kFolder) + "character.dat", EncodeDesignFile(file));
}

// Stage ids of both stage tables, and the music numbers they name. The rows that only the full
// table lists (the stages the sibling program's data set adds) have their pictures in that set.
constexpr int32_t kStageIds[] = {99, 0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 30, 31, 32, 33, 34};
constexpr int32_t kSiblingStageIds[] = {0, 1, 2, 3, 4, 5, 12, 15, 16, 17, 18};
constexpr int32_t kMusicIds[] = {99, 0,  1,  2,  3,  4,  5,  10, 11, 12, 13, 14, 15, 16, 17,
                                 18, 19, 20, 21, 22, 30, 31, 32, 33, 34, 35, 40, 41, 42, 43};

void StagePanel(DataSetBuilder& builder) {
    for (int32_t stage : kStageIds) {
        const Archive archive =
            std::find(std::begin(kSiblingStageIds), std::end(kSiblingStageIds), stage) != std::end(kSiblingStageIds)
                ? Archive::SiblingA
                : Archive::A;
        const std::string label = stage == 99 ? "RANDOM STAGE" : Numbered("STAGE %d", stage);
        Canvas picture(160, 72, kClear);
        picture.VerticalGradient(0, 0, 160, 72, 0xFF000000u | static_cast<uint32_t>(stage * 37 % 200) << 8 | 0x60u,
                                 0xFF203020u);
        picture.FrameRect(0, 0, 160, 72, 2, kWhite);
        CentredText(picture, 28, stage == 99 ? "?" : Numbered("%d", stage), 3, kWhite);
        builder.AddPicture(archive, Numbered("data/scene/select/bg/bg_pict%02d.cv2", stage), picture.GetPicture(), 32,
                           true);
        Canvas name(220, 24, kClear);
        name.DrawText(0, 4, label, 2, kGold);
        builder.AddPicture(archive, Numbered("data/scene/select/bg/bg_name%02d.cv2", stage), name.GetPicture(), 32,
                           true);
    }
    for (int32_t music : kMusicIds) {
        Canvas title(200, 16, kClear);
        const std::string text = music == 99 ? "MUSIC: RANDOM" : Numbered("MUSIC: TRACK %02d", music);
        title.DrawText(200 - Canvas::TextWidth(text, 1) - 2, 4, text, 1, kWhite);
        builder.AddPicture(Archive::A, Numbered("data/infoeffect/st%02d.cv2", music), title.GetPicture(), 32, true);
    }
    // An up and a down triangle, and a left-right pair for the music.
    Canvas arrows(64, 64, kClear);
    for (int32_t row = 0; row < 11; ++row) {
        arrows.FillRect(12 - row, 4 + row, 2 * row + 1, 1, kGold);
        arrows.FillRect(2 + row, 26 + row, 21 - 2 * row, 1, kGold);
        arrows.FillRect(30 + row / 2, 10 - row / 2, 1, row + 1, kGold);
        arrows.FillRect(58 - row / 2, 10 - row / 2, 1, row + 1, kGold);
    }
    builder.AddPicture(Archive::A, "data/scene/select/bg/bg_arrows.cv2", arrows.GetPicture(), 32, true);
    DesignFile file;
    file.pictures = {
        {"bg_arrows.bmp", 0, 0, 24, 22}, {"bg_arrows.bmp", 0, 22, 24, 24}, {"bg_arrows.bmp", 28, 0, 32, 20}};
    file.objects = {DesignAnchorRecord(100, 120, 200),
                    DesignAnchorRecord(200, 300, 224),
                    DesignAnchorRecord(300, 600, 252),
                    DesignPlacedSpriteRecord(file, 500, 0, 92, 204),
                    DesignPlacedSpriteRecord(file, 501, 1, 92, 246),
                    DesignPlacedSpriteRecord(file, 502, 2, 604, 250)};
    builder.AddFile(Archive::A, "data/scene/select/bg/bg.dat", EncodeDesignFile(file));
}

}  // namespace

DATAKIT_CONTENT(SelectScreen) {
    SharedPictures(builder);
    for (int32_t id = 0; id < kCharacterIdCount; ++id)
        if (id == kRandomId || GetCharacterName(id)[0] != '\0')
            FighterPictures(builder, id);
    CharacterDesign(builder);
    StagePanel(builder);
}
