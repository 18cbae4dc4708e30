// The menus the title opens and the practice menu: the options menu's rows, value chips and
// volume bar; the replay menu's list seat and rows; the music room's panel and the two music
// tables; the practice menu's rows, value chips, position bar and weather icons. (The records
// screen shares the end menu's design.) Value chips are light on dark, so that the menus' grey
// tint marks the values not chosen.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_state.h"
#include "tools/datakit/content/weather_names.h"
#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/datakit_error.h"
#include "tools/datakit/format/design_writer.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kPanel = 0xFF102038u;
constexpr uint32_t kShade = 0x30000000u;
constexpr uint32_t kRowBack = 0x60000000u;
constexpr uint32_t kGold = 0xFFE8D070u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kChip = 0xFFF0E8C8u;
constexpr uint32_t kInk = 0xFF102038u;
// The menus' panels end above the profile plates that the menu layer draws under every menu
// (from 440 down), with a gap between them.
constexpr int32_t kPanelBottom = 432;

// The pictures of one design, packed on one sheet row by row.
class Sheet {
public:
    explicit Sheet(std::string name) : name_(std::move(name)), canvas_(1024, 512, kClear) {}

    // Reserves a width x height picture, has `paint` draw it at its corner, returns its index.
    uint32_t Add(int32_t width, int32_t height, const std::function<void(Canvas&, int32_t, int32_t)>& paint) {
        if (x_ + width > canvas_.Width()) {
            x_ = 0;
            y_ += shelf_;
            shelf_ = 0;
        }
        if (y_ + height > canvas_.Height())
            throw DataKitError("the sheet " + name_ + " is full");
        paint(canvas_, x_, y_);
        file.pictures.push_back({name_ + ".bmp", x_, y_, width, height});
        x_ += width;
        shelf_ = std::max(shelf_, height);
        return static_cast<uint32_t>(file.pictures.size() - 1);
    }
    // A shaded panel in a gold frame with its heading at the top left (text of `scale`), and
    // whatever `extra` adds.
    uint32_t Panel(int32_t width, int32_t height, const char* heading, int32_t scale = 3,
                   const std::function<void(Canvas&, int32_t, int32_t)>& extra = nullptr) {
        return Add(width, height, [&](Canvas& c, int32_t x, int32_t y) {
            c.FillRect(x, y, width, height, kShade);
            c.FrameRect(x, y, width, height, 3, kGold);
            c.DrawText(x + 20, y + 12, heading, scale, kGold);
            if (extra)
                extra(c, x, y);
        });
    }
    // A picture of its own at its texture's corner, for the objects whose place the menus read
    // (the game draws a picture moved by its place in the texture, and the object's position
    // takes that back).
    uint32_t AddOwn(int32_t width, int32_t height, const std::function<void(Canvas&, int32_t, int32_t)>& paint) {
        const std::string own = name_ + "_" + std::to_string(own_.size());
        own_.emplace_back(own, Canvas(width, height, kClear));
        paint(own_.back().second, 0, 0);
        file.pictures.push_back({own + ".bmp", 0, 0, width, height});
        return static_cast<uint32_t>(file.pictures.size() - 1);
    }
    // A row name on a translucent backing, through which the highlight bar shows.
    uint32_t Row(const char* text) {
        return AddOwn(200, 28, [&](Canvas& c, int32_t x, int32_t y) {
            c.FillRect(x, y, 200, 28, kRowBack);
            c.DrawText(x + 10, y + 7, text, 2, kWhite);
        });
    }
    // A value's name on a light chip; `own` gives it a picture of its own (its place is read).
    uint32_t Chip(const char* text, int32_t width = 56, bool own = false) {
        const auto paint = [&](Canvas& c, int32_t x, int32_t y) {
            c.FillRect(x, y, width, 16, kChip);
            c.DrawText(x + 4, y + 4, text, 1, kInk);
        };
        return own ? AddOwn(width, 16, paint) : Add(width, 16, paint);
    }
    void Place(uint32_t id, uint32_t picture, int32_t x, int32_t y) {
        file.objects.push_back(DesignPlacedSpriteRecord(file, id, picture, x, y));
    }
    void Write(DataSetBuilder& builder, const std::string& folder) {
        builder.AddPicture(Archive::A, folder + name_ + ".cv2", canvas_.GetPicture(), 32, true);
        for (const auto& [own, canvas] : own_)
            builder.AddPicture(Archive::A, folder + own + ".cv2", canvas.GetPicture(), 32, true);
        builder.AddFile(Archive::A, folder + name_ + ".dat", EncodeDesignFile(file));
    }

