// The battle HUD's layout designs (.dat under data/battle/) with the pictures they place: the
// versus bars, the story bars and the combo counter. Object ids are the ones the HUD looks up.
// Gauges and digit sheets read their picture from the texture's top-left corner, so each has a
// picture file of its own; the plain marks share one sheet per bar.
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/design_writer.h"
#include "tools/datakit/format/pixel_font.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kFrame = 0xE0203050u;
constexpr uint32_t kGold = 0xFFE8D070u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kSteel = 0xFF8090A8u;
constexpr uint32_t kLife = 0xFFF0D040u;
constexpr uint32_t kRedLife = 0xFFE03020u;
constexpr uint32_t kOrb = 0xFF40A0F0u;
constexpr uint32_t kGreen = 0xFF40D060u;

constexpr uint32_t kMirrored = 1;
constexpr const char* kFolder = "data/battle/";

// Digit sheets: cells 0-9, then plus, minus and the decimal point in one row.
constexpr const char* kDigitCells = "0123456789+-.";
constexpr int32_t kDigitCellCount = 13;

void AddPicture(DataSetBuilder& builder, const std::string& bmpName, const Canvas& canvas) {
    builder.AddPicture(Archive::A, kFolder + bmpName.substr(0, bmpName.size() - 4) + ".cv2", canvas.GetPicture(), 32,
                       true);
}

void AddDesign(DataSetBuilder& builder, const std::string& name, const DesignFile& file) {
    builder.AddFile(Archive::A, kFolder + name, EncodeDesignFile(file));
}

// Text with a dark shadow one pixel down and right, so that it reads on a white stage as well;
// returns the width it covers.
int32_t ShadowedText(Canvas& canvas, int32_t x, int32_t y, const std::string& text, int32_t scale, uint32_t colour) {
    canvas.DrawText(x + 1, y + 1, text, scale, 0xFF000000u);
    return canvas.DrawText(x, y, text, scale, colour) + 1;
}

// Each shadowed glyph stays inside its own cell, centred: a column that ran over into the next
// cell would show beside every digit drawn from that cell.
Canvas DigitSheet(int32_t cellWidth, int32_t cellHeight, int32_t scale, uint32_t colour) {
    Canvas sheet(cellWidth * kDigitCellCount, cellHeight, kClear);
    const int32_t glyphWidth = kGlyphWidth * scale + 1;
    if (glyphWidth > cellWidth)
        throw std::logic_error("a digit sheet's cells are narrower than its glyphs");
    for (int32_t cell = 0; cell < kDigitCellCount; ++cell)
        ShadowedText(sheet, cell * cellWidth + (cellWidth - glyphWidth) / 2, 0, std::string(1, kDigitCells[cell]),
                     scale, colour);
    return sheet;
}

Canvas Bar(int32_t width, int32_t height, uint32_t colour) {
    Canvas bar(width, height, kClear);
    bar.VerticalGradient(0, 0, width, height, colour, BlendColor(colour, 0xFF000000u, 96));
    return bar;
}

// A mirrored sprite whose picture shows between right - width and right.
DesignObjectRecord MirroredSprite(const DesignFile& file, uint32_t id, uint32_t picture, int32_t right, int32_t y) {
    const DesignPicture& rect = file.pictures.at(picture);
    return DesignSpriteRecord(id, picture, right + rect.x, y - rect.y, kMirrored);
}

DesignObjectRecord Number(uint32_t id, uint32_t picture, int32_t x, int32_t y, int32_t cellWidth, int32_t cellHeight,
                          int32_t digits) {
    return DesignNumberRecord(id, picture, x, y, cellWidth, cellHeight, kDigitCellCount, digits);
}

