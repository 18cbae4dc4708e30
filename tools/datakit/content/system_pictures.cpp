// Pictures of the engine's own scenes and the menu layer: the logo, the number font, the menu
// doors and the loading screen. Drawn with plain shapes and the kit's font
// so that each one is recognisable on screen.
#include <string>

#include "tools/datakit/content_registry.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

void DrawCentredText(Canvas& canvas, int32_t y, const std::string& text, int32_t scale, uint32_t color) {
    canvas.DrawText((canvas.Width() - Canvas::TextWidth(text, scale)) / 2, y, text, scale, color);
}

Picture Logo() {
    constexpr uint32_t kTop = 0xFF0A1A40u;
    constexpr uint32_t kBottom = 0xFF3A78C0u;
    Canvas canvas(640, 480);
    // A vault arch over the name: a ring whose lower half the sky covers again.
    canvas.FillRing(320, 300, 230, 200, 0xFFE8D070u);
    for (int32_t y = 0; y < 480; ++y) {
        const uint32_t sky = BlendColor(kTop, kBottom, y * 256 / 479);
        for (int32_t x = 0; x < 640; ++x)
            if (y >= 300 || canvas.At(x, y) == 0)
                canvas.Set(x, y, sky);
    }
    canvas.FillRect(90, 300, 460, 12, 0xFFE8D070u);
    DrawCentredText(canvas, 190, "SKYVAULT", 10, kWhite);
    DrawCentredText(canvas, 350, "STAND-IN DATA", 3, 0xFFE8D070u);
    return canvas.GetPicture();
}

// Digit cells: a large row at the top (24 x 32, ten columns) and the status number sheet of
// 10 x 14 cells in 9 columns from (0, 148); cells 10, 11, 12 are '+', '-' and '.'.
Picture NumberSheet() {
    Canvas canvas(256, 256, kClear);
    const std::string cells = "0123456789+-.";
    for (int32_t i = 0; i < 10; ++i)
        canvas.DrawText(i * 24 + 2, 2, cells.substr(i, 1), 4, kWhite);
    for (int32_t i = 0; i < static_cast<int32_t>(cells.size()); ++i)
        canvas.DrawText((i % 9) * 10 + 2, 148 + (i / 9) * 14 + 3, cells.substr(i, 1), 1, kWhite);
    return canvas.GetPicture();
}

// Both doors are one picture, its own mirror.
Picture Door() {
    Canvas canvas(320, 480);
    canvas.VerticalGradient(0, 0, 320, 480, 0xFF503020u, 0xFF2A180Eu);
    // Panels in frames a little lighter than the wood, no knob and no text: the doors stay
    // half-seen behind every menu, whose highlight bars are drawn under the menus' panels, so
    // those panels let the doors through. A knob by the seam would lie under every menu's middle
    // rows (and under the stage panel's band), and bright frames would draw lines across them:
    // the panels are to read as solid.
    canvas.FrameRect(0, 0, 320, 480, 10, 0xFF604026u);
    for (int32_t row = 0; row < 2; ++row)
        canvas.FrameRect(40, 40 + row * 220, 240, 180, 4, 0xFF583820u);
    return canvas.GetPicture();
}

Picture LoadingBackdrop() {
    Canvas canvas(640, 480);
    canvas.VerticalGradient(0, 0, 640, 480, 0xFF000000u, 0xFF202840u);
    DrawCentredText(canvas, 420, "NOW LOADING", 3, kWhite);
    return canvas.GetPicture();
}

Picture Gear() {
    Canvas canvas(128, 128, kClear);
    canvas.FillGear(64, 64, 60, 12, 0xFFC0C8D0u);
    canvas.FillRect(62, 8, 4, 24, 0xFFE04020u);  // a mark so the turning shows
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(SystemPictures) {
    builder.AddPicture(Archive::A, "data/scene/logo/0000.cv2", Logo(), 32, true);
    builder.AddPicture(Archive::A, "data/number/0000.cv2", NumberSheet(), 16, true);
    builder.AddPicture(Archive::A, "data/menu/door_l.cv2", Door(), 16, true);
    builder.AddPicture(Archive::A, "data/menu/door_r.cv2", Door(), 16, true);
    builder.AddPicture(Archive::A, "data/scene/logo/plenk.cv2", LoadingBackdrop(), 24, true);
    builder.AddPicture(Archive::A, "data/scene/logo/gear.cv2", Gear(), 32, true);
}
