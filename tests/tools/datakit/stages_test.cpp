// The stage pictures of the data set: every stage with a background of its own finds its tiles
// and every layer picture its class asks for.
#include <gtest/gtest.h>

#include <string>

#include "battle/stage/background_base.h"
#include "battle/stage/background_manager.h"
#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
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
