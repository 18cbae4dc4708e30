// The stage pictures of the data set: every stage with a background of its own finds its tiles
// and every layer picture its class asks for, and the character select finds the pictures of
// every row it offers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "battle/stage/background_base.h"
#include "battle/stage/background_manager.h"
#include "engine/io/image_data.h"
#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
#include "frontend/scenes/select_lists.h"
#include "support/recording_graphics.h"
#include "tests/tools/datakit/data_set_test.h"

namespace {

class StageData : public DataSetTest {
protected:
    test_support::RecordingGraphics graphics;
};

}  // namespace

TEST_F(StageData, EveryStageFindsItsTilesAndLayers) {
    const struct {
        int32_t stageId;
        size_t layers;
    } stages[] = {
        {0, 0},  {1, 0},  {2, 48},  {3, 0},  {4, 1},  {5, 0},  {6, 0},  {10, 0}, {11, 0},
        {12, 2}, {13, 0}, {14, 0},  {15, 0}, {16, 4}, {17, 0}, {18, 0}, {30, 0}, {31, 0},
        {32, 0}, {33, 2}, {34, 34}, {35, 0}, {36, 4}, {37, 4}, {38, 2},
    };
    for (const auto& stage : stages) {
        const auto background = CBackgroundManager::MakeStageBackground(stage.stageId);
        size_t tiles = 0;
        for (ManagedHandle handle : background->tileTextures)
            tiles += handle != 0;
        EXPECT_GT(tiles, 0u) << "stage " << stage.stageId;
        ASSERT_EQ(background->layerTextures.size(), stage.layers) << "stage " << stage.stageId;
        for (size_t k = 0; k < stage.layers; ++k) {
            const bool expected = !(stage.stageId == 37 && k == 1);  // stage 37 has one sign only
            EXPECT_EQ(background->layerTextures[k] != 0, expected) << "stage " << stage.stageId << " layer " << k;
        }
    }
}

// Both tables of the character select, every row offered, each with its data set (the reduced
// one is offered without the sibling set): each stage row has its picture, its name and a stage
// that the battle builds, each music entry its title, and each fighter offered its pictures.
TEST_F(StageData, EveryRowOfBothSelectTablesHasItsPicturesAndItsStage) {
    for (const bool reduced : {true, false}) {
        Mount(!reduced);
        SelectListSource source;
        source.reduced = reduced;
        source.networkSession = true;  // every row, whatever is unlocked
        source.fighterBuilt = IsFighterClassBuilt;
        const SelectLists lists = BuildSelectLists(source);
        const std::string table = reduced ? "reduced table: " : "full table: ";
        const auto loads = [](const std::string& name) {
            ImageData image;
            return LoadImageResource(image, name);
        };
        char name[96];
        for (int32_t stage : lists.stageIds) {
            EXPECT_TRUE(stage == kRandomStageId || IsStageId(stage)) << table << "stage " << stage;
            std::snprintf(name, sizeof name, "data/scene/select/bg/bg_pict%02d.bmp", stage);
            EXPECT_TRUE(loads(name)) << table << name;
            std::snprintf(name, sizeof name, "data/scene/select/bg/bg_name%02d.bmp", stage);
            EXPECT_TRUE(loads(name)) << table << name;
        }
        for (int32_t music : lists.musicIds) {
            std::snprintf(name, sizeof name, "data/infoeffect/st%02d.bmp", music);
            EXPECT_TRUE(loads(name)) << table << name;
        }
        ASSERT_GT(lists.selectableCount, 0) << table;
        for (int32_t k = 0; k < lists.selectableCount; ++k) {
            const int32_t id = lists.offeredCharacters[static_cast<size_t>(k)];
            for (const char* pattern : {"data/scene/select/character/05a_selcha/selcha_%02d.bmp",
                                        "data/scene/select/character/09b_character/character_%02d.bmp",
                                        "data/scene/select/character/01b_name/name_%02d.bmp"}) {
                std::snprintf(name, sizeof name, pattern, id);
                EXPECT_TRUE(loads(name)) << table << name;
            }
        }
    }
}
