// Gorbul's spell-card backgrounds: 2 behind his spell cards and his story declarations (0 and 1 for
// the list to reach it). A dusk of brown earth under a ring of standing stones.
#include <cstdio>

#include "tools/datakit/content_registry.h"

namespace {

constexpr int kSpellBackgrounds = 3;

Picture GorbulSpellBackground(int index) {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF402818u + static_cast<uint32_t>(index) * 0x00060402u, 0xFF080404u);
    for (int stone = 0; stone < 10; ++stone) {
        const int32_t left = 14 + stone * 24;
        const int32_t height = 30 + (stone % 3) * 14;
        canvas.FillRect(left, 200 - height, 12, height, 0xD0706050u);
    }
    canvas.FillRing(128, 110, 72, 66, 0x90C07030u);
    canvas.FillRing(128, 110, 44, 41, 0x80E0C080u);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(GorbulSpellPictures) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/gorbul/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, GorbulSpellBackground(i), 16, true);
    }
}
