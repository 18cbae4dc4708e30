// The story's result screen: a title panel (object 6), one panel per grade (objects 3, 4, 5) that
// slides in from the right, the places of the grade letters (anchors 10, 20, 30), and the letter
// sheet with the grades 0 to 3 as C, B, A and S.
#include <string>

#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/design_writer.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kPanel = 0xE0182440u;
constexpr uint32_t kGold = 0xFFE8D070u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The grades, in the order the story battle lowers them.
constexpr const char* kGradeNames[] = {"DAMAGE TAKEN", "TIME", "SPELL CARDS"};
constexpr int32_t kRowHeight = 64;
constexpr int32_t kRowWidth = 440;

Picture Sheet() {
    Canvas sheet(512, 512, kClear);
    sheet.FillRect(0, 0, 400, 56, kPanel);
    sheet.FrameRect(0, 0, 400, 56, 2, kGold);
    sheet.DrawText((400 - Canvas::TextWidth("STAGE RESULT", 4)) / 2, 14, "STAGE RESULT", 4, kGold);
    for (int32_t j = 0; j < 3; ++j) {
        const int32_t top = 64 + (kRowHeight + 8) * j;
        sheet.FillRect(0, top, kRowWidth, kRowHeight, kPanel);
        sheet.FrameRect(0, top, kRowWidth, kRowHeight, 2, kGold);
        sheet.DrawText(20, top + 25, kGradeNames[j], 2, kWhite);
    }
    return sheet.GetPicture();
}

Picture Letters() {
    static const char* const kLetters[] = {"C", "B", "A", "S"};
    Canvas sheet(256, 64, kClear);
    for (int32_t grade = 0; grade < 4; ++grade) {
        sheet.FillCircle(grade * 64 + 32, 32, 30, grade == 3 ? 0xFFB08020u : 0xFF304880u);
        sheet.DrawText(grade * 64 + 32 - Canvas::TextWidth(kLetters[grade], 6) / 2, 11, kLetters[grade], 6, kWhite);
    }
    return sheet.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(ScenarioResultScreen) {
    builder.AddPicture(Archive::A, "data/infoeffect/result/result_sheet.cv2", Sheet(), 32, true);
    builder.AddPicture(Archive::A, "data/infoeffect/result/rankFont.cv2", Letters(), 32, true);
    DesignFile file;
    file.pictures = {{"result_sheet.bmp", 0, 0, 400, 56}};
    for (int32_t j = 0; j < 3; ++j)
        file.pictures.push_back({"result_sheet.bmp", 0, 64 + (kRowHeight + 8) * j, kRowWidth, kRowHeight});
    file.objects = {DesignPlacedSpriteRecord(file, 6, 0, 120, 60)};
    for (uint32_t j = 0; j < 3; ++j) {
        const auto top = static_cast<int32_t>(150 + 90 * j);
        file.objects.push_back(DesignPlacedSpriteRecord(file, 3 + j, 1 + j, 100, top));
        file.objects.push_back(DesignAnchorRecord(10 * (j + 1), 100 + kRowWidth - 48, top + kRowHeight / 2));
    }
    builder.AddFile(Archive::A, "data/infoeffect/result/result.dat", EncodeDesignFile(file));
}
