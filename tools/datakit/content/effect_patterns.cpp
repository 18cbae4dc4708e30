// Effect patterns: the battle effects and the HUD's info effects, each a pattern file with one
// picture sheet beside it. Every pattern id the battle and the HUD create is defined, so that no
// effect of the stand-in data ends for want of its action. Also the select screen's stand picture
// of every fighter. (The weather pieces' pattern is the weather content's.)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_state.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "tools/datakit/content/weather_names.h"
#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/effect_pattern_writer.h"

namespace {

// A sheet holds 4 x 4 cells of 64 x 64 pixels; cell i shows shape i % 4 in colour i / 4.
constexpr int16_t kCell = 64;
constexpr int32_t kCellsPerRow = 4;
constexpr int32_t kCellCount = 16;
constexpr uint32_t kSheetColours[4] = {0xFFFFF0A0u, 0xFFA0E0FFu, 0xFFFFA0C0u, 0xFFC0FFA0u};

// Below the battle sheet's cells, a band of thin streaks, one per sheet colour: the streaks that
// hits and cards fling out (battle effects 102 and 103) fly along their length stretched up to 16
// times (and up to 4 times across) at twice their stored size; a cell's disc, ring or cross drawn
// that large would hide the stage and both fighters while it fades.
constexpr int32_t kStreakTop = kCell * kCellsPerRow;
constexpr int16_t kStreakHeight = 4;
constexpr int32_t kStreakIds[] = {102, 103};

// Labels written over the first cells of the info sheet, so that HUD notices can be told apart.
// None of them is shown mirrored: the HUD creates its notices facing right.
const char* const kInfoLabels[] = {"ROUND", "FIGHT", "K.O.", "WIN", "", "", "", "BGM"};

// The card highlights (info effects 32 and 33) frame the head card and the other cards of the hand
// that the head card's cost takes. Side 1's are mirrored about the card's right edge, so they are
// frames without text. Cell row 4 of the info sheet: the head card's frame, then a small card's,
// each bright and then dimmed, so the frame pulses.
constexpr int32_t kHighlightRow = 4;
constexpr int32_t kHighlightMargin = 2;
constexpr int32_t kHeadCardSize[2] = {32, 48};
constexpr int32_t kSmallCardSize[2] = {24, 36};
constexpr uint32_t kHighlightColours[2] = {0xFFFFE070u, 0xA0C0A040u};

void DrawCardHighlights(Canvas& canvas) {
    const int32_t top = kHighlightRow * kCell;
    for (int32_t card = 0; card < 2; ++card) {
        const int32_t* size = card == 0 ? kHeadCardSize : kSmallCardSize;
        for (int32_t pulse = 0; pulse < 2; ++pulse) {
            const int32_t left = (card * 2 + pulse) * kCell;
            canvas.FrameRect(left, top, size[0] + 2 * kHighlightMargin, size[1] + 2 * kHighlightMargin, 3,
                             kHighlightColours[pulse]);
        }
    }
}

// The weather notices, under the card highlights of the info sheet: the name labels of the
// weathers 0..21, four to a row, the badge of a shown weather, which frames its name, and beside
// it the glow that pulses out of the badge (a soft band: a frame would cross the round timer).
constexpr int32_t kWeatherTop = (kHighlightRow + 1) * kCell;
constexpr int16_t kNameWidth = 64;
constexpr int16_t kNameHeight = 14;
constexpr int32_t kNamesPerRow = 4;
constexpr int32_t kWeatherNames = kWeatherNone + 1;
constexpr int32_t kBadgeTop = kWeatherTop + (kWeatherNames + kNamesPerRow - 1) / kNamesPerRow * kNameHeight;
constexpr int16_t kBadgeWidth = 72;
constexpr int16_t kBadgeHeight = 18;
// A name is drawn a little below its point, clear of the round timer's digits above it.
constexpr int16_t kNameDrop = 3;
// A weather's notice (b) is made 10 below the point of its name label (b + 3): the badge is drawn
// that much higher, around the name.
constexpr int16_t kBadgeDrop = 10;

// A weather's name is its letters in a dark rim, on nothing: the labels come in at four times
// their size over the life bars and the label already there, and the announcement at five times
// over the stage, and a filled plate behind the name would hide all of that while they shrink.
// The rim keeps the letters readable on the yellow bars.
void DrawWeatherName(Canvas& canvas, int32_t x, int32_t y, const std::string& name) {
    constexpr uint32_t kRim = 0xE0202040u;
    constexpr int32_t kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& side : kSides)
        canvas.DrawText(x + side[0], y + side[1], name, 1, kRim);
    canvas.DrawText(x, y, name, 1, 0xFFFFF0A0u);
}