    DesignFile file;

private:
    std::string name_;
    Canvas canvas_;
    std::vector<std::pair<std::string, Canvas>> own_;
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t shelf_ = 0;
};

// Options: rows 100..107 down the left; chips 200.. (difficulty), 500/501 (window, full screen),
// 600/601 (half-rate drawing off, on), 700/701 (frame rate on, off), 800..804 (the replay-save
// policies); the volume bars drawn from anchors 300 and 400 over their troughs.
constexpr int32_t kOptionRowX = 48;
constexpr int32_t kOptionRowY = 92;
constexpr int32_t kOptionRowStep = 40;
constexpr int32_t kOptionValueX = 264;
constexpr int32_t kVolumeBarWidth = 256;

void OptionsMenu(DataSetBuilder& builder) {
    Sheet sheet("config");
    sheet.Place(0, sheet.Panel(600, kPanelBottom - 30, "OPTIONS"), 20, 30);
    const char* rows[] = {"DIFFICULTY",  "MUSIC",      "SOUND",         "SCREEN",
                          "BATTLE DRAW", "FRAME RATE", "REPLAY SAVING", "BACK"};
    for (int32_t r = 0; r < 8; ++r)
        sheet.Place(static_cast<uint32_t>(100 + r), sheet.Row(rows[r]), kOptionRowX, kOptionRowY + kOptionRowStep * r);
    const uint32_t trough = sheet.Add(kVolumeBarWidth + 8, 16, [](Canvas& c, int32_t x, int32_t y) {
        c.FillRect(x, y, kVolumeBarWidth + 8, 16, 0xFF000000u);
        c.FrameRect(x, y, kVolumeBarWidth + 8, 16, 1, kGold);
    });
    struct Chips {
        int32_t row;
        uint32_t firstId;
        std::vector<const char*> names;
    };
    const Chips chips[] = {
        {0, 200, {"EASY", "NORMAL", "HARD", "LUNATIC"}},
        {3, 500, {"WINDOW", "FULL"}},
        {4, 600, {"EVERY", "HALF"}},
        {5, 700, {"SHOW", "HIDE"}},
        {6, 800, {"ALL", "OFFLINE", "NETWORK", "NEVER", "ASK"}},
    };
    for (const Chips& group : chips)
        for (size_t k = 0; k < group.names.size(); ++k)
            sheet.Place(group.firstId + static_cast<uint32_t>(k), sheet.Chip(group.names[k]),
                        kOptionValueX + 64 * static_cast<int32_t>(k), kOptionRowY + kOptionRowStep * group.row + 6);
    for (int32_t r = 1; r <= 2; ++r) {
        const int32_t y = kOptionRowY + kOptionRowStep * r + 6;
        sheet.Place(0, trough, kOptionValueX, y);
        sheet.file.objects.push_back(DesignAnchorRecord(static_cast<uint32_t>(100 * (r + 2)), kOptionValueX, y + 2));
    }
    sheet.Write(builder, "data/menu/config/");
    Canvas bar(kVolumeBarWidth, 12, kClear);
    bar.VerticalGradient(0, 0, kVolumeBarWidth, 12, 0xFF60E0A0u, 0xFF208050u);
    builder.AddPicture(Archive::A, "data/menu/config/mater.cv2", bar.GetPicture(), 32, true);
}

