#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/camera.h"
#include "platform/os/rounding.h"
#include "support/battle_harness.h"
#include "support/recording_graphics.h"
#include "tests/engine/io/io_test_files.h"
#include "tools/datakit/format/canvas.h"
#include "tools/datakit/format/picture_writer.h"

namespace stage_test {

// A picture of one colour.
inline Picture Solid(int32_t width, int32_t height, uint32_t argb) {
    return Canvas(width, height, argb).GetPicture();
}

// The camera at rest: zoom 1, centred on the stage, the floor at screen y 420, so background
// (x, y) is drawn at screen (x + 320, y + 420).
inline void CameraAtRest() {
    CCameraInstance = CCamera{};
    CCameraInstance.scale = 1.0f;
    CCameraInstance.centreX = 640.0f;
    CCameraInstance.targetX = 640.0f;
    CCameraInstance.targetScale = 1.0f;
    CCameraInstance.translateX = 320.0f - 640.0f;
    CCameraInstance.translateY = 420.0f;
}

// A test with an archive of its own pictures mounted in place of the data set (which is mounted
// again afterwards when it was there, for the tests that share the process).
class StageArchiveTest : public IoTest {
protected:
    void SetUp() override {
        hadDataSet_ = PackageRegistry::Instance().MountedCount() != 0;
        IoTest::SetUp();
        CameraAtRest();
    }
    void TearDown() override {
        IoTest::TearDown();
        if (hadDataSet_)
            for (const char* archive : {"varnoa.dat", "varnob.dat", "varnoc.dat"})
                MountPackage(BattleHarness::DataFolder() + "/" + archive);
    }
    // Mounts the pictures under their game names ("....bmp"; stored in the packaged form).
    void MountPictures(const std::vector<std::pair<std::string, Picture>>& pictures) {
        std::vector<ArchiveEntryData> entries;
        for (const auto& [name, picture] : pictures) {
            const std::string packaged = name.substr(0, name.size() - 4) + ".cv2";
            entries.push_back({packaged, EncodeConvertedImage(picture, 32, true)});
        }
        ASSERT_TRUE(MountPackage(WriteArchive("stage.dat", entries)));
    }

private:
    bool hadDataSet_ = false;
};

// Stages built without any picture (the archive holds none of theirs), on the recording device,
// in the game thread's rounding mode.
class StagesWithoutPictures : public StageArchiveTest {
protected:
    void SetUp() override {
        StageArchiveTest::SetUp();
        MountPictures({{"data/background/none.bmp", Solid(1, 1, 0)}});
    }
    platform::ScopedRoundingUpward rounding;
    test_support::RecordingGraphics graphics;
};

}  // namespace stage_test
