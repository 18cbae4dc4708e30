// The designs of the menus that close a battle: the end menu's panel with a heading over the two
// columns of spell cards won, and the continue menu's banner over the question.
#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/design_writer.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kPanel = 0xD0102038u;
constexpr uint32_t kGold = 0xFFE8D070u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The won cards are drawn from (60, 125) in two columns of 16 rows, 260 pixels apart.
void ResultDesign(DataSetBuilder& builder) {
    Canvas sheet(1024, 512, kClear);
    sheet.FillRect(0, 0, 560, 400, kPanel);
    sheet.FrameRect(0, 0, 560, 400, 3, kGold);
    sheet.DrawText(20, 16, "MATCH RESULT", 3, kGold);
    sheet.DrawText(20, 52, "SPELL CARDS WON", 2, kWhite);
    sheet.DrawText(20, 370, "PRESS Z TO GO ON", 2, kGold);
    builder.AddPicture(Archive::A, "data/menu/result/result_panel.cv2", sheet.GetPicture(), 32, true);
    DesignFile file;
    file.pictures = {{"result_panel.bmp", 0, 0, 560, 400}};
    file.objects = {DesignSpriteRecord(0, 0, 40, 56)};
    builder.AddFile(Archive::A, "data/menu/result/result.dat", EncodeDesignFile(file));
}

void ContinueDesign(DataSetBuilder& builder) {
    Canvas sheet(512, 64, kClear);
    sheet.FillRect(0, 0, 400, 48, kPanel);
    sheet.FrameRect(0, 0, 400, 48, 2, kGold);
    sheet.DrawText(20, 12, "CONTINUE?", 4, kGold);
    builder.AddPicture(Archive::A, "data/menu/continue/continue_banner.cv2", sheet.GetPicture(), 32, true);
    DesignFile file;
    file.pictures = {{"continue_banner.bmp", 0, 0, 400, 48}};
    file.objects = {DesignSpriteRecord(0, 0, 120, 120)};
    builder.AddFile(Archive::A, "data/menu/continue/continue.dat", EncodeDesignFile(file));
}

}  // namespace

DATAKIT_CONTENT(EndAndContinueMenus) {
    ResultDesign(builder);
    ContinueDesign(builder);
}
