// Kitterby's spell-card background 0, behind her while a card runs: a plum night with a ring of
// pale bubbles and a teal band across it.
#include "tools/datakit/content_registry.h"

namespace {

Picture KitterbySpellBackground() {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF3A1440u, 0xFF0A040Cu);
    canvas.FillRect(0, 150, 256, 18, 0x802A9A90u);
    for (int bubble = 0; bubble < 8; ++bubble) {
        const int32_t left = 36 + (bubble % 4) * 52;
        const int32_t top = 50 + (bubble / 4) * 120;
        canvas.FillRing(left, top, 14, 11, 0xC0D8C0E8u);
    }
    canvas.FillRing(128, 128, 64, 58, 0x80F4DCCCu);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(KitterbySpellPictures) {
    builder.AddPicture(Archive::B, "data/character/kitterby/back/spell000.cv2", KitterbySpellBackground(), 16, true);
}
