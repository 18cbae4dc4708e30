// The effect patterns of the data set: whole, with their pictures, defining every id the game
// creates.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "engine/effect/effect_manager.h"
#include "engine/effect/effect_pattern_file.h"
#include "engine/effect/pattern_set.h"
#include "engine/gfx/texture_manager.h"
#include "engine/io/file_reader.h"
#include "engine/io/image_data.h"
#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
#include "game/id_maps.h"
#include "support/recording_graphics.h"
#include "tests/tools/datakit/data_set_test.h"

namespace {

class EffectPatternData : public DataSetTest {};

struct PatternFile {
    const char* path;
    const char* folder;
    std::vector<int32_t> ids;  // some of the ids the game creates from it
};

}  // namespace

TEST_F(EffectPatternData, EveryPatternIsWholeAndDefinesTheIdsTheGameCreates) {
    const std::vector<PatternFile> files = {
        {"data/effect/effect.pat", "data/effect/", {1, 16, 38, 71, 101, 125, 165, 200, 202, 300, 309}},
        {"data/weather/effect/effect.pat", "data/weather/effect/", {1, 41, 86, 151, 170, 211}},
        {"data/infoEffect/effect.pat", "data/infoEffect/", {0, 1, 10, 15, 33, 100, 320, 394, 900, 943}},
        {"data/scene/select/character/vantor/stand.pat", "data/scene/select/character/vantor/", {0, 1, 2}},
        {"data/scene/select/character/gorbul/stand.pat", "data/scene/select/character/gorbul/", {0, 1, 2}},
    };
    for (const PatternFile& expected : files) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(ReadWholeFile(expected.path, bytes)) << expected.path;
        EffectPatternFile file;
        const PatternParseResult result = ParseEffectPatternFile(bytes.data(), bytes.size(), file);
        EXPECT_TRUE(result.complete) << expected.path << ": " << result.error;
        for (const std::string& texture : file.textureNames) {
            std::vector<uint8_t> picture;
            EXPECT_TRUE(ReadWholeFile(PackagedName(expected.folder + texture, kPackagedImage), picture))
                << expected.path << ": " << texture;
        }

        PatternSet patterns;
        EXPECT_TRUE(patterns.LoadFile(expected.path)) << expected.path;
        for (int32_t id : expected.ids)
            EXPECT_NE(patterns.actions.Find(id), nullptr) << expected.path << ": action " << id;
    }
}

// A weather's notices compose into one picture at the top of the screen: the labels of the shown
// and of the forecast weather (both made at 320, 32) show its name on one point, each weather
// its own; the shown weather's notice (made 10 lower, at 320, 42) is a badge around that name;
// all at their stored size, so that only the notices' own scales grow them.
TEST_F(EffectPatternData, AWeathersNoticesFrameItsNameOnOnePoint) {
    PatternSet patterns;
    ASSERT_TRUE(patterns.LoadFile("data/infoEffect/effect.pat"));
    auto frameOf = [&](int32_t id) -> const FrameData* {
        const PatternData* action = patterns.actions.Find(id);
        return action == nullptr || action->frames.empty() ? nullptr : &action->frames[0];
    };
    auto pictureOf = [](const FrameData& f) { return std::vector<int32_t>{f.textureIndex, f.rectX, f.rectY, f.rectWidth, f.rectHeight}; };
    std::set<std::vector<int32_t>> names;
    for (int32_t weather = 0; weather <= kWeatherNone; ++weather) {
        SCOPED_TRACE(weather);
        const int32_t b = GetWeatherInfoEffect(weather);
        const FrameData* notice = frameOf(b);
        const FrameData* shown = frameOf(b + 3);
        const FrameData* forecast = frameOf(b + 4);
        ASSERT_TRUE(notice != nullptr && shown != nullptr && forecast != nullptr);
        EXPECT_EQ(pictureOf(*shown), pictureOf(*forecast));
        EXPECT_EQ(shown->offsetX, forecast->offsetX);
        EXPECT_EQ(shown->offsetY, forecast->offsetY);
        names.insert(pictureOf(*shown));
        EXPECT_NE(pictureOf(*notice), pictureOf(*shown)) << "the badge is not another copy of the name";
        // Both pictures' edges, with the label's point 10 above the notice's.
        const int32_t nameLeft = -shown->offsetX, nameTop = -10 - shown->offsetY;
        const int32_t badgeLeft = -notice->offsetX, badgeTop = -notice->offsetY;
        EXPECT_LE(badgeLeft, nameLeft);
        EXPECT_LE(badgeTop, nameTop);
        EXPECT_GE(badgeLeft + notice->rectWidth, nameLeft + shown->rectWidth);
        EXPECT_GE(badgeTop + notice->rectHeight, nameTop + shown->rectHeight);
        for (int32_t role = 0; role < 6; ++role)
            EXPECT_EQ(frameOf(b + role)->renderKind, kRenderStoredSize) << "notice " << b + role;
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(kWeatherNone + 1)) << "each weather its own name";
}