// Replays: the seat behind the list (drawn at 40, 88; the list from 304, 128, the name label at
// 72, 376) and the top menu's three rows 100..102. The seat is drawn first, under the highlight
// bar and the rows, so it is solid. The list's box carries its caption: with no replay saved,
// the box under it stays empty, and that is why Play and Delete lead nowhere.
void ReplayMenu(DataSetBuilder& builder) {
    Canvas seat(560, 336, kClear);
    seat.FillRect(0, 0, 560, 336, kPanel);
    seat.FrameRect(0, 0, 560, 336, 3, kGold);
    seat.DrawText(20, 14, "REPLAYS", 3, kGold);
    seat.DrawText(262, 22, "SAVED REPLAYS", 1, kGold);
    seat.FillRect(260, 36, 276, 200, 0xFF000000u);
    seat.FrameRect(260, 36, 276, 200, 1, kGold);
    seat.FillRect(28, 284, 500, 36, 0xC0000000u);
    builder.AddPicture(Archive::A, "data/menu/replay/replay_list_seat.cv2", seat.GetPicture(), 32, true);
    Sheet sheet("replay");
    const char* rows[] = {"PLAY", "DELETE", "BACK"};
    for (int32_t r = 0; r < 3; ++r)
        sheet.Place(static_cast<uint32_t>(100 + r), sheet.Row(rows[r]), 60, 140 + 40 * r);
    sheet.Write(builder, "data/menu/replay/");
}

// The music room: the panel behind the two columns (anchor 100), a line between them.
void MusicRoom(DataSetBuilder& builder) {
    Sheet sheet("musicroom");
    sheet.Place(0,
                sheet.Panel(560, 340, "MUSIC ROOM", 3,
                            [](Canvas& c, int32_t x, int32_t y) { c.FillRect(x + 278, y + 48, 2, 280, kGold); }),
                40, 60);
    sheet.file.objects.push_back(DesignAnchorRecord(100, 60, 116));
    sheet.Write(builder, "data/menu/musicroom/");
}

// Display order: path, title. The shorter table is the one read without the sibling data.
constexpr const char* kMusicTable =
    "data/bgm/op2.ogg,Over the Sky Vault\n"
    "data/bgm/op.ogg,Opening: The Gate Opens\n"
    "data/bgm/st00.ogg,Hestra's Watch\n"
    "data/bgm/st01.ogg,Quessa's Closed Sky\n"
    "data/bgm/st02.ogg,Song of the Wind Gate\n"
    "data/bgm/st03.ogg,Stone Does Not Move\n";
constexpr const char* kMusicLimitTable =
    "data/bgm/op2.ogg,Over the Sky Vault\n"
    "data/bgm/op.ogg,Opening: The Gate Opens\n"
    "data/bgm/st00.ogg,Hestra's Watch\n"
    "data/bgm/st01.ogg,Quessa's Closed Sky\n"
    "data/bgm/st03.ogg,Stone Does Not Move\n";

// Practice: rows 1000 + 100 r; a row with values has them as objects 1000 + 100 r + k, the row's
// own object being the first (the cursor then marks the values), and its name on the panel.
constexpr int32_t kPracticeRowY = 52;
constexpr int32_t kPracticeRowStep = 38;
constexpr int32_t kPracticeValueX = 256;

