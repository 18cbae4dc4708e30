// The end menu's design: a panel with a heading over the two columns of spell cards won.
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

}  // namespace

DATAKIT_CONTENT(EndMenu) {
    ResultDesign(builder);
}
