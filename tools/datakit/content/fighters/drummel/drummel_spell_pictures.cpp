// Drummel's spell-card backgrounds: 0 behind his spell cards, 2 behind his story declarations (1
// for the list to reach it). A night sky over a ring of turning stars.
#include <cstdio>

#include "tools/datakit/content_registry.h"

namespace {

constexpr int kSpellBackgrounds = 3;

Picture DrummelSpellBackground(int index) {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF101848u + static_cast<uint32_t>(index) * 0x00080404u, 0xFF04040Cu);
    for (int star = 0; star < 12; ++star) {
        const int32_t left = 24 + (star % 6) * 40;
        const int32_t top = 50 + (star / 6) * 130;
        canvas.FillCircle(left, top, 4, 0xD0F0E080u);
    }
    canvas.FillRing(128, 128, 70, 64, 0x90E0C040u);
    canvas.FillRing(128, 128, 40, 37, 0x8070C0F0u);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(DrummelSpellPictures) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/drummel/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, DrummelSpellBackground(i), 16, true);
    }
}
