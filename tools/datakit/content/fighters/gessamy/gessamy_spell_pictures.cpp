// Gessamy's spell-card backgrounds: 2 behind her spell cards and her story declarations (0 and 1
// for the list to reach it). A violet night torn by gaps, ribbons of gold along their edges.
#include <cstdio>

#include "tools/datakit/content_registry.h"

namespace {

constexpr int kSpellBackgrounds = 3;

Picture GessamySpellBackground(int index) {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF281040u + static_cast<uint32_t>(index) * 0x00040408u, 0xFF080410u);
    for (int gap = 0; gap < 5; ++gap) {
        const int32_t left = 20 + 48 * gap;
        const int32_t top = 30 + (gap % 2) * 70;
        canvas.FillRect(left, top, 10, 120, 0xFF000000u);
        canvas.FillRect(left - 3, top, 3, 120, 0xC0E0B030u);
        canvas.FillRect(left + 10, top, 3, 120, 0xC0E0B030u);
    }
    canvas.FillRing(128, 200, 40, 5, 0x80C080F0u);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(GessamySpellPictures) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/gessamy/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, GessamySpellBackground(i), 16, true);
    }
}
