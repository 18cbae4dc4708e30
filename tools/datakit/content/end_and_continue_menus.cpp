// The designs of the menus that close a battle: the end menu's panel, which the records screen
// shares, and the continue menu's banner over the question.
#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/design_writer.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kPanel = 0xD0102038u;
constexpr uint32_t kGold = 0xFFE8D070u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// One design for the end menu and the records screen. Both draw its objects of id 0: a panel
// headed "SPELL CARDS" around the place of their lines (the end menu's won cards from (60, 125),
// two columns of 16 rows 260 pixels apart; the records' rows from object 100's x + 64 and its y,
// one column of 16 rows up to 512 wide). Only the records screen shows object 100, so its caption
// below the rows is object 100's picture, and the end menu never shows it. The records draw their
// rows before the design, so the panel is shaded lightly enough for them to show through it below
// its heading (the heading's band is dark, to stand out from the screens behind). The panel ends
// above the menus' profile plates (which start at 440) with a gap between them.
constexpr int32_t kPanelX = 40;
constexpr int32_t kPanelY = 56;
constexpr int32_t kPanelWidth = 560;
constexpr int32_t kPanelHeight = 376;
constexpr uint32_t kLightPanel = 0x50102038u;
constexpr int32_t kRowsAnchorX = -4;
constexpr int32_t kRowsAnchorY = 125;
// Bottom right, clear of the portrait's name.
constexpr int32_t kCaptionX = 376;
constexpr int32_t kCaptionY = 391;

void ResultDesign(DataSetBuilder& builder) {
    Canvas panel(kPanelWidth, kPanelHeight, kClear);
    constexpr int32_t kHeadingBand = 60;
    panel.FillRect(0, 0, kPanelWidth, kHeadingBand, kPanel);
    panel.FillRect(0, kHeadingBand, kPanelWidth, kPanelHeight - kHeadingBand, kLightPanel);
    panel.FrameRect(0, 0, kPanelWidth, kPanelHeight, 3, kGold);
    panel.DrawText(20, 16, "SPELL CARDS", 3, kGold);
    panel.FillRect(20, 50, kPanelWidth - 40, 2, kGold);
    builder.AddPicture(Archive::A, "data/menu/result/result_panel.cv2", panel.GetPicture(), 32, true);
    // The game draws a picture moved by its place on its sheet: the caption lies on its sheet where
    // it shows relative to object 100.
    const DesignPicture caption{"result_records.bmp", kCaptionX - kRowsAnchorX, kCaptionY - kRowsAnchorY, 208, 20};
    Canvas captionSheet(caption.x + caption.width, caption.y + caption.height, kClear);
    captionSheet.DrawText(caption.x + 2, caption.y + 2, "CHALLENGE RECORDS", 2, kWhite);
    builder.AddPicture(Archive::A, "data/menu/result/result_records.cv2", captionSheet.GetPicture(), 32, true);
    DesignFile file;
    file.pictures = {{"result_panel.bmp", 0, 0, kPanelWidth, kPanelHeight}, caption};
    file.objects = {DesignSpriteRecord(0, 0, kPanelX, kPanelY), DesignSpriteRecord(100, 1, kRowsAnchorX, kRowsAnchorY)};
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
