// Hollen's spell-card backgrounds: 0 behind her spell cards, 2 behind her story declarations (1
// for the list to reach it). A high sky at dusk with streaks of wind and a pale star in the middle,
// in a thin halo: the background is laid in tiles over the whole stage, where a broad disc in
// every tile made a field of grey circles over the fight.
#include <cstdio>

#include "tools/datakit/content_registry.h"

namespace {

constexpr int kSpellBackgrounds = 3;

Picture HollenSpellBackground(int index) {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF603820u + static_cast<uint32_t>(index) * 0x00080408u, 0xFF100818u);
    for (int line = 0; line < 12; ++line) {
        const int32_t top = 12 + line * 20;
        canvas.FillRect((line * 37) % 80, top, 140 + (line * 23) % 60, 2, 0x70F0E0C0u);
    }
    canvas.FillRing(128, 128, 56, 53, 0x90F0D890u);
    canvas.FillCircle(128, 128, 10, 0xC0FFF0C0u);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(HollenSpellPictures) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/hollen/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, HollenSpellBackground(i), 16, true);
    }
}