void PracticeMenu(DataSetBuilder& builder) {
    Sheet sheet("practice");
    sheet.Place(0, sheet.Panel(600, kPanelBottom - 4, "PRACTICE", 2), 20, 4);
    const char* rows[] = {"RESUME", "WEATHER", "SPIRIT",      "STANCE",           "POSITION",
                          "GUARD",  "COUNTER", "AIR RECOVER", "CHARACTER SELECT", "TITLE"};
    for (int32_t r = 0; r < 10; ++r) {
        const bool hasValues = r >= 1 && r <= 7;
        sheet.Place(hasValues ? 0u : static_cast<uint32_t>(1000 + 100 * r), sheet.Row(rows[r]), 40,
                    kPracticeRowY + kPracticeRowStep * r);
    }
    struct Chips {
        int32_t row;
        std::vector<const char*> names;
    };
    const Chips chips[] = {
        {2, {"0", "1", "2", "3", "4", "5", "FULL"}},          {3, {"STAND", "CROUCH", "JUMP", "2P"}},
        {5, {"ALWAYS", "NEVER", "STAND", "CROUCH", "AFTER"}}, {6, {"FIRST", "OFF"}},
        {7, {"BACK", "FORWARD", "RANDOM", "NONE"}},
    };
    for (const Chips& group : chips) {
        const int32_t width = group.names.size() > 5 ? 40 : 56;
        for (size_t k = 0; k < group.names.size(); ++k)
            sheet.Place(static_cast<uint32_t>(1000 + 100 * group.row) + static_cast<uint32_t>(k),
                        sheet.Chip(group.names[k], width, k == 0),
                        kPracticeValueX + (width + 8) * static_cast<int32_t>(k),
                        kPracticeRowY + kPracticeRowStep * group.row + 6);
    }
    // Weather: the icon is drawn 18 right of value object 0, a small frame.
    sheet.Place(1100,
                sheet.AddOwn(16, 16, [](Canvas& c, int32_t x, int32_t y) { c.FrameRect(x, y, 16, 16, 2, kGold); }),
                kPracticeValueX, kPracticeRowY + kPracticeRowStep + 4);
    // Position: the bar of 16 stops and its marker, moved 16 pixels a step.
    const int32_t positionY = kPracticeRowY + kPracticeRowStep * 4 + 6;
    sheet.Place(1400,
                sheet.AddOwn(16 * 16 + 12, 16,
                          [](Canvas& c, int32_t x, int32_t y) {
                              c.FillRect(x, y, 16 * 16 + 12, 16, kChip);
                              for (int32_t stop = 0; stop < 16; ++stop)
                                  c.FillRect(x + 7 + 16 * stop, y + 3, 2, 10, kInk);
                          }),
                kPracticeValueX, positionY);
    sheet.Place(1401, sheet.Add(12, 20, [](Canvas& c, int32_t x, int32_t y) { c.FillRect(x, y, 12, 20, 0xFFE04020u); }),
                kPracticeValueX + 2, positionY - 2);
    sheet.Write(builder, "data/menu/practice/");

    // Row k: no weather (k = 0) or weather k - 1, each under its stand-in name.
    Canvas icons(96, 24 * 20, kClear);
    for (int32_t k = 0; k < 20; ++k) {
        const uint32_t colour = k == 0 ? 0xFF606060u
                                       : 0xFF000000u | (0x30u + 9u * static_cast<uint32_t>(k)) << 16 |
                                             (0xA0u - 4u * static_cast<uint32_t>(k)) << 8 | 0xE0u;
        icons.FillRect(0, 24 * k + 2, 96, 20, colour);
        icons.DrawText(4, 24 * k + 8, StandInWeatherName(k == 0 ? kWeatherNone : k - 1), 1, kWhite);
    }
    builder.AddPicture(Archive::A, "data/menu/practice/Weather_list.cv2", icons.GetPicture(), 32, true);
}

// The guide bars of these menus: the practice menu (7), the options (20) and the music room (21).
struct GuideText {
    int32_t number;
    const char* text;
};
constexpr GuideText kGuides[] = {
    {7, "UP/DOWN: SETTING  LEFT/RIGHT: CHANGE  Z: DECIDE  X: BACK"},
    {20, "UP/DOWN: SETTING  LEFT/RIGHT: CHANGE  X: SAVE AND LEAVE"},
    {21, "ARROWS: CHOOSE  Z: PLAY  C: PROFILES  X: BACK"},
};

}  // namespace

DATAKIT_CONTENT(TitleMenus) {
    OptionsMenu(builder);
    ReplayMenu(builder);
    MusicRoom(builder);
    builder.AddTable(Archive::A, "data/csv/system/music.cv1", kMusicTable);
    builder.AddTable(Archive::A, "data/csv/system/music_limit.cv1", kMusicLimitTable);
    PracticeMenu(builder);
    for (const GuideText& guide : kGuides) {
        Canvas canvas(640, 16, 0xC0000000u);
        canvas.FillRect(0, 0, 640, 1, kGold);
        canvas.DrawText(8, 4, guide.text, 1, kWhite);
        char name[32];
        std::snprintf(name, sizeof name, "data/guide/%02d.cv2", guide.number);
        builder.AddPicture(Archive::A, name, canvas.GetPicture(), 32, true);
    }
}
