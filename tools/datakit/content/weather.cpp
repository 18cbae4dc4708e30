// The weather: the sky pictures of the weather cycle (one per weather id, 21 being the clear
// sky), the sky table that picks them per stage, and the pattern of the weather pieces with its
// two picture sheets.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/effect_pattern_writer.h"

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

// The piece sheet: 4 x 4 cells of 64 x 64 pixels, one picture per kind of piece.
constexpr int16_t kCell = 64;
enum PieceCell : int16_t {
    kMist,
    kDrop,
    kSplash,
    kLeaf,
    kSpark,
    kFlake,
    kBigFlake,
    kStreak,
    kPetal,
    kSwirl,
    kCloud,
    kDust,
    kCellCount
};

Picture PieceSheet() {
    Canvas canvas(kCell * 4, kCell * 4, 0);
    for (int16_t cell = 0; cell < kCellCount; ++cell) {
        const int32_t left = cell % 4 * kCell;
        const int32_t top = cell / 4 * kCell;
        const int32_t cx = left + kCell / 2;
        const int32_t cy = top + kCell / 2;
        switch (cell) {
        case kMist:
            canvas.FillCircle(cx, cy, 30, 0x40FFFFFFu);
            canvas.FillCircle(cx, cy, 20, 0x60FFFFFFu);
            break;
        case kDrop:
            canvas.FillRect(cx - 1, top + 8, 3, 48, 0xC0A0C8FFu);
            break;
        case kSplash:
            canvas.FillRing(cx, cy + 16, 14, 10, 0xC0A0C8FFu);
            break;
        case kLeaf:
            canvas.FillCircle(cx - 6, cy, 10, 0xFF40A040u);
            canvas.FillCircle(cx + 6, cy, 10, 0xFF40A040u);
            break;
        case kSpark:
            canvas.FillCircle(cx, cy, 8, 0xFFFFA040u);
            canvas.FillCircle(cx, cy, 4, 0xFFFFFFC0u);
            break;
        case kFlake:
            canvas.FillCircle(cx, cy, 6, 0xF0FFFFFFu);
            break;
        case kBigFlake:
            canvas.FillRect(cx - 14, cy - 2, 28, 4, 0xF0FFFFFFu);
            canvas.FillRect(cx - 2, cy - 14, 4, 28, 0xF0FFFFFFu);
            break;
        case kStreak:
            canvas.FillRect(cx - 1, top, 2, kCell, 0xA0E0E0FFu);
            break;
        case kPetal:
            canvas.FillCircle(cx, cy, 9, 0xFFFFA0C0u);
            break;
        case kSwirl:
            canvas.FillRing(cx, cy, 30, 24, 0x80C080FFu);
            canvas.FillRing(cx, cy, 16, 12, 0x80C080FFu);
            break;
        case kCloud:
            canvas.FillCircle(cx - 10, cy + 4, 16, 0x80C0C0C0u);
            canvas.FillCircle(cx + 10, cy, 20, 0x80C0C0C0u);
            break;
        default:
            canvas.FillCircle(cx, cy, 3, 0xC0E0C090u);
            break;
        }
    }
    return canvas.GetPicture();
}

// The layer sheet: one 256 x 256 band that repeats sideways, for the layers that stay while their
// weather runs and for those whose texture scrolls (their window starts at v = 0).
Picture LayerSheet() {
    Canvas canvas(256, 256, 0);
    canvas.VerticalGradient(0, 0, 256, 256, 0x00FFFFFFu, 0xA0FFFFFFu);
    for (int32_t x = 0; x < 256; x += 32)
        canvas.FillRect(x, 96, 16, 64, 0x40FFFFFFu);
    return canvas.GetPicture();
}

FrameData PieceFrame(int16_t texture, int16_t cell, int16_t duration) {
    FrameData frame;
    frame.textureIndex = texture;
    frame.duration = duration;
    frame.renderKind = kRenderStoredSize;
    if (texture == 0) {
        frame.rectX = static_cast<int16_t>(cell % 4 * kCell);
        frame.rectY = static_cast<int16_t>(cell / 4 * kCell);
        frame.rectWidth = kCell;
        frame.rectHeight = kCell;
    } else {
        frame.rectWidth = 256;
        frame.rectHeight = 256;
    }
    frame.offsetX = static_cast<int16_t>(frame.rectWidth / 2);
    frame.offsetY = static_cast<int16_t>(frame.rectHeight / 2);
    return frame;
}

