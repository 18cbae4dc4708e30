// Effect patterns: the battle effects, the weather effects and the HUD's info effects, each a
// pattern file with one picture sheet beside it. Every pattern id the battle, the weather and the
// HUD create is defined, so that no effect of the stand-in data ends for want of its action. Also
// the select screen's stand picture of every fighter.
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/system/id_maps.h"
#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/effect_pattern_writer.h"

namespace {

// A sheet holds 4 x 4 cells of 64 x 64 pixels; cell i shows shape i % 4 in colour i / 4.
constexpr int16_t kCell = 64;
constexpr int32_t kCellsPerRow = 4;
constexpr int32_t kCellCount = 16;
constexpr uint32_t kSheetColours[4] = {0xFFFFF0A0u, 0xFFA0E0FFu, 0xFFFFA0C0u, 0xFFC0FFA0u};

// Labels written over the first cells of the info sheet, so that HUD notices can be told apart.
const char* const kInfoLabels[] = {"ROUND", "FIGHT", "K.O.", "WIN", "WTHR", "NEXT", "CARD", "BGM"};

Picture EffectSheet(bool labelled) {
    Canvas canvas(kCell * kCellsPerRow, kCell * kCellsPerRow, 0);
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        const int32_t left = cell % kCellsPerRow * kCell;
        const int32_t top = cell / kCellsPerRow * kCell;
        const uint32_t colour = kSheetColours[cell / kCellsPerRow];
        const int32_t cx = left + kCell / 2;
        const int32_t cy = top + kCell / 2;
        if (labelled && cell < static_cast<int32_t>(std::size(kInfoLabels))) {
            canvas.FillRect(left + 2, top + 22, kCell - 4, 20, 0xC0202040u);
            const std::string label = kInfoLabels[cell];
            canvas.DrawText(cx - Canvas::TextWidth(label, 2) / 2, top + 25, label, 2, colour);
            continue;
        }
        switch (cell % 4) {
        case 0:  // a spark: a disc with a bright core
            canvas.FillCircle(cx, cy, 28, colour & 0x80FFFFFFu);
            canvas.FillCircle(cx, cy, 12, 0xFFFFFFFFu);
            break;
        case 1:  // a ring
            canvas.FillRing(cx, cy, 30, 22, colour);
            break;
        case 2:  // a streak, as rain or a fragment
            canvas.FillRect(cx - 3, top + 4, 6, kCell - 8, colour);
            break;
        default:  // a cross
            canvas.FillRect(left + 8, cy - 4, kCell - 16, 8, colour);
            canvas.FillRect(cx - 4, top + 8, 8, kCell - 16, colour);
            break;
        }
    }
    return canvas.GetPicture();
}

FrameData SheetFrame(int32_t cell, int16_t duration, uint8_t renderKind) {
    FrameData frame;
    frame.textureIndex = 0;
    frame.rectX = static_cast<int16_t>(cell % kCellsPerRow * kCell);
    frame.rectY = static_cast<int16_t>(cell / kCellsPerRow * kCell);
    frame.rectWidth = kCell;
    frame.rectHeight = kCell;
    frame.duration = duration;
    frame.renderKind = renderKind;
    // The anchor is the cell's centre in the corners the render kind makes.
    const int16_t scale = renderKind == kRenderDoubleSize ? 2 : 1;
    frame.offsetX = static_cast<int16_t>(kCell / 2 * scale);
    frame.offsetY = static_cast<int16_t>(kCell / 2 * scale);
    if (renderKind == kRenderWithBlock) {
        frame.renderState = std::make_unique<FrameRenderState>();
        frame.renderState->blendMode = 2;  // additive: sparks glow
    }
    return frame;
}

// Action id: four frames stepping through neighbouring cells, three steps each; the render kind
// cycles with the id so that every kind is in the data.
EffectPatternEntry Action(int32_t id, int32_t sequence) {
    EffectPatternEntry entry;
    entry.id = sequence == 0 ? id : kContinuationEntry;
    entry.loop = 0;
    const auto kind = static_cast<uint8_t>(id % 3);
    for (int32_t i = 0; i < 4; ++i)
        entry.frames.push_back(SheetFrame((id + sequence + i) % kCellCount, 3, kind));
    return entry;
}

struct IdRange {
    int32_t first;
    int32_t last;
};

// Each action has `sequences` sequences, so actions whose behaviour picks a sequence find it.
EffectPatternFile PatternOf(const char* texture, const std::vector<IdRange>& ranges, int32_t sequences) {
    EffectPatternFile file;
    file.textureNames = {texture};
    for (const IdRange& range : ranges) {
        for (int32_t id = range.first; id <= range.last; ++id) {
            for (int32_t sequence = 0; sequence < sequences; ++sequence)
                file.entries.push_back(Action(id, sequence));
        }
    }
    return file;
}

