// Tundrel's spell-card backgrounds: 5 behind his spell cards, 2 behind his story declarations (the
// others for the list to reach them). A dusk of brown earth under a band of grey stone, split by
// moss-green cracks.
#include <cstdio>

#include "tools/datakit/content_registry.h"

namespace {

constexpr int kSpellBackgrounds = 6;

Picture TundrelSpellBackground(int index) {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF504030u + static_cast<uint32_t>(index) * 0x00060402u, 0xFF181008u);
    canvas.FillRect(0, 168, 256, 40, 0xC0808078u);
    for (int crack = 0; crack < 5; ++crack) {
        const int32_t left = 20 + 48 * crack;
        canvas.FillRect(left, 150 - 12 * (crack % 3), 4, 70, 0xD0508040u);
        canvas.FillRect(left - 8, 186, 20, 3, 0xD0508040u);
    }
    canvas.FillRing(128, 96, 54, 5, 0x80A08060u);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(TundrelSpellPictures) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/tundrel/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, TundrelSpellBackground(i), 16, true);
    }
}
