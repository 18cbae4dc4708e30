// The layout designs of the data set load whole, with every picture, and hold the ids the
// screens look up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/design_base.h"
#include "engine/gfx/design_file.h"
#include "engine/io/file_reader.h"
#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
#include "support/build_paths.h"
#include "support/recording_graphics.h"

namespace {

const std::string kLayoutDataFolder = test_paths::BinaryDir() + "/bin/";

// Mounts the own archives only, so the layouts must not depend on the sibling set. There is no
// fixture here, so the test clears the shared registry itself, before and after.
TEST(LayoutDesigns, EveryDesignLoadsWholeWithItsPicturesAndIds) {
    PackageRegistry::Instance().Clear();
    UsePackagedData = true;
    for (const char* archive : {"varnoa.dat", "varnob.dat", "varnoc.dat"})
        ASSERT_TRUE(MountPackage(kLayoutDataFolder + archive)) << archive;
    // Declared ahead of the designs so that it is there while they load their pictures and until
    // each is cleared.
    test_support::RecordingGraphics graphics;
    struct Case {
        const char* path;
        std::vector<int32_t> ids;
    };
    // Upper gears are 100 to 120; lower gears are 300 and 301 followed by 200 to 217.
    std::vector<int32_t> upperGears, lowerGears = {300, 301};
    for (int32_t id = 100; id <= 120; ++id)
        upperGears.push_back(id);
    for (int32_t id = 200; id <= 217; ++id)
        lowerGears.push_back(id);
    // The battle HUD's under bars: orbs and card slots of side 0, or of both sides.
    std::vector<int32_t> underBoth, underPlayer;
    // Each base has five ids for a side, and side 1 lies 10 higher: base 20 gives 20 to 24 and 30
    // to 34.
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t base : {20, 40, 60, 80, 100, 120, 140, 200, 205})
            for (int32_t i = 0; i < 5; ++i)
                (side == 0 ? underPlayer : underBoth).push_back(base + 10 * side + i);
    // Until here underBoth holds side 1 alone; with side 0 added it has 90 ids, while underPlayer
    // keeps its 45.
    underBoth.insert(underBoth.end(), underPlayer.begin(), underPlayer.end());
    const Case cases[] = {
        {"data/battle/battleUpper.dat", {10, 11, 15, 16, 20, 21, 22, 25, 26, 27, 100, 101}},
        {"data/battle/battleUnder.dat", underBoth},
        {"data/battle/battleUpperStory.dat", {10, 11, 15, 16, 20, 21, 22, 110, 120}},
        {"data/battle/battleUnderStory.dat", underPlayer},
        {"data/battle/combo.dat", {1000, 1001, 1002, 1003, 2100, 2101, 2102, 2103, 2104, 2105}},
        {"data/menu/menuWindow.dat", {21, 122, 123, 222, 223}},
        {"data/menu/menuProfile.dat", {100, 101}},
        {"data/menu/menuProfileEdit.dat", {100}},
        {"data/menu/gear/gearUpper.dat", upperGears},
        {"data/menu/gear/gearLower.dat", lowerGears},
        {"data/scene/title/title.dat", {110, 120, 130, 140, 150, 200, 210, 300, 400, 410, 420}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(ReadWholeFile(c.path, bytes)) << c.path;
        DesignFile file;
        std::string error;
        // Parsed separately first because this gives an error text to report; Load then goes on to
        // the pictures.
        EXPECT_TRUE(ParseDesignFile(bytes.data(), bytes.size(), file, &error)) << c.path << ": " << error;
        CDesignBase design;
        design.Load(c.path);
        // A handle of 0 marks a picture that did not load.
        for (ManagedHandle texture : design.Textures())
            EXPECT_NE(texture, 0u) << c.path << ": a picture did not load";
        for (int32_t id : c.ids)
            EXPECT_NE(design.FindObject(id), nullptr) << c.path << " lacks object " << id;
        design.Clear();
    }
    PackageRegistry::Instance().Clear();
}

}  // namespace