// The upper bar. Side 0's life bar runs from x 72 to 312 and empties toward the left; side 1's
// is its mirror from 328 to 568. Round markers sit under the bars near the centre, the weather
// counter (or the story card's time) at the top centre.
constexpr int32_t kBarWidth = 240;
constexpr int32_t kBarHeight = 12;
constexpr int32_t kBarY = 33;
constexpr int32_t kBarLeft[2] = {72, 568};  // side 1: the right edge of the mirrored bar
constexpr int32_t kMarkerY = 52;
constexpr int32_t kCounterRight = 332;
constexpr int32_t kCounterY = 9;
constexpr int32_t kCounterCell[2] = {12, 15};

enum UpperPicture : uint32_t { kUpperSheet, kLifePicture, kRedLifePicture, kDigitsPicture, kGoldDigitsPicture };

void UpperPictures(DataSetBuilder& builder) {
    Canvas sheet(256, 64, kClear);
    sheet.FillRect(0, 0, kBarWidth + 8, 18, kFrame);
    sheet.FrameRect(0, 0, kBarWidth + 8, 18, 1, kGold);
    sheet.FillCircle(6, 30, 5, kGold);       // round won
    sheet.FillRing(22, 30, 6, 4, kSteel);    // round to win
    sheet.FillRect(32, 24, 40, 24, kFrame);  // the counter's frame
    sheet.FrameRect(32, 24, 40, 24, 1, kSteel);
    AddPicture(builder, "hud_upper.bmp", sheet);
    AddPicture(builder, "hud_life.bmp", Bar(kBarWidth, kBarHeight, kLife));
    AddPicture(builder, "hud_redlife.bmp", Bar(kBarWidth, kBarHeight, kRedLife));
    AddPicture(builder, "hud_digits.bmp", DigitSheet(kCounterCell[0], kCounterCell[1], 2, kWhite));
    AddPicture(builder, "hud_digits_gold.bmp", DigitSheet(kCounterCell[0], kCounterCell[1], 2, kGold));
}

DesignFile UpperBase() {
    DesignFile file;
    file.pictures = {{"hud_upper.bmp", 0, 0, kBarWidth + 8, 18},
                     {"hud_life.bmp", 0, 0, kBarWidth, kBarHeight},
                     {"hud_redlife.bmp", 0, 0, kBarWidth, kBarHeight},
                     {"hud_digits.bmp", 0, 0, kCounterCell[0] * kDigitCellCount, kCounterCell[1]},
                     {"hud_digits_gold.bmp", 0, 0, kCounterCell[0] * kDigitCellCount, kCounterCell[1]},
                     {"hud_upper.bmp", 0, 24, 12, 12},
                     {"hud_upper.bmp", 16, 24, 12, 12},
                     {"hud_upper.bmp", 32, 24, 40, 24}};
    return file;
}
constexpr uint32_t kRoundWonPicture = 5;
constexpr uint32_t kRoundSlotPicture = 6;
constexpr uint32_t kCounterFramePicture = 7;

// The life bar of a side: frame, red part, life (ids 10 + s and 15 + s).
void AddLifeBar(DesignFile& file, int32_t side) {
    if (side == 0) {
        file.objects.push_back(DesignPlacedSpriteRecord(file, 0, kUpperSheet, kBarLeft[0] - 4, kBarY - 3));
        file.objects.push_back(DesignGageRecord(15, kRedLifePicture, 0, kBarLeft[0], kBarY));
        file.objects.push_back(DesignGageRecord(10, kLifePicture, 0, kBarLeft[0], kBarY));
    } else {
        file.objects.push_back(MirroredSprite(file, 0, kUpperSheet, kBarLeft[1] + 4, kBarY - 3));
        file.objects.push_back(DesignGageRecord(16, kRedLifePicture, 0, kBarLeft[1], kBarY, kMirrored));
        file.objects.push_back(DesignGageRecord(11, kLifePicture, 0, kBarLeft[1], kBarY, kMirrored));
    }
}

