// Layout designs written by the data kit's writer, read from an archive and drawn on the
// recording device.
#include <gtest/gtest.h>

#include "engine/gfx/design_base.h"
#include "engine/gfx/design_file.h"
#include "support/recording_graphics.h"
#include "tests/engine/io/io_test_files.h"
#include "tools/datakit/format/canvas.h"
#include "tools/datakit/format/design_writer.h"
#include "tools/datakit/format/picture_writer.h"

namespace {

// Flag value 1 mirrors the sprite, as the mirror test below relies on.
DesignObjectRecord Sprite(uint32_t id, uint32_t picture, int32_t x, int32_t y, uint32_t flags = 0) {
    return DesignSpriteRecord(id, picture, x, y, flags);
}

// Leaves the other fields at the record's defaults, for types that need no picture or whose fields
// the test sets itself.
DesignObjectRecord Typed(uint32_t id, uint8_t type) {
    DesignObjectRecord object;
    object.id = id;
    object.type = type;
    return object;
}

// Fixture that serves a design from an archive and records what is drawn, so tests can compare
// positions without a real device.
class Design : public IoTest {
protected:
    // Mounts an archive with the design at data/menu/test.dat and a 256 x 256 picture for each
    // of its pictures' names.
    void Mount(const DesignFile& file) {
        std::vector<ArchiveEntryData> entries = {{"data/menu/test.dat", EncodeDesignFile(file)}};
        for (const DesignPicture& picture : file.pictures) {
            // The design names a .bmp while the archive holds a .cv2 under the same stem. Cutting
            // four characters turns "a.bmp" into "data/menu/a.cv2", so picture names here must end
            // in a three-letter extension.
            const std::string name = "data/menu/" + picture.name.substr(0, picture.name.size() - 4) + ".cv2";
            entries.push_back({name, EncodeConvertedImage(Canvas(256, 256, 0xFFFFFFFFu).GetPicture(), 32, true)});
        }
        // ASSERT_TRUE can be used here because Mount returns void.
        ASSERT_TRUE(MountPackage(WriteArchive("a.dat", entries)));
    }
    // The x of the first corner of every sprite drawn since the last call, half pixel included.
    std::vector<float> DrawnX() {
        std::vector<float> xs;
        // Sprites are drawn half a pixel to the left of their place, so a sprite at x 1 arrives as
        // 0.5 and is reported as 1 again.
        for (const auto& quad : graphics.Draws<SpriteVertex>())
            xs.push_back(quad[0].x + 0.5f);
        // Drops the recorded commands so that the next call reports new draws alone.
        graphics.Forget();
        return xs;
    }