EffectPatternEntry Entry(int32_t id, uint8_t loop, std::vector<FrameData> frames) {
    EffectPatternEntry entry;
    entry.id = id;
    entry.loop = loop;
    entry.frames = std::move(frames);
    return entry;
}

// A piece that shows one picture for as long as its behaviour keeps it. The frame lasts as long
// as a frame can, so the animation never steps on to reset a scrolling layer's texture window.
EffectPatternEntry Held(int32_t id, int16_t texture, int16_t cell) {
    return Entry(id, 1, {PieceFrame(texture, cell, 32767)});
}

// A piece that flickers between two pictures while it lives.
EffectPatternEntry Flickering(int32_t id, int16_t cell, int16_t otherCell) {
    return Entry(id, 1, {PieceFrame(0, cell, 6), PieceFrame(0, otherCell, 6)});
}

EffectPatternFile PiecePattern() {
    EffectPatternFile file;
    file.textureNames = {"weather.bmp", "weather_layer.bmp"};
    std::vector<EffectPatternEntry>& entries = file.entries;
    // Mist of weathers 0, 8 (82 to 85) and 17 (201 to 204), the layers behind them.
    for (int32_t id : {1, 2, 3, 4, 82, 83, 84, 85, 201, 202, 203, 204})
        entries.push_back(Held(id, 0, kMist));
    for (int32_t id : {5, 81, 86, 185, 205, 206})
        entries.push_back(Held(id, 1, 0));
    // Scrolling layers.
    for (int32_t id : {61, 101, 131, 191})
        entries.push_back(Held(id, 1, 0));
    entries.push_back(Flickering(11, kLeaf, kPetal));
    entries.push_back(Flickering(211, kPetal, kLeaf));
    // A drop falls in frame 0 until it splashes; the splash then plays out frame 1.
    for (int32_t id : {41, 42})
        entries.push_back(Entry(id, 0, {PieceFrame(0, kDrop, 40), PieceFrame(0, kSplash, 40)}));
    for (int32_t id : {62, 63, 132, 133, 192})
        entries.push_back(Held(id, 0, kCloud));
    entries.push_back(Flickering(71, kFlake, kDust));
    entries.push_back(Held(72, 0, kBigFlake));
    for (int32_t id : {91, 111, 141})
        entries.push_back(Held(id, 0, kStreak));
    entries.push_back(Flickering(121, kSpark, kDust));
    entries.push_back(Held(151, 1, 0));
    for (int32_t id : {152, 153, 154, 155})
        entries.push_back(Held(id, 0, kSwirl));
    // 170 plays once and ends.
    entries.push_back(Entry(170, 0, {PieceFrame(0, kDust, 6), PieceFrame(0, kMist, 6), PieceFrame(0, kDust, 6)}));
    entries.push_back(Held(193, 0, kLeaf));
    entries.push_back(Flickering(194, kPetal, kLeaf));
    return file;
}

}  // namespace

DATAKIT_CONTENT(Weather) {
    for (int weather = 0; weather < kWeatherCount; ++weather) {
        char name[32];
        std::snprintf(name, sizeof name, "data/weather/%02d.cv2", weather);
        builder.AddPicture(Archive::B, name, SkyPicture(weather), 16, true);
    }
    builder.AddTable(Archive::B, "data/csv/background/sky.cv1", SkyTable());

    builder.AddFile(Archive::B, "data/weather/effect/effect.pat", WriteEffectPatternFile(PiecePattern()));
    builder.AddPicture(Archive::B, "data/weather/effect/weather.cv2", PieceSheet(), 32, true);
    builder.AddPicture(Archive::B, "data/weather/effect/weather_layer.cv2", LayerSheet(), 32, true);
}