// The weather-start flash (a weather's notice b + 2) grows to 21 times its size while it fades: a
// thin ring, so that it sweeps over the screen instead of laying a broad band across it.
constexpr int32_t kFlashTop = kBadgeTop + kBadgeHeight;
constexpr int16_t kFlashSize = 64;

void DrawStartFlash(Canvas& canvas) {
    canvas.FillRing(kFlashSize / 2, kFlashTop + kFlashSize / 2, kFlashSize / 2 - 2, kFlashSize / 2 - 4, 0xC0FFFFFFu);
}

void DrawWeatherPictures(Canvas& canvas) {
    for (int32_t weather = 0; weather < kWeatherNames; ++weather) {
        const int32_t left = weather % kNamesPerRow * kNameWidth;
        const int32_t top = kWeatherTop + weather / kNamesPerRow * kNameHeight;
        const std::string name = StandInWeatherName(weather);
        DrawWeatherName(canvas, left + (kNameWidth - Canvas::TextWidth(name, 1)) / 2, top + 4, name);
    }
    canvas.FrameRect(0, kBadgeTop, kBadgeWidth, kBadgeHeight, 2, 0xFFE0C060u);
    canvas.FillRect(kBadgeWidth, kBadgeTop, kBadgeWidth, kBadgeHeight, 0x50E0C060u);
}

