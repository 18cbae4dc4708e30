// The figures a player feels of Drummel, as tables: the hits each of his card and story objects
// starts with (and the size and step it grows from), and what the computer difficulty gives his
// story objects (how long the blades' pillars stand and how fast their ring widens, how many
// satellites circle with the formation's lead orb).
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "drummel_fixture.h"

namespace drummel_test {
namespace {

struct DrummelFigures : DrummelFixture {
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        DrummelFixture::TearDown();
    }
};

// A scale or a work value of -1 in a row is not checked.
TEST_F(DrummelFigures, HisObjectsStartWithTheirHits) {
    struct Case {
        const char* what;
        int16_t action;
        float sequence;
        int16_t hits;
        float scale;  // -1: not checked
        int valueIndex;  // the work value checked (-1: none)
        float value;
    };
    const Case cases[] = {
        {"the lobbed orb", 855, 0.0f, 99, 0.1f, 1, 3.0f},
        {"the suction orb", 856, 0.0f, 99, 0.1f, 1, 10.0f},
        {"the wave's blast column", 857, 3.0f, 1, -1.0f, 1, 0.3f},
        {"the dash aura", 861, 0.0f, 20, -1.0f, -1, 0.0f},
        {"the gravity well", 862, 0.0f, 99, -1.0f, 1, 3.0f},
        {"the well's ring shot", 862, 8.0f, 1, -1.0f, -1, 0.0f},
        {"the growing blade", 863, 0.0f, 7, -1.0f, -1, 0.0f},
        {"the heat flames before they grow", 864, 0.0f, 0, -1.0f, 1, 3.0f},
        {"the overdrive aura", 866, 0.0f, 0, -1.0f, -1, 0.0f},
        {"the overdrive's shock wave", 866, 9.0f, 11, -1.0f, 0, 0.5f},
        {"the story spiral shot", 900, 0.0f, 1, -1.0f, -1, 0.0f},
        {"the story great star", 900, 4.0f, 1, -1.0f, -1, 0.0f},
        {"the story rush's hand flame", 910, 4.0f, 15, -1.0f, -1, 0.0f},
        {"the story ring shot", 911, 0.0f, 1, -1.0f, -1, 0.0f},
        {"the story blade's aimed shot", 920, 8.0f, 1, -1.0f, -1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drummel& d = Start();
        dummy->x = 1200.0f;
        d.SpawnObject(c.action, 600.0f, 300.0f, 1, 1, 0.0f, 0.0f, c.sequence, 30.0f);
        const auto objects = Objects(c.action, static_cast<int16_t>(c.sequence));
        ASSERT_FALSE(objects.empty());
        const DrummelObject& o = *objects.front();
        EXPECT_EQ(o.hitCounter, c.hits);
        if (c.scale >= 0.0f)
            EXPECT_FLOAT_EQ(o.scaleX, c.scale);
        if (c.valueIndex >= 0)
            EXPECT_FLOAT_EQ(o.objectValues[c.valueIndex], c.value);
    }
}

// By the difficulty 0..3: the blades' pillars stand 0, 20, 40 or 60 frames and their ring widens by
// 0.5, 0.5, 0.75 or 1.0 a frame; the formation's lead orb brings 3, 5, 7 or 9 satellites.
TEST_F(DrummelFigures, TheDifficultyShapesHisStoryObjects) {
    struct Case {
        int32_t difficulty;
        int16_t pillarFrames;
        float widening;
        size_t satellites;
    };
    const Case cases[] = {{0, 0, 0.5f, 3}, {1, 20, 0.5f, 5}, {2, 40, 0.75f, 7}, {3, 60, 1.0f, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        BattleStateInstance.difficulty = c.difficulty;
        Drummel& d = Start();
        dummy->x = 1200.0f;
        d.SpawnObject(920, 600.0f, 300.0f, 1, 1, 0.0f, 0.0f, 6.0f);
        const DrummelObject& blade = *Objects(920, 6).front();
        EXPECT_EQ(blade.objectCounters[2], c.pillarFrames);
        EXPECT_FLOAT_EQ(blade.objectValues[3], c.widening);
        d.SpawnObject(930, 640.0f, 300.0f, 1, 1, 0.0f, 0.0f, 0.0f, 1.5f);
        EXPECT_EQ(Objects(930, 2).size(), c.satellites);
        EXPECT_EQ(Objects(930, 5).size(), 1u) << "the formation's core";
    }
}

}  // namespace
}  // namespace drummel_test
