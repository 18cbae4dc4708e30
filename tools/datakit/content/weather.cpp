// The sky pictures of the weather cycle (one per weather id, 21 being the clear sky) and the
// sky table that picks them per stage.
#include <cstdio>
#include <string>

#include "tools/datakit/content_registry.h"

namespace {

constexpr int kWeatherCount = 22;
constexpr int kStageCount = 42;

Picture SkyPicture(int weather) {
    // Every weather gets its own pair of colours, so a change of sky is easy to see.
    const auto hue = static_cast<uint32_t>(weather * 11);
    const uint32_t top = 0xFF000000u | ((40 + hue * 3 % 120) << 16) | ((60 + hue * 5 % 100) << 8) | (120 + hue % 120);
    const uint32_t bottom = 0xFF000000u | ((200 - hue % 90) << 16) | ((180 + hue * 2 % 60) << 8) | (140 + hue * 7 % 100);
    Canvas canvas(640, 480);
    canvas.VerticalGradient(0, 0, 640, 480, top, bottom);
    char label[24];
    std::snprintf(label, sizeof label, "SKY %02d", weather);
    canvas.DrawText(20, 20, label, 4, 0xFFFFFFFFu);
    return canvas.GetPicture();
}

// Each stage shows the sky of the current weather; stage 7 is indoors and shows none (-1).
std::string SkyTable() {
    std::string table = "# stage, sky picture for weathers 0 to 21\n";
    for (int stage = 0; stage < kStageCount; ++stage) {
        table += std::to_string(stage);
        for (int weather = 0; weather < kWeatherCount; ++weather)
            table += "," + std::to_string(stage == 7 ? -1 : weather);
        table += "\n";
    }
    return table;
}

}  // namespace

DATAKIT_CONTENT(Weather) {
    for (int weather = 0; weather < kWeatherCount; ++weather) {
        char name[32];
        std::snprintf(name, sizeof name, "data/weather/%02d.cv2", weather);
        builder.AddPicture(Archive::B, name, SkyPicture(weather), 16, true);
    }
    builder.AddTable(Archive::B, "data/csv/background/sky.cv1", SkyTable());
}
