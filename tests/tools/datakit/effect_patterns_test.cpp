// The effect patterns of the data set: whole, with their pictures, defining every id the game
// creates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/effect/effect_manager.h"
#include "engine/effect/effect_pattern_file.h"
#include "engine/effect/pattern_set.h"
#include "engine/gfx/texture_manager.h"
#include "engine/io/file_reader.h"
#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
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