// A sheet's pixels (A8R8G8B8) and how many of a frame's picture cover what lies under them.
struct SheetPixels {
    int32_t width = 0;
    std::vector<uint8_t> pixels;

    bool Load(const std::string& sheet) {
        ImageData image;
        image.depth = 32;
        if (!ReadConvertedImage(image, PackagedName(sheet, kPackagedImage)))
            return false;
        width = image.width;
        pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
        return CopyImageToTexture(image, image.depth, pixels.data(), static_cast<uint32_t>(image.width) * 4);
    }
    int32_t Covering(const FrameData& frame) const {
        int32_t covering = 0;
        for (int32_t y = frame.rectY; y < frame.rectY + frame.rectHeight; ++y)
            for (int32_t x = frame.rectX; x < frame.rectX + frame.rectWidth; ++x)
                if (pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3] >= 0x40)
                    ++covering;
        return covering;
    }
};

const FrameData* FirstFrame(const PatternSet& patterns, int32_t id) {
    const PatternData* action = patterns.actions.Find(id);
    return action == nullptr || action->frames.empty() ? nullptr : &action->frames[0];
}

// The notices that grow over the screen leave what they pass over in sight. The weather names (the
// labels come in at four times their size over the life bars and the label already there, the
// announcement at five) are letters, not plates: most of a name's picture is clear. The start flash
// (up to 21 times its size) is a thin ring: most of its picture is clear.
TEST_F(EffectPatternData, TheWeatherNoticesThatGrowLeaveTheScreenInSight) {
    PatternSet patterns;
    ASSERT_TRUE(patterns.LoadFile("data/infoEffect/effect.pat"));
    SheetPixels sheet;
    ASSERT_TRUE(sheet.Load("data/infoEffect/info.bmp"));
    for (int32_t weather = 0; weather <= kWeatherNone; ++weather) {
        const struct {
            int32_t role;
            int32_t mostCovering;  // in hundredths of the picture
        } notices[] = {{2, 25}, {3, 50}, {4, 50}, {5, 50}};
        for (const auto& notice : notices) {
            const int32_t id = GetWeatherInfoEffect(weather) + notice.role;
            const FrameData* frame = FirstFrame(patterns, id);
            ASSERT_NE(frame, nullptr) << id;
            const int32_t covering = sheet.Covering(*frame);
            EXPECT_LT(covering * 100, notice.mostCovering * frame->rectWidth * frame->rectHeight)
                << "notice " << id << " (weather " << weather << ") covers " << covering << " of its "
                << frame->rectWidth * frame->rectHeight << " pixels";
        }
    }
}

// The streaks that hits and cards fling out (battle effects 102 and 103) are stretched up to 16
// times along their flight and 4 times across: thin lines, not cells' discs and rings, which would
// hide the stage and both fighters while they fade.
TEST_F(EffectPatternData, TheFlungStreaksAreThinLines) {
    PatternSet patterns;
    ASSERT_TRUE(patterns.LoadFile("data/effect/effect.pat"));
    SheetPixels sheet;
    ASSERT_TRUE(sheet.Load("data/effect/effect.bmp"));
    for (const int32_t id : {102, 103}) {
        const PatternData* action = patterns.actions.Find(id);
        ASSERT_TRUE(action != nullptr && !action->frames.empty()) << id;
        for (const FrameData& frame : action->frames) {
            EXPECT_GE(frame.rectWidth, 8 * frame.rectHeight) << "effect " << id;
            EXPECT_GT(sheet.Covering(frame), 0) << "effect " << id << " shows nothing";
        }
    }
}

// The pool makes the pattern's textures from the pictures beside it and releases them on Unload.
TEST_F(EffectPatternData, APoolHoldsItsPatternTexturesUntilUnload) {
    struct Spark : EffectObjectBase {
        void Update() override {}
    };
    test_support::RecordingGraphics graphics;
    CEffectManager<Spark> pool;
    pool.LoadPattern("data/effect/effect.pat", 256);
    ASSERT_EQ(pool.Patterns().textures.size(), 1u);
    const ManagedHandle texture = pool.Patterns().textures[0];
    EXPECT_TRUE(CTextureManagerInstance.Find(texture)) << "the sheet beside the pattern was loaded";
    EXPECT_EQ(pool.Create(101, 640, 0, 1, 1, nullptr)->sprite.texture, texture);

    pool.Unload();
    EXPECT_FALSE(CTextureManagerInstance.Find(texture));
    EXPECT_TRUE(pool.Patterns().textures.empty());
}