// Round markers 20 + 5s + i over their empty slots, from the centre outward.
void AddRoundMarkers(DesignFile& file, int32_t side, std::vector<DesignObjectRecord>& markers) {
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t x = side == 0 ? 296 - 16 * i : 332 + 16 * i;
        file.objects.push_back(DesignPlacedSpriteRecord(file, 0, kRoundSlotPicture, x, kMarkerY));
        markers.push_back(
            DesignPlacedSpriteRecord(file, static_cast<uint32_t>(20 + 5 * side + i), kRoundWonPicture, x, kMarkerY));
    }
}

void BattleUpper(DataSetBuilder& builder) {
    DesignFile file = UpperBase();
    std::vector<DesignObjectRecord> markers;
    for (int32_t side = 0; side < 2; ++side) {
        AddLifeBar(file, side);
        AddRoundMarkers(file, side, markers);
    }
    // The HUD draws up to marker 26 below its effects and the rest above them.
    file.objects.insert(file.objects.end(), markers.begin(), markers.end());
    file.objects.push_back(DesignPlacedSpriteRecord(file, 0, kCounterFramePicture, kCounterRight - 36, kCounterY - 5));
    file.objects.push_back(Number(100, kDigitsPicture, kCounterRight, kCounterY, kCounterCell[0], kCounterCell[1], 2));
    file.objects.push_back(
        Number(101, kGoldDigitsPicture, kCounterRight, kCounterY, kCounterCell[0], kCounterCell[1], 2));
    AddDesign(builder, "battleUpper.dat", file);
}

void BattleUpperStory(DataSetBuilder& builder) {
    DesignFile file = UpperBase();
    std::vector<DesignObjectRecord> markers;
    AddLifeBar(file, 0);
    AddRoundMarkers(file, 0, markers);
    file.objects.insert(file.objects.end(), markers.begin(), markers.end());
    AddLifeBar(file, 1);
    // The opponent's story spell card: its time in whole seconds in a frame.
    file.objects.push_back(
        DesignPlacedSpriteRecord(file, 120, kCounterFramePicture, kCounterRight - 36, kCounterY - 5));
    file.objects.push_back(
        Number(110, kGoldDigitsPicture, kCounterRight, kCounterY, kCounterCell[0], kCounterCell[1], 2));
    AddDesign(builder, "battleUpperStory.dat", file);
}

// The under bar: five spirit orbs in the bottom corners and the card slots beside them. Side 1's
// slots are mirrored: a slot's x is the right edge of its card.
constexpr int32_t kOrbSize = 16;
constexpr int32_t kOrbY = 448;
constexpr int32_t kHeadCard[2] = {32, 48};
constexpr int32_t kSmallCard[2] = {24, 36};
constexpr int32_t kCardBottom = 468;

enum UnderPicture : uint32_t {
    kFullOrb,
    kUsableOrb,
    kBrokenOrb,
    kHiddenCard,
    kHiddenHeadCard,
    kCostMark,
    kFreeMark,
    kOrbGauge,
    kRecoveryGauge,
    kHeadCardGauge,
    kCardGauge,
};

void UnderPictures(DataSetBuilder& builder) {
    Canvas sheet(128, 64, kClear);
    sheet.FillCircle(8, 8, 7, kOrb);
    sheet.FillRing(24, 8, 8, 6, kWhite);
    sheet.FillRing(40, 8, 7, 5, kSteel);
    sheet.FillRect(37, 7, 7, 2, kRedLife);
    sheet.FillRect(48, 0, kSmallCard[0], kSmallCard[1], kFrame);
    sheet.DrawText(56, 14, "?", 2, kGold);
    sheet.FillRect(80, 0, kHeadCard[0], kHeadCard[1], kFrame);
    sheet.DrawText(92, 20, "?", 2, kGold);
    sheet.FillRect(0, 56, 20, 4, kRedLife);
    sheet.FillRect(24, 56, 20, 4, kGreen);
    AddPicture(builder, "hud_under.bmp", sheet);
    Canvas orb(kOrbSize, kOrbSize, kClear);
    orb.FillCircle(8, 8, 7, BlendColor(kOrb, kWhite, 96));
    AddPicture(builder, "hud_orb.bmp", orb);
    AddPicture(builder, "hud_recover.bmp", Bar(kOrbSize, 3, kGreen));
    AddPicture(builder, "hud_cardgauge.bmp", Bar(kHeadCard[0], kHeadCard[1], kSteel));
    AddPicture(builder, "hud_cardgauge_small.bmp", Bar(kSmallCard[0], kSmallCard[1], kSteel));
}

