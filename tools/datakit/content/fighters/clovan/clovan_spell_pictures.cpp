// Clovan's spell-card backgrounds: 2 behind her spell cards and her story declarations (0 and 1
// for the list to reach it). A green dusk with a ring of leaves turning in the middle.
#include <cstdio>

#include "tools/datakit/content_registry.h"

namespace {

constexpr int kSpellBackgrounds = 3;

Picture ClovanSpellBackground(int index) {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF184020u + static_cast<uint32_t>(index) * 0x00040804u, 0xFF040C08u);
    for (int leaf = 0; leaf < 8; ++leaf) {
        const int32_t left = 40 + (leaf % 4) * 48;
        const int32_t top = 60 + (leaf / 4) * 100;
        canvas.FillRect(left, top, 24, 12, 0xC060C040u);
        canvas.FillRect(left + 10, top + 12, 4, 10, 0xC0306020u);
    }
    canvas.FillRing(128, 128, 60, 6, 0x80E0E070u);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(ClovanSpellPictures) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/clovan/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, ClovanSpellBackground(i), 16, true);
    }
}
