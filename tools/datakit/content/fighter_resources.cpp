// What a fighter loads besides its pattern and cards, for the test fighter: its face, three
// spell-card backgrounds (the list ends at the first one missing), its cut-in portrait and two
// sound slots (the others stay empty).
#include <cstdio>
#include <string>

#include "tools/datakit/content_registry.h"

namespace {

// Part of every path below: the face and backgrounds use it as a directory, the cut-in as its file
// name, the sounds as their directory.
constexpr const char* kFolder = "testfighter";
constexpr int kSpellBackgrounds = 3;
// Given to both the sound format and the tone generator; if the two differed, the tones would play
// at the wrong pitch and length.
constexpr uint32_t kRate = 22050;

Picture Face() {
    Canvas canvas(64, 64, 0xFF203040u);
    canvas.FillCircle(32, 30, 20, 0xFF90C0E0u);
    canvas.FillRect(22, 24, 6, 4, 0xFF102030u);
    canvas.FillRect(36, 24, 6, 4, 0xFF102030u);
    canvas.FillRect(24, 40, 16, 3, 0xFF802010u);
    return canvas.GetPicture();
}

Picture SpellBackground(int index) {
    static constexpr uint32_t kTops[] = {0xFF401060u, 0xFF104060u, 0xFF603010u};
    // No fill colour is given here because the gradient covers the whole canvas.
    Canvas canvas(256, 256);
    // The index wraps, so a fourth background (index 3) would reuse the first top colour.
    canvas.VerticalGradient(0, 0, 256, 256, kTops[index % 3], 0xFF000000u);
    // Radii run from 40 and 36 to 112 and 108, so the widest ring stays 16 pixels inside the
    // edges.
    for (int ring = 0; ring < 4; ++ring)
        canvas.FillRing(128, 128, 40 + 24 * ring, 36 + 24 * ring, 0x60FFFFFFu);
    return canvas.GetPicture();
}

Picture CutIn() {
    Canvas canvas(256, 192, 0);
    canvas.FillCircle(128, 60, 40, 0xFF90C0E0u);
    // Starts at 100, where the head's circle ends (60 + 40), and runs to the bottom edge at 192.
    canvas.FillRect(78, 100, 100, 92, 0xFFC04030u);
    canvas.DrawText(8, 8, "CUT-IN", 2, 0xFFFFFFFFu);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(FighterResources) {
    const std::string folder = kFolder;
    builder.AddPicture(Archive::B, "data/character/" + folder + "/face/face000.cv2", Face(), 16, true);
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[96];
        // Index 2 gives spell002.cv2; a path of 96 characters or more would be cut short.
        std::snprintf(name, sizeof name, "data/character/%s/back/spell%03d.cv2", kFolder, i);
        builder.AddPicture(Archive::B, name, SpellBackground(i), 16, true);
    }
    builder.AddPicture(Archive::B, "data/stand/cutin/" + folder + ".cv2", CutIn(), 32, true);
    builder.AddSound(Archive::C, "data/se/" + folder + "/000.cv3", MakePcmFormat(1, kRate, 16),
                     MakeTone(kRate, 600.0, 80, 0.5));
    builder.AddSound(Archive::C, "data/se/" + folder + "/001.cv3", MakePcmFormat(1, kRate, 16),
                     MakeTone(kRate, 900.0, 60, 0.5, true));
}