DesignFile UnderBase() {
    DesignFile file;
    file.pictures = {{"hud_under.bmp", 0, 0, kOrbSize, kOrbSize},
                     {"hud_under.bmp", 16, 0, kOrbSize, kOrbSize},
                     {"hud_under.bmp", 32, 0, kOrbSize, kOrbSize},
                     {"hud_under.bmp", 48, 0, kSmallCard[0], kSmallCard[1]},
                     {"hud_under.bmp", 80, 0, kHeadCard[0], kHeadCard[1]},
                     {"hud_under.bmp", 0, 56, 20, 4},
                     {"hud_under.bmp", 24, 56, 20, 4},
                     {"hud_orb.bmp", 0, 0, kOrbSize, kOrbSize},
                     {"hud_recover.bmp", 0, 0, kOrbSize, 3},
                     {"hud_cardgauge.bmp", 0, 0, kHeadCard[0], kHeadCard[1]},
                     {"hud_cardgauge_small.bmp", 0, 0, kSmallCard[0], kSmallCard[1]}};
    return file;
}

void AddOrbs(DesignFile& file, int32_t side) {
    const auto id = [side](int32_t base, int32_t i) { return static_cast<uint32_t>(base + 10 * side + i); };
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t x = side == 0 ? 16 + 20 * i : 608 - 20 * i;
        file.objects.push_back(DesignPlacedSpriteRecord(file, id(80, i), kBrokenOrb, x, kOrbY));
        file.objects.push_back(DesignGageRecord(id(20, i), kOrbGauge, 1, x, kOrbY));
        file.objects.push_back(DesignPlacedSpriteRecord(file, id(40, i), kFullOrb, x, kOrbY));
        file.objects.push_back(DesignGageRecord(id(100, i), kRecoveryGauge, 2, x, kOrbY + kOrbSize + 2));
        file.objects.push_back(DesignPlacedSpriteRecord(file, id(60, i), kUsableOrb, x, kOrbY));
    }
}

void AddCardSlots(DesignFile& file, int32_t side) {
    const auto id = [side](int32_t base, int32_t i) { return static_cast<uint32_t>(base + 10 * side + i); };
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t* size = i == 0 ? kHeadCard : kSmallCard;
        const int32_t offset = i == 0 ? 0 : 36 + 28 * (i - 1);
        // Side 0: the card's left edge; side 1: its right edge.
        const int32_t x = side == 0 ? 130 + offset : 510 - offset;
        const int32_t left = side == 0 ? x : x - size[0];
        const int32_t y = kCardBottom - size[1];
        const uint32_t hidden = i == 0 ? kHiddenHeadCard : kHiddenCard;
        file.objects.push_back(
            DesignGageRecord(id(120, i), i == 0 ? kHeadCardGauge : kCardGauge, 1, x, y, side == 0 ? 0 : kMirrored));
        file.objects.push_back(side == 0 ? DesignPlacedSpriteRecord(file, id(140, i), hidden, x, y)
                                         : MirroredSprite(file, id(140, i), hidden, x, y));
        file.objects.push_back(DesignPlacedSpriteRecord(file, id(200, i), kCostMark, left + 2, kCardBottom + 3));
        file.objects.push_back(DesignPlacedSpriteRecord(file, id(205, i), kFreeMark, left + 2, kCardBottom + 3));
    }
}

void BattleUnder(DataSetBuilder& builder) {
    DesignFile file = UnderBase();
    for (int32_t side = 0; side < 2; ++side) {
        AddOrbs(file, side);
        AddCardSlots(file, side);
    }
    AddDesign(builder, "battleUnder.dat", file);
}