    test_support::RecordingGraphics graphics;
};

DesignFile FourSprites() {
    DesignFile file;
    file.pictures = {{"a.bmp", 0, 0, 16, 16}};
    // The x values 1 to 4 identify the sprites in the drawn lists. Id 0 stands for no id: those
    // two sprites are visible from the start, while 5 and 7 wait to be shown.
    file.objects = {Sprite(0, 0, 1, 0), Sprite(5, 0, 2, 0), Sprite(0, 0, 3, 0), Sprite(7, 0, 4, 0)};
    return file;
}

TEST_F(Design, ObjectsWithIdsStartHiddenUntilTheOwnerShowsThem) {
    Mount(FourSprites());
    CDesignBase design;
    design.Load("data/menu/test.dat");
    ASSERT_EQ(design.ObjectCount(), 4u);
    ASSERT_EQ(design.Textures().size(), 1u);
    EXPECT_NE(design.Textures()[0], 0u);
    design.Draw();
    EXPECT_EQ(DrawnX(), (std::vector<float>{1, 3}));
    design.FindObject(5)->visible = 1;
    design.FindObject(7)->visible = 1;
    // The offset is added to the object's own x, so 4 + 10 = 14 is drawn.
    design.FindObject(7)->offsetX = 10;
    design.Draw();
    EXPECT_EQ(DrawnX(), (std::vector<float>{1, 2, 3, 14}));
    // Two objects carry id 0, yet looking it up gives null, since 0 is not an id.
    EXPECT_EQ(design.FindObject(0), nullptr);
    EXPECT_EQ(design.FindObject(6), nullptr);
    design.Clear();
    EXPECT_EQ(design.ObjectCount(), 0u);
    EXPECT_TRUE(design.Textures().empty());
}

TEST_F(Design, DrawingInLayersFollowsTheCursor) {
    Mount(FourSprites());
    CDesignBase design;
    design.Load("data/menu/test.dat");
    // Makes the four sprites visible, so what each call draws depends on the cursor alone.
    for (int32_t id : {5, 7})
        design.FindObject(id)->visible = 1;
    // Draws from the cursor up to and including the object with id 5, and leaves the cursor behind
    // it.
    design.DrawUpTo(5);
    EXPECT_EQ(DrawnX(), (std::vector<float>{1, 2}));
    // Draw continues from the cursor rather than from the start, then puts it back to the first
    // object.
    design.Draw();
    EXPECT_EQ(DrawnX(), (std::vector<float>{3, 4}));
    design.DrawUpTo(5);  // the next frame starts at the first object again
    EXPECT_EQ(DrawnX(), (std::vector<float>{1, 2}));
    design.DrawAtUpTo(100, 0, 99);  // an absent id draws the rest and resets the cursor
    EXPECT_EQ(DrawnX(), (std::vector<float>{103, 104}));
    design.DrawAt(0, 0);
    EXPECT_EQ(DrawnX(), (std::vector<float>{1, 2, 3, 4}));
    design.Clear();
}

TEST_F(Design, SpritesSitAtTheirPlaceInTheTextureAndMirrorAboutTheirX) {
    DesignFile file;
    // The picture's place in the texture, 100 and 40, also shifts the sprite on screen: 10 + 100 -
    // 0.5 = 109.5 across and 20 + 40 - 0.5 = 59.5 down.
    file.pictures = {{"p.bmp", 100, 40, 64, 32}};
    file.objects = {Sprite(0, 0, 10, 20), Sprite(0, 0, 10, 20, 1), Typed(0, 7), Typed(0, 200),
                    DesignAnchorRecord(3, 33, 0)};
    Mount(file);
    CDesignBase design;
    design.Load("data/menu/test.dat");
    ASSERT_EQ(design.ObjectCount(), 3u);  // types above 6 make no object
    design.Draw();
    const auto draws = graphics.Draws<SpriteVertex>();
    // Three objects but two draws: the anchor has an id and therefore starts hidden.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0][0].x, 109.5f);
    EXPECT_EQ(draws[0][0].y, 59.5f);
    // Mirroring negates the distance from the object's x of 10: 10 - 100 - 0.5 = -90.5 for the
    // first corner and 10 - 164 - 0.5 = -154.5 for the second.
    EXPECT_EQ(draws[1][0].x, -90.5f);
    EXPECT_EQ(draws[1][1].x, -154.5f);
    EXPECT_EQ(design.FindObject(3)->x, 33.0f);
    design.Clear();
}

TEST_F(Design, TheFirstObjectKeepsAnIdAndBothStartHidden) {
    DesignFile file = FourSprites();
    // Gives the sprites at x 2 and x 4 the same id. Lookup returns the earlier one, so the later
    // one cannot be reached by id and stays hidden.
    file.objects[3].id = 5;
    Mount(file);
    CDesignBase design;
    design.Load("data/menu/test.dat");
    EXPECT_EQ(design.FindObject(5)->x, 2.0f);
    design.Draw();
    EXPECT_EQ(DrawnX(), (std::vector<float>{1, 3}));
    design.Clear();
}

TEST_F(Design, GaugesAndNumbersDrawThroughTheirSources) {
    DesignFile file;
    // The number's picture has no size of its own; the digits take theirs from the cell fields set
    // below.
    file.pictures = {{"g.bmp", 0, 0, 64, 8}, {"n.bmp", 0, 0, 0, 0}};
    // The gauge types are consecutive, and the loaded kind is the distance from the first, here 2.
    DesignObjectRecord gage = Typed(1, kDesignGageFirst + 2);
    gage.x = 10;
    DesignObjectRecord number = Typed(2, kDesignNumber);
    number.picture = 1;
    number.x = 200;
    number.cellWidth = 16;
    number.cellHeight = 16;
    number.columns = 4;
    number.digits = 3;
    file.objects = {gage, number};
    Mount(file);
    CDesignBase design;
    design.Load("data/menu/test.dat");
    struct Half : IGageValue {
        float GetRatio() override { return 0.5f; }
    };
    struct Seven : INumberValue {
        int32_t GetInt() override { return 7; }
        float GetFloat() override { return 7; }
    };
    // static_cast does not check the type, so the casts hold only while ids 1 and 2 match the
    // record types written above.
    auto* gageObject = static_cast<CDesignGage*>(design.FindObject(1));
    auto* numberObject = static_cast<CDesignNumber*>(design.FindObject(2));
    // The object takes ownership of the source, and the drawn width follows its ratio: 64 * 0.5 =
    // 32.
    gageObject->gage.value = std::make_unique<Half>();
    numberObject->number.value = std::make_unique<Seven>();
    EXPECT_EQ(gageObject->gage.kind, 2);
    gageObject->visible = numberObject->visible = 1;
    design.Draw();
    const auto draws = graphics.Draws<SpriteVertex>();
    ASSERT_EQ(draws.size(), 4u);  // the gauge and three digits
    EXPECT_EQ(draws[0][1].x - draws[0][0].x, 32.0f);
    // The first digit drawn lies one cell to the left of the number's x. Three digits are drawn
    // although 7 needs one, because the count comes from the record.
    EXPECT_EQ(draws[1][0].x, 200 - 16 - 0.5f);
    design.Clear();
}

// Bad files: whatever was read whole before the fault stays, nothing after it, and the reason
// is given.
TEST_F(Design, MalformedFilesKeepWhatCameBeforeTheFault) {
    DesignFile good = FourSprites();
    const std::vector<uint8_t> bytes = EncodeDesignFile(good);
    DesignFile parsed;
    std::string error;
    // The good bytes go first. They also leave one picture and four objects in parsed, which the
    // cases below must not inherit.
    ASSERT_TRUE(ParseDesignFile(bytes.data(), bytes.size(), parsed, &error)) << error;
    ASSERT_EQ(parsed.objects.size(), 4u);
    EXPECT_EQ(parsed.pictures[0].name, "a.bmp");

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t pictures, objects;
    };
    DesignFile badIndex = FourSprites();
    badIndex.objects[2].picture = 1;
    // The bytes 4, 1, 0, 0 are the length 0x104 = 260. The 300 letters appended next are more than
    // enough, so the length itself is the fault and not a lack of data.
    std::vector<uint8_t> longName = {0, 0, 0, 0, 1, 0, 0, 0, 4, 1, 0, 0};  // a name of 260 bytes
    longName.resize(longName.size() + 300, 'a');
    const Case cases[] = {
        {"picture index beyond the pictures", EncodeDesignFile(badIndex), 1, 2},
        {"cut inside the third object", std::vector<uint8_t>(bytes.begin(), bytes.end() - 25), 1, 2},
        {"cut inside the header", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6), 0, 0},
        {"a name of 260 bytes", longName, 0, 0},
        {"no bytes", {}, 0, 0},
    };
    for (const Case& c : cases) {
        // Cleared so that a message left by the case before cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(ParseDesignFile(c.bytes.data(), c.bytes.size(), parsed, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        // parsed is reused from case to case, so counts of 0 also prove that the parser empties
        // its output before reading.
        EXPECT_EQ(parsed.pictures.size(), c.pictures) << c.name;
        EXPECT_EQ(parsed.objects.size(), c.objects) << c.name;
    }
}

TEST_F(Design, AMissingFileLeavesTheDesignEmpty) {
    CDesignBase design;
    // Load reports nothing to the caller; a design without objects is the sign of failure, and
    // both ways of drawing must cope with it.
    design.Load("data/menu/none.dat");
    EXPECT_EQ(design.ObjectCount(), 0u);
    design.Draw();
    design.DrawUpTo(3);
    EXPECT_TRUE(graphics.Draws<SpriteVertex>().empty());
}

}  // namespace
