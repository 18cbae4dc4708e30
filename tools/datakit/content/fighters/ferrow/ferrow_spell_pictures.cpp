// Ferrow's spell-card backgrounds: 0 behind her spell cards, 2 behind her story declarations (1 for
// the list to reach it). A slate-blue dusk crossed by silver shot trails.
#include <cstdio>

#include "tools/datakit/content_registry.h"

namespace {

constexpr int kSpellBackgrounds = 3;

Picture FerrowSpellBackground(int index) {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF203050u + static_cast<uint32_t>(index) * 0x00080404u, 0xFF080C18u);
    for (int trail = 0; trail < 6; ++trail) {
        const int32_t top = 24 + 38 * trail;
        canvas.FillRect(16 + 20 * (trail % 3), top, 200, 3, 0xC0D0D8E0u);
        canvas.FillRect(210 + 20 * (trail % 3) - 30, top - 3, 9, 9, 0xE0F0F8FFu);
    }
    canvas.FillRing(128, 128, 60, 4, 0x8090A8C8u);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(FerrowSpellPictures) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/ferrow/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, FerrowSpellBackground(i), 16, true);
    }
}