void BattleUnderStory(DataSetBuilder& builder) {
    DesignFile file = UnderBase();
    AddOrbs(file, 0);
    AddCardSlots(file, 0);
    AddDesign(builder, "battleUnderStory.dat", file);
}

// The combo counter, laid out for a display 120 pixels wide whose left edge the HUD moves: hits in
// large digits, then damage, rate in per cent and accumulation, then the labels of the combo's
// damage-reducing conditions stacked downward.
constexpr int32_t kLargeCell[2] = {16, 22};
constexpr int32_t kSmallCell[2] = {12, 15};
constexpr const char* kComboWords[] = {"HITS", "DAMAGE", "RATE", "%", "LIMIT"};
constexpr int32_t kHitsY = 142;
constexpr int32_t kDamageY = 170;
constexpr int32_t kRateY = 186;
constexpr int32_t kLimitY = 202;
constexpr int32_t kLabelsY = 222;

void Combo(DataSetBuilder& builder) {
    AddPicture(builder, "combo_digits.bmp", DigitSheet(kLargeCell[0], kLargeCell[1], 3, kWhite));
    AddPicture(builder, "combo_small_digits.bmp", DigitSheet(kSmallCell[0], kSmallCell[1], 2, kWhite));
    Canvas words(128, 128, kClear);
    DesignFile file;
    file.pictures = {{"combo_digits.bmp", 0, 0, kLargeCell[0] * kDigitCellCount, kLargeCell[1]},
                     {"combo_small_digits.bmp", 0, 0, kSmallCell[0] * kDigitCellCount, kSmallCell[1]}};
    int32_t row = 0;
    for (const char* word : kComboWords) {
        const int32_t width = ShadowedText(words, 0, row, word, 1, kGold);
        file.pictures.push_back({"combo_words.bmp", 0, row, width, 9});
        row += 10;
    }
    // Label 2100 + i shows combo-flag bit (i + 3) % 6.
    for (int32_t i = 0; i < 6; ++i) {
        const std::string label = "REDUCED " + std::to_string((i + 3) % 6 + 1);
        const int32_t width = ShadowedText(words, 0, row, label, 1, kWhite);
        file.pictures.push_back({"combo_words.bmp", 0, row, width, 9});
        row += 10;
    }
    AddPicture(builder, "combo_words.bmp", words);
    const uint32_t word = 2;
    file.objects = {
        Number(1000, 0, 66, kHitsY, kLargeCell[0], kLargeCell[1], 0),
        DesignPlacedSpriteRecord(file, 0, word + 0, 70, kHitsY + 12),
        DesignPlacedSpriteRecord(file, 0, word + 1, 4, kDamageY + 3),
        Number(1003, 1, 116, kDamageY, kSmallCell[0], kSmallCell[1], 0),
        DesignPlacedSpriteRecord(file, 0, word + 2, 4, kRateY + 3),
        Number(1001, 1, 108, kRateY, kSmallCell[0], kSmallCell[1], 0),
        DesignPlacedSpriteRecord(file, 0, word + 3, 110, kRateY + 3),
        DesignPlacedSpriteRecord(file, 0, word + 4, 4, kLimitY + 3),
        Number(1002, 1, 116, kLimitY, kSmallCell[0], kSmallCell[1], 0),
    };
    // Labels 2100 to 2105; the HUD maps them to the combo-flag bits.
    for (uint32_t i = 0; i < 6; ++i)
        file.objects.push_back(DesignPlacedSpriteRecord(file, 2100 + i, word + 5 + i, 4, kLabelsY));
    AddDesign(builder, "combo.dat", file);
}

}  // namespace

DATAKIT_CONTENT(BattleHudDesigns) {
    UpperPictures(builder);
    BattleUpper(builder);
    BattleUpperStory(builder);
    UnderPictures(builder);
    BattleUnder(builder);
    BattleUnderStory(builder);
    Combo(builder);
}