void AddPattern(DataSetBuilder& builder, const std::string& folder, const char* sheetName,
                const EffectPatternFile& pattern, bool labelled) {
    builder.AddFile(Archive::B, folder + "effect.pat", WriteEffectPatternFile(pattern));
    // The pattern names its sheet in the source form; the packaged form is what the game opens.
    const std::string sheet = folder + sheetName;
    builder.AddPicture(Archive::B, sheet.substr(0, sheet.size() - 4) + ".cv2", EffectSheet(labelled), 32, true);
}

// A stand picture: two poses side by side, 128 x 256 each, with the fighter's name under them.
constexpr int16_t kStandWidth = 128;
constexpr int16_t kStandHeight = 256;

Picture StandSheet(int32_t characterId, const std::string& name) {
    const uint32_t colour = kSheetColours[characterId % 4] ^ (static_cast<uint32_t>(characterId) * 0x00130B07u & 0x007F7F7Fu);
    Canvas canvas(kStandWidth * 2, kStandHeight, 0);
    for (int32_t pose = 0; pose < 2; ++pose) {
        const int32_t left = pose * kStandWidth;
        const int32_t centre = left + kStandWidth / 2;
        canvas.FillCircle(centre, 40, 22, colour);                            // head
        canvas.FillRect(centre - 22, 66, 44, 100, colour);                    // body
        canvas.FillRect(centre - 20, 166, 14, 70, colour);                    // legs
        canvas.FillRect(centre + 6, 166, 14, 70, colour);
        canvas.FillRect(pose == 0 ? centre - 40 : centre + 22, pose == 0 ? 70 : 30, 18, 60, colour);  // raised arm
        canvas.DrawText(centre - Canvas::TextWidth(name, 2) / 2, 240, name, 2, 0xFFFFFFFFu);
    }
    return canvas.GetPicture();
}

FrameData StandFrame(int32_t pose, int16_t duration) {
    FrameData frame;
    frame.rectX = static_cast<int16_t>(pose * kStandWidth);
    frame.rectWidth = kStandWidth;
    frame.rectHeight = kStandHeight;
    frame.offsetX = kStandWidth / 2;  // anchored at the feet
    frame.offsetY = kStandHeight;
    frame.duration = duration;
    frame.renderKind = kRenderStoredSize;
    return frame;
}

// Action 0 stands (looping), action 1 is the chosen pose (played once; the select screen then
// moves on to 2), action 2 holds the pose (looping).
EffectPatternFile StandPattern() {
    EffectPatternFile file;
    file.textureNames = {"stand.bmp"};
    const struct {
        int32_t id;
        uint8_t loop;
        std::vector<int32_t> poses;
    } actions[] = {{0, 1, {0, 0}}, {1, 0, {0, 1, 0, 1}}, {2, 1, {1}}};
    for (const auto& action : actions) {
        EffectPatternEntry entry;
        entry.id = action.id;
        entry.loop = action.loop;
        for (int32_t pose : action.poses)
            entry.frames.push_back(StandFrame(pose, 8));
        file.entries.push_back(std::move(entry));
    }
    return file;
}

}  // namespace

DATAKIT_CONTENT(EffectPatterns) {
    // Battle effects: pattern ids 1 to 309; a few behaviours pick sequence 1 or 2.
    AddPattern(builder, "data/effect/", "effect.bmp", PatternOf("effect.bmp", {{1, 309}}, 3), false);
    // Weather effects: the pieces of every weather, ids 1 to 220.
    AddPattern(builder, "data/weather/effect/", "weather.bmp", PatternOf("weather.bmp", {{1, 220}}, 1), false);
    // HUD notices: marks and calls below 100, the weather notices from 100 to 399 and the music
    // titles from 900.
    AddPattern(builder, "data/infoEffect/", "info.bmp", PatternOf("info.bmp", {{0, 399}, {900, 943}}, 1), true);
}

DATAKIT_CONTENT(SelectStandPatterns) {
    const std::vector<uint8_t> pattern = WriteEffectPatternFile(StandPattern());
    for (int32_t id = 0; id < kCharacterIdCount; ++id) {
        const std::string name = GetCharacterName(id);
        if (name.empty())
            continue;
        const std::string folder = "data/scene/select/character/" + name + "/";
        builder.AddFile(Archive::A, folder + "stand.pat", pattern);
        builder.AddPicture(Archive::A, folder + "stand.cv2", StandSheet(id, name), 32, true);
    }
}