Picture EffectSheet(bool labelled) {
    Canvas canvas(kCell * kCellsPerRow, labelled ? kFlashTop + kFlashSize : kStreakTop + kStreakHeight, 0);
    if (labelled) {
        DrawCardHighlights(canvas);
        DrawWeatherPictures(canvas);
        DrawStartFlash(canvas);
    } else {
        for (int32_t colour = 0; colour < 4; ++colour)
            canvas.FillRect(colour * kCell + 2, kStreakTop + 1, kCell - 4, 2, kSheetColours[colour] & 0xC0FFFFFFu);
    }
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        const int32_t left = cell % kCellsPerRow * kCell;
        const int32_t top = cell / kCellsPerRow * kCell;
        const uint32_t colour = kSheetColours[cell / kCellsPerRow];
        const int32_t cx = left + kCell / 2;
        const int32_t cy = top + kCell / 2;
        if (labelled && cell < static_cast<int32_t>(std::size(kInfoLabels)) && kInfoLabels[cell][0] != '\0') {
            // Low in the cell: the notices shown at (320, 32) stay under the round timer.
            canvas.FillRect(left + 2, top + 27, kCell - 4, 20, 0xC0202040u);
            const std::string label = kInfoLabels[cell];
            canvas.DrawText(cx - Canvas::TextWidth(label, 2) / 2, top + 30, label, 2, colour);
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

// The highlight of card 0 (the head card) or of a small card: its frame around the card, anchored
// at the card's top left corner (the slot's point; the top right corner when mirrored).
EffectPatternEntry CardHighlight(int32_t id, int32_t card) {
    EffectPatternEntry entry;
    entry.id = id;
    entry.loop = 1;
    const int32_t* size = card == 0 ? kHeadCardSize : kSmallCardSize;
    for (int32_t pulse = 0; pulse < 2; ++pulse) {
        FrameData frame;
        frame.textureIndex = 0;
        frame.rectX = static_cast<int16_t>((card * 2 + pulse) * kCell);
        frame.rectY = static_cast<int16_t>(kHighlightRow * kCell);
        frame.rectWidth = static_cast<int16_t>(size[0] + 2 * kHighlightMargin);
        frame.rectHeight = static_cast<int16_t>(size[1] + 2 * kHighlightMargin);
        frame.offsetX = kHighlightMargin;
        frame.offsetY = kHighlightMargin;
        frame.duration = 10;
        frame.renderKind = kRenderStoredSize;
        entry.frames.push_back(std::move(frame));
    }
    return entry;
}

struct IdRange {
    int32_t first;
    int32_t last;
};

std::vector<int16_t> Frames(int32_t count, int16_t duration) { return std::vector<int16_t>(count, duration); }
// count frames of duration steps, then one of hold steps.
std::vector<int16_t> FramesThenHold(int32_t count, int16_t duration, int16_t hold) {
    std::vector<int16_t> durations = Frames(count, duration);
    durations.push_back(hold);
    return durations;
}

// How an action plays: its frames' durations in one sequence, whether it loops (it then lasts
// until its behaviour ends it), and the sheet cell it shows (-1: neighbouring cells by id).
struct ActionShape {
    IdRange ids;
    std::vector<int16_t> durations;
    uint8_t loop = 0;
    int32_t cell = -1;
};

// One sequence per action: a behaviour that counts elapsed frames counts them from the action's
// start. The render kind cycles with the id so that every kind is in the data.
EffectPatternEntry Action(int32_t id, const ActionShape& shape) {
    EffectPatternEntry entry;
    entry.id = id;
    entry.loop = shape.loop;
    const auto kind = static_cast<uint8_t>(id % 3);
    for (size_t i = 0; i < shape.durations.size(); ++i) {
        const int32_t cell = shape.cell >= 0 ? shape.cell : static_cast<int32_t>((id + i) % kCellCount);
        entry.frames.push_back(SheetFrame(cell, shape.durations[i], kind));
    }
    return entry;
}

// Every id of the shapes, each with the last shape that names it.
EffectPatternFile PatternOf(const char* texture, const std::vector<ActionShape>& shapes) {
    std::map<int32_t, const ActionShape*> shapeOf;
    for (const ActionShape& shape : shapes) {
        for (int32_t id = shape.ids.first; id <= shape.ids.last; ++id)
            shapeOf[id] = &shape;
    }
    EffectPatternFile file;
    file.textureNames = {texture};
    for (const auto& [id, shape] : shapeOf)
        file.entries.push_back(Action(id, *shape));
    return file;
}

// Battle effects, ids 0 to 309 (0 the plain spark of the stand-in fighters' hits). A spark plays
// 32 steps; most fades end an effect sooner. Where a behaviour counts frames or waits in a frame,
// its action lasts long enough for it.
std::vector<ActionShape> BattleEffectShapes() {
    return {
        {{0, 309}, Frames(8, 4)},
        {{71, 71}, {6, 30}},                // shrinks in frame 0, swells and fades in frame 1
        {{112, 112}, {32767, 30}},          // combo-limit marks: frame 0 holds while the limit does
        {{137, 137}, {32767, 30}},
        {{115, 115}, FramesThenHold(41, 2, 60)},  // fades out in frame 41
        {{131, 134}, Frames(4, 3), 1},      // level-up marks fade from elapsed 60
        {{139, 139}, Frames(4, 3), 1},
        {{136, 136}, Frames(8, 5)},         // ends by its own count at elapsed 30
        {{140, 140}, Frames(16, 4)},
        {{151, 151}, Frames(16, 4)},        // regeneration marks fade in, then out
        {{153, 153}, Frames(16, 4)},
        {{155, 155}, Frames(16, 4)},
        {{160, 160}, Frames(4, 3), 1},      // the card burst and its pieces end by fading
        {{162, 164}, Frames(4, 3), 1},
        {{200, 201}, Frames(4, 3), 1},      // weather orbs end only by fading (and settling)
        {{300, 300}, Frames(4, 3), 1},
    };
}

// Cells of the info sheet that carry a label.
constexpr int32_t kRoundCell = 0;
constexpr int32_t kFightCell = 1;
constexpr int32_t kKnockOutCell = 2;
constexpr int32_t kWinCell = 3;
constexpr int32_t kMusicCell = 7;

// HUD effects: marks and calls below 100, the weather notices from 100 to 399 and the music
// titles from 900. The round call must last its 91 updates and the fight call past its 31st,
// or the round would not start by them: they loop, as do the notices that end by a rule.
std::vector<ActionShape> InfoEffectShapes() {
    std::vector<ActionShape> shapes = {
        {{0, 399}, Frames(4, 3)},
        {{10, 13}, Frames(1, 8), 1, kRoundCell},
        {{15, 15}, Frames(1, 8), 1, kFightCell},
        {{16, 16}, Frames(1, 8), 1, kKnockOutCell},
        {{17, 17}, Frames(1, 8), 1, kWinCell},
        {{18, 18}, Frames(1, 8), 1, kKnockOutCell},
        {{20, 22}, Frames(2, 4), 1},
        // The weather notices (their pictures are set by WeatherNotice).
        {{100, 399}, Frames(1, 8), 1},
        // A title fades from frame timer 151 and is gone 51 steps later.
        {{900, 943}, Frames(1, 300), 0, kMusicCell},
    };
    return shapes;
}

// The six notices of a weather's block, by their offset from the block's first id.
enum WeatherNoticeRole { kShownNotice, kShownPulse, kStartFlash, kShownLabel, kForecastLabel, kAnnouncement };
constexpr int32_t kRingCell = 5;  // a ring (cell 5 carries no label)

// The picture of a weather notice, at its stored size: the shown weather's notice and its pulse
// are the badge, the start flash a ring, and the shown and forecast labels and the announcement
// the weather's name. The shown and the forecast label of one weather lie on one point, so a
// forecast weather that starts reads as one name (in the badge).
FrameData WeatherNotice(WeatherNoticeRole role, int32_t weather) {
    FrameData frame = SheetFrame(kRingCell, 8, kRenderStoredSize);
    switch (role) {
        case kShownNotice:
        case kShownPulse:
            frame.rectX = role == kShownPulse ? kBadgeWidth : 0;
            frame.rectY = static_cast<int16_t>(kBadgeTop);
            frame.rectWidth = kBadgeWidth;
            frame.rectHeight = kBadgeHeight;
            frame.offsetX = kBadgeWidth / 2;
            frame.offsetY = kBadgeHeight / 2 + kBadgeDrop - kNameDrop;
            break;
        case kStartFlash:
            frame.rectX = 0;
            frame.rectY = static_cast<int16_t>(kFlashTop);
            frame.rectWidth = kFlashSize;
            frame.rectHeight = kFlashSize;
            frame.offsetX = kFlashSize / 2;
            frame.offsetY = kFlashSize / 2;
            break;
        default:
            frame.rectX = static_cast<int16_t>(weather % kNamesPerRow * kNameWidth);
            frame.rectY = static_cast<int16_t>(kWeatherTop + weather / kNamesPerRow * kNameHeight);
            frame.rectWidth = kNameWidth;
            frame.rectHeight = kNameHeight;
            frame.offsetX = kNameWidth / 2;
            frame.offsetY = kNameHeight / 2 - kNameDrop;
            break;
    }
    return frame;
}

// Every weather block's notices (ids 200 to 205 repeat weather 16's), and the labels of no
// weather (323) and of no forecast (394), which name weather 21.
void SetWeatherNotices(EffectPatternFile& info) {
    constexpr int32_t kRepeatedBlock = 200;
    constexpr int32_t kRepeatedWeather = 16;
    constexpr int32_t kNoForecastLabel = 394;
    std::map<int32_t, std::pair<WeatherNoticeRole, int32_t>> notices;
    for (int32_t weather = 0; weather <= kWeatherNone; ++weather)
        for (int32_t role = kShownNotice; role <= kAnnouncement; ++role)
            notices[GetWeatherInfoEffect(weather) + role] = {static_cast<WeatherNoticeRole>(role), weather};
    for (int32_t role = kShownNotice; role <= kAnnouncement; ++role)
        notices[kRepeatedBlock + role] = {static_cast<WeatherNoticeRole>(role), kRepeatedWeather};
    notices[kNoForecastLabel] = {kForecastLabel, kWeatherNone};
    for (EffectPatternEntry& entry : info.entries) {
        const auto notice = notices.find(entry.id);
        if (notice == notices.end())
            continue;
        for (FrameData& frame : entry.frames) {
            const int16_t duration = frame.duration;
            frame = WeatherNotice(notice->second.first, notice->second.second);
            frame.duration = duration;
        }
    }
}

// The flung streaks draw a thin streak of the band, in the colours their frames cycle through.
void SetStreaks(EffectPatternFile& effects) {
    for (EffectPatternEntry& entry : effects.entries) {
        if (std::find(std::begin(kStreakIds), std::end(kStreakIds), entry.id) == std::end(kStreakIds))
            continue;
        for (size_t i = 0; i < entry.frames.size(); ++i) {
            FrameData& frame = entry.frames[i];
            const int16_t scale = frame.renderKind == kRenderDoubleSize ? 2 : 1;
            frame.rectX = static_cast<int16_t>((entry.id + static_cast<int32_t>(i)) % 4 * kCell);
            frame.rectY = static_cast<int16_t>(kStreakTop);
            frame.rectWidth = kCell;
            frame.rectHeight = kStreakHeight;
            frame.offsetX = static_cast<int16_t>(kCell / 2 * scale);
            frame.offsetY = static_cast<int16_t>(kStreakHeight / 2 * scale);
        }
    }
}

void AddPattern(DataSetBuilder& builder, const std::string& folder, const char* sheetName,
                const EffectPatternFile& pattern, bool labelled) {
    builder.AddFile(Archive::B, folder + "effect.pat", WriteEffectPatternFile(pattern));
    // The pattern names its sheet in the source form; the packaged form is what the game opens.
    const std::string sheet = folder + sheetName;
    builder.AddPicture(Archive::B, sheet.substr(0, sheet.size() - 4) + ".cv2", EffectSheet(labelled), 32, true);
}

// A stand picture: two poses side by side, 80 x 112 each, with the fighter's name under them. The
// select screen slides a stand 192 pixels off its place to hide it (1P's down, 2P's up), so a
// figure taller than its stand's distance from the screen's edge less 192 would stay half in view.
// The picture is 8-bit, like a fighter's sprites: the figure and its name are the brightest entry
// of the palette the player picks, so the colour chosen is the colour shown.
constexpr int16_t kStandWidth = 80;
constexpr int16_t kStandHeight = 112;
constexpr uint32_t kStandIndex = 255;

Picture StandSheet(const std::string& name) {
    Canvas canvas(kStandWidth * 2, kStandHeight, 0);
    for (int32_t pose = 0; pose < 2; ++pose) {
        const int32_t left = pose * kStandWidth;
        const int32_t centre = left + kStandWidth / 2;
        canvas.FillCircle(centre, 14, 11, kStandIndex);                                // head
        canvas.FillRect(centre - 13, 27, 26, 45, kStandIndex);                         // body
        canvas.FillRect(centre - 12, 72, 9, 28, kStandIndex);                          // legs
        canvas.FillRect(centre + 3, 72, 9, 28, kStandIndex);
        canvas.FillRect(pose == 0 ? centre - 24 : centre + 13, pose == 0 ? 30 : 2, 9, 34, kStandIndex);  // raised arm
        canvas.DrawText(centre - Canvas::TextWidth(name, 1) / 2, 104, name, 1, kStandIndex);
    }
    return canvas.GetPicture();
}

// The select screen offers eight colours; a fighter's own content writes palettes 0 and 1, these
// are the other six: ramps toward one bright colour each (entry 0 transparent).
constexpr int32_t kOwnPalettes = 2;
constexpr uint32_t kExtraPaletteTops[kPaletteCount - kOwnPalettes] = {0xFF40C8FFu, 0xFF60FF60u, 0xFFFF60C0u,
                                                                         0xFFFFE040u, 0xFFB080FFu, 0xFFE0E0E0u};

std::vector<uint32_t> ExtraPalette(uint32_t top) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level) {
        auto channel = [&](int shift) { return ((top >> shift) & 0xFFu) * level / 255u << shift; };
        colors[level] = 0xFF000000u | channel(16) | channel(8) | channel(0);
    }
    return colors;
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
    EffectPatternFile effects = PatternOf("effect.bmp", BattleEffectShapes());
    SetStreaks(effects);
    AddPattern(builder, "data/effect/", "effect.bmp", effects, false);
    EffectPatternFile info = PatternOf("info.bmp", InfoEffectShapes());
    for (EffectPatternEntry& entry : info.entries) {
        if (entry.id == 32 || entry.id == 33)
            entry = CardHighlight(entry.id, entry.id == 32 ? 0 : 1);
    }
    SetWeatherNotices(info);
    AddPattern(builder, "data/infoEffect/", "info.bmp", info, true);
}

DATAKIT_CONTENT(SelectStandPatterns) {
    const std::vector<uint8_t> pattern = WriteEffectPatternFile(StandPattern());
    for (int32_t id = 0; id < kCharacterIdCount; ++id) {
        const std::string name = GetCharacterName(id);
        if (name.empty())
            continue;
        const std::string folder = "data/scene/select/character/" + name + "/";
        builder.AddFile(Archive::A, folder + "stand.pat", pattern);
        builder.AddPicture(Archive::A, folder + "stand.cv2", StandSheet(name), 8, true);
        for (int32_t palette = kOwnPalettes; palette < kPaletteCount; ++palette) {
            char paletteName[64];
            std::snprintf(paletteName, sizeof paletteName, "palette%03d.pal", static_cast<int>(palette));
            builder.AddPalette(Archive::B, "data/character/" + name + "/" + paletteName, 16,
                               ExtraPalette(kExtraPaletteTops[palette - kOwnPalettes]));
        }
    }
}
